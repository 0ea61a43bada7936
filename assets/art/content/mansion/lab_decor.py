"""The laboratory's own dressing: the back wall of the arena (tiled panels, pipes and gauges in the dark), the
wreck it becomes when the red cluster bursts, the specimen tanks that bubble and shatter, their broken bases,
and the coil heads on the ceiling that the lightning fields arc from."""
import math

from mkart import Picture, Sprite, noise


def back_wall(w=384, h=216):
    """Dark tiled panels with a band of pipes; blues and greys, low in contrast, away from the figures."""
    pic = Picture(w, h, (0, 0))
    pic.box(-1, -1, w + 2, h + 2, 'k')
    for y in range(0, h, 24):
        for x in range((y // 24) % 2 * 16, w, 32):
            pic.box(x + 1, y + 1, 30, 22, 'b', density=.25)
            pic.box(x + 1, y + 1, 30, 1, 'd', density=.5)
    for py in (40, 46):                                            # pipes along the top
        pic.limb([(0, py), (w, py)], [2, 2], 'kdd', edge=False)
    for px in range(20, w, 96):                                    # drops of pipe and a gauge each
        pic.limb([(px, 46), (px, 120)], [1.6, 1.6], 'kdd', edge=False)
        pic.ball((px, 124), 5, 5, 'kds', edge=False)
        pic.line((px, 124), (px + 3, 121), 'k')
    for x in range(0, w, 64):                                      # faint green glow of the vats below
        pic.fill((pic.x - x - 32) ** 2 + ((pic.y - 170) * 2.6) ** 2 < 26 ** 2, 'g', density=.12)
    for cx in (88, 296):                                           # the arena's coil heads over its tanks
        pic.put(coil_head(), cx, 14)
    return pic


def wreck(w=384, h=168):
    """Over the back wall once the lab is blown apart: cracks, scorch, torn cables and a broken pipe."""
    pic = Picture(w, h, (0, 0))
    n = noise((h, w), 'wreck')
    pic.fill((n < .06) & (pic.y > 20), 'k')
    for cx, cy, r in ((96, 90, 40), (192, 70, 64), (296, 96, 44)):
        pic.fill((pic.x - cx) ** 2 + ((pic.y - cy) * 1.4) ** 2 < r * r, 'k', density=.6)
    for k in range(14):                                             # cracks
        a = k * 2.3
        x0, y0 = 40 + 26 * k, 24 + (k * 37) % 90
        pic.line((x0, y0), (x0 + 14 * math.cos(a), y0 + 18 + 10 * math.sin(a)), 'd')
    for x in (60, 140, 250, 330):                                   # torn cables
        pic.limb([(x, 0), (x + 6, 30), (x + 2, 52)], [1.2, 1.2, 1], 'kd')
        pic.dot(x + 2, 54, 'Y')
    pic.limb([(0, 40), (150, 40), (170, 56)], [2, 2, 2], 'kdd')
    return pic


def tank(i, n=4):
    """A specimen tank: brass caps, glass, green fluid and a curled thing floating in it."""
    pic = Picture(36, 72, (18, 68))
    pic.box(-12, -6, 24, 6, 'n')
    pic.box(-12, -6, 24, 2, 'Y')
    pic.box(-10, -54, 20, 48, 'c')
    pic.box(-9, -50, 18, 44, 'g')
    bob = math.sin(i / n * math.tau)
    pic.ball((0, -30 + bob), 5, 7, 'kdm', edge=False)                 # the specimen
    pic.limb([(-2, -24 + bob), (-5, -16 + bob)], [1.5, 1], 'dm', edge=False)
    pic.box(-9, -53, 18, 3, 'G', density=.5)
    pic.line((-7, -50), (-7, -10), 'C')                               # the glint
    pic.box(-12, -60, 24, 6, 'n')
    pic.box(-12, -60, 24, 1, 'Y')
    pic.limb([(0, -60), (0, -64)], [2, 2], 'dd')
    return pic.outline()


def far_specimen():
    """Behind the gallery's glass: a great vat with a hunched figure floating in it, dim and far."""
    pic = Picture(56, 88, (28, 0))
    pic.box(-22, 0, 44, 86, 'k')
    pic.box(-20, 6, 40, 72, 'g', density=.25)
    pic.ball((0, 34), 9, 16, 'kd', edge=False)                   # the body
    pic.ball((2, 16), 6, 6, 'kd', edge=False)                    # its head, bowed
    pic.limb([(-6, 30), (-12, 48), (-9, 60)], [2.5, 2, 1.5], 'kd', edge=False)
    pic.limb([(6, 30), (10, 50)], [2.5, 2], 'kd', edge=False)
    pic.limb([(-3, 48), (-4, 70)], [3, 2], 'kd', edge=False)
    pic.limb([(4, 48), (6, 72)], [3, 2], 'kd', edge=False)
    pic.box(-22, 0, 44, 6, 'n', density=.5)
    pic.box(-22, 78, 44, 8, 'n', density=.5)
    pic.line((-16, 10), (-16, 74), 'c')
    return pic


def broken_tank():
    pic = Picture(36, 72, (18, 68))
    pic.box(-12, -6, 24, 6, 'n')
    pic.box(-12, -6, 24, 2, 'Y')
    for x, hgt in ((-10, 14), (-6, 8), (-2, 18), (3, 6), (7, 12)):
        pic.fill(pic.inside([(x, -6), (x + 3, -6), (x + 1.5, -6 - hgt)]), 'c')
    pic.box(-14, -2, 28, 2, 'g', density=.5)
    return pic.outline()


def coil_head():
    pic = Picture(26, 30, (13, 3))
    pic.box(-8, 0, 16, 4, 'd')
    for k in range(4):
        pic.ball((0, 6 + 3 * k), 5 - k * .6, 1.4, 'nY', edge=False)
    pic.ball((0, 17), 3, 2.5, 'dsW')
    return pic.outline()


def stains():
    """What the crush leaves: blood up the wall and over the floor around the meeting point."""
    pic = Picture(96, 64, (48, 56))
    n = noise((64, 96), 'stains')
    d = (pic.x / 40) ** 2 + ((pic.y + 4) / 10) ** 2
    pic.fill((d < 1) & (n < .7 - .5 * d), 'r')
    for k in range(9):
        x0 = -36 + 9 * k
        pic.line((x0, 0), (x0 + 5 * math.sin(k), -12 - 30 * n[20, 10 * k]), 'r')
    pic.fill((d < .3) & (n < .3), 'R')
    return pic


def lift(i, n=4):
    """A tile of the lab's lift: an iron grate on a brass frame with a cog that turns while it rides."""
    pic = Picture(16, 16, (0, 0))
    pic.box(-1, -1, 18, 18, 'k')
    pic.box(-1, -1, 18, 3, 'Y')
    pic.box(-1, 2, 18, 1, 'n')
    for x in range(1, 16, 3):
        pic.box(x - 1, 3, 2, 12, 'd')
    a = i / n * math.pi / 2
    for k in range(4):
        b = a + k * math.pi / 2
        pic.line((8, 9), (8 + 4 * math.cos(b), 9 + 4 * math.sin(b)), 'n')
    pic.box(6, 7, 4, 4, 'Y')
    pic.box(-1, 14, 18, 2, 'n')
    return pic


def sprites():
    yield Sprite('spr_mansion_lab_wall', [back_wall()], bleed=True)
    yield Sprite('spr_mansion_lab_wreck', [wreck()], bleed=True)
    yield Sprite('spr_mansion_lab_specimen_container', [tank(i) for i in range(4)], box=(-12, -60, 12, 0))
    yield Sprite('spr_mansion_lab_bg_specimen', [far_specimen()], bleed=True)
    yield Sprite('spr_mansion_lab_broken_glass', [broken_tank()], box=(-12, -20, 12, 0))
    yield Sprite('spr_mansion_lab_wall_elevator', [lift(i) for i in range(4)], bleed=True, rate=12)
    yield Sprite('spr_mansion_lab_stains', [stains()], box=(-40, -40, 40, 4))
    yield Sprite('spr_mansion_lab_coil_head', [coil_head()], box=(-8, 0, 8, 20))
