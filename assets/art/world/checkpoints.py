"""The checkpoint: a stone plinth with an iron fire bowl, and (the alternative look) a lantern on a wooden post.
Unlit they stand cold; lit, the bowl burns and the lantern glows. Each stands with its feet 32 px below its origin,
so the hero put back 16 px below the origin stands on the same floor."""
import math

from mkart import Picture, Sprite, fire

FLOOR = 32
BOWL_BOX = (-10, -12, 10, FLOOR)
POST_BOX = (-6, -14, 6, FLOOR)


def plinth(pic):
    pic.box(-9.5, 21.5, 20, 10, 'd')
    pic.box(-8.5, 22.5, 18, 2, 's')
    for x in (-6, 0, 5):
        pic.line((x, 25), (x + 1, 30), 'k')
    pic.limb([(0, 21), (0, 11)], [3, 2.4], 'dsW')
    pic.box(-4.5, 9.5, 10, 3, 'd')


def brazier(lit, t=0.0):
    pic = Picture(34, 60, (17, 24))
    plinth(pic)
    pic.ball((0, 5), 9, 4.5, 'kds')
    pic.box(-9.5, 0.5, 20, 4, 'k')
    pic.line((-9, 1), (9, 1), 'd')
    if lit:
        flame = fire(t, width=14, height=18, ramp='rRYW', seed=3)
        pic.put(flame, 0, 2)
        pic.stamp('RYR', -1, 3)
    else:
        pic.stamp('ddskdsd', -3, 1)
        pic.stamp('.k.d.k.', -3, 0)
    return pic.outline()


def lantern(lit, t=0.0):
    pic = Picture(34, 60, (17, 24))
    pic.limb([(0, FLOOR - 1), (0, -10)], [2.2, 1.8], 'knn')
    pic.box(-6.5, FLOOR - 3.5, 14, 3, 'd')
    pic.limb([(0, -10), (7, -10)], [1.2, 1.2], 'kn')
    pic.line((6, -9), (6, -6), 'd')
    glass = 'RYW' if lit else 'kdd'
    bright = 1 if not lit else .75 + .25 * math.sin(t * math.tau)
    pic.box(2.5, -6.5, 8, 2, 'k')
    pic.ball((6.5, -1), 3.2 * (0.9 + 0.1 * bright), 4.2, glass, edge=False)
    pic.line((3, -2), (3, 4), 'k')
    pic.line((10, -2), (10, 4), 'k')
    pic.box(2.5, 3.5, 8, 2, 'k')
    if lit:
        pic.dot(6, -1, 'W')
    return pic.outline()


def sprites():
    yield Sprite('spr_checkpoint_inactive1', [brazier(False), lantern(False)], box=BOWL_BOX, rate=1)
    yield Sprite('spr_checkpoint_active', [brazier(True, k / 8) for k in range(8)], box=BOWL_BOX, rate=12)
    yield Sprite('spr_checkpoint_active_alt', [lantern(True, k / 8) for k in range(8)], box=POST_BOX, rate=8)
