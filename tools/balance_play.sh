#!/bin/sh
# Measures the balance: plays the campaign with the autoplayer on SEEDS (default 1-8) for both
# strategies, JOBS processes at a time (default 6), keeps the tables in content/balance/ and
# rewrites content/BALANCE.md from them.
#   tools/balance_play.sh [BUILD_DIR]      (default: build)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
SEEDS=${SEEDS:-1-8}
JOBS=${JOBS:-6}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
# A campaign that loses a quest or a stage still writes its table; the page reports it.
for strategy in sensible passive; do
  "$BUILD/autoplay" --strategy "$strategy" --seeds "$SEEDS" --jobs "$JOBS" --out-dir "$OUT" || true
done
rm -rf "$ROOT/content/balance"
mkdir -p "$ROOT/content/balance"
cp "$OUT"/*.tsv "$ROOT/content/balance/"
python3 "$ROOT/tools/gen_master_content.py"
