#!/usr/bin/env bash
# Every C++ file under src, tests, bench and tools is formatted with .clang-format (clang-format 14).
set -euo pipefail
cd "$(dirname "$0")/../.."
files=$(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'tools/*.h' 'tools/*.cpp')
if ! clang-format --dry-run --Werror $files; then
    echo "format check: run clang-format -i on the files above" >&2
    exit 1
fi
echo "format check: every file is formatted"
