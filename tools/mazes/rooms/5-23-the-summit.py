W, H, QUOTA = 48, 34, -6
P = (0, 31); E = None
SEED = 63
ROOMS = [('lavaroom', 3, 24), ('bfshaft', 14, 24), ('fuse', 22, 24), ('stonebomb', 37, 24), ('magic', 4, 13), ('devilvault', 16, 13), ('trade', 28, 12), ('bombvault', 36, 13), ('exitvault', 40, 1), ('bfshaft', 6, 2), ('devilvault', 18, 2)]
DIAMONDS = 10; STONES = 16
LINES = [(4, 22, 'h', 42, '='), (0, 11, 'h', 40, '=')]
PLAN = 'g:15,25 p:R w2 g:23,25 p:R w2 g:38,26 R2 g:5,15 R5 g:17,14 p:R w2 g:30,14 R2 g:37,14 p:R w2 g:4,25 p:R w2 g:7,3 p:R w2 g:19,3 p:R w2 w4 c g:41,2 p:R w6 e'
