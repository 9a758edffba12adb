#!/usr/bin/env bash
# Installs the Debian packages Tonescribe needs, when any is missing:
#   install-deps.sh run    what building and running the programs need
#   install-deps.sh test   that, and what the tests, benchmarks, fuzzing and
#                          packaging need (the default)
#   install-deps.sh windows  what building for Windows and testing it need:
#                          MinGW-w64, the host's Qt tools, NSIS, wine, a
#                          private X server and a private PulseAudio
# Never prompts except for sudo's password on a terminal: as root it installs
# directly; otherwise through sudo (sudo -n without a terminal). Where it
# cannot install, it names the packages and the command, and exits 1.
set -euo pipefail

run=(
  cmake ninja-build g++ pkg-config make
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev
  libpulse-dev libxcb1-dev libxcb-shm0-dev libwayland-dev qt6-base-private-dev
  libsndfile1-dev libsoxr-dev libfftw3-dev qt6-svg-dev
  fonts-liberation2
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream
)
test=(
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus-daemon
  xvfb xauth weston at-spi2-core python3-pyatspi libxcb-xtest0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fluidsynth timgm6mb-soundfont libaubio-dev praat espeak-ng alsa-utils
  clang-format clang libclang-rt-dev g++-mingw-w64-x86-64-posix
  desktop-file-utils man-db lintian dpkg-dev locales
)

windows=(
  cmake ninja-build pkg-config make g++-mingw-w64-x86-64-posix dpkg-dev python3
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
  nsis wine wine64 xvfb xauth x11-apps xdotool python3-xlib pulseaudio pulseaudio-utils fonts-liberation2
)

case "${1:-test}" in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  windows) packages=("${windows[@]}") ;;
  *) echo "usage: $0 [run|test|windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if [ -t 0 ]; then
    sudo=(sudo)  # asks for the password on this terminal when it must
  elif sudo -n true 2>/dev/null; then
    sudo=(sudo -n)
  else
    echo "Tonescribe needs these packages: ${missing[*]}" >&2
    echo "Install them (sudo apt-get install ${missing[*]}) or run this on a terminal." >&2
    exit 1
  fi
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# sudo asks on the terminal itself; apt-get reads nothing.
"${sudo[@]}" apt-get update -qq </dev/null
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
