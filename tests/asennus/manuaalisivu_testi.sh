#!/usr/bin/env bash
# Formats a manual page with groff and with man, and fails on any warning,
# on a missing section, on a placeholder left unfilled, and, on a page of
# muunnos, on a message of the program that the page does not show.
#
# Usage: manuaalisivu_testi.sh MANUAL-PAGE SECTION...
# Exit status: 0 passed, 1 failed, 77 skipped (groff or man missing).
set -euo pipefail

sivu=$1
shift

# shellcheck source-path=SCRIPTDIR source=yhteinen.sh
. "$(dirname "${BASH_SOURCE[0]}")/yhteinen.sh"
aloita groff man

groff -man -Tutf8 -ww "$sivu" >/dev/null 2>"$tyo/groff"
[ ! -s "$tyo/groff" ] || virhe "groff warns: $(cat "$tyo/groff")"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$sivu" >"$tyo/sivu" 2>"$tyo/man"
[ ! -s "$tyo/man" ] || virhe "man warns: $(cat "$tyo/man")"
! grep -q '@[A-Z_]*@' "$tyo/sivu" || virhe "unfilled placeholder: $(grep '@[A-Z_]*@' "$tyo/sivu")"

for osio in "$@"; do
  grep -q "^$osio\$" "$tyo/sivu" || virhe "no section $osio"
done

if [ "$(basename "$sivu")" = muunnos.1 ]; then
  while IFS= read -r viesti; do
    grep -qF "Virhe: $viesti" "$tyo/sivu" || virhe "the page does not show 'Virhe: $viesti'"
  done <<'VIESTIT'
virheellinen määrä komentoriviparametreja
tietokannan avaaminen epäonnistui
tietokannassa virheellinen rivi
virheellinen muunnospyyntö
tuntematon muunnos
tulosteen kirjoittaminen epäonnistui
VIESTIT
fi
echo "$sivu formats without warnings and shows every section it should"
