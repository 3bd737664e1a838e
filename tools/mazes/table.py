#!/usr/bin/env python3
"""Print the README's table of the mazes: set, maze, size, what it teaches, what its win uses, par.

What the win uses comes from playing its replay in tests/solutions with `pebbrix-cli run --events
--trace`: pushes, kills (butterflies burst into diamonds), blasts (crushed devils, bombs),
transmutations (a stone or diamond coming out below a magic wall), lava (lava grew). The par is the tick of the replay's win.
What it teaches is the set's ideas.txt line where the set has one (in Polish), else the English
line below. Usage: table.py [CLI [SET...]] (run from the source folder; CLI defaults to
build/bin/pebbrix-cli; with SETs, only their rows)
"""
import os
import re
import subprocess
import sys

TEACHES = {
    '01-first-steps': 'digging grass and collecting diamonds',
    '02-mind-the-stones': 'diamonds under stones: take them from the side, not from below',
    '03-landslide': 'diamonds rolling off stones',
    '04-push-on': 'pushing stones along tunnels until they drop',
    '05-stone-columns': 'stones and diamonds stacked on grass: which cell to dig first',
    '06-rolling-hill': 'a hill of stones sheds its diamonds when you dig beside it',
    '07-clear-the-way': 'each push drops a stone into a pit and opens the corridor',
    '08-the-chimney': 'taking a chimney apart from below, one fallen cell at a time',
    '09-hanging-garden': 'rows of hanging stones: never walk down under one',
    '10-the-vault': 'a vault of diamonds under a roof of stones',
    '11-the-long-road': 'a long snake of push corridors: a push at every pit',
    '12-great-dig': 'everything of the first set on a field larger than the screen',
    '05-magic-wall': 'stones through a magic wall come out as diamonds',
    '06-butterfly-shafts': 'a stone dropped on a butterfly: nine diamonds',
    '07-devils-below': 'a crushed devil blasts holes into the rooms beside it',
    '08-alchemy': 'pushing stones through holes onto a magic wall',
    '09-butterfly-garden': 'a push drops the stone; wait for the burst, then harvest it',
    '10-devil-gate': 'a devil crushed at the gate opens the vault behind it',
    '11-swap': 'a magic wall works both ways: collect the diamonds before you drop the stones',
    '12-devil-shafts': 'a devil blast opens a vault, and burns what it touches',
    '08-bomb-chains': 'chains of bombs breaking walls',
    '09-lava-pockets': 'let enclosed lava fill up and turn into diamonds before you open it',
    '13-stone-rain': 'stones resting on grass over butterfly shafts: dig under them from the side',
    '14-corridor-guard': 'one stone for a devil pacing a corridor: push it when the devil is below',
    '15-trade': 'a diamond through a magic wall comes out as a stone: one diamond buys nine',
    '16-menagerie': 'a devil, a magic wall and a butterfly: every trick of the set in one maze',
    '10-first-bomb': 'a pushed bomb falls, lands and breaks the wall beside it',
    '11-fuse': 'one bomb sets off a whole row of them, one link a tick',
    '12-stone-on-bomb': 'a stone dropped on a bomb: pick the one bomb that opens both vaults',
    '13-patience': 'wait until the lava has filled its rooms and turned into diamonds, then bomb them open',
    '14-bomb-for-the-door': 'two bombs: one for the vault, one for the walled-in exit',
    '15-fire-and-wings': 'a butterfly shaft beside a fuse: a stone for the butterfly, a bomb for the wall',
    '16-lava-race': 'lava creeps along a tunnel of diamonds: take the near ones and get out',
    '17-minefield': 'bombs resting on diamonds: take one and step aside before its bomb lands',
    '18-chain-of-fire': 'fuses, lava rooms and a stone on a bomb on a field larger than the screen',
    '19-fire-mine': 'every fire trick of the set among a devil vault and a magic wall, and a bomb kept for the exit',
    '10-crossroads': 'everything so far, together',
    '11-the-quarry': 'a large field that needs a plan',
    '12-six-rooms': 'six rooms, six tricks, in the order you choose',
    '13-long-fuses': 'bomb chains burning tunnels to vaults, on two floors',
    '14-butterfly-valley': 'a valley of butterfly shafts: stones pushed and diamonds traded',
    '15-diamond-works': 'magic walls under stones: a works that turns stones into diamonds',
    '16-devil-halls': 'three floors of devil vaults, opened one push at a time',
    '17-lava-lakes': 'lava rooms fill up and turn into diamonds; open them with bombs only then',
    '18-the-tower': 'a climb from the bottom of a tall tower, one floor at a time',
    '19-locked-exit': 'the exit sits in a vault of its own: keep a bomb for it',
    '20-the-mine': 'the widest field: sixteen rooms on three levels',
    '21-river-crossing': 'two banks of rooms with one crossing between them',
    '12-the-great-deep': 'the largest: lava, a magic wall and a bomb vault around the exit',
    '13-twin-vaults': 'almost every diamond counts, and the exit waits in a vault of its own',
    '14-lava-tower': 'a tall tower: lava rooms to wait for on the way up',
    '15-crowded': 'rooms among fifty loose stones: every dig can start a landslide',
    '16-the-labyrinth': 'rooms behind walls: find the way round to each of them',
    '17-all-at-once': 'the widest field of the set: thirteen rooms, lava among them, and the exit locked',
    '19-no-margin': 'a small maze where nearly every diamond is needed',
    '20-lava-and-wings': 'lava rooms, butterflies and a magic wall: the order decides',
    '21-bomb-keeper': 'five bombs, five walls: waste none, the last one opens the exit',
    '22-the-gauntlet': 'a row of butterflies and devils under heaps of stones',
    '23-the-summit': 'the climb from the bottom to an exit locked at the top',
    '24-two-guards': 'two devils pace one corridor over two vaults: two stones, two moments',
}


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
    print('| set | maze | size | what it teaches | its win uses | par |')
    print('| --- | --- | --- | --- | --- | --- |')
    only = sys.argv[2:]
    for s in sorted(os.listdir('data/Maze')):
        if only and s not in only:
            continue
        folder = os.path.join('data/Maze', s)
        set_title, names = titles(folder)
        teaches = {**TEACHES, **ideas(folder)}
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
            print('| %s | %s (`%s`) | %s | %s | %s | %s |' % (
                set_title, names[name], name, size, teaches.get(name, ''),
                ', '.join(uses) or 'digging only', par))


if __name__ == '__main__':
    main()
