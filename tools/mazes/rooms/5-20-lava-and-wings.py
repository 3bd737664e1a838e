W, H, QUOTA = 36, 18, -3
P = (0, 0); E = (33, 15)
SEED = 60
ROOMS = [('lavaroom', 2, 2), ('bfshaft', 12, 2), ('trade', 18, 1), ('lavaroom', 25, 2), ('magic', 8, 9)]
DIAMONDS = 4; STONES = 6
PLAN = 'g:13,3 p:R w2 g:20,3 R2 g:9,11 R5 w20 g:3,3 p:R w2 g:26,3 p:R w2 w4 c e'
