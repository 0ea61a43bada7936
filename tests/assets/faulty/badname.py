from mkart import Picture, Sprite


def sprites():
    p = Picture(8, 8, (4, 4))
    p.ball((0, 0), 2, 2, 'nY')
    return [Sprite('Spr-Dot', [p.outline()])]  # fault: a sprite name is spr_ followed by
