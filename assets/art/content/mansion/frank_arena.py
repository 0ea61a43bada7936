"""The generator room's machinery: the dynamos the Prototype feeds on, the iron floor plates that charge and
fire, the bolts that leap up from them, and the ball lightning with its blast.

The dynamo is 32 x 48 with its origin at its top-left corner; a floor plate is one 16 x 16 tile (origin
top-left) with one picture per charge level, the last the moment it fires; a floor bolt is 16 x 80 from the
plate's top, 64 px up; the ball and its blast are centred on their origin.
"""
import math

from mkart import Picture, Sprite, blast, bolt, noise


def dynamo(t, wounded=False, dead=False):
    pic = Picture(36, 52, (2, 2))
    # The iron housing on its plinth.
    pic.box(1, 40, 30, 8, 'd')
    pic.box(1, 40, 30, 2, 's')
    pic.cloth([(4, 12), (28, 12), (30, 40), (2, 40)], 'kdds', folds=1)
    # The copper field coils round the drum.
    pic.ball((16, 26), 11, 11, 'knnY', dither=.4)
    pic.ball((16, 26), 6, 6, 'kdd')
    if not dead:
        a = t * math.tau
        for k in range(3):  # the armature turning
            c, s = math.cos(a + k * math.tau / 3), math.sin(a + k * math.tau / 3)
            pic.line((16, 26), (16 + 5 * c, 26 + 5 * s), 'Y' if k == 0 else 'n')
        pic.dot(16, 26, 'W')
    # Terminals on top and the cable down the back.
    for x in (8, 24):
        pic.box(x - 2, 6, 4, 7, 'd')
        pic.box(x - 1, 4, 2, 3, 's')
    if not dead:
        if int(t * 4) % 2 == 0:
            bolt(pic, (8, 4), (24, 4 - 2 * math.sin(t * 9)), seed=int(t * 40), jag=2, core='W', glow='C')
        pic.dot(8, 4, 'C')
        pic.dot(24, 4, 'C')
        # The gauge on the housing.
        pic.ball((26, 16), 3, 3, 'dsW')
        pic.line((26, 16), (26 + 2 * math.cos(t * 3), 16 - 2 * math.sin(t * 3)), 'r')
    if wounded:
        for (x, y) in ((9, 20), (22, 33), (13, 38)):
            pic.line((x, y), (x + 3, y + 2), 'k')
            pic.line((x + 3, y + 2), (x + 2, y + 5), 'k')
        pic.dot(20, 14, 'R')
        pic.dot(11, 31, 'Y')
    if dead:
        pic.box(4, 12, 24, 6, 'k', density=.6)
        pic.line((6, 20), (26, 34), 'k')
        pic.line((26, 18), (8, 36), 'k')
        pic.box(12, 2, 8, 4, 'k')
    return pic.outline()


def plate(level, levels):
    """Riveted iron over a copper bus bar; the charge lights the bar and then the seams between the plates."""
    pic = Picture(16, 16, (0, 0))
    u = level / (levels - 1)
    pic.box(0, 0, 16, 16, 'k')
    pic.box(0, 0, 16, 5, 'd')
    pic.box(0, 0, 16, 1, 's')
    pic.box(0, 6, 16, 3, 'n')                        # the bus bar under the plate
    pic.box(0, 6, 16, 1, 'Y' if u > .3 else 'n')
    pic.box(0, 10, 16, 6, 'd', density=.5)
    for x in (2, 13):
        pic.dot(x, 2, 'W' if u > .99 else 's')       # rivets
        pic.dot(x, 12, 's')
    pic.line((15, 0), (15, 5), 'k')                  # the seam to the next plate
    if level:
        glow = 'b' if u < .3 else 'c' if u < .6 else 'C' if u < .99 else 'W'
        pic.line((0, 5), (15, 5), glow)
        if u > .45:
            pic.line((15, 0), (15, 5), glow)
            pic.line((0, 7), (15, 7), 'C' if u > .7 else 'c')
        if u > .8:
            pic.box(0, 0, 16, 1, 'C')
            pic.dot(7, 3, 'W')
    return pic


def floor_bolt(i):
    pic = Picture(16, 80, (0, 0))
    if i < 2:
        bolt(pic, (8, 78), (8 + (3 if i else -3), 1), seed=i + 3, jag=3, core='W', glow='C', forks=2)
        bolt(pic, (6, 78), (10, 30), seed=i + 9, jag=2, core='C', glow='B')
    else:
        fade = (i - 2) / 4
        top = 20 + 55 * fade
        bolt(pic, (8, 78), (8, top), seed=i, jag=2, core='C' if fade < .5 else 'B', glow='b')
    return pic


def ball(i):
    pic = Picture(20, 20, (10, 10))
    r = 5.5 + (i % 2) * .7
    pic.ball((0, 0), r + 1.5, r + 1.5, 'bBC', edge=False)
    pic.ball((0, 0), r, r, 'cCW', edge=False)
    pic.ball((-1, -1), 2, 2, 'W', edge=False)
    for k in range(3):
        a = (i * 1.3 + k * 2.1)
        pic.line((0, 0), (8 * math.cos(a), 8 * math.sin(a)), 'W' if k == 0 else 'C')
    return pic


def burst(t):
    pic = Picture(80, 80, (40, 40))
    pic.put(blast(t, radius=26, ramp='bBCW', smoke_ramp='kbd', seed=5), 0, 0)
    return pic


def sprites():
    yield Sprite('spr_frank_generator', [dynamo(i / 6) for i in range(6)], box=(0, 0, 32, 48))
    yield Sprite('spr_frank_generator_w', [dynamo(i / 6, wounded=True) for i in range(6)], box=(0, 0, 32, 48))
    yield Sprite('spr_frank_generator_dead', [dynamo(0, dead=True)], box=(0, 0, 32, 48))
    levels = 8
    yield Sprite('spr_frank_electric_floor', [plate(k, levels) for k in range(levels)], box=(0, 0, 16, 16), bleed=True)
    yield Sprite('spr_frank_floor_lightning', [floor_bolt(i) for i in range(6)], box=(0, 0, 16, 80), bleed=True)
    yield Sprite('spr_frank_ball_lightning', [ball(i) for i in range(4)], box=(-6, -6, 6, 6), mask='ellipse')
    yield Sprite('spr_frank_ball_explosion', [burst(i / 9) for i in range(10)], box=(-30, -30, 30, 30), mask='ellipse')
