#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly from Debian source packages, static, into a cache
# directory named after the versions and this script, so a change of either builds anew.
# Usage: scripts/web/deps.sh            (prints the prefix directory on its last line)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

# Main-suite versions: some security-suite sources are not served.
SOURCES=(
  libsdl2=2.26.5+dfsg-1
  freetype=2.12.1+dfsg-5+deb12u4
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
  box2d=2.4.1-3
  openssl=3.0.17-1~deb12u2
)
emver="$(cat /usr/share/emscripten/emscripten-version.txt | tr -d '"')"
gtestver="$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo none)"
jsonver="$(dpkg-query -W -f='${Version}' nlohmann-json3-dev 2>/dev/null || echo none)"
# Raise when a recipe below changes, so every cache builds anew.
RECIPES=1
hash="$(printf '%s\n' "${SOURCES[@]}" "$emver" "$gtestver" "$jsonver" "$RECIPES" | sha256sum | cut -c1-16)"
root="${RW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/runeward-web}"
prefix="$root/$hash"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# An interrupted build goes on from its last finished step.
work="$root/work-$hash"
mkdir -p "$work" "$prefix/include" "$prefix/lib"
log="$work/build.log"
echo "web deps: building into $prefix (log: $log)" >&2
JOBS="${RW_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# Debian's emscripten cache is read-only; a private copy lets system libraries be built on demand.
source "$here/emenv.sh"

[ -f "$work/src/.fetched" ] || { "$here/apt-src.sh" "$work" "${SOURCES[@]}" && touch "$work/src/.fetched"; }
unpack() { # <source-name> <dir>: the upstream tarball (Debian's +dfsg trims only unused files)
  rm -rf "$work/$2"
  mkdir -p "$work/$2"
  tar -xf "$(ls "$work/src/$1"_*.orig.tar.* | head -1)" -C "$work/$2" --strip-components=1
}

flags="-O2 -fexceptions"
cm() { # <src> <build> [cmake args]: configure, build and install one CMake project
  local s="$1" b="$2"
  shift 2
  emcmake cmake -S "$s" -B "$b" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@" >>"$log" 2>&1
  cmake --build "$b" -j "$JOBS" >>"$log" 2>&1
  cmake --install "$b" >>"$log" 2>&1
}
fail() { tail -40 "$log" >&2; echo "web deps: failed; see $log" >&2; exit 1; }
trap fail ERR
step() { # <name> <function>: runs once; a finished step is marked in the prefix
  [ -f "$prefix/.done-$1" ] && return
  echo "web deps: $1" >&2
  "$2"
  touch "$prefix/.done-$1"
}

sdl2() {
  unpack libsdl2 sdl2
  cm "$work/sdl2" "$work/b-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
}
freetype() {
  unpack freetype freetype
  cm "$work/freetype" "$work/b-freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
}
ttf() {
  unpack libsdl2-ttf ttf
  cm "$work/ttf" "$work/b-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}
image() {
  unpack libsdl2-image image
  cm "$work/image" "$work/b-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=ON \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}
mixer() {
  unpack libsdl2-mixer mixer
  cm "$work/mixer" "$work/b-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}
box2d() {
  unpack box2d box2d
  cm "$work/box2d" "$work/b-box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
}
gtest() {
  cm /usr/src/googletest "$work/b-gtest" -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON
}
json() {
  cp -r /usr/include/nlohmann "$prefix/include/"
}
crypto() {
  unpack openssl openssl
  cd "$work/openssl"
  CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-dso \
    no-engine no-async no-sock no-tests no-ui-console no-afalgeng --prefix="$prefix" \
    --libdir=lib CFLAGS="-O2" >>"$log" 2>&1
  emmake make -j "$JOBS" build_generated libcrypto.a >>"$log" 2>&1
  cp libcrypto.a "$prefix/lib/"
  cp -r include/openssl "$prefix/include/"
  cd - >/dev/null
}

step SDL2 sdl2
step freetype freetype
step SDL2_ttf ttf
step SDL2_image image
step SDL2_mixer mixer
step Box2D box2d
step GoogleTest gtest
step nlohmann-json json
step libcrypto crypto

trap - ERR
rm -rf "$work"
touch "$prefix/.complete"
echo "web deps: done" >&2
echo "$prefix"
