#!/usr/bin/env python3
"""Benchmarks muunnos-tarkista on files that repeat one rule, and writes the
checker's section of bench/RESULTS.md. Not a test: nothing here runs in CI.

    bench/tarkistus.py [--rounds N] [--work DIR] [--no-base] [--no-write]

Builds this tree in release mode (DIR/build-new), and the checker of BASE
(default 9009dd0, the checker that kept every finding until the end) from
the repository (DIR/build-base), then generates in DIR (default
/tmp/muunnos-tarkista-bench) two databases of the line "m = 1000 * km": 10^6
lines (14 MB) and 2.5 * 10^7 lines (350 MB). Never commit them.

Memory: peak resident set (wait4's ru_maxrss) of checking the 14 MB file,
against muunnos loading it (empty input), in interleaved rounds: every round
runs each command once, in a fresh random order; the figure is the median,
and a ratio the median of the per-round ratios. Time: the same rounds for the
14 MB and the 350 MB file; the ratio of their times is 25 where the check is
linear in the file. Output goes to /dev/null.
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LINE = b'm = 1000 * km\n'
BEGIN = '<!-- muunnos-tarkista: written by bench/tarkistus.py -->'
END = '<!-- muunnos-tarkista: end -->'


def run(cmd, stdin=subprocess.DEVNULL):
    """Runs cmd with output to /dev/null; returns (seconds, peak KiB, status)."""
    start = time.monotonic()
    with open(os.devnull, 'wb') as null:
        p = subprocess.Popen(cmd, stdin=stdin, stdout=null, stderr=null)
        _, status, usage = os.wait4(p.pid, 0)
    return time.monotonic() - start, usage.ru_maxrss, os.waitstatus_to_exitcode(status)


def build(src, out):
    subprocess.run(['cmake', '-S', src, '-B', out, '-DCMAKE_BUILD_TYPE=Release',
                    '-DMUUNNOS_TESTS=OFF'], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(['cmake', '--build', out, '-j', '6', '--target', 'muunnos',
                    'muunnos-tarkista'], check=True, stdout=subprocess.DEVNULL)


def build_base(commit, work):
    out = os.path.join(work, 'build-base')
    if os.path.exists(os.path.join(out, 'muunnos-tarkista')):
        return out
    src = os.path.join(work, 'base-src')
    subprocess.run(['rm', '-rf', src], check=True)
    os.makedirs(src)
    archive = subprocess.run(['git', '-C', ROOT, 'archive', commit], check=True,
                             stdout=subprocess.PIPE).stdout
    subprocess.run(['tar', '-x', '-C', src], input=archive, check=True)
    build(src, out)
    return out


def generate(path, lines):
    if os.path.exists(path) and os.path.getsize(path) == lines * len(LINE):
        return
    block = LINE * 100000
    with open(path, 'wb') as f:
        for _ in range(lines // 100000):
            f.write(block)
        f.write(LINE * (lines % 100000))


def rounds(commands, n):
    """commands: name -> argv (stdin /dev/null). Returns name -> list of
    (seconds, KiB), one per round, each round in a fresh random order."""
    results = {name: [] for name in commands}
    for _ in range(n):
        order = list(commands)
        random.shuffle(order)
        for name in order:
            seconds, kib, _ = run(commands[name])
            results[name].append((seconds, kib))
    return results


def median_ratio(a, b, index):
    return statistics.median(x[index] / y[index] for x, y in zip(a, b))


def quantiles(values):
    values = sorted(values)
    lo = values[int(0.1 * (len(values) - 1))]
    hi = values[int(round(0.9 * (len(values) - 1)))]
    return lo, hi


def mib(kib):
    return kib / 1024


def section(a, mem, tim, base):
    new, mu = mem['check'], mem['muunnos']
    ratio = median_ratio(new, mu, 1)
    lo, hi = quantiles([x[1] / y[1] for x, y in zip(new, mu)])
    small, large = tim['14 MB'], tim['350 MB']
    lin = median_ratio(large, small, 0)
    llo, lhi = quantiles([x[0] / y[0] for x, y in zip(large, small)])
    med = lambda rs, i: statistics.median(r[i] for r in rs)
    out = [BEGIN, '## muunnos-tarkista', '',
           'Written by `bench/tarkistus.py` (%d interleaved rounds for memory, %d for time; '
           'every round runs each command once in a fresh random order; a figure is the '
           'median, a ratio the median of the per-round ratios, with the 10th to 90th '
           'percentile in brackets). The databases repeat the line `m = 1000 * km`: 10^6 '
           'lines (14 MB), whose check writes 999999 warnings, and 2.5 * 10^7 lines '
           '(350 MB). Output to /dev/null. Memory is the peak resident set (wait4) in MiB, '
           'time the wall-clock seconds of the whole run.' % (a.rounds, a.time_rounds), '',
           '| | peak MiB | seconds | target |', '|---|---:|---:|---|',
           '| muunnos loading the 14 MB file (empty input) | %.1f | %.3f | |'
           % (mib(med(mu, 1)), med(mu, 0)),
           '| muunnos-tarkista checking it | %.1f | %.3f | |' % (mib(med(new, 1)), med(new, 0)),
           '| checker / muunnos, memory | %.2f (%.2f–%.2f) | | %s (≤ 3) |'
           % (ratio, lo, hi, 'met' if ratio <= 3 else 'missed'),
           '| muunnos loading the 350 MB file (empty input) | %.1f | %.2f | |'
           % (mib(med(tim['muunnos 350 MB'], 1)), med(tim['muunnos 350 MB'], 0)),
           '| muunnos-tarkista checking the 350 MB file | %.1f | %.2f | |'
           % (mib(med(large, 1)), med(large, 0)),
           '| 350 MB / 14 MB, time | | %.1f (%.1f–%.1f) | %s (25 is linear) |'
           % (lin, llo, lhi, 'met' if lin <= 30 else 'missed')]
    if base:
        out.append('| the checker of %s checking the 14 MB file | %.1f | %.3f | |'
                   % (a.base, mib(med(base, 1)), med(base, 0)))
    out += ['', 'Commands (DIR is %s): `DIR/build-new/muunnos-tarkista DIR/toisto-1e6.txt`, '
            '`DIR/build-new/muunnos DIR/toisto-1e6.txt < /dev/null`, '
            '`DIR/build-new/muunnos-tarkista DIR/toisto-25e6.txt`, `DIR/build-new/muunnos DIR/toisto-25e6.txt < /dev/null`%s, each `> /dev/null`.'
            % (a.work, ', `DIR/build-base/muunnos-tarkista DIR/toisto-1e6.txt`' if base else ''),
            END]
    return '\n'.join(out) + '\n'


def write_section(text):
    path = os.path.join(ROOT, 'bench', 'RESULTS.md')
    old = open(path).read() if os.path.exists(path) else ''
    if BEGIN in old and END in old:
        head, rest = old.split(BEGIN, 1)
        tail = rest.split(END, 1)[1].lstrip('\n')
        new = head + text + ('\n' + tail if tail else '')
    else:
        new = old.rstrip('\n') + '\n\n' + text
    with open(path, 'w') as f:
        f.write(new)


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('--rounds', type=int, default=11)
    p.add_argument('--time-rounds', type=int, default=5)
    p.add_argument('--work', default='/tmp/muunnos-tarkista-bench')
    p.add_argument('--base', default='9009dd0')
    p.add_argument('--no-base', action='store_true')
    p.add_argument('--no-write', action='store_true')
    a = p.parse_args()
    os.makedirs(a.work, exist_ok=True)
    new = os.path.join(a.work, 'build-new')
    build(ROOT, new)
    base = None if a.no_base else build_base(a.base, a.work)
    small = os.path.join(a.work, 'toisto-1e6.txt')
    large = os.path.join(a.work, 'toisto-25e6.txt')
    generate(small, 10 ** 6)
    generate(large, 25 * 10 ** 6)
    checker = os.path.join(new, 'muunnos-tarkista')
    commands = {'check': [checker, small], 'muunnos': [os.path.join(new, 'muunnos'), small]}
    if base:
        commands['base'] = [os.path.join(base, 'muunnos-tarkista'), small]
    mem = rounds(commands, a.rounds)
    tim = rounds({'14 MB': [checker, small], '350 MB': [checker, large],
                  'muunnos 350 MB': [os.path.join(new, 'muunnos'), large]}, a.time_rounds)
    text = section(a, mem, tim, mem.get('base'))
    sys.stdout.write(text)
    if not a.no_write:
        write_section(text)


if __name__ == '__main__':
    main()
