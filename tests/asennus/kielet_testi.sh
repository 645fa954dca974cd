#!/usr/bin/env bash
# Installs a configured build folder into a temporary prefix and checks that
# man finds the Finnish manual pages with -L fi and the English ones
# otherwise, both under the installed share/man.
#
# Usage: kielet_testi.sh CMAKE BUILD-FOLDER
# Exit status: 0 passed, 1 failed, 77 skipped (man missing).
set -euo pipefail

cmake=$1 rakennus=$2

# shellcheck source-path=SCRIPTDIR source=yhteinen.sh
. "$(dirname "${BASH_SOURCE[0]}")/yhteinen.sh"
aloita man

"$cmake" --install "$rakennus" --prefix "$tyo/juuri" >"$tyo/asennus.log" 2>&1 ||
  { cat "$tyo/asennus.log" >&2; virhe "install failed"; }
export MANPATH=$tyo/juuri/share/man LC_ALL=C.UTF-8 MANWIDTH=80
for ohjelma in muunnos muunnos-tarkista; do
  loytyi=$(man -L fi -w "$ohjelma")
  [ "$loytyi" = "$MANPATH/fi/man1/$ohjelma.1.gz" ] || virhe "man -L fi -w $ohjelma gives '$loytyi'"
  loytyi=$(man -L en -w "$ohjelma")
  [ "$loytyi" = "$MANPATH/man1/$ohjelma.1.gz" ] || virhe "man -L en -w $ohjelma gives '$loytyi'"
  man -L fi "$ohjelma" >"$tyo/fi"
  grep -qx 'KATSO MYÖS' "$tyo/fi" || virhe "man -L fi $ohjelma is not the Finnish page"
  man -L en "$ohjelma" >"$tyo/en"
  grep -qx 'SEE ALSO' "$tyo/en" || virhe "man -L en $ohjelma is not the English page"
done
echo "man -L fi finds the Finnish pages and man -L en the English ones"
