#!/usr/bin/env bash
# Benchmarks muunnos against the floors of its data model (bench/lattia,
# bench/eralattia), the previous release, the first version of the project
# and GNU units, with g++ and libstdc++ and, against floors built the same
# way, with clang++ and libc++, and writes bench/RESULTS.md and
# bench/cost.png.
#
#   bench/run.sh            full run: sizes 1e3..1e6, some fifteen minutes
#   QUICK=1 bench/run.sh    sizes 1e3 and 1e4 only, for a smoke test
#   JOBS=N bench/run.sh     build with N jobs (default: every core)
#
# Installs what a fresh Debian machine lacks (apt-get), builds this tree, the
# previous release (PREVIOUS, default 9009dd0) and the baseline commit
# (BASELINE, default d29e111) in release mode under $BENCH_WORK (default
# /tmp/muunnos-bench), generates the databases, checks that all programs give
# the same answers, then times the targets by interleaved rounds and the grid
# of shapes and sizes with hyperfine, measures peak memory with
# /usr/bin/time and counts instructions with callgrind. Not part of the
# tests: CI never runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
WORK=${BENCH_WORK:-/tmp/muunnos-bench}
BASELINE=${BASELINE:-d29e111}
PREVIOUS=${PREVIOUS:-9009dd0}
mkdir -p "$WORK"

needed=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
for pkg in cmake make g++ git python3 hyperfine units gnuplot-nox time valgrind \
    libfast-float-dev clang libc++-dev libc++abi-dev strace; do
  have_pkg "$pkg" || needed+=("$pkg")
done
if [ ${#needed[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${needed[@]}" </dev/null
fi

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# This tree, release flags, without the tests; its build has the request
# timer (bench/CMakeLists.txt).
cmake -S "$ROOT" -B "$WORK/build-new" -DCMAKE_BUILD_TYPE=Release -DMUUNNOS_TESTS=OFF >/dev/null
cmake --build "$WORK/build-new" -j "$jobs" >/dev/null

# A commit of the repository, exported so that no work tree is touched, and
# built in release mode into a folder of its own: build_commit COMMIT SRC
# BUILD. A folder that holds a built muunnos is kept.
build_commit() {
  [ -x "$3/muunnos" ] && return
  rm -rf "$2"
  mkdir -p "$2"
  git -C "$ROOT" archive "$1" | tar -x -C "$2"
  cmake -S "$2" -B "$3" -DCMAKE_BUILD_TYPE=Release -DMUUNNOS_TESTS=OFF >/dev/null
  cmake --build "$3" -j "$jobs" >/dev/null
}
# The baseline, and the previous release in a folder named after its commit.
build_commit "$BASELINE" "$WORK/base-src" "$WORK/build-base"
prev=$(git -C "$ROOT" rev-parse --short "$PREVIOUS")
build_commit "$PREVIOUS" "$WORK/prev-src-$prev" "$WORK/build-prev-$prev"
# The request timer built against each one's library.
for tree in base prev-$prev; do
  src=$WORK/base-src
  [ "$tree" = base ] || src=$WORK/prev-src-$prev
  # The one library of older trees, or the layers' libraries of newer ones.
  kirjastot=$(find "$WORK/build-$tree" -name '*.a' -not -path '*/googletest/*' | sort | paste -sd';')
  cmake -S "$ROOT/bench" -B "$WORK/build-$tree-timer" -DMUUNNOS_LAHDE="$src" \
    -DMUUNNOS_KIRJASTO="$kirjastot" >/dev/null
  cmake --build "$WORK/build-$tree-timer" -j "$jobs" >/dev/null
done

# This tree again with clang++ and libc++, as `make test-libcxx` builds it,
# for the ratios of that toolchain to its own floors.
cmake -S "$ROOT" -B "$WORK/build-new-libcxx" -DCMAKE_BUILD_TYPE=Release -DMUUNNOS_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
  -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ -DMUUNNOS_STATIC_RUNTIME=OFF \
  -DMUUNNOS_SIIRRETTAVA=ON >/dev/null
cmake --build "$WORK/build-new-libcxx" -j "$jobs" >/dev/null

python3 "$ROOT/bench/measure.py" \
  --new-timer "$WORK/build-new/bench/pyyntoaika" \
  --base-timer "$WORK/build-base-timer/pyyntoaika" \
  --new "$WORK/build-new/muunnos" \
  --base "$WORK/build-base/muunnos" \
  --prev "$WORK/build-prev-$prev/muunnos" \
  --prev-timer "$WORK/build-prev-$prev-timer/pyyntoaika" \
  --prev-commit "$prev" \
  --baseline-commit "$(git -C "$ROOT" rev-parse --short "$BASELINE")" \
  --floor "$WORK/build-new/bench/lattia" \
  --batch-floor "$WORK/build-new/bench/eralattia" \
  --work "$WORK/data" \
  --out "$ROOT/bench"

# Every time of both toolchains as a ratio to its own floors, and to GNU
# units, on the real-shaped databases: its own section of RESULTS.md.
python3 "$ROOT/bench/todellinen_mittaus.py" --new "$WORK/build-new" \
  --new-libcxx "$WORK/build-new-libcxx" --prev "$WORK/build-prev-$prev/muunnos" \
  --work "$WORK/todellinen"
