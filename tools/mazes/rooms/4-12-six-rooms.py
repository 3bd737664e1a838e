W, H, QUOTA = 50, 28, 40
P = (0, 0); E = (46, 24)
SEED = 12
ROOMS = [('bombvault', 6, 4), ('devilvault', 20, 3), ('bfshaft', 34, 4), ('magic', 8, 15), ('stonebomb', 24, 16), ('trade', 38, 15)]
DIAMONDS = 14; STONES = 8
LINES = [(0, 12, 'h', 30, '='), (36, 12, 'h', 12, '=')]
