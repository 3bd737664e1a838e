W, H, QUOTA = 70, 30, 36
P = (0, 0); E = None
SEED = 19
ROOMS = [('devilvault', 4, 3), ('magic', 18, 3), ('bfshaft', 32, 3), ('stonebomb', 44, 3), ('trade', 56, 2), ('fuse', 6, 16), ('bombvault', 24, 16), ('bfshaft', 40, 16), ('exitvault', 60, 20)]
DIAMONDS = 12; STONES = 14
LINES = [(0, 12, 'h', 62, '=')]
PLAN = 'g:5,4 p:R w2 g:19,5 R5 g:33,4 p:R w2 g:45,5 R2 g:58,4 R2 g:7,17 p:R w2 g:25,17 p:R w2 g:41,17 p:R w2 w4 c g:61,21 p:R w6 e'
