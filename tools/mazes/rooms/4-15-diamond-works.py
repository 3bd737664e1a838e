W, H, QUOTA = 60, 26, 28
P = (0, 0); E = (57, 23)
SEED = 15
ROOMS = [('magic', 3, 3), ('magic', 14, 3), ('magic', 25, 3), ('trade', 36, 2), ('magic', 45, 3), ('magic', 8, 14), ('bombvault', 20, 15), ('magic', 32, 14), ('trade', 44, 13)]
DIAMONDS = 6; STONES = 8
LINES = [(0, 11, 'h', 52, '=')]
