"""The developers' targets: a straw dummy lashed to a post, and a sackcloth scarecrow that stands in for a
monster. Both stand with their origin 16 px above the floor, their box bottom on the floor."""
from mkart import Picture, Sprite

FLOOR = 16


def dummy(shake=0.0):
    p = Picture(40, 56, (20, 36))
    p.limb([(0, FLOOR), (0, -12)], [1.6, 1.3], 'nnY')                      # the post
    p.limb([(-9 + shake, -4), (9 + shake, -4)], [1.4, 1.4], 'nY')           # the cross-bar
    p.cloth([(-6 + shake, -8), (6 + shake, -8), (7 + shake, 8), (-7 + shake, 8)], 'nYYW', folds=3)  # straw body
    p.ball((shake, -13), 5, 5.5, 'nYY')                                     # sack head
    p.stamp('.k.k. ..... .kkk.', shake - 2, -15)                            # stitched face
    for y in (-6, 2):
        p.line((-6 + shake, y), (6 + shake, y), 'r')                       # red target bands
    p.ball((shake, -2), 2, 2, 'R', edge=False)
    return p.outline()


def scarecrow(step=0):
    p = Picture(40, 56, (20, 36))
    sway = (-1, 0, 1, 0)[step % 4]
    # Short enough that the hit points drawn 16 px above its origin stay readable over its hat.
    p.limb([(0, FLOOR), (sway * 0.5, -2)], [1.5, 1.2], 'nn')
    p.limb([(-11, -1 + sway), (11, -1 - sway)], [1.2, 1.2], 'nn')
    p.cloth([(-8, -4), (8, -4), (10 + sway, 11), (-10 + sway, 11)], 'dssn', folds=4, phase=step)
    p.ball((sway * 0.5, -8), 5, 4.5, 'ddss')
    p.stamp('.kkkkkkkk. ..kkkkkk.. kkkkkkkkkk', sway * 0.5 - 5, -15)          # hat crown and brim
    p.stamp('R...R .....', sway * 0.5 - 2, -9)                             # glowing eyes
    return p.outline()


def sprites():
    yield Sprite('spr_dummy_dmg_test', [dummy(s) for s in (0, 1.5, -1.5, 0.5)], box=(-7, -18, 8, FLOOR), rate=12)
    yield Sprite('spr_monster_test', [scarecrow(i) for i in range(4)], box=(-8, -14, 9, FLOOR), rate=4)
