# shellcheck shell=bash
# The common start of the installation tests, sourced by them after
# `set -euo pipefail`. `aloita TOOL...` skips the test with exit status 77
# unless every tool is installed, then makes the work folder $tyo, removed
# on exit; `virhe MESSAGE` fails the test.

virhe() { echo "FAIL: $*" >&2; exit 1; }

aloita() {
  local tyokalu
  for tyokalu in "$@"; do
    if ! command -v "$tyokalu" >/dev/null 2>&1; then
      echo "$tyokalu is not installed; skipped"
      exit 77
    fi
  done
  tyo=$(mktemp -d)
  trap 'rm -rf "$tyo"' EXIT
}
