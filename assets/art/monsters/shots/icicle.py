"""A falling icicle: a long, jagged spike of blue-white ice, point down, glinting as it spins slightly."""
import math

from mkart import Picture, Sprite


def icicle(i):
    pic = Picture(24, 36, (12, 14))
    wob = .6 * math.sin(i * math.pi / 2)
    pic.limb([(wob, -8), (0, 4), (-wob * .5, 14)], [3.2, 1.8, .3], 'bcCW')
    pic.limb([(-2 + wob, -7), (-3, -3)], [1.4, .4], 'cC')
    pic.limb([(2 + wob, -7), (3.2, -1)], [1.2, .3], 'cC')
    pic.dot(.5 + wob, -4 + 3 * (i % 4), 'W')
    return pic.outline()


def sprites():
    yield Sprite('spr_icicle_projectile', [icicle(i) for i in range(4)], box=(-3, -6, 4, 14), rate=12)
