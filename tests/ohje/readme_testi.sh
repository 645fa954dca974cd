#!/usr/bin/env bash
# Runs every example of the README as it stands, from a folder laid out as a
# clone right after `make run` (build/ holding the programs, data/ the bundled
# database), so that no example can go stale or name a path a newcomer lacks.
# A plain code block (no language after the fence) whose first line does not
# start with "$ " is the content of the file last named in backticks
# (`name.txt`) in the text above it; any other plain block is a session: each
# "$ " line is a command run by bash, and the lines up to the next command
# are its standard output and standard error together. A command that reads
# no pipe or file and is followed by "muunnos> ^D" is a dialogue at a
# terminal: the text after each "muunnos> " up to "^D" is typed in, and the
# program must write, to a pipe, the prompts and the answers shown. Blocks with a language (```sh)
# are shown, not run.
# Usage: readme_testi.sh README.md PROGRAM_DIR DATA_DIR
set -euo pipefail
readme=$1 ohjelmat=$(realpath "$2") data=$(realpath "$3")
virhe() { echo "FAIL: $*" >&2; exit 1; }
tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT
ln -s "$ohjelmat" "$tyo/build"
ln -s "$data" "$tyo/data"

komentoja=0 dialogeja=0
# Runs one command on the given input and compares what it writes with the
# lines shown, blanks at line ends aside. Status 1 is the checker's answer
# for a database with problems; a higher one (a crash) fails.
aja() {
  local komento=$1 syote=$2 odotettu=$3 saatu paluu=0
  saatu=$(cd "$tyo" && printf '%s' "$syote" | bash -c "$komento" 2>&1 |
          sed 's/[[:space:]]*$//') || paluu=$?
  ((paluu <= 1)) || virhe "status $paluu from: $komento"
  [[ $saatu == "$odotettu" ]] ||
    virhe "$komento"$'\n'"--- README shows"$'\n'"$odotettu"$'\n'"--- program wrote"$'\n'"$saatu"
  komentoja=$((komentoja + 1))
}
# Turns the screen of a dialogue into its input (in syote) and the bytes the
# program writes for that input to a pipe (in naytto): each prompt, then
# whatever answers it, and after "^D" the prompt and a line feed.
dialogi() {
  local rivi
  syote='' naytto=''
  while IFS= read -r rivi; do
    if [[ $rivi == 'muunnos> ^D' ]]; then naytto+=$'muunnos> \n'; return 0; fi
    if [[ $rivi == 'muunnos> '* ]]; then
      syote+=${rivi#muunnos> }$'\n' naytto+='muunnos> '
    else
      naytto+=$rivi$'\n'
    fi
  done <<<"$1"
  virhe "a dialogue that does not end with ^D: $komento"
}
# Runs the command of a session with the lines shown after it.
aja_komento() {
  [[ -n $komento ]] || return 0
  if [[ $komento == *[\|\<]* || $tuloste != *'muunnos> ^D'* ]]; then
    aja "$komento" '' "$tuloste"
  else
    dialogi "$tuloste"
    aja "$komento" "$syote" "$(printf '%s' "$naytto" | sed 's/[[:space:]]*$//')"
    dialogeja=$((dialogeja + 1))
  fi
}
# Ends a session block or writes a file block.
paata() {
  if [[ $tila == istunto ]]; then
    aja_komento
  elif [[ $tila == tiedosto ]]; then
    [[ -n $tiedosto ]] || virhe "no file named before a block of rules"
    printf '%s' "$sisalto" >"$tyo/$tiedosto"
    tiedosto=''
  fi
}

tila=teksti tiedosto='' komento='' tuloste='' sisalto=''
while IFS= read -r rivi; do
  if [[ $tila == teksti && $rivi == '```'?* ]]; then
    tila=muu
  elif [[ $rivi == '```'* ]]; then
    if [[ $tila == teksti ]]; then tila=alku; else paata; tila=teksti; fi
  elif [[ $tila == teksti ]]; then
    if [[ $rivi =~ \`([A-Za-z0-9_.-]+\.txt)\` ]]; then tiedosto=${BASH_REMATCH[1]}; fi
  elif [[ $tila != muu ]]; then
    if [[ $tila == alku ]]; then
      if [[ $rivi == '$ '* ]]; then tila=istunto komento='' tuloste=''
      else tila=tiedosto sisalto=''; fi
    fi
    if [[ $tila == tiedosto ]]; then
      sisalto+=$rivi$'\n'
    elif [[ $rivi == '$ '* ]]; then
      aja_komento
      komento=${rivi#\$ } tuloste=''
    else
      tuloste+=${tuloste:+$'\n'}$rivi
    fi
  fi
done <"$readme"
[[ $tila == teksti ]] || virhe "unclosed code block"
# A README whose sessions were all lost would otherwise pass.
((komentoja >= 6 && dialogeja >= 1)) ||
  virhe "only $komentoja commands ($dialogeja dialogues) found in $readme"
echo "$komentoja commands of the README ran as shown ($dialogeja dialogues)"
