#!/usr/bin/env bash
# Runs a Windows test program under wine for CTest: in the prefix test.sh
# made (TONESCRIBE_WINEPREFIX), with wine's own messages off, and with the
# program's line ends as a Linux reader expects them (GoogleTest's list of
# tests is parsed). Its standard error comes whole, after it ended; the exit
# status is the program's (wine's, when wine itself failed).
set -uo pipefail
: "${TONESCRIBE_WINEPREFIX:?run the Windows tests through scripts/windows/test.sh}"
export WINEPREFIX=$TONESCRIBE_WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
wine "$@" 2>"$errors" | tr -d '\r'
status=${PIPESTATUS[0]}
tr -d '\r' <"$errors" >&2
exit "$status"
