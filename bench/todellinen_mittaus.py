#!/usr/bin/env python3
"""Times muunnos on the real-shaped database (bench/todellinen.py) and on one
of larger groups (todellinen.py --suuret) against the floors of the data
model, per toolchain, and against GNU units, and writes that section of
bench/RESULTS.md. Not a test: CI never runs it.

    bench/todellinen_mittaus.py --new DIR --new-libcxx DIR [--prev MUUNNOS
        --prev-libcxx MUUNNOS] [--work DIR] [--rounds N] [--no-write]

DIR is a release build folder of this tree (its muunnos and the floors
bench/lattia and bench/eralattia), --new built with g++ and libstdc++,
--new-libcxx with clang++ and libc++ as `make test-libcxx` builds it; each
build is measured against the floors built the same way. --prev and
--prev-libcxx are muunnos programs of an earlier commit built the two ways,
for the figures before; the 10^6-unit chain is measured against --prev. Every
run goes straight to the program (no shell), with LC_ALL=C, output to
/dev/null. Interleaved rounds: each round runs every command once in a fresh
random order; a time is the median over the rounds, a ratio the median of
the per-round ratios with its 10th and 90th percentile. Before timing, the
answers of every muunnos and of the batch floors are checked to be the same
bytes, and against GNU units number by number. Then callgrind counts the
instructions by phase, and splits the search, and strace -c the system
calls of both builds on the batch.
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
        if o.stdout != first.stdout or o.stderr != first.stderr or o.returncode != 0:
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


# The search's split: the loop with all it calls, the map lookups in it and
# the steps through a rule map; the rest is the route and loop bookkeeping.
SEARCH_LOOP = r'(Reittihaku::seuraa(<false>)?|Haku::etsi)\('
LOOKUP = r'(_M_lower_bound_tr<|__lower_bound<|::lower_bound<)'
STEP = r'(_Rb_tree_increment|__tree_next_iter|__tree_next<)'


def search_split(out):
    """(loop, lookups, steps) from a callgrind output: the loop inclusive,
    the lookups and the steps by their self cost."""
    text_inc = subprocess.run(['callgrind_annotate', '--inclusive=yes', '--threshold=100', out],
                              capture_output=True, text=True).stdout
    text_self = subprocess.run(['callgrind_annotate', '--threshold=100', out],
                               capture_output=True, text=True).stdout
    row = re.compile(r'^\s*([\d,]+)\s+\(\s*[\d.]+%\)\s+(.*)$')
    loop = 0
    for line in text_inc.splitlines():
        m = row.match(line)
        if m and re.search(SEARCH_LOOP, m.group(2)):
            loop = max(loop, int(m.group(1).replace(',', '')))
    lookups = steps = 0
    for line in text_self.splitlines():
        m = row.match(line)
        if not m:
            continue
        n = int(m.group(1).replace(',', ''))
        if re.search(LOOKUP, m.group(2)):
            lookups += n
        elif re.search(STEP, m.group(2)):
            steps += n
    return loop, lookups, steps


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--new', required=True)
    ap.add_argument('--new-libcxx', required=True)
    ap.add_argument('--prev')
    ap.add_argument('--prev-libcxx')
    ap.add_argument('--work', default='/tmp/muunnos-todellinen')
    ap.add_argument('--rounds', type=int, default=41)
    ap.add_argument('--rounds-alone', type=int, default=1001)
    ap.add_argument('--no-write', action='store_true')
    a = ap.parse_args()
    os.makedirs(a.work, exist_ok=True)
    real = os.path.join(a.work, 'real')
    large = os.path.join(a.work, 'suuret')
    todellinen = os.path.join(ROOT, 'bench', 'todellinen.py')
    subprocess.run([sys.executable, todellinen, real], check=True)
    subprocess.run([sys.executable, todellinen, '--suuret', large], check=True)
    empty = os.path.join(a.work, 'empty')
    open(empty, 'w').close()
    progs = {'new': os.path.join(a.new, 'muunnos'),
             'libcxx': os.path.join(a.new_libcxx, 'muunnos')}
    if a.prev:
        progs['prev'] = a.prev
    if a.prev_libcxx:
        progs['prev-libcxx'] = a.prev_libcxx
    floors = {'floor': os.path.join(a.new, 'bench', 'lattia'),
              'floor-libcxx': os.path.join(a.new_libcxx, 'bench', 'lattia'),
              'bfloor': os.path.join(a.new, 'bench', 'eralattia'),
              'bfloor-libcxx': os.path.join(a.new_libcxx, 'bench', 'eralattia')}
    batch_floors = {k: floors[k] for k in ('bfloor', 'bfloor-libcxx')}
    identical, total = check(dict(progs, **batch_floors), real)
    identical_l, total_l = check(dict(progs, **batch_floors), large)
    shape = database_shape(real + '.db')
    shape_l = database_shape(large + '.db')
    units = {p: ['units', '-t', '-o', '%.6g', '-f', p + '.units'] for p in (real, large)}
    cmds = {}
    for k, p in list(progs.items()) + list(batch_floors.items()):
        cmds[k + '-load'] = ([p, real + '.db'], empty)
        cmds[k + '-batch'] = ([p, real + '.db'], real + '.req')
        cmds[k + '-large'] = ([p, large + '.db'], large + '.req')
        cmds[k + '-cheap'] = ([p, real + '.db'], real + '.cheap')
    for k in ('floor', 'floor-libcxx'):
        cmds[k + '-load'] = ([floors[k], real + '.db'], empty)
    cmds['units-load'] = (units[real], empty)
    cmds['units-batch'] = (units[real], real + '.ureq')
    cmds['units-large'] = (units[large], large + '.ureq')
    # The cheap batch takes a tenth of a second and more: fewer rounds.
    cheap = {k: v for k, v in cmds.items() if k.endswith('-cheap')}
    quick = {k: v for k, v in cmds.items() if not k.endswith('-cheap')}
    cheap_rounds = max(5, a.rounds // 3)
    t = rounds_of(quick, a.rounds)
    t.update(rounds_of(cheap, cheap_rounds))
    # Start-up against the start-up floor in rounds of those commands alone
    # too: in the rounds above, the batches and GNU units run between the
    # start-ups leave the caches colder, which costs the larger program more.
    alone_keys = [k for k in ('new-load', 'floor-load', 'libcxx-load', 'floor-libcxx-load',
                              'prev-load') if k in cmds]
    alone = rounds_of({k: cmds[k] for k in alone_keys}, a.rounds_alone)

    # The 10^6-unit chain: load plus one conversion from end to end.
    import gen  # noqa: E402
    chain = os.path.join(a.work, 'chain-1000000')
    if not os.path.exists(chain + '.db'):
        gen.generate('chain', 1000000, chain, 1, 2)
    chained = [k for k in ('new', 'prev') if k in progs]
    # A run takes over a second and varies by a fifth from run to run.
    ch = rounds_of({k + '-end': ([progs[k], chain + '.db'], chain + '.end') for k in chained},
                   11)
    rss = {k: peak_kib([progs[k], chain + '.db'], chain + '.end') / 1024 for k in chained}

    cg = {}
    split = {}
    for k, p in list(progs.items()) + list(batch_floors.items()):
        for w, inp in (('load', empty), ('batch', real + '.req')):
            out = os.path.join(a.work, 'cg.%s.%s' % (k, w))
            cg[(k, w)] = callgrind([p, real + '.db'], inp, out)
        split[k] = search_split(os.path.join(a.work, 'cg.%s.batch' % k))
    for k in ('floor', 'floor-libcxx'):
        cg[(k, 'load')] = callgrind([floors[k], real + '.db'], empty,
                                    os.path.join(a.work, 'cg.%s' % k))
    st = {}
    for k in progs:
        for w in ('req', 'cheap'):
            st[(k, w)] = strace_counts([progs[k], real + '.db'], real + '.' + w, a.work)

    def med(tt, k):
        return statistics.median(tt[k]) * 1000

    def r(x, y, tt=t):
        m, lo, hi = ratio(tt, x, y)
        return '%.3f (%.3f–%.3f)' % (m, lo, hi)

    def goal(x, y, g, tt=t):
        return 'met' if ratio(tt, x, y)[0] <= g else 'missed'

    L = [BEGIN, '## Against the floors of the data model', '',
         'Written by `bench/todellinen_mittaus.py`. "real": the database of '
         '`bench/todellinen.py` (seed 24), %d units in %d groups (one of them temperatures, '
         'with affine rules), the largest of %d units, a hub of 280 neighbours, names of '
         '1–26 bytes (median 9), a third of the lines aliases; "large": `todellinen.py '
         '--suuret`, %d units in %d groups, the largest of %d. A batch is 3,000 requests '
         'between random pairs of one group, values of 1–6 significant digits; the cheap '
         'batch 200,000 copies of one request between neighbours. Answers: every muunnos '
         'and batch floor byte-identical; %d/%d (real) and %d/%d (large) printed as GNU '
         'units prints them, the rest within its last digit.' % (
             shape + shape_l + (identical, total, identical_l, total_l)), '',
         'The floors (bench/): `lattia`, the start-up floor, reads the file and stores '
         'every rule and its inverse in the data model (the two map levels with string '
         'keys, the comparator and the node allocator) and nothing more; `eralattia`, the '
         'batch floor, does the same load and answers each request by a fresh depth-first '
         'search in name order, writing with the same number writer and one buffered '
         'write. Each build is measured against the floors built the same way: "GCC" is '
         'g++ with libstdc++, "libc++" clang++ with libc++ as `make test-libcxx` builds it. '
         '%d interleaved rounds (%d for the cheap batch), `LC_ALL=C`, GNU units 2.22 '
         'started directly (`units -t -o %%.6g -f real.units`). "new": this tree; "prev": '
         'the commit before this round of work. Times in ms, ratios the median of the '
         'per-round ratios (10th–90th percentile). "alone": start-up in %d rounds of '
         'the start-up commands only.' % (a.rounds, cheap_rounds, a.rounds_alone), '',
         '| | build | this | other | this / other | target |', '|---|---|---:|---:|---|---|']
    rows = [('start-up, empty input, vs the start-up floor', 'new-load', 'floor-load', 1.05),
            ('start-up, empty input, vs the batch floor', 'new-load', 'bfloor-load', 1.05),
            ('batch of 3000, real, vs the batch floor', 'new-batch', 'bfloor-batch', 1.08),
            ('batch of 3000, large, vs the batch floor', 'new-large', 'bfloor-large', 1.08),
            ('200000 cheap vs the batch floor', 'new-cheap', 'bfloor-cheap', None),
            ('start-up vs the start-up floor', 'libcxx-load', 'floor-libcxx-load', None),
            ('batch of 3000, real, vs the batch floor', 'libcxx-batch', 'bfloor-libcxx-batch',
             1.10),
            ('batch of 3000, large, vs the batch floor', 'libcxx-large', 'bfloor-libcxx-large',
             1.10),
            ('200000 cheap vs the batch floor', 'libcxx-cheap', 'bfloor-libcxx-cheap', 1.10),
            ('start-up vs GNU units', 'new-load', 'units-load', None),
            ('the start-up floor vs GNU units', 'floor-load', 'units-load', None),
            ('batch of 3000, real, vs GNU units', 'new-batch', 'units-batch', None),
            ('batch of 3000, large, vs GNU units', 'new-large', 'units-large', None),
            ('the batch floor, real, vs GNU units', 'bfloor-batch', 'units-batch', None),
            ('libc++ build / GCC build, batch of 3000, real', 'libcxx-batch', 'new-batch', None),
            ('libc++ build / GCC build, 200000 cheap', 'libcxx-cheap', 'new-cheap', None)]
    if 'prev' in progs:
        rows += [('prev: start-up vs the start-up floor', 'prev-load', 'floor-load', None),
                 ('prev: batch of 3000, real, vs the batch floor', 'prev-batch', 'bfloor-batch',
                  None),
                 ('prev: batch of 3000, large, vs the batch floor', 'prev-large',
                  'bfloor-large', None),
                 ('prev: 200000 cheap vs the batch floor', 'prev-cheap', 'bfloor-cheap', None),
                 ('start-up vs prev', 'new-load', 'prev-load', None),
                 ('batch of 3000, real, vs prev', 'new-batch', 'prev-batch', None)]
    if 'prev-libcxx' in progs:
        rows += [('prev: batch of 3000, real, vs the batch floor', 'prev-libcxx-batch',
                  'bfloor-libcxx-batch', None),
                 ('prev: 200000 cheap vs the batch floor', 'prev-libcxx-cheap',
                  'bfloor-libcxx-cheap', None)]

    def build_of(k):
        return 'libc++' if 'libcxx' in k else ('GNU units' if k.startswith('units') else 'GCC')

    alone_rows = [('alone: start-up, empty input, vs the start-up floor', 'new-load',
                   'floor-load', 1.05),
                  ('alone: start-up vs the start-up floor', 'libcxx-load', 'floor-libcxx-load',
                   None)]
    if 'prev' in progs:
        alone_rows.append(('alone: prev: start-up vs the start-up floor', 'prev-load',
                           'floor-load', None))
    for tt, table in ((t, rows), (alone, alone_rows)):
        for label, x, y, g in table:
            L.append('| %s | %s | %.2f | %.2f | %s | %s |' % (
                label, build_of(x), med(tt, x), med(tt, y), r(x, y, tt),
                '' if g is None else '%s (≤ %g)' % (goal(x, y, g, tt), g)))
    if 'prev' in progs:
        L.append('| 10^6-unit chain, load + one end-to-end conversion, vs prev | GCC | %.0f | '
                 '%.0f | %s | %s (≤ 1) |' % (med(ch, 'new-end'), med(ch, 'prev-end'),
                                             r('new-end', 'prev-end', ch),
                                             goal('new-end', 'prev-end', 1, ch)))
    L.append('| 10^6-unit chain, peak MiB | GCC | %.0f | %s | | %s (≤ 290) |' % (
        rss['new'], '%.0f' % rss['prev'] if 'prev' in rss else '',
        'met' if rss['new'] <= 290 else 'missed'))
    order = [k for k in ('prev', 'new', 'bfloor', 'prev-libcxx', 'libcxx', 'bfloor-libcxx')
             if k in split]
    L += ['', 'The search of the batch of 3000 (real), by callgrind: the search loop with '
          'all it calls, the map lookups in it (self), the steps through a rule map (self), '
          'and the rest, the route and loop bookkeeping. Where a column shows no lookups, '
          'the compiler has inlined them into the loop, and the bookkeeping includes them:',
          '',
          '| instructions | ' + ' | '.join(order) + ' |',
          '|---|' + '---:|' * len(order)]
    for i, label in enumerate(('search loop', 'lookups', 'steps')):
        L.append('| %s | %s |' % (label, ' | '.join('{:,}'.format(split[k][i]) for k in order)))
    L.append('| route and loop bookkeeping | %s |' % ' | '.join(
        '{:,}'.format(split[k][0] - split[k][1] - split[k][2]) for k in order))
    L += ['', 'Instructions (callgrind, inclusive), by phase:', '',
          '| workload, phase | ' + ' | '.join(order) + ' |', '|---|' + '---:|' * len(order)]
    for w, label in (('load', 'start-up'), ('batch', 'batch of 3000')):
        for phase, _ in PHASES:
            if all(cg[(k, w)].get(phase) is None for k in order):
                continue
            L.append('| %s: %s | %s |' % (label, phase, ' | '.join(
                '{:,}'.format(cg[(k, w)][phase]) if phase in cg[(k, w)] else '' for k in order)))
    L.append('| start-up floor, whole run | %s |' % ' | '.join(
        '{:,}'.format(cg[('floor', 'load')]['whole run']) if k == 'bfloor' else
        '{:,}'.format(cg[('floor-libcxx', 'load')]['whole run']) if k == 'bfloor-libcxx' else ''
        for k in order))
    L += ['', '`strace -c -e trace=read,write,writev` (calls; write + writev as writes):', '',
          '| build | batch of 3000: writes | read | 200000 cheap: writes | read |',
          '|---|---:|---:|---:|---:|']
    for k in progs:
        L.append('| %s | %d | %d | %d | %d |' % ((k,) + st[(k, 'req')] + st[(k, 'cheap')]))
    L += ['', 'Command: `bench/todellinen_mittaus.py --new build --new-libcxx build-libcxx '
          '--prev PREV/muunnos --prev-libcxx PREV-LIBCXX/muunnos` (bench/run.sh runs it with '
          'its own builds).', END]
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
