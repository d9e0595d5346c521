#!/usr/bin/env bash
# CI's browser step: builds the site and the test suites for WebAssembly (so a C++ feature the
# older toolchain lacks fails at once), runs the suites and the automation scripts under node,
# then plays the site in headless Chromium. Screenshots land in build-web/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."

start=$(date +%s)
scripts/web.sh --tests
echo "ci web: built in $(($(date +%s) - start)) s"

source scripts/web/emenv.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-web --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
echo "ci web: node suites done at $(($(date +%s) - start)) s"

rm -rf build-web/artifacts
node tests/web/smoke.mjs build-web/site build-web/artifacts
echo "ci web: done in $(($(date +%s) - start)) s"
