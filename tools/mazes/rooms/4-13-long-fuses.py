W, H, QUOTA = 64, 24, 30
P = (0, 0); E = (61, 21)
SEED = 13
ROOMS = [('fuse', 3, 3), ('bombvault', 20, 3), ('fuse', 32, 3), ('stonebomb', 48, 3), ('fuse', 6, 13), ('bombvault', 24, 13), ('fuse', 38, 13)]
DIAMONDS = 10; STONES = 10
LINES = [(0, 10, 'h', 56, '=')]
