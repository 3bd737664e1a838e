#!/usr/bin/env bash
# The same game in WebAssembly: pebbrix-cli built with Emscripten and run by Node.js prints, byte
# for byte, what the native pebbrix-cli prints for every recorded game (the layers after every
# tick, the events, and the frames' picture hashes), the cases of tests/cli/recorded_output.
#
#   same_game.sh NATIVE_BIN_DIR NODE_CLI_JS SOURCE_DIR
set -euo pipefail
native=$1/pebbrix-cli
wasm=$2
src=$3
here="$src/tests/cli/recorded_output"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checked=0
failed=0
compare() { # name kind args...
  local name=$1 kind=$2
  shift 2
  "$native" run "$@" >"$work/native" 2>"$work/native.err" || {
    echo "$name $kind: the native pebbrix-cli failed: $(cat "$work/native.err")" >&2
    return 1
  }
  node "$wasm" run "$@" >"$work/wasm" 2>"$work/wasm.err" || {
    echo "$name $kind: pebbrix-cli under Node.js failed: $(tail -5 "$work/wasm.err")" >&2
    return 1
  }
  if ! cmp -s "$work/native" "$work/wasm"; then
    echo "$name $kind: Node.js prints something else than the native build:" >&2
    diff "$work/native" "$work/wasm" | head -8 >&2
    return 1
  fi
}

for name in $(cut -d' ' -f1 "$here/recorded.txt" | uniq); do
  if [ -f "$here/$name.maz" ]; then
    maze="$here/$name.maz"
    input="$here/$name.in"
  else
    maze=$(find "$src/data/Maze" -name "$name.maz" -print -quit)
    input=$(find "$src/tests/solutions" -name "$name.in" -print -quit)
  fi
  [ -n "$maze" ] && [ -n "$input" ] || { echo "$name: no maze or no replay" >&2; exit 1; }
  # As recorded_output.sh runs them: a replay without a seed of its own gets one.
  seed=()
  grep -q '^seed ' "$input" || seed=(--seed 7)
  for kind in layers events frames; do
    case $kind in
      layers) flags=(--trace --format layers) ;;
      events) flags=(--events) ;;
      frames) flags=(--frames) ;;
    esac
    if compare "$name" "$kind" "$maze" --input "$input" "${seed[@]}" "${flags[@]}"; then
      checked=$((checked + 1))
    else
      failed=$((failed + 1))
    fi
  done
done
echo "same_game: $checked passed, $failed failed"
[ "$failed" -eq 0 ]
