#!/usr/bin/env python3
"""Batch time through a pipe of two builds of muunnos, by interleaved rounds.

    bench/putkiaika.py OLD NEW [DB] [ROUNDS]

Writes a batch shaped like a user's session on the bundled database (DB,
default data/yksikot.txt): 20000 requests between random units of one
quantity, with one in ten a mistake of the kinds a user makes (an unknown
name, a missing word, a decimal comma, a letter outside a-z). Both programs
get the same batch on standard input, with standard output and standard
error to /dev/null, as in a pipe, where no hint is written. Each round runs
both once in a random order (bench/measure.py's interleaved()); prints the
median time of each and the median of the per-round ratios NEW / OLD with
the 10th and 90th percentiles.
"""
import os
import random
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import interleaved, ratio  # noqa: E402


def groups(db):
    """The units of each quantity: a rule's two names join their groups."""
    parent = {}

    def find(x):
        parent.setdefault(x, x)
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    with open(db, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('//') or '=' not in line:
                continue
            target, source = line.split('=', 1)
            source = source.split('*')[-1].split('+')[0].split(' - ')[0]
            a, b = target.strip(), source.strip()
            if a and b:
                parent[find(a)] = find(b)
    members = {}
    for name in list(parent):
        members.setdefault(find(name), []).append(name)
    return [m for m in members.values() if len(m) > 1]


def batch(db, n, seed=23):
    rnd = random.Random(seed)
    quantities = groups(db)
    mistakes = ['5 kmx m', '5 km', 'km m', '1,5 km m', '3 kyyn\u00e4r\u00e4 m', 'help',
                '1 KM m', '5 km to m']
    lines = []
    for i in range(n):
        if i % 10 == 9:
            lines.append(rnd.choice(mistakes))
            continue
        units = rnd.choice(quantities)
        lines.append('%g %s %s' % (rnd.uniform(-100, 100), rnd.choice(units), rnd.choice(units)))
    return '\n'.join(lines) + '\n'


def main():
    old, new = sys.argv[1], sys.argv[2]
    db = sys.argv[3] if len(sys.argv) > 3 else 'data/yksikot.txt'
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 30
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False, encoding='utf-8') as f:
        f.write(batch(db, 20000))
        requests = f.name
    try:
        times = interleaved([('old', [old, db], requests), ('new', [new, db], requests)], rounds)
    finally:
        os.unlink(requests)
    med, lo, hi = ratio(times, 'new', 'old')
    print('old %.1f ms, new %.1f ms (medians of %d rounds)' %
          (1000 * statistics.median(times['old']), 1000 * statistics.median(times['new']), rounds))
    print('new / old: median %.3f, 10th percentile %.3f, 90th %.3f' % (med, lo, hi))


if __name__ == '__main__':
    main()
