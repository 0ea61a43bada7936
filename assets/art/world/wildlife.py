"""Critters that make the levels feel alive: crows on ledges and in flight, centipedes and spiders on the walls."""
import math

import numpy as np

from mkart import Palette, Picture, Sprite


def crow(p, cx, cy, wing=0.0, peck=False, facing=1, tilt=0.0):
    """A crow about (cx, cy), head toward facing; wing -1 down .. 1 up (0 folded)."""
    f = facing
    p.ball((cx, cy), 4.2, 3.0, 'kd', edge=False)                       # body
    p.limb([(cx - 3 * f, cy + tilt), (cx - 7 * f, cy + 1.5 + 2 * tilt)], [1.6, 0.6], 'kd', edge=False)  # tail
    hx, hy = (cx + (4 - tilt) * f, cy + (1.5 if peck else -2) - 1.5 * tilt)
    p.ball((hx, hy), 2.0, 1.9, 'kd', edge=False)
    p.dot(hx + 2.2 * f, hy + 0.2, 'n')                                # beak
    p.dot(hx + 3.0 * f, hy + 0.4, 'n')
    p.dot(hx + 0.6 * f, hy - 0.6, 'Y')                                # eye
    if wing == 0:
        p.limb([(cx + 1.5 * f, cy - 1), (cx - 3.5 * f, cy + 0.5)], [1.4, 0.8], 'dd', edge=False)
        p.dot(cx - 0.5 * f, cy + 3, 'd')                              # feet
        p.dot(cx + 1.5 * f, cy + 3, 'd')
    else:
        tip = (cx - 2 * f, cy - 7 * wing)
        p.limb([(cx + 1 * f, cy - 1), ((cx + tip[0]) / 2, (cy - 1 + tip[1]) / 2 - 1), tip], [1.6, 1.2, 0.5], 'kd',
               edge=False)
    p.outline()


def perched(peck):
    p = Picture(20, 14, (10, 8))
    crow(p, 0, 0, peck=peck)
    return p


def flying(t, steep):
    p = Picture(22, 22, (11, 12))
    wing = math.cos(t * 2 * math.pi)
    if steep:
        crow(p, 0, 0, wing=wing * 1.1, tilt=2.0)
    else:
        crow(p, 0, 0, wing=wing)
    return p


def centipede(t):
    """Seen from above, crawling to the right: red-brown segments, legs rippling."""
    p = Picture(20, 12, (10, 6))
    for i in range(6):
        sx = -6 + 2.2 * i
        sy = 0.5 * math.sin(t * 2 * math.pi + i)
        for side in (-1, 1):
            lift = 1 if (i + (t > .5)) % 2 else 0
            p.line((sx, sy), (sx - 0.5 + lift, sy + side * 2.8), 'n')
        p.ball((sx, sy), 1.4, 1.3, 'rR' if i < 5 else 'nR', edge=False)
    p.dot(6.5, -0.8, 'n')
    p.dot(6.5, 1.2, 'n')
    return p.outline()


def spider(t, kind, diagonal=False):
    """Seen from above, walking up the screen (or up and to the right)."""
    p = Picture(22, 22, (11, 11))
    body, leg = ('kd', 'd') if kind == 1 else ('nR', 'n')
    turn = math.radians(45 if diagonal else 0)
    for side in (-1, 1):
        for j in range(4):
            a = math.radians(-60 + 40 * j) + 0.25 * math.sin(t * 2 * math.pi + j * 1.7) * (1 if j % 2 else -1)
            ux, uy = side * math.cos(a), math.sin(a)
            kx, ky = ux * 3.5, uy * 3.5 - 1.5
            fx, fy = ux * 6, uy * 6 + (1.5 if j > 1 else -2)
            pts = [(0, 0), (kx, ky), (fx, fy)]
            pts = [(x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn)) for x, y in pts]
            p.line(pts[0], pts[1], leg)
            p.line(pts[1], pts[2], leg)
    hx, hy = -2.2 * math.sin(-turn), -2.2 * math.cos(turn)
    p.ball((0.9 * math.sin(turn) * 2, 1.5 * math.cos(turn)), 2.6, 2.6, body, edge=False)
    p.ball((hx, hy), 1.7, 1.6, body, edge=False)
    p.dot(hx - 0.5, hy - 1, 'R')
    p.dot(hx + 0.5, hy - 1, 'R')
    return p.outline()


def sprites():
    yield Sprite('spr_bird_perch1', [perched(False)], rate=1)
    yield Sprite('spr_bird_perch2', [perched(True)], rate=1)
    yield Sprite('spr_bird_fly', [flying(i / 4, False) for i in range(4)], rate=15)
    yield Sprite('spr_bird_fly_steep', [flying(i / 4, True) for i in range(4)], rate=15)
    yield Sprite('spr_centipede', [centipede(i / 4) for i in range(4)], rate=15)
    yield Sprite('spr_spider1', [spider(i / 4, 1) for i in range(4)], rate=15)
    yield Sprite('spr_spider2', [spider(i / 4, 2) for i in range(4)], rate=15)
    yield Sprite('spr_spider_diagonal', [spider(i / 4, 1, diagonal=True) for i in range(4)], rate=15)
    yield from ghost_sprites()


def ghost():
    """A hooded wisp trailing away to nothing: only its shape counts, the game shows the scenery through it."""
    p = Picture(40, 48, (20, 24))
    p.ball((0, -12), 9, 10, 'W', edge=False)
    p.cloth([(-11, -8), (11, -8), (8, 10), (3, 22), (-2, 14), (-7, 20), (-9, 6)], 'W', edge=False)
    p.limb([(8, -4), (15, 2), (17, -3)], [2.2, 1.6, 1.0], 'W', edge=False)
    return p


def ghost_sprites():
    yield Sprite('spr_wildlife_ghost1', [ghost()], rate=1)
    # Row 1: every colour turns to its pale, cold twin.
    yield Palette('spr_ghost_palette', 'kbgcrmnsdBGCRMYW', ['bBCCBMBWsCCWMWWW'])
