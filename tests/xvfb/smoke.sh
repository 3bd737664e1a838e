#!/usr/bin/env bash
# Smoke test of the real program under a virtual X server: start pebbrix in a copy of its
# folder, press "Test", open the last maze ("Otwórz ostatni:"), send arrow keys and check that
# the board on the screen changes because of them, then quit.
#
#   smoke.sh BIN_DIR [SCREENSHOT.png]
#
# BIN_DIR holds pebbrix and pct32/. With SCREENSHOT, a livelier maze is played instead and a
# picture of the game in progress is saved there.
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
  work=$2 shot=${3:-}
  cd "$work"
  # The program must draw on this X server, whatever platform the caller's environment names
  # (window tests run with QT_QPA_PLATFORM=offscreen).
  QT_QPA_PLATFORM=xcb ./pebbrix >"$work/out.txt" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT

  find_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }
  same() { [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }

  find_window '^Pebbrix - free' >/dev/null
  # Without a window manager every window sits where the program puts it: the start window
  # and then the test window at the top-left corner.
  xdotool mousemove 218 44 click 1                  # "Test"
  find_window 'Faza testowa' >/dev/null
  sleep 0.3
  xdotool mousemove 132 20 click 1                  # "Otwórz ostatni:"
  board=$(find_window '^Game : Solve')
  xdotool windowfocus --sync "$board"
  sleep 1.2
  import -window root "$work/still1.png"
  sleep 0.6
  import -window root "$work/still2.png"

  if [[ -n $shot ]]; then
    for key in Right Right Right Right Right Right; do
      xdotool key "$key"; sleep 0.45
    done
    xdotool key Right; sleep 0.25
    import -window root "$shot"
  else
    for key in Right Right Down Down; do
      xdotool key "$key"; sleep 0.5
    done
    sleep 0.6
    import -window root "$work/moved.png"
    # Nothing on this board moves by itself: the picture stands still until a key comes.
    same "$work/still1.png" "$work/still2.png" || { echo "the board changed without a key"; exit 1; }
    ! same "$work/still1.png" "$work/moved.png" || { echo "the keys changed nothing"; exit 1; }
  fi
  kill -0 $pid || { echo "pebbrix ended early"; cat "$work/out.txt"; exit 1; }
  echo "pebbrix answered the keys"
  exit 0
fi

bin_dir=$(cd "$1" && pwd)
shot=${2:+$(cd "$(dirname "$2")" && pwd)/$(basename "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$bin_dir/pebbrix" "$work/"
cp -r "$bin_dir/pct32" "$work/"
mkdir "$work/Maze"

# Writes a .maz file from rows of tile characters (quota first).
write_maze() {
  local file=$1 quota=$2
  shift 2
  local rows=("$@") x y c code
  local width=${#rows[0]} height=${#rows[@]}
  {
    printf '%3d%4d%4d\r\n' $((width - 1)) $((height - 1)) "$quota"
    for ((x = 0; x < width; x++)); do
      for ((y = 0; y < height; y++)); do
        c=${rows[y]:x:1}
        case $c in
          .) code=1 ;; '#') code=5 ;; :) code=6 ;; =) code=8 ;; P) code=22 ;; '*') code=66 ;;
          E) code=102 ;; O) code=104 ;; B) code=111 ;; M) code=151 ;; D) code=152 ;; L) code=153 ;;
          Q) code=200 ;; *) code=1 ;;
        esac
        printf '%4d' "$code"
      done
      printf '\r\n'
    done
  } >"$file"
}

if [[ -n $shot ]]; then
  write_maze "$work/Maze/showcase.maz" 6 \
    "=====================" \
    "=P:*::*:::O::::#::*E=" \
    "=::::::::::::::#::::=" \
    "=:O::######:::::O:::=" \
    "=::::#....#::*::::::=" \
    "=::*:#.B..#:::::Q:::=" \
    "=::::#....#:O:::::::=" \
    "=::::######:::D.....=" \
    "=:::*:::::::::......=" \
    "=::::::M::::::::::*:=" \
    "====================="
  maze=$work/Maze/showcase.maz
else
  write_maze "$work/Maze/smoke.maz" 0 \
    "=========" \
    "=P::::::=" \
    "=:::::::=" \
    "=:::O:::=" \
    "=:::::::=" \
    "========="
  maze=$work/Maze/smoke.maz
fi
printf '%s\r\n' "$maze" >"$work/lastsave.txt"

xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$work" "$shot"
