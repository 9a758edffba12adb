#!/usr/bin/env bash
# make windows: cross-builds Tonescribe for 64-bit Windows with MinGW-w64
# against the libraries deps.sh made (built once per machine, cached), then
# packs what the Windows build gathered (build/windows/Tonescribe) as
#   build/windows/tonescribe-VERSION-windows.zip    the portable folder
#   build/windows/tonescribe-VERSION-setup.exe      the installer (NSIS)
# Progress goes to stderr; the two files' paths, and only they, to stdout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${TONESCRIBE_WINDOWS_BUILD:-$root/build/windows}
prefix=$(bash "$here/deps.sh")
export TONESCRIBE_WINDOWS_PREFIX=$prefix PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
  -DTONESCRIBE_WERROR=ON -DTONESCRIBE_BENCH=OFF -DBUILD_TESTING="${TONESCRIBE_WINDOWS_TESTS:-OFF}" \
  >&2
cmake --build "$build" >&2
version=$(sed -n 's/^project(Tonescribe VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
folder=$build/Tonescribe
# The programs without their symbols: a third of the size, as an installed
# program should be.
for exe in "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll; do
  x86_64-w64-mingw32-strip --strip-unneeded "$exe"
done

zip=$build/tonescribe-$version-windows.zip
rm -f "$zip"
(cd "$build" && cmake -E tar cf "$zip" --format=zip Tonescribe)

# What the uninstaller removes: the files the installer put there, deepest
# first, then their folders.
files=$build/windows/installed-files.nsh
{
  (cd "$folder" && find . -type f | sed 's|^\./||' | sort) |
    while read -r f; do printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"; done
  (cd "$folder" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) |
    while read -r d; do printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"; done
} >"$files"
setup=$build/tonescribe-$version-setup.exe
makensis -V2 -DVERSION="$version" -DFOLDER="$folder" -DOUTPUT="$setup" \
  -DICON="$build/windows/tonescribe.ico" -DFILES="$files" "$root/res/windows/installer.nsi" >&2
echo "build.sh: $(du -h "$zip" | cut -f1) zip, $(du -h "$setup" | cut -f1) installer," \
  "$(du -sh "$folder" | cut -f1) folder" >&2
echo "$zip"
echo "$setup"
