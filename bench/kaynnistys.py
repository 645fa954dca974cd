#!/usr/bin/env python3
"""Start-up time through a pipe of two builds of muunnos, by interleaved rounds.

    bench/kaynnistys.py OLD NEW [DB] [ROUNDS]

Each program loads the database (DB, default data/yksikot.txt) and answers
one request from a pipe, with standard output and standard error to
/dev/null, where no hint is written and nothing of the hints' libraries is
opened. Each round runs both once in a random order (bench/measure.py's
interleaved()); prints the median time of each and the median of the
per-round ratios NEW / OLD with the 10th and 90th percentiles.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import interleaved, medians, ratio  # noqa: E402


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    old, new = sys.argv[1], sys.argv[2]
    db = sys.argv[3] if len(sys.argv) > 3 else 'data/yksikot.txt'
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 400
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as f:
        f.write('1 km m\n')
        syote = f.name
    try:
        times = interleaved([('old', [old, db], syote), ('new', [new, db], syote)], rounds)
    finally:
        os.unlink(syote)
    m = medians(times)
    median, low, high = ratio(times, 'new', 'old')
    print(f'old {m["old"] * 1e3:.3f} ms, new {m["new"] * 1e3:.3f} ms, '
          f'new / old {median:.4f} (10th {low:.4f}, 90th {high:.4f}), {rounds} rounds')


if __name__ == '__main__':
    main()
