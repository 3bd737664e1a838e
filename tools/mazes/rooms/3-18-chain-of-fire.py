W, H, QUOTA = 46, 26, 30
P = (0, 0); E = (43, 23)
SEED = 36
ROOMS = [('fuse', 3, 3), ('lavaroom', 18, 3), ('fuse', 30, 3), ('stonebomb', 4, 15), ('lavaroom', 16, 15), ('bombvault', 30, 15)]
DIAMONDS = 6; STONES = 6
LINES = [(0, 12, 'h', 38, '=')]
PLAN = 'g:4,4 p:R w2 g:31,4 p:R w2 g:5,17 R2 g:31,16 p:R w2 w20 g:19,4 p:R w2 g:17,16 p:R w2 w4 c e'
