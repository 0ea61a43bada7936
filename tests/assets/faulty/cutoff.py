from mkart import Picture, Sprite


def sprites():
    frames = []
    for x in range(4):
        p = Picture(12, 12, (6, 6))
        p.ball((x * 2, 0), 3, 3, 'rR')
        frames.append(p.outline())
    return [Sprite('spr_roller', frames, rate=8)]  # fault: frame 1 is cut off
