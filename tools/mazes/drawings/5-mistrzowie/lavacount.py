#!/usr/bin/env python3
"""How many cells the lava of a drawing can reach (empty and grass, by sides), against 3/5 of it."""
import sys
rows = open(sys.argv[1]).read().split('\n')[1:]
while rows and not rows[-1].strip(): rows.pop()
w = max(len(r) for r in rows); g = [list(r.ljust(w, '.')) for r in rows]; h = len(g)
extra = set(tuple(map(int, a.split(','))) for a in sys.argv[2:])  # cells the player digs/opens
seen = set(); st = [(x, y) for y in range(h) for x in range(w) if g[y][x] == 'L']
seen.update(st)
while st:
    x, y = st.pop()
    for nx, ny in ((x+1, y), (x-1, y), (x, y+1), (x, y-1)):
        if 0 <= nx < w and 0 <= ny < h and (nx, ny) not in seen and (g[ny][nx] in ' .P' or (nx, ny) in extra):
            seen.add((nx, ny)); st.append((nx, ny))
print(f'lava reaches {len(seen)} cells; three fifths of {w*h} is {3*w*h/5:.0f}')
