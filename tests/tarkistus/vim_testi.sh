#!/usr/bin/env bash
# The checker's gcc lines read by Vim's quickfix with its default
# 'errorformat' (vim -u NONE): each located finding is a valid entry at its
# file, line and column, and the note about the whole file names no place.
#
# Usage: vim_testi.sh CHECKER
# Exit status: 0 passed, 1 failed, 77 skipped (vim missing).
set -euo pipefail
tarkista=$1
command -v vim >/dev/null || { echo "vim is missing: skipped"; exit 77; }
tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT
cd "$tyo"
printf 'm = 1000 km\r\n\tdm = 0,1 * m\r\nkm = 1000 * m\r\nkm = 1000 * m\r\n' >kanta.txt
status=0
"$tarkista" --muoto=gcc kanta.txt >havainnot.txt || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: status $status"; exit 1; }
# Each entry as "file:line:col:valid:text"; an invalid one has no file.
vim -u NONE -N -es -c 'cfile havainnot.txt' \
  -c 'call writefile(map(getqflist(), {_, e -> bufname(e.bufnr) . ":" . e.lnum . ":" . e.col . ":" . e.valid . ":" . e.text}), "quickfix.txt")' \
  -c 'qa!' </dev/null
cat >odotettu.txt <<'ODOTETTU'
kanta.txt:1:10:1: virhe: odotettiin '*' [MT101]
kanta.txt:2:15:1: virhe: desimaalierotin on piste: '0.1' [MT102]
kanta.txt:4:6:1: varoitus: toistaa rivin 3 säännön [MT201]
:0:0:0:kanta.txt: huomautus: rivinvaihto on CRLF (Windows) 4 säännön rivillä, ensimmäisenä rivillä 1: muunnos lukee sen kuten LF:n, eikä rivin lopun CR ole virhe [MT301]
ODOTETTU
if ! diff -u odotettu.txt quickfix.txt; then
  echo "FAIL: Vim's quickfix list differs"
  exit 1
fi
echo "Vim's default errorformat reads every finding at its line and column"
