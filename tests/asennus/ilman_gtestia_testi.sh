#!/usr/bin/env bash
# Configures the project as on a machine without GoogleTest and checks what
# `make run` and `make test` rely on: the program builds, and the target
# testien_edellytys that `make test` builds first fails with a message that
# names libgtest-dev.
#
# Usage: ilman_gtestia_testi.sh CMAKE SOURCE-FOLDER
# Exit status: 0 passed, 1 failed.
set -euo pipefail

cmake=$1 lahde=$2

# shellcheck source-path=SCRIPTDIR source=yhteinen.sh
. "$(dirname "${BASH_SOURCE[0]}")/yhteinen.sh"
aloita

"$cmake" -S "$lahde" -B "$tyo/rakennus" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$tyo/asetus.log" 2>&1 ||
  { cat "$tyo/asetus.log" >&2; virhe "configuring without GoogleTest failed"; }
grep -q 'libgtest-dev' "$tyo/asetus.log" || virhe "configuring does not name libgtest-dev"
"$cmake" --build "$tyo/rakennus" -j 2 --target muunnos >"$tyo/rakennus.log" 2>&1 ||
  { cat "$tyo/rakennus.log" >&2; virhe "muunnos does not build without GoogleTest"; }
printf '1 L ml\n' | "$tyo/rakennus/muunnos" "$lahde/data/yksikot.txt" >"$tyo/ulos"
[ "$(cat "$tyo/ulos")" = "muunnos> 1000
muunnos> " ] || virhe "muunnos built without GoogleTest printed: $(cat -A "$tyo/ulos")"
if "$cmake" --build "$tyo/rakennus" --target testien_edellytys >"$tyo/testit.log" 2>&1; then
  virhe "testien_edellytys succeeds without GoogleTest"
fi
grep -q 'install libgtest-dev' "$tyo/testit.log" ||
  virhe "testien_edellytys does not name libgtest-dev: $(cat "$tyo/testit.log")"
echo "without GoogleTest muunnos builds and make test stops naming libgtest-dev"
