W, H, QUOTA = 48, 24, -16
P = (0, 0); E = (45, 21)
SEED = 321
ROOMS = [('bfshaft', 4, 2), ('magic', 12, 2), ('devilvault', 22, 2), ('bombvault', 34, 2), ('trade', 6, 12), ('stonebomb', 16, 13), ('fuse', 28, 13)]
DIAMONDS = 10; STONES = 10
LINES = [(0, 10, 'h', 18, '='), (26, 10, 'h', 20, '=')]
PLAN = 'g:5,3 p:R w2 g:13,4 R5 g:23,3 p:R w2 g:35,3 p:R w2 g:8,14 R2 g:17,15 R2 g:29,14 p:R w2 w4 c e'
