"""The night over the mansion's garden: a sky darkening upward from a faint blue haze, ragged clouds with the
moon behind one of them, the house on its hill with a lit window or two and its tower, and three rows of
trees: far pines and bare crowns in black, a middle wood in the blue dark, and near, gnarled oaks. Everything
stays dark and low in contrast, so that the figures in front read.
"""
import math
import random

import numpy as np

from mkart import Picture, Sprite, polar


def sky():
    pic = Picture(16, 480)
    # Black at the top, a blue dither growing toward the horizon, a grey haze at the very bottom.
    band = np.clip((pic.y - 120) / 320, 0, 1)
    pic.fill(pic.y > -1, 'k')
    pic.fill(pic.y > -1, 'b', band * .45)
    pic.fill(pic.y > 440, 'd', (pic.y - 440) / 200)
    rng = random.Random(11)
    for _ in range(3):
        pic.dot(rng.randrange(16), rng.randrange(200), rng.choice('dsB'))
    return pic


def cloud(w, h, seed, moon=False):
    pic = Picture(w, h)
    if moon:
        pic.ball((w * .6, h * .45), 18, 18, 'BsWW', edge=False, dither=.7)
    rng = random.Random(seed)
    for _ in range(9):
        cx, cy = rng.uniform(.15, .85) * w, rng.uniform(.45, .7) * h
        rx, ry = rng.uniform(.12, .22) * w, rng.uniform(.12, .22) * h
        lit = (pic.x - cx) ** 2 / rx ** 2 + (pic.y - cy) ** 2 / ry ** 2 < 1
        pic.fill(np.roll(lit, -1, 0), 'B' if moon else 'd', .35)
        pic.fill(lit, 'k')
        pic.fill(lit, 'b', .3)
        pic.fill(lit, 'd', .12)
    return pic


def branch(pic, root, angle, length, radius, ink, rng, depth=0):
    tip = polar(root, angle, length)
    pic.limb([root, tip], [radius, max(radius * .7, .55)], ink, edge=False)
    if length > 5 and depth < 7:
        for turn in (rng.uniform(-48, -12), rng.uniform(12, 48)):
            branch(pic, tip, angle + turn, length * rng.uniform(.6, .78), max(radius * .62, .55), ink, rng, depth + 1)


def pine(pic, x, base, height, ink):
    for i in range(int(height)):
        w = (height - i) * .32
        pic.box(x - w, base - i - 1, 2 * w, 1, ink)


def trees1():
    """The far wood: a 256-px strip that tiles, pines and bare crowns in black on the blue dark."""
    pic = Picture(256, 128)
    rng = random.Random(21)
    pic.fill(pic.y > 96 + 6 * np.sin(pic.x * math.tau / 256 * 3), 'k')
    for x in range(0, 256, 14):
        h = rng.uniform(40, 80)
        if rng.random() < .7:
            pine(pic, x + rng.uniform(-3, 3), 120, h, 'k')
        else:
            branch(pic, (x, 124), 180, h * .45, 2.2, 'k', rng)
    # The strip must join with itself.
    pic.px[:, -3:] = pic.px[:, :3]
    return pic


def trees2():
    """The middle wood: bare trees with a blue rim of moonlight, 512 px wide, drawn twice side by side."""
    pic = Picture(512, 224)
    rng = random.Random(31)
    pic.fill(pic.y > 190 + 8 * np.sin(pic.x * math.tau / 512 * 2), 'k')
    for x in range(20, 500, 58):
        root = (x + rng.uniform(-10, 10), 222)
        branch(pic, root, 180 + rng.uniform(-6, 6), rng.uniform(54, 76), 4.5, 'kb', rng)
        branch(pic, (root[0] + 1, root[1]), 180 + rng.uniform(-6, 6), rng.uniform(50, 70), 3.8, 'k', rng)
    return pic


def trees3():
    """A near oak: a thick, twisted trunk and a crown of black boughs with a few dark leaves."""
    pic = Picture(160, 240, (80, 240))
    rng = random.Random(41)
    pic.limb([(0, 0), (-6, -60), (4, -110)], [10, 7, 5], 'kkkd', edge=False)
    for a, l in ((150, 70), (200, 64), (175, 80), (130, 50), (228, 46)):
        branch(pic, (2, -100), a, l, 4.2, 'k', rng)
    for _ in range(120):
        x, y = rng.uniform(-70, 70), rng.uniform(-230, -120)
        if abs(x) < 75 - abs(y + 175):
            pic.dot(x, y, rng.choice('kkgd'))
    pic.box(-24, -4, 48, 4, 'k')
    return pic


def house():
    """The mansion on its hill: a black mass of wings and gables, a tall tower, stone courses picked out in
    dark grey, two windows lit yellow and one cold blue, the laboratory's."""
    pic = Picture(336, 272, (0, 272))
    rng = random.Random(51)
    pic.fill(pic.y > -36 + 10 * np.sin(pic.x / 50), 'k')                                  # the hill
    pic.box(24, -180, 288, 150, 'k')                                                      # the main block
    for gx in (24, 120, 216):                                                             # three gables
        roof = (pic.y > -220 + abs(pic.x - gx - 48) * .9) & (pic.y < -178) & (abs(pic.x - gx - 48) < 50)
        pic.fill(roof, 'k')
    pic.box(260, -262, 44, 90, 'k')                                                       # the tower
    tower_roof = (pic.y > -300 + abs(pic.x - 282) * 1.8) & (pic.y < -260)
    pic.fill(tower_roof, 'k')
    for y in range(-176, -34, 8):                                                         # stone courses
        for x in range(26, 310, 4):
            if rng.random() < .18:
                pic.dot(x, y, 'd')
    for y in range(-256, -176, 8):
        for x in range(262, 302, 4):
            if rng.random() < .2:
                pic.dot(x, y, 'd')
    windows = [(48, -150), (96, -150), (144, -150), (192, -150), (240, -150), (48, -100), (96, -100),
               (192, -100), (240, -100), (276, -236)]
    lit = {(96, -150): 'Y', (240, -100): 'Y', (276, -236): 'C'}
    for wx, wy in windows:
        colour = lit.get((wx, wy), 'b')
        arch = (abs(pic.x - wx - 6) < 6) & (pic.y > wy) & (pic.y < wy + 20) & \
               (np.hypot(pic.x - wx - 6, np.minimum(pic.y - wy - 6, 0)) < 6)
        pic.fill(arch, 'd')
        inner = (abs(pic.x - wx - 6) < 4) & (pic.y > wy + 2) & (pic.y < wy + 18) & \
                (np.hypot(pic.x - wx - 6, np.minimum(pic.y - wy - 7, 0)) < 4)
        pic.fill(inner, colour, 1 if colour != 'b' else .4)
        pic.fill(inner & ((abs(pic.x - wx - 6) < .6) | (abs(pic.y - wy - 10) < .6)), 'k')
    for cx in (64, 170, 290):                                                             # chimneys
        pic.box(cx, -200 if cx != 290 else -276, 8, 24, 'k')
    return pic


def sprites():
    yield Sprite('spr_mansion1_sky', [sky()], box=(0, 0, 16, 480), bleed=True)
    yield Sprite('spr_mansion1_cloud1', [cloud(160, 48, 1)], box=(0, 0, 160, 48), bleed=True)
    yield Sprite('spr_mansion1_cloud2', [cloud(192, 64, 2, moon=True)], box=(0, 0, 192, 64), bleed=True)
    yield Sprite('spr_mansion1_cloud3', [cloud(128, 40, 3)], box=(0, 0, 128, 40), bleed=True)
    yield Sprite('spr_mansion1_trees1', [trees1()], box=(0, 0, 256, 128), bleed=True)
    yield Sprite('spr_mansion1_trees2', [trees2()], box=(0, 0, 512, 224), bleed=True)
    yield Sprite('spr_mansion1_trees3', [trees3()], box=(-80, -240, 80, 0), bleed=True)
    yield Sprite('spr_mansion1_house', [house()], box=(0, -272, 336, 0), bleed=True)
