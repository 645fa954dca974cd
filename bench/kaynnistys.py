#!/usr/bin/env python3
"""Start-up time through a pipe of two builds of muunnos, by interleaved rounds.

    bench/kaynnistys.py OLD NEW [DB] [ROUNDS] [--tyhja]

Each program loads the database (DB, default data/yksikot.txt) and answers
one request from a pipe, with standard output and standard error to
/dev/null, where no hint is written and nothing of the hints' libraries is
opened. With --tyhja the input is empty, so OLD may be the start-up floor
(bench/lattia), which reads no requests: start-up alone, with none of the
batch runs of bench/todellinen_mittaus.py between the rounds. Each round runs both once in a random order (bench/measure.py's
interleaved()); prints the median time of each and the median of the
per-round ratios NEW / OLD with the 10th and 90th percentiles.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import interleaved, medians, ratio  # noqa: E402


def main():
    args = [a for a in sys.argv[1:] if a != '--tyhja']
    tyhja = len(args) < len(sys.argv) - 1
    if len(args) < 2:
        sys.exit(__doc__)
    old, new = args[0], args[1]
    db = args[2] if len(args) > 2 else 'data/yksikot.txt'
    rounds = int(args[3]) if len(args) > 3 else 400
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as f:
        if not tyhja:
            f.write('1 km m\n')
        syote = f.name
    env = dict(os.environ, LC_ALL='C')
    try:
        times = interleaved([('old', [old, db], syote), ('new', [new, db], syote)], rounds,
                            env=env)
    finally:
        os.unlink(syote)
    m = medians(times)
    median, low, high = ratio(times, 'new', 'old')
    print(f'old {m["old"] * 1e3:.3f} ms, new {m["new"] * 1e3:.3f} ms, '
          f'new / old {median:.4f} (10th {low:.4f}, 90th {high:.4f}), {rounds} rounds')


if __name__ == '__main__':
    main()
