#!/bin/bash
# Faults from outside the programs, run against the built programs: closed
# standard descriptors, output that fails, a file-size limit, and how many
# writes an error line takes. Each case gives the exit status and standard
# error it must end with.
#
#   viat_testi.sh MUUNNOS MUUNNOS-TARKISTA
#
# The write count needs strace; without it that case is skipped, and the
# rest still run.
set -u
muunnos=$1
tarkista=$2
kansio=$(mktemp -d)
trap 'rm -rf "$kansio"' EXIT
. "$(dirname "$0")/../tuki/tarkista.sh"
# A safety net only: every case waits for the program to exit, which takes
# well under a second when the program is right.
odotus=120


printf 'm = 1000 * km\n' > "$kansio/km.db"

# A cycle of three lines whose rules do not agree, so that the group check
# reports it at the end and every finding after it waits; then n bad lines,
# whose findings pass the megabyte held in memory and go to a temporary
# file.
sykli() {  # n, file
  python3 -c "
import sys
n = int(sys.argv[1])
sys.stdout.write('b = 2 * a\nc = 2 * b\na = 2 * c\n' + 'x = y z\n' * n)
" "$1" > "$2"
}
sykli 20000 "$kansio/sykli20k.db"
sykli 100000 "$kansio/sykli100k.db"

# The checker with standard output closed: its temporary file must not take
# descriptor 1.
for n in 20k 100k; do
  timeout $odotus "$tarkista" "$kansio/sykli$n.db" >&- 2> "$kansio/virhe"
  tarkista "tarkista >&- ($n): tila" 2 "$?"
  tarkista "tarkista >&- ($n): virheet" "Virhe: tulosteen kirjoittaminen epäonnistui" \
    "$(cat "$kansio/virhe")"
done

# Endless input while standard output fails: the dialogue must end by
# itself, with the write error, not read on until killed.
timeout $odotus bash -c 'yes "1 km m" | "$1" "$2" > /dev/full' _ "$muunnos" "$kansio/km.db" \
  2> "$kansio/virhe"
tarkista "muunnos > /dev/full: tila" 1 "$?"
tarkista "muunnos > /dev/full: virheet" "Virhe: tulosteen kirjoittaminen epäonnistui" \
  "$(cat "$kansio/virhe")"
timeout $odotus bash -c 'yes "1 km m" | "$1" "$2" >&-' _ "$muunnos" "$kansio/km.db" \
  2> "$kansio/virhe"
tarkista "muunnos >&-: tila" 1 "$?"
tarkista "muunnos >&-: virheet" "Virhe: tulosteen kirjoittaminen epäonnistui" \
  "$(cat "$kansio/virhe")"
# The reader of the pipe gone and SIGPIPE ignored: every write fails with
# EPIPE.
timeout $odotus bash -c 'trap "" PIPE; yes "1 km m" 2> /dev/null | "$1" "$2" | true; exit "${PIPESTATUS[1]}"' \
  _ "$muunnos" "$kansio/km.db" 2> "$kansio/virhe"
tarkista "muunnos | suljettu putki: tila" 1 "$?"
tarkista "muunnos | suljettu putki: virheet" "Virhe: tulosteen kirjoittaminen epäonnistui" \
  "$(cat "$kansio/virhe")"

# A closed standard input reads as the end of input.
"$muunnos" "$kansio/km.db" <&- > "$kansio/ulos" 2> "$kansio/virhe"
tarkista "muunnos <&-: tila" 0 "$?"
tarkista "muunnos <&-: tuloste" "muunnos> " "$(cat "$kansio/ulos")"
# A standard error that takes no line, closed or full: the dialogue goes on
# and its answers are the same, but a lost error line fails the run, a
# refused request as a bad database line; a run without an error line does
# not fail.
printf 'x = y z\nm = 1000 * km\n' > "$kansio/huono.db"
for virheet in '2>&-' '2>/dev/full'; do
  for kanta in km huono; do
    printf '1 km m\nx\n2 km m\n' | eval '"$muunnos" "$kansio/$kanta.db" > "$kansio/ulos"' "$virheet"
    tarkista "muunnos $kanta $virheet: tila" 1 "$?"
    tarkista "muunnos $kanta $virheet: tuloste" "muunnos> 1000
muunnos> muunnos> 2000
muunnos> " "$(cat "$kansio/ulos")"
  done
  printf '1 km m\n' | eval '"$muunnos" "$kansio/km.db" > "$kansio/ulos"' "$virheet"
  tarkista "muunnos ilman virherivia $virheet: tila" 0 "$?"
  # The checker: a report with errors, whose error line is lost, and a
  # clean one, whose status stays.
  eval '"$tarkista" "$kansio/km.db" tuntematon > "$kansio/ulos"' "$virheet"
  tarkista "tarkista tuntematon $virheet: tila" 2 "$?"
  eval '"$tarkista" "$kansio/km.db" > "$kansio/ulos"' "$virheet"
  tarkista "tarkista $virheet: tila" 0 "$?"
  tarkista "tarkista $virheet: tuloste" "$kansio/km.db: 1 rivi, 1 sääntö, 2 yksikköä, 1 ryhmä, 0 virhettä, 0 varoitusta" \
    "$(cat "$kansio/ulos")"
done

# A file-size limit of 2000 KiB, passed by the temporary file of the held
# findings (about 8 MB): the report must be the same as without it. The
# output goes through a pipe to md5sum, which runs without the limit.
timeout $odotus "$tarkista" "$kansio/sykli100k.db" 2>&1 | md5sum > "$kansio/ilman"
ilman_tila=${PIPESTATUS[0]}
(ulimit -f 2000; exec timeout $odotus "$tarkista" "$kansio/sykli100k.db" 2>&1) | md5sum \
  > "$kansio/rajalla"
tarkista "tarkista ulimit -f: tila" "$ilman_tila" "${PIPESTATUS[0]}"
tarkista "tarkista ulimit -f: tuloste" "$(cat "$kansio/ilman")" "$(cat "$kansio/rajalla")"
tarkista "tarkista ilman rajaa: tila" 1 "$ilman_tila"

# One write per error line: the lines of a run, and the write and writev
# calls on descriptor 2, must be as many.
if command -v strace > /dev/null 2>&1 &&
  strace -o /dev/null true > /dev/null 2>&1; then
  # LeakSanitizer cannot run under ptrace; in other builds this is unused.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  printf '1 km kg\nx\n\n 5 km  \n' > "$kansio/pyynnot"
  printf 'a = 2 *\n' >> "$kansio/km.db"
  strace -f -qq -e trace=write,writev -e signal=none -o "$kansio/kutsut" \
    "$muunnos" "$kansio/km.db" < "$kansio/pyynnot" > /dev/null 2> "$kansio/virhe"
  rivit=$(wc -l < "$kansio/virhe")
  kutsut=$(grep -cE '^([0-9]+ +)?writev?\(2,' "$kansio/kutsut")
  tarkista "muunnos: virherivejä" 5 "$rivit"
  tarkista "muunnos: kirjoituksia virheisiin" "$rivit" "$kutsut"
  strace -f -qq -e trace=write,writev -e signal=none -o "$kansio/kutsut" \
    "$tarkista" "$kansio/km.db" tuntematon > /dev/null 2> "$kansio/virhe"
  rivit=$(wc -l < "$kansio/virhe")
  kutsut=$(grep -cE '^([0-9]+ +)?writev?\(2,' "$kansio/kutsut")
  tarkista "tarkista: virherivejä" 1 "$rivit"
  tarkista "tarkista: kirjoituksia virheisiin" "$rivit" "$kutsut"
else
  echo "skipped: the write count (no strace that can trace here)"
fi

if [ $virheita -gt 0 ]; then
  echo "$virheita failed"
  exit 1
fi
echo "all passed"
