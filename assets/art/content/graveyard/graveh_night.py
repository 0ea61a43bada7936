"""The night behind the Death Grips' mausoleum, in four layers: a clouded sky with the moon; far hills with a
ruined chapel; a wood of dead trees; and near rows of leaning crosses. Each is dark and low in contrast, in the
blues and greys the bone and grave-light of the figures do not use."""
import math

import numpy as np

from mkart import Picture, Sprite, noise


def sky():
    pic = Picture(512, 200, (0, 0))
    pic.box(-1, -1, 514, 202, 'k')
    for y in range(0, 200, 2):
        pic.box(-1, y, 514, 2, 'b', .5 * (1 - y / 200) ** 1.5)
    stars = noise((200, 512), 21)
    pic.px[(stars < .004) & (pic.y < 120)] = 7
    pic.px[(stars < .0012) & (pic.y < 120)] = 15
    pic.ball((380, 46), 15, 15, 'dsW', edge=False)
    pic.ball((386, 42), 4, 3, 's', edge=False)
    pic.ball((374, 52), 3, 2, 's', edge=False)
    for cx, cy, rx in ((90, 60, 70), (250, 36, 60), (440, 80, 50), (180, 110, 90)):
        c = (((pic.x - cx) / rx) ** 2 + ((pic.y - cy) / 8) ** 2) < 1
        pic.fill(c, 'd', .3)
        pic.fill(c & (pic.y < cy - 3), 'b', .5)
    return pic


def hills():
    pic = Picture(384, 140, (0, 0))
    h = 64 + 16 * np.sin(pic.x / 384 * math.tau * 2) + 8 * np.sin(pic.x / 61)
    land = pic.y > h
    pic.fill(land, 'k')
    pic.fill(land & (pic.y < h + 6), 'b', .5)
    # The ruined chapel on the nearer crest: a broken gable and a bell tower without its roof.
    pic.box(250, 36, 40, 40, 'k')
    pic.box(262, 12, 14, 30, 'k')
    pic.box(266, 18, 6, 8, 'd', .5)
    for k in range(5):
        pic.box(250 + 8 * k, 30 - (k % 3) * 3, 6, 8, 'k')
    pic.box(254, 50, 4, 8, 'd', .5)
    pic.box(280, 50, 4, 8, 'd', .5)
    return pic


def dead_wood():
    pic = Picture(512, 140, (0, 0))
    rng = np.random.default_rng(7)
    for k in range(11):
        x = 20 + k * 46 + rng.integers(-10, 10)
        top = 30 + rng.integers(0, 40)
        pic.limb([(x, 140), (x + rng.integers(-4, 4), top)], [3.5, 1.2], 'kd', edge=False)
        for b in range(4):
            y = top + 10 + b * 14
            d = 1 if b % 2 else -1
            pic.limb([(x, y), (x + d * (14 + rng.integers(0, 10)), y - 10 - rng.integers(0, 8))], [1.2, .5],
                     'k', edge=False)
    pic.box(-1, 124, 514, 18, 'k')
    pic.box(-1, 122, 514, 3, 'd', .3)
    return pic


def crosses():
    pic = Picture(384, 80, (0, 0))
    rng = np.random.default_rng(3)
    pic.box(-1, 66, 386, 16, 'k')
    for k in range(9):
        x = 16 + k * 42 + rng.integers(-8, 8)
        lean = rng.integers(-3, 4)
        h = 22 + rng.integers(0, 14)
        pic.limb([(x, 70), (x + lean, 70 - h)], [1.6, 1.4], 'kd', edge=False)
        pic.limb([(x - 6 + lean * .6, 62 - h * .7), (x + 6 + lean * .6, 62 - h * .7)], [1.3, 1.3], 'kd',
                 edge=False)
        pic.ball((x, 70), 7, 3, 'k', edge=False)
    return pic


def sprites():
    yield Sprite('spr_graveh_parallax1', [sky()], rate=1, bleed=True)
    yield Sprite('spr_graveh_parallax4', [hills()], rate=1, bleed=True)
    yield Sprite('spr_graveh_parallax2', [dead_wood()], rate=1, bleed=True)
    yield Sprite('spr_graveh_parallax3', [crosses()], rate=1, bleed=True)
