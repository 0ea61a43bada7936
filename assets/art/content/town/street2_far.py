"""The Broken Bridge's far town, seen past the roofs: a drowned church whose spire still stands, a lamp in one
window, and a water tower on its stilts with the far bank's roofs under it. Dark and low in contrast: they sit
behind the play."""
from mkart import Picture, Sprite


def church():
    pic = Picture(120, 136, (60, 132))
    pic.box(-40, -56, 80, 56, 'k')                       # the nave
    pic.box(-12, -112, 24, 60, 'k')                      # the tower
    for k in range(16):
        w = 12 - k * .75
        pic.box(-w, -112 - k - 1, 2 * w, 1.02, 'k')
    pic.line((0, -128), (0, -126), 'd')
    pic.box(-44, -60, 88, 4, 'k')                        # the roof's eaves
    for k in range(8):
        pic.box(-44 + k * 5.5, -60 - k * 1.6, 88 - k * 11, 1.7, 'k')
    for wx in (-30, -14, 10, 26):                        # the nave's tall windows, dark but for one
        pic.box(wx, -44, 5, 14, 'b' if wx != 10 else 'n')
        pic.dot(wx + 2, -45, 'b' if wx != 10 else 'n')
    pic.box(-4, -100, 8, 10, 'b')                        # the belfry
    pic.box(-3, -99, 6, 1, 'd')
    pic.box(-40, -12, 80, 12, 'b', .5)                   # the flood's line on its walls
    return pic


def water_tower():
    pic = Picture(168, 128, (84, 124))
    for rx, rw, rh in ((-80, 40, 36), (-44, 28, 48), (20, 36, 30), (52, 28, 42)):   # the far bank's roofs
        pic.box(rx, -rh, rw, rh, 'k')
        for k in range(6):
            pic.box(rx + k * 2, -rh - k, rw - k * 4, 1.02, 'k')
        pic.box(rx + rw // 2 - 2, -rh + 8, 4, 6, 'b')
    for lx in (-14, 12):                                 # the stilts and their braces
        pic.box(lx, -86, 2.5, 86, 'k')
    pic.line((-12, -80), (12, -50), 'k')
    pic.line((12, -80), (-12, -50), 'k')
    pic.line((-12, -46), (12, -16), 'k')
    pic.line((12, -46), (-12, -16), 'k')
    pic.box(-22, -110, 44, 26, 'k')                      # the tank, banded
    for k in range(6):
        pic.box(-22 + k * 2, -110 - k, 44 - k * 4, 1.02, 'k')
    for by in (-104, -96, -88):
        pic.box(-22, by, 44, 1, 'b')
    pic.box(-3, -120, 6, 4, 'k')
    return pic


def sprites():
    yield Sprite('spr_street2_parallax1', [church()], rate=1)
    yield Sprite('spr_street2_parallax2', [water_tower()], rate=1)
