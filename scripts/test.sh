#!/usr/bin/env bash
# Installs everything, builds, and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
scripts/ci/include-check.sh
scripts/ci/format-check.sh
scripts/ci/shuffle.sh build
scripts/ci/sanitize.sh
scripts/ci/fuzz.sh
scripts/ci/content-drift.sh
scripts/ci/web.sh
