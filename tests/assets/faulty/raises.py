from mkart import Picture, Sprite


def flame(t):
    p = Picture(8, 8, (4, 4))
    p.ball((0, 0), 2 / t, 2, 'rY')  # fault: ZeroDivisionError
    return p


def sprites():
    return [Sprite('spr_flame', [flame(t) for t in range(3)])]
