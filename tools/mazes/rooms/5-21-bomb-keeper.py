W, H, QUOTA = 40, 18, -3
P = (0, 0); E = None
SEED = 61
ROOMS = [('fuse', 2, 2), ('bombvault', 16, 2), ('stonebomb', 26, 2), ('devilvault', 4, 10), ('exitvault', 32, 10)]
DIAMONDS = 4; STONES = 6
PLAN = 'g:3,3 p:R w2 g:17,3 p:R w2 g:27,4 R2 g:5,11 p:R w2 w4 c g:33,11 p:R w6 e'
