#!/usr/bin/env python3
"""Generates a rule database shaped like a real unit collection, in
muunnos' form and as a GNU units definitions file, with a batch of requests
like a user's and a batch of cheap requests.

    todellinen.py [--suuret] OUTPREFIX [SEED] [REQUESTS] [CHEAP]

The shape, taken from a real collection of 2,763 units: about 2,800 units in
about 150 groups (one quantity each), the largest of 300 to 450 units; a
quantity's base unit has up to 280 neighbours; names of 1 to 26 bytes, median
9, half of them longer than 8 bytes, many sharing a prefix (kilo-, milli-...)
as real names do; a third of the lines in the alias form "a = b"; a comment
line and an empty line before each group; a few affine rules (a temperature
group).

Writes OUTPREFIX.db, OUTPREFIX.units (GNU units: "name factor other", "!" for
a base unit), OUTPREFIX.req and OUTPREFIX.ureq (random pairs within one
group, values of 1 to 6 significant digits; none in the affine group, which
GNU units would need functions for), and OUTPREFIX.cheap with CHEAP copies
of one request between two neighbours (the request parser, one short search
and the answer's formatting: what the line reader and the output cost).

With --suuret every quantity is large: seven groups of 300 to 500 units,
about as many units in all, each base unit with a third to two thirds of
its group as neighbours; the cost of a request grows with its group.

Names ending in a digit ("m2") are muunnos names; GNU units reads a final
digit as an exponent, so its file and requests name them "m_2".
"""

import random
import sys

PREFIXES = [('kilo', 1000), ('milli', 0.001), ('senti', 0.01), ('mikro', 1e-6),
            ('mega', 1e6), ('desi', 0.1), ('nano', 1e-9), ('giga', 1e9),
            ('hehto', 100), ('deka', 10), ('piko', 1e-12), ('tera', 1e12)]
FACTORS = [2, 3, 4, 5, 8, 10, 12, 16, 20, 25, 60, 100, 1000, 0.5, 0.25, 0.1,
           0.01, 0.001, 1.5, 2.54, 0.3048, 1.609344, 4.184, 9.80665, 0.45359237,
           3600, 86400, 6.02214076e23, 1.602176634e-19]
# GNU units' functions and operators, which a definition must not take.
RESERVED = {'sqrt', 'cuberoot', 'ln', 'log', 'exp', 'sin', 'cos', 'tan', 'asin',
            'acos', 'atan', 'sinh', 'cosh', 'tanh', 'asinh', 'acosh', 'atanh',
            'per', 'abs', 'ceil', 'floor', 'round', 'trunc', 'sec', 'csc', 'cot'}
CONSONANTS = 'bdfghjklmnprstv'
VOWELS = 'aeiouy'
UNITS = 2763
GROUPS = 150


def group_sizes(rng):
    """Heavy-tailed sizes summing to UNITS: two quantities of 300 to 450
    units, the rest from a few to some tens."""
    big = [rng.randint(380, 450), rng.randint(300, 360)]
    rest = UNITS - sum(big)
    weights = [rng.paretovariate(1.2) for _ in range(GROUPS - 2)]
    scale = (rest - 3 * (GROUPS - 2)) / sum(weights)
    sizes = [3 + int(w * scale) for w in weights]
    sizes = [min(s, 250) for s in sizes]
    k = 0
    while sum(sizes) < rest:
        sizes[k % len(sizes)] += 1
        k += 1
    while sum(sizes) > rest:
        j = max(range(len(sizes)), key=lambda i: sizes[i])
        sizes[j] -= 1
    return big + sizes


def large_group_sizes(rng):
    """Seven quantities of 300 to 500 units each."""
    return [rng.randint(300, 500) for _ in range(7)]


def word(rng, length):
    s = []
    for i in range(length):
        s.append(rng.choice(VOWELS if i % 2 else CONSONANTS))
    if rng.random() < 0.15:
        s[0] = s[0].upper()
    return ''.join(s)


def base_length(rng):
    """Lengths of names without a prefix: the prefixed names add four or
    five bytes, so that all names together have a median of about 9."""
    r = rng.random()
    if r < 0.04:
        return rng.randint(1, 2)
    if r < 0.25:
        return rng.randint(3, 5)
    if r < 0.85:
        return rng.randint(6, 11)
    return rng.randint(12, 21)


class Names:
    def __init__(self, rng):
        self.rng = rng
        self.taken = set(RESERVED)

    def fresh(self):
        while True:
            n = word(self.rng, base_length(self.rng))
            if self.rng.random() < 0.04:
                n += self.rng.choice('23')
            if n not in self.taken and len(n) <= 26:
                self.taken.add(n)
                return n

    def prefixed(self, base):
        if base[-1].isdigit() or not base.islower():
            return None
        for _ in range(4):
            p, f = self.rng.choice(PREFIXES)
            n = p + base
            if n not in self.taken and len(n) <= 26:
                self.taken.add(n)
                return n, f
        return None


def build_group(rng, names, size, hub_cap, shares=(0.35, 0.65)):
    """Units of one quantity: (name, parent index or None, factor, alias).
    A value in the parent is factor times the value in the unit. shares:
    where the aliases and the prefixed names end in a draw of one unit."""
    units = [(names.fresh(), None, 1.0, False)]
    hub = 0
    while len(units) < size:
        i = len(units)
        r = rng.random()
        if r < shares[0] and i > 1:
            # An alias of an earlier unit: "a = b".
            j = rng.randrange(i)
            units.append((names.fresh(), j, 1.0, True))
        elif r < shares[1] and i > 1:
            # A prefix on an earlier unit's name.
            j = rng.randrange(i)
            got = names.prefixed(units[j][0])
            if got:
                units.append((got[0], j, got[1], False))
        elif hub < hub_cap:
            units.append((names.fresh(), 0, rng.choice(FACTORS), False))
            hub += 1
        else:
            units.append((names.fresh(), rng.randrange(1, i), rng.choice(FACTORS), False))
    return units


def num(f):
    """A factor as a database writes it: 1000 and 1e+23, not 1000.0."""
    r = repr(float(f))
    return r[:-2] if r.endswith('.0') else r


def gu(name):
    return name[:-1] + '_' + name[-1] if name[-1].isdigit() else name


def main():
    args = [a for a in sys.argv[1:] if a != '--suuret']
    large = len(args) < len(sys.argv) - 1
    out = args[0]
    seed = int(args[1]) if len(args) > 1 else 24
    requests = int(args[2]) if len(args) > 2 else 3000
    cheap = int(args[3]) if len(args) > 3 else 200000
    rng = random.Random(seed)
    names = Names(rng)
    sizes = large_group_sizes(rng) if large else group_sizes(rng)
    groups = []
    for g, size in enumerate(sizes):
        if g == 0 and not large:
            # The largest quantity's base unit is the hub of 280 units.
            groups.append(build_group(rng, names, size, 280, (0.12, 0.24)))
        else:
            cap = max(1, int(size * rng.uniform(0.3, 0.7)))
            groups.append(build_group(rng, names, size, cap))
    rng.shuffle(groups)

    with open(out + '.db', 'w') as db, open(out + '.units', 'w') as un:
        db.write('// %d units in %d groups, seed %d\n' % (sum(sizes), len(groups), seed))
        for g, units in enumerate(groups):
            db.write('\n// suure %d\n' % g)
            for name, parent, f, alias in units:
                if parent is None:
                    un.write('%s !\n' % gu(name))
                    continue
                p = units[parent][0]
                un.write('%s %s %s\n' % (gu(name), num(f), gu(p)))
                db.write('%s = %s\n' % (p, name) if alias else '%s = %s * %s\n' % (p, num(f), name))
        # Temperatures: affine rules, which no request of the batch uses.
        db.write('\n// lampotila\nFahrenheitq = 1.8 * Celsiusq + 32\n'
                 'Kelvinq = 1 * Celsiusq + 273.15\nRankineq = 1.8 * Kelvinq\n'
                 'Reaumurq = 0.8 * Celsiusq\n')
        un.write('Celsiusq !\nFahrenheitq 0.5555555555555556 Celsiusq\nKelvinq Celsiusq\n'
                 'Rankineq 0.5555555555555556 Kelvinq\nReaumurq 1.25 Celsiusq\n')

    def value():
        digits = rng.randint(1, 6)
        mantissa = str(rng.randint(10 ** (digits - 1), 10 ** digits - 1))
        point = rng.randint(-2, digits + 2)
        if point <= 0:
            return '0.' + '0' * -point + mantissa
        if point >= digits:
            return mantissa + '0' * (point - digits)
        return mantissa[:point] + '.' + mantissa[point:]

    weights = [len(u) for u in groups]
    with open(out + '.req', 'w') as rq, open(out + '.ureq', 'w') as ur:
        for _ in range(requests):
            units = rng.choices(groups, weights)[0]
            a, b = rng.choice(units)[0], rng.choice(units)[0]
            v = value()
            rq.write('%s %s %s\n' % (v, a, b))
            ur.write('%s %s\n%s\n' % (v, gu(a), gu(b)))
    # A cheap request: a unit and the base unit of its small group.
    small = min(groups, key=len)
    with open(out + '.cheap', 'w') as ch:
        ch.write('12.5 %s %s\n' % (small[1][0], small[0][0]) * cheap)


if __name__ == '__main__':
    main()
