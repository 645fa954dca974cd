#!/usr/bin/env python3
"""The same batch of requests answered by builds of muunnos made with
different toolchains (or any builds): the bundled database and REQUESTS
requests between its units drawn with a fixed seed, on standard input from a
file. Interleaved rounds (bench/measure.py); prints each build's median
seconds and the median of the per-round ratios of every build to the first,
with its 10th to 90th percentile. The answers of all builds must be the same
bytes before anything is timed.

  bench/kaantajat.py build/muunnos build-libcxx/muunnos [--requests N] [--rounds N]
"""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import interleaved, medians, ratio  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DB = os.path.join(ROOT, 'data', 'yksikot.txt')


def units():
    names = set()
    with open(DB, encoding='utf-8', errors='replace') as f:
        for line in f:
            m = re.match(r'\s*([A-Za-z]+[23]?)\s*=\s*(?:[-+0-9.eE]+\s*\*\s*)?([A-Za-z]+[23]?)', line)
            if m:
                names.update(m.groups())
    return sorted(names)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('programs', nargs='+')
    ap.add_argument('--requests', type=int, default=200000)
    ap.add_argument('--rounds', type=int, default=10)
    args = ap.parse_args()
    rng = random.Random(19)
    names = units()
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, 'pyynnot')
        with open(path, 'w') as f:
            for _ in range(args.requests):
                f.write('%g %s %s\n' % (rng.uniform(-1000, 1000), rng.choice(names),
                                        rng.choice(names)))
        answers = set()
        for prog in args.programs:
            with open(path, 'rb') as inp:
                p = subprocess.run([prog, DB], stdin=inp, capture_output=True)
            answers.add((p.stdout, p.stderr, p.returncode))
        if len(answers) != 1:
            sys.exit('the builds answer differently')
        commands = [(prog, [prog, DB], path) for prog in args.programs]
        times = interleaved(commands, args.rounds)
        med = medians(times)
        first = args.programs[0]
        for prog in args.programs:
            m, lo, hi = ratio(times, prog, first)
            print('%-28s %.3f s  ratio to %s %.3f (%.3f-%.3f)' % (prog, med[prog], first, m, lo,
                                                                  hi))


if __name__ == '__main__':
    main()
