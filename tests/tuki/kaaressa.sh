#!/bin/sh
# Runs a test program as it is, or with the blank-separated words of
# MUUNNOS_AJURIKAARE in front of it, such as a valgrind command (make
# valgrind): ctest starts each test of the programs it is set for through
# this script, so that every test runs under that command on its own.
# shellcheck disable=SC2086
exec ${MUUNNOS_AJURIKAARE-} "$@"
