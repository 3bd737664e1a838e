#!/usr/bin/env python3
"""Print a .maz file as the text drawing that art2maz.py reads (the inside, without the border)."""
import sys

from art2maz import CODES

NAMES = {v: k for k, v in CODES.items()}


def main():
    t = open(sys.argv[1]).read().split()
    mx, my, q = int(t[0]), int(t[1]), int(t[2])
    v = list(map(int, t[3:]))
    print('quota %d' % q)
    for y in range(1, my):
        print(''.join(NAMES[v[x * (my + 1) + y]] for x in range(1, mx)))


if __name__ == '__main__':
    main()
