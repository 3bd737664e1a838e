#!/usr/bin/env python3
"""Give mazes of a set new numbers, so that the chooser's order (by file name) follows difficulty.

Usage: renumber.py [--root DIR] SET OLD=NEW [OLD=NEW ...]
  e.g. renumber.py 1-pierwsze-kroki 08-the-chimney=05-the-chimney 05-stone-columns=08-stone-columns

Every file of a maze moves with it (git mv): the .maz, its replay in tests/solutions, its shorter win
in tests/pars and its drawing in tools/mazes/drawings, where they exist; its lines in the set's
titles.txt, ideas.txt, pars.txt and difficulty.txt are renamed and those files sorted by name again.
The moves happen all at once, so two mazes can swap numbers.
"""
import os
import subprocess
import sys

PLACES = (('data/Maze/{s}', '.maz'), ('tests/solutions/{s}', '.in'), ('tests/pars/{s}', '.in'),
          ('tools/mazes/drawings/{s}', '.txt'))
LISTS = ('titles.txt', 'ideas.txt', 'pars.txt', 'difficulty.txt')


def git_mv(root, a, b):
    subprocess.run(['git', '-C', root, 'mv', a, b], check=True)


def main(argv):
    root = '.'
    if argv[:1] == ['--root']:
        root, argv = argv[1], argv[2:]
    if len(argv) < 2 or not all('=' in a for a in argv[1:]):
        raise SystemExit(__doc__)
    s, moves = argv[0].rstrip('/').split('/')[-1], dict(a.split('=', 1) for a in argv[1:])
    folder = os.path.join(root, 'data/Maze', s)
    for old in moves:
        if not os.path.exists(os.path.join(folder, old + '.maz')):
            raise SystemExit('%s: no maze %s' % (folder, old))
    final = set(moves.values()) | {f[:-4] for f in os.listdir(folder) if f.endswith('.maz')} - \
        set(moves)
    if len(final) != len({n[:2] for n in final}) or len(set(moves.values())) != len(moves):
        raise SystemExit('two mazes would share a number')
    for place, ext in PLACES:  # through temporary names, so that numbers can swap
        d = os.path.join(root, place.format(s=s))
        for old in moves:
            if os.path.exists(os.path.join(d, old + ext)):
                git_mv(root, os.path.join(d, old + ext), os.path.join(d, '~' + old + ext))
        for old, new in moves.items():
            if os.path.exists(os.path.join(d, '~' + old + ext)):
                git_mv(root, os.path.join(d, '~' + old + ext), os.path.join(d, new + ext))
    for name in LISTS:
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            continue
        lines = open(path, encoding='utf-8').read().split('\n')
        head, body = [], []
        for line in lines:
            if not line:
                continue
            word = line.split(' ', 1)[0]
            if word in moves or (word[:2].isdigit() and word[2:3] == '-'):
                body.append(line.replace(word, moves.get(word, word), 1))
            else:
                head.append(line)
        body.sort(key=lambda l: l.split(' ', 1)[0].lower())
        with open(path, 'w', encoding='utf-8', newline='\n') as f:
            f.write('\n'.join(head + body) + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
