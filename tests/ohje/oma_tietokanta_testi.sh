#!/usr/bin/env bash
# Runs the examples of the README section "Writing a database of one's own"
# as they stand, so that they cannot go stale when the bundled database
# changes. A code block whose first line does not start with "$ " is the
# content of the file last named in backticks (`name.txt`) in the text above
# it; any other block is a session: each "$ " line is a command, run by bash
# in a temporary folder with the built programs first on PATH and the
# bundled database for /usr/share/muunnos/yksikot.txt, and the lines up to
# the next command are its standard output and standard error together.
# Usage: oma_tietokanta_testi.sh README.md PROGRAM_DIR DATABASE
set -euo pipefail
readme=$1 ohjelmat=$(realpath "$2") kanta=$(realpath "$3")
virhe() { echo "FAIL: $*" >&2; exit 1; }
tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT

osio=$(awk '/^## /{ sisalla = ($0 == "## Writing a database of one'"'"'s own") ; next }
            sisalla' "$readme")
[[ -n $osio ]] || virhe "no section \"Writing a database of one's own\" in $readme"

komentoja=0
# Runs one command and compares what it writes with the lines shown.
aja() {
  local komento=${1//\/usr\/share\/muunnos\/yksikot.txt/$kanta} odotettu=$2 saatu
  saatu=$(cd "$tyo" && PATH="$ohjelmat:$PATH" bash -c "$komento" 2>&1 |
          sed 's/[[:space:]]*$//') || virhe "command failed: $1"
  [[ $saatu == "$odotettu" ]] ||
    virhe "$1"$'\n'"--- README shows"$'\n'"$odotettu"$'\n'"--- program wrote"$'\n'"$saatu"
  komentoja=$((komentoja + 1))
}
# Ends a session block or writes a file block.
paata() {
  if [[ $tila == istunto ]]; then
    [[ -z $komento ]] || aja "$komento" "$tuloste"
  else
    [[ -n $tiedosto ]] || virhe "no file named before a block of rules"
    printf '%s' "$sisalto" >"$tyo/$tiedosto"
    tiedosto=''
  fi
}

tila=teksti tiedosto='' komento='' tuloste='' sisalto=''
while IFS= read -r rivi; do
  if [[ $rivi == '```'* ]]; then
    if [[ $tila == teksti ]]; then tila=alku; else paata; tila=teksti; fi
  elif [[ $tila == teksti ]]; then
    if [[ $rivi =~ \`([A-Za-z0-9_.-]+\.txt)\` ]]; then tiedosto=${BASH_REMATCH[1]}; fi
  else
    if [[ $tila == alku ]]; then
      if [[ $rivi == '$ '* ]]; then tila=istunto komento='' tuloste=''
      else tila=tiedosto sisalto=''; fi
    fi
    if [[ $tila == tiedosto ]]; then
      sisalto+=$rivi$'\n'
    elif [[ $rivi == '$ '* ]]; then
      [[ -z $komento ]] || aja "$komento" "$tuloste"
      komento=${rivi#\$ } tuloste=''
    else
      tuloste+=${tuloste:+$'\n'}$rivi
    fi
  fi
done <<<"$osio"
[[ $tila == teksti ]] || virhe "unclosed code block"
# A section whose sessions were all lost would otherwise pass.
((komentoja >= 4)) || virhe "only $komentoja commands found in the section"
echo "$komentoja commands of the README ran as shown"
