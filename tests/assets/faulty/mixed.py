from mkart import Picture, Sprite


def dot(size):
    p = Picture(size, size, (size // 2, size // 2))
    p.ball((0, 0), 2, 2, 'nY')
    return p.outline()


def sprites():
    return [Sprite('spr_dot', [dot(8), dot(10)])]  # fault: frame 1 is (10, 10) with origin (5, 5)
