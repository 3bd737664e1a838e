#!/usr/bin/env python3
"""Turn a plan into a route, one step at a time on the board as it then is, and play it (route.py).

Usage: plan.py MAZE PLAN [--seed N] [--out REPLAY] [--show]   (run from the source folder)
PLAN tokens: route tokens as route.py reads them (R3 L U D2 w5), "g:X,Y" walk to the cell X,Y
(board columns and rows, the border being 0), "p:R" / "p:L" push the stone or bomb beside you
(trying again while its landing cell is claimed), "c:N" collect the N nearest diamonds, "c" collect
until the quota, "e" walk to the exit. Walks take the shortest way through grass, empty cells and
diamonds, never step down under a stone, diamond or bomb, never into a cell something can fall
into and never beside a butterfly or devil; when no way is safe they wait a tick.
"""
import argparse, re, subprocess, sys, tempfile, collections
import os
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from route import replay_lines
CLI = 'build/bin/pebbrix-cli'
ap = argparse.ArgumentParser(); ap.add_argument('maze'); ap.add_argument('plan')
ap.add_argument('--seed', type=int); ap.add_argument('--out'); ap.add_argument('--show', action='store_true')
a = ap.parse_args()

def board(route):
    lines, end = replay_lines(route)
    head = ['seed %d' % a.seed] if a.seed is not None else ['seed 1']
    with tempfile.NamedTemporaryFile('w', suffix='.in', delete=False) as f:
        f.write('\n'.join(head + lines) + '\n')
    out = subprocess.run([CLI, 'run', a.maze, '--input', f.name, '--ticks', str(end + 1)],
                         capture_output=True, text=True).stdout
    m = re.search(r'^tick (\d+)\s+diamonds (\d+)/(\d+)', out, re.M)
    rows = [l for l in out.splitlines() if l.startswith('=')]
    return rows, (int(m.group(2)), int(m.group(3))) if m else (0, 0), out

PASS = set(':.*E')
def above(rows, x, y, skip=0):
    yy = y - 1
    if skip:
        if rows[yy][x] != '.': return False
    while rows[yy][x] == '.': yy -= 1
    return rows[yy][x] in 'O*Q' and (skip or True)
def settle(route):
    for i in range(12):
        rows, st, out = board(route)
        if not any(rows[y][x] in 'O*Q' and rows[y+1][x] == '.' for y in range(1, len(rows)-1) for x in range(len(rows[0]))):
            return route, rows, st
        route += ' w1'
    return route, rows, st
def bfs(rows, start, goal_fn):
    H, W = len(rows), len(rows[0])
    prev = {start: None}; q = collections.deque([start])
    def bad(x, y):
        for dx, dy in ((1,0),(-1,0),(0,1),(0,-1)):
            if rows[y+dy][x+dx] in 'BDbx': return True
        return False
    while q:
        c = q.popleft()
        if c != start and goal_fn(c):
            path = []
            while prev[c] is not None:
                path.append(prev[c][1]); c = prev[c][0]
            return path[::-1]
        x, y = c
        for d, dx, dy in (('R',1,0),('L',-1,0),('D',0,1),('U',0,-1)):
            nx, ny = x+dx, y+dy
            if (nx, ny) in prev or (rows[ny][nx] not in PASS and (nx, ny) != DOOR) or bad(nx, ny): continue
            if d == 'D' and above(rows, x, y): continue
            if rows[ny][nx] == '.' and above(rows, nx, ny): continue  # something will fall there
            if above(rows, nx, ny, 1): continue
            prev[(nx, ny)] = ((x, y), d); q.append((nx, ny))
    return None

def find(rows, ch):
    return [(x, y) for y, r in enumerate(rows) for x, c in enumerate(r) if c == ch]

def walk(route, goal_fn, what):
    idle = 0
    for i in range(3000):
        rows, st, _ = board(route)
        me = find(rows, 'P')
        if not me: sys.exit('died going to %s; route %s' % (what, route))
        me = me[0]
        if goal_fn(me, rows, st): return route
        p = bfs(rows, me, lambda c: goal_fn(c, rows, st))
        if p is None:
            idle += 1
            if idle > 15: sys.exit('no way to %s from %s' % (what, me))
            route += ' w1'
        else:
            idle = 0; route += ' ' + p[0]
    sys.exit('too long going to ' + what)

route = ''
DOOR = find(board('')[0], 'E')[0]
PASS.add('?')
for tok in a.plan.split():
    if re.fullmatch(r'[RLUDXw]\d*', tok):
        route += ' ' + tok; continue
    rows, (got, need), _ = board(route)
    me = find(rows, 'P')
    if not me: sys.exit('player dead before ' + tok + ' route ' + route)
    me = me[0]
    if tok.startswith('g:'):
        gx, gy = map(int, tok[2:].split(','))
        route = walk(route, lambda c, r, st: c == (gx, gy), tok)
    elif tok.startswith('c'):
        n = int(tok[2:]) if ':' in tok else max(0, need - got)
        target = got + n
        for _ in range(n):
            route = walk(route, lambda c, r, st: r[c[1]][c[0]] == '*' or st[0] >= target, 'a diamond')
            rows, (got, need), _ = board(route)
            if got >= target: break
    elif tok.startswith('p:'):
        d = tok[2]; dx = 1 if d == 'R' else -1
        obj = rows[me[1]][me[0] + dx]
        for i in range(30):
            route += ' ' + d + ' w1'
            rows, (got, need), _ = board(route)
            if rows[me[1]][me[0] + dx] in ('P', '.', ':') or rows[me[1]][me[0] + 2*dx] == obj: break
        else:
            sys.exit('push %s from %s never went' % (d, me))
    elif tok == 'e':
        route = walk(route, lambda c, r, st: c == DOOR, 'the exit')
toks = []
for t in re.findall(r'[RLUDXw]\d*', route.replace(' ', '')):
    n = int(t[1:] or 1)
    if toks and toks[-1][0] == t[0]: toks[-1][1] += n
    else: toks.append([t[0], n])
route = ' '.join(k + (str(n) if n > 1 or k == 'w' else '') for k, n in toks)
rows, st, out = board(route)
if a.show: print('\n'.join(rows), st)
print(route)
cmd = [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'route.py'), a.maze, route, '--cli', CLI]
if a.seed is not None: cmd += ['--seed', str(a.seed)]
if a.out: cmd += ['--out', a.out]
r = subprocess.run(cmd, capture_output=True, text=True); print(r.stdout[-400:], r.stderr[-300:])
