#!/usr/bin/env bash
# Bad flags, broken content, stop signals and a missing font, tried on the real executable.
# Usage: robust_cli.sh RUNEWARD_BINARY SOURCE_DIR
set -u
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
passed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
ok() { passed=$((passed + 1)); }

# expect_exit CODE PATTERN ARGS...: the run ends with CODE and stderr matches PATTERN.
expect_exit() {
    local code=$1 pattern=$2
    shift 2
    timeout -k 5 60 "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
    local got=$?
    if [ "$got" != "$code" ]; then
        fail "$* exited $got, expected $code: $(head -c 400 "$tmp/err")"
    elif ! grep -q -- "$pattern" "$tmp/err"; then
        fail "$*: no '$pattern' in: $(head -c 400 "$tmp/err")"
    else
        ok
    fi
}

# Bad flags: one line, non-zero exit.
while IFS='|' read -r pattern args; do
    read -ra argv <<<"$args"
    timeout -k 5 20 "$bin" --headless --save-dir "$tmp/s" "${argv[@]}" >"$tmp/out" 2>"$tmp/err"
    got=$?
    lines=$(wc -l <"$tmp/err")
    if [ "$got" = 0 ] || [ "$lines" != 1 ] || ! grep -q -- "$pattern" "$tmp/err"; then
        fail "$args: exit $got, $lines lines: $(head -c 300 "$tmp/err")"
    else
        ok
    fi
done <<'CASES'
--content|--content /nonexistent/content-dir
--script|--script /nonexistent/run.rws
--seed|--seed twelve
--seed|--seed 12abc
--lang|--lang fr
--safe-area|--safe-area 1,2,3,x
--safe-area|--safe-area nan,0,100,100
--safe-area|--safe-area 1e30,0,100,100
--safe-area|--safe-area 0,0,100,100,5
CASES

# Broken content: a clear error at start naming file, field and expectation.
broken() { # NAME FILE PYTHON-EDIT
    rm -rf "$tmp/c" && cp -r "$src/content" "$tmp/c"
    python3 - "$tmp/c/$2" "$3" <<'PY'
import json, sys
path, edit = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8") as f:
    doc = json.load(f)
exec(edit)
with open(path, "w", encoding="utf-8") as f:
    json.dump(doc, f)
PY
}
run_script="$tmp/title.rws"
printf 'frames 2\nexpect-scene TitleScene\n' >"$run_script"
broken stage StageMap/Stage1_1.json 'doc["biome"] = 5'
expect_exit 3 'StageMap/Stage1_1: biome: expected a text, found 5' --headless --save-dir "$tmp/s" --content "$tmp/c" --script "$run_script"
broken town TownMap/Town1.json 'doc["art"] = 5'
expect_exit 3 'TownMap/Town1: art: expected a text, found 5' --headless --save-dir "$tmp/s" --content "$tmp/c" --script "$run_script"
broken enemy EnemyObjects/Enemy1.json 'doc["enemyAttackTime"] = "fast"'
expect_exit 3 'EnemyObjects/Enemy1: enemyAttackTime: expected a number' --headless --save-dir "$tmp/s" --content "$tmp/c" --script "$run_script"
broken slot StageMap/Stage1_1.json 'doc["slots"][0]["x"] = 1e300'
expect_exit 3 'slots\[0\].x: expected a number' --headless --save-dir "$tmp/s" --content "$tmp/c" --script "$run_script"
broken master master/Entity_EnemyData_Normal.json 'doc["sheets"][0]["list"][0]["Hp"] = 1e300'
expect_exit 3 'Entity_EnemyData_Normal.json: sheet 0, row 0: field "Hp" has the wrong type: expected an integer' --headless --save-dir "$tmp/s" --content "$tmp/c" --script "$run_script"
# content_check names the same problems and fails.
if [ -x "$(dirname "$bin")/content_check" ]; then
    broken town TownMap/Town2.json 'doc["people"][0]["talkNo"] = "x"'
    "$(dirname "$bin")/content_check" "$tmp/c" >"$tmp/err" 2>&1
    if [ $? = 0 ] || ! grep -q 'TownMap/Town2: people\[0\].talkNo: expected an integer' "$tmp/err"; then
        fail "content_check passed a broken town: $(head -c 300 "$tmp/err")"
    else
        ok
    fi
fi

# SIGTERM and SIGINT end a headless run cleanly.
for sig in TERM INT; do
    "$bin" --headless --save-dir "$tmp/s" >"$tmp/out" 2>"$tmp/err" &
    pid=$!
    for _ in $(seq 1 1200); do
        grep -q "stops it" "$tmp/err" && break
        sleep 0.05
    done
    kill -s "$sig" "$pid"
    ( sleep 60; kill -KILL "$pid" 2>/dev/null ) &
    guard=$!
    wait "$pid"
    got=$?
    kill "$guard" 2>/dev/null
    if [ "$got" != 0 ] || ! grep -q "stopped by signal" "$tmp/err"; then
        fail "SIG$sig: exit $got: $(tail -c 300 "$tmp/err")"
    else
        ok
    fi
done

# No usable font: the message names the font looked for and how to install it; with another
# font installed the game uses it and says so.
mkdir -p "$tmp/nofonts" "$tmp/fc-cache"
cat >"$tmp/fonts-none.conf" <<CONF
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$tmp/nofonts</dir><cachedir>$tmp/fc-cache</cachedir></fontconfig>
CONF
printf 'frames 2\nshot %s\n' "$tmp/shot.png" >"$tmp/shot.rws"
FONTCONFIG_FILE="$tmp/fonts-none.conf" expect_exit 0 'looked for "M PLUS 1".*fonts-mplus' --headless --save-dir "$tmp/s" --script "$tmp/shot.rws"
other=$(fc-list --format '%{file}\n' | grep -i -v mplus | grep -E '\.(ttf|otf)$' | head -1)
if [ -n "$other" ]; then
    mkdir -p "$tmp/onefont" && cp "$other" "$tmp/onefont/"
    sed "s#$tmp/nofonts#$tmp/onefont#" "$tmp/fonts-none.conf" >"$tmp/fonts-one.conf"
    FONTCONFIG_FILE="$tmp/fonts-one.conf" expect_exit 0 '"M PLUS 1" not installed.*fonts-mplus.*texts use' --headless --save-dir "$tmp/s" --script "$tmp/shot.rws"
fi

echo "cli: $passed passed, $failed failed"
[ "$failed" = 0 ]
