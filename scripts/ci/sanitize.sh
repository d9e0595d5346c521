#!/usr/bin/env bash
# Builds the game and its suites with AddressSanitizer + UBSan in build-asan and runs the suite.
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS="$(nproc 2>/dev/null || echo 2)"
source scripts/ccache-env.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRW_SANITIZE=ON -DRW_BUILD_BENCH=OFF "${CCACHE_LAUNCHER[@]}" \
  "${UNITY_FLAG[@]}"
cmake --build build-asan -j "$JOBS"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-asan --output-on-failure -j "$JOBS"
