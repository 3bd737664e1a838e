W, H, QUOTA = 81, 40, 60
P = (0, 0); E = (77, 36)
SEED = 20
ROOMS = [('bombvault', 4, 3), ('magic', 16, 3), ('devilvault', 28, 3), ('bfshaft', 42, 3), ('stonebomb', 52, 3), ('trade', 64, 2),
         ('fuse', 6, 15), ('bfshaft', 24, 15), ('devilvault', 34, 15), ('magic', 48, 15), ('bombvault', 62, 15),
         ('stonebomb', 8, 27), ('trade', 20, 26), ('bfshaft', 30, 27), ('fuse', 40, 27), ('devilvault', 58, 27)]
DIAMONDS = 20; STONES = 24
LINES = [(0, 12, 'h', 72, '='), (6, 24, 'h', 73, '=')]
