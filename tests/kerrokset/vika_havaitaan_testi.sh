#!/usr/bin/env bash
# The layer check on a small tree with one include against the graph per
# kind of fault: a lower layer including a higher one, the checker including
# the dialogue and the terminal, the loader including the terminal, and
# production code including the test support. Each must be named, and the
# legal includes beside them must not.
#
#   vika_havaitaan_testi.sh CHECK
set -euo pipefail
tarkistin=$1
puu=$(mktemp -d)
trap 'rm -rf "$puu"' EXIT
mkdir -p "$puu"/{util,rules,front,paate,tarkistus}
kirjoita() { printf '%s\n' "${@:2}" >"$puu/$1"; }
kirjoita util/teksti.cpp '#include "util/teksti.h"' '#include "rules/saanto.h"'
kirjoita rules/saanto.cpp '#include "util/teksti.h"' '#include "front/pyynto.h"'
kirjoita front/lataus.cpp '#include "rules/saanto.h"' '#include "paate/riviedi.h"'
kirjoita front/pyynto.cpp '#include "paate/taydennys.h"' '#include "front/lataus.h"'
kirjoita paate/riviedi.cpp '#include "front/lataus.h"' '#include "tests/tuki/paate.h"'
kirjoita paate/riviedi_test.cpp '#include "tests/tuki/paate.h"'
kirjoita tarkistus/main.cpp '#include "front/lataus.h"' '#include "front/vuoropuhelu.h"' \
  '  #  include "paate/taydennys.h"'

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
    "front/lataus.cpp (lataus) includes paate/riviedi.h (paate)" \
    "paate/riviedi.cpp (paate) includes tests/tuki/paate.h (testituki)" \
    "tarkistus/main.cpp (tarkistus) includes front/vuoropuhelu.h (front)" \
    "tarkistus/main.cpp (tarkistus) includes paate/taydennys.h (paate)" \
    "6 includes against the layers"; do
  grep -qF "$odotettu" <<<"$tuloste" || virhe "not reported: $odotettu"
done
[ "$(grep -c ') includes ' <<<"$tuloste")" -eq 6 ] || virhe "a legal include reported"
echo "ok"
