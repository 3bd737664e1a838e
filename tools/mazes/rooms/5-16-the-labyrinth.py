W, H, QUOTA = 60, 40, -8
P = (0, 0); E = (57, 37)
SEED = 56
ROOMS = [('devilvault', 3, 2), ('bfshaft', 20, 2), ('fuse', 36, 2), ('magic', 4, 14), ('stonebomb', 22, 14), ('trade', 38, 13), ('bombvault', 6, 27), ('bfshaft', 24, 27), ('devilvault', 40, 27)]
DIAMONDS = 12; STONES = 20
LINES = [(0, 10, 'h', 50, '='), (8, 23, 'h', 50, '='), (14, 0, 'v', 9, '='), (32, 0, 'v', 9, '='), (18, 11, 'v', 11, '='), (34, 11, 'v', 11, '='), (20, 24, 'v', 12, '='), (36, 24, 'v', 12, '=')]
PLAN = 'g:4,3 p:R w2 g:21,3 p:R w2 g:37,3 p:R w2 g:5,16 R5 g:23,16 R2 g:40,15 R2 g:7,28 p:R w2 g:25,28 p:R w2 g:41,28 p:R w2 w4 c e'
