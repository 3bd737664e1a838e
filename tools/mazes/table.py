#!/usr/bin/env python3
"""Print the README's table of the mazes: set, maze, size, its idea, what its win uses, par, difficulty.

What the win uses comes from playing its replay in tests/solutions with `pebbrix-cli run --events
--trace`: pushes, kills (butterflies burst into diamonds), blasts (crushed devils, bombs),
transmutations (a stone or diamond coming out below a magic wall), lava (lava grew). The par is the tick of the replay's win.
The idea is the maze's line in its set's ideas.txt; the difficulty is the score of its line in
the set's difficulty.txt (see difficulty.py). Usage: table.py [CLI [SET...]] (run from the source folder; CLI defaults to
build/bin/pebbrix-cli; with SETs, only their rows)
"""
import os
import re
import subprocess
import sys

from difficulty import score



def titles(folder):
    lines = [l.rstrip('\r\n') for l in open(os.path.join(folder, 'titles.txt'), encoding='utf-8')]
    lines = [l for l in lines if l and not l.startswith('#')]
    return lines[0], dict(l.split(' ', 1) for l in lines[1:])


def ideas(folder):
    path = os.path.join(folder, 'ideas.txt')
    if not os.path.exists(path):
        return {}
    lines = [l.rstrip('\r\n') for l in open(path, encoding='utf-8')]
    return dict(l.split(' ', 1) for l in lines if l and not l.startswith('#'))


def difficulties(folder):
    out = {}
    for line in open(os.path.join(folder, 'difficulty.txt'), encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            name, st, par, cells, mech = line.split()
            out[name] = '%.1f' % score((name, int(st), int(par), int(cells), mech.split(',')))
    return out


def pars(folder):
    path = os.path.join(folder, 'pars.txt')
    lines = [l.split() for l in open(path, encoding='utf-8') if l.strip() and l[0] != '#']
    return {l[0]: l[1] for l in lines}


def boards(trace):
    """The boards of a --trace output, one list of rows per tick."""
    out, cur = [], None
    for line in trace.splitlines():
        if line.startswith('tick '):
            cur = []
            out.append(cur)
        elif cur is not None and line.startswith('='):
            cur.append(line)
        elif cur is not None and cur and not line.startswith('='):
            cur = None
    return out


def transmutations(bs):
    n = 0
    for a, b in zip(bs, bs[1:]):
        for y in range(1, min(len(a), len(b)) - 1):
            for x, c in enumerate(b[y]):
                if c == 'M' and x < len(b[y + 1]) and b[y + 1][x] in '*O' and a[y + 1][x] == '.' \
                        and a[y - 1][x] in '*O':
                    n += 1
    return n


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else 'build/bin/pebbrix-cli'
    print('| set | maze | size | its idea | its win uses | par | difficulty |')
    print('| --- | --- | --- | --- | --- | --- | --- |')
    only = sys.argv[2:]
    for s in sorted(os.listdir('data/Maze')):
        if only and s not in only:
            continue
        folder = os.path.join('data/Maze', s)
        set_title, names = titles(folder)
        teaches = ideas(folder)
        measured = difficulties(folder)
        for f in sorted(os.listdir(folder)):
            if not f.endswith('.maz'):
                continue
            name = f[:-4]
            head = open(os.path.join(folder, f)).read().split()[:2]
            size = '%d × %d' % (int(head[0]) + 1, int(head[1]) + 1)
            out = subprocess.run([cli, 'run', os.path.join(folder, f), '--input',
                                  os.path.join('tests/solutions', s, name + '.in'), '--events',
                                  '--trace'], capture_output=True, text=True).stdout
            assert 'message Gratulacje !' in out, name
            events = re.findall(r'^events \d+ (.*)$', out, re.M)
            kinds = [k for e in events for k in e.split()[0::2]]
            uses = []
            for label, n in (('push', kinds.count('push')),
                             ('kill', kinds.count('butterfly-bursts')),
                             ('blast', kinds.count('blast')),
                             ('transmutation', transmutations(boards(out))),
                             ('lava', 1 if 'lava-grows' in kinds else 0)):
                if n:
                    plural = 'es' if label == 'push' else 's'
                    uses.append(label if label == 'lava' else
                                '%d %s%s' % (n, label, plural if n > 1 else ''))
            par = re.search(r'^tick (\d+) .*won', out, re.M).group(1)
            if int(pars(folder).get(name, par)) < int(par):
                par = pars(folder)[name] + '*'  # a shorter win, kept in tests/pars
            print('| %s | %s (`%s`) | %s | %s | %s | %s | %s |' % (
                set_title, names[name], name, size, teaches.get(name, ''),
                ', '.join(uses) or 'digging only', par, measured.get(name, '')))


if __name__ == '__main__':
    main()
