#!/usr/bin/env bash
# Builds the probe (probe/) against the libraries deps.sh made, puts it in a
# folder with the DLLs a Windows program of Qt needs (Qt's, its Windows
# platform plugin, MinGW's C++ run-time), and runs it under wine on a
# private X server with a fresh wine prefix: it must print the libraries'
# versions and say its window was shown. Prints the folder it made.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(bash "$here/deps.sh")
work=$(mktemp -d /tmp/tonescribe-windows-check-XXXXXX)
export TONESCRIBE_WINDOWS_PREFIX=$prefix PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
cmake -S "$here/probe" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" >&2
cmake --build "$work/build" >&2
folder=$work/probe
mkdir -p "$folder/platforms"
cp "$work/build/probe.exe" "$folder/"
cp "$prefix"/bin/Qt6{Core,Gui,Widgets}.dll "$folder/"
cp "$prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
cp "$runtime"/libstdc++-6.dll "$runtime"/libgcc_s_seh-1.dll "$folder/"
cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$folder/"

export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
display=$(( 70 + RANDOM % 100 ))
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
said=$(cd "$folder" && DISPLAY=":$display" timeout 120 wine probe.exe 2>/dev/null | tr -d '\r')
echo "check.sh: $said" >&2
case "$said" in
  *fftw-3*libsndfile-1*libsoxr-0*"Qt 6"*windows*"window shown"*) echo "$folder" ;;
  *) echo "check.sh: the probe did not run as it should" >&2; exit 1 ;;
esac
