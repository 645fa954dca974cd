#!/usr/bin/env bash
# The layer check on a small tree with one include against the graph per
# kind of fault: a lower layer including a higher one, the checker including
# the dialogue and completion, the loader and the terminal including each
# other, and production code including the test support, the layers read
# from the tree's CMake files. Each must be named, and the
# legal includes beside them must not.
#
#   vika_havaitaan_testi.sh CHECK
set -euo pipefail
tarkistin=$1
puu=$(mktemp -d)
trap 'rm -rf "$puu"' EXIT
mkdir -p "$puu"/{util,rules,lataus,front,paate,tarkistus}
kirjoita() { printf '%s\n' "${@:2}" >"$puu/$1"; }
# The layers as the tree's CMake files state them, a link over two lines
# among them.
kirjoita util/CMakeLists.txt 'add_library(util STATIC teksti.cpp)'
kirjoita rules/CMakeLists.txt 'add_library(rules STATIC saanto.cpp)' \
  'target_link_libraries(rules PUBLIC util)'
kirjoita lataus/CMakeLists.txt 'add_library(lataus STATIC lataus.cpp)' \
  'target_link_libraries(lataus PUBLIC rules)'
kirjoita paate/CMakeLists.txt 'add_library(paate STATIC riviedi.cpp)' \
  'target_link_libraries(paate PUBLIC util)' 'target_link_libraries(yksikkotestit PRIVATE paate)'
kirjoita front/CMakeLists.txt 'add_library(front STATIC pyynto.cpp)' \
  'target_link_libraries(front' '  PUBLIC lataus PRIVATE paate)'
kirjoita tarkistus/CMakeLists.txt 'add_library(tarkistus STATIC main.cpp)' \
  'target_link_libraries(tarkistus PUBLIC lataus)'
kirjoita util/teksti.cpp '#include "util/teksti.h"' '#include "rules/saanto.h"'
kirjoita rules/saanto.cpp '#include "util/teksti.h"' '#include "front/pyynto.h"'
kirjoita lataus/lataus.cpp '#include "rules/saanto.h"' '#include "paate/riviedi.h"'
kirjoita front/pyynto.cpp '#include "front/taydennys.h"' '#include "lataus/lataus.h"'
kirjoita paate/riviedi.cpp '#include "lataus/lataus.h"' '#include "tests/tuki/paate.h"'
kirjoita paate/riviedi_test.cpp '#include "tests/tuki/paate.h"'
kirjoita tarkistus/main.cpp '#include "lataus/lataus.h"' '#include "front/vuoropuhelu.h"' \
  '  #  include "front/taydennys.h"'

tila=0
tuloste=$(bash "$tarkistin" "$puu") || tila=$?
virhe() {
  echo "FAIL: $1"
  echo "$tuloste"
  exit 1
}
[ "$tila" -eq 1 ] || virhe "exit status $tila, not 1"
for odotettu in "util/teksti.cpp (util) includes rules/saanto.h (rules)" \
    "rules/saanto.cpp (rules) includes front/pyynto.h (front)" \
    "lataus/lataus.cpp (lataus) includes paate/riviedi.h (paate)" \
    "paate/riviedi.cpp (paate) includes tests/tuki/paate.h (testituki)" \
    "tarkistus/main.cpp (tarkistus) includes front/vuoropuhelu.h (front)" \
    "tarkistus/main.cpp (tarkistus) includes front/taydennys.h (front)" \
    "paate/riviedi.cpp (paate) includes lataus/lataus.h (lataus)" \
    "7 includes against the layers"; do
  grep -qF "$odotettu" <<<"$tuloste" || virhe "not reported: $odotettu"
done
[ "$(grep -c ') includes ' <<<"$tuloste")" -eq 7 ] || virhe "a legal include reported"
echo "ok"
