"""The night over the mansion's garden: a sky deepening from black and stars to a full blue at the horizon, the
moon in its halo with clouds drifting across it, the house on its hill with its windows lit, and three rows of
trees: far pines fading into the blue, a middle wood of bare crowns in black, and near, gnarled oaks edged by
the moon. The sky is lit and the woods stand black against it, as in a moonlit print; nothing behind is as
bright as the figures in front.
"""
import math
import random

import numpy as np

from mkart import Picture, Sprite, noise, polar


def sky():
    """The sky as the view sees it, fixed to it: black at the top with stars, the blue thickening in steps to
    a full blue a little above the lawns."""
    pic = Picture(384, 216)
    pic.fill(pic.y > -1, 'k')
    pic.fill(pic.y > -1, 'b', np.clip(np.floor((pic.y - 4) / 15) / 6, 0, 1))
    rng = random.Random(11)
    for _ in range(48):
        x, y = rng.randrange(384), rng.randrange(78)
        pic.dot(x, y, rng.choice('dddsB'))
    for x, y in ((34, 14), (150, 30), (212, 8), (330, 22), (372, 52), (96, 60)):    # the brightest, twinkling
        pic.stamp('.d. dWd .d.', x - 1, y - 1)
    return pic


def moon():
    """The full moon in its halo, pocked with dark seas."""
    pic = Picture(96, 96, (48, 48))
    d = np.hypot(pic.x, pic.y)
    pic.fill(d < 44, 'B', .06)
    pic.fill(d < 34, 'B', .13)
    seas = -.22 * (np.sin(pic.x * .33 + 2 * np.sin(pic.y * .2)) * np.sin(pic.y * .29 + np.sin(pic.x * .2)) > .55)
    pic.ball((0, 0), 22, 22, 'BsWW', edge=False, dither=.7, grain=seas + .1)
    return pic


def cloud(w, h, seed):
    """A ragged bank of cloud: lumps of blue, crowned where the moon catches their tops."""
    pic = Picture(w, h)
    rng = random.Random(seed)
    bank = np.zeros(pic.px.shape, bool)
    for _ in range(7):
        cx, cy = rng.uniform(.15, .85) * w, rng.uniform(.5, .65) * h
        rx, ry = rng.uniform(.12, .24) * w, rng.uniform(.18, .3) * h
        bank |= (pic.x - cx) ** 2 / rx ** 2 + (pic.y - cy) ** 2 / ry ** 2 < 1
    bank &= pic.y < h * .72 + 1.5 * np.sin(pic.x * .3)                       # flat, torn undersides
    pic.fill(np.roll(bank, -1, 0) & ~bank, 'B')
    pic.fill(bank, 'b')
    pic.fill(bank & ~np.roll(bank, 2, 0), 'B', .5)
    pic.fill(bank & ~np.roll(bank, -2, 0), 'k', .5)
    return pic


def branch(pic, root, angle, length, radius, ink, rng, depth=0, spread=(12, 48)):
    tip = polar(root, angle, length)
    pic.limb([root, tip], [radius, max(radius * .7, .55)], ink, edge=False)
    if length > 5 and depth < 7:
        for turn in (rng.uniform(-spread[1], -spread[0]), rng.uniform(*spread)):
            branch(pic, tip, angle + turn, length * rng.uniform(.6, .78), max(radius * .62, .55), ink, rng,
                   depth + 1, spread)


def firs(pic, line, teeth, spires, ink, density):
    """A rank of firs seen from afar: a ragged edge of tops over a solid band, with a few taller spires."""
    x = pic.x
    edge = line + teeth * (np.abs(x % 8 - 4) / 4 + .7 * np.abs(x % 16 - 8) / 8) + 3 * np.sin(x * math.tau / 256 * 3)
    mask = pic.y > edge
    for sx, h in spires:
        mask |= (pic.y > line - h) & (np.abs(x - sx) < (pic.y - line + h) * .3)
    pic.fill(mask, ink, density)


def trees1():
    """The far wood: a 256-px strip that tiles, two ranks of firs, the farther fading into the blue."""
    pic = Picture(256, 128)
    rng = random.Random(21)
    firs(pic, 58, 10, [(rng.uniform(0, 250), rng.uniform(8, 16)) for _ in range(5)], 'k', .5)
    firs(pic, 84, 12, [(rng.uniform(0, 250), rng.uniform(6, 14)) for _ in range(6)], 'k', 1)
    for x in (40, 150, 212):                                                # bare crowns among the firs
        branch(pic, (x, 104), 180, rng.uniform(14, 20), 2, 'k', rng)
    pic.fill(pic.y > 116, 'b', .25)                                          # mist between the trunks
    # The strip must join with itself.
    pic.px[:, -3:] = pic.px[:, :3]
    return pic


def trees2():
    """The middle wood: a few great bare trees in black, spaced so that the sky shows between them, 512 px
    wide and drawn twice side by side."""
    pic = Picture(512, 224)
    rng = random.Random(31)
    pic.fill(pic.y > 196 + 6 * np.sin(pic.x * math.tau / 512 * 3), 'k')
    for x, h in ((40, 62), (150, 48), (300, 70), (420, 54)):
        root = (x + rng.uniform(-8, 8), 222)
        branch(pic, root, 180 + rng.uniform(-8, 8), h, 4.5, 'k', rng)
        pic.limb([(root[0] - 9, 222), (root[0], 212)], [3, 2], 'k', edge=False)   # roots
        pic.limb([(root[0] + 9, 222), (root[0], 212)], [3, 2], 'k', edge=False)
    return pic


def trees3():
    """A near oak: a thick, twisted trunk, its bark edged by the moon, and a crown of clawing boughs."""
    pic = Picture(176, 240, (88, 240))
    rng = random.Random(41)
    pic.limb([(0, 0), (-6, -60), (4, -110)], [10, 7, 5], 'kkkd', edge=False)
    for a, l in ((150, 70), (200, 64), (175, 80), (130, 50), (228, 46)):
        branch(pic, (2, -100), a, l, 4.2, 'kkkd', rng, spread=(14, 52))
    bark = noise(pic.px.shape, 'oak bark')
    trunk = (np.abs(pic.x + 6 * (pic.y / -110)) < 8) & (pic.y > -110)
    pic.fill(trunk & (bark < .12) & pic.solid(), 'k')                         # knots and furrows
    pic.limb([(-26, 0), (-4, -12)], [4, 3], 'kd', edge=False)                  # roots
    pic.limb([(24, 0), (4, -10)], [4, 3], 'kd', edge=False)
    pic.box(-30, -3, 60, 3, 'k')
    return pic.outline()


def masonry(pic, x0, y0, w, h, face, lit, rng, density=.5):
    """Stonework: courses 8 px high of blocks of uneven length, each a dithered face under one lit row."""
    for y in range(int(y0), int(y0 + h), 8):
        x = x0 - rng.randrange(12)
        while x < x0 + w:
            size = rng.choice((10, 14, 16, 20))
            lo, hi = max(x, x0), min(x + size - 1, x0 + w)
            if hi > lo:
                fade = density * rng.choice((1, 1, .5))
                pic.box(lo - .01, y, hi - lo + .02, 7, face, fade)
                if fade > .3:
                    pic.box(lo - .01, y, hi - lo + .02, 1, lit)
            x += size


def window(pic, wx, wy, colour, w=12, h=20):
    """An arched window with its mullion and transom; lit ones throw a little light on the sill."""
    cx = wx + w / 2
    for grow, ink, inside in ((1, 'k', None), (0, 'd', None), (-2, 'k', None)):
        r = w / 2 + grow
        shape = (np.abs(pic.x - cx) < r) & (pic.y > wy - grow) & (pic.y < wy + h + grow) & \
                (np.hypot(pic.x - cx, np.minimum(pic.y - wy - r, 0)) < r)
        pic.fill(shape, ink)
    r = w / 2 - 2
    pane = (np.abs(pic.x - cx) < r) & (pic.y > wy + 2) & (pic.y < wy + h - 2) & \
           (np.hypot(pic.x - cx, np.minimum(pic.y - wy - 2 - r, 0)) < r)
    if colour == 'b':
        pic.fill(pane, 'b', .25)
    else:
        pic.fill(pane, 'n' if colour == 'Y' else 'b')
        pic.fill(pane & (pic.y > wy + 4), colour, .5)
        pic.fill(pane & (pic.y > wy + h * .45), colour)
        pic.fill((np.abs(pic.x - cx) < w / 2 + 1) & (pic.y > wy + h + 1) & (pic.y < wy + h + 5), 'n', .5)
    pic.fill(pane & ((np.abs(pic.x - cx) < .6) | (np.abs(pic.y - wy - h * .45) < .6)), 'k')
    pic.box(wx - 2, wy + h, w + 4, 2, 'd')


def house():
    """The mansion on its rise above the court: wings of blue-grey stone under slate gables, a tall tower with a
    lit lantern room, the roofs edged by the moon, and a row of windows lit yellow where the cult is at work;
    the porch lamps burn by the front steps."""
    pic = Picture(336, 272, (0, 272))
    rng = random.Random(51)
    pic.box(24, -180, 288, 160, 'k')                                                      # the main block
    masonry(pic, 26, -178, 284, 156, 'b', 'b', rng, .5)
    pic.box(260, -262, 44, 90, 'k')                                                       # the tower
    masonry(pic, 262, -260, 40, 84, 'b', 'b', rng, .5)
    for x in (24, 120, 216, 310):                                                         # quoins at the corners
        for y in range(-178, -20, 16):
            pic.box(x - 2, y, 6, 7, 'd', .5)
    roofs = np.zeros(pic.px.shape, bool)
    for gx in (24, 120, 216):                                                             # three gables
        roofs |= (pic.y > -220 + abs(pic.x - gx - 48) * .9) & (pic.y < -178) & (abs(pic.x - gx - 48) < 50)
    roofs |= (pic.y > -300 + abs(pic.x - 282) * 1.8) & (pic.y < -260)                     # the tower's spire
    for cx in (64, 170, 290):                                                             # chimneys
        roofs |= (pic.x > cx) & (pic.x < cx + 8) & (pic.y > (-200 if cx != 290 else -276)) & \
            (pic.y < (-176 if cx != 290 else -252))
    pic.fill(roofs, 'k')
    pic.fill(roofs & ((pic.y.astype(int) % 4) == 0), 'b', .5)                             # slates
    pic.fill(roofs & ~np.roll(roofs, 1, 0), 's')                                          # moonlit ridges
    pic.fill(roofs & ~np.roll(roofs, 2, 0) & np.roll(roofs, 1, 0), 'B', .5)
    pic.box(24, -181, 288, 3, 'd')                                                        # the cornice
    pic.box(24, -181, 288, 1, 's')
    windows = [(48, -150), (96, -150), (144, -150), (192, -150), (240, -150), (48, -100), (96, -100),
               (192, -100), (240, -100), (276, -236)]
    lit = {(96, -150): 'Y', (144, -150): 'Y', (48, -100): 'Y', (240, -100): 'Y', (276, -236): 'C'}
    for wx, wy in windows:
        window(pic, wx, wy, lit.get((wx, wy), 'b'))
    # The garden room: a bay of tall lit windows under a pediment, a lamp either side.
    pic.box(134, -62, 68, 42, 'k')
    masonry(pic, 136, -60, 64, 40, 'd', 's', rng, .5)
    pic.fill(pic.inside([(128, -62), (168, -80), (208, -62)]), 'd')
    pic.fill(pic.inside([(136, -64), (168, -77), (200, -64)]), 'k')
    for wx in (150, 178):
        window(pic, wx, -56, 'Y', w=8, h=30)
    for lx in (140, 196):
        pic.fill(np.hypot(pic.x - lx, pic.y + 46) < 8, 'n', .25)
        pic.box(lx - 2, -50, 4, 6, 'Y')
        pic.box(lx - 1, -44, 2, 6, 'd')
    pic.box(130, -22, 76, 3, 'd')
    pic.box(130, -22, 76, 1, 's')
    # The rise the house stands on, with the drive's dark hedges at its foot.
    rise = pic.y > -12 + 6 * np.sin(pic.x / 40)
    pic.fill(rise, 'k')
    for x in range(0, 336, 22):
        if abs(x - 168) > 40:
            pic.ball((x + 11, -12), 11, 7, 'k', edge=False)
    return pic


def sprites():
    yield Sprite('spr_mansion1_sky', [sky()], box=(0, 0, 384, 216), bleed=True)
    yield Sprite('spr_mansion1_moon', [moon()], box=(-48, -48, 48, 48), bleed=True)
    yield Sprite('spr_mansion1_cloud1', [cloud(160, 40, 1)], box=(0, 0, 160, 40), bleed=True)
    yield Sprite('spr_mansion1_cloud2', [cloud(128, 32, 2)], box=(0, 0, 128, 32), bleed=True)
    yield Sprite('spr_mansion1_cloud3', [cloud(112, 28, 3)], box=(0, 0, 112, 28), bleed=True)
    yield Sprite('spr_mansion1_trees1', [trees1()], box=(0, 0, 256, 128), bleed=True)
    yield Sprite('spr_mansion1_trees2', [trees2()], box=(0, 0, 512, 224), bleed=True)
    yield Sprite('spr_mansion1_trees3', [trees3()], box=(-88, -240, 88, 0), bleed=True)
    yield Sprite('spr_mansion1_house', [house()], box=(0, -272, 336, 0), bleed=True)
