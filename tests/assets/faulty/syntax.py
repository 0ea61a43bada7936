from mkart import Picture, Sprite


def sprites():
    p = Picture(8, 8, (4, 4))
    p.ball((0, 0), 2, 2, 'nY') p.outline()  # fault: invalid syntax
    return [Sprite('spr_broken', [p])]
