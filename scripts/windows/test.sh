#!/usr/bin/env bash
# make windows-test: builds the Windows programs with their tests, then runs
# them under wine with what a Windows classroom machine has, each piece
# private to this run: a fresh wine prefix (with Arial: Liberation Sans,
# its metric twin), an X server, and a PulseAudio server with a null sink,
# which wine's audio service plays into and records from (the sink's
# monitor is the default input). What runs: the Windows tests through CTest
# (unit, integration: tests/windows), the analyser against the Linux one on
# the same recordings, the window (tone, Play, the four displays, Save), and
# the installer (silent install, start, silent uninstall).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${TONESCRIBE_WINDOWS_BUILD:-$root/build/windows}
log() { echo "test.sh: $*" >&2; }

packages=$(TONESCRIBE_WINDOWS_TESTS=ON bash "$here/build.sh")
setup=$(echo "$packages" | sed -n 2p)
# The Linux analyser, which reads back what the Windows programs made.
if [ ! -x "$root/build/release/tonescribe-analyse" ]; then
  cmake --preset release -S "$root" >/dev/null
  cmake --build --preset release --target tonescribe-analyse >&2
fi

work=$(mktemp -d /tmp/tonescribe-windows-test-XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A home of the run's own: wine links the prefix's user folders (Pictures)
# to the home's where they exist, and nothing may reach the real one.
export HOME=$work/home
mkdir -p "$HOME"
unset XDG_PICTURES_DIR XDG_CONFIG_HOME
export WINEPREFIX=$work/wine TONESCRIBE_WINEPREFIX=$work/wine WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml="

display=$(( 100 + RANDOM % 400 ))
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$display"

pulse=$work/pulse
mkdir -p "$pulse/xdg" "$pulse/run" "$pulse/state"
chmod -R 700 "$pulse"
export XDG_RUNTIME_DIR=$pulse/xdg PULSE_RUNTIME_PATH=$pulse/run PULSE_STATE_PATH=$pulse/state \
  PULSE_COOKIE=$pulse/state/cookie PULSE_SERVER=unix:$pulse/run/native
pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
  --log-target=file:"$pulse/pulse.log" \
  -L "module-null-sink sink_name=test_sink rate=44100 channels=2" \
  -L "module-native-protocol-unix auth-anonymous=1 auth-cookie=$PULSE_COOKIE" &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null

started=$(date +%s%N)
wineboot -i >/dev/null 2>&1
wineserver -w
fonts=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf "$fonts/arial.ttf"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf "$fonts/arialbd.ttf"
for font in "Arial (TrueType)=arial.ttf" "Arial Bold (TrueType)=arialbd.ttf"; do
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v "${font%=*}" \
    /t REG_SZ /d "${font#*=}" /f >/dev/null 2>&1
done
wineserver -w
log "a fresh wine prefix in $(( ($(date +%s%N) - started) / 1000000 )) ms"

# The test programs find the libraries where the programs have them.
WINEPATH=$(winepath -w "$build/Tonescribe" 2>/dev/null)
export WINEPATH
export TONESCRIBE_WINDOWS_FOLDER=$build/Tonescribe TONESCRIBE_WINDOWS_SETUP=$setup \
  TONESCRIBE_LINUX_ANALYSER=$root/build/release/tonescribe-analyse TONESCRIBE_TEST_WORK=$work
# The report goes to the error stream, the one CI keeps. Wine under a bare X
# server is slower to settle than a desktop: a test that fails is run once
# more, and its first failure stays in the report.
# TONESCRIBE_WINDOWS_ONLY (a ctest -R pattern) runs only the tests it names.
ctest --test-dir "$build" --output-on-failure --repeat until-pass:2 \
  ${TONESCRIBE_WINDOWS_ONLY:+-R "$TONESCRIBE_WINDOWS_ONLY"} >&2
