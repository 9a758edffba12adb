#!/usr/bin/env bash
# Tonescribe in a real accessibility session: a private X server (Xvfb), a
# private session bus with at-spi2-core's accessibility bus and registry, the
# program on the virtual sound card, and read-as-screen-reader.py reading it
# over AT-SPI. Argument: the build folder.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "at-spi2-core and python3-pyatspi are needed (scripts/install-deps.sh installs them)"
  exit 1
fi
work=$(mktemp -d /tmp/tonescribe-a11y-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/config"

exec 3<> "$work/display"
# -noreset: by default the server resets when its last client leaves, and
# the accessibility bus launcher is a client for a moment; a program that
# connects during the reset is refused and aborts.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
display=":$(head -n1 "$work/display")"

export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" DISPLAY="$display"
export TONESCRIBE_AUDIO=virtual QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
dbus-run-session -- bash -c '
  "$1" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  # Qt asks for the accessibility bus once, at start: the launcher must have
  # its name on the session bus by then.
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "true" && break
    sleep 0.05
  done
  "$2/tonescribe" >"$4/tonescribe.log" 2>&1 &
  app=$!
  status=0
  /usr/bin/python3 "$3/read-as-screen-reader.py" || status=$?
  kill $app $bus 2>/dev/null
  wait $app 2>/dev/null
  exit $status
' session "$launcher" "$build" "$here" "$work" 2> >(grep -v "fd limit" >&2)
