#!/usr/bin/env bash
# Installs everything, builds the game alone (tests and benches are built by scripts/test.sh),
# and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
RW_TARGET=runeward scripts/setup.sh build
exec build/runeward "$@"
