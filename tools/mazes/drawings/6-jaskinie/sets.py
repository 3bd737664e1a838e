#!/usr/bin/env python3
"""Write the set's titles.txt, pars.txt, ideas.txt and difficulty.txt from meta.txt (name|title|
idea|mechanics, in playing order) and the facts prove.py logged beside each drawing."""
import os, re, subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.abspath(os.path.join(HERE, '../../../../data/Maze/6-jaskinie'))


def facts(name):
    f = {}
    for line in open(f'{HERE}/{name}.log'):
        m = re.search(r'inner (\d+) .* win (\d+) states (\d+)', line)
        if m:
            f['inner'], f['win'], f['states'] = m.groups()
        m = re.search(r' par (\d+)', line)
        if m:
            f['par'] = m.group(1)
    return f


def used(name, manual):
    root = os.path.abspath(os.path.join(HERE, '../../../..'))
    out = subprocess.run(['/work/cli-bin/pebbrix-cli', 'run', f'{OUT}/{name}.maz', '--input',
                          f'{root}/tests/solutions/6-jaskinie/{name}.in', '--events'],
                         capture_output=True, text=True).stdout
    words = set(w for w in manual.split(',') if w)
    for event, word in (('push', 'push'), ('butterfly-bursts', 'butterfly'), ('blast', 'bomb')):
        if re.search(r'\b' + event + r'\b', out):
            words.add(word)
    order = ['push', 'roll', 'butterfly', 'devil', 'magicwall', 'bomb', 'lava']
    return ','.join(w for w in order if w in words)


rows = [l.rstrip('\n').split('|') for l in open(f'{HERE}/meta.txt') if l.strip()]
titles = ['# Tytuł zestawu, a potem tytuły labiryntów: nazwa pliku (bez .maz) i tytuł.', 'Jaskinie']
pars = ['# Par labiryntów zestawu: nazwa pliku (bez .maz) i najmniejsza znana liczba ticków wygranej.']
ideas = ['# Pomysł każdego labiryntu: nazwa pliku (bez .maz) i jedno zdanie.']
diff = ['# Trudność: nazwa, stany solvera, ticki wygranej, komórki wewnątrz, mechaniki']
for name, title, idea, mech in rows:
    f = facts(name)
    par = f.get('par', f['win'])
    titles.append(f'{name} {title}')
    pars.append(f'{name} {par}')
    ideas.append(f'{name} {idea}')
    diff.append(f'{name} {f["states"]} {par} {f["inner"]} {used(name, mech)}')
for fname, lines in (('titles.txt', titles), ('pars.txt', pars), ('ideas.txt', ideas),
                     ('difficulty.txt', diff)):
    open(f'{OUT}/{fname}', 'w').write('\n'.join(lines) + '\n')
