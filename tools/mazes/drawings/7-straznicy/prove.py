#!/usr/bin/env python3
"""Prove one maze of this set: prove.py NN-name [build|solve|par] [seconds]

build: the drawing NN-name.txt beside this file becomes data/Maze/7-straznicy/NN-name.maz, checked
       (no warnings), with its size and the share of grass among the inner cells.
solve: the solver's win (one thread) becomes tests/solutions/7-straznicy/NN-name.in, replayed under
       the seeds 1, 2026 and 4294967295; prints the states the solver reports.
par:   solve --shortest; a shorter win than the replay goes to tests/pars/7-straznicy/NN-name.in.
"""
import os, re, subprocess, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '..', '..', '..', '..'))
CLI = '/work/cli-bin/pebbrix-cli'
SET = '7-straznicy'


def paths(name):
    return (os.path.join(HERE, name + '.txt'), os.path.join(ROOT, 'data/Maze', SET, name + '.maz'),
            os.path.join(ROOT, 'tests/solutions', SET, name + '.in'),
            os.path.join(ROOT, 'tests/pars', SET, name + '.in'))


def ticks_of(replay):
    m = re.search(r'^ticks (\d+)', open(replay).read(), re.M)
    return int(m.group(1))


def drop_seed(replay):
    # Without lava the game has no chance in it: the replay names no seed, so that the test plays
    # it under every seed it tries.
    text = open(replay).read()
    open(replay, 'w').write(re.sub(r'^seed \d+\n', '', text, flags=re.M))


def wins(maz, replay, seed):
    out = subprocess.run([CLI, 'run', maz, '--input', replay, '--seed', str(seed)],
                         capture_output=True, text=True).stdout
    return 'message Gratulacje !' in out.splitlines()


def build(name):
    art, maz, _, _ = paths(name)
    subprocess.run([sys.executable, os.path.join(ROOT, 'tools/mazes/art2maz.py'), art, maz], check=True)
    out = subprocess.run([CLI, 'check', maz], capture_output=True, text=True).stdout
    rows = open(art, encoding='utf-8').read().split('\n')[1:]
    rows = [r for r in rows if r.strip() != '']
    w = max(len(r) for r in rows)
    cells = ''.join(r.ljust(w, '.') for r in rows)
    grass = cells.count('.')
    print('%s: %d x %d, inner %d, grass %d (%.0f%%), %s' % (
        name, w + 2, len(rows) + 2, len(cells), grass, 100.0 * grass / len(cells),
        'no warnings' if 'no warnings' in out else 'WARNINGS\n' + out))


def solve(name, secs):
    _, maz, sol, _ = paths(name)
    r = subprocess.run(['nice', CLI, 'solve', maz, '--threads', '1', '--time-limit', str(secs),
                        '--seed', '1', '--out', sol], capture_output=True, text=True)
    print(r.stderr.strip().splitlines()[-1] if r.stderr.strip() else r.returncode)
    if r.returncode == 0:
        drop_seed(sol)
        ok = all(wins(maz, sol, s) for s in (1, 2026, 4294967295))
        print('replay ticks %d, wins under the three seeds: %s' % (ticks_of(sol), ok))


def par(name, secs):
    _, maz, sol, parin = paths(name)
    tmp = '/tmp/s7/' + name + '.short.in'
    r = subprocess.run(['nice', CLI, 'solve', maz, '--threads', '1', '--time-limit', str(secs),
                        '--seed', '1', '--shortest', '--out', tmp], capture_output=True, text=True)
    print(r.stderr.strip().splitlines()[-1])
    if r.returncode in (0, 7):
        drop_seed(tmp)
    if r.returncode in (0, 7) and ticks_of(tmp) < ticks_of(sol) and all(
            wins(maz, tmp, s) for s in (1, 2026, 4294967295)):
        os.replace(tmp, parin)
        print('par %d kept in tests/pars (replay %d)' % (ticks_of(parin), ticks_of(sol)))
    else:
        print('par %d: the replay' % ticks_of(sol))


if __name__ == '__main__':
    name, what = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else 'build'
    secs = int(sys.argv[3]) if len(sys.argv) > 3 else 120
    {'build': lambda: build(name), 'solve': lambda: solve(name, secs),
     'par': lambda: par(name, secs)}[what]()
