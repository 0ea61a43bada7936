from mkart import Picture, Sprite


def dot():
    p = Picture(8, 8, (4, 4))
    p.ball((0, 0), 2, 2, 'nY')
    return p.outline()


def sprites():
    yield Sprite('spr_dot', [dot()])
    yield Sprite('spr_dot', [dot()])  # fault: the name is taken already, at line 11
