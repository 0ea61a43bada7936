"""The gargoyle: a squat stone demon crouched on its plinth, ram horns, a beaked snout, bat wings folded over its
back. As a statue it is all grey; awake, its eyes burn red and its wings lift; spitting, its throat glows and a
fireball rolls out of its jaws. The pedestal is a carved plinth of dark stone.

The gargoyle's origin is 11 px above the top of its plinth (its feet line); the pedestal's origin is the top of
the plinth.
"""
import math

from mkart import Picture, Sprite, fire, mix, noise

FEET = 11
# Wider than the pedestal's solid column (24 px about the same origin), so that a shot or a bolt from either side
# meets the gargoyle before the stone it sits in.
BOX = (-16, -12, 16, FEET)


def wing(pic, root, tip, ramp, ribs=3):
    """A bat wing of stone: a membrane between long fingers, a hooked claw at the wrist."""
    lower = (root[0] - 3, root[1] + 7)
    fingers = [mix(tip, lower, (k + 1) / (ribs + 1)) for k in range(ribs)]
    fingers = [(x - 3, y + 1) for x, y in fingers]
    pic.cloth([root, tip] + fingers + [lower], ramp, folds=ribs)
    for end in fingers:
        pic.line(mix(root, tip, .35), end, 'k')
    pic.line(root, tip, ramp[-1])
    pic.dot(tip[0] - .5, tip[1] - 1, 'W')


def gargoyle(wings=0.0, head=0.0, jaw=0.0, glow=0.0, awake=1.0, wounded=False, crumble=0.0):
    """wings: 0 folded .. 1 spread; head: -1 drawn back .. 1 thrust forward; jaw: 0..1 open; glow: throat fire."""
    pic = Picture(48, 48, (24, 30))
    stone = 'kdsW' if awake < 1 else 'kdds'
    grit = .16 * (noise(pic.x.shape, 'gargoyle') - .5)                         # pitted stone
    # The far wing, behind the body.
    wing(pic, (-3, -4), mix((-6, -8), (-16, -18), wings), 'kdd')
    pic.ball((-2, 3), 7, 6, stone, grain=grit)                                # the crouched haunches
    pic.limb([(-3, 2), (1, 5), (-2, FEET - 1.5)], [3.4, 2.4, 1.8], stone, grain=grit)   # the far hind leg, knee up
    pic.ball((2, -3), 5.5, 5, stone, grain=grit)                              # the chest
    pic.limb([(-6, 3), (-1, 6), (-4, FEET - 1.5)], [3.6, 2.6, 2], stone, grain=grit)    # the near hind leg
    for x in (-6, -4.5, -3):
        pic.dot(x, FEET - 1, 'W' if awake >= 1 else 's')                     # its talons on the plinth's edge
    for k, x in enumerate((5, 7.5)):                                          # the forelegs, braced
        pic.limb([(x - 2, -2), (x + 1, 3), (x, FEET - 1.5)], [2.2, 1.7, 1.5], stone if k else 'kdd', grain=grit)
        pic.stamp('W.W', x - .5, FEET - 1.5)
    hx, hy = 5 + 2.5 * head, -8 - .5 * head
    pic.limb([(hx - 2, hy - 3), (hx - 6, hy - 6), (hx - 9, hy - 4), (hx - 8, hy - 1), (hx - 6, hy - .5)], [1.8, 1.6, 1.3, 1, .6], 'kdsW')   # a ram horn
    pic.ball((hx, hy), 4, 3.4, stone, grain=grit)                              # the head
    pic.limb([(hx + 1, hy - .5), (hx + 5, hy), (hx + 7, hy + 1.5)], [2.3, 1.7, .9], stone)   # the beaked snout
    pic.dot(hx + 7, hy + 2.5, 'd')                                            # its hooked tip
    pic.limb([(hx, hy + 2), (hx + 5, hy + 2.5 + 3.5 * jaw)], [1.5, 1], 'kdd' if jaw else stone)   # the jaw
    if jaw > .2:
        pic.stamp('W.W.W', hx + 1.5, hy + 1.5)
        pic.stamp('W.W', hx + 2, hy + 2.5 + 3 * jaw)
    if glow:
        pic.ball((hx + 4.5, hy + 2.5 + 1.5 * jaw), 1 + 1.5 * glow * jaw, 1 + glow * jaw, 'rRY', edge=False)
    pic.line((hx - 1.5, hy - 2.5), (hx + 2.5, hy - 2), 'k')                   # the brow
    if awake >= 1:
        pic.stamp('RY', hx + .5, hy - 1.5)
    else:
        pic.stamp('kd', hx + .5, hy - 1.5)
    # The near wing, folded over the shoulder or raised.
    wing(pic, (0, -5), mix((-8, -6), (-12, -22), wings), 'kdds' if awake >= 1 else 'kdd', ribs=2)
    if wounded:
        pic.line((0, -6), (3, 2), 'k')
        pic.line((3, 2), (1, 6), 'k')
        pic.dot(2, -1, 'k')
        pic.stamp('.s s.', 3, 2)                                               # chipped stone
    if crumble:
        holes = (pic.bayer < crumble) & pic.solid() & (pic.y < -12 + 30 * crumble)
        pic.px[holes] = 255
    return pic.outline()


def fireball(i):
    pic = Picture(24, 24, (12, 14))
    f = fire(i / 6, width=10, height=10, ramp='rRYW', seed=i)
    pic.put(f, 0, 4)
    pic.ball((0, 0), 3, 3, 'RYW', edge=False)
    return pic.outline()


def pedestal():
    """A carved plinth: a moulded cap and foot, a fluted shaft, a demon's face cut into the front."""
    pic = Picture(32, 40, (16, 2))
    grit = .14 * (noise(pic.x.shape, 'plinth') - .5)
    pic.cloth([(-9, 5), (9, 5), (9, 28), (-9, 28)], 'kdds', folds=4, grain=grit)
    pic.cloth([(-12, 0), (12, 0), (11, 3), (10, 5), (-10, 5), (-11, 3)], 'kdsW', grain=grit)
    pic.cloth([(-10, 27), (10, 27), (11, 29), (12, 32), (-12, 32), (-11, 29)], 'kdsW', grain=grit)
    pic.line((-11, 2), (11, 2), 'k')
    pic.line((-11, 29), (11, 29), 'k')
    for x in (-6, 6):
        pic.line((x, 7), (x, 25), 'k')
        pic.line((x + 1, 7), (x + 1, 25), 's')
    pic.stamp('''
.kk...kk.
.dsk.ksd.
..ddddd..
.dkRdkRd.
.ddd.ddd.
..dkkkd..
..ksWsk..
...kkk...''', -4.5, 11)
    return pic.outline()


def corpse(i):
    """Breaking into rubble: the figure crumbles from the head down and the stones fall, 8 images."""
    t = i / 7
    pic = gargoyle(awake=0, crumble=min(1, t * 1.3))
    for k in range(int(t * 10)):
        x = -8 + (k * 7) % 17
        pic.ball((x, FEET - 1.5 - (k % 2)), 1.6, 1.3, 'kds')
    return pic


def looks(name, poses, box=BOX, wounded=True):
    yield Sprite(name, [gargoyle(**p) for p in poses], box=box)
    if wounded:
        yield Sprite(name + '_w', [gargoyle(wounded=True, **p) for p in poses], box=box)


def sprites():
    yield from looks('spr_gargoyle_idle', [dict(wings=.1 * math.sin(i / 4 * math.tau) + .1) for i in range(4)])
    # The rise: image 0 is the stone pose; the eyes light, the wings lift and settle.
    rise = [dict(awake=0)] + [dict(wings=w) for w in (0, .3, .6, .9, .6, .2)]
    yield from looks('spr_gargoyle_rise', rise, wounded=False)
    # Thirteen images: 0-9 the head draws back as the throat fills with fire; 9 holds; 10-12 it lunges, jaws wide.
    spit = [dict(head=-k / 9, glow=k / 9, jaw=.3 * k / 9, wings=.2 * k / 9) for k in range(10)]
    spit += [dict(head=1, jaw=1, glow=1, wings=.4), dict(head=.7, jaw=.7, glow=.4, wings=.3), dict(head=.3, jaw=.2, wings=.2)]
    yield from looks('spr_gargoyle_spit', spit)
    yield Sprite('spr_gargoyle_corpse', [corpse(i) for i in range(8)], box=BOX)
    yield Sprite('spr_gargoyle_fireball', [fireball(i) for i in range(6)], box=(-4, -4, 4, 4), mask='ellipse')
    yield Sprite('spr_gargoyle_pedestal', [pedestal()], box=(-12, 0, 12, 32))
