#!/usr/bin/env bash
# The installer as Windows users meet it, under wine: installed silently for
# everyone (into Program Files, with its Start-menu entries and its entry in
# the list of programs), the installed program started from there, then
# uninstalled silently, leaving nothing; and the same for the user alone,
# who needs no administrator rights. test.sh provides the wine prefix (wine's
# user is an administrator), the X server and TONESCRIBE_WINDOWS_SETUP.
set -uo pipefail
setup=${TONESCRIBE_WINDOWS_SETUP:?run through scripts/windows/test.sh}
drive=$WINEPREFIX/drive_c
status=0
check() {  # what, then the command that must succeed
  local what=$1
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; status=1; fi
}
key() { wine reg query "$1" >/dev/null 2>&1; }
absent() { ! "$@"; }
shortcuts() { find "$drive" -path '*Start Menu/Programs/Tonescribe/*.lnk' 2>/dev/null | wc -l; }
starts() {  # the installed program at $1 shows its window
  (wine "$1" --display tuner >/dev/null 2>&1 &)
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Tuner - Tonescribe$' 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.2
  done
  wineserver -k
  wineserver -w
  [ -n "$id" ]
}

for mode in AllUsers CurrentUser; do
  uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tonescribe'
  [ $mode = CurrentUser ] && uninstall_key=${uninstall_key/HKLM/HKCU}
  wine "$setup" /$mode /S
  wineserver -w
  installed=$(find "$drive" -path '*/Tonescribe/tonescribe.exe' -not -path '*/windows/*' | head -1)
  check "$mode: installed ($installed)" test -n "$installed"
  [ -z "$installed" ] && continue
  [ $mode = AllUsers ] && check "$mode: into Program Files" \
    test "$installed" = "$drive/Program Files/Tonescribe/tonescribe.exe"
  check "$mode: four Start-menu entries" test "$(shortcuts)" -eq 4
  check "$mode: listed among the programs" key "$uninstall_key"
  classes='HKLM\Software\Classes'
  [ $mode = CurrentUser ] && classes='HKCU\Software\Classes'
  check "$mode: offered to open a FLAC recording" key "$classes\.flac\OpenWithList\tonescribe.exe"
  check "$mode: opens what it is given" key "$classes\Applications\tonescribe.exe\shell\open\command"
  check "$mode: the installed program starts" starts "$installed"
  wine "$(dirname "$installed")/uninstall.exe" /$mode /S
  wineserver -w
  sleep 1  # the uninstaller's copy of itself ends after it
  wineserver -w
  check "$mode: uninstalled: the folder is gone" test ! -e "$(dirname "$installed")"
  check "$mode: uninstalled: no Start-menu entry left" test "$(shortcuts)" -eq 0
  check "$mode: uninstalled: no longer listed" absent key "$uninstall_key"
  check "$mode: uninstalled: no longer offered" absent key "$classes\.flac\OpenWithList\tonescribe.exe"
done
exit $status
