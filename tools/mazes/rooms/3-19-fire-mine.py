W, H, QUOTA = 60, 30, 44
P = (0, 0); E = None
SEED = 37
ROOMS = [('bombvault', 3, 3), ('lavaroom', 15, 3), ('fuse', 27, 3), ('stonebomb', 40, 3), ('devilvault', 48, 3), ('fuse', 4, 17), ('lavaroom', 20, 17), ('bombvault', 32, 17), ('magic', 42, 16), ('exitvault', 50, 20)]
DIAMONDS = 8; STONES = 10
LINES = [(0, 13, 'h', 52, '=')]
PLAN = 'g:4,4 p:R w2 g:28,4 p:R w2 g:41,5 R2 g:49,4 p:R w2 g:5,18 p:R w2 g:33,18 p:R w2 g:43,18 R5 g:16,4 p:R w2 g:21,18 p:R w2 w4 c g:51,21 p:R w6 e'
