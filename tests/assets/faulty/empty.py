from mkart import Picture, Sprite


def sprites():
    good = Picture(8, 8, (4, 4))
    good.ball((0, 0), 2, 2, 'nY')
    yield Sprite('spr_good', [good.outline()])
    yield Sprite('spr_nothing', [Picture(8, 8, (4, 4)) for _ in range(3)])  # fault: every frame is empty
