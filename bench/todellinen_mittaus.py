#!/usr/bin/env python3
"""Times muunnos on the real-shaped database (bench/todellinen.py) and writes
that section of bench/RESULTS.md. Not a test: CI never runs it.

    bench/todellinen_mittaus.py --new DIR --new-libcxx DIR --prev MUUNNOS
        --prev-libcxx MUUNNOS [--work DIR] [--rounds N] [--no-write]

DIR is a release build folder of this tree (its muunnos and bench/lattia);
--prev and --prev-libcxx are muunnos programs of an earlier commit, built
with g++ and libstdc++ and with clang++ and libc++. Every run goes straight
to the program (no shell), with LC_ALL=C, output to /dev/null. Interleaved
rounds: each round runs every command once in a fresh random order; a time
is the median over the rounds, a ratio the median of the per-round ratios
with its 10th and 90th percentile. Before timing, the answers of every
muunnos are checked to be the same bytes, and against GNU units number by
number. Then callgrind counts the instructions by phase and strace -c the
system calls of both builds on the batch.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'bench'))
BEGIN = '<!-- todellinen: written by bench/todellinen_mittaus.py -->'
END = '<!-- todellinen: end -->'
ENV = dict(os.environ, LC_ALL='C')

from measure import interleaved, ratio  # noqa: E402


def run(argv, stdin_path):
    with open(stdin_path, 'rb') as inp:
        return subprocess.run(argv, stdin=inp, capture_output=True, env=ENV)


def rounds_of(commands, rounds):
    """commands: name -> (argv, stdin). One warm-up round, then rounds, in
    the C locale."""
    return interleaved([(name, argv, inp) for name, (argv, inp) in commands.items()],
                       rounds, env=ENV)


def peak_kib(argv, stdin_path):
    with open(stdin_path, 'rb') as inp:
        p = subprocess.Popen(argv, stdin=inp, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, env=ENV)
        _, _, usage = os.wait4(p.pid, 0)
    return usage.ru_maxrss


def check(progs, prefix):
    outs = {k: run([p, prefix + '.db'], prefix + '.req') for k, p in progs.items()}
    first = next(iter(outs.values()))
    for k, o in outs.items():
        if o.stdout != first.stdout or o.stderr != first.stderr:
            raise SystemExit('answers of %s differ' % k)
    mine = [p.strip().decode() for p in first.stdout.split(b'muunnos> ')[1:-1]]
    theirs = run(['units', '-t', '-o', '%.6g', '-f', prefix + '.units'],
                 prefix + '.ureq').stdout.decode().split()
    if len(mine) != len(theirs):
        raise SystemExit('GNU units gave %d answers, muunnos %d' % (len(theirs), len(mine)))
    for a, b in zip(mine, theirs):
        if a != b and abs(float(a) - float(b)) > abs(float(b)) * 1e-5:
            raise SystemExit('answers differ from GNU units: %s %s' % (a, b))
    return sum(a == b for a, b in zip(mine, theirs)), len(mine)


PHASES = [('whole run', None), ('main', r'^main$'),
          ('loading (lue_kanta)', r'^lue_kanta\('),
          ('answering requests (prosessoi_muunnos)', r'^prosessoi_muunnos\('),
          ('conversion (Saantokanta::muunna)', r'^Saantokanta::muunna\('),
          ('parsing requests (jasentele_muunnos)', r'^jasentele_muunnos\(')]


def callgrind(argv, stdin_path, out):
    with open(stdin_path, 'rb') as inp:
        subprocess.run(['valgrind', '--tool=callgrind', '--callgrind-out-file=' + out] + argv,
                       stdin=inp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True, env=ENV)
    text = subprocess.run(['callgrind_annotate', '--inclusive=yes', out], capture_output=True,
                          text=True).stdout
    counts = {}
    for line in text.splitlines():
        if 'PROGRAM TOTALS' in line:
            counts['whole run'] = int(line.split()[0].replace(',', ''))
            continue
        m = re.match(r'^\s*([\d,]+)\s+\(\s*[\d.]+%\)\s+(?:\S*?:)?(.*?)(?: \[.*\])?$', line)
        if not m:
            continue
        n, fn = int(m.group(1).replace(',', '')), m.group(2)
        for label, pat in PHASES[1:]:
            if re.search(pat, fn) and label not in counts:
                counts[label] = n
    return counts


def strace_counts(argv, stdin_path, work):
    out = os.path.join(work, 'strace.txt')
    with open(stdin_path, 'rb') as inp:
        subprocess.run(['strace', '-c', '-o', out, '-e', 'trace=read,write,writev'] + argv,
                       stdin=inp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ENV)
    calls = {}
    for line in open(out):
        f = line.split()
        if len(f) >= 5 and f[-1] in ('read', 'write', 'writev'):
            calls[f[-1]] = int(f[3])
    # libstdc++'s file buffer writes a full buffer and the piece after it
    # with one writev(): both are writes.
    return calls.get('write', 0) + calls.get('writev', 0), calls.get('read', 0)


def database_shape(path):
    """Units, groups (a comment line before each) and the largest group's
    units, counted from the database itself."""
    units, groups, sizes = set(), 0, []
    for line in open(path):
        line = line.strip()
        if line.startswith('// suure') or line.startswith('// lampotila'):
            groups += 1
            sizes.append(set())
        if not line or line.startswith('//'):
            continue
        target, source = line.split(' = ')
        names = {target, source.split()[-1] if '*' in source else source.split()[0]}
        if '*' in source:
            names = {target, source.split('*')[1].split()[0]}
        units |= names
        sizes[-1] |= names
    return len(units), groups, max(len(s) for s in sizes)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--new', required=True)
    ap.add_argument('--new-libcxx', required=True)
    ap.add_argument('--prev', required=True)
    ap.add_argument('--prev-libcxx', required=True)
    ap.add_argument('--work', default='/tmp/muunnos-todellinen')
    ap.add_argument('--rounds', type=int, default=41)
    ap.add_argument('--no-write', action='store_true')
    a = ap.parse_args()
    os.makedirs(a.work, exist_ok=True)
    prefix = os.path.join(a.work, 'real')
    subprocess.run([sys.executable, os.path.join(ROOT, 'bench', 'todellinen.py'), prefix],
                   check=True)
    empty = os.path.join(a.work, 'empty')
    open(empty, 'w').close()
    progs = {'new': os.path.join(a.new, 'muunnos'),
             'libcxx': os.path.join(a.new_libcxx, 'muunnos'),
             'prev': a.prev, 'prev-libcxx': a.prev_libcxx}
    floor = os.path.join(a.new, 'bench', 'lattia')
    identical, total = check(progs, prefix)
    shape = database_shape(prefix + '.db')
    db = prefix + '.db'
    units = ['units', '-t', '-o', '%.6g', '-f', prefix + '.units']
    cmds = {}
    for k, p in progs.items():
        cmds[k + '-load'] = ([p, db], empty)
        cmds[k + '-batch'] = ([p, db], prefix + '.req')
        cmds[k + '-cheap'] = ([p, db], prefix + '.cheap')
    cmds['floor'] = ([floor, db], empty)
    cmds['units-load'] = (units, empty)
    cmds['units-batch'] = (units, prefix + '.ureq')
    # The cheap batch takes a tenth of a second and more: fewer rounds.
    cheap = {k: v for k, v in cmds.items() if k.endswith('-cheap')}
    quick = {k: v for k, v in cmds.items() if not k.endswith('-cheap')}
    t = rounds_of(quick, a.rounds)
    t.update(rounds_of(cheap, max(5, a.rounds // 4)))

    # The 10^6-unit chain: load plus one conversion from end to end.
    import gen  # noqa: E402
    chain = os.path.join(a.work, 'chain-1000000')
    if not os.path.exists(chain + '.db'):
        gen.generate('chain', 1000000, chain, 1, 2)
    ch = rounds_of({'new-end': ([progs['new'], chain + '.db'], chain + '.end'),
                    'prev-end': ([progs['prev'], chain + '.db'], chain + '.end')}, 3)
    rss = {k: peak_kib([progs[k], chain + '.db'], chain + '.end') / 1024 for k in ('new', 'prev')}

    cg = {}
    for k in ('new', 'prev', 'libcxx', 'prev-libcxx'):
        for w, inp in (('load', empty), ('batch', prefix + '.req')):
            cg[(k, w)] = callgrind([progs[k], db], inp, os.path.join(a.work, 'cg.%s.%s' % (k, w)))
    cg[('floor', 'load')] = callgrind([floor, db], empty, os.path.join(a.work, 'cg.floor'))
    st = {}
    for k in ('new', 'libcxx', 'prev', 'prev-libcxx'):
        for w in ('req', 'cheap'):
            st[(k, w)] = strace_counts([progs[k], db], prefix + '.' + w, a.work)

    def med(k):
        return statistics.median(t[k]) * 1000

    def r(x, y, tt=t):
        m, lo, hi = ratio(tt, x, y)
        return '%.2f (%.2f–%.2f)' % (m, lo, hi)

    def goal(x, y, g, tt=t):
        return 'met' if ratio(tt, x, y)[0] <= g else 'missed'

    L = [BEGIN, '## Real-shaped database', '',
         'Written by `bench/todellinen_mittaus.py`. The database of `bench/todellinen.py` '
         '(seed 24): %d units in %d groups (one of them temperatures, with affine rules), '
         'the largest of %d units, a hub of 280 neighbours, names of 1–26 bytes '
         '(median 9), a third of the lines aliases. The batch is 3,000 requests between '
         'random pairs of one group, values of 1–6 significant digits; the cheap batch '
         '200,000 copies of one request between neighbours. Answers: the four muunnos '
         'builds byte-identical, %d/%d printed as GNU units prints them, the rest within '
         'its last digit. %d interleaved rounds (%d for the cheap batch), `LC_ALL=C`, GNU '
         'units 2.22 started directly (`units -t -o %%.6g -f real.units`). "new": this '
         'tree; "prev": the commit before this round of work; "libc++": the same tree '
         'built with clang++ and libc++ as `make test-libcxx` builds it. Times in ms, '
         'ratios the median of the per-round ratios (10th–90th percentile).' % (
             shape + (identical, total, a.rounds, max(5, a.rounds // 4))), '',
         '| | new | other | new / other | target |', '|---|---:|---:|---|---|']
    rows = [('start-up, empty input, vs the floor program', 'new-load', 'floor', 1.0),
            ('start-up, empty input, vs GNU units', 'new-load', 'units-load', None),
            ('the floor program vs GNU units', 'floor', 'units-load', None),
            ('start-up, vs prev', 'new-load', 'prev-load', None),
            ('batch of 3000 requests vs GNU units', 'new-batch', 'units-batch', 0.62),
            ('batch of 3000, vs prev', 'new-batch', 'prev-batch', None),
            ('libc++ build / GCC build, batch of 3000', 'libcxx-batch', 'new-batch', 1.2),
            ('libc++ build / GCC build, 200000 cheap', 'libcxx-cheap', 'new-cheap', 1.2),
            ('prev: libc++ / GCC, batch of 3000', 'prev-libcxx-batch', 'prev-batch', None),
            ('prev: libc++ / GCC, 200000 cheap', 'prev-libcxx-cheap', 'prev-cheap', None),
            ('libc++ build, cheap, vs prev libc++', 'libcxx-cheap', 'prev-libcxx-cheap', None)]
    for label, x, y, g in rows:
        L.append('| %s | %.2f | %.2f | %s | %s |' % (
            label, med(x), med(y), r(x, y),
            '' if g is None else '%s (≤ %g)' % (goal(x, y, g), g)))
    L.append('| 10^6-unit chain, load + one end-to-end conversion, vs prev | %.0f | %.0f | '
             '%s | %s (≤ 1) |' % (statistics.median(ch['new-end']) * 1000,
                                  statistics.median(ch['prev-end']) * 1000,
                                  r('new-end', 'prev-end', ch), goal('new-end', 'prev-end', 1, ch)))
    L.append('| 10^6-unit chain, peak MiB | %.0f | %.0f | | %s (≤ 290) |' % (
        rss['new'], rss['prev'], 'met' if rss['new'] <= 290 else 'missed'))
    L += ['', 'Instructions (callgrind, inclusive), by phase:', '',
          '| workload, phase | prev | new | new / prev | prev libc++ | new libc++ |',
          '|---|---:|---:|---:|---:|---:|']
    for w, label in (('load', 'start-up'), ('batch', 'batch of 3000')):
        for phase, _ in PHASES:
            p, n = cg[('prev', w)].get(phase), cg[('new', w)].get(phase)
            if p is None or n is None:
                continue
            L.append('| %s: %s | {:,} | {:,} | %.3f | {:,} | {:,} |'.format(
                p, n, cg[('prev-libcxx', w)].get(phase, 0), cg[('libcxx', w)].get(phase, 0))
                % (label, phase, n / p))
    L.append('| floor program, whole run | | {:,} | | | |'.format(cg[('floor', 'load')]['whole run']))
    L += ['', '`strace -c -e trace=read,write,writev` (calls; write + writev as writes):', '',
          '| build | batch of 3000: writes | read | 200000 cheap: writes | read |',
          '|---|---:|---:|---:|---:|']
    for k in ('prev', 'new', 'prev-libcxx', 'libcxx'):
        L.append('| %s | %d | %d | %d | %d |' % ((k,) + st[(k, 'req')] + st[(k, 'cheap')]))
    L += ['', 'Command: `bench/todellinen_mittaus.py --new build --new-libcxx build-libcxx '
          '--prev PREV/muunnos --prev-libcxx PREV-LIBCXX/muunnos`.', END]
    text = '\n'.join(L) + '\n'
    print(text)
    if a.no_write:
        return
    path = os.path.join(ROOT, 'bench', 'RESULTS.md')
    old = open(path).read()
    if BEGIN in old:
        old = old[:old.index(BEGIN)] + old[old.index(END) + len(END) + 1:]
    open(path, 'w').write(old.rstrip('\n') + '\n\n' + text)


if __name__ == '__main__':
    main()
