#!/usr/bin/env bash
# The batch floor's answers against muunnos': on the benchmark databases
# (bench/todellinen.py, normal and with large groups, and forests, trees and
# graphs of bench/gen.py) the floor must write the same bytes as muunnos
# and both must exit with 0, muunnos writing no error line; and the floor
# must refuse a request that has no answer, so that a batch it cannot
# answer never passes for the same answers.
#
#   lattia_testi.sh MUUNNOS ERALATTIA
#
# Skipped (77) where python3, which writes the databases, is missing.
set -euo pipefail
muunnos=$1
eralattia=$2
lahde=$(cd "$(dirname "$0")" && pwd)
command -v python3 >/dev/null || { echo "python3 puuttuu: ohitetaan"; exit 77; }
tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT

python3 "$lahde/todellinen.py" "$tyo/todellinen" 24 3000 1000
python3 "$lahde/todellinen.py" --suuret "$tyo/suuret" 7 3000 1000
python3 "$lahde/gen.py" forest 3000 "$tyo/metsa" 7 3000
python3 "$lahde/gen.py" tree 2000 "$tyo/puu" 3 300
python3 "$lahde/gen.py" graph 2000 "$tyo/verkko" 5 300

vikoja=0
vertaa() {  # DATABASE REQUESTS
  local nimi tila=0
  nimi=$(basename "$2")
  # The status kept from the run itself: inside `if ! ...` $? is the
  # negation's.
  "$muunnos" "$1" <"$2" >"$tyo/muunnos.out" 2>"$tyo/muunnos.err" || tila=$?
  if [ "$tila" -ne 0 ]; then
    echo "$nimi: muunnos exited with $tila"; vikoja=$((vikoja + 1)); return
  fi
  if [ -s "$tyo/muunnos.err" ]; then
    echo "$nimi: muunnos wrote error lines:"; head -3 "$tyo/muunnos.err"
    vikoja=$((vikoja + 1)); return
  fi
  "$eralattia" "$1" <"$2" >"$tyo/lattia.out" || tila=$?
  if [ "$tila" -ne 0 ]; then
    echo "$nimi: the floor exited with $tila"; vikoja=$((vikoja + 1)); return
  fi
  local vastauksia
  vastauksia=$(grep -c . "$2")
  if ! cmp "$tyo/muunnos.out" "$tyo/lattia.out"; then
    echo "$nimi: the answers differ:"
    diff <(tr '>' '\n' <"$tyo/muunnos.out") <(tr '>' '\n' <"$tyo/lattia.out") | head -6
    vikoja=$((vikoja + 1)); return
  fi
  echo "$nimi: $vastauksia answers the same"
}
for kanta in todellinen suuret; do
  vertaa "$tyo/$kanta.db" "$tyo/$kanta.req"
  vertaa "$tyo/$kanta.db" "$tyo/$kanta.cheap"
done
for kanta in metsa puu verkko; do
  vertaa "$tyo/$kanta.db" "$tyo/$kanta.req"
  vertaa "$tyo/$kanta.db" "$tyo/$kanta.end"
done

# A request without a route, and a malformed one, fail the floor; the same
# units answer in a well-formed request.
read -r tulos _ _ _ lahto _ < <(grep ' \* ' "$tyo/todellinen.db" | head -1)
printf '2 %s %s\n' "$lahto" "$tulos" | "$eralattia" "$tyo/todellinen.db" >/dev/null ||
  { echo "the floor did not answer '2 $lahto $tulos'"; vikoja=$((vikoja + 1)); }
for rivi in "1 eiyksikko $tulos" "yksi $lahto $tulos"; do
  if printf '%s\n' "$rivi" | "$eralattia" "$tyo/todellinen.db" >/dev/null; then
    echo "the floor answered '$rivi'"; vikoja=$((vikoja + 1))
  fi
done
[ "$vikoja" -eq 0 ]
