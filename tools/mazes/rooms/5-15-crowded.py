W, H, QUOTA = 50, 22, -4
P = (0, 0); E = (47, 19)
SEED = 53
ROOMS = [('bfshaft', 6, 3), ('devilvault', 16, 3), ('magic', 30, 3), ('bfshaft', 42, 3), ('stonebomb', 10, 12), ('trade', 26, 11), ('bombvault', 36, 12)]
DIAMONDS = 8; STONES = 36
PLAN = 'g:7,4 p:R w2 g:17,4 p:R w2 g:31,5 R5 g:43,4 p:R w2 g:11,14 R2 g:28,13 R2 g:37,13 p:R w2 w4 c e'
