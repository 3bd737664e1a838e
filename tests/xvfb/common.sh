# Helpers of the tests under a virtual X server (smoke.sh, windows.sh, and the picture maker
# tools/screenshots/paused.sh); sourced, not run.

# Stops with a word on what to install when there is no openbox.
require_openbox() {
  command -v openbox >/dev/null || { echo "openbox is missing: bash scripts/dev install"; exit 1; }
}

# Starts openbox on the virtual screen, its output in WORK/wm.txt and its process in wm_pid, and
# waits up to 5 s until it manages the screen.
start_window_manager() {
  local work=$1 i
  openbox --sm-disable >"$work/wm.txt" 2>&1 &
  wm_pid=$!
  for ((i = 0; i < 50; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  kill -0 $wm_pid || { echo "openbox did not start"; cat "$work/wm.txt"; exit 1; }
}

# Writes a .maz file from rows of tile characters (quota first): . empty, # wall, : grass,
# = border wall, P player, * diamond, E exit door, O stone, B butterfly, M magic wall, D devil,
# L lava, Q bomb.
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

# The first visible window whose title matches, waiting up to 10 s for it.
find_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }

# Two pictures with no pixel different.
same() { [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }

# Clicks at a point of a window's inside, wherever the window manager put the window. The
# pointer leaves the point first: --sync waits for a motion, which a pointer already there
# never makes.
click_in() {
  xdotool mousemove --window "$1" $(($2 + 5)) $(($3 + 5))
  xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

# X, Y, WIDTH, HEIGHT of a window's inside on the screen (xwininfo counts a window manager's
# frame right, xdotool does not).
geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  WIDTH=$(awk '/Width:/ {print $NF}' <<<"$info")
  HEIGHT=$(awk '/Height:/ {print $NF}' <<<"$info")
}
