#!/usr/bin/env python3
"""Prove a maze drawn as text: turn it into .maz, check it, let the solver win it, keep the win.

  prove.py DRAWING.txt SET [--par] [--seconds N] [--cli PATH] [--root DIR]

DRAWING.txt (art2maz.py's format) becomes ROOT/data/Maze/SET/NAME.maz, NAME being the drawing's
name without .txt. `pebbrix-cli check` must find no warnings. The solver (one thread) must win it;
the win, without a seed line, is kept as ROOT/tests/solutions/SET/NAME.in and replayed under the
seeds 1, 2026 and 4294967295 (a maze without lava wins whatever the seed). With --par it runs
`solve --shortest` instead: a win shorter than the kept one goes to ROOT/tests/pars/SET/NAME.in.
Prints one line of facts: size, inner cells, grass share, the win's ticks and the solver's states
(or the par and whether it is proven). Exit status 1 when the maze is not proven.
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cli, *args):
    return subprocess.run(['nice', cli] + list(args), capture_output=True, text=True)


def ticks_of(path):
    return int(re.search(r'^ticks (\d+)', open(path).read(), re.M).group(1))


def wins(cli, maze, replay, seed=None):
    args = ['run', maze, '--input', replay, '--ticks', str(ticks_of(replay) + 600)]
    if seed:
        args += ['--seed', seed]
    return 'message Gratulacje !' in run(cli, *args).stdout.split('\n')


def facts(drawing):
    rows = open(drawing).read().split('\n')[1:]
    while rows and not rows[-1].strip():
        rows.pop()
    width = max(len(r) for r in rows)
    cells = width * len(rows)
    grass = sum(r.ljust(width, '.').count('.') for r in rows)
    return f'size {width + 2}x{len(rows) + 2} inner {cells} grass {100 * grass // cells}%'


def prove_win(o, name, maze, solution):
    subprocess.run([sys.executable, os.path.join(HERE, 'art2maz.py'), o.drawing, maze], check=True)
    check = run(o.cli, 'check', maze)
    if 'no warnings' not in check.stdout:
        sys.exit(f'{name}: the check warns:\n{check.stdout}')
    found = solution + '.new'
    solve = run(o.cli, 'solve', maze, '--threads', '1', '--time-limit', str(o.seconds), '--out', found)
    if solve.returncode != 0:
        sys.exit(f'{name}: not won: {solve.stderr.strip()}')
    body = [l for l in open(found).read().split('\n') if l and not l.startswith(('#', 'seed '))]
    os.remove(found)
    open(solution, 'w').write(f'# {name}.maz\n' + '\n'.join(body) + '\n')
    for seed in ('1', '2026', '4294967295'):
        if not wins(o.cli, maze, solution, seed):
            sys.exit(f'{name}: the win does not win under seed {seed} (lava? then keep its seed)')
    states = re.search(r'([\d,]+) states', solve.stderr)
    print(f'{name} {facts(o.drawing)} win {ticks_of(solution)} '
          f'states {states.group(1).replace(",", "") if states else "?"}')


def prove_par(o, name, maze, solution, par):
    found = par + '.new'
    solve = run(o.cli, 'solve', maze, '--threads', '1', '--time-limit', str(o.seconds),
                '--shortest', '--out', found)
    best = ticks_of(solution)
    if os.path.exists(found) and ticks_of(found) < best and wins(o.cli, maze, found):
        best = ticks_of(found)
        os.replace(found, par)
    elif os.path.exists(found):
        os.remove(found)
    proven = 'proven' if 'no game of fewer ticks' in solve.stderr else 'best known'
    print(f'{name} par {best} ({proven})')


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('drawing')
    p.add_argument('set')
    p.add_argument('--par', action='store_true')
    p.add_argument('--seconds', type=int, default=120)
    p.add_argument('--root', default=os.path.abspath(os.path.join(HERE, '../..')))
    p.add_argument('--cli', default=None)
    o = p.parse_args()
    o.cli = o.cli or os.path.join(o.root, 'build', 'bin', 'pebbrix-cli')
    name = os.path.splitext(os.path.basename(o.drawing))[0]
    places = {k: os.path.join(o.root, *d, o.set) for k, d in
              (('maze', ('data', 'Maze')), ('win', ('tests', 'solutions')), ('par', ('tests', 'pars')))}
    for folder in places.values():
        os.makedirs(folder, exist_ok=True)
    maze = os.path.join(places['maze'], name + '.maz')
    solution = os.path.join(places['win'], name + '.in')
    if o.par:
        prove_par(o, name, maze, solution, os.path.join(places['par'], name + '.in'))
    else:
        prove_win(o, name, maze, solution)


if __name__ == '__main__':
    main()
