W, H, QUOTA = 46, 36, 40
P = (0, 0); E = (43, 33)
SEED = 16
ROOMS = [('devilvault', 3, 3), ('devilvault', 16, 3), ('devilvault', 30, 3), ('bfshaft', 6, 14), ('devilvault', 18, 14), ('stonebomb', 32, 14), ('devilvault', 5, 25), ('magic', 20, 25), ('devilvault', 32, 25)]
DIAMONDS = 8; STONES = 10
LINES = [(0, 11, 'h', 40, '='), (4, 22, 'h', 40, '=')]
