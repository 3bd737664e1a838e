W, H, QUOTA = 30, 14, 14
P = (0, 0); E = (27, 11)
SEED = 33
ROOMS = [('bfshaft', 3, 3), ('fuse', 7, 3)]
DIAMONDS = 2; STONES = 2
PLAN = 'g:4,4 p:R w12 g:8,4 p:R w2 w4 c e'
