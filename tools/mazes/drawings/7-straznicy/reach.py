#!/usr/bin/env python3
"""reach.py DRAWING.txt: the drawing with every cell the miner can walk to from the start marked
'+' (through grass, empty cells, diamonds and the door; stones, walls and creatures stop it),
to see at a glance which rooms are cut off before the solver is asked."""
import sys
rows = open(sys.argv[1], encoding='utf-8').read().rstrip('\n').split('\n')[1:]
w = max(len(r) for r in rows)
g = [list(r.ljust(w, '.')) for r in rows]
start = next((y, x) for y, r in enumerate(g) for x, c in enumerate(r) if c == 'P')
seen, todo = {start}, [start]
while todo:
    y, x = todo.pop()
    for dy, dx in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        ny, nx = y + dy, x + dx
        if 0 <= ny < len(g) and 0 <= nx < w and (ny, nx) not in seen and g[ny][nx] in '. *E':
            seen.add((ny, nx)); todo.append((ny, nx))
for y, x in seen:
    if g[y][x] in '. ': g[y][x] = '+'
print('\n'.join(''.join(r) for r in g))
