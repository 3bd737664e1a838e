#!/usr/bin/env python3
"""Give mazes of the set new names: renumber.py OLD=NEW ... (run from the repository's root).
Moves the drawing, its log, the maze, its replay and its par win, and the names inside them."""
import os, subprocess, sys

D = "tools/mazes/drawings/6-jaskinie"
ren = dict(a.split('=') for a in sys.argv[1:])


def tracked(path):
    return subprocess.run(["git", "ls-files", "--error-unmatch", path], capture_output=True).returncode == 0


def move(a, b):
    if tracked(a):
        subprocess.run(["git", "mv", a, b], check=True)
    else:
        os.rename(a, b)


moves = []
for old, new in ren.items():
    for path in (f"{D}/{old}.txt", f"{D}/{old}.log", f"data/Maze/6-jaskinie/{old}.maz",
                 f"tests/solutions/6-jaskinie/{old}.in", f"tests/pars/6-jaskinie/{old}.in"):
        if os.path.exists(path):
            move(path, path + ".tmp")
            moves.append((path + ".tmp", path.replace(old, new)))
for a, b in moves:
    move(a, b)
for old, new in ren.items():
    for path in (f"tests/solutions/6-jaskinie/{new}.in", f"{D}/{new}.log"):
        s = open(path).read().replace(old, new)
        open(path, "w").write(s)
meta = [l.rstrip('\n').split('|') for l in open(f"{D}/meta.txt") if l.strip()]
meta = sorted(([ren.get(m[0], m[0])] + m[1:] for m in meta), key=lambda m: m[0])
open(f"{D}/meta.txt", "w").write(''.join('|'.join(m) + '\n' for m in meta))
