#!/usr/bin/env python3
"""Turn a maze drawn as text into a .maz file, written as the designer writes it.

The drawing is the maze's inside; the steel border ring is added around it. One character a cell:

  .  grass       (space) empty   =  wall        S  steel      P  miner     *  diamond
  E  exit door   O  stone        b  butterfly   M  magic wall v  devil     L  lava
  B  bomb

The first line of the file is "quota N"; a negative N counts from the diamonds drawn ("quota -2":
all but two of them). Lines after it are the rows, top first; shorter rows are
filled with grass. Usage: art2maz.py DRAWING.txt OUT.maz
"""
import sys

CODES = {'.': 6, ' ': 1, '=': 5, 'S': 8, 'P': 22, '*': 66, 'E': 102, 'O': 104, 'b': 111,
         'M': 151, 'v': 152, 'L': 153, 'B': 200}


def parse(text):
    lines = text.split('\n')
    head = lines[0].split()
    assert head[0] == 'quota', 'the first line is "quota N"'
    quota = int(head[1])
    rows = [l.rstrip('\r') for l in lines[1:]]
    while rows and rows[-1].strip() == '':
        rows.pop()
    if quota < 0:
        quota += sum(r.count('*') for r in rows)
    width = max(len(r) for r in rows)
    inside = [[CODES[c] for c in r.ljust(width, '.')] for r in rows]
    return quota, inside


def maz_text(quota, inside):
    h, w = len(inside), len(inside[0])
    grid = [[8] * (w + 2)] + [[8] + row + [8] for row in inside] + [[8] * (w + 2)]
    maxx, maxy = w + 1, h + 1
    assert maxx <= 80 and maxy <= 60, f'{maxx + 1} x {maxy + 1} is too large'
    out = '%3d%4d%4d\r\n' % (maxx, maxy, quota)
    for x in range(maxx + 1):
        out += ''.join('%4d' % grid[y][x] for y in range(maxy + 1)) + '\r\n'
    return out


def main():
    quota, inside = parse(open(sys.argv[1], encoding='utf-8').read())
    with open(sys.argv[2], 'w', newline='') as f:
        f.write(maz_text(quota, inside))


if __name__ == '__main__':
    main()
