#!/bin/bash
# Writes the keyboard / controller focus shots of docs/shots/focus/ in both languages with the
# built game: the town's buttons and menu, the world map, the stage's controller prompts and its
# level-up window.
#   scripts/focus_shots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out=docs/shots/focus
mkdir -p "$out"
for lang in en ja; do
  tmp=$(mktemp -d)
  cat > "$tmp/shots.rws" <<SCRIPT
wait 0.5
key Return
until-scene HomeScene 3
wait 22
key Down
shot $out/town_bar_$lang.png
key Right
key Right
key Return
shot $out/town_menu_$lang.png
key Escape
key Left
key Left
key Return
until-scene MapScene 3
wait 0.6
pad dpdown
pad dpup
shot $out/map_buttons_$lang.png
pad b
pad a
until-scene StageScene 3
pad-down a
wait 2
shot $out/stage_pad_prompts_$lang.png
until-button LvUpDoneButton 240
pad-up a
key Down
shot $out/stage_levelup_$lang.png
SCRIPT
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/runeward" --headless --seed 1 --lang "$lang" \
    --save-dir "$tmp/save" --script "$tmp/shots.rws"
  rm -rf "$tmp"
done
