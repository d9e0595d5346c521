#!/bin/bash
# CPU share of the game at rest in a real window on the software renderer, per screen: the
# title, the town with the hero standing, the menu (Items, Status) and Options windows open and
# untouched, the world map. Runs the game under its own Xvfb (1334 x 750) with the game and the
# X server each pinned to one core, lets each screen settle, then reads utime + stime from
# /proc/<pid>/stat over a span and prints the share of one core, for the game and the X server.
# Usage: tools/idle_cpu.sh [build dir]   (env: SETTLE=s SPAN=s GAME_CORE=n X_CORE=n SHOTS=dir)
set -euo pipefail
build=$(realpath "${1:-build}")
settle=${SETTLE:-5}
span=${SPAN:-20}
game_core=${GAME_CORE:-14}
x_core=${X_CORE:-13}
tmp=$(mktemp -d)
display=":$((90 + RANDOM % 400))"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# A save past the opening, so that the town starts at rest.
cat >"$tmp/prep.rws" <<'EOF'
click StartButton
until-scene HomeScene 3
wait 25
click MapMoveButton
until-scene MapScene 3
key Escape
until-scene HomeScene 3
EOF
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/runeward" --save-dir "$tmp/save" --lang en \
    --script "$tmp/prep.rws" >/dev/null

taskset -c "$x_core" Xvfb "$display" -screen 0 1334x750x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xpid=$!
pids+=("$xpid")
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy taskset -c "$game_core" "$build/runeward" \
    --save-dir "$tmp/save" --lang en >"$tmp/game.log" 2>&1 &
gpid=$!
pids+=("$gpid")

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
measure() { # name
    xdotool mousemove 1330 400 # away from every button, so that no hover changes the screen
    sleep "$settle"
    [ -n "${SHOTS:-}" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/$1.png"
    local g0 x0 t0 g1 x1 t1
    g0=$(ticks "$gpid") x0=$(ticks "$xpid") t0=$(date +%s.%N)
    sleep "$span"
    g1=$(ticks "$gpid") x1=$(ticks "$xpid") t1=$(date +%s.%N)
    python3 -c "
hz, s = $(getconf CLK_TCK), $t1 - $t0
print('%-14s game %5.1f %%  X server %5.1f %%' % ('$1', 100 * ($g1 - $g0) / hz / s, 100 * ($x1 - $x0) / hz / s))"
}
click() { xdotool mousemove "$1" "$2" click 1; }

sleep 3 # the window opens and the sound is made (once, into the data directory)
measure title
xdotool key Return # the first key shows the focus on Start, the second presses it
sleep 0.5
xdotool key Return
sleep 3
measure town
click 1212 52 # Menu: opens on its Items tab
measure menu-items
click 215 165 # the Status tab
measure menu-status
xdotool key Escape
sleep 1
click 1212 130 # Options
measure options
xdotool key Escape
sleep 1
click 782 52 # World Map
sleep 2
measure map
