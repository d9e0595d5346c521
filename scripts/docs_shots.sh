#!/usr/bin/env bash
# Writes every picture under docs/ anew with the built game, each run on a fixed seed and a fresh
# save, so a second run gives the same files:
#   scripts/docs_shots.sh [BUILD_DIR]   (default: build)
# docs/screenshots/ (scripts/screenshots.sh), docs/shots/stage and the town's windows (the shot
# tests), docs/shots/focus (scripts/focus_shots.sh), the script runs of scripts/shots/*.rws, the
# art gallery's crops and the autoplayer's story page.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
for tool in convert identify; do
  command -v "$tool" >/dev/null || { echo "docs_shots: needs ImageMagick's $tool (Debian: imagemagick)" >&2; exit 1; }
done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/start"

# step CMD...: runs one writer quietly; its output is shown when it fails.
step() {
  local log="$tmp/step.log"
  "$@" >"$log" 2>&1 || {
    cat "$log" >&2
    echo "docs_shots: failed: $*" >&2
    exit 1
  }
}

# play NAME LANG WINDOW [FLAG...]: runs scripts/shots/NAME.rws with {lang} and {window} put in.
play() {
  local name=$1 lang=$2 window=$3
  shift 3
  local run="$tmp/$name-$lang-$window"
  mkdir -p "$run"
  sed -e "s/{lang}/$lang/g" -e "s/{window}/$window/g" "scripts/shots/$name.rws" >"$run/script.rws"
  step "$build/runeward" --headless --seed 1 --lang "$lang" --window "$window" --save-dir "$run/save" \
    "$@" --script "$run/script.rws"
}

step scripts/screenshots.sh "$build/runeward"
step env RW_SHOT_DIR=docs/shots/stage "$build/tests_stage" --gtest_filter='*Shots*'
step env RW_SHOT_DIR=docs/shots/town "$build/tests_town" --gtest_also_run_disabled_tests \
  --gtest_filter='*MenuLook*'
step scripts/focus_shots.sh "$build"

play art ja 1334x750
play talk ja 1334x750
play settings en 1334x750
play safe_area en 1334x750 --safe-area 120,30,1094,720
for lang in en ja; do
  play town "$lang" 1334x750
  for window in 800x600 1500x700; do
    play letterbox "$lang" "$window"
  done
done

# The Japanese lettering strips and the roster, cut from the gallery's sheets. The effects sheet
# has one 340 px row per clip; the offsets hold for its present clip list only.
step "$build/runeward" --gallery "$tmp/gallery"
size=$(identify -format '%wx%h' "$tmp/gallery/effects.png")
if [ "$size" != 2580x10540 ]; then
  echo "docs_shots: the gallery's effects sheet is $size, not 2580x10540: its rows moved;" \
    "set the crops of docs/shots/art/ anew" >&2
  exit 1
fi
# crop OUT SHEET CONVERT-ARG...: -strip leaves out the time stamps, so the file repeats.
crop() {
  local out=$1 sheet=$2
  shift 2
  convert "$tmp/gallery/$sheet" "$@" +repage -strip "docs/shots/art/$out"
}
crop level_up_lettering_ja.png effects.png -crop 1300x200+0+6390 # LevelUpJapanese, Wait
crop boss_warning_ja.png effects.png -crop 1300x160+800+8400     # BossAppearJapanese, Show
crop enemy_roster.png roster.png -resize 50%
# The four towns' streets, one above the other.
convert "$tmp/gallery/town"[1-4].png -append -resize 50% +repage -strip docs/shots/art/town_streets.png

# The autoplayer shoots every page of the story talk after a clear; stage 20 ends the story.
step "$build/autoplay" --seed 1 --stages 20 --lang ja --shots "$tmp/story" --out "$tmp/story.tsv"
cp "$tmp/story/S20-2.png" docs/shots/talk/story_ending_2_ja.png

stale=$(find docs -name '*.png' ! -newer "$tmp/start")
if [ -n "$stale" ]; then
  echo "docs_shots: not written by this run:" >&2
  echo "$stale" >&2
  exit 1
fi
