#!/usr/bin/env python3
"""Generates one benchmark rule database in two forms, muunnos' own and a
GNU units definitions file, plus request batches for both programs.

    gen.py SHAPE N OUTPREFIX [SEED] [REQUESTS]

SHAPE is chain, star, tree (balanced, four children per unit), forest (trees
of tens to hundreds of units, shallow and bushy like a real unit database) or
graph (a random spanning tree plus n/2 extra rules that close cycles).

Writes OUTPREFIX.db (lines "T = k * S"), OUTPREFIX.units (GNU units: one
definition per unit, "!" for each tree's root), OUTPREFIX.req (muunnos
requests "value source target"), OUTPREFIX.ureq (the same requests for
"units -t": alternating have and want lines), OUTPREFIX.end (one request from
one end of the first component to a unit far away in it) and matching
OUTPREFIX.uend.

Every unit gets a scale, its size in units of its tree's root. A rule's
factor is the ratio of two scales, so every route between two units gives
the same number up to rounding, and both programs can be checked against
each other. Scales stay within 1e-40..1e40 however long the chain.
"""

import math
import random
import sys

FACTORS = [2, 3, 4, 5, 8, 10, 12, 16, 20, 25, 60, 100, 1000, 0.5, 0.25, 0.1,
           0.01, 0.001, 1.5, 2.54, 0.3048, 1.609344, 4.184, 9.80665, 0.45359237]


def name(i):
    """Bijective base-26 in lower-case letters with a final 'q', so that no
    name is one of GNU units' built-in functions or commands (ln, per, quit),
    while first letters vary as in a real unit database."""
    letters = []
    i += 1
    while i > 0:
        i -= 1
        letters.append(chr(ord('a') + i % 26))
        i //= 26
    return ''.join(reversed(letters)) + 'q'


def pick_factor(rng, log_scale):
    f = rng.choice(FACTORS)
    # Keep the running scale bounded along long chains.
    if (log_scale > 40 and f > 1) or (log_scale < -40 and f < 1):
        f = 1 / f
    return f


def shape_edges(shape, n, rng):
    """Returns (parent list, components, extra edges). parent[i] is None for a
    root; node ids are 0..n-1, parents always have smaller ids."""
    parent = [None] * n
    comps = []
    extra = []
    if shape == 'chain':
        for i in range(1, n):
            parent[i] = i - 1
        comps.append((0, n))
    elif shape == 'star':
        for i in range(1, n):
            parent[i] = 0
        comps.append((0, n))
    elif shape == 'tree':
        for i in range(1, n):
            parent[i] = (i - 1) // 4
        comps.append((0, n))
    elif shape == 'graph':
        for i in range(1, n):
            parent[i] = rng.randrange(i)
        comps.append((0, n))
        seen = set()
        while len(extra) < n // 2:
            a, b = rng.randrange(n), rng.randrange(n)
            if a == b or parent[a] == b or parent[b] == a:
                continue
            key = (min(a, b), max(a, b))
            if key in seen:
                continue
            seen.add(key)
            extra.append(key)
    elif shape == 'forest':
        start = 0
        while start < n:
            # Mostly small trees, some of a few hundred units.
            size = int(min(500, max(5, rng.paretovariate(1.1) * 8)))
            size = min(size, n - start)
            for j in range(1, size):
                i = start + j
                # Half the units hang on the root, the rest on any earlier
                # unit of the tree: shallow and bushy.
                parent[i] = start if rng.random() < 0.5 else start + rng.randrange(j)
            comps.append((start, start + size))
            start += size
    else:
        raise SystemExit('unknown shape ' + shape)
    return parent, comps, extra


def fmt(x):
    return repr(float(x))


def main():
    shape, n, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    requests = int(sys.argv[5]) if len(sys.argv) > 5 else 1000
    generate(shape, n, out, seed, requests)


def generate(shape, n, out, seed=1, requests=1000):
    """Writes the files described at the top for one database."""
    rng = random.Random(seed * 1000003 + n)
    parent, comps, extra = shape_edges(shape, n, rng)

    # Names are shuffled so that byte order has nothing to do with structure.
    ids = list(range(n))
    rng.shuffle(ids)
    names = [name(k) for k in ids]

    log_scale = [0.0] * n
    factor = [None] * n
    for i in range(n):
        p = parent[i]
        if p is not None:
            factor[i] = pick_factor(rng, log_scale[p])
            log_scale[i] = log_scale[p] + math.log10(factor[i])

    with open(out + '.db', 'w') as db, open(out + '.units', 'w') as gu:
        db.write('// %s of %d units, seed %d\n' % (shape, n, seed))
        for i in range(n):
            p = parent[i]
            if p is None:
                gu.write('%s !\n' % names[i])
            else:
                # 1 child = f parent; a value in the parent is f times the
                # value in the child.
                gu.write('%s %s %s\n' % (names[i], fmt(factor[i]), names[p]))
                db.write('%s = %s * %s\n' % (names[p], fmt(factor[i]), names[i]))
        for a, b in extra:
            f = 10 ** (log_scale[a] - log_scale[b])
            db.write('%s = %s * %s\n' % (names[b], fmt(f), names[a]))

    def value():
        return '%.4g' % (rng.uniform(1, 1000))

    weights = [hi - lo for lo, hi in comps]
    with open(out + '.req', 'w') as rq, open(out + '.ureq', 'w') as ur:
        for _ in range(requests):
            lo, hi = rng.choices(comps, weights)[0]
            a, b = rng.randrange(lo, hi), rng.randrange(lo, hi)
            v = value()
            rq.write('%s %s %s\n' % (v, names[a], names[b]))
            ur.write('%s %s\n%s\n' % (v, names[a], names[b]))

    lo, hi = comps[0]
    far = hi - 1
    with open(out + '.end', 'w') as e, open(out + '.uend', 'w') as ue:
        e.write('%s %s %s\n' % ('1', names[lo], names[far]))
        ue.write('1 %s\n%s\n' % (names[lo], names[far]))


if __name__ == '__main__':
    main()
