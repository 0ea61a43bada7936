"""The first street's own pieces: the ice frozen over a gate's lock, a glint running over it (frames 1-6); the iron
ladder drawn up in the east house's stairwell, 16 rungs tall, its origin its top left; and the heretic altar, a
black stone block with a pulsing red heart, its five pictures one slow beat, its origin at its foot's middle."""
import math

import numpy as np

from mkart import Picture, Sprite


def ice_lock(glint):
    pic = Picture(20, 28, (10, 14))
    pic.ball((0, 0), 8, 12, 'bBCW', dither=.4)                  # a block of ice, clouded
    pic.limb([(-4, -3), (-4, -7), (-2, -9), (2, -9), (4, -7), (4, -3)], [1] * 6, 'dsW')   # the shackle inside it
    pic.ball((0, 2), 4.5, 4, 'nY')
    pic.stamp('k\nk', 0, 2)
    for a, b in (((-5, -6), (-2, 4)), ((3, -9), (5, 2)), ((-6, 6), (0, 10))):
        pic.line(a, b, 'C')                                      # cracks catching the light
    if glint is not None:
        gx = -6 + glint * 2
        pic.line((gx, -8), (gx + 3, 8), 'W')
    return pic.outline()


def ladder():
    h = 256
    pic = Picture(36, h + 4, (2, 2))  # room all round for the outline
    for rail in (4, 27):                                         # two iron rails, rusted toward the foot
        pic.box(rail - 2, 0, 3, h - 1, 'd')
        pic.box(rail - 1, 0, 1, h - 1, 's')
        pic.fill((np.abs(pic.x - rail) < 2) & (pic.y > h * .6) & (pic.y < h - 1) & (pic.bayer < .4), 'n')
    for y in range(0, h, 16):                                    # a rung at the top of every 16 px
        pic.box(2, y, 28, 3, 'd')
        pic.box(2, y, 28, 1, 's')
    return pic.outline()


def altar(beat):
    """A block of black stone on a stepped plinth, runes cut in its face, its heart glowing brighter with the beat."""
    glow = .5 + .5 * math.sin(beat / 5 * math.tau)
    pic = Picture(58, 50, (29, 48))
    pic.box(-26, -8, 52, 8, 'd')                                 # the plinth's steps
    pic.box(-22, -12, 44, 4, 'd')
    pic.box(-26, -8, 52, 1, 's')
    pic.box(-22, -12, 44, 1, 's')
    pic.cloth([(-18, -12), (-16, -40), (16, -40), (18, -12)], 'kkd')   # the block
    pic.box(-18, -44, 36, 4, 'd')                                # its lid
    pic.box(-18, -44, 36, 1, 's')
    r = np.hypot(pic.x, (pic.y + 27) * 1.2)
    pic.fill(r < 7 + 2 * glow, 'r', .6)
    pic.fill(r < 4 + 2 * glow, 'R')
    pic.fill(r < 1.5 + glow, 'Y')
    for k in range(4):                                           # runes either side of the heart
        for side in (-1, 1):
            x = side * (11 + (k % 2) * 2)
            y = -36 + k * 6
            pic.line((x - 1, y), (x + 1, y + 3), 'r' if glow < .5 else 'R')
    return pic.outline()


def sprites():
    yield Sprite('spr_street1_gate_ice', [ice_lock(None)] + [ice_lock(i) for i in range(6)], box=(-8, -12, 8, 12),
                 rate=10)
    yield Sprite('spr_street1_ladder', [ladder()], box=(0, 0, 32, 256))
    yield Sprite('spr_street1_heretic_spawn', [altar(b) for b in range(5)], box=(-18, -44, 18, 0))
