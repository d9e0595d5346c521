#!/usr/bin/env bash
# Every #include under src/ follows the allowed edges of docs/ARCHITECTURE.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 tests/include_check.py
