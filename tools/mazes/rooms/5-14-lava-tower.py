W, H, QUOTA = 28, 56, -4
P = (0, 52); E = (24, 1)
SEED = 52
ROOMS = [('lavaroom', 4, 44), ('bfshaft', 16, 45), ('stonebomb', 6, 33), ('lavaroom', 15, 33), ('fuse', 3, 22), ('magic', 17, 21), ('lavaroom', 5, 8), ('devilvault', 16, 9)]
DIAMONDS = 8; STONES = 10
LINES = [(4, 42, 'h', 22, '='), (0, 31, 'h', 22, '='), (4, 19, 'h', 22, '='), (0, 6, 'h', 22, '=')]
PLAN = 'g:17,46 p:R w2 w20 g:5,45 p:R w2 g:7,35 R2 g:16,34 p:R w2 g:4,23 p:R w2 g:18,23 R5 g:17,10 p:R w2 g:6,9 p:R w2 w4 c e'
