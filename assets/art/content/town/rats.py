"""The drowned town's rats: bedraggled sewer rats with wet, spiky fur, a long bare pink tail, yellow teeth and red
eyes. Three kinds share the figure and differ in fur (spr_rat_palette): the grey-brown street rat, the black
plague rat with a rust-red back, and the big green-furred sewer rat.

Every frame is rat(pose). The origin is 6 px above the floor; the box bottom is the floor in every look.
"""
import math
from dataclasses import dataclass

from mkart import Palette, Picture, Sprite, cycle, keys, mix, replace, wound

FLOOR = 6
BOX = (-8, -5, 8, FLOOR)
FUR = 'kdns'


@dataclass(frozen=True)
class Pose:
    step: float = 0.0     # phase of the scurry
    run: float = 0.0      # 0 standing .. 1 stretched in a run
    crouch: float = 0.0   # body pressed down
    lift: float = 0.0     # px off the floor
    stretch: float = 0.0  # body reaching up (the spring) or down (the landing), -1..1
    jaw: float = 0.0
    lunge: float = 0.0    # the head thrust forward
    sniff: float = 0.0    # nose twitch
    rear: float = 0.0     # up on the hind legs
    tail: float = 0.0
    wounded: bool = False


def rat(p: Pose):
    pic = Picture(50, 30, (26, 18))
    lift = -p.lift
    body_y = 1 + 1.5 * p.crouch + lift - 3 * p.rear
    tilt = -2.5 * p.rear + 2 * p.stretch
    # The tail: long and bare, whipping behind.
    base = (-6, body_y + 1.5 + tilt * .3)
    pts = [base]
    for i in range(1, 7):
        wave = 1.6 * math.sin(p.tail * math.tau + i * .9) * i / 6
        pts.append((base[0] - 1.8 * i, base[1] + .5 * i - .12 * i * i + wave + p.run * .3 * i))
    pic.limb(pts, [1.1, .9, .8, .6, .5, .4, .3], 'nR', edge=False)
    # Far legs.
    legs = []
    for k, (hx, ph) in enumerate(((-4, 0), (3.5, .5), (-3, .25), (4.5, .75))):
        a = (p.step + ph) * math.tau
        reach = (1 + 2.5 * p.run) * math.cos(a)
        foot_y = FLOOR - .8 + lift + min(0, math.sin(a)) * (1 + p.run) - (p.rear * 2 if k % 2 else 0) * 0
        if p.lift:
            reach, foot_y = reach * .3 + (2 if hx > 0 else -2) * (1 + p.stretch), FLOOR - 1.5 + lift * .6 - 1.5
        legs.append(((hx, body_y + 2 + (tilt * .2 if hx > 0 else 0)), (hx + reach, foot_y)))
    for (top, foot) in legs[2:]:
        pic.limb([top, foot], [1.2, .7], 'kd', edge=False)
    # The body: a wet, hunched barrel of fur.
    pic.ball((-1, body_y), 6.5 + .8 * p.run, 3.6 - .4 * p.run, FUR, dither=.5)
    pic.ball((-2.5, body_y - 1.2), 4.2, 2.6, 'dns', edge=False, dither=.5)
    # Spiky wet fur along the back.
    for i in range(5):
        fx = -6 + 2.4 * i
        pic.dot(fx, body_y - 3.6 + .3 * abs(i - 2), 'd')
    # The head: a pointed snout with a pink nose.
    hx = 5.5 + 2.5 * p.lunge + .8 * p.run
    hy = body_y - .8 + tilt + .5 * p.lunge - 1.5 * p.rear
    pic.ball((hx, hy), 3.2, 2.5, FUR, dither=.5)
    snout = (hx + 3.4 + .3 * p.sniff, hy + .6)
    pic.limb([(hx + 1, hy), snout], [2, .9], 'dn', edge=False)
    pic.dot(snout[0] + .6, snout[1] - .3 + (.5 if p.sniff > .5 else 0), 'R')
    pic.ball((hx - 1.2, hy - 2.2), 1.3, 1.2, 'nR', edge=False)  # ear
    pic.dot(hx + .8, hy - 1, 'R')                               # eye
    if p.jaw:
        d = round(1 + 2 * p.jaw)
        pic.box(hx + 1, hy + 1, 3.5, d, 'k')
        pic.dot(hx + 3, hy + 1.2, 'Y')
        pic.dot(hx + 3, hy + d + .2, 'Y')
    else:
        pic.dot(hx + 3, hy + 1.6, 'Y')
    # Whiskers.
    pic.dot(snout[0] - .5, snout[1] + 1.5, 's')
    pic.dot(snout[0] + .5, snout[1] + 1.8, 's')
    for (top, foot) in legs[:2]:
        pic.limb([top, foot], [1.3, .8], 'dn', edge=False)
        pic.dot(foot[0] + .5, foot[1], 'R')
    if p.wounded:
        wound(pic, (-1, body_y - 1), 1.8, seed=3, drip=1)
        wound(pic, (hx - .5, hy), 1.2, seed=4, drip=0)
    return pic.outline()


STAND = Pose()


def idle(t):
    """Sniffing the air, tail swaying, a twitch of the whiskers."""
    return replace(STAND, sniff=1 if t in (.25, .5) else 0, tail=t * .5, crouch=.3 * (t >= .5))


def run(t):
    return replace(STAND, step=t, run=1, tail=t, crouch=.2)


def hop(up):
    """Ten images: 0-1 the crouch and spring, 2-9 the air loop, the body stretched toward where it goes."""
    s = 1 if up else -1
    crouch = replace(STAND, crouch=1, tail=.1)
    spring = replace(STAND, lift=2, stretch=.8 * s, rear=.4 if up else 0, tail=.3)
    air = [replace(STAND, lift=3 + math.sin(k / 8 * math.tau), stretch=.6 * s, step=k / 8, tail=k / 8,
                   rear=.2 if up else 0) for k in range(8)]
    return [crouch, spring] + air


def bite():
    """Six images: rear back with the jaw open, lunge and snap, recover."""
    rear = replace(STAND, rear=.6, jaw=1, tail=.2)
    snap = replace(STAND, lunge=1, jaw=.2, crouch=.4, run=.4, tail=.6)
    return [STAND, rear, replace(snap, jaw=1), snap, replace(snap, lunge=.6, jaw=0), STAND]


def looks(name, poses, rate=10):
    yield Sprite(name, [rat(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [rat(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def sprites():
    yield from looks('spr_rat_idle', [idle(k / 4) for k in range(4)], rate=2)
    yield from looks('spr_rat_run', cycle(6, run), rate=15)
    yield from looks('spr_rat_up', hop(True), rate=8)
    yield from looks('spr_rat_down', hop(False), rate=8)
    yield from looks('spr_rat_attack', bite(), rate=8)
    # Row 1 the black plague rat with a rust-red back, row 2 the big green sewer rat.
    yield Palette('spr_rat_palette', 'dns', ['krd', 'gGY'])
