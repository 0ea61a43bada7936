"""The laboratory's doors: a steel shutter in a riveted frame that slides up into the lintel, with a warning
lamp in a cage above it. The door's origin is 17 px above its floor, where a lab cultist's marker stands."""
from mkart import Picture, Sprite


def door(i, n=6):
    pic = Picture(44, 60, (22, 41))
    pic.box(-18, -31, 36, 48, 'd')                      # frame
    pic.box(-16, -29, 32, 46, 'k')                      # the dark room behind
    for y in (-24, -12, 0, 12):
        pic.box(-15, y, 30, 1, 'b', density=.5)
    lift = 44 * i / (n - 1)
    top, bottom = -29, 17 - lift
    if bottom > top:
        pic.box(-16, top, 32, bottom - top, 'd')
        for y in range(int(top) + 3, int(bottom) - 6, 8):
            pic.box(-15, y, 30, 1, 'k')
            pic.box(-15, y + 1, 30, 1, 's', density=.5)
        wy = bottom - 30                                # the porthole rides up with the shutter
        if wy - 5 > top:
            pic.ball((0, wy), 5, 5, 'kds')
            pic.ball((0, wy), 3.5, 3.5, 'kgG', edge=False)
        for k in range(8):                              # the hazard stripes at its foot
            x = -16 + 4 * k
            pic.box(x, bottom - 5, 4, 5, 'Y' if k % 2 == 0 else 'k')
    for x, y in ((-17, -30), (15, -30), (-17, 14), (15, 14)):
        pic.box(x, y, 2, 2, 'W')                       # rivets
    return pic.outline()


def lamp(i):
    pic = Picture(16, 16, (8, 8))
    pic.box(-5, 2, 10, 3, 'd')
    ramp = 'kr' if i == 0 else ('rRY' if i % 2 else 'rRW')
    pic.ball((0, -1), 4, 4, ramp)
    for x in (-3, 0, 3):
        pic.line((x, -5), (x, 2), 'd')
    return pic.outline()


def sprites():
    yield Sprite('spr_scientist_lab_door', [door(i) for i in range(6)], box=(-16, -29, 16, 17))
    yield Sprite('spr_scientist_lab_light', [lamp(i) for i in range(5)], box=(-5, -5, 5, 5))
