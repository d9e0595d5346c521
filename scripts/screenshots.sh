#!/usr/bin/env bash
# Writes the README's screenshots with the game's own `shot` automation.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${1:-build/runeward}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$BIN" --headless --seed 7 --lang en --save-dir "$dir" --script scripts/screenshots.rws
