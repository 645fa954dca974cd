#!/usr/bin/env bash
# The layers' include graph: every source of a layer (its unit tests too)
# includes, of the project's headers, only those of its own layer and the
# layers below it; the unit tests may include the test support (tests/tuki)
# too. The build's link graph keeps a call out of a layer above; this keeps
# the include out, which would otherwise compile wherever the header needs
# no object code.
#
#   kerrokset_testi.sh ROOT
#
# Prints each include that breaks the graph, and exits 1 if there is one.
set -euo pipefail
juuri=$1

# The layer of a path under the root.
kerros() {
  case $1 in
    util/*) echo util ;;
    rules/*) echo rules ;;
    opastus/*) echo opastus ;;
    front/lataus.* | front/lataus_test.cpp | front/virhe.* | front/aloitus.*) echo lataus ;;
    paate/*) echo paate ;;
    front/*) echo front ;;
    tarkistus/*) echo tarkistus ;;
    tests/tuki/*) echo testituki ;;
    *) echo muu ;;
  esac
}

# The layers a layer may include from, itself included.
sallitut() {
  case $1 in
    util) echo "util" ;;
    rules) echo "util rules" ;;
    lataus) echo "util rules lataus" ;;
    opastus) echo "util rules opastus" ;;
    paate) echo "util rules lataus paate" ;;
    front) echo "util rules lataus opastus paate front" ;;
    tarkistus) echo "util rules lataus opastus tarkistus" ;;
  esac
}

rikkeita=0
cd "$juuri"
for kansio in util rules opastus front paate tarkistus; do
  [ -d "$kansio" ] || continue
  while IFS= read -r -d '' lahde; do
    oma=$(kerros "$lahde")
    sallittu=" $(sallitut "$oma") "
    case $lahde in *_test.cpp) sallittu+="testituki " ;; esac
    while IFS= read -r otsake; do
      toinen=$(kerros "$otsake")
      if [[ $sallittu != *" $toinen "* ]]; then
        echo "$lahde ($oma) includes $otsake ($toinen)"
        rikkeita=$((rikkeita + 1))
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$lahde")
  done < <(find "$kansio" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done
if [ "$rikkeita" -gt 0 ]; then
  echo "$rikkeita includes against the layers: util -> rules -> lataus -> paate -> front;" \
    "opastus on util and rules; front and tarkistus on util, rules, lataus and opastus"
  exit 1
fi
