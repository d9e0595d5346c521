#!/usr/bin/env bash
# Runs every test program in random order, so a test that relies on another's leftovers fails.
# Usage: scripts/ci/shuffle.sh [build-dir]. Seeds: RW_SHUFFLE_SEEDS (default: 1 and the day of
# the year, so each day tries a new order); a failure names its seed for --gtest_random_seed.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${1:-build}"
SEEDS="${RW_SHUFFLE_SEEDS:-1 $((10#$(date -u +%j) + 1))}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy RW_CONTENT_DIR="$PWD/content"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
status=0
for seed in $SEEDS; do
    for t in "$BUILD_DIR"/tests_*; do
        [ -x "$t" ] || continue
        if ! out=$("$t" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 2>&1); then
            echo "$out" | grep -E "FAILED|Failure|error" | head -40
            echo "shuffle: $(basename "$t") fails with --gtest_shuffle --gtest_random_seed=$seed"
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "shuffle: every test program passes in shuffled order (seeds $SEEDS)"
exit $status
