"""The gargoyle: a squat stone demon crouched on its plinth, ram horns, a beaked snout, bat wings folded over its
back. As a statue it is all grey; awake, its eyes burn red and its wings lift; spitting, its throat glows and a
fireball rolls out of its jaws. The pedestal is a carved plinth of dark stone.

The gargoyle's origin is 11 px above the top of its plinth (its feet line); the pedestal's origin is the top of
the plinth.
"""
import math

from mkart import Picture, Sprite, fire, mix, wound

FEET = 11
BOX = (-9, -12, 9, FEET)


def gargoyle(wings=0.0, head=0.0, jaw=0.0, glow=0.0, awake=1.0, wounded=False, crumble=0.0):
    """wings: 0 folded .. 1 spread; head: -1 drawn back .. 1 thrust forward; jaw: 0..1 open; glow: throat fire."""
    pic = Picture(48, 48, (24, 30))
    stone = 'kdds' if awake < 1 else 'kdsW'
    # The far wing, behind the body.
    tip = mix((-6, -8), (-16, -18), wings)
    pic.cloth([(-3, -4), tip, (tip[0] + 3, tip[1] + 6), (-10, 2), (-5, 4)], 'kdd', folds=2)
    pic.ball((-1, 3), 7, 6, stone)                                            # the crouched haunches
    pic.limb([(-4, 6), (-5, FEET - 1.5), (-2, FEET - 1)], [2.6, 2.2, 1.8], stone)
    pic.limb([(3, 6), (5, FEET - 1.5), (8, FEET - 1)], [2.6, 2.2, 1.8], stone)
    pic.ball((2, -3), 5.5, 5, stone)                                          # the chest
    pic.limb([(4, -2), (7, 4), (7, FEET - 1.5)], [2, 1.8, 1.6], stone)        # a foreleg
    hx, hy = 5 + 2.5 * head, -8 - .5 * head
    pic.ball((hx, hy), 4, 3.4, stone)                                          # the head
    pic.limb([(hx + 1, hy + .5), (hx + 6, hy + 1.5)], [2.2, 1.4], stone)       # the snout
    pic.limb([(hx + 1, hy + 2), (hx + 5, hy + 3 + 3 * jaw)], [1.4, 1], stone)  # the jaw
    if glow:
        pic.ball((hx + 4.5, hy + 2.5 + 1.5 * jaw), 1 + 1.5 * glow * jaw, 1 + glow * jaw, 'rRY', edge=False)
    for side in (-1, 1):                                                      # ram horns
        pic.limb([(hx - 1, hy - 2), (hx - 4, hy - 5 + side), (hx - 6, hy - 2 + side)], [1.5, 1.2, .7], 'ndd')
    eye = 'R' if awake >= 1 else 'd'
    pic.dot(hx + 1.5, hy - 1, eye)
    # The near wing, folded over the shoulder or raised.
    tip = mix((-8, -6), (-12, -22), wings)
    pic.cloth([(0, -5), tip, (tip[0] + 4, tip[1] + 8), (-6, 3)], 'kdds' if awake >= 1 else 'kdd', folds=3)
    if wounded:
        pic.line((0, -6), (3, 2), 'k')
        pic.line((3, 2), (1, 6), 'k')
        pic.dot(2, -1, 'k')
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
    pic = Picture(32, 40, (16, 2))
    pic.cloth([(-12, 0), (12, 0), (11, 4), (9, 6), (9, 28), (11, 30), (12, 32), (-12, 32), (-11, 30), (-9, 28), (-9, 6), (-11, 4)], 'kdds')
    for y in (9, 16, 23):
        pic.line((-8, y), (8, y), 'k')
    pic.stamp('.dkd. dkskd .dkd.', -2, 14)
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
