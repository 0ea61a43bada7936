"""The heretic: a floating apostate priest in a blood-red cope with a gold hem, a tall split mitre, and a
white porcelain face-mask with weeping black eyes. No legs: the cope tapers to tattered tails that stream
below it. Its hands burn a hot pink; its bombs are pink-white orbs, its snares jaws of red iron.

Two views: front (arms spread wide, symmetric) and three-quarter (turned, one hand reaching along the facing).
The origin is the centre of its chest; the box covers the body and the mitre, not the trailing tails.
"""
import math

from mkart import Picture, Sprite, wound

BOX = (-7, -14, 8, 10)
ROBE, TRIM = 'krrR', 'nY'
HOT = 'mMW'

MASK_FRONT = '''
.kkkkk.
kWWWWWk
kWkWkWk
kWkWkWk
kWWWWWk
kWWkWWk
.kWWWk.
..kkk..'''

MASK_SIDE = '''
.kkkk.
kWWWWk
kWWkWk
kWWkWk
kWWWWWk
kWWWkk.
.kWWk..
..kk...'''


def body(pic, t, side, wounded, spread=0.0, reach=0.0, flare=0.0):
    """t: the hover phase 0..1; side: 0 front, 1 three-quarter; spread: arms flung wide; reach: the hand thrust."""
    bob = math.sin(t * math.tau) * 1.0
    sway = math.sin(t * math.tau + 1)
    # The trailing tails of the cope.
    for k, dx in enumerate((-4, 0, 4) if not side else (-6, -2, 2)):
        tip = (dx * 1.4 + sway * (1 + k * .5) - side * 3, 17 + 3 * math.sin(t * math.tau * 2 + k))
        pic.limb([(dx, 6 + bob), (dx * 1.2 + sway * .5, 11 + bob), tip], [2.8, 2.0, .7], 'krr')
    # The cope itself, widest at the hem.
    w = 9 if not side else 8
    pts = [(-4 - side, -6 + bob), (4, -6 + bob), (w + side * 2, 8 + bob), (w - 3, 10 + bob), (0, 8.5 + bob), (-w + 3, 10 + bob), (-w, 8 + bob)]
    pic.cloth(pts, ROBE, folds=3, phase=sway)
    pic.line((-w + 1, 8.5 + bob), (w - 1 + side * 2, 8.5 + bob), 'Y')
    pic.line((0 + side * 2, -5 + bob), (0 + side * 3, 8 + bob), 'Y')       # the gold orphrey down the front
    if wounded:
        wound(pic, (-2 + side * 3, 1 + bob), 3.0, seed=31)
        wound(pic, (4, 6 + bob), 2.2, seed=32, drip=3)
    # Arms and glowing hands.
    hands = []
    if not side:
        for s in (-1, 1):
            sh = (s * 4, -4 + bob)
            ha = (s * (7 + 6 * spread), -2 + bob - 8 * spread + 2 * (1 - spread) * s * .0)
            pic.limb([sh, mix2(sh, ha), ha], [2.4, 2.0, 1.6], 'krR')
            hands.append(ha)
    else:
        sh = (3, -4 + bob)
        ha = (6 + 8 * reach, -1 + bob - 6 * spread + 2 * reach)
        pic.limb([(-3, -4 + bob), (-5, 1 + bob), (-3, 4 + bob)], [2.2, 2.0, 1.6], 'krr')
        pic.limb([sh, mix2(sh, ha), ha], [2.4, 2.0, 1.6], 'krR')
        hands.append(ha)
    for ha in hands:
        pic.ball(ha, 1.6 + flare * 1.6, 1.6 + flare * 1.6, HOT, edge=False)
    # Head: the mask and the tall split mitre.
    hx = 0 if not side else 2
    mask = MASK_FRONT if not side else MASK_SIDE
    pic.stamp(mask, hx - 3, -14 + bob)
    for s in (-1, 1):
        pic.limb([(hx + s * 1.5, -14 + bob), (hx + s * 3 + side, -19 + bob), (hx + s * 2 + side * 2, -23 + bob)], [2.2, 1.8, .6], 'rRY')
    pic.line((hx - 3, -13.5 + bob), (hx + 3, -13.5 + bob), 'Y')
    if wounded:  # the mask cracked through, blood running from the eye
        pic.stamp('..k. ..k. .k.. .kr. ..r.', hx - 1, -13 + bob)
    return pic


def mix2(a, b):
    return ((a[0] + b[0]) / 2 + 1, (a[1] + b[1]) / 2 + 2)


def heretic(t, side, wounded=False, **pose):
    pic = Picture(56, 60, (28, 30))
    body(pic, t, side, wounded, **pose)
    return pic.outline()


def cast(side, wounded, n=12):
    """Twelve images: the arms spread and the hands flare (0-8, the charge), 9 the release, 10-11 back."""
    frames = []
    for i in range(n):
        if i < 9:
            s = i / 8
            frames.append(heretic(0, side, wounded, spread=s, flare=s * .8))
        elif i == 9:
            frames.append(heretic(.1, side, wounded, spread=.4, reach=1, flare=1))
        else:
            frames.append(heretic(.2, side, wounded, spread=.3 - .15 * (i - 10), flare=.3))
    return frames


def bomb(i, n=6):
    """A pink orb with a spinning ring of sparks; the last image is the bright blink."""
    pic = Picture(20, 20, (10, 10))
    if i == n - 1:
        pic.ball((0, 0), 5, 5, 'MWW', edge=False)
        return pic.outline()
    pic.ball((0, 0), 4, 4, 'mMW', edge=False)
    for k in range(3):
        a = (i / (n - 1) + k / 3) * math.tau
        pic.dot(math.cos(a) * 6, math.sin(a) * 4, 'M')
    return pic.outline()


def snare(i, n=8):
    """Red iron jaws on the floor: 0-1 open (teeth up, flickering), 2-6 snapping shut, 7 locked."""
    pic = Picture(24, 20, (12, 16))
    close = 0 if i < 2 else min(1, (i - 1) / (n - 2))
    pic.box(-8, -2, 16, 2, 'd')                              # the base plate
    pic.line((-8, -1), (7, -1), 'k')
    for s in (-1, 1):
        for k in range(4):  # the teeth along each jaw
            pic.dot(s * (7 - 1.5 * k) * (1 - close * .85), -1 - (1 + 1.5 * k) * (1 - close * .2) if i >= 2 else -1 - (1 + 1.5 * k), 'R' if k % 2 else 'r')
        pic.line((s * 7 * (1 - close * .85), -1), (s * (1 + 6 * (1 - close)), -6 - 2 * close), 'r')
        pic.dot(s * (1 + 6 * (1 - close)), -7 - 2 * close, 'W')
    if i < 2:
        pic.dot(-3 + i * 6, -2, 'M')
    if i == n - 1:
        pic.box(-2, -9, 4, 8, 'R')
        pic.dot(0, -9, 'W')
    return pic.outline()


def sprites():
    for side, tag in ((0, ''), (1, '34')):
        yield Sprite(f'spr_heretic_hover{tag}', [heretic(i / 8, side) for i in range(8)], box=BOX, rate=6)
        yield Sprite(f'spr_heretic_hover{tag}_w', [heretic(i / 8, side, True) for i in range(8)], box=BOX, rate=6)
        yield Sprite(f'spr_heretic_cast{tag}', cast(side, False), box=BOX, rate=10)
        yield Sprite(f'spr_heretic_cast{tag}_w', cast(side, True), box=BOX, rate=10)
    yield Sprite('spr_heretic_fireball', [bomb(i) for i in range(6)], box=(-5, -5, 5, 5), rate=20)
    yield Sprite('spr_heretic_trap', [snare(i) for i in range(8)], box=(-7, -6, 7, 0), rate=20)
