#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, unpacks it with
# dpkg-deb -x into a temporary folder, checks its control fields and files,
# and runs the packaged program on the packaged database.
#
# Usage: paketti_testi.sh CPACK BUILD-FOLDER VERSION MAINTAINER
# Exit status: 0 passed, 1 failed, 77 skipped (dpkg-deb, dpkg-shlibdeps or
# file missing).
set -euo pipefail

cpack=$1 rakennus=$2 versio=$3 yllapitaja=$4

# shellcheck source-path=SCRIPTDIR source=yhteinen.sh
. "$(dirname "${BASH_SOURCE[0]}")/yhteinen.sh"
aloita dpkg-deb dpkg-shlibdeps file

"$cpack" -G DEB --config "$rakennus/CPackConfig.cmake" -B "$tyo/paketti" >"$tyo/cpack.log" 2>&1 ||
  { cat "$tyo/cpack.log" >&2; virhe "cpack failed"; }
paketit=("$tyo"/paketti/muunnos_*.deb)
[ ${#paketit[@]} -eq 1 ] && [ -f "${paketit[0]}" ] || virhe "expected one muunnos_*.deb, got: ${paketit[*]}"
paketti=${paketit[0]}

kentta() { dpkg-deb -f "$paketti" "$1"; }
[ "$(kentta Package)" = muunnos ] || virhe "Package is '$(kentta Package)'"
[ "$(kentta Version)" = "$versio" ] || virhe "Version is '$(kentta Version)', not $versio"
[ "$(kentta Maintainer)" = "$yllapitaja" ] || virhe "Maintainer is '$(kentta Maintainer)'"
[ -n "$(kentta Description)" ] || virhe "no Description"
# dpkg-shlibdeps names the C and C++ runtime libraries the program links.
kentta Depends | grep -q 'libc6' || virhe "Depends lacks libc6: '$(kentta Depends)'"
kentta Depends | grep -q 'libstdc++6' || virhe "Depends lacks libstdc++6: '$(kentta Depends)'"

juuri=$tyo/juuri
dpkg-deb -x "$paketti" "$juuri"
for tiedosto in usr/bin/muunnos usr/share/muunnos/yksikot.txt \
                usr/share/man/man1/muunnos.1 usr/share/doc/muunnos/README.md; do
  [ -f "$juuri/$tiedosto" ] || virhe "package lacks /$tiedosto"
done

printf '1 mi km\n100 C F\n1 GiB MB\n' >"$tyo/syote"
tila=0
"$juuri/usr/bin/muunnos" "$juuri/usr/share/muunnos/yksikot.txt" \
  <"$tyo/syote" >"$tyo/ulos" 2>"$tyo/virhe" || tila=$?
printf 'muunnos> 1.60934\nmuunnos> 212\nmuunnos> 1073.74\nmuunnos> \n' >"$tyo/odotettu"
[ "$tila" -eq 0 ] || virhe "packaged muunnos exited with $tila"
cmp -s "$tyo/ulos" "$tyo/odotettu" || virhe "packaged muunnos printed: $(cat -A "$tyo/ulos")"
[ ! -s "$tyo/virhe" ] || virhe "packaged muunnos wrote to standard error: $(cat "$tyo/virhe")"
echo "package $(basename "$paketti") unpacked and answered as expected"
