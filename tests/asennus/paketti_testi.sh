#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, runs lintian and
# hardening-check on it, unpacks it with dpkg-deb -x into a temporary folder,
# checks its control fields and files, and runs the packaged program on the
# packaged database.
#
# Usage: paketti_testi.sh CPACK BUILD-FOLDER VERSION MAINTAINER
# Exit status: 0 passed, 1 failed, 77 skipped (dpkg-deb, dpkg-shlibdeps,
# file, lintian, hardening-check, objdump or nm missing).
set -euo pipefail

cpack=$1 rakennus=$2 versio=$3 yllapitaja=$4

# shellcheck source-path=SCRIPTDIR source=yhteinen.sh
. "$(dirname "${BASH_SOURCE[0]}")/yhteinen.sh"
aloita dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file lintian hardening-check objdump nm

"$cpack" -G DEB --config "$rakennus/CPackConfig.cmake" -B "$tyo/paketti" >"$tyo/cpack.log" 2>&1 ||
  { cat "$tyo/cpack.log" >&2; virhe "cpack failed"; }
paketit=("$tyo"/paketti/muunnos_*.deb)
[ ${#paketit[@]} -eq 1 ] && [ -f "${paketit[0]}" ] || virhe "expected one muunnos_*.deb, got: ${paketit[*]}"
paketti=${paketit[0]}

# No error and no warning; of the information and pedantic tags only those
# the packaging section of doc/KEHITYS.md explains.
lintian --pedantic -I "$paketti" >"$tyo/lintian" 2>"$tyo/lintian.virheet" ||
  { cat "$tyo/lintian" "$tyo/lintian.virheet" >&2; virhe "lintian failed"; }
cat "$tyo/lintian"
sallitut='^I: muunnos: (package-contains-documentation-outside-usr-share-doc \[usr/share/muunnos/yksikot\.txt\]|hardening-no-fortify-functions \[usr/bin/muunnos(-tarkista)?\])$'
if grep -v -E "$sallitut" "$tyo/lintian" | grep -q .; then
  virhe "lintian: $(grep -v -E "$sallitut" "$tyo/lintian")"
fi

kentta() { dpkg-deb -f "$paketti" "$1"; }
[ "$(kentta Package)" = muunnos ] || virhe "Package is '$(kentta Package)'"
[ "$(kentta Version)" = "$versio" ] || virhe "Version is '$(kentta Version)', not $versio"
[ "$(kentta Maintainer)" = "$yllapitaja" ] || virhe "Maintainer is '$(kentta Maintainer)'"
[ "$(kentta Section)" = utils ] || virhe "Section is '$(kentta Section)'"
[ "$(kentta Priority)" = optional ] || virhe "Priority is '$(kentta Priority)'"
[ -n "$(kentta Description)" ] || virhe "no Description"

juuri=$tyo/juuri
dpkg-deb -x "$paketti" "$juuri"
for tiedosto in usr/bin/muunnos usr/bin/muunnos-tarkista usr/share/muunnos/yksikot.txt \
                usr/share/man/man1/muunnos.1.gz usr/share/man/man1/muunnos-tarkista.1.gz \
                usr/share/man/fi/man1/muunnos.1.gz usr/share/man/fi/man1/muunnos-tarkista.1.gz \
                usr/share/doc/muunnos/README.md usr/share/doc/muunnos/copyright \
                usr/share/doc/muunnos/changelog.gz; do
  [ -f "$juuri/$tiedosto" ] || virhe "package lacks /$tiedosto"
done

# dpkg-shlibdeps names the C library, and the C++ runtime library exactly
# when one of the programs links it dynamically.
kentta Depends | grep -q 'libc6' || virhe "Depends lacks libc6: '$(kentta Depends)'"
objdump -p "$juuri/usr/bin/muunnos" "$juuri/usr/bin/muunnos-tarkista" >"$tyo/otsakkeet"
if grep -q 'NEEDED.*libstdc++' "$tyo/otsakkeet"; then
  kentta Depends | grep -q 'libstdc++6' || virhe "Depends lacks libstdc++6: '$(kentta Depends)'"
else
  ! kentta Depends | grep -q 'libstdc++6' || virhe "Depends names libstdc++6: '$(kentta Depends)'"
fi

# The line editor opens libedit at run time, out of dpkg-shlibdeps' sight,
# so the package names it by hand, and nothing may link it. The version in
# Depends must be the one libedit2's symbols file gives for the newest of
# the functions the editor looks up (paate/libedit.cpp): no older libedit2
# has them all.
if grep -q '^MUUNNOS_RIVIEDITORI:BOOL=ON' "$rakennus/CMakeCache.txt"; then
  symbolit=$(dpkg-query --control-path libedit2 symbols 2>/dev/null | head -n 1)
  [ -n "$symbolit" ] && [ -f "$symbolit" ] || virhe "libedit2 has no symbols file"
  funktiot=$(grep -o 'hae(kirjasto, "[a-z_]*"' "$(dirname "${BASH_SOURCE[0]}")/../../paate/libedit.cpp" |
    sed 's/.*"\(.*\)"/\1/')
  [ -n "$funktiot" ] || virhe "no libedit functions found in paate/libedit.cpp"
  vahimmais=0
  for funktio in $funktiot; do
    versio_f=$(awk -v s="$funktio@Base" '$1 == s { print $2 }' "$symbolit")
    [ -n "$versio_f" ] || virhe "libedit2's symbols file lacks $funktio"
    if dpkg --compare-versions "$versio_f" gt "$vahimmais"; then vahimmais=$versio_f; fi
  done
  kentta Depends | grep -qF "libedit2 (>= $vahimmais)" ||
    virhe "Depends should name libedit2 (>= $vahimmais): '$(kentta Depends)'"
fi
! grep -q 'NEEDED.*libedit' "$tyo/otsakkeet" || virhe "a program links libedit"

# The hints open libvoikko at run time too, and run without it: the package
# recommends it and its Finnish dictionary, and nothing links it.
[ "$(kentta Recommends)" = "libvoikko1, voikko-fi" ] ||
  virhe "Recommends should be 'libvoikko1, voikko-fi': '$(kentta Recommends)'"
! grep -q 'NEEDED.*libvoikko' "$tyo/otsakkeet" || virhe "a program links libvoikko"

doc=$juuri/usr/share/doc/muunnos
head -n 1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  virhe "copyright is not in the machine-readable format"
grep -qx 'Files: \*' "$doc/copyright" || virhe "copyright has no 'Files: *'"
grep -qx 'License: Expat' "$doc/copyright" || virhe "copyright has no 'License: Expat'"
gzip -dc "$doc/changelog.gz" >"$tyo/changelog"
[ "$(dpkg-parsechangelog -l "$tyo/changelog" -S Version)" = "$versio" ] ||
  virhe "the changelog's newest entry is not for $versio"

# lintian's hardening-no-fortify-functions names a program that calls a libc
# function of its list and no fortified one. Both programs call read where
# no fortified form can apply: the loader reads into a buffer whose size is
# known only at run time, and the line editor reads one byte into a one-byte
# variable, which the fortified read proves safe when compiling. Both wait
# with poll for a descriptor left non-blocking, on one pollfd of a known
# size, which the fortified poll proves safe when compiling too. muunnos
# also carries the C++ runtime, whose own plain calls come along; they are
# taken from the shared libstdc++ it was linked from. Any other function of
# the list called plainly would hide behind the same tag, so none may be.
lista=/usr/share/lintian/data/binaries/hardened-functions
[ -f "$lista" ] || virhe "no $lista, so the allowed lintian tag cannot be checked"
grep -v -e '^#' -e '^$' "$lista" | LC_ALL=C sort -u >"$tyo/kovennettavat"
suojaamattomat_kutsut() {
  nm -D --undefined-only "$1" | awk '{ sub(/@.*/, "", $2); print $2 }' |
    LC_ALL=C sort -u | LC_ALL=C comm -12 - "$tyo/kovennettavat"
}
printf '%s\n' poll read >"$tyo/sallitut.muunnos-tarkista"
{ printf '%s\n' poll read; suojaamattomat_kutsut "$(readlink -f "$(c++ -print-file-name=libstdc++.so)")"; } |
  LC_ALL=C sort -u >"$tyo/sallitut.muunnos"
for ohjelma in muunnos muunnos-tarkista; do
  muut=$(suojaamattomat_kutsut "$juuri/usr/bin/$ohjelma" | LC_ALL=C comm -23 - "$tyo/sallitut.$ohjelma")
  [ -z "$muut" ] || virhe "$ohjelma calls unfortified: ${muut//$'\n'/ }"
done

# Every hardening feature but two that hardening-check cannot see here:
# the C runtime start files of the toolchain carry no control-flow marks, so
# the program's own code is searched for the endbr64 marks instead; and no
# libc call of the programs becomes a checked one (read is proved safe when
# compiling, the copies write where the size is not known then), so fortified
# calls are proved by the compile flags, which the build folder records.
for ohjelma in muunnos muunnos-tarkista; do
  hardening-check --nocfprotection --nofortify "$juuri/usr/bin/$ohjelma" ||
    virhe "hardening-check fails on $ohjelma"
  objdump -d "$juuri/usr/bin/$ohjelma" >"$tyo/koodi"
  grep -q endbr64 "$tyo/koodi" || virhe "$ohjelma has no endbr64"
done
komennot=$rakennus/compile_commands.json
[ -f "$komennot" ] || virhe "no $komennot"
for lahde in front/main.cpp tarkistus/main.cpp lataus/lataus.cpp; do
  grep -F '"command"' "$komennot" | grep -F "/$lahde" >"$tyo/komento" || true
  grep -q -- '-D_FORTIFY_SOURCE=2' "$tyo/komento" ||
    virhe "$lahde is compiled without -D_FORTIFY_SOURCE=2"
done

printf '1 mi km\n100 C F\n1 GiB MB\n1 tuuma cm\n' >"$tyo/syote"
tila=0
"$juuri/usr/bin/muunnos" "$juuri/usr/share/muunnos/yksikot.txt" \
  <"$tyo/syote" >"$tyo/ulos" 2>"$tyo/virhe" || tila=$?
printf 'muunnos> 1.60934\nmuunnos> 212\nmuunnos> 1073.74\nmuunnos> 2.54\nmuunnos> \n' >"$tyo/odotettu"
[ "$tila" -eq 0 ] || virhe "packaged muunnos exited with $tila"
cmp -s "$tyo/ulos" "$tyo/odotettu" || virhe "packaged muunnos printed: $(cat -A "$tyo/ulos")"
[ ! -s "$tyo/virhe" ] || virhe "packaged muunnos wrote to standard error: $(cat "$tyo/virhe")"
echo "package $(basename "$paketti") is lintian-clean, hardened, and answered as expected"
