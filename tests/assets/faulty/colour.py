from mkart import Picture, Sprite


def sprites():
    p = Picture(8, 8, (4, 4))
    p.ball((0, 0), 2, 2, 'nY')
    p.px[4, 4] = 20
    return [Sprite('spr_stray', [p.outline()])]  # fault: colour 20, not one of the 16
