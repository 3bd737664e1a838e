#!/usr/bin/env python3
"""Turn a planned route into a replay and play it with pebbrix-cli.

The route is a list of moves, one cell a tick: R, L, U, D (with a count: R5), w3 waits three ticks,
X is Escape. Usage:

  route.py MAZE ROUTE [--seed N] [--out REPLAY] [--cli PATH] [--trace]

It prints the game's messages and the tick the game ended in; with --out it writes the replay
(with a "ticks" line a little past the win).
"""
import argparse
import re
import subprocess
import sys
import tempfile

KEYS = {'R': 'right', 'L': 'left', 'U': 'up', 'D': 'down', 'X': 'escape'}


def replay_lines(route):
    tick, lines = 1, []
    for tok in re.findall(r'[RLUDXw]\d*', route.replace(' ', '')):
        n = int(tok[1:] or 1)
        if tok[0] == 'w':
            tick += n
            continue
        for _ in range(n):
            lines.append('%d %s' % (tick, KEYS[tok[0]]))
            tick += 1
    return lines, tick


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('maze')
    ap.add_argument('route')
    ap.add_argument('--seed', type=int)
    ap.add_argument('--out')
    ap.add_argument('--cli', default='build/bin/pebbrix-cli')
    ap.add_argument('--trace', action='store_true')
    a = ap.parse_args()
    lines, end = replay_lines(a.route)
    head = ['# ' + a.maze.split('/')[-1]]
    if a.seed is not None:
        head.append('seed %d' % a.seed)
    text = '\n'.join(head + ['ticks %d' % (end + 60)] + lines) + '\n'
    with tempfile.NamedTemporaryFile('w', suffix='.in', delete=False) as f:
        f.write(text)
    cmd = [a.cli, 'run', a.maze, '--input', f.name, '--events']
    if a.trace:
        cmd.append('--trace')
    out = subprocess.run(cmd, capture_output=True, text=True)
    if a.trace:
        print(out.stdout)
    msgs = [l for l in out.stdout.splitlines() if l.startswith('message') or l.startswith('end')
            or 'dies' in l or 'player' in l]
    print('\n'.join(msgs[-6:]), out.stderr, sep='\n')
    won = 'message Gratulacje !' in out.stdout
    if won and a.out:
        with open(a.out, 'w') as g:
            g.write(text)
    print('WON' if won else 'NOT WON', 'route ends at tick', end)
    sys.exit(0 if won else 1)


if __name__ == '__main__':
    main()
