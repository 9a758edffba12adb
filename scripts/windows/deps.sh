#!/usr/bin/env bash
# The libraries the Windows build of Tonescribe links, cross-built on Debian
# with MinGW-w64 from Debian's own sources: FFTW, libsoxr, libsndfile with
# FLAC, Ogg, Vorbis and Opus, Qt's qtbase with the Windows platform plugin,
# and GoogleTest for the tests that run under wine.
# Debian carries none of them for MinGW. (Qt's SVG module is not among them:
# the archive this machine reaches does not serve its source.)
#
#   scripts/windows/deps.sh      prints the folder they are installed in
#
# They go into a cache outside the clone, one folder per recipe (a digest of
# this script and the toolchain file), reused while the recipe is unchanged:
# only the first build on a machine pays for them (Qt most of all).
# TONESCRIBE_WINDOWS_CACHE names the cache (by default
# ~/.cache/tonescribe-windows). The sources come through a private apt
# state in the cache: the machine's own apt configuration is not touched.
# Progress goes to stderr; the folder, and only it, to stdout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${TONESCRIBE_WINDOWS_CACHE:-${HOME:-/root}/.cache/tonescribe-windows}
key=$(cat "$here/deps.sh" "$here/mingw-w64.cmake" | sha256sum | cut -c1-16)
prefix=$cache/$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
jobs=$(nproc)
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$prefix"
log() { echo "deps.sh: $*" >&2; }

# Debian's sources of the release this machine runs.
. /etc/os-release
release=${VERSION_CODENAME:-bookworm}
# With its updates: a source replaced by a point release or a security fix
# is gone from the archive's pool.
printf 'deb-src http://deb.debian.org/debian %s main\n' "$release" "$release-updates" \
  >"$work/apt/sources.list"
printf 'deb-src http://deb.debian.org/debian-security %s-security main\n' "$release" \
  >>"$work/apt/sources.list"
apt_private=(-q -o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
log "fetching Debian's sources"
apt-get "${apt_private[@]}" update >&2
(cd "$work" && apt-get "${apt_private[@]}" source --download-only \
   fftw3 libsoxr libogg flac libvorbis opus libsndfile qt6-base googletest >&2)
for dsc in "$work"/*.dsc; do
  (cd "$work" && dpkg-source --no-check -x "$dsc" >/dev/null)
done
src() { find "$work" -maxdepth 1 -type d -name "$1-*" | head -n 1; }

toolchain=(-DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix"
           -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release -G Ninja)
export TONESCRIBE_WINDOWS_PREFIX=$prefix
# pkg-config finds what was built for Windows here, never the host's own.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
cmake_build() {  # name, source folder, cmake options...
  local name=$1 source=$2
  shift 2
  log "building $name"
  cmake -S "$source" -B "$work/build-$name" "${toolchain[@]}" "$@" >&2
  cmake --build "$work/build-$name" -j "$jobs" >&2
  cmake --install "$work/build-$name" >&2
}

log "building FFTW"
(cd "$(src fftw3)" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" \
   --enable-static --disable-shared --disable-fortran --with-our-malloc \
   --enable-sse2 --enable-avx --enable-avx2 CC=x86_64-w64-mingw32-gcc-posix >&2 &&
 make -j "$jobs" >&2 && make install >&2)

cmake_build soxr "$(src libsoxr)" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DWITH_OPENMP=OFF \
  -DWITH_LSR_BINDINGS=OFF
# libsoxr writes no pkg-config file on Windows; the programs find it by one.
mkdir -p "$prefix/lib/pkgconfig"
cat >"$prefix/lib/pkgconfig/soxr.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: soxr
Description: High quality, one-dimensional sample-rate conversion library
Version: 0.1.3
Libs: -L\${libdir} -lsoxr
Cflags: -I\${includedir}
PC
cmake_build ogg "$(src libogg)" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF
cmake_build flac "$(src flac)" -DBUILD_SHARED_LIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
  -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON \
  -DWITH_STACK_PROTECTOR=OFF
cmake_build vorbis "$(src libvorbis)" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF
# libsndfile takes FLAC, Vorbis and Opus together or none of them. Debian's
# Opus source lacks a file its CMake build includes: its own configure,
# without the fortified string functions, which MinGW has only in libssp
# (so FLAC goes without its stack protector for the same reason).
log "building opus"
(cd "$(src opus)" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --enable-static \
   --disable-shared --disable-doc --disable-extra-programs CPPFLAGS=-D_FORTIFY_SOURCE=0 \
   CC=x86_64-w64-mingw32-gcc-posix >&2 &&
 make -j "$jobs" >&2 && make install >&2)
cmake_build sndfile "$(src libsndfile)" -DBUILD_SHARED_LIBS=OFF -DBUILD_PROGRAMS=OFF \
  -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=OFF \
  -DENABLE_CPACK=OFF -DENABLE_PACKAGE_CONFIG=ON -DINSTALL_PKGCONFIG_MODULE=ON \
  -DCMAKE_C_FLAGS=-DFLAC__NO_DLL

cmake_build googletest "$(src googletest)" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON \
  -DINSTALL_GTEST=ON

# Qt: the host's own tools (moc, rcc, uic of the same version) build it;
# the Windows platform plugin needs OpenGL's headers, which MinGW has; the
# tablet support needs wintab.h, which it has not.
host_cmake=/usr/lib/$(gcc -dumpmachine)/cmake  # Debian's Qt6HostInfo, Qt6CoreTools, ...
cmake_build qtbase "$(src qt6-base)" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_opengl=ON -DFEATURE_vulkan=OFF \
  -DINPUT_openssl=no -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF \
  -DFEATURE_system_libjpeg=OFF -DFEATURE_system_doubleconversion=OFF

rm -rf "$work"
touch "$prefix/.complete"
log "installed in $prefix"
echo "$prefix"
