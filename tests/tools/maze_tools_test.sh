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

# difficulty.py measures the set and checks the order; a harder maze numbered first is out of
# order until renumber.py swaps the two, carrying their files and their lines along.
printf 'quota 1\nPO *\n== E\n' >"$work/00-pushing.txt"
prove "$work/00-pushing.txt" 9-test >/dev/null || fail "the pushing maze was refused"
ticks=$(sed -n 's/^ticks //p' "$work/tests/solutions/9-test/00-pushing.in")
short=$(sed -n 's/^ticks //p' "$win")
printf '# pars\n00-pushing %s\n01-short %s\n' "$ticks" "$short" >"$work/data/Maze/9-test/pars.txt"
printf '# titles\nTest\n00-pushing Pchanie\n01-short Krótka\n' >"$work/data/Maze/9-test/titles.txt"
difficulty() { python3 "$tools/difficulty.py" --root "$work" --cli "$bin/pebbrix-cli" "$@" 9-test; }
difficulty --write 2>"$work/err" || fail "difficulty --write: $(cat "$work/err")"
grep -q "^00-pushing [0-9]* $ticks 8 push\$" "$work/data/Maze/9-test/difficulty.txt" ||
  fail "the push was not seen: $(cat "$work/data/Maze/9-test/difficulty.txt")"
grep -q "^01-short [0-9]* $short 12 dig\$" "$work/data/Maze/9-test/difficulty.txt" ||
  fail "digging only: $(cat "$work/data/Maze/9-test/difficulty.txt")"
if difficulty --check 2>"$work/err"; then fail "a harder maze before an easier one passed the check"; fi
grep -q "01-short .* comes after 00-pushing .* but is easier" "$work/err" || fail "why: $(cat "$work/err")"
git -C "$work" init -q && git -C "$work" add data tests
python3 "$tools/renumber.py" --root "$work" 9-test 00-pushing=02-pushing 01-short=00-short
[ -e "$work/tests/solutions/9-test/02-pushing.in" ] && [ -e "$work/data/Maze/9-test/00-short.maz" ] ||
  fail "renumber.py did not move the files"
grep -q '^02-pushing Pchanie$' "$work/data/Maze/9-test/titles.txt" || fail "titles: $(cat "$work/data/Maze/9-test/titles.txt")"
difficulty --write && difficulty --check 2>"$work/err" || fail "after renumbering: $(cat "$work/err")"

# No door: the check warns. A diamond sealed in wall: the solver proves it cannot be won.
for drawing in 'quota 1\nP..*\n' 'quota 2\nP.*E\n====\n=*==\n'; do
  printf "$drawing" >"$work/02-bad.txt"
  if prove "$work/02-bad.txt" 9-test >"$work/out" 2>&1; then fail "proved a bad maze: $(cat "$work/out")"; fi
  [ ! -e "$work/tests/solutions/9-test/02-bad.in" ] || fail "a win was kept for a bad maze"
done
echo "maze tools: ok"
