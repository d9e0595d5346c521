#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in their own build directory (the main
# build keeps its compiler) and runs each for FUZZ_SECONDS (default 30) on a copy of its seed
# corpus in fuzz/corpus/<target>/. A crash, leak or sanitizer report fails the script; the
# input that caused it is left in build-fuzz/findings/.
# Usage: scripts/ci/fuzz.sh [target...]   e.g. FUZZ_SECONDS=600 scripts/ci/fuzz.sh fuzz_save
set -euo pipefail
cd "$(dirname "$0")/../.."
SECONDS_EACH="${FUZZ_SECONDS:-30}"
BUILD=build-fuzz
JOBS="$(nproc 2>/dev/null || echo 2)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
source scripts/ccache-env.sh
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRW_FUZZ=ON \
  -DRW_BUILD_TESTS=OFF -DRW_BUILD_BENCH=OFF "${CCACHE_LAUNCHER[@]}" "${UNITY_FLAG[@]}" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target "${targets[@]}"
export RW_CONTENT_DIR="$PWD/content" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$BUILD/findings"
for t in "${targets[@]}"; do
  work="$BUILD/corpus/$t"
  mkdir -p "$work"
  cp -n fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  echo "fuzz: $t for ${SECONDS_EACH} s"
  "$BUILD/$t" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$BUILD/findings/$t-" -print_final_stats=1 "$work" 2>"$BUILD/$t.log" ||
    { tail -n 60 "$BUILD/$t.log"; echo "fuzz: $t FAILED"; exit 1; }
  grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$BUILD/$t.log" | sed "s/^/fuzz: $t /"
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
