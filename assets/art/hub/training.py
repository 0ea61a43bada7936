"""The training grounds' targets: straw dummies on a post in wood, plastic, ice and armour, each rocking in four
images (upright, back, upright, forward) and broken into a stump; the armoured imp, the hanging meat, the
one-hit target, the hint arrow, and the invisible boxes of the lessons and the force field. A dummy's origin is
the foot of its post on the floor."""
import math

from mkart import Picture, Sprite

ONE = 60
TILT = [0, -1, 0, 1]  # the four wobble images


def dummy(tilt, body='nY', head='nY', wounded=False, armour=False):
    p = Picture(32, 46, (16, 43))
    lean = tilt * 3
    p.box(-1.5, -14, 3, 14, 'n')                  # the post
    p.box(-5, -2, 10, 2, 'd')                     # its foot
    top = (lean, -30)
    p.limb([(0, -13), (lean * .6, -22), top], [5, 5.5, 5], body)
    p.limb([(lean * .7 - 9, -23), (lean * .7 + 9, -23)], [1.6, 1.6], body)  # the cross-bar arms
    p.ball((lean * 1.1, -34), 4.5, 4.5, head)
    p.stamp('k.k', round(lean * 1.1) - 1, -35)
    p.line((lean * .5 - 3, -16), (lean * .5 + 3, -16), 'k')   # the rope belt
    if armour:
        p.cloth([(lean - 5, -27), (lean + 5, -27), (lean * .6 + 6, -16), (lean * .6 - 6, -16)], 'dsW')
        p.box(lean * 1.1 - 5, -39, 10, 3, 's')
    if wounded:
        p.line((lean - 3, -26), (lean + 2, -19), 'k')
        p.line((lean + 3, -25), (lean - 1, -21), 'k')
        p.dot(lean * 1.1 + 2, -33, 'k')
    return p.outline()


def stump(body='nY'):
    p = Picture(32, 46, (16, 43))
    p.box(-1.5, -10, 3, 10, 'n')
    p.box(-5, -2, 10, 2, 'd')
    p.limb([(0, -10), (-2, -13), (2, -15)], [4, 3.5, 2], body)
    p.line((-3, -15), (0, -11), 'k')
    return p.outline()


KINDS = {
    '': dict(body='nY', head='nY'),
    '2': dict(body='rR', head='RW'),
    '3': dict(body='bBC', head='CW'),
}


def imp(t):
    """A squat horned imp in iron plates that sways on the spot."""
    p = Picture(36, 38, (18, 21))
    bob = [0, 1, 0, -1][t]
    p.limb([(-3, 6), (-4, 13)], [2, 2], 'rR')
    p.limb([(3, 6), (4, 13)], [2, 2], 'rR')
    p.ball((0, 0 + bob), 7, 7, 'dsW')
    p.ball((0, -7 + bob), 5, 4.5, 'rR')
    p.limb([(-4, -10 + bob), (-7, -15 + bob)], [1.5, .6], 's')
    p.limb([(4, -10 + bob), (7, -15 + bob)], [1.5, .6], 's')
    p.stamp('Y.Y', -1, -8 + bob)
    p.line((-6, 1 + bob), (6, 1 + bob), 'k')
    return p.outline()


def meat(t):
    """A side of meat on a hook and chain, turning a little."""
    p = Picture(28, 68, (14, 47))
    p.line((0, -44), (0, -14), 's')
    p.line((-2, -14), (2, -12), 's')
    turn = [1, -1][t]
    p.cloth([(-4 + turn, -12), (5 + turn, -12), (8, 4), (3, 12), (-5, 12), (-8, 2)], 'rR', folds=2, phase=t)
    p.limb([(-3, -4), (4, 6)], [1.2, 1.2], 'W', edge=False)
    p.limb([(2, -8), (-3, 2)], [1, 1], 'W', edge=False)
    return p.outline()


def target():
    p = Picture(24, 36, (12, 33))
    p.box(-1, -12, 2, 12, 'n')
    for r, ramp in ((8, 'R'), (5.5, 'W'), (3, 'R'), (1, 'W')):
        p.ball((0, -20), r, r, ramp, edge=False)
    return p.outline()


def arrow(t):
    """A bouncing down-arrow over the way on."""
    p = Picture(20, 28, (10, 25))
    bob = round(2 * math.sin(t * 2 * math.pi))
    for k in range(6):
        p.line((-5 + k, -10 + k + bob), (5 - k, -10 + k + bob), 'Y')
    p.box(-2, -18 + bob, 4, 8, 'Y')
    return p.outline()


def marker(w=16, h=16):
    """The box of an invisible zone, seen only when zones are drawn for checking a room."""
    p = Picture(w, h)
    p.box(0, 0, w, h, 'M')
    p.fill((p.x > 1) & (p.x < w - 1) & (p.y > 1) & (p.y < h - 1), 'm', density=.5)
    return p


def sprites():
    for kind, look in KINDS.items():
        yield Sprite(f'spr_tutorial_dummy{kind}', [dummy(t, **look) for t in TILT], box=(-8, -32, 8, 0), rate=1)
        yield Sprite(f'spr_tutorial_dummy{kind}_w', [dummy(t, wounded=True, **look) for t in TILT],
                     box=(-8, -32, 8, 0), rate=1)
        yield Sprite(f'spr_tutorial_dummy{kind}_dead', [stump(look['body'])], box=(-8, -32, 8, 0), rate=1)
    yield Sprite('spr_tutorial_dummy_armored', [dummy(t, armour=True) for t in TILT], box=(-8, -32, 8, 0), rate=1)
    yield Sprite('spr_tutorial_dummy_a_w', [dummy(t, armour=True, wounded=True) for t in TILT], box=(-8, -32, 8, 0),
                 rate=1)
    yield Sprite('spr_tutorial_imp', [imp(t) for t in range(4)], box=(-7, -12, 7, 14), rate=1)
    yield Sprite('spr_tutorial_meat', [meat(t) for t in range(2)], box=(-7, -12, 8, 12), rate=1)
    yield Sprite('spr_tutorial_target', [target()], box=(-8, -28, 8, 0), rate=1)
    yield Sprite('spr_tutorial_arrow', [arrow(i / 8) for i in range(8)], box=(-6, -20, 6, 0), rate=ONE)
    yield Sprite('spr_tutorial_event', [marker()], box=(0, 0, 16, 16), rate=1, bleed=True)
    yield Sprite('spr_tutorial_force_field', [marker()], box=(0, 0, 16, 16), rate=1, bleed=True)
