"""The specimen: a laboratory creature, smaller than a man, stooped on bowed legs, its sickly green skin drawn
tight over a swollen, stitched cranium with one great yellow eye. Bandages bind its chest and a steel clamp
bites its skull. It drags its feet and sweeps with long arms; when it turns, its skin splits along the
stitches and the thing inside tears out of it, leaving the husk behind.

Every frame is specimen(pose). The origin is 14 px above the floor; the box bottom is the floor in every look.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, cycle, dissolve, keys, mix, replace, settle, stride, turned, wound

FLOOR = 14
BOX = (-6, -12, 6, FLOOR)
BODY = BipedBody(thigh=6, shin=6, spine=9, neck=2, upper_arm=6, forearm=7, shoulder_width=3)
SOLE = FLOOR - 1.8


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 2.0)
    lean: float = 22.0
    nod: float = 25.0
    feet: tuple = ((-3.0, SOLE), (3.0, SOLE))
    hands: tuple = ((3.0, 12.0), (5.0, 12.0))
    swell: float = 0.0    # 0..1: the body bloating before it splits
    split: float = 0.0    # 0..1: cracks opening along the stitches
    gape: float = 0.0     # mouth open
    wounded: bool = False


EYE = {False: 'Y', True: 'W'}


def head(pic, at, p):
    """The swollen cranium, stitched across, with its clamp and one great eye."""
    hx, hy = at
    r = 4.6 + 1.2 * p.swell
    pic.ball((hx - 1, hy - 2), r, r * .9, 'dggG', dither=.35)
    pic.ball((hx + 2, hy + 1), 2.4, 2.0, 'dgg')                                   # the small jaw
    for i in range(-3, 3):                                                       # the stitched seam
        pic.dot(hx - 1 + i, hy - 4 + (i % 2), 'k')
    pic.line((hx - 4, hy - 5), (hx - 2, hy - 6), 's')                            # the clamp
    pic.dot(hx - 5, hy - 4, 'W')
    pic.ball((hx + 2, hy - 2), 1.6, 1.4, 'YY', edge=False)                       # the eye
    pic.dot(hx + 3, hy - 2, 'k')
    if p.gape > .5:
        pic.line((hx + 2, hy + 2), (hx + 4, hy + 2), 'r')
        pic.dot(hx + 3, hy + 3, 'k')
    if p.split > 0:
        n = int(1 + p.split * 5)
        for i in range(n):
            pic.dot(hx - 3 + i, hy - 3 - (i % 2), 'R' if i % 2 else 'r')


def specimen(p: Pose):
    pic = Picture(48, 44, (24, 28))
    r = biped(p, BODY)
    # The far arm, behind the body.
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [1.6, 1.3, 1.2], 'dg')
    for k in (0, 1):
        ramp = 'dg' if k == 0 else 'dgg'
        pic.limb([r.hip, r.knees[k], r.feet[k]], [2.0, 1.6, 1.3], ramp)
        f = r.feet[k]
        pic.limb([(f[0] - 1, f[1] + .3), (f[0] + 2.2, f[1] + .8)], [1.2, 1.0], 'dg')
    # The torso: a narrow, bloating trunk in stained bandages.
    bulk = 1 + p.swell * .6
    pic.limb([r.hip, mix(r.hip, r.chest, .5), r.chest], [2.8 * bulk, 3.4 * bulk, 3.6 * bulk], 'dggG', dither=.35)
    for t in (.25, .55, .8):
        a = mix(r.hip, r.chest, t)
        pic.line((a[0] - 3 * bulk, a[1] + .5), (a[0] + 3 * bulk, a[1] - .5), 's' if t != .55 else 'd')
    pic.dot(*mix(r.hip, r.chest, .4), 'n')                                       # an old stain
    if p.split > 0:
        c = mix(r.hip, r.chest, .6)
        pic.line((c[0] - 1, c[1] - 3 * p.split), (c[0] + 1, c[1] + 3 * p.split), 'R')
        pic.dot(c[0], c[1], 'r')
    if p.wounded:
        wound(pic, mix(r.hip, r.chest, .55), 2.0, seed=41, drip=2)
    # The near arm: long, bony, ending in a hooked hand.
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [1.8, 1.4, 1.3], 'dgG')
    hx, hy = r.hands[1]
    pic.line((hx, hy), (hx + 2, hy + 1), 'G')
    pic.dot(hx + 2, hy + 2, 'W')
    head(pic, r.head, p)
    return pic.outline()


STAND = Pose()


def idle(t):
    s = math.sin(t * math.tau)
    return replace(STAND, hip=(0, 2 + .5 * s), lean=22 + 3 * s, nod=25 - 6 * s, hands=((3, 12 + s), (5, 12 + s)))


def walk(t):
    """Twenty images, a dragging shuffle: the foot slides forward on images 15 to 18, when it moves."""
    u = t * 20
    drag = max(0.0, min(1.0, (u - 14) / 5)) if u < 19 else 1.0 - (u - 19)
    feet = ((-3 + 5 * drag, SOLE - .8 * math.sin(drag * math.pi)), (3.0, SOLE))
    sway = math.sin(t * math.tau)
    return replace(STAND, hip=(.5 * drag, 2 + .6 * abs(sway)), lean=24 + 3 * sway, feet=feet,
                   hands=((3 - 2 * sway, 12), (5 + 2 * sway, 12)))


def transform(wounded=False):
    """Eighteen images: 0-10 it convulses, swells and splits along its stitches (9 and 10 alternate while it
    shakes); 11-17 are the emptied husk sagging to the floor, which the shed skin plays."""
    base = replace(STAND, wounded=wounded)
    shake = replace(base, lean=5, nod=-15, hands=((-2, 2), (6, 0)), gape=1)
    swollen = replace(base, lean=-5, nod=-30, hands=((-6, -6), (8, -7)), swell=1, split=.5, gape=1)
    torn = replace(swollen, split=1, hands=((-7, -8), (9, -9)), lean=-10)
    torn2 = replace(torn, hands=((-5, -10), (7, -6)), lean=-6, nod=-20)
    grow = keys((0, base), (4, shake, 'in'), (8, swollen))
    frames = [specimen(p) for p in grow] + [specimen(torn), specimen(torn2)]
    husk = replace(torn, swell=.4)
    for i in range(7):
        t = (i + 1) / 7
        sag = specimen(replace(husk, hip=(0, 2 + 9 * t), lean=-10 + 80 * t, nod=40 * t, feet=((-4 - 3 * t, SOLE), (4 + 3 * t, SOLE)),
                               hands=((-4, 6 + 6 * t), (6, 6 + 8 * t)), gape=0))
        frames.append(emptied(sag, t))
    return frames


def emptied(pic, t):
    """The husk: the flesh is gone, the skin hangs grey and torn."""
    pic = pic.copy()
    pic.recolour({'G': 'd' if t > .5 else 'g', 'g': 'd', 'Y': 'k', 'W': 's'})
    return settle(pic, FLOOR)


def attack():
    """Nineteen images: 0-5 it rears back with the near arm raised (4 and 5 held), 6-9 the lunge and the sweep
    low in front of it, 10-18 the follow-through and back to its stoop."""
    rear = replace(STAND, lean=0, nod=5, hands=((2, 10), (-4, -8)), gape=1)
    rear2 = replace(rear, hands=((2, 10), (-6, -10)), lean=-4)
    sweep = replace(STAND, lean=35, nod=30, hip=(1, 3), feet=((-5, SOLE), (4, SOLE)), hands=((0, 12), (14, 6)), gape=1)
    follow = replace(sweep, hands=((1, 12), (10, 12)), lean=40)
    wind = keys((0, STAND), (4, rear, 'in'), (5, rear2))
    strike = keys((0, rear2), (2, sweep, 'out'), (4, follow), (13, STAND))
    return wind + strike[1:]


def corpse():
    """Twenty-six images of the fall; the game shows the last eight (from image 18): it pitches forward and
    lies still in a pool."""
    frames = []
    for i in range(26):
        t = min(1.0, i / 24)
        pose = replace(STAND, lean=22 + 50 * t, nod=25 + 30 * t, hip=(1 * t, 2 + 3 * t),
                       hands=((3 + 4 * t, 12 - 2 * t), (5 + 5 * t, 12 - 2 * t)), gape=1, wounded=True)
        pic = specimen(pose)
        if t >= .6:
            pic = turned(pic, -1, FLOOR) if t >= .9 else pic
        if t >= .9:
            pic.box(-9, FLOOR - 2, 18, 2, 'r')
        frames.append(settle(pic, FLOOR) if t >= .9 else pic)
    return frames


def looks(name, poses, rate=10):
    yield Sprite(name, [specimen(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [specimen(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def sprites():
    yield from looks('spr_specimen_idle', cycle(4, idle), rate=3)
    yield from looks('spr_specimen_walk', cycle(20, walk), rate=13)
    yield from looks('spr_specimen_attack', attack(), rate=8)
    yield Sprite('spr_specimen_transform', transform(), box=BOX, rate=8)
    yield Sprite('spr_specimen_transform_w', transform(wounded=True), box=BOX, rate=8)
    yield Sprite('spr_specimen_corpse', corpse(), box=BOX, rate=12)
    yield Sprite('spr_specimen_appear', [fade(specimen(STAND), i / 7) for i in range(8)], box=BOX)


def fade(pic, t):
    """The marker's look: the figure drawn out of the dark."""
    return dissolve(pic, 1 - t, seed=44)
