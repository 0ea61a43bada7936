"""The skull wards: a bleached skull set in the masonry, jaw shut and sockets dim while dormant; awake, green
fire kindles in its sockets and its jaw drops to spit a slow green fireball. The dark ward is the same skull
recoloured by its palette into soot-blackened bone with red embers for eyes.

Frames the game reads: the awake skull has six images, the jaw open widest and the shot leaving on the last.
"""
from mkart import Palette, Picture, Sprite

BONE = 'dsW'


def skull(open_=0.0, glow=0.0):
    """The skull facing right, its origin at the middle of its face."""
    pic = Picture(24, 24, (12, 12))
    pic.ball((-1, -2), 6, 5.5, BONE, dither=.3)                   # the cranium
    pic.ball((2, 2), 4, 3, BONE)                                    # the cheek and upper jaw
    drop = 1 + 4 * open_
    pic.limb([(-2, 3 + drop), (4, 3 + drop)], [2.0, 1.6], BONE)    # the lower jaw
    if open_ > .2:
        pic.box(0, 4, 5, int(drop), 'k')                            # the open mouth
    eye = 'G' if glow > .5 else ('g' if glow > 0 else 'k')
    for ex in (1, 4):
        pic.ball((ex, -1), 1.4, 1.4, 'kk', edge=False)
        if glow:
            pic.dot(ex, -1, eye)
    pic.dot(3, 2, 'k')                                              # the nose hole
    for k in (1, 3, 5):
        pic.dot(k, 4, 'W')                                          # teeth
    pic.line((-6, -5), (-3, -3), 'd')                               # a crack
    return pic.outline()



def sprites():
    yield Sprite('spr_skull_ward_dormant', [skull()], box=(-7, -7, 7, 7), rate=10)
    yield Sprite('spr_skull_ward_attack', [skull(o, g) for o, g in
                                           ((0, .3), (0, 1), (.2, 1), (.45, 1), (.75, 1), (1, 1))],
                 box=(-7, -7, 7, 7), rate=10)
    yield Palette('spr_dark_ward_palette', 'dsWgG', ['kdsrR'])
