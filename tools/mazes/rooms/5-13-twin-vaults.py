W, H, QUOTA = 44, 26, -3
P = (0, 0); E = None
SEED = 51
ROOMS = [('devilvault', 3, 3), ('bfshaft', 14, 3), ('stonebomb', 22, 3), ('trade', 32, 2), ('magic', 4, 15), ('bombvault', 15, 15), ('exitvault', 36, 17)]
DIAMONDS = 10; STONES = 16
LINES = [(0, 12, 'h', 34, '=')]
PLAN = 'g:4,4 p:R w2 g:15,4 p:R w2 g:23,5 R2 g:34,4 R2 g:5,17 R5 g:16,16 p:R w2 w4 c g:37,18 p:R w6 e'
