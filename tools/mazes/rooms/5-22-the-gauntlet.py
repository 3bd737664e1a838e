W, H, QUOTA = 44, 20, -4
P = (0, 0); E = (41, 17)
SEED = 62
ROOMS = [('bfshaft', 3, 2), ('devilvault', 10, 2), ('bfshaft', 19, 2), ('devilvault', 26, 2), ('bfshaft', 35, 2), ('stonebomb', 4, 11), ('trade', 13, 10), ('fuse', 20, 11)]
DIAMONDS = 6; STONES = 24
PLAN = 'g:4,3 p:R w2 g:11,3 p:R w2 g:20,3 p:R w2 g:27,3 p:R w2 g:36,3 p:R w2 g:5,13 R2 g:15,12 R2 g:21,12 p:R w2 w4 c e'
