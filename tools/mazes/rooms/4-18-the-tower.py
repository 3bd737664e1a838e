W, H, QUOTA = 30, 50, 40
P = (0, 46); E = (26, 1)
SEED = 18
ROOMS = [('magic', 4, 38), ('bfshaft', 16, 38), ('devilvault', 6, 28), ('stonebomb', 18, 28), ('bombvault', 4, 18), ('trade', 18, 17), ('bfshaft', 8, 8), ('fuse', 14, 4)]
DIAMONDS = 8; STONES = 8
LINES = [(4, 36, 'h', 24, '='), (0, 26, 'h', 24, '='), (4, 15, 'h', 24, '=')]
PLAN = 'g:5,40 R5 g:17,39 p:R w2 g:7,29 p:R w2 g:19,30 R2 g:5,19 p:R w2 g:20,19 R2 g:9,9 p:R w2 g:15,5 p:R w2 w4 c e'
