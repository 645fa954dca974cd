#!/usr/bin/env python3
"""Runs the benchmarks that bench/run.sh sets up and writes RESULTS.md and
cost.png. The targets are timed by interleaved rounds: each round runs every
command once, in a fresh random order, and a ratio is the median of the
per-round ratios, given with its spread (10th to 90th percentile), so that a
slow spell of a shared machine hits both sides of a ratio alike. The grid by
shape and size gives hyperfine medians, absolute figures. Peak memory is
/usr/bin/time's maximum resident set size. Before anything is timed, the
answers are checked: this build against the baseline byte for byte (stdout,
stderr, exit status), and this build against GNU units number by number.
"""

import argparse
import json
import os
import random
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen  # noqa: E402

SHAPES = ['chain', 'star', 'tree', 'forest', 'graph']
QUICK = os.environ.get('QUICK') == '1'
SIZES = [1000, 10000] if QUICK else [1000, 10000, 100000, 1000000]
# GNU units keeps its definitions in a hash table of fixed size, so loading
# grows with the square of the size: 1e5 definitions take over ten seconds.
UNITS_MAX = 10000
# The baseline's search copies every name it visits into an ordered set; a
# request on a star of 1e5 units takes it a tenth of a second.
BASE_MAX = 10000
PROMPT = b'muunnos> '
# Interleaved rounds of the forest target and of the 1e6-unit chain, where a
# round of the baseline alone takes some forty seconds.
FOREST_ROUNDS = 10 if QUICK else 40
CHAIN_ROUNDS = 2 if QUICK else 3


def requests_for(shape, n):
    """Enough requests that their time stands out of the load's noise, few
    enough that a run takes minutes: a request in a forest reaches one small
    tree, elsewhere it reaches a fixed part of the whole database."""
    if shape == 'forest':
        return {1000: 1000, 10000: 1000, 100000: 2000}.get(n, 3000)
    return {1000: 1000, 10000: 200, 100000: 20}.get(n, 2)


def runs_for(n):
    # At 1e6 rules one run of each takes seconds to tens of seconds.
    return 5 if n <= 1000 else (3 if n <= 100000 else 1)


def warmups_for(n):
    return 1 if n <= 100000 else 0


def run(cmd, stdin_path):
    with open(stdin_path, 'rb') as inp:
        p = subprocess.run(cmd, stdin=inp, capture_output=True)
    return p.stdout, p.stderr, p.returncode


def units_cmd(prefix):
    return ['units', '-t', '-o', '%.6g', '-f', prefix + '.units']


def muunnos_answers(out):
    parts = out.split(PROMPT)
    return [p.strip().decode() for p in parts[1:-1]]


def same_number(a, b):
    if a == b:
        return True
    try:
        x, y = float(a), float(b)
    except ValueError:
        return False
    # Six significant digits printed: a last-bit difference between two
    # routes can still move the last printed digit.
    return abs(x - y) <= 1e-5 * max(abs(x), abs(y))


def check(progs, prefix, req, ureq, log, peak=None):
    """Checks the answers; returns a short note for the tables. With peak (a
    file name), the run of the new build also records its peak memory
    there."""
    timed = ['/usr/bin/time', '-f', '%M', '-o', peak] if peak else []
    new_out = run(timed + [progs['new'], prefix + '.db'], req)
    if progs.get('base'):
        base_out = run([progs['base'], prefix + '.db'], req)
        if base_out != new_out:
            raise SystemExit('answers differ from the baseline: %s %s' % (prefix, req))
    if progs.get('batch-floor'):
        floor_out = run([progs['batch-floor'], prefix + '.db'], req)
        if floor_out[0] != new_out[0] or floor_out[2] != 0:
            raise SystemExit('the batch floor answers otherwise: %s %s' % (prefix, req))
    note = ''
    if ureq:
        u_out, u_err, _ = run(units_cmd(prefix), ureq)
        mine = muunnos_answers(new_out[0])
        theirs = u_out.decode().split()
        if len(mine) != len(theirs):
            raise SystemExit('GNU units gave %d answers, muunnos %d: %s'
                             % (len(theirs), len(mine), prefix))
        bad = [(a, b) for a, b in zip(mine, theirs) if not same_number(a, b)]
        if bad:
            raise SystemExit('answers differ from GNU units: %s %s' % (prefix, bad[:5]))
        exact = sum(1 for a, b in zip(mine, theirs) if a == b)
        note = '%d/%d identical' % (exact, len(mine))
    log.write('checked %s %s %s\n' % (prefix, os.path.basename(req), note))
    return note


def hyperfine(commands, runs, work, tag, warmup=1, rounds=1):
    """commands: list of (name, shell command). Returns name -> median
    seconds over every run. With several rounds, hyperfine is started once
    per round with all commands, so the commands take turns: on a machine
    shared with other jobs a slow spell then hits all of them instead of
    whichever happened to run in it. The median is less moved than the mean
    by a run that another job slowed down."""
    times = {name: [] for name, _ in commands}
    for k in range(rounds):
        out = os.path.join(work, '%s-%d.json' % (tag, k))
        args = ['hyperfine', '--style', 'none', '--warmup', str(warmup), '--runs', str(runs),
                '--export-json', out]
        for name, cmd in commands:
            args += ['-n', name, cmd]
        with open(os.path.join(work, 'hyperfine.log'), 'a') as log:
            subprocess.run(args, check=True, stdout=log, stderr=log)
        with open(out) as f:
            for r in json.load(f)['results']:
                times[r['command']] += r['times']
    return {name: statistics.median(t) for name, t in times.items()}


def interleaved(commands, rounds, env=None):
    """commands: list of (name, argv, stdin path). Runs one warm-up round,
    then rounds rounds, each running every command once in a fresh random
    order, in the environment env (this one's when None). Returns name ->
    seconds, one per round."""
    times = {name: [] for name, _, _ in commands}
    for k in range(rounds + 1):
        order = list(commands)
        random.shuffle(order)
        for name, argv, stdin_path in order:
            with open(stdin_path, 'rb') as inp:
                start = time.perf_counter()
                subprocess.run(argv, stdin=inp, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env)
                seconds = time.perf_counter() - start
            if k > 0:
                times[name].append(seconds)
    return times


def ratio(times, a, b):
    """Median and 10th and 90th percentile of the per-round ratios a / b."""
    r = sorted(x / y for x, y in zip(times[a], times[b]))
    tenth = len(r) // 10
    return statistics.median(r), r[tenth], r[-1 - tenth]


def medians(times):
    return {name: statistics.median(t) for name, t in times.items()}


def request_time(timer, db, req, rounds):
    """Microseconds per request inside the process (bench/pyyntoaika.cpp)."""
    p = subprocess.run([timer, db, req, str(rounds)], capture_output=True, text=True,
                       check=True)
    return float(p.stdout.split()[-1])


def grid(progs, work, log):
    rows = []
    for shape in SHAPES:
        for n in SIZES:
            prefix = os.path.join(work, '%s-%d' % (shape, n))
            r = requests_for(shape, n)
            t0 = time.time()
            if not os.path.exists(prefix + '.req'):
                gen.generate(shape, n, prefix, 1, r)
            with_units = n <= UNITS_MAX
            with_base = n <= BASE_MAX
            p = dict(progs)
            if not with_base:
                p['base'] = None
            peak = prefix + '.peak'
            note = check(p, prefix, prefix + '.req', prefix + '.ureq' if with_units else None, log,
                         peak)
            empty = os.path.join(work, 'empty')
            cmds = [('new-load', '%s %s.db < %s' % (progs['new'], prefix, empty)),
                    ('new-batch', '%s %s.db < %s.req' % (progs['new'], prefix, prefix)),
                    ('floor-load', '%s %s.db < %s' % (progs['floor'], prefix, empty)),
                    ('floor-batch', '%s %s.db < %s.req' % (progs['batch-floor'], prefix, prefix))]
            if with_base:
                cmds += [('base-load', '%s %s.db < %s' % (progs['base'], prefix, empty)),
                         ('base-batch', '%s %s.db < %s.req' % (progs['base'], prefix, prefix))]
            if with_units:
                u = ' '.join(units_cmd(prefix))
                cmds += [('units-load', '%s < %s' % (u, empty)),
                         ('units-batch', '%s < %s.ureq' % (u, prefix))]
            t = hyperfine(cmds, runs_for(n), work, '%s-%d' % (shape, n), warmups_for(n))
            # Only a clock inside the process times a request apart from the
            # load: the batch minus the load is noise, even negative, where a
            # request costs less than the load varies.
            inside = {}
            rounds = 3 if n <= 100000 else 1
            inside['new'] = request_time(progs['new-timer'], prefix + '.db', prefix + '.req',
                                         rounds)
            if with_base:
                inside['base'] = request_time(progs['base-timer'], prefix + '.db',
                                              prefix + '.req', rounds)
            with open(peak) as f:
                rss = int(f.read().split()[-1])
            rows.append(dict(shape=shape, n=n, requests=r, times=t, rss=rss, note=note,
                             inside=inside,
                             lines=sum(1 for _ in open(prefix + '.db')) - 1))
            log.write('%s %d done in %.1f s\n' % (shape, n, time.time() - t0))
            log.flush()
    return rows


def forest_target(progs, work, log):
    prefix = os.path.join(work, 'target-forest')
    gen.generate('forest', 3000, prefix, 7, 3000)
    note = check(progs, prefix, prefix + '.req', prefix + '.ureq', log)
    check(dict(progs, base=progs['prev']), prefix, prefix + '.req', None, log)
    empty = os.path.join(work, 'empty')
    u = units_cmd(prefix)
    db = prefix + '.db'
    cmds = [('new-load', [progs['new'], db], empty),
            ('floor-load', [progs['floor'], db], empty),
            ('floor-batch', [progs['batch-floor'], db], prefix + '.req'),
            ('units-load', u, empty),
            # GNU units with its own definitions file, as it starts for a user.
            ('unitsown-load', ['units', '-t', '-o', '%.6g'], empty),
            ('base-load', [progs['base'], db], empty),
            ('prev-load', [progs['prev'], db], empty),
            ('new-batch', [progs['new'], db], prefix + '.req'),
            ('units-batch', u, prefix + '.ureq'),
            ('base-batch', [progs['base'], db], prefix + '.req'),
            ('prev-batch', [progs['prev'], db], prefix + '.req')]
    rounds = interleaved(cmds, FOREST_ROUNDS)
    units = sum(1 for _ in open(prefix + '.units'))
    inside = {k: request_time(progs[k + '-timer'], db, prefix + '.req', 5)
              for k in ('new', 'base')}
    log.write('timed the forest target\n')
    return dict(times=medians(rounds), rounds=rounds, note=note, units=units, inside=inside,
                own_units=units_own_count())


def chain_target(progs, work, log):
    """The chain target uses the grid's largest chain, generated here once."""
    n = 100000 if QUICK else 1000000
    prefix = os.path.join(work, 'chain-%d' % n)
    gen.generate('chain', n, prefix, 1, requests_for('chain', n))
    # One checking run of each build, which also records its peak memory.
    rss = {}
    outs = {}
    for k in ('new', 'prev', 'base'):
        peak = prefix + '.peak-' + k
        outs[k] = run(['/usr/bin/time', '-f', '%M', '-o', peak, progs[k], prefix + '.db'],
                      prefix + '.end')
        with open(peak) as f:
            rss[k] = int(f.read().split()[-1])
    if outs['new'] != outs['base'] or outs['new'] != outs['prev']:
        raise SystemExit('answers differ from the baseline: %s.end' % prefix)
    log.write('checked %s.end\n' % prefix)
    empty = os.path.join(work, 'empty')
    db = prefix + '.db'
    cmds = [('new-load', [progs['new'], db], empty),
            ('floor-load', [progs['floor'], db], empty),
            ('floor-end', [progs['batch-floor'], db], prefix + '.end'),
            ('base-load', [progs['base'], db], empty),
            ('prev-load', [progs['prev'], db], empty),
            ('new-end', [progs['new'], db], prefix + '.end'),
            ('base-end', [progs['base'], db], prefix + '.end'),
            ('prev-end', [progs['prev'], db], prefix + '.end')]
    rounds = interleaved(cmds, CHAIN_ROUNDS)
    t = medians(rounds)
    # The conversion alone by the clock inside the process, in seconds.
    conversion = {k: request_time(progs[k + '-timer'], db, prefix + '.end', 1) / 1e6
                  for k in ('new', 'prev', 'base')}
    log.write('timed the chain target\n')
    return dict(n=n, times=t, rounds=rounds, rss=rss, conversion=conversion)


ANNOTATE_LINE = re.compile(r'^\s*([\d,]+)\s+\(\s*[\d.]+%\)\s+(.*)$')


def annotated_counts(outfile, inclusive=False):
    """(instructions, function name) for every function callgrind_annotate
    lists, largest first; inclusive counts what each function calls too."""
    args = ['callgrind_annotate', '--threshold=100', outfile]
    if inclusive:
        args.insert(1, '--inclusive=yes')
    p = subprocess.run(args, capture_output=True, text=True)
    for line in p.stdout.splitlines():
        m = ANNOTATE_LINE.match(line)
        if m:
            yield int(m.group(1).replace(',', '')), m.group(2)


def top_functions(outfile, limit=8):
    """Self cost per function from a callgrind output, largest first."""
    total = None
    rows = []
    for count, name in annotated_counts(outfile):
        if 'PROGRAM TOTALS' in name:
            total = count
            continue
        name = name.split(' [')[0]
        name = name.replace('std::__cxx11::basic_string<char, std::char_traits<char>, '
                            'std::allocator<char> >', 'string').replace('std::', '')
        rows.append((count, name[:110]))
    return total, rows[:limit]


# Parts of a run, matched against callgrind's function names (inclusive cost:
# a function with everything it calls).
PARTS = [
    ('whole run', 'PROGRAM TOTALS'),
    ('the program from main on', ':main ['),
    ('loading the file (lue_kanta)', 'lue_kanta('),
    ('rule parser, storing included (jasentele_saanto)', 'Saantokanta::jasentele_saanto('),
    ('storing rules (lisaa_saanto, tallenna_saanto)',
     ('Saantokanta::lisaa_saanto(', 'Saantokanta::tallenna_saanto(')),
    ('answering requests (prosessoi_muunnos)', 'prosessoi_muunnos('),
    ('parsing requests (jasentele_muunnos)', 'jasentele_muunnos('),
    ('conversion: search and rules (muunna)', 'Saantokanta::muunna('),
    # The outer map's node eraser: its nodes hold the rule maps.
    ('destroying the rule base at exit', 'const, std::map<&&>::_M_erase('),
]


def inclusive_parts(outfile):
    found = {}
    for count, name in annotated_counts(outfile, inclusive=True):
        for label, patterns in PARTS:
            if isinstance(patterns, str):
                patterns = (patterns,)
            # The first (largest) match; recursive calls show up again below.
            if label not in found and any(
                    all(part in name for part in x.split('&&')) for x in patterns):
                found[label] = count
    if 'whole run' in found and 'the program from main on' in found:
        found['outside main (dynamic linking, runtime start-up and exit)'] = (
            found['whole run'] - found['the program from main on'])
    parser = 'rule parser, storing included (jasentele_saanto)'
    store = 'storing rules (lisaa_saanto, tallenna_saanto)'
    if parser in found and store in found:
        found['rule parser alone (the difference)'] = found[parser] - found[store]
    return found


def callgrind_total(argv, stdin_path, out):
    with open(stdin_path, 'rb') as inp:
        subprocess.run(['valgrind', '--tool=callgrind', '--callgrind-out-file=' + out] + argv,
                       stdin=inp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True)
    with open(out) as f:
        for line in f:
            if line.startswith('totals:') or line.startswith('summary:'):
                return int(line.split()[1])
    raise SystemExit('no total in ' + out)


# The three workloads of the targets, by instructions executed: start-up with
# empty input and the batch on the forest target, and the load of the
# 1e6-unit chain with empty input.
WORKLOADS = [('start-up, empty input', 'target-forest', None),
             ('batch of 3000 requests', 'target-forest', '.req'),
             ('load of the chain target', 'chain-%d', None)]


def workload_instructions(progs, work, chain_n, log):
    empty = os.path.join(work, 'empty')
    result = {}
    for label, name, req in WORKLOADS:
        prefix = os.path.join(work, name % chain_n if '%' in name else name)
        for k in ('prev', 'new'):
            out = os.path.join(work, 'callgrind-workload.%s' % k)
            result[(label, k)] = callgrind_total([progs[k], prefix + '.db'],
                                                 prefix + req if req else empty, out)
    log.write('counted the workloads\n')
    return result


def profile(progs, work, log):
    """Instruction counts of the forest target batch, every build."""
    prefix = os.path.join(work, 'target-forest')
    result = {}
    for k in ('base', 'prev', 'new'):
        out = os.path.join(work, 'callgrind.%s' % k)
        with open(prefix + '.req', 'rb') as inp:
            subprocess.run(['valgrind', '--tool=callgrind', '--callgrind-out-file=' + out,
                            progs[k], prefix + '.db'], stdin=inp,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        result[k] = top_functions(out) + (inclusive_parts(out),)
    log.write('profiled\n')
    return result


def verdict(ratio, goal, other):
    return ('met (≤ %g × %s)' if ratio <= goal else 'missed (goal ≤ %g × %s)') % (goal, other)


def ms(x):
    return '%.1f' % (x * 1000) if x >= 0.0095 else '%.2f' % (x * 1000)


def per_request(r):
    """Microseconds per request of the new build, by the in-process clock."""
    return r['inside']['new']


def plot(rows, outdir, work):
    dat = os.path.join(work, 'cost.dat')
    with open(dat, 'w') as f:
        for shape in SHAPES:
            f.write('# %s\n' % shape)
            for r in rows:
                if r['shape'] != shape:
                    continue
                f.write('%d %g %g\n' % (r['n'], r['times']['new-load'], per_request(r) / 1e6))
            f.write('\n\n')
    script = os.path.join(work, 'cost.gp')
    png = os.path.join(outdir, 'cost.png')
    with open(script, 'w') as f:
        f.write('set terminal png size 1100,480\n')
        f.write('set output "%s"\n' % png)
        f.write('set logscale xy\nset grid\nset key top left\n')
        f.write('set xlabel "rules in the database"\n')
        f.write('set multiplot layout 1,2\n')
        f.write('set title "load time (s), empty input"\n')
        f.write('plot ' + ', '.join('"%s" index %d using 1:2 with linespoints title "%s"'
                                   % (dat, i, s) for i, s in enumerate(SHAPES))
                + ', x*2e-6 with lines dashtype 2 title "linear reference"\n')
        f.write('set title "time per request (s), random pairs in one component"\n')
        f.write('plot ' + ', '.join('"%s" index %d using 1:3 with linespoints title "%s"'
                                   % (dat, i, s) for i, s in enumerate(SHAPES))
                + ', x*1e-7 with lines dashtype 2 title "linear reference"\n')
        f.write('unset multiplot\n')
    subprocess.run(['gnuplot', script], check=True)


def write_results(outdir, commit, prev_commit, rows, forest, chain, prof, counts, seconds):
    L = []
    L.append('# Benchmark results\n')
    L.append('Written by `bench/run.sh` (%.0f s on this machine, %d cores, shared with other '
             'jobs). "new" is this tree, "prev" the previous release (commit %s), "base" the '
             'first version (commit %s), "units" GNU '
             'units %s reading the same database as a definitions file (`units -t -o %%.6g -f '
             'FILE`, have and want lines on its input). The targets are timed by interleaved '
             'rounds: every round runs each command once, in a fresh random order; a time is '
             'the median over the rounds and a ratio the median of the per-round ratios, with '
             'their 10th to 90th percentile in brackets. The grid by shape and size gives '
             'hyperfine medians. All are times in milliseconds of whole runs of the program '
             '(start-up, load, requests, exit); memory is the peak resident set in MiB. Before '
             'timing, the answers of new, prev and base were checked to be byte-identical, and '
             'new against GNU units number by number (within the last printed digit; the '
             '"identical" count says how many printed the same text).\n' % (
                 seconds, os.cpu_count(), prev_commit, commit, units_version()))
    t = forest['times']
    rounds = forest['rounds']

    def spread(a, b):
        m, lo, hi = ratio(rounds, a, b)
        return m, '%.2f (%.2f–%.2f)' % (m, lo, hi)

    L.append('## Targets\n')
    L.append('Forest of %d units (trees of 5 to 500), %d requests between random pairs of '
             'one tree; answers %s with GNU units. %d interleaved rounds. "own file": GNU '
             'units starting with its own definitions file (%d units), as it starts for its '
             'users. "floor": the floors of the data model built with this tree, '
             'bench/lattia for start-up and bench/eralattia for the batch.\n' % (forest['units'], 3000, forest['note'], len(rounds['new-load']),
                          forest['own_units']))
    L.append('| | new | floor | new / floor | GNU units | new / units | prev | new / prev | base '
             '| new / base | target |')
    L.append('|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|')
    for k, u, label, goal in (('load', 'unitsown', 'start-up, empty input, units with its own '
                               'file', 0.55),
                              ('load', 'units', 'start-up, empty input, units with this '
                               'database', None),
                              ('batch', 'units', 'batch of 3000 requests', 0.7)):
        m, text = spread('new-' + k, u + '-' + k)
        _, floor_text = spread('new-' + k, 'floor-' + k)
        _, prev_text = spread('new-' + k, 'prev-' + k)
        _, base_text = spread('new-' + k, 'base-' + k)
        L.append('| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |' % (
            label, ms(t['new-' + k]), ms(t['floor-' + k]), floor_text, ms(t[u + '-' + k]), text,
            ms(t['prev-' + k]), prev_text, ms(t['base-' + k]), base_text,
            verdict(m, goal, 'units') if goal else ''))
    L.append('')
    L.append('One request of that batch measured inside the process (load, start and exit '
             'left out): new %.1f µs, base %.1f µs (%.2f).\n' % (
                 forest['inside']['new'], forest['inside']['base'],
                 forest['inside']['new'] / forest['inside']['base']))
    c = chain['times']
    crounds = chain['rounds']
    L.append('Chain of %d units: load with empty input, and load plus one conversion from '
             'one end to the other (the route holds every unit); the conversion alone is '
             'timed inside the process (bench/pyyntoaika.cpp). %d interleaved rounds; peak '
             'memory of the run with the conversion.\n' % (chain['n'], len(crounds['new-load'])))
    L.append('| | new | floor | new / floor | prev | new / prev | base | new / base | target |')
    L.append('|---|---:|---:|---:|---:|---:|---:|---:|---|')

    def absolute(x, goal, unit):
        return ('met (≤ %g %s)' if x <= goal else 'missed (goal ≤ %g %s)') % (goal, unit)

    def chain_row(label, a, goal_text):
        mf, lof, hif = ratio(crounds, 'new-' + a, 'floor-' + a)
        m, lo, hi = ratio(crounds, 'new-' + a, 'prev-' + a)
        mb, lob, hib = ratio(crounds, 'new-' + a, 'base-' + a)
        L.append('| %s | %s | %s | %.2f (%.2f–%.2f) | %s | %.2f (%.2f–%.2f) | %s | '
                 '%.2f (%.2f–%.2f) | %s |' % (
                     label, ms(c['new-' + a]), ms(c['floor-' + a]), mf, lof, hif,
                     ms(c['prev-' + a]), m, lo, hi, ms(c['base-' + a]), mb, lob, hib,
                     goal_text(m)))

    chain_row('load (ms)', 'load', lambda m: verdict(m, 0.75, 'prev'))
    chain_row('load + conversion (ms)', 'end', lambda m: '')
    conv = chain['conversion']
    L.append('| one end-to-end conversion (ms) | %s | | | %s | %.2f | %s | %.2f | |' % (
        ms(conv['new']), ms(conv['prev']), conv['new'] / conv['prev'], ms(conv['base']),
        conv['new'] / conv['base']))
    rss = chain['rss']
    mib = rss['new'] / 1024
    L.append('| peak memory (MiB) | %.0f | | | %.0f | %.2f | %.0f | %.2f | %s |' % (
        mib, rss['prev'] / 1024, rss['new'] / rss['prev'], rss['base'] / 1024,
        rss['new'] / rss['base'], absolute(mib, 290, 'MiB')))
    L.append('')
    L.append('## By shape and size\n')
    L.append('Requests per batch: for the forest 1000, 1000, 2000 and 3000 at 1e3 to 1e6 rules; '
             'for the other shapes, whose requests reach a fixed part of the whole database, '
             '1000, 200, 20 and 2. "per request" is the time of one request measured inside '
             'the process (bench/pyyntoaika.cpp: the database loaded once, the batch answered '
             'with the program\'s own request handler, fastest of three rounds), for the new '
             'build and the base (one round at 1e6 rules). GNU units only up to %d units '
             '(its load grows with the square of the size: 1e5 definitions take it over ten '
             'seconds), the baseline only up to %d (a request on a star of 1e5 units takes it '
             'a tenth of a second).\n' % (UNITS_MAX, BASE_MAX))
    for shape in SHAPES:
        L.append('### %s\n' % shape)
        L.append('| rules | new load | load new/floor | new batch | batch new/floor | new per '
                 'request (µs) | base per request (µs) | new MiB | base load | base batch | '
                 'units load | units batch | batch new/units | batch new/base | answers vs '
                 'units |')
        L.append('|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|')
        for r in rows:
            if r['shape'] != shape:
                continue
            t = r['times']
            base_per = '%.1f' % r['inside']['base'] if 'base' in r['inside'] else '–'

            def g(k):
                return ms(t[k]) if k in t else '–'

            ru = '%.2f' % (t['new-batch'] / t['units-batch']) if 'units-batch' in t else '–'
            rb = '%.2f' % (t['new-batch'] / t['base-batch']) if 'base-batch' in t else '–'
            lf = '%.2f' % (t['new-load'] / t['floor-load'])
            bf = '%.2f' % (t['new-batch'] / t['floor-batch'])
            L.append('| %d | %s | %s | %s | %s | %.1f | %s | %.0f | %s | %s | %s | %s | %s | %s '
                     '| %s |' % (
                r['lines'], g('new-load'), lf, g('new-batch'), bf, per_request(r), base_per,
                r['rss'] / 1024,
                g('base-load'), g('base-batch'), g('units-load'), g('units-batch'), ru, rb,
                r['note'] or '–'))
        L.append('')
    L.append('## Growth\n')
    L.append('![cost against size](cost.png)\n')
    L.append('Log-log: a slope of one is linear growth. Loading costs one parse and two '
             'ordered-map lookups per rule (n log n); a request costs a search over the part '
             'of its component it reaches, which for random pairs is a fixed fraction of the '
             'component: linear in n for chain, star, tree and graph, flat for the forest, '
             'whose trees keep their size as the database grows.\n')
    L.append('## Where the instructions go\n')
    L.append('callgrind: the three workloads, then the forest target batch (load and 3000 '
             'requests) by parts and by the self cost of the largest functions.\n')
    L.append('Instructions of the three workloads (callgrind totals, whole runs):\n')
    L.append('| workload | prev | new | new / prev |')
    L.append('|---|---:|---:|---:|')
    for label, _, _ in WORKLOADS:
        p, n = counts[(label, 'prev')], counts[(label, 'new')]
        L.append('| %s | %s | %s | %.2f |' % (label, format(p, ','), format(n, ','), n / p))
    L.append('')
    L.append('Inclusive (each with all it calls), forest target batch:\n')
    L.append('| part | base | prev | new | new / prev |')
    L.append('|---|---:|---:|---:|---:|')

    def count(x):
        return format(x, ',') if x else '–'

    for label in [x for x, _ in PARTS] + [
            'outside main (dynamic linking, runtime start-up and exit)',
            'rule parser alone (the difference)']:
        b = prof['base'][2].get(label)
        p = prof['prev'][2].get(label)
        n = prof['new'][2].get(label)
        L.append('| %s | %s | %s | %s | %s |' % (
            label, count(b), count(p), count(n), '%.2f' % (n / p) if p and n else '–'))
    L.append('')
    L.append('Self cost of the largest functions:\n')
    for k, label in (('base', 'base'), ('prev', 'prev'), ('new', 'new')):
        total, top, _ = prof[k]
        L.append('%s: %s instructions in total\n' % (label, format(total, ',')))
        L.append('| instructions | share | function |')
        L.append('|---:|---:|---|')
        for count, name in top:
            L.append('| %s | %.1f%% | `%s` |' % (format(count, ','), 100.0 * count / total,
                                                 name.replace('|', '\\|')))
        L.append('')
    path = os.path.join(outdir, 'RESULTS.md')
    kept = checker_section(path)
    with open(path, 'w') as f:
        f.write('\n'.join(L))
        if kept:
            f.write('\n' + kept + '\n')


# The sections that bench/tarkistus.py and bench/todellinen_mittaus.py write
# between these markers are kept as they stand when the rest is written anew.
KEPT_SECTIONS = [('<!-- muunnos-tarkista: written by bench/tarkistus.py -->',
                  '<!-- muunnos-tarkista: end -->'),
                 ('<!-- todellinen: written by bench/todellinen_mittaus.py -->',
                  '<!-- todellinen: end -->')]


def checker_section(path):
    if not os.path.exists(path):
        return ''
    text = open(path).read()
    kept = []
    for begin, end_marker in KEPT_SECTIONS:
        start = text.find(begin)
        end = text.find(end_marker, start)
        if start >= 0 and end >= 0:
            kept.append(text[start:end + len(end_marker)])
    return '\n\n'.join(kept)


def units_own_count():
    """The number of units GNU units reports loading from its own file."""
    p = subprocess.run(['units'], stdin=subprocess.DEVNULL, capture_output=True, text=True)
    m = re.search(r'(\d+) units', p.stdout)
    return int(m.group(1)) if m else 0


def units_version():
    p = subprocess.run(['units', '--version'], capture_output=True, text=True)
    first = p.stdout.splitlines()[0] if p.stdout else ''
    return first.replace('GNU Units version ', '')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--new', required=True)
    ap.add_argument('--base', required=True)
    ap.add_argument('--new-timer', required=True)
    ap.add_argument('--base-timer', required=True)
    ap.add_argument('--baseline-commit', required=True)
    ap.add_argument('--prev', required=True)
    ap.add_argument('--prev-timer', required=True)
    ap.add_argument('--prev-commit', required=True)
    ap.add_argument('--floor', required=True)
    ap.add_argument('--batch-floor', required=True)
    ap.add_argument('--work', required=True)
    ap.add_argument('--out', required=True)
    a = ap.parse_args()
    os.makedirs(a.work, exist_ok=True)
    open(os.path.join(a.work, 'empty'), 'w').close()
    progs = {'new': a.new, 'base': a.base, 'prev': a.prev, 'floor': a.floor,
             'batch-floor': a.batch_floor, 'new-timer': a.new_timer,
             'prev-timer': a.prev_timer,
             'base-timer': a.base_timer}
    start = time.time()
    log = sys.stderr
    forest = forest_target(progs, a.work, log)
    chain = chain_target(progs, a.work, log)
    prof = profile(progs, a.work, log)
    counts = workload_instructions(progs, a.work, chain['n'], log)
    rows = grid(progs, a.work, log)
    plot(rows, a.out, a.work)
    write_results(a.out, a.baseline_commit, a.prev_commit, rows, forest, chain, prof, counts,
                  time.time() - start)
    log.write('wrote %s\n' % os.path.join(a.out, 'RESULTS.md'))


if __name__ == '__main__':
    main()
