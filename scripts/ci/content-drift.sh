#!/usr/bin/env bash
# The content generators still reproduce the committed content/ exactly.
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 tools/gen_master_content.py
python3 tools/gen_stage_content.py
if [ -n "$(git status --porcelain -- content)" ]; then
    git status --short -- content | head -20
    git --no-pager diff --stat -- content | tail -5
    echo "content drift: the generators' output differs from content/; run them and commit the result" >&2
    exit 1
fi
echo "content drift: the generators reproduce content/"
