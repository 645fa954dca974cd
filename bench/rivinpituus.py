#!/usr/bin/env python3
"""Request lines of any length are read in time linear in their length: one
request line of SIZE megabytes (100 by default) against SIZE megabytes of
1,001-byte request lines, each given to muunnos on standard input from a file
and through a pipe. Interleaved rounds (bench/measure.py); prints the median
seconds of each run and the median of the per-round ratios of the long line
to the short lines, with its 10th to 90th percentile. Every program given is
timed in the same rounds, so an older build can be compared as well:

  bench/rivinpituus.py build/muunnos [OTHER_BUILD/muunnos ...] [--size MB] [--rounds N]
"""

import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import interleaved, medians, ratio  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DB = os.path.join(ROOT, 'data', 'yksikot.txt')


def write_inputs(work, megabytes):
    size = megabytes << 20
    long_path = os.path.join(work, 'pitka')
    short_path = os.path.join(work, 'lyhyet')
    with open(long_path, 'wb') as f:
        f.write(b'1' + b'x' * size + b'\n1 km m\n')
    line = b'1' + b'x' * 999 + b'\n'
    with open(short_path, 'wb') as f:
        f.write(line * (size // len(line)) + b'1 km m\n')
    return long_path, short_path


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('programs', nargs='+')
    ap.add_argument('--size', type=int, default=100, help='megabytes of input')
    ap.add_argument('--rounds', type=int, default=10)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        long_path, short_path = write_inputs(work, args.size)
        commands = []
        for k, prog in enumerate(args.programs):
            for kind, path in (('pitka', long_path), ('lyhyet', short_path)):
                commands.append(('%d-%s-tiedosto' % (k, kind), [prog, DB], path))
                commands.append(('%d-%s-putki' % (k, kind),
                                 ['sh', '-c', 'cat "$1" | "$2" "$3"', 'sh', path, prog, DB],
                                 os.devnull))
        times = interleaved(commands, args.rounds)
        med = medians(times)
        for k, prog in enumerate(args.programs):
            print(prog)
            for way in ('tiedosto', 'putki'):
                a, b = '%d-pitka-%s' % (k, way), '%d-lyhyet-%s' % (k, way)
                m, lo, hi = ratio(times, a, b)
                print('  %-8s one %d MB line %.3f s, %d MB of short lines %.3f s, '
                      'ratio %.2f (%.2f-%.2f)' % (way, args.size, med[a], args.size, med[b],
                                                 m, lo, hi))


if __name__ == '__main__':
    main()
