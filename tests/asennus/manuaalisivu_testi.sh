#!/usr/bin/env bash
# Formats the manual page with groff and with man, and fails on any warning,
# on a missing section, and on a message of the program that the page does
# not show.
#
# Usage: manuaalisivu_testi.sh MANUAL-PAGE
# Exit status: 0 passed, 1 failed, 77 skipped (groff or man missing).
set -euo pipefail

sivu=$1

# shellcheck source-path=SCRIPTDIR source=yhteinen.sh
. "$(dirname "${BASH_SOURCE[0]}")/yhteinen.sh"
aloita groff man

groff -man -Tutf8 -ww "$sivu" >/dev/null 2>"$tyo/groff"
[ ! -s "$tyo/groff" ] || virhe "groff warns: $(cat "$tyo/groff")"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$sivu" >"$tyo/sivu" 2>"$tyo/man"
[ ! -s "$tyo/man" ] || virhe "man warns: $(cat "$tyo/man")"

for osio in NAME SYNOPSIS DESCRIPTION 'DATABASE FORMAT' REQUESTS OUTPUT \
            DIAGNOSTICS FILES EXAMPLES; do
  grep -q "^$osio\$" "$tyo/sivu" || virhe "no section $osio"
done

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
echo "manual page formats without warnings and shows every section and message"
