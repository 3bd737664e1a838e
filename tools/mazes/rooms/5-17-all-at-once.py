W, H, QUOTA = 81, 30, -8
P = (0, 0); E = None
SEED = 57
ROOMS = [('bombvault', 3, 3), ('devilvault', 14, 3), ('magic', 26, 3), ('bfshaft', 36, 3), ('lavaroom', 44, 3), ('fuse', 56, 3), ('trade', 70, 2),
         ('stonebomb', 6, 16), ('bfshaft', 18, 16), ('lavaroom', 28, 16), ('devilvault', 40, 16), ('magic', 52, 16), ('exitvault', 72, 18)]
DIAMONDS = 12; STONES = 20
LINES = [(0, 13, 'h', 70, '=')]
PLAN = 'g:4,4 p:R w2 g:15,4 p:R w2 g:27,5 R5 g:37,4 p:R w2 g:57,4 p:R w2 g:72,4 R2 g:45,4 p:R w2 g:7,18 R2 g:19,17 p:R w2 g:41,17 p:R w2 g:53,18 R5 g:29,17 p:R w2 w4 c g:73,19 p:R w6 e'
