#!/usr/bin/env python3
"""Helper for this set: drawing -> .maz, check, solve (one thread, niced), keep and replay the win.

  mk.py NN-name [--seed N] [--par] [--secs 90]
A maze with lava needs --seed N (the replay keeps its seed line); without lava the win is replayed
under the seeds 1, 2026 and 4294967295. --par runs solve --shortest and keeps a shorter win.
"""
import argparse, os, re, subprocess, sys
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '../../../..'))
CLI = '/work/cli-bin/pebbrix-cli'
SET = '5-mistrzowie'

def cli(*a):
    return subprocess.run(['nice', CLI] + [str(x) for x in a], capture_output=True, text=True)

def ticks(p):
    return int(re.search(r'^ticks (\d+)', open(p).read(), re.M).group(1))

def wins(maze, rep, seed=None):
    a = ['run', maze, '--input', rep, '--ticks', ticks(rep) + 600]
    if seed: a += ['--seed', seed]
    return 'message Gratulacje !' in cli(*a).stdout.split('\n')

def events(maze, rep):
    out = cli('run', maze, '--input', rep, '--events').stdout
    c = {}
    for l in out.split('\n'):
        if l.startswith('events'):
            for w in l.split()[2:]:
                if re.match(r'^[a-z-]+$', w): c[w] = c.get(w, 0) + 1
    keep = ('push', 'blast', 'butterfly-bursts', 'lava-grows', 'diamond-collected')
    return ' '.join(f'{k}={c[k]}' for k in keep if k in c)

def facts(d):
    rows = open(d).read().split('\n')[1:]
    while rows and not rows[-1].strip(): rows.pop()
    w = max(len(r) for r in rows); n = w * len(rows)
    g = sum(r.ljust(w, '.').count('.') for r in rows)
    dia = sum(r.count('*') for r in rows)
    return f'size {w+2}x{len(rows)+2} inner {n} grass {100*g//n}% drawn-diamonds {dia}'

def main():
    p = argparse.ArgumentParser(); p.add_argument('name'); p.add_argument('--seed')
    p.add_argument('--par', action='store_true'); p.add_argument('--secs', default='90')
    o = p.parse_args()
    name = o.name.replace('.txt', '')
    d = os.path.join(HERE, name + '.txt')
    maze = os.path.join(ROOT, 'data/Maze', SET, name + '.maz')
    sol = os.path.join(ROOT, 'tests/solutions', SET, name + '.in')
    par = os.path.join(ROOT, 'tests/pars', SET, name + '.in')
    seedarg = ['--seed', o.seed] if o.seed else []
    if o.par:
        new = par + '.new'
        s = cli('solve', maze, '--threads', 1, '--time-limit', o.secs, '--shortest', '--out', new, *seedarg)
        best = ticks(sol)
        if os.path.exists(new) and ticks(new) < best and wins(maze, new):
            best = ticks(new); os.replace(new, par)
        elif os.path.exists(new): os.remove(new)
        print(name, 'par', best, 'proven' if 'no game of fewer' in s.stderr else 'best-known', s.stderr.strip())
        return
    subprocess.run([sys.executable, os.path.join(HERE, '../../art2maz.py'), d, maze], check=True)
    c = cli('check', maze)
    if 'no warnings' not in c.stdout: sys.exit(c.stdout)
    new = sol + '.new'
    s = cli('solve', maze, '--threads', 1, '--time-limit', o.secs, '--out', new, *seedarg)
    print(s.stderr.strip())
    if s.returncode != 0:
        if os.path.exists(new): os.remove(new)
        sys.exit(f'{name}: not won')
    body = [l for l in open(new).read().split('\n') if l and not l.startswith('#')]
    if not o.seed: body = [l for l in body if not l.startswith('seed ')]
    os.remove(new)
    open(sol, 'w').write(f'# {name}.maz\n' + '\n'.join(body) + '\n')
    for seed in ([None] if o.seed else ['1', '2026', '4294967295']):
        if not wins(maze, sol, seed): sys.exit(f'{name}: replay fails seed {seed}')
    st = re.search(r'([\d,]+) states', s.stderr)
    print(f'{name} {facts(d)} win {ticks(sol)} states {st.group(1).replace(",","") if st else "?"} | {events(maze, sol)}')

main()
