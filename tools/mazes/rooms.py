#!/usr/bin/env python3
"""Propose a large maze: lay small rooms, each one trick, onto a field of grass; print the drawing
that art2maz.py reads and write beside it a plan for plan.py (the rooms opened in the given order,
then "c e"). A person picks the rooms, places them and reads the result; the plan is checked by
playing it.

Usage: rooms.py SPEC.py OUT.txt    (OUT.plan is written beside OUT.txt)
SPEC.py sets W, H (the size with the border), QUOTA (a negative one counts back from an estimate of
the diamonds the maze yields), P and E (inside cells; E = None when an "exitvault" room holds the
exit), ROOMS = [(name, x, y)] (top-left inside cell), SEED, DIAMONDS and STONES (scattered on the
grass), LINES = [(x, y, 'h' or 'v', length, tile)] and optionally PLAN (used instead of the
proposed plan) and LAVAWAIT (ticks to wait before a lava room's bomb).
"""
import random, sys
R = {
 'bombvault': ['.B .....', '== =====', '== =***=', '== =***=', '== =====', '======= '.replace(' ', '=')],
 'stonebomb': ['.O.....', '.......', '= =====', '= =***=', '=B=***=', '======='],
 'bfshaft':   ['.O ..', '.= =.', '.= =.', '.= =.', '.=b=.', '.===.'],
 'devilvault':['.O .===.', '.= =**=.', '.= =**=.', '.= =**=.', '.=v=**=.', '.======.'],
 'magic':     ['.OOOO..', '.......', '=MMMM=.', '=    =.', '=    =.', '=     .', '======.'],
 'lavaroom':  ['.B .....', '== =====', '== =====', '========', '=L     =', '=      =', '========'],
 'fuse':      ['.B .........', '== =========', '== =========', '==BBBBBB***=', '=========**=', '============'],
 'trade':     ['..*..', '.....', '.=M=.', '.= =.', '.= =.', '.= =.', '.=b=.', '.===.'],
 'exitvault': ['.B .', '== =', '== =', '=====', '=E.=', '===='],
}
spec = {}
exec(open(sys.argv[1]).read(), spec)
W, H = spec['W'] - 2, spec['H'] - 2
g = [['.'] * W for _ in range(H)]
used = [[False] * W for _ in range(H)]
for (x, y, d, n, ch) in spec.get('LINES', []):
    for i in range(n):
        xx, yy = (x + i, y) if d == 'h' else (x, y + i)
        g[yy][xx] = ch
for name, x, y in spec['ROOMS']:
    for dy, row in enumerate(R[name]):
        for dx, c in enumerate(row):
            g[y + dy][x + dx] = c
    for dy in range(-1, len(R[name]) + 1):
        for dx in range(-1, max(map(len, R[name])) + 1):
            if 0 <= y + dy < H and 0 <= x + dx < W:
                used[y + dy][x + dx] = True
rnd = random.Random(spec.get('SEED', 1))
def free():
    while True:
        x, y = rnd.randrange(W), rnd.randrange(H - 1)
        if not used[y][x] and not used[y + 1][x] and g[y][x] == '.' and g[y + 1][x] == '.':
            return x, y
for _ in range(spec.get('DIAMONDS', 0)):
    x, y = free(); g[y][x] = '*'; used[y][x] = True
for _ in range(spec.get('STONES', 0)):
    x, y = free(); g[y][x] = 'O'; used[y][x] = True
    if y + 1 < H and rnd.random() < 0.5: g[y + 1][x] = '*'; used[y + 1][x] = True
px, py = spec['P']; g[py][px] = 'P'
if spec.get('E'):
    ex, ey = spec['E']; g[ey][ex] = 'E'
plan = []
for name, x, y in spec['ROOMS']:
    if name in ('bombvault', 'bfshaft', 'devilvault', 'fuse', 'exitvault'):
        plan += ['g:%d,%d' % (x + 1, y + 1), 'p:R', 'w2']
    elif name == 'lavaroom':
        plan += ['w%d' % spec.get('LAVAWAIT', 30), 'g:%d,%d' % (x + 1, y + 1), 'p:R', 'w2']
    elif name == 'stonebomb':
        plan += ['g:%d,%d' % (x + 1, y + 2), 'R2']
    elif name == 'magic':
        plan += ['g:%d,%d' % (x + 1, y + 2), 'R5']
    elif name == 'trade':
        plan += ['g:%d,%d' % (x + 2, y + 2), 'R2']
plan += ['w4', 'c', 'e']
open(sys.argv[2].replace('.txt', '.plan'), 'w').write(spec.get('PLAN', ' '.join(plan)) + '\n')
Y = {'bfshaft': 9, 'trade': 8, 'magic': 4, 'lavaroom': 12, 'fuse': -1}
est = sum(r.count('*') for r in g) + sum(Y.get(n, 0) for n, _, _ in spec['ROOMS'])
q = spec['QUOTA'] if spec['QUOTA'] > 0 else est + spec['QUOTA']
sys.stderr.write('estimate %d quota %d\n' % (est, q))
out = 'quota %d\n' % q + '\n'.join(''.join(r) for r in g) + '\n'
open(sys.argv[2], 'w').write(out)
print(out)
