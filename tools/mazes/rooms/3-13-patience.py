W, H, QUOTA = 26, 12, 14
P = (0, 0); E = (23, 9)
SEED = 31
ROOMS = [('lavaroom', 8, 1), ('lavaroom', 16, 1)]
DIAMONDS = 3; STONES = 0
PLAN = 'w45 g:9,2 p:R w2 g:17,2 p:R w2 w4 c e'
