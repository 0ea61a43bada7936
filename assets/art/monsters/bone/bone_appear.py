"""Dormant monsters in the scenery. The dig-out: a grave mound that heaves, cracks and throws up earth and
bones as something claws its way out. The gargoyle's statue: a crouching stone gargoyle on its plinth,
cracking from the head down and falling to rubble. Both stand with their origin 16 px above the floor."""
import math

from mkart import Picture, Sprite, noise


def mound(i, n=8):
    t = i / (n - 1)
    pic = Picture(40, 56, (20, 26))
    heave = 2 * math.sin(t * math.pi * 3) * (t < .7)
    pic.ball((0, 16 - heave * .5), 13, 6 + heave, 'kndn')
    for k in range(int(8 * t)):
        a = k * 2.3
        pic.line((0, 12), (10 * math.cos(a) * t, 12 - 6 * t * abs(math.sin(a))), 'k')
    if t > .4:
        pic.limb([(-3, 14), (-4, 12 - 14 * (t - .4)), (-6, 10 - 16 * (t - .4))], [1.2, 1, .8], 'dsW')
        pic.limb([(3, 14), (4, 12 - 12 * (t - .4)), (6, 10 - 14 * (t - .4))], [1.2, 1, .8], 'dsW')
    if t > .8:
        pic.ball((0, 8 - 10 * (t - .8)), 3.4, 3, 'dsW')
        pic.stamp('k.k', -1, 7 - 10 * (t - .8))
    return pic.outline()


def statue(i, n=8):
    t = i / (n - 1)
    pic = Picture(44, 52, (22, 30))
    pic.box(-10, 11, 20, 5, 's')                                   # the plinth
    pic.box(-10, 11, 20, 1, 'W')
    pic.ball((0, 4), 6, 7, 'dsW')                                  # the crouching body
    pic.ball((2, -5), 4, 3.5, 'dsW')                               # the head
    pic.limb([(1, -7), (-1, -11)], [1, .3], 'dsW')
    pic.limb([(4, -7), (5, -11)], [1, .3], 'dsW')
    pic.cloth([(-3, -2), (-13, -10 + 2 * math.sin(i)), (-11, 4), (-4, 6)], 'dss', folds=2)  # a folded wing
    pic.dot(4, -5, 'k')
    if t > 0:
        cracks = noise(pic.px.shape, 5) < .12 * t
        pic.fill(cracks & pic.solid() & (pic.y < 11) & (pic.y > 12 - 30 * t), 'k')
    if t > .6:
        gone = (pic.y < -14 + 40 * (t - .6)) & (pic.y < 11)
        pic.px[gone] = 255
    return pic.outline()


def sprites():
    yield Sprite('spr_bone_appear', [mound(i) for i in range(8)], box=(-12, -8, 12, 16), rate=12)
    yield Sprite('spr_gargoyle_inactive', [statue(i) for i in range(8)], box=(-10, -12, 10, 16), rate=12)
