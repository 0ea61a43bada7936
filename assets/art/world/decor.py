"""Parallax decor of the mechanisms' yard: a ruined watchtower on a far hill and a strip of dead trees, both dark
and low in contrast so that they sit behind the play."""
import math

import numpy as np

from mkart import Picture, Sprite
from mkart.paint import noise


def tower():
    p = Picture(66, 112, (33, 111))
    hill = (p.y > -22 + 10 * (np.abs(p.x) / 32) ** 2) & (p.y < 0) & (np.abs(p.x) < 32)
    p.fill(hill, 'k')
    p.fill(hill & (p.y < -14 + 10 * (np.abs(p.x) / 32) ** 2), 'b', density=.25)
    body = (np.abs(p.x) < 9 - (p.y + 100) * 0.02) & (p.y > -96) & (p.y < -18)
    p.fill(body, 'k')
    p.fill(body & (p.x > 2), 'b', density=.35)
    p.fill(body & ((p.y.astype(int) % 9) == 0), 'b', density=.5)
    for bx in (-9, -4, 1, 6):                         # the broken battlements
        p.box(bx, -104 + (3 if bx == 1 else 0), 4, 9, 'k')
    p.box(-2, -76, 3, 6, 'n')                          # one lit window
    p.dot(-1, -75, 'Y')
    p.box(-2, -48, 3, 5, 'b')
    return p


def treeline():
    p = Picture(128, 64, (0, 64))
    ground = p.y > -10 + 3 * np.sin(p.x / 13) + 2 * np.sin(p.x / 5)
    p.fill(ground & (p.y < 0), 'k')
    for i, tx in enumerate((10, 38, 71, 100, 120)):
        h = 34 + (i * 17) % 22
        p.fill((np.abs(p.x - tx) < 1.6) & (p.y > -h) & (p.y < 0), 'k')
        for j in range(5):
            a = math.radians(40 + j * 25 + i * 7)
            side = -1 if j % 2 else 1
            y0 = -h * (0.45 + 0.1 * j)
            p.line((tx, y0), (tx + side * 10 * math.cos(a), y0 - 9 * math.sin(a)), 'k')
            p.line((tx + side * 5 * math.cos(a), y0 - 4.5 * math.sin(a)),
                   (tx + side * 8 * math.cos(a) + side * 3, y0 - 7 * math.sin(a) + 2), 'k')
    p.fill(ground & (p.y < 0) & (noise(p.px.shape, 'mist') < .15), 'b')
    return p


def sprites():
    yield Sprite('spr_world_test_tower', [tower()], rate=1)
    yield Sprite('spr_world_test_treeline', [treeline()], rate=1, bleed=True)
