W, H, QUOTA = 30, 14, 6
P = (0, 0); E = None
SEED = 32
ROOMS = [('bombvault', 4, 3), ('exitvault', 20, 4)]
DIAMONDS = 3; STONES = 3
PLAN = 'g:5,4 p:R w2 w4 c g:21,5 p:R w6 e'
