#!/usr/bin/env bash
# Every window and dialog of the real program under a virtual X server: each is opened, used a
# little and closed in every way it has: its button, Escape, and with a window manager the ×
# of its title bar (`wmctrl -c` asks the window manager to close it, as the × does; without one
# there is no ×). After each step the program's windows on the screen must be exactly the ones
# expected, so that none is left over; a game that runs meanwhile must run on and take the keys;
# and closing the start window must end the program within 2 s, also while the help is open.
#
#   windows.sh BIN_DIR [--wm]
#   CASES=REGEX windows.sh ...    only the cases whose names match
#
# BIN_DIR holds pebbrix, pct32/ and Maze/. With --wm a window manager (openbox) runs on the
# virtual screen. Every failure is reported with the window and the way of closing, the checks
# go on, and the screen at each failure is kept in the work folder, whose name is printed.
#
# The windows and dialogs, and how each is closed:
#   start window "Pebbrix - free ver.0.15": "Zakończ program" and × end the program, also while
#     the help is open; Escape leaves it
#   help "Pebbrix: Pomoc" (F1 in every window, "Pomoc" in the test window): Escape and ×
#   designer "Pebbrix : Projekt labiryntu" ("Projekt"): its quit button and ×; Escape leaves it
#     - palette "Paleta obrazków do użycia w projekcie" (with a design): × hides it, "Paleta"
#       shows it again; Escape leaves it; it floats above the designer, never above the
#       program's other windows; "Error at position: 1" when its quota field holds no number
#     - file dialogs, filter "Maze (*.maz)": "Otwórz" (toolbar and editing strip), "Zapisz
#       dzieło", "Zapisz jako…": "Anuluj", Escape, ×; a name typed and Enter opens or saves
#     - "Porzucić niezapisane zmiany?" (quit, ×, "Nowy" and "Otwórz" with unsaved changes):
#       "Nie" (the default: Enter), Escape and × keep the design, "Tak" gives it up
#     - "Ten labirynt ma usterki: … Zapisać mimo to?" (a save of a design with faults), and
#       "Sprawdź"'s message: their buttons, Escape, ×
#     - "Czy da się przejść?": while it searches "Anuluj", Escape and × stop it; once answered
#       "Zamknij", Escape, ×, or "Pokaż", which plays the way in the board
#     - "Graj": the design played in the test window and the board; the status line's buttons
#       of the game played: its file dialog (Przebieg (*.in)) and its replay
#   test window "Pebbrix: Faza testowa" ("Test"): its quit button and ×; Escape leaves it
#     - file dialogs: "Otwórz" (Maze (*.maz)), "Zapisz przebieg", "Otwórz przebieg" (Przebieg
#       (*.in)): "Anuluj", Escape, ×; "bmpSav" saves the board beside the maze, with no dialog
#     - board "Game : Solve": × ends the game quietly; Escape blows the miner up and the game
#       ends with "Koniec"
#     - the game's messages "Gratulacje !" and "Koniec" after a win: OK, Escape, ×; "Koniec"
#       after a blast; "Nie ma mnie :(" (a maze without a miner)
#     - hint "Podpowiedź" (H on the board, "Podpowiedź" in the test window): it closes itself
#       when the answer comes (the way is shown on the board, or "Nie da się już wygrać");
#       "Anuluj", Escape and × stop the search and the game goes on; never two at once
#   chooser "Labirynty" (in the start window and the test window): Escape and ×, or "Graj" and
#     "Losuj", which close it and play; its file dialogs "Dodaj folder" and "Zapisz wylosowany"
# Not reached: the messages of failures (files that cannot be read or written, a broken game).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

if [[ ${1:-} == --inside ]]; then
  work=$2 wm=$3
  cd "$work"
  failures=0 pid=0
  if [[ $wm == wm ]]; then
    start_window_manager "$work"
  fi
  trap '((pid)) && kill $pid 2>/dev/null; [[ -n ${wm_pid:-} ]] && kill $wm_pid 2>/dev/null; true' EXIT
  # Boards at 1x stay clear of the help window at the right; no sound card here.
  mkdir -p -m 700 "$work/runtime"
  mkdir -p "$work/config/Pebbrix" "$work/data" "$work/home" "$work/failures"
  printf '[General]\nzoom=1\nsound=false\n' >"$work/config/Pebbrix/pebbrix.conf"

  # ---- Reporting ----
  fail() {
    failures=$((failures + 1))
    local shot
    shot=$(printf '%s/failures/%02d.png' "$work" "$failures")
    import -window root "$shot" 2>/dev/null
    echo "FAILED: $* (screen: $shot)"
  }

  # ---- The program and its windows ----
  # Starts pebbrix (with ARGS) and waits for its start window. Now and then, on a busy machine,
  # the program cannot reach the X server and ends at once: it is started again then.
  launch() {
    local try
    for try in 1 2 3; do
      QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" ./pebbrix "$@" >>"$work/out.txt" 2>&1 &
      pid=$!
      start=$(wait_for start 10) && return 0
      alive && break
      wait $pid 2>/dev/null
      echo "(pebbrix ended at its start: $(tail -5 "$work/out.txt" | grep -m1 -e qpa -e rror))"
    done
    fail "the start window did not open"
    return 1
  }
  alive() { kill -0 "$pid" 2>/dev/null; }
  gone() { [[ -z $(id_of "$1") ]]; }
  ended() { ! alive; }
  # Milliseconds of the clock, for the deadlines of the waits.
  ms() {
    local t=${EPOCHREALTIME//[.,]/}
    echo $((t / 1000))
  }
  # Runs COMMAND... until it succeeds, for up to MILLISECONDS.
  poll() {
    local until=$(($(ms) + $1))
    shift
    while true; do
      "$@" && return 0
      (($(ms) < until)) || return 1
      sleep 0.05
    done
  }
  # What the program shows, from the ids of its windows on the screen (xdotool) and one
  # listing of every window's title (a question to the server for each window is slow). MODE
  # "kinds": the kinds of the windows in name order, on one line; "id": the id of the first
  # window of KIND; "ids": every window of KIND, one a line.
  query() {
    local ids
    # Top-level windows: children of the root, or of a window manager's frames.
    ids=$(xdotool search --onlyvisible --maxdepth 2 --pid "$pid" 2>/dev/null) || ids=""
    xwininfo -root -tree 2>/dev/null | LC_ALL=C awk -v ids="$ids" -v mode="$1" -v only="${2:-}" '
      function kind(t) {
        if (t ~ /^Pebbrix - free/) return "start"
        if (t ~ /^Pebbrix : Projekt labiryntu/) return "designer"
        if (t == "Paleta obrazków do użycia w projekcie") return "palette"
        if (t == "Pebbrix: Faza testowa") return "test"
        if (t == "Game : Solve") return "board"
        if (t == "Pebbrix: Pomoc") return "help"
        if (t == "Podpowiedź") return "hint"
        if (t == "Labirynty") return "chooser"
        if (t == "Czy da się przejść?") return "solver"
        if (t == "Pebbrix pracki domowe") return "message"
        if (t == "Otwórz" || t == "Zachowaj jako") return "files"
        gsub(/ /, "_", t)
        return "\"" t "\""
      }
      BEGIN {
        n = split(ids, a, "\n")
        for (i = 1; i <= n; i++) if (a[i] != "") want[sprintf("0x%x", a[i])] = a[i]
      }
      $1 in want && match($0, /"[^"]*"/) {
        k = kind(substr($0, RSTART + 1, RLENGTH - 2))
        if (mode == "kinds") {
          for (i = ++count; i > 1 && list[i - 1] > k; i--) list[i] = list[i - 1]
          list[i] = k
        } else if (k == only) {
          print want[$1]
          if (mode == "id") exit
        }
        delete want[$1]
      }
      END {
        if (mode != "kinds") exit
        line = ""
        for (i = 1; i <= count; i++) line = line (i > 1 ? " " : "") list[i]
        print line
      }'
  }
  kinds() { query kinds; }
  id_of() { query id "$1"; }
  found_kind() {
    found=$(id_of "$1")
    [[ -n $found ]]
  }
  # The window found holds still: a window manager places a new window after it appeared.
  holds_still() {
    local now
    now=$(xwininfo -id "$found" 2>/dev/null | awk '/Absolute|Width:|Height:/ {printf "%s ", $NF}')
    [[ -n $now && $now == "$last_place" ]] && return 0
    last_place=$now
    return 1
  }
  # Waits up to SECONDS (3) for a window of KIND on the screen, placed; prints its id.
  wait_for() {
    local limit=$((${2:-3} * 1000))
    last_place=""
    poll "$limit" found_kind "$1" && poll "$limit" holds_still && echo "$found"
  }
  showing_wanted() {
    have=$(kinds)
    [[ $have == "$want" ]]
  }
  # WHAT: the step just taken. Waits up to 3 s until the program shows exactly the windows
  # KIND..., no more and no fewer.
  expect() {
    local what=$1
    shift
    want=$(printf '%s\n' "$@" | LC_ALL=C sort | paste -sd' ' -)
    poll 3000 showing_wanted && return 0
    fail "$what: the windows on the screen are [$have], not [$want]"
    return 1
  }
  # As expect, for a step that must change nothing: it is given time to do something first.
  expect_still() {
    sleep 0.5
    expect "$@"
  }

  # ---- Acting as a user ----
  # Clicks at X Y inside window ID, as click_in does, with the button held down for a moment as a
  # hand does (a window may change between the press and the release), and puts the pointer out
  # of every window afterwards, so that no tooltip comes up; one xdotool for all.
  press() {
    xdotool mousemove --window "$1" $(($2 + 5)) $(($3 + 5)) \
      mousemove --sync --window "$1" "$2" "$3" mousedown 1 sleep "${hold:-0.05}" mouseup 1 \
      mousemove 1275 1019
  }
  # A slower click, as a hand gives the test window's buttons during a game, while the board
  # keeps the keys.
  press_slowly() { hold=0.2 press "$@"; }
  # A point given from the window's bottom right corner.
  press_corner() {
    geometry "$1"
    press "$1" $((WIDTH - $2)) $((HEIGHT - $3))
  }
  # A right click at a point given from the window's bottom right corner.
  right_press_corner() {
    geometry "$1"
    xdotool mousemove --sync --window "$1" $((WIDTH - $2)) $((HEIGHT - $3)) click 3 \
      mousemove 1275 1019
  }
  focus() {
    if [[ $wm == wm ]]; then
      timeout 3 xdotool windowactivate --sync "$1" 2>/dev/null
    else
      timeout 3 xdotool windowfocus --sync "$1" 2>/dev/null
    fi
    true
  }
  key_to() {
    focus "$1"
    xdotool key "$2"
  }
  type_to() {
    focus "$1"
    xdotool type --delay 2 "$2"
    xdotool key Return
  }
  # Closes the window of KIND the WAY given: button, escape or x. The button of a message with
  # one button is OK; of a question "Nie"; of a file dialog, the hint and the solver "Anuluj".
  close_by() {
    local way=$1 kind=$2 id
    id=$(id_of "$kind")
    [[ -n $id ]] || { fail "no $kind to close"; return 1; }
    case $way in
      escape) key_to "$id" Escape ;;
      x) wmctrl -i -c "$id" ;;
      enter) key_to "$id" Return ;;
      button)
        id=$(wait_for "$kind") # clicked where it was put
        case $kind in
          message) press_corner "$id" 51 24 ;;
          files) press_corner "$id" 54 18 ;;
          hint) press_corner "$id" 60 24 ;;
          solver) press_corner "$id" 50 23 ;;
          *) echo "no button known for $kind" >&2; return 1 ;;
        esac
        ;;
    esac
  }
  # The ways a window closes here: its button, Escape, and with a window manager its ×.
  ways() { echo button escape ${wm:+x}; }
  way_name() {
    case $1 in
      button) echo "its button" ;;
      escape) echo "Escape" ;;
      x) echo "×" ;;
      enter) echo "Enter" ;;
    esac
  }

  # ---- The game on the board ----
  # A part of the board window's inside, "WxH+X+Y", as a picture.
  grab_board() {
    local board
    board=$(id_of board)
    [[ -n $board ]] || return 1
    geometry "$board"
    local w=${1%%x*} rest=${1#*x}
    local h=${rest%%+*} ox=${rest#*+}
    local oy=${ox#*+}
    ox=${ox%%+*}
    import -window root -crop "${w}x${h}+$((X + ox))+$((Y + oy))" +repage "$2" 2>/dev/null
  }
  board_changed() {
    grab_board "$crop" "$work/after.png" && ! same "$work/before.png" "$work/after.png"
  }
  # The part of the board that changes within 2 s by itself while the game runs: the butterfly
  # circling at the right of play.maz.
  game_runs() {
    crop=160x160+256+32
    grab_board "$crop" "$work/before.png" || { fail "$1: no board"; return 1; }
    poll 2000 board_changed && return 0
    fail "$1: the game stands still (its butterfly does not move)"
    return 1
  }
  # KEY, typed as a user types it (to whichever window has the keyboard), must move the miner
  # (his corner of the board changes) within 3 s.
  keys_reach_game() {
    crop=224x160+32+32
    grab_board "$crop" "$work/before.png" || { fail "$1: no board"; return 1; }
    xdotool key "$2"
    poll 3000 board_changed && return 0
    fail "$1: the key $2 does not move the miner"
    return 1
  }
  game_over_or_message_closed() {
    local box
    [[ -z $(id_of board) ]] && return 0
    box=$(id_of message)
    [[ -n $box ]] && key_to "$box" Return
    return 1
  }
  # Closes the game's messages with Enter until the game is over (at most 15 s).
  close_messages() {
    poll 15000 game_over_or_message_closed && return 0
    fail "$1: the game does not end"
    return 1
  }
  other_message() {
    local ids
    ids=$(query ids message)
    [[ -n $ids ]] && ! grep -qx "$first_message" <<<"$ids" && found=$(head -1 <<<"$ids")
  }
  # Waits until the message FIRST has gone and another one is up; prints the other's id.
  next_message() {
    first_message=$1
    poll 3000 other_message && echo "$found"
  }

  # ---- Stacking ----
  # The ids of the windows on the screen, the lowest first.
  stacking() {
    if [[ $wm == wm ]]; then
      xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' |
        while read -r w; do printf '%d\n' "$w"; done
    else
      xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}' | tac |
        while read -r w; do printf '%d\n' "$w"; done
    fi
  }
  # The palette floats above the designer only: not above the window of KIND, named WHAT;
  # checked once for each WHAT.
  declare -A stacked=()
  palette_below() {
    local id what=$2 palette order
    [[ -z ${stacked[$what]:-} ]] || return 0
    stacked[$what]=1
    id=$(id_of "$1")
    palette=$(id_of palette)
    [[ -n $palette && -n $id ]] || return 0
    order=$(stacking | grep -n -x -e "$palette" -e "$id" | cut -d: -f2 | paste -sd' ' -)
    [[ $order == "$palette $id" ]] ||
      fail "$what: the palette lies above it (the palette floats above the designer only)"
  }

  # ---- Ending ----
  # Closes the start window (× with a window manager, "Zakończ program" without, or WAY) and
  # waits 2 s for the program to end.
  end_program() {
    local what=$1 way=${2:-${wm:+x}}
    way=${way:-button}
    start=$(id_of start)
    [[ -n $start ]] || { fail "$what: no start window to close"; return 1; }
    if [[ $way == x ]]; then wmctrl -i -c "$start"; else press "$start" 32 32; fi
    if poll 2000 ended; then
      wait $pid 2>/dev/null
      pid=0
      return 0
    fi
    fail "$what, then the start window closed by $(way_name "$way"): pebbrix still runs after 2 s"
    return 1
  }
  # Runs one case in a program of its own. A case that stops at a failure leaves the program in
  # a state the next could not start from: it is ended by force.
  run_case() {
    local name=$1 before=$failures t0=$SECONDS given=()
    shift
    [[ $1 == --open ]] && { given=("$work/Maze/$2"); shift 2; }
    [[ -z ${CASES:-} || $name =~ $CASES ]] || return 0
    if launch "${given[@]}" && "$@"; then
      :
    fi
    if ((pid)) && alive; then
      kill $pid 2>/dev/null
      wait $pid 2>/dev/null
    fi
    pid=0
    echo "$name: $((failures - before)) failed, $((SECONDS - t0)) s"
  }

  # ---- Cases ----
  open_test_window() {
    press "$start" 218 44 # "Test"
    expect "\"Test\"" start test && test_window=$(wait_for test)
  }
  open_designer() {
    press "$start" 112 44 # "Projekt"
    expect "\"Projekt\"" start designer && designer=$(wait_for designer)
  }
  # WHAT: the file dialog that a click at X Y of window OWNER opens, closed in each way; the
  # windows KIND... are those shown without it.
  file_dialog_ways() {
    local what=$1 owner=$2 x=$3 y=$4 way
    shift 4
    for way in $(ways); do
      press "$owner" "$x" "$y"
      expect "$what" "$@" files || return 1
      palette_below files "$what"
      close_by "$way" files
      expect "$what, closed by $(way_name "$way")" "$@" || return 1
    done
  }

  # Escape leaves the start window; its quit button ends the program.
  start_window() {
    key_to "$start" Escape
    expect_still "Escape in the start window" start || return 1
    end_program "the start window" button
  }

  # The help of the start window, closed by Escape and ×; the program ends with it open.
  help_of_start() {
    key_to "$start" F1
    expect "F1 in the start window" start help || return 1
    key_to "$(id_of help)" Escape
    expect "the help window closed by Escape" start
    if [[ $wm == wm ]]; then
      key_to "$start" F1
      expect "F1 in the start window" start help || return 1
      wmctrl -i -c "$(id_of help)"
      expect "the help window closed by ×" start || return 1
    fi
    key_to "$start" F1
    expect "F1 in the start window" start help || return 1
    end_program "with the help window open"
  }

  # The idle designer: Escape leaves it, × and its quit button close it.
  designer_closes() {
    open_designer || return 1
    key_to "$designer" Escape
    expect_still "Escape in the designer" start designer || return 1
    if [[ $wm == wm ]]; then
      wmctrl -i -c "$designer"
      expect "the designer closed by ×" start || return 1
      open_designer || return 1
    fi
    press "$designer" 32 32
    expect "the designer closed by its quit button" start || return 1
    end_program "after the designer"
  }

  # The designer's "Otwórz", its palette, "Sprawdź", the palette's quota message and the
  # question before unsaved changes are given up.
  designer_editing() {
    local way title
    open_designer || return 1
    file_dialog_ways "the designer's \"Otwórz\"" "$designer" 260 20 start designer || return 1
    press "$designer" 260 20
    expect "the designer's \"Otwórz\"" start designer files || return 1
    type_to "$(id_of files)" "$work/Maze/corridor1.maz"
    expect "corridor1.maz opened in the designer" start designer palette || return 1
    palette=$(wait_for palette)
    # The palette floats above the designer.
    [[ $(stacking | grep -n -x -e "$palette" -e "$designer" | cut -d: -f2 | paste -sd' ' -) == \
      "$designer $palette" ]] || fail "the palette lies below the designer"
    key_to "$palette" Escape
    expect_still "Escape in the palette" start designer palette || return 1
    if [[ $wm == wm ]]; then
      wmctrl -i -c "$palette"
      expect_still "the palette closed by ×" start designer
      press "$designer" 323 20 # "Paleta"
      expect "\"Paleta\"" start designer palette || return 1
      palette=$(wait_for palette)
    fi

    for way in $(ways); do
      press "$designer" 244 20 # "Sprawdź"
      expect "\"Sprawdź\"" start designer palette message || return 1
      palette_below message "\"Sprawdź\"'s message"
      close_by "$way" message
      expect "\"Sprawdź\"'s message closed by $(way_name "$way")" start designer palette || return 1
    done

    # "Udostępnij"'s right-click asks for the web page's address; Escape, Enter and × close it.
    local ways_of_text=(escape enter)
    [[ $wm == wm ]] && ways_of_text+=(x)
    for way in "${ways_of_text[@]}"; do
      right_press_corner "$designer" 124 11
      expect "the page's address asked by \"Udostępnij\"" start designer palette message ||
        return 1
      close_by "$way" message
      expect "the page's address closed by $(way_name "$way")" start designer palette || return 1
    done

    # A quota that is no number.
    for way in $(ways); do
      press "$palette" 148 58
      xdotool key ctrl+a
      xdotool type x
      press "$designer" 400 200 # beside the picture: the field loses the focus
      expect "the palette's quota \"x\"" start designer palette message || return 1
      close_by "$way" message
      expect "\"Error at position: 1\" closed by $(way_name "$way")" start designer palette ||
        return 1
    done

    # An unsaved change: a wall at (2, 1).
    press "$palette" 238 25 # "Mur"
    press "$designer" $((2 * 32 + 16)) $((94 + 32 + 16))
    title=$(xdotool getwindowname "$designer")
    [[ $title == *' *' ]] || { fail "a wall placed: the title \"$title\" has no \"*\""; return 1; }
    # The question, after each thing that would lose the change, answered in each way that
    # keeps it.
    local asks=("button 32 32 the designer's quit button" "escape 32 32 the designer's quit button"
      "enter 32 32 the designer's quit button" "escape 32 79 \"Nowy\" of the strip"
      "button 87 79 \"Otwórz\" of the strip")
    [[ $wm == wm ]] && asks+=("x 32 32 the designer's quit button" "enter 0 0 × of the designer")
    local ask x y what
    for ask in "${asks[@]}"; do
      read -r way x y what <<<"$ask"
      if ((x)); then press "$designer" "$x" "$y"; else wmctrl -i -c "$designer"; fi
      expect "$what with unsaved changes" start designer palette message || return 1
      palette_below message "\"Porzucić niezapisane zmiany?\""
      close_by "$way" message
      what="\"Porzucić niezapisane zmiany?\" after $what, answered by $(way_name "$way")"
      expect "$what" start designer palette || return 1
      title=$(xdotool getwindowname "$designer")
      [[ $title == *' *' ]] || fail "$what: the change is gone"
    done
    press "$designer" 32 32
    expect "the designer's quit button with unsaved changes" start designer palette message ||
      return 1
    press_corner "$(wait_for message)" 149 24 # "Tak"
    expect "\"Porzucić niezapisane zmiany?\" answered \"Tak\"" start || return 1
    end_program "after the designer"
  }

  # The help of the designer, where the palette must not cover it. A help left open stays for
  # the next opening; at the end the designer closes with its help open.
  designer_help() {
    local way
    open_designer || return 1
    press "$designer" 196 20 # "Nowy"
    expect "\"Nowy\" in the designer" start designer palette || return 1
    wait_for palette >/dev/null
    for way in escape ${wm:+x} open; do
      key_to "$designer" F1
      expect "F1 in the designer" start designer palette help || return 1
      palette_below help "the designer's help"
      [[ $way == open ]] && break
      close_by "$way" help
      expect "the designer's help closed by $(way_name "$way")" start designer palette
    done
    press "$designer" 32 32
    poll 3000 gone designer || { fail "the designer's quit button: the designer stays"; return 1; }
    end_program "after the designer, closed with its help open"
  }

  # "Zapisz dzieło" and "Zapisz jako…" of a design with a fault (no diamonds to collect).
  designer_saving() {
    local way
    open_designer || return 1
    press "$designer" 196 20 # "Nowy"
    expect "\"Nowy\" in the designer" start designer palette || return 1
    for way in $(ways); do
      press "$designer" 488 32 # "Zapisz dzieło"
      expect "\"Zapisz dzieło\" of a design with a fault" start designer palette message ||
        return 1
      close_by "$way" message
      expect "\"Zapisać mimo to?\" answered by $(way_name "$way")" start designer palette ||
        return 1
    done
    for way in $(ways); do
      press "$designer" 488 32
      expect "\"Zapisz dzieło\"" start designer palette message || return 1
      press_corner "$(wait_for message)" 149 24 # "Tak"
      expect "\"Zapisać mimo to?\" answered \"Tak\"" start designer palette files || return 1
      palette_below files "the save dialog of \"Zapisz dzieło\""
      close_by "$way" files
      expect "the save dialog of \"Zapisz dzieło\" closed by $(way_name "$way")" \
        start designer palette || return 1
    done
    press "$designer" 488 32
    expect "\"Zapisz dzieło\"" start designer palette message || return 1
    press_corner "$(wait_for message)" 149 24
    expect "\"Zapisać mimo to?\" answered \"Tak\"" start designer palette files || return 1
    type_to "$(id_of files)" "$work/Maze/made"
    expect "\"Zapisz dzieło\" to made" start || return 1
    [[ -f $work/Maze/made.maz ]] || fail "\"Zapisz dzieło\" to made: no made.maz"

    open_designer || return 1
    press "$designer" 232 44 # "Otwórz ostatni :"
    expect "\"Otwórz ostatni :\" in the designer" start designer palette || return 1
    press "$designer" 164 79 # "Zapisz jako…"
    expect "\"Zapisz jako…\"" start designer palette message || return 1
    press_corner "$(wait_for message)" 149 24
    expect "\"Zapisać mimo to?\" answered \"Tak\"" start designer palette files || return 1
    type_to "$(id_of files)" "$work/Maze/made2"
    expect "\"Zapisz jako…\" to made2" start designer palette || return 1
    [[ -f $work/Maze/made2.maz ]] || fail "\"Zapisz jako…\" to made2: no made2.maz"
    press "$designer" 32 32
    expect "the designer's quit button after a save" start || return 1
    end_program "after the designer"
  }

  # "Czy da się przejść?" answered and while it searches; "Pokaż"; "Graj", and the game it
  # played saved and watched from the status line.
  designer_solver() {
    local way
    open_designer || return 1
    press "$designer" 260 20
    expect "the designer's \"Otwórz\"" start designer files || return 1
    type_to "$(id_of files)" "$work/Maze/corridor1.maz"
    expect "corridor1.maz opened in the designer" start designer palette || return 1
    for way in $(ways) pokaz; do
      press "$designer" 210 44 # "Czy da się przejść?"
      expect "\"Czy da się przejść?\"" start designer palette solver || return 1
      palette_below solver "\"Czy da się przejść?\""
      sleep 0.8 # the answer: a way in 5 ticks, found at once
      if [[ $way == pokaz ]]; then
        press_corner "$(wait_for solver)" 138 23 # "Pokaż"
        expect "\"Pokaż\"" start designer test board || return 1
        close_messages "the way shown" || return 1
        expect "the way shown to its end" start designer palette || return 1
      else
        close_by "$way" solver # its button: "Zamknij"
        expect "\"Czy da się przejść?\" answered, closed by $(way_name "$way")" \
          start designer palette || return 1
      fi
    done
    press "$designer" 87 79 # "Otwórz" of the strip
    expect "\"Otwórz\" of the strip" start designer palette files || return 1
    type_to "$(id_of files)" "$work/Maze/field.maz"
    expect "field.maz opened in the designer" start designer palette || return 1
    for way in $(ways); do
      press "$designer" 210 44
      expect "\"Czy da się przejść?\"" start designer palette solver || return 1
      sleep 0.3 # searching: this maze keeps it busy longer than the test
      close_by "$way" solver
      expect "\"Czy da się przejść?\" searching, stopped by $(way_name "$way")" \
        start designer palette || return 1
    done
    press "$designer" 163 20 # "Graj"
    expect "\"Graj\"" start designer test board || return 1
    key_to "$(id_of board)" Escape
    expect "Escape in the design's game" start designer test board message || return 1
    close_messages "the design's game" || return 1
    expect "the design's game over" start designer palette || return 1
    # The status line's buttons of the game just played: save it, watch it.
    geometry "$designer"
    local right=$WIDTH bottom=$HEIGHT
    press "$designer" $((right - 82)) $((bottom - 11)) # "Zapisz przebieg ostatniej gry …"
    expect "the designer's \"Zapisz przebieg\"" start designer palette files || return 1
    close_by escape files
    expect "the designer's \"Zapisz przebieg\" closed by Escape" start designer palette ||
      return 1
    press "$designer" $((right - 82)) $((bottom - 11))
    expect "the designer's \"Zapisz przebieg\"" start designer palette files || return 1
    type_to "$(id_of files)" "$work/Maze/design-game"
    expect "the designer's \"Zapisz przebieg\" to design-game" start designer palette || return 1
    [[ -f $work/Maze/design-game.in ]] || fail "the design's game saved: no design-game.in"
    press "$designer" $((right - 56)) $((bottom - 11)) # "Powtórka ostatniej gry …"
    expect "the design's game watched" start designer test board || return 1
    close_messages "the design's game watched" || return 1
    expect "the design's game watched to its end" start designer palette || return 1
    press "$designer" 32 32
    expect "the designer's quit button" start || return 1
    end_program "after the designer"
  }

  # The test window without a game: Escape leaves it, × and its quit button close it.
  test_window_closes() {
    open_test_window || return 1
    key_to "$test_window" Escape
    expect_still "Escape in the test window" start test || return 1
    if [[ $wm == wm ]]; then
      wmctrl -i -c "$test_window"
      expect "the test window closed by ×" start || return 1
      open_test_window || return 1
    fi
    press "$test_window" 32 32
    expect "the test window closed by its quit button" start || return 1
    end_program "after the test window"
  }

  # "Otwórz", a game with "bmpSav"; the board closed in each way.
  test_window_game() {
    local way
    open_test_window || return 1
    file_dialog_ways "\"Otwórz\" in the test window" "$test_window" 464 20 start test || return 1
    press "$test_window" 464 20
    expect "\"Otwórz\" in the test window" start test files || return 1
    type_to "$(id_of files)" "$work/Maze/play.maz"
    expect "play.maz opened" start test board || return 1
    wait_for board >/dev/null
    game_runs "play.maz opened" || return 1
    keys_reach_game "play.maz opened" Right
    press_slowly "$test_window" 464 44 # "bmpSav"
    expect_still "\"bmpSav\"" start test board || return 1
    poll 2000 test -f "$work/Maze/play.BMP" || fail "\"bmpSav\": no play.BMP beside play.maz"
    game_runs "\"bmpSav\"" && keys_reach_game "\"bmpSav\"" Left

    # The board: × quits the game without a word; Escape ends it with "Koniec" (closed in every
    # way after the win).
    if [[ $wm == wm ]]; then
      wmctrl -i -c "$(id_of board)"
      expect "the board closed by ×" start test || return 1
    else
      press "$test_window" 32 32 # the game quits with the window
      expect "the test window closed during a game" start || return 1
      open_test_window || return 1
    fi
    press "$test_window" 132 20 # "Otwórz ostatni:"
    expect "\"Otwórz ostatni:\"" start test board || return 1
    key_to "$(id_of board)" Escape
    expect "Escape on the board" start test board message || return 1
    close_by button message
    expect "\"Koniec\" closed by its button" start test || return 1
    press "$test_window" 32 32
    expect "the test window closed by its quit button" start || return 1
    end_program "after a game"
  }

  # The help beside a running game: "Pomoc" in the test window and F1 on the board. A help left
  # open stays for the next opening; at the end the test window closes with its help open.
  help_during_game() {
    local way open target x y what
    open_test_window || return 1
    press "$test_window" 464 20
    expect "\"Otwórz\" in the test window" start test files || return 1
    type_to "$(id_of files)" "$work/Maze/play.maz"
    expect "play.maz opened" start test board || return 1
    wait_for board >/dev/null
    local opens=("$test_window 466 129 \"Pomoc\"" "board 0 0 F1 on the board")
    for open in "${opens[@]}"; do
      read -r target x y what <<<"$open"
      for way in escape ${wm:+x}; do
        if [[ $target == board ]]; then key_to "$(id_of board)" F1; else press "$target" "$x" "$y"; fi
        expect "$what during a game" start test board help || return 1
        game_runs "$what during a game" || return 1
        close_by "$way" help
        local closed="the help of $what closed by $(way_name "$way")"
        expect "$closed" start test board && game_runs "$closed" && keys_reach_game "$closed" Right
      done
    done
    [[ -n $(id_of help) ]] || press "$test_window" 466 129
    press "$test_window" 32 32
    poll 3000 gone test ||
      { fail "the test window's quit button with the help open: it stays"; return 1; }
    end_program "after the test window, closed with its help open"
  }

  # A win with its messages; its replay saved and watched; a maze without a miner.
  test_window_messages() {
    local way first next
    open_test_window || return 1
    press "$test_window" 464 20
    expect "\"Otwórz\" in the test window" start test files || return 1
    type_to "$(id_of files)" "$work/Maze/win.maz"
    for way in $(ways); do
      [[ $way == button ]] || press "$test_window" 132 20 # "Otwórz ostatni:"
      expect "win.maz played" start test board || return 1
      focus "$(wait_for board)"
      keys_reach_game "win.maz played" Right || return 1
      sleep 0.6 # the step to the diamond done
      xdotool key Right
      expect "the door reached" start test board message || return 1
      first=$(id_of message)
      close_by "$way" message
      next=$(next_message "$first") ||
        { fail "\"Gratulacje !\" closed by $(way_name "$way"): no \"Koniec\" follows"; return 1; }
      close_by "$way" message
      expect "\"Koniec\" after the win closed by $(way_name "$way")" start test || return 1
    done
    file_dialog_ways "\"Zapisz przebieg\"" "$test_window" 124 101 start test || return 1
    press "$test_window" 124 101
    expect "\"Zapisz przebieg\"" start test files || return 1
    type_to "$(id_of files)" "$work/Maze/won"
    expect "\"Zapisz przebieg\" to won" start test || return 1
    [[ -f $work/Maze/won.in ]] || fail "\"Zapisz przebieg\" to won: no won.in"
    file_dialog_ways "\"Otwórz przebieg\"" "$test_window" 342 101 start test || return 1
    press "$test_window" 342 101
    expect "\"Otwórz przebieg\"" start test files || return 1
    type_to "$(id_of files)" "$work/Maze/won.in"
    expect "won.in opened" start test board || return 1
    close_messages "won.in watched" || return 1
    expect "won.in watched to its end" start test || return 1

    press "$test_window" 464 20
    expect "\"Otwórz\" in the test window" start test files || return 1
    type_to "$(id_of files)" "$work/Maze/nobody.maz"
    expect "a maze without a miner played" start test board message || return 1
    first=$(id_of message)
    close_by escape message
    next=$(next_message "$first") ||
      { fail "\"Nie ma mnie :(\" closed by Escape: no \"Koniec\" follows"; return 1; }
    close_by escape message
    expect "\"Koniec\" after \"Nie ma mnie :(\" closed by Escape" start test || return 1
    press "$test_window" 32 32
    expect "the test window closed by its quit button" start || return 1
    end_program "after the game's messages"
  }

  # The game of a maze given on the command line, as the hint cases start: the Otwórz path is
  # taken elsewhere.
  given_game() {
    expect "$1 given on the command line" start test board || return 1
    test_window=$(wait_for test) board=$(wait_for board)
  }
  # The hint on a maze that keeps the search busy, stopped by WAY.
  hint_stopped() {
    local way=$1
    given_game field.maz || return 1
    key_to "$board" h
    expect "H on the board" start test board hint || return 1
    key_to "$board" h
    expect_still "a hint asked again while one is searched" start test board hint || return 1
    close_by "$way" hint
    expect "the hint's search stopped by $(way_name "$way")" start test board || return 1
    keys_reach_game "the hint's search stopped by $(way_name "$way")" Right || return 1
    press "$test_window" 32 32
    expect "the test window closed during a game" start || return 1
    end_program "after a hint"
  }

  # A hint that finds the way at once: its window goes by itself, the way shows on the board and
  # the game goes on with the next key.
  hint_found() {
    given_game corridor1.maz || return 1
    key_to "$board" h
    expect_still "a hint asked and found at once" start test board || return 1
    keys_reach_game "the hint found" Right || return 1
    press "$test_window" 32 32
    expect "the test window closed during a game" start || return 1
    end_program "after the hint"
  }

  # A hint that proves at once that the maze cannot be won any more says so; asked first by the
  # test window's "Podpowiedź", then by H.
  hint_no_way() {
    local way asked
    given_game corridor2.maz || return 1
    for way in $(ways); do
      if [[ $way == button ]]; then
        asked="\"Podpowiedź\" in the test window"
        press_slowly "$test_window" 454 101
      else
        asked="H on the board"
        key_to "$board" h
      fi
      if ! expect "$asked, on a maze that cannot be won" start test board message; then
        [[ $way == button ]] || return 1
        key_to "$board" h # the rest asked by H
        expect "H on the board, on a maze that cannot be won" start test board message || return 1
      fi
      close_by "$way" message
      expect "\"Nie da się już wygrać\" closed by $(way_name "$way")" start test board || return 1
      keys_reach_game "\"Nie da się już wygrać\" closed by $(way_name "$way")" Right || return 1
    done
    press "$test_window" 32 32
    expect "the test window closed during a game" start || return 1
    end_program "after the hints"
  }

  # "Labirynty" from the start window and from the test window, with its dialogs.
  chooser() {
    local way chooser tall
    for way in escape ${wm:+x}; do
      press "$start" 168 73 # "Labirynty"
      expect "\"Labirynty\" in the start window" start chooser || return 1
      close_by "$way" chooser
      expect "\"Labirynty\" closed by $(way_name "$way")" start || return 1
    done
    press "$start" 168 73
    expect "\"Labirynty\" in the start window" start chooser || return 1
    chooser=$(wait_for chooser)
    geometry "$chooser"
    tall=$HEIGHT # its buttons lie along its bottom edge
    file_dialog_ways "\"Dodaj folder\"" "$chooser" 260 $((tall - 52)) start chooser || return 1
    press "$chooser" 233 $((tall - 24)) # "Losuj"
    wait_for board 20 >/dev/null
    expect "\"Losuj\"" start test board || return 1
    test_window=$(wait_for test)
    press "$test_window" 32 32
    expect "the test window closed during a fresh maze's game" start || return 1

    open_test_window || return 1
    press "$test_window" 458 73 # "Labirynty"
    expect "\"Labirynty\" in the test window" start test chooser || return 1
    chooser=$(wait_for chooser)
    geometry "$chooser"
    tall=$HEIGHT # its buttons lie along its bottom edge
    file_dialog_ways "\"Zapisz wylosowany\"" "$chooser" 342 $((tall - 24)) start test chooser ||
      return 1
    press "$chooser" 342 $((tall - 24))
    expect "\"Zapisz wylosowany\"" start test chooser files || return 1
    type_to "$(id_of files)" "$work/Maze/fresh"
    expect "\"Zapisz wylosowany\" to fresh" start test chooser || return 1
    [[ -f $work/Maze/fresh.maz && -f $work/Maze/fresh.in ]] ||
      fail "\"Zapisz wylosowany\" to fresh: no fresh.maz and fresh.in"
    press "$chooser" 37 $((tall - 52)) # "Graj"
    expect "\"Graj\" in \"Labirynty\"" start test board || return 1
    press "$test_window" 32 32
    expect "the test window closed during a game" start || return 1
    end_program "after \"Labirynty\""
  }

  run_case "start window" start_window
  run_case "help of the start window" help_of_start
  run_case "designer" designer_closes
  run_case "designer: editing" designer_editing
  run_case "designer: help" designer_help
  run_case "designer: saving" designer_saving
  run_case "designer: solver" designer_solver
  run_case "test window" test_window_closes
  run_case "test window: game" test_window_game
  run_case "test window: help beside a game" help_during_game
  run_case "test window: messages" test_window_messages
  for way in $(ways); do
    run_case "hint stopped by $(way_name "$way")" --open field.maz hint_stopped "$way"
  done
  run_case "hint found" --open corridor1.maz hint_found
  run_case "hint: no way" --open corridor2.maz hint_no_way
  run_case "Labirynty" chooser

  ((failures == 0)) || { echo "$failures checks failed${wm:+ (window manager: $wm)}"; exit 1; }
  echo "every window and dialog opened and closed${wm:+ (window manager: $wm)}"
  exit 0
fi

bin_dir=$(cd "$1" && pwd)
wm=""
if [[ ${2:-} == --wm ]]; then
  require_openbox
  wm=wm
fi
work=$(mktemp -d)
cp "$bin_dir/pebbrix" "$work/"
cp -r "$bin_dir/pct32" "$work/"
mkdir "$work/Maze" "$work/own"
# A field to dig with a butterfly circling at the right, which moves while the game runs.
write_maze "$work/Maze/play.maz" 0 \
  "==============" \
  "=P:::::######=" \
  "=:::::::#B..#=" \
  "=:::::::#.#.#=" \
  "=:::::::#...#=" \
  "=:::::::#####=" \
  "=============="
write_maze "$work/Maze/win.maz" 1 "=====" "=P*E=" "====="
write_maze "$work/Maze/nobody.maz" 0 "=====" "=:*E=" "====="
# A hint finds the way at once; with a quota of 2 it proves at once that there is none.
write_maze "$work/Maze/corridor1.maz" 1 "=======" "=P.*.E=" "======="
write_maze "$work/Maze/corridor2.maz" 2 "=======" "=P.*.E=" "======="
# A field of grass to dig for ever: the second diamond must come from a butterfly that no blast
# can reach, which no quick look shows; the search goes on until it is stopped.
grass=$(printf ':%.0s' {1..20})
field=("$(printf '=%.0s' {1..22})")
for ((y = 1; y < 12; y++)); do field+=("=$grass="); done
field+=("${field[0]}")
field[1]="=P${grass:1}="
field[5]="=${grass:0:10}*${grass:11}="
field[9]="=${grass:0:11}###${grass:14}="
field[10]="=${grass:0:11}#B#${grass:14}="
field[11]="=${grass:0:11}###${grass:14:5}E="
write_maze "$work/Maze/field.maz" 2 "${field[@]}"
write_maze "$work/own/own.maz" 0 "=====" "=P:E=" "====="

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$work" "$wm"
status=$?
if ((status == 0)); then
  rm -rf "$work"
else
  rm -rf "$work/pebbrix" "$work/pct32" # what is worth keeping is small
  echo "The screens of the failures and the program's output are in $work"
fi
exit $status
