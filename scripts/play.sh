#!/usr/bin/env bash
# Installs everything, builds, and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/runeward "$@"
