W, H, QUOTA = 32, 16, -2
P = (0, 0); E = (29, 13)
SEED = 59
ROOMS = [('devilvault', 2, 2), ('bfshaft', 11, 2), ('stonebomb', 17, 2), ('trade', 25, 1)]
DIAMONDS = 6; STONES = 8
PLAN = 'g:3,3 p:R w2 g:12,3 p:R w2 g:18,4 R2 g:27,3 R2 w4 c e'
