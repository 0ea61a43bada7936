"""The justice statue before a boss fight (a blindfolded figure with scales; its three looks: scales level and
lit, one pan sunk, both pans dark and broken), the small statue that carries the family's health pickup (two
looks for each family: gunners, beasts, mages), and the bleeding heart of the beasts."""
import math

from mkart import Picture, Sprite


def statue(look):
    p = Picture(60, 84, (30, 82))
    p.box(-14, -10, 28, 10, 'd')
    p.box(-14, -10, 28, 2, 's')
    p.cloth([(-7, -48), (7, -48), (10, -10), (-10, -10)], 'ds', folds=2)
    p.ball((0, -54), 5, 6, 'ds')
    p.box(-5, -57, 10, 2, 'k')                       # the blindfold
    p.limb([(0, -44), (0, -70)], [1, 1], 's')         # the staff of the scales
    tilt = [0, 6, 0][look]
    for side in (-1, 1):
        px, py = side * 14, -64 + side * tilt
        p.line((0, -70), (px, py), 's')
        lit = look == 0 or (look == 1 and side < 0)
        p.ball((px, py + 3), 5, 2, 'Y' if lit else 'd', edge=False)
    if look == 2:
        p.line((-4, -30), (3, -20), 'k')
        p.line((5, -40), (1, -33), 'k')
    return p.outline()


def plinth(family, alt):
    """A short column; its top carries the cross (gunners), the heart (beasts) or the shield (mages)."""
    p = Picture(24, 48, (12, 44))
    stone = 'ds' if not alt else 'nY'
    p.limb([(0, -8), (0, -36)], [4, 3.5], stone)
    p.box(-8, -4, 16, 4, stone[0])
    p.box(-7, -40, 14, 4, stone[0])
    mark = 'RW' if family == 1 else ('sW' if family == 0 else 'BC')
    p.ball((0, -20), 2.5, 2.5, mark, edge=False)
    return p.outline()


def heart(beat):
    p = Picture(24, 22, (12, 11))
    r = 5.5 + beat
    p.ball((-3, -2), r * .6, r * .6, 'rR')
    p.ball((3, -2), r * .6, r * .6, 'rR')
    p.cloth([(-7 - beat, -1), (7 + beat, -1), (0, 7 + beat)], 'rR')
    p.dot(-3, -4, 'W')
    return p.outline()


def sprites():
    yield Sprite('spr_justice', [statue(k) for k in range(3)], box=(-14, -76, 14, 0), rate=1)
    yield Sprite('spr_hp_heart_statue', [plinth(f, a) for f in range(3) for a in range(2)], box=(-8, -40, 8, 0),
                 rate=1)
    yield Sprite('spr_bonus_hp_heart', [heart(0), heart(1)], box=(-7, -6, 8, 8), rate=1)
