#!/usr/bin/env python3
"""Peak memory of one huge valid rule line: a database of a short rule and one
rule whose source unit name is SIZE megabytes long, loaded by each program
given (muunnos with empty input, muunnos-tarkista checking it). Prints each
program's peak resident set (getrusage of the child, ru_maxrss), the same
less that of the program on a one-line database (its own baseline), and that
difference as a multiple of the line's length. The checker keeps the file's
buffer and the rule base's two stored keys of the name, about three times
the line:

  bench/pitkan_rivin_muisti.py build/muunnos-tarkista [build/muunnos ...] [--size MB ...]
"""

import argparse
import os
import subprocess
import sys
import tempfile


def peak_kib(program, database):
    """ru_maxrss of one run, from wait4() on the child. Linux counts in it
    the pages of the process the child was started from (this interpreter,
    some 10 MB, kept small), so the baseline run on a one-line database
    holds that floor too, and the difference is what the line costs."""
    child = subprocess.Popen([program, database], stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = 0
    if os.WIFSIGNALED(status):
        sys.exit(f'{program} died of signal {os.WTERMSIG(status)}')
    return usage.ru_maxrss


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('programs', nargs='+')
    ap.add_argument('--size', type=int, nargs='+', default=[10, 40, 100],
                    help='megabytes of the long name')
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        small = os.path.join(work, 'pieni')
        with open(small, 'wb') as f:
            f.write(b'm = 1000 * km\n')
        print(f'{"program":40} {"MB":>5} {"peak KiB":>10} {"over base":>10} {"x line":>7}')
        for megabytes in args.size:
            big = os.path.join(work, 'iso')
            length = len(b'a = 2 * \n') + (megabytes << 20)
            # Written a megabyte at a time, so that this process stays small.
            with open(big, 'wb') as f:
                f.write(b'm = 1000 * km\na = 2 * ')
                for _ in range(megabytes):
                    f.write(b'b' * (1 << 20))
                f.write(b'\n')
            for program in args.programs:
                base = peak_kib(program, small)
                peak = peak_kib(program, big)
                times = (peak - base) * 1024 / length
                print(f'{program:40} {megabytes:5} {peak:10} {peak - base:10} {times:7.2f}')
            os.unlink(big)


if __name__ == '__main__':
    main()
