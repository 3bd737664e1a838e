W, H, QUOTA = 52, 26, 45
P = (0, 0); E = (49, 23)
SEED = 17
LAVAWAIT = 10
ROOMS = [('bombvault', 4, 3), ('lavaroom', 16, 3), ('lavaroom', 30, 3), ('lavaroom', 8, 14), ('stonebomb', 22, 14), ('lavaroom', 34, 14)]
DIAMONDS = 8; STONES = 6
LINES = [(0, 11, 'h', 44, '=')]
PLAN = 'g:5,4 p:R w2 g:23,16 R2 w30 g:17,4 p:R w2 g:31,4 p:R w2 g:9,15 p:R w2 g:35,15 p:R w2 w4 c e'
