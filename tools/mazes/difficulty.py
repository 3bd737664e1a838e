#!/usr/bin/env python3
"""Measure how hard each maze of a set is, write it to the set's difficulty.txt, or check that file.

For every maze of data/Maze/SET (in file-name order, the order the chooser shows) it measures:

  states     the solver's effort: the states `pebbrix-cli solve --threads 1` explores before it
             finds a win (with the seed of the maze's replay, or 1); the search is deterministic
  par        the fewest ticks known to win, from the set's pars.txt
  cells      the maze's inner cells, (maxX - 1) * (maxY - 1)
  mechanics  what the replay in tests/solutions wins with, read off `run --trace --events`:
             push (a push event), roll (a stone or diamond moving sideways by itself),
             butterfly (a burst), devil and bomb (a blast where a devil or a bomb was),
             magicwall (a stone or diamond coming out below a magic wall), lava (lava grew);
             "dig" when none of them

and its score, log2(states) + par / cells + 2 * the step of the newest mechanic it uses, the steps
in the order the sets teach them: dig 0, roll 1, push 2, magicwall 3, butterfly 4, devil 5, bomb 6,
lava 7. Every doubling of the search counts 1, a long win on a small board counts, and each thing
more a player must have learnt counts as much as a search four times as long. The scores rise
through a set when none is more than half a point below the one before it (half a doubling of the
search: smaller differences are within what the solver's heuristics vary from maze to maze).

Usage: difficulty.py [--root DIR] [--cli CLI] [--write | --check] [--time-limit SEC] [SET...]
  (no SET: every set of data/Maze, each of which must have its difficulty.txt)
  --root DIR  the source folder (default: the current folder)
  --cli CLI   the pebbrix-cli to run (default: DIR/build/bin/pebbrix-cli)
  --write     write each set's difficulty.txt
  --check     compare each set's difficulty.txt with the measurement, and check that the score
              rises through the set; exit 1 on any difference
Without --write or --check it prints the measurement with the scores.
"""
import math
import os
import re
import subprocess
import sys

STEPS = {'dig': 0, 'roll': 1, 'push': 2, 'magicwall': 3, 'butterfly': 4, 'devil': 5, 'bomb': 6,
         'lava': 7}
SLACK = 0.5
HEADER = '# Trudność: nazwa, stany solvera, ticki wygranej, komórki wewnątrz, mechaniki'


def boards(trace):
    """The board of every tick of a --trace output (board format), keyed by tick."""
    out, tick, rows = {}, None, None
    for line in trace.splitlines():
        m = re.match(r'^tick (\d+) ', line)
        if m:
            tick, rows = int(m.group(1)), []
            out[tick] = rows
        elif rows is not None and line.startswith('='):
            rows.append(line)
        else:
            rows = None
    return out


def rolls(a, b):
    """Whether a stone or diamond moved one cell sideways on its own between boards a and b."""
    for y in range(1, min(len(a), len(b)) - 1):
        for x in range(1, min(len(a[y]), len(b[y])) - 1):
            c = a[y][x]
            if c in 'O*' and b[y][x] != c and b[y][x] != 'P':
                for dx in (-1, 1):
                    if a[y][x + dx] == '.' and b[y][x + dx] == c:
                        return True
    return False


def transmutes(a, b):
    """Whether something fell through a magic wall between boards a and b."""
    for y in range(1, min(len(a), len(b)) - 1):
        for x in range(min(len(a[y]), len(b[y]), len(a[y + 1]), len(b[y + 1]))):
            # Whatever stood below (a creature walking off) gives way to what came through.
            if b[y][x] == 'M' and a[y + 1][x] not in '*O' and b[y + 1][x] in '*O' \
                    and a[y - 1][x] in '*O' and b[y - 1][x] != a[y - 1][x]:
                return True
    return False


def blasted(before, x, y):
    """What set off a blast at x, y: the bomb or devil there, else one beside it (it moved or fell
    in the tick of the blast)."""
    def at(cx, cy):
        return before[cy][cx] if 0 <= cy < len(before) and 0 <= cx < len(before[cy]) else ''
    if at(x, y) in ('Q', 'q', '!'):
        return 'bomb'
    near = [at(x + dx, y + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
    if 'D' in near:
        return 'devil'
    return 'bomb' if any(c in ('Q', 'q', '!') for c in near) else 'blast'


def mechanics(cli, maze, replay):
    out = subprocess.run([cli, 'run', maze, '--input', replay, '--events', '--trace'],
                         capture_output=True, text=True).stdout
    if 'message Gratulacje !' not in out:
        raise SystemExit('%s: its replay does not win it' % maze)
    bs = boards(out)
    used = set()
    for tick, rest in re.findall(r'^events (\d+) (.*)$', out, re.M):
        tick, words = int(tick), rest.split()
        for kind, where in zip(words[0::2], words[1::2]):
            if kind == 'push':
                used.add('push')
            elif kind == 'butterfly-bursts':
                used.add('butterfly')
            elif kind == 'lava-grows':
                used.add('lava')
            elif kind == 'blast':
                used.add(blasted(bs.get(tick - 1, []), *map(int, where.split(','))))
    ticks = sorted(bs)
    for t0, t1 in zip(ticks, ticks[1:]):
        if 'roll' not in used and rolls(bs[t0], bs[t1]):
            used.add('roll')
        if 'magicwall' not in used and transmutes(bs[t0], bs[t1]):
            used.add('magicwall')
    return [m for m in STEPS if m in used] or ['dig']


def states(cli, maze, seed, limit):
    out = subprocess.run([cli, 'solve', maze, '--threads', '1', '--time-limit', str(limit),
                          '--seed', str(seed)], capture_output=True, text=True)
    m = re.search(r'found: wins at tick \d+ .*?; (\d+) states explored', out.stdout + out.stderr)
    if not m:
        raise SystemExit('%s: the solver found no win in %s s' % (maze, limit))
    return int(m.group(1))


def score(row):
    _, st, par, cells, mech = row
    return math.log2(st) + par / cells + 2 * max(STEPS[m] for m in mech)


def measure(root, cli, s, limit):
    folder = os.path.join(root, 'data/Maze', s)
    pars = {}
    for line in open(os.path.join(folder, 'pars.txt'), encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            name, ticks = line.split()[:2]
            pars[name] = int(ticks)
    rows = []
    for f in sorted(os.listdir(folder), key=str.lower):
        if not f.endswith('.maz'):
            continue
        name, maze = f[:-4], os.path.join(folder, f)
        replay = os.path.join(root, 'tests/solutions', s, name + '.in')
        seed = re.search(r'^seed (\d+)', open(replay).read(), re.M)
        head = open(maze, encoding='latin-1').read().split()[:2]
        cells = (int(head[0]) - 1) * (int(head[1]) - 1)
        if name not in pars:
            raise SystemExit('%s: no par in pars.txt' % maze)
        rows.append((name, states(cli, maze, seed.group(1) if seed else 1, limit), pars[name],
                     cells, mechanics(cli, maze, replay)))
    return rows


def line(row):
    name, st, par, cells, mech = row
    return '%s %d %d %d %s' % (name, st, par, cells, ','.join(mech))


def check(folder, rows):
    path = os.path.join(folder, 'difficulty.txt')
    kept = [l.rstrip('\r\n') for l in open(path, encoding='utf-8')] if os.path.exists(path) else []
    kept = [l for l in kept if l and not l.startswith('#')]
    wrong = [('%s: the file says "%s", measured "%s"' % (path, k, line(r)))
             for k, r in zip(kept, rows) if k != line(r)]
    if len(kept) != len(rows):
        wrong.append('%s: %d lines for %d mazes' % (path, len(kept), len(rows)))
    for a, b in zip(rows, rows[1:]):
        if score(b) < score(a) - SLACK:
            wrong.append('%s: %s (%.2f) comes after %s (%.2f) but is easier'
                         % (folder, b[0], score(b), a[0], score(a)))
    return wrong


def main(argv):
    root, cli, mode, limit, sets = '.', None, 'print', 120, []
    i = 0
    while i < len(argv):
        a = argv[i]
        if a in ('--root', '--cli', '--time-limit'):
            i += 1
            if a == '--root':
                root = argv[i]
            elif a == '--cli':
                cli = argv[i]
            else:
                limit = int(argv[i])
        elif a in ('--write', '--check'):
            mode = a[2:]
        elif a.startswith('-'):
            raise SystemExit(__doc__)
        else:
            sets.append(a.rstrip('/').split('/')[-1])
        i += 1
    cli = cli or os.path.join(root, 'build/bin/pebbrix-cli')
    if not sets:
        base = os.path.join(root, 'data/Maze')
        sets = sorted(s for s in os.listdir(base)
                      if os.path.exists(os.path.join(base, s, 'titles.txt')))
    wrong = []
    for s in sets:
        folder = os.path.join(root, 'data/Maze', s)
        rows = measure(root, cli, s, limit)
        if mode == 'write':
            with open(os.path.join(folder, 'difficulty.txt'), 'w', encoding='utf-8',
                      newline='\n') as f:
                f.write(HEADER + '\n' + ''.join(line(r) + '\n' for r in rows))
        elif mode == 'check':
            wrong += check(folder, rows)
        else:
            for r in rows:
                print('%s  score %.2f' % (line(r), score(r)))
    for w in wrong:
        print(w, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
