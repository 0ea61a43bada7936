"""The bat: a small brown bat with wide ears, red pin-point eyes and white fangs. It roosts hanging head down,
wrapped in its wings, and flies with quick deep strokes; thrown by a vampire it tumbles wings-out.

Every frame is bat(pose). The origin is the middle of its body; the box is its body in every look.
"""
import math
from dataclasses import dataclass

from mkart import FlierPose, Picture, Sprite, flier, replace

BOX = (-6, -6, 7, 7)


@dataclass(frozen=True)
class Pose:
    flap: float = 0.0      # -1 wings up .. 1 wings down
    front: bool = False    # seen face on (turning)
    hang: float = 0.0      # 1 hanging head down, wrapped in its wings
    breathe: float = 0.0
    spin: float = 0.0      # thrown: the tumble


def face(pic, cx, cy, front, down=False):
    s = -1 if down else 1
    for side in (-1, 1) if front else (0.3, 1.6):
        ex = cx + (side * 2 if front else side)
        pic.cloth([(ex - 1.2, cy - 1.5 * s), (ex + (side if front else 1) * .8, cy - 5 * s), (ex + 1.4, cy - 1.5 * s)], 'knR')
    pic.ball((cx + (0 if front else 1), cy), 3, 2.6, 'dnnY', dither=.5)
    for e in ((-1.2, 1.2) if front else (1.2, 2.8)):
        pic.dot(cx + e, cy - .4 * s, 'R')
    pic.dot(cx + (-.6 if front else 2.2), cy + 1.6 * s, 'W')
    pic.dot(cx + (.6 if front else 3.2), cy + 1.6 * s, 'W')


def wing(pic, root, tip, low, ramp='knn'):
    mid = ((tip[0] + low[0]) / 2, (tip[1] + low[1]) / 2 + 1.5)
    pic.cloth([root, tip, mid, low], ramp, folds=2)
    pic.line(root, tip, 'd')


def bat(p: Pose):
    pic = Picture(36, 32, (18, 16))
    if p.hang:
        b = p.breathe
        pic.limb([(0, -7), (0, -5)], [.8, .8], 'd')                                  # its claws on the ceiling
        pic.cloth([(-4, -5), (4, -5), (4.5 + b * .4, 3), (0, 5.5), (-4.5 - b * .4, 3)], 'knn', folds=3)
        face(pic, 0, 4, front=True, down=True)
        return pic.outline()
    spread = 1 - .2 * abs(p.spin)
    a = p.flap * 55
    for side in ((-1, 1) if p.front else (-1,)):
        tip = (side * 13 * spread * math.cos(math.radians(a)), -13 * spread * math.sin(math.radians(-a)) - 2)
        low = (side * 7, 3 + 2 * p.flap)
        wing(pic, (side * 2, -1), tip, low)
    pic.ball((0, 1), 3.5, 4, 'dnnY', dither=.5)
    if not p.front:
        tip = (11 * math.cos(math.radians(a + 15)), 13 * math.sin(math.radians(a)) - 3)
        wing(pic, (1, -1), (tip[0] - 2, tip[1]), (6, 3 + 2 * p.flap), 'nnR')
    face(pic, 0 if p.front else .5, -3, p.front)
    pic.limb([(-1, 4.5), (-1.5, 6)], [.6, .5], 'd'), pic.limb([(1, 4.5), (1.5, 6)], [.6, .5], 'd')
    return pic.outline()


def strokes(n, **more):
    return [bat(replace(Pose(), flap=math.cos(i / n * math.tau), **more)) for i in range(n)]


def thrown(i, n):
    pic = bat(Pose(flap=math.cos(i / n * math.tau * 2), spin=math.sin(i)))
    return pic


def sprites():
    yield Sprite('spr_bat_hang', [bat(Pose(hang=1, breathe=math.sin(i / 4 * math.tau))) for i in range(4)], box=BOX)
    yield Sprite('spr_bat_fly', strokes(4), box=BOX)
    yield Sprite('spr_bat_fly_front', strokes(4, front=True), box=BOX)
    yield Sprite('spr_bat_appear', [thrown(i, 8) for i in range(8)], box=BOX)
