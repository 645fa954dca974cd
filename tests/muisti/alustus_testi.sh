#!/usr/bin/env bash
# Nothing of the guidance runs before main: its library has no dynamic
# initialiser (a namespace-scope std::string or container would add one,
# and its allocation, made before main, aborts the program where memory is
# short instead of reaching the program's own error line). Its tables are
# constant data.
#
#   alustus_testi.sh LIBRARY
set -euo pipefail
command -v nm >/dev/null || { echo "nm missing"; exit 77; }
alustajat=$(nm "$1" | grep '_GLOBAL__sub_I' || true)
if [ -n "$alustajat" ]; then
  echo "dynamic initialisers in $1:"
  echo "$alustajat"
  exit 1
fi
