#!/usr/bin/env bash
# Draws the pictures of a paused game: the first shipped maze, walked part of its way and paused
# with P, below the test window that says "Pauza" (OUT.png); then that game watched again with
# "Powtórka" at ×2, paused and stepped one tick (OUT-replay.png). The real program on a virtual X
# server with a window manager, as the other game pictures.
#
#   paused.sh BIN_DIR OUT.png
#
# BIN_DIR holds pebbrix and pct32/ (the build folder's bin); the maze and its replay come from
# the source tree.
set -euo pipefail
source "$(cd "$(dirname "$0")/../../tests/xvfb" && pwd)/common.sh"

if [[ ${1:-} == --inside ]]; then
  work=$2 shot=$3
  cd "$work"
  start_window_manager "$work"
  mkdir -p -m 700 "$work/runtime"
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    ./pebbrix >"$work/out.txt" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; kill $wm_pid 2>/dev/null || true' EXIT

  start=$(find_window '^Pebbrix - free')
  sleep 0.5
  click_in "$start" 218 44                          # "Test"
  test_window=$(find_window 'Faza testowa')
  sleep 0.5
  click_in "$test_window" 132 20                    # "Otwórz ostatni:"
  board=$(find_window '^Game : Solve')
  sleep 1.5
  # The first keys of the winning replay, one tick each, then the pause.
  grep -E '^[0-9]+ (left|right|up|down)$' "$work/solution.in" | head -24 |
    while read -r _ key; do
      xdotool key "${key^}"
      sleep 1.1
    done
  sleep 1
  xdotool key p
  sleep 1.5
  import -window root "$work/screen.png"
  geometry "$board"
  convert "$work/screen.png" -crop "$((X + WIDTH))x$((Y + HEIGHT + 4))+0+0" +repage "$shot"

  # The game closed with the board (the window manager's close), watched again at ×2.
  xdotool key p
  sleep 0.5
  xdotool key alt+F4
  sleep 1.5
  click_in "$test_window" 233 101                   # "Powtórka"
  board=$(find_window '^Game : Solve')
  sleep 0.5
  click_in "$test_window" 361 129                   # "×2"
  sleep 6
  xdotool key p
  sleep 0.5
  xdotool key Right                                 # one tick on
  sleep 1
  import -window root "$work/replay.png"
  geometry "$board"
  convert "$work/replay.png" -crop "$((X + WIDTH))x$((Y + HEIGHT + 4))+0+0" +repage \
    "${shot%.png}-replay.png"
  kill -0 $pid || { echo "pebbrix ended early"; cat "$work/out.txt"; exit 1; }
  exit 0
fi

bin_dir=$(cd "$1" && pwd)
shot=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
require_openbox
# A plain folder name, as it shows in the test window on the picture.
work=/tmp/pebbrix
[[ ! -e $work ]] || { echo "$work is in the way"; exit 1; }
mkdir "$work"
trap 'rm -rf "$work"' EXIT
cp "$bin_dir/pebbrix" "$work/"
cp -r "$bin_dir/pct32" "$work/"
mkdir "$work/Maze"
sources=$(cd "$(dirname "$0")/../.." && pwd)
cp "$sources/data/Maze/1-pierwsze-kroki/01-first-steps.maz" "$work/Maze/"
cp "$sources/tests/solutions/1-pierwsze-kroki/01-first-steps.in" "$work/solution.in"
printf '%s\r\n' "$work/Maze/01-first-steps.maz" >"$work/lastsave.txt"

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$work" "$shot"
