W, H, QUOTA = 56, 30, 45
P = (0, 0); E = (53, 27)
SEED = 14
ROOMS = [('bfshaft', 4, 3), ('bfshaft', 12, 3), ('trade', 20, 2), ('bfshaft', 28, 3), ('trade', 36, 2), ('bfshaft', 44, 3), ('bfshaft', 8, 16), ('trade', 18, 15), ('bfshaft', 30, 16), ('bfshaft', 42, 16)]
DIAMONDS = 8; STONES = 12
LINES = [(6, 12, 'h', 48, '=')]
