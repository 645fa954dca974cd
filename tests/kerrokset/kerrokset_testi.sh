#!/usr/bin/env bash
# The layers' include graph: every source of a layer (its unit tests too)
# includes, of the project's headers, only those of its own layer and the
# layers below it; the unit tests may include the test support (tests/tuki)
# too. The build's link graph keeps a call out of a layer above; this keeps
# the include out, which would otherwise compile wherever the header needs
# no object code.
#
# A layer is a folder of the root whose CMakeLists.txt makes a library of
# the folder's name; the layers below it are those its
# target_link_libraries() names, and theirs in turn. So the layers are
# stated once, in CMake, and read from there.
#
#   kerrokset_testi.sh ROOT
#
# Prints each include that breaks the graph, and exits 1 if there is one.
set -euo pipefail
juuri=$1
cd "$juuri"

kerrokset=()
for tiedosto in */CMakeLists.txt; do
  kansio=${tiedosto%/CMakeLists.txt}
  grep -qE "add_library\($kansio[[:space:]]" "$tiedosto" && kerrokset+=("$kansio")
done

onko_kerros() {
  local k
  for k in "${kerrokset[@]}"; do [ "$k" = "$1" ] && return 0; done
  return 1
}

# The layer of a path under the root.
kerros() {
  case $1 in
    tests/tuki/*) echo testituki; return ;;
  esac
  local kansio=${1%%/*}
  if onko_kerros "$kansio"; then echo "$kansio"; else echo muu; fi
}

# The layers a layer links directly, as its CMakeLists.txt names them.
suorat() {
  tr '\n' ' ' <"$1/CMakeLists.txt" |
    grep -oE "target_link_libraries\($1[[:space:]][^)]*\)" |
    sed -e "s/^target_link_libraries($1//" -e 's/)$//' | tr ' ' '\n' |
    while IFS= read -r sana; do
      if [ -n "$sana" ] && [ "$sana" != "$1" ] && onko_kerros "$sana"; then echo "$sana"; fi
    done
}

# The layers a layer may include from, itself included.
declare -A sallitut
for k in "${kerrokset[@]}"; do
  joukko=" $k "
  jono=("$k")
  while [ ${#jono[@]} -gt 0 ]; do
    nyt=${jono[0]}
    jono=("${jono[@]:1}")
    for alla in $(suorat "$nyt"); do
      if [[ $joukko != *" $alla "* ]]; then
        joukko+="$alla "
        jono+=("$alla")
      fi
    done
  done
  sallitut[$k]=$joukko
done

rikkeita=0
for kansio in "${kerrokset[@]}"; do
  while IFS= read -r -d '' lahde; do
    oma=$(kerros "$lahde")
    sallittu=${sallitut[$oma]}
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
  kuvaus=""
  for k in "${kerrokset[@]}"; do kuvaus+="; $k on$(sed "s/ $k / /" <<<"${sallitut[$k]}")"; done
  echo "$rikkeita includes against the layers${kuvaus}"
  exit 1
fi
