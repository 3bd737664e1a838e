#!/usr/bin/env bash
# Compares what pebbrix-cli prints for a set of games with what it printed when the cases were
# recorded: the layers after every tick, the events, and a hash of the board picture after every
# frame. The cases are the sample mazes played by their winning replays and the random mazes
# beside this script with their random input (every tile code, clicks, keys in any frame,
# Escape, quits). A change of the game's rules, timing or drawing shows here as a changed line.
#
#   recorded_output.sh BIN_DIR SOURCE_DIR            compare
#   recorded_output.sh BIN_DIR SOURCE_DIR --record   write recorded.txt anew (for the cases it
#                                                     names already)
set -euo pipefail
bin=$1
src=$2
mode=${3:-compare}
here="$src/tests/cli/recorded_output"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The recorded cases, by name: random-NN beside this script, the others a sample maze and its
# replay, wherever the collection keeps them.
cases() {
  local name maze input
  for name in $(cut -d' ' -f1 "$here/recorded.txt" | uniq); do
    if [ -f "$here/$name.maz" ]; then
      maze="$here/$name.maz"
      input="$here/$name.in"
    else
      maze=$(find "$src/data/Maze" -name "$name.maz" -print -quit)
      input=$(find "$src/tests/solutions" -name "$name.in" -print -quit)
    fi
    [ -n "$maze" ] && [ -n "$input" ] || { echo "$name: no maze or no replay" >&2; exit 1; }
    echo "$name|$maze|$input"
  done
}

digest() { # name kind args...
  local name=$1 kind=$2
  shift 2
  "$bin/pebbrix-cli" run "$@" >"$work/out" 2>"$work/err" || {
    echo "$name $kind: pebbrix-cli failed: $(cat "$work/err")" >&2
    exit 1
  }
  echo "$name $kind $(sha256sum <"$work/out" | cut -c1-64) $(stat -c %s "$work/out")"
}

{
  while IFS='|' read -r name maze input; do
    # A replay without its own seed gets one, so that its lava (if any) is the same every time.
    seed=()
    grep -q '^seed ' "$input" || seed=(--seed 7)
    digest "$name" layers "$maze" --input "$input" "${seed[@]}" --trace --format layers
    digest "$name" events "$maze" --input "$input" "${seed[@]}" --events
    digest "$name" frames "$maze" --input "$input" "${seed[@]}" --frames
  done < <(cases)
} >"$work/now.txt"

if [ "$mode" = --record ]; then
  cp "$work/now.txt" "$here/recorded.txt"
  echo "recorded $(wc -l <"$here/recorded.txt") outputs"
  exit 0
fi
if diff -u "$here/recorded.txt" "$work/now.txt"; then
  echo "$(wc -l <"$here/recorded.txt") outputs as recorded"
else
  echo "pebbrix-cli prints something else than it did when the cases were recorded" >&2
  exit 1
fi
