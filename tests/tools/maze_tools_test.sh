#!/usr/bin/env bash
# The tools for making a maze by hand: a drawing becomes a .maz that maz2art.py draws back the same,
# prove.py keeps a win that wins it, and refuses a maze the check warns about or the solver cannot
# win, keeping no win for it.
set -euo pipefail
bin=$1
src=$2
tools="$src/tools/mazes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prove() { python3 "$tools/prove.py" "$@" --root "$work" --cli "$bin/pebbrix-cli" --seconds 20; }

# A short way past a stone to two diamonds and the door.
printf 'quota 2\nP.*.O \n..*..E\n' >"$work/01-short.txt"
prove "$work/01-short.txt" 9-test >"$work/out" || fail "the winnable maze was refused: $(cat "$work/out")"
grep -q '^01-short size 8x4 inner 12 .* win [0-9]* states [0-9]*$' "$work/out" || fail "facts: $(cat "$work/out")"
maze="$work/data/Maze/9-test/01-short.maz"
win="$work/tests/solutions/9-test/01-short.in"
"$bin/pebbrix-cli" run "$maze" --input "$win" 2>/dev/null | grep -qx 'message Gratulacje !' || fail "the kept win does not win"
python3 "$tools/maz2art.py" "$maze" >"$work/back.txt"
diff <(tail -n +2 "$work/01-short.txt") <(tail -n +2 "$work/back.txt") >/dev/null ||
  fail "maz2art.py does not draw the maze back: $(cat "$work/back.txt")"
prove "$work/01-short.txt" 9-test --par >"$work/out" || fail "par: $(cat "$work/out")"
grep -q '^01-short par [0-9]* (proven)$' "$work/out" || fail "par: $(cat "$work/out")"

# No door: the check warns. A diamond sealed in wall: the solver proves it cannot be won.
for drawing in 'quota 1\nP..*\n' 'quota 2\nP.*E\n====\n=*==\n'; do
  printf "$drawing" >"$work/02-bad.txt"
  if prove "$work/02-bad.txt" 9-test >"$work/out" 2>&1; then fail "proved a bad maze: $(cat "$work/out")"; fi
  [ ! -e "$work/tests/solutions/9-test/02-bad.in" ] || fail "a win was kept for a bad maze"
done
echo "maze tools: ok"
