#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/ (index.html, runeward.js, .wasm, .data):
# installs Debian's emscripten, builds the libraries once into a cache outside the clone, then
# the game. Usage:
#   scripts/web.sh            build the site
#   scripts/web.sh --serve    build it, then serve it on 127.0.0.1 (prints the address)
#   scripts/web.sh --tests    also build the test suites for node and install the browser test's
#                             Chromium and page driver (used by scripts/ci/web.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0
tests=OFF
for a in "$@"; do
  case "$a" in
  --serve) serve=1 ;;
  --tests) tests=ON ;;
  *) echo "usage: scripts/web.sh [--serve] [--tests]" >&2; exit 2 ;;
  esac
done

PACKAGES=(emscripten cmake make python3 dpkg-dev googletest nlohmann-json3-dev fonts-mplus)
missing=()
if [ "$tests" = ON ]; then
  PACKAGES+=(chromium)
  command -v npm >/dev/null || missing+=(npm)
fi
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [ "$tests" = ON ]; then
  # puppeteer-core, pinned by tests/web/package-lock.json (node's own npm).
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi

deps="$(scripts/web/deps.sh | tail -1)"
source scripts/web/emenv.sh

BUILD_DIR="${RW_WEB_BUILD_DIR:-build-web}"
JOBS="${RW_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
source scripts/ccache-env.sh
emcmake cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DRW_WEB_DEPS="$deps" \
  -DRW_BUILD_TESTS="$tests" -DRW_BUILD_BENCH=OFF "${CCACHE_LAUNCHER[@]}" "${UNITY_FLAG[@]}" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >"$BUILD_DIR.configure.log" 2>&1 ||
  { cat "$BUILD_DIR.configure.log" >&2; exit 1; }
rm -f "$BUILD_DIR.configure.log"
cmake --build "$BUILD_DIR" -j "$JOBS"

site="$BUILD_DIR/site"
size() { gzip -9c "$site/$1" | wc -c; }
total=$(($(size index.html) + $(size runeward.js) + $(size runeward.wasm) + $(size runeward.data)))
echo "web: site in $site ($((total / 1024)) KiB gzipped)"

if [ "$serve" = 1 ]; then
  port="${RW_WEB_PORT:-8080}"
  echo "web: serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
