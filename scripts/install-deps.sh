#!/usr/bin/env bash
# Installs the Debian packages Tonescribe needs to build, run and test, when any
# is missing. Never prompts; uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libpulse-dev pulseaudio pulseaudio-utils libxcb1-dev libxcb-shm0-dev libxcb-xtest0-dev
  pipewire pipewire-pulse wireplumber dbus-daemon
  fonts-liberation2 xvfb xauth at-spi2-core python3-pyatspi
  libgtest-dev libgmock-dev libbenchmark-dev
  libsndfile1-dev libsoxr-dev libfftw3-dev
  fluidsynth timgm6mb-soundfont libaubio-dev
  clang-format clang libclang-rt-dev
  desktop-file-utils appstream man-db lintian dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo -n)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq </dev/null
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
