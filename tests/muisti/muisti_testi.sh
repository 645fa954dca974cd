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

# The same limit is no obstacle to a small run: the failures above are the
# long lines'.
(ulimit -v $raja; printf '1 km m\n' | "$ohjelma" "$kansio/pieni.db" > "$kansio/ulos" 2>&1)
tarkista "pieni ajo" "muunnos> 1000
muunnos> " "$(cat "$kansio/ulos")"

[ "$virheita" = 0 ] && echo "all passed"
[ "$virheita" = 0 ]
