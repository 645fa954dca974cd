#!/bin/bash
# Memory running out, for real: muunnos runs under a limit of its address
# space (ulimit -v) with a line far larger than the limit lets it hold.
# Loading then ends with "Virhe: muisti ei riitä" and status 1; in the
# dialogue the same line stands for the one request dropped, and the
# requests after it are still answered.
#
#   muisti_testi.sh MUUNNOS SANITIZED
#
# Skipped (77) in sanitizer builds, whose runtime reserves more address
# space than any useful limit and aborts instead of failing an allocation.
set -u
ohjelma=$1
if [ "$2" = 1 ]; then
  echo "skipped: sanitizer build"
  exit 77
fi
kansio=$(mktemp -d)
trap 'rm -rf "$kansio"' EXIT
raja=60000  # KiB of address space
. "$(dirname "$0")/../tuki/tarkista.sh"


# A rule line of 40 MB: the file, the unit name and its two stored copies
# cannot all fit in 60 MB.
printf 'm = 1000 * km\n' > "$kansio/pieni.db"
python3 -c "
import sys
sys.stdout.buffer.write(b'm = 1000 * km\na = 2 * ' + b'b' * (40 << 20) + b'\n')
" > "$kansio/iso.db"
(ulimit -v $raja; "$ohjelma" "$kansio/iso.db" < /dev/null > "$kansio/ulos" 2> "$kansio/virhe")
tila=$?
tarkista "lataus: tila" 1 "$tila"
tarkista "lataus: tuloste" "" "$(cat "$kansio/ulos")"
tarkista "lataus: virheet" "Virhe: muisti ei riitä" "$(cat "$kansio/virhe")"

# A request line of 100 MB between two that fit.
python3 -c "
import sys
sys.stdout.buffer.write(b'1 km m\n1 ' + b'x' * (100 << 20) + b' m\n2 km m\n')
" > "$kansio/pyynnot"
(ulimit -v $raja; "$ohjelma" "$kansio/pieni.db" < "$kansio/pyynnot" > "$kansio/ulos" \
  2> "$kansio/virhe")
tila=$?
tarkista "vuoropuhelu: tila" 0 "$tila"
tarkista "vuoropuhelu: tuloste" "muunnos> 1000
muunnos> muunnos> 2000
muunnos> " "$(cat "$kansio/ulos")"
tarkista "vuoropuhelu: virheet" "Virhe: muisti ei riitä" "$(cat "$kansio/virhe")"

# Endless input without a line feed (/dev/zero): the error line comes while
# the program reads on, skipping the rest of the line without holding it,
# under the limit as memory runs out, and without it at the bound of a
# request line. The program would read for ever, so it is ended once its
# first error line has come (NUL bytes shown as 0).
ensimmainen_virherivi() {  # ulimit -v value or "unlimited"
  rm -f "$kansio/virheet"
  mkfifo "$kansio/virheet"
  (ulimit -v "$1"; exec "$ohjelma" "$kansio/pieni.db" < /dev/zero > /dev/null 2> "$kansio/virheet") &
  local pid=$!
  timeout 60 head -n 1 "$kansio/virheet" | tr '\0' 0
  kill "$pid" 2> /dev/null
  wait "$pid" 2> /dev/null
}
tarkista "/dev/zero rajalla" "Virhe: muisti ei riitä" "$(ensimmainen_virherivi $raja)"
tarkista "/dev/zero ilman rajaa" "Virhe: virheellinen muunnospyyntö '$(printf '%040d' 0)…'" \
  "$(ensimmainen_virherivi unlimited)"

# Every limit of the address space in steps of a page, from the lowest at
# which the dynamic loader starts the program (below it the loader fails,
# status 127) up to one at which it loads and answers: each run must end
# with status 0, or with status 1 and "Virhe: muisti ei riitä", and a
# request that does not fit must be dropped with that line. A run must never
# end by a signal or the runtime's abort, nor write without end. A database
# of 300 rules, and requests with a line of 300 kB.
python3 -c "
import sys
nimi = lambda i: 'u' + ''.join(chr(97 + int(d)) for d in str(i))
sys.stdout.write(''.join('%s = 2 * %s\\n' % (nimi(i + 1), nimi(i)) for i in range(300)))
" > "$kansio/keski.db"
python3 -c "
import sys
sys.stdout.write('1 ua udaa\\n5 ua kg\\n1 ' + 'x' * 300000 + ' m\\n2 ua ub\\n')
" > "$kansio/keski.pyynnot"
aja_rajalla() {  # KiB, input; prints the status, then standard error
  # In a subshell whose standard error is dropped, so that a signal is told
  # by the status alone, not by the shell's report of it.
  (timeout 10 prlimit --as=$(($1 * 1024)) -- "$ohjelma" "$kansio/keski.db" < "$2" \
    > /dev/null 2> "$kansio/virhe"; exit $?) 2> /dev/null
  echo "$?"
  head -c 10000 "$kansio/virhe"
}
# The loader's band, in steps of 64 KiB: below it the system cannot start
# the program at all, and the fine steps begin just below its top.
alin=1024
while [ "$(aja_rajalla $alin /dev/null | head -n 1)" != 127 ] && [ $alin -lt 65536 ]; do
  alin=$((alin + 64))
done
while [ "$(aja_rajalla $((alin + 64)) /dev/null | head -n 1)" = 127 ] && [ $alin -lt 65536 ]; do
  alin=$((alin + 64))
done
for syote in /dev/null "$kansio/keski.pyynnot"; do
  raja_kib=$alin
  normaali=0
  vikoja=0
  while [ $normaali -lt 16 ] && [ $raja_kib -lt 65536 ]; do
    tulos=$(aja_rajalla $raja_kib "$syote")
    tila=${tulos%%$'\n'*}
    virheet=$(printf '%s\n' "$tulos" | tail -n +2 | sort -u | grep -v "^Virhe: tuntematon muunnos '")
    case "$tila:$virheet" in
      127:*) [ $normaali = 0 ] || vikoja=$((vikoja + 1)) ;;
      1:"Virhe: muisti ei riitä" | 0:"Virhe: muisti ei riitä" | 0:) ;;
      *)
        [ $vikoja -lt 3 ] && tarkista "--as=${raja_kib}K < $syote" "0 tai 1: Virhe: muisti ei riitä" \
          "$tila: $(printf '%s' "$virheet" | head -c 200)"
        vikoja=$((vikoja + 1))
        ;;
    esac
    if [ "$tila:$virheet" = 0: ]; then normaali=$((normaali + 1)); fi
    raja_kib=$((raja_kib + 4))
  done
  tarkista "--as < $syote: rajat, joilla ajo päättyi väärin" 0 "$vikoja"
  tarkista "--as < $syote: raja, jolla ajo onnistuu" 1 "$([ $normaali -gt 0 ] && echo 1)"
done

# The same limit is no obstacle to a small run: the failures above are the
# long lines'.
(ulimit -v $raja; printf '1 km m\n' | "$ohjelma" "$kansio/pieni.db" > "$kansio/ulos" 2>&1)
tarkista "pieni ajo" "muunnos> 1000
muunnos> " "$(cat "$kansio/ulos")"

[ "$virheita" = 0 ] && echo "all passed"
[ "$virheita" = 0 ]
