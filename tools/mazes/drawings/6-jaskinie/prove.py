#!/usr/bin/env python3
"""Prove one maze of the set drawn here: prove.py NN-name [win|par] [seconds].

win: the drawing becomes data/Maze/6-jaskinie/NN-name.maz (art2maz.py), is checked (no warnings),
won by the solver on one thread, and the win, without its seed line, is kept under
tests/solutions/6-jaskinie and replayed under the seeds 1, 2026 and 4294967295.
par: solve --shortest; a shorter win than the replay is kept under tests/pars/6-jaskinie.
Either way one line of facts goes to NN-name.log beside the drawing.
"""
import os, re, subprocess, sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '../../../..'))
CLI = '/work/cli-bin/pebbrix-cli'
SET = '6-jaskinie'


def cli(*args, nice=False):
    cmd = (['nice'] if nice else []) + [CLI] + list(args)
    return subprocess.run(cmd, capture_output=True, text=True)


def main():
    name, mode = sys.argv[1], (sys.argv[2] if len(sys.argv) > 2 else 'win')
    secs = sys.argv[3] if len(sys.argv) > 3 else '120'
    maz = f'{ROOT}/data/Maze/{SET}/{name}.maz'
    sol = f'{ROOT}/tests/solutions/{SET}/{name}.in'
    log = open(f'{HERE}/{name}.log', 'a')
    if mode == 'win':
        subprocess.run([sys.executable, f'{ROOT}/tools/mazes/art2maz.py', f'{HERE}/{name}.txt', maz],
                       check=True)
        c = cli('check', maz)
        if 'no warnings' not in c.stdout:
            sys.exit('warnings:\n' + c.stdout)
        art = open(f'{HERE}/{name}.txt').read().split('\n')[1:]
        while art and not art[-1].strip():
            art.pop()
        rows = art
        w = max(len(r) for r in rows)
        cells = w * len(rows)
        grass = sum(r.ljust(w, '.').count('.') for r in rows)
        tmp = f'/tmp/{name}.win.in'
        s = cli('solve', maz, '--threads', '1', '--time-limit', secs, '--out', tmp, nice=True)
        line = s.stderr.strip().split('\n')[-1]
        print(line)
        if s.returncode != 0:
            sys.exit('not won')
        states = re.search(r'([\d,]+) states', line).group(1).replace(',', '')
        lines = open(tmp).read().split('\n')
        body = [l for l in lines if l and not l.startswith('#') and not l.startswith('seed ')]
        open(sol, 'w').write(f'# {name}.maz\n' + '\n'.join(body) + '\n')
        ticks = int(re.search(r'ticks (\d+)', open(sol).read()).group(1))
        for seed in ('1', '2026', '4294967295'):
            r = cli('run', maz, '--input', sol, '--seed', seed, '--ticks', str(ticks + 600))
            if 'message Gratulacje !' not in r.stdout.split('\n'):
                sys.exit(f'seed {seed}: not won')
        msg = (f'{name} size {w}x{len(rows)} inner {cells} grass {grass} ({100*grass//cells}%) '
               f'win {ticks} states {states}')
        print(msg)
        log.write(msg + '\n')
    else:
        tmp = f'/tmp/{name}.par.in'
        s = cli('solve', maz, '--threads', '1', '--time-limit', secs, '--shortest', '--out', tmp,
                nice=True)
        line = s.stderr.strip().split('\n')[-1]
        print(line)
        ticks = int(re.search(r'ticks (\d+)', open(sol).read()).group(1))
        best = ticks
        if s.returncode in (0, 7):
            best = int(re.search(r'ticks (\d+)', open(tmp).read()).group(1))
        par = f'{ROOT}/tests/pars/{SET}/{name}.in'
        if best < ticks:
            r = cli('run', maz, '--input', tmp)
            assert 'message Gratulacje !' in r.stdout.split('\n')
            open(par, 'w').write(open(tmp).read())
        elif os.path.exists(par):
            os.remove(par)
        proven = 'proven' if 'no game of fewer ticks' in line else 'not proven'
        msg = f'{name} par {min(best, ticks)} ({proven})'
        print(msg)
        log.write(msg + '\n')


if __name__ == '__main__':
    main()
