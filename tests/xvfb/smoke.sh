#!/usr/bin/env bash
# Smoke test of the real program under a virtual X server: start pebbrix in a copy of its
# folder, press "Test", open the last maze ("Otwórz ostatni:"), check that the board leaves the
# test window's diamond count in sight, click a speed arrow, send arrow keys and check that the
# board on the screen changes because of them (so the click did not take the keys away), then
# quit. Then it opens the largest maze, the smallest and one exactly as wide as the screen three
# times each with "Otwórz ostatni:" and checks every placement: the board's frame right below the
# test window's frame, on the screen, and a board that fits shown whole, without scroll bars.
# On a failure the work folder, with the pictures taken on the way, is kept and named.
#
#   smoke.sh BIN_DIR [--wm] [SCREENSHOT.png]
#
# BIN_DIR holds pebbrix, pct32/ and Maze/. With --wm a window manager (openbox) runs on the
# virtual screen, which then frames and places windows as a desktop does. With SCREENSHOT, the
# first shipped maze is played to its win instead, on a larger screen, and two pictures are
# saved: the game in progress there, and the test window after the win (name-won.png).
set -euo pipefail
source "$(cd "$(dirname "$0")" && pwd)/common.sh"

if [[ ${1:-} == --inside ]]; then
  work=$2 wm=$3 shot=${4:-}
  cd "$work"
  if [[ $wm == wm ]]; then
    start_window_manager "$work"
  fi
  # The program must draw on this X server, whatever platform the caller's environment names
  # (window tests run with QT_QPA_PLATFORM=offscreen).
  # Its settings, records and the sound client's runtime files stay in the work folder.
  mkdir -p -m 700 "$work/runtime"
  run_pebbrix() {
    QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
      XDG_RUNTIME_DIR="$work/runtime" ./pebbrix >"$work/out.txt" 2>&1 &
    pid=$!
  }
  run_pebbrix
  trap 'kill $pid 2>/dev/null || true; [[ -n ${wm_pid:-} ]] && kill $wm_pid 2>/dev/null || true' EXIT
  # Says what went wrong and keeps the screen beside the pictures taken on the way.
  fail() {
    echo "$*"
    import -window root "$work/failure.png" 2>/dev/null || true
    exit 1
  }

  # A window found, once it holds still: a window manager places a new window after it appeared.
  placed_window() {
    local id last="" now i
    id=$(find_window "$1")
    [[ -n $id ]] || return 1
    for ((i = 0; i < 60; i++)); do
      now=$(xwininfo -id "$id" | awk '/Absolute|Width:|Height:/ {printf "%s ", $NF}')
      [[ $now == "$last" ]] && break
      last=$now
      sleep 0.05
    done
    echo "$id"
  }

  start=$(placed_window '^Pebbrix - free')
  click_in "$start" 218 44                          # "Test"
  test_window=$(placed_window 'Faza testowa')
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
  ((board_y >= test_bottom)) || fail "the board ($board_y) overlaps the test window ($test_bottom)"
  ((board_bottom <= screen_height)) || fail "the board ends below the screen ($board_bottom)"
  import -window root "$work/screen1.png"
  convert "$work/screen1.png" -crop "$board_area" +repage "$work/still1.png"
  red=$(convert "$work/screen1.png" -crop "97x25+$((test_x + 192))+$((test_y + 8))" +repage \
        -fx '(r > 0.8 && g < 0.3 && b < 0.3) ? 1 : 0' -format '%[fx:round(mean * w * h)]' info:)
  ((red >= 10)) || fail "the diamond count is not in sight ($red red pixels)"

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
    same "$work/still1.png" "$work/still2.png" || fail "the board changed without a key"
    ! same "$work/still2.png" "$work/moved.png" || fail "the keys changed nothing"
  fi
  kill -0 $pid || { cat "$work/out.txt"; fail "pebbrix ended early"; }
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
  # What is wrong with the board's placement for opening I of MAZE; nothing when it is right.
  misplaced() {
    local tb bl br bt bb where
    geometry "$test_window"
    read -r _ _ _ tb < <(extents "$test_window")
    test_bottom=$((Y + HEIGHT + tb))
    geometry "$board"
    read -r bl br bt bb < <(extents "$board")
    where="$maze, opening $i: board ${WIDTH}x$HEIGHT+$X+$Y, frame $bl $br $bt $bb"
    if ((Y - bt != test_bottom)); then
      echo "$where: not right below the test window ($test_bottom)"
    elif ((X < 0 || X + WIDTH > screen_width || Y + HEIGHT > screen_height)); then
      echo "$where: the board leaves the screen"
    elif ((want_w && (WIDTH != want_w || HEIGHT != want_h))); then
      echo "$where: not ${want_w}x$want_h, so it scrolls"
    fi
  }
  # Plays MAZE again and again: "Otwórz ostatni:", check the board, Escape, "Koniec" closed.
  # WIDTH and HEIGHT: the board's inside it must get; 0 where it is larger than the screen.
  # The window manager frames the board some time after it appeared and the board may move
  # then: it must come to its place within 3 s and stay there.
  reopen() {
    local maze=$1 want_w=$2 want_h=$3 times=$4 i box wrong t
    printf '%s\r\n' "$work/Maze/$maze" >"$work/lastsave.txt"
    run_pebbrix
    start=$(placed_window '^Pebbrix - free')
    click_in "$start" 218 44                        # "Test"
    test_window=$(placed_window 'Faza testowa')
    for ((i = 1; i <= times; i++)); do
      click_in "$test_window" 132 20                # "Otwórz ostatni:"
      board=$(find_window '^Game : Solve')
      for ((t = 0; t < 30; t++)); do
        wrong=$(misplaced)
        [[ -n $wrong ]] || break
        sleep 0.1
      done
      [[ -n $wrong ]] || { sleep 0.5; wrong=$(misplaced); }
      [[ -z $wrong ]] || fail "$wrong"
      xdotool key Escape                            # blown up: "Koniec" once all rests
      box=$(find_window '^Pebbrix pracki')
      xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
      xdotool key Return
      for ((t = 0; t < 30; t++)); do
        xdotool search --onlyvisible --name '^Game : Solve' >/dev/null || break
        sleep 0.1
      done
    done
    kill $pid; wait $pid 2>/dev/null || true
    echo "$maze: $times openings, each placed right"
  }
  reopen largest.maz 0 0 3
  reopen smallest.maz $((3 * 96)) $((3 * 96)) 3
  reopen exact.maz "$screen_width" 320 3
  exit 0
fi

bin_dir=$(cd "$1" && pwd)
shift
wm=""
if [[ ${1:-} == --wm ]]; then
  require_openbox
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
# On a failure the pictures and the program's output are kept, not the program.
trap 'status=$?; if ((status)); then rm -rf "$work/pebbrix" "$work/pct32"
  echo "The pictures and the program'"'"'s output are in $work"; else rm -rf "$work"; fi' EXIT
cp "$bin_dir/pebbrix" "$work/"
cp -r "$bin_dir/pct32" "$work/"
mkdir "$work/Maze"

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
