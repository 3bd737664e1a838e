#!/usr/bin/env bash
# Smoke test of the real program under a virtual X server: start pebbrix in a copy of its
# folder, press "Test", open the last maze ("Otwórz ostatni:"), check that the board leaves the
# test window's diamond count in sight, click a speed arrow, send arrow keys and check that the
# board on the screen changes because of them (so the click did not take the keys away), then
# quit. Then it opens the largest maze, the smallest and one exactly as wide as the screen ten
# times each with "Otwórz ostatni:" and checks every placement: the board's frame right below the
# test window's frame, on the screen, and a board that fits shown whole, without scroll bars.
#
#   smoke.sh BIN_DIR [--wm] [SCREENSHOT.png]
#
# BIN_DIR holds pebbrix, pct32/ and Maze/. With --wm a window manager (openbox) runs on the
# virtual screen, which then frames and places windows as a desktop does. With SCREENSHOT, the
# first shipped maze is played to its win instead, on a larger screen, and two pictures are
# saved: the game in progress there, and the test window after the win (name-won.png).
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
  work=$2 wm=$3 shot=${4:-}
  cd "$work"
  if [[ $wm == wm ]]; then
    openbox --sm-disable >"$work/wm.txt" 2>&1 &
    wm_pid=$!
    sleep 1.5
    kill -0 $wm_pid || { echo "openbox did not start"; cat "$work/wm.txt"; exit 1; }
  fi
  # The program must draw on this X server, whatever platform the caller's environment names
  # (window tests run with QT_QPA_PLATFORM=offscreen).
  # Its settings and the sound client's runtime files stay in the work folder.
  mkdir -p -m 700 "$work/runtime"
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    ./pebbrix >"$work/out.txt" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; [[ -n ${wm_pid:-} ]] && kill $wm_pid 2>/dev/null || true' EXIT

  find_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }
  same() { [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }
  # Clicks at a point of a window's inside, wherever the window manager put the window. The
  # pointer leaves the point first: --sync waits for a motion, which a pointer already there
  # never makes.
  click_in() {
    xdotool mousemove --window "$1" $(($2 + 5)) $(($3 + 5))
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
  }
  # X, Y, WIDTH, HEIGHT of a window's inside on the screen (xwininfo counts a window manager's
  # frame right).
  geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    WIDTH=$(awk '/Width:/ {print $NF}' <<<"$info")
    HEIGHT=$(awk '/Height:/ {print $NF}' <<<"$info")
  }

  start=$(find_window '^Pebbrix - free')
  sleep 0.5
  click_in "$start" 218 44                          # "Test"
  test_window=$(find_window 'Faza testowa')
  sleep 0.5
  click_in "$test_window" 132 20                    # "Otwórz ostatni:"
  board=$(find_window '^Game : Solve')
  sleep 1.5

  # The board lies below the test window and on the screen; the count (red digits on the test
  # window) is in sight.
  geometry "$test_window"
  test_x=$X test_y=$Y test_bottom=$((Y + HEIGHT))
  geometry "$board"
  board_y=$Y board_bottom=$((Y + HEIGHT)) board_area="${WIDTH}x${HEIGHT}+$X+$Y"
  board_right=$((X + WIDTH))
  screen_height=$(xdotool getdisplaygeometry | cut -d' ' -f2)
  ((board_y >= test_bottom)) || { echo "the board ($board_y) overlaps the test window ($test_bottom)"; exit 1; }
  ((board_bottom <= screen_height)) || { echo "the board ends below the screen ($board_bottom)"; exit 1; }
  import -window root "$work/screen1.png"
  convert "$work/screen1.png" -crop "$board_area" +repage "$work/still1.png"
  red=$(convert "$work/screen1.png" -crop "97x25+$((test_x + 192))+$((test_y + 8))" +repage \
        -fx '(r > 0.8 && g < 0.3 && b < 0.3) ? 1 : 0' -format '%[fx:round(mean * w * h)]' info:)
  ((red >= 10)) || { echo "the diamond count is not in sight ($red red pixels)"; exit 1; }

  # A click on the speed arrow (up: one step slower) must leave the keys with the board.
  click_in "$test_window" 410 14
  sleep 0.8

  if [[ -n $shot ]]; then
    # The winning keys of the maze, one at a time: each in a tick of its own, as the solution's
    # ticks are in order; an idle tick between two keys changes nothing in this maze. The game
    # is pictured on the way.
    steps=0
    grep -E '^[0-9]+ (left|right|up|down)$' "$work/solution.in" | while read -r _ key; do
      xdotool key "${key^}"
      sleep 1.1
      ((++steps != 30)) || import -window root "$work/game.png"
    done
    sleep 1
    xdotool key Return                              # "Gratulacje !"
    sleep 1
    xdotool key Return                              # "Koniec"
    sleep 1
    import -window root "$work/won.png"
    geometry "$test_window"
    # The test window and the board below it.
    convert "$work/game.png" -crop "${board_right}x$((board_bottom + 4))+0+0" +repage "$shot"
    convert "$work/won.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "${shot%.png}-won.png"
  else
    import -window root -crop "$board_area" +repage "$work/still2.png"
    for key in Right Right Down Down; do
      xdotool key "$key"; sleep 0.5
    done
    sleep 0.6
    import -window root -crop "$board_area" +repage "$work/moved.png"
    # Nothing on this board moves by itself: the picture stands still until a key comes.
    same "$work/still1.png" "$work/still2.png" || { echo "the board changed without a key"; exit 1; }
    ! same "$work/still2.png" "$work/moved.png" || { echo "the keys changed nothing"; exit 1; }
  fi
  kill -0 $pid || { echo "pebbrix ended early"; cat "$work/out.txt"; exit 1; }
  echo "pebbrix answered the keys${wm:+ (window manager: $wm)}"
  [[ -z $shot ]] || exit 0
  kill $pid; wait $pid 2>/dev/null || true

  # The window manager's title bar and borders of a window: LEFT RIGHT TOP BOTTOM (none without).
  extents() {
    local e
    e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [[ -n $e ]] && tr ',' ' ' <<<"$e" || echo 0 0 0 0
  }
  screen_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
  # Plays MAZE again and again: "Otwórz ostatni:", check the board, Escape, "Koniec" closed.
  # WIDTH and HEIGHT: the board's inside it must get; 0 where it is larger than the screen.
  reopen() {
    local maze=$1 want_w=$2 want_h=$3 times=$4 i box
    printf '%s\r\n' "$work/Maze/$maze" >"$work/lastsave.txt"
    QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
      ./pebbrix >"$work/out.txt" 2>&1 &
    pid=$!
    start=$(find_window '^Pebbrix - free')
    sleep 0.5
    click_in "$start" 218 44                        # "Test"
    test_window=$(find_window 'Faza testowa')
    sleep 0.5
    for ((i = 1; i <= times; i++)); do
      click_in "$test_window" 132 20                # "Otwórz ostatni:"
      board=$(find_window '^Game : Solve')
      sleep 1.2
      geometry "$test_window"
      read -r _ _ _ tb < <(extents "$test_window")
      test_bottom=$((Y + HEIGHT + tb))
      geometry "$board"
      read -r bl br bt bb < <(extents "$board")
      local where="$maze, opening $i: board ${WIDTH}x$HEIGHT+$X+$Y, frame $bl $br $bt $bb"
      ((Y - bt == test_bottom)) || { echo "$where: not right below the test window ($test_bottom)"; exit 1; }
      ((X >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) ||
        { echo "$where: the board leaves the screen"; exit 1; }
      if ((want_w)); then
        ((WIDTH == want_w && HEIGHT == want_h)) ||
          { echo "$where: not ${want_w}x$want_h, so it scrolls"; exit 1; }
      fi
      xdotool key Escape                            # blown up: "Koniec" once all rests
      box=$(find_window '^Pebbrix pracki')
      xdotool windowactivate --sync "$box" 2>/dev/null || true
      xdotool key Return
      sleep 0.5
    done
    kill $pid; wait $pid 2>/dev/null || true
    echo "$maze: $times openings, each placed right"
  }
  reopen largest.maz 0 0 10
  reopen smallest.maz $((3 * 96)) $((3 * 96)) 10
  reopen exact.maz "$screen_width" 320 10
  exit 0
fi

bin_dir=$(cd "$1" && pwd)
shift
wm=""
if [[ ${1:-} == --wm ]]; then
  command -v openbox >/dev/null || { echo "openbox is missing: bash scripts/dev install"; exit 1; }
  wm=wm
  shift
fi
shot=${1:+$(cd "$(dirname "$1")" && pwd)/$(basename "$1")}
if [[ -n $shot ]]; then
  # A plain folder name, as it shows in the test window on the pictures.
  work=/tmp/pebbrix
  [[ ! -e $work ]] || { echo "$work is in the way"; exit 1; }
  mkdir "$work"
else
  work=$(mktemp -d)
fi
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
  # The first two shipped mazes, so that "Dalej" offers the second after the first is won.
  cp "$bin_dir/Maze/1-pierwsze-kroki/01-first-steps.maz" \
    "$bin_dir/Maze/1-pierwsze-kroki/02-mind-the-stones.maz" "$work/Maze/"
  cp "$(dirname "$0")/../solutions/1-pierwsze-kroki/01-first-steps.in" "$work/solution.in"
  maze=$work/Maze/01-first-steps.maz
  screen=1280x1024
else
  write_maze "$work/Maze/smoke.maz" 0 \
    "=========" \
    "=P::::::=" \
    "=:::::::=" \
    "=:::O:::=" \
    "=:::::::=" \
    "========="
  maze=$work/Maze/smoke.maz
  screen=1024x768
  # The largest maze (81 x 61, grass), the smallest (3 x 3) and one exactly as wide as the
  # screen at 1x (32 cells of 32 pixels on 1024).
  grass=$(printf ':%.0s' {1..79})
  rows=("=$(printf '=%.0s' {1..79})=" "=P${grass:1}=")
  for ((y = 2; y < 60; y++)); do rows+=("=$grass="); done
  rows+=("${rows[0]}")
  write_maze "$work/Maze/largest.maz" 0 "${rows[@]}"
  write_maze "$work/Maze/smallest.maz" 0 "===" "=P=" "==="
  wide=$(printf ':%.0s' {1..30})
  write_maze "$work/Maze/exact.maz" 0 "=$(printf '=%.0s' {1..30})=" "=P${wide:1}=" \
    "=$wide=" "=$wide=" "=$wide=" "=$wide=" "=$wide=" "=$wide=" "=$wide=" \
    "=$(printf '=%.0s' {1..30})="
fi
printf '%s\r\n' "$maze" >"$work/lastsave.txt"

xvfb-run -a -s "-screen 0 ${screen}x24" "$0" --inside "$work" "$wm" "$shot"
