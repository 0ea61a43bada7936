"""The fiend: a gaunt, stooped demon with indigo hide, long arms ending in hooked claws, two great horns
sweeping back over its skull, a whip of a tail and a glowing yellow gaze. Its fire burns blue-white.

The origin is 16 px above the floor, level with the hero's; the box bottom is the floor in every look.
The throw coils the arm back behind the shoulder (the charging ball is drawn over it by the game), hops and
hurls; the bite rears back with the jaws open, then snaps forward.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, blast, cycle, dissolve, fire, keys, mix, replace, stride, wound

FLOOR = 16
BOX = (-6, -14, 7, FLOOR)
BODY = BipedBody(thigh=6.5, shin=7.5, spine=9, neck=3, upper_arm=6, forearm=6.5, shoulder_width=3)
SOLE = FLOOR - 1.5
HIDE, HIDE_NEAR = 'kbbB', 'kbBB'
FLAME = 'bBCW'


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (-1.0, 3.0)
    lean: float = 26.0
    nod: float = -14.0
    feet: tuple = ((-4.0, SOLE), (3.0, SOLE))
    hands: tuple = ((5.0, 9.0), (7.0, 8.0))
    jaw: float = 0.0        # 0 shut .. 1 wide open
    tail: float = 0.0       # the tail's lash, -1..1
    glow: float = 0.0       # the gaze flaring before an attack
    wounded: bool = False


HEAD = '''
..kkkk..
.kbbBBk.
kbbBBBBk
kbBBkYYk
kbBBBBBk
.kbbBBk.'''


def horns(pic, head):
    """Two horns that leave the brow, sweep back over the skull and hook up at the tips."""
    for dx, ramp in ((-2.5, 'dds'), (0.5, 'dsW')):
        root = (head[0] + dx, head[1] - 2.5)
        pic.limb([root, (root[0] - 3, root[1] - 3.5), (root[0] - 6.5, root[1] - 5), (root[0] - 8, root[1] - 9)],
                 [1.5, 1.2, .9, .4], ramp)


def fiend(p: Pose):
    pic = Picture(64, 60, (30, 36))
    r = biped(p, BODY)
    # The tail whips behind, from the base of the spine.
    base = (r.hip[0] - 2, r.hip[1] - 1)
    lash = p.tail
    pic.limb([base, (base[0] - 6, base[1] + 3 - 3 * lash), (base[0] - 11, base[1] - 1 - 5 * lash), (base[0] - 13, base[1] - 6 - 4 * lash)],
             [1.6, 1.2, .9, .6], 'kbb')
    pic.stamp('.R RR .R', base[0] - 14, base[1] - 8 - 4 * lash)
    # Far arm and leg, darker.
    def arm(i, ramp):
        sh, el, ha = r.shoulders[i], r.elbows[i], r.hands[i]
        pic.limb([sh, el, ha], [1.9, 1.6, 1.3], ramp)
        for k in (-1, 0, 1):  # three hooked claws
            tip = (ha[0] + 2.2 + .6 * k, ha[1] + 1.5 + k)
            pic.line(ha, tip, 'W' if i else 's')
    def leg(i, ramp):
        hip, knee, foot = r.hip, r.knees[i], r.feet[i]
        hock = mix(knee, foot, .55)
        hock = (hock[0] - 2.5, hock[1])  # a backward-bending hock, like a goat's
        pic.limb([hip, knee, hock, foot], [2.6, 1.9, 1.5, 1.2], ramp)
        pic.limb([(foot[0] - .5, foot[1]), (foot[0] + 2.5, foot[1] + .6)], [1.2, .8], 'kd')
    arm(0, 'kbb')
    leg(0, 'kbb')
    # The torso: a narrow, hunched chest with a pale belly.
    pic.limb([r.hip, mix(r.hip, r.chest, .5), r.chest], [3.2, 3.4, 4.0], HIDE)
    pic.limb([mix(r.hip, r.chest, .15), mix(r.hip, r.chest, .8)], [1.4, 1.8], 'bBC', edge=False)
    for k in range(3):  # ribs
        a = mix(r.hip, r.chest, .45 + .15 * k)
        pic.line((a[0] + 1, a[1]), (a[0] + 3, a[1] + .5), 'k')
    leg(1, HIDE_NEAR)
    # The head juts forward from the shoulders; the jaw drops open to bite.
    hx, hy = r.head[0] + 1, r.head[1] - 1
    horns(pic, (hx, hy))
    pic.stamp(HEAD, hx - 4, hy - 3)
    if p.glow:
        pic.stamp('YW', hx + 1, hy)
        pic.dot(hx + 3.5, hy - 1, 'Y')
    open_ = round(3 * p.jaw)
    pic.stamp('kkkkk. .WkWk.', hx - 1, hy + 2 + open_)       # the lower jaw and its fangs
    if open_:
        pic.box(hx - 1, hy + 1.5, 5, open_ + .5, 'r')
        pic.stamp('W.W.W', hx, hy + 2)
    if p.wounded:  # a gash across the chest, a torn horn tip and blood down the flank
        wound(pic, (r.chest[0] + 1, r.chest[1] + 2), 3.0, seed=11)
        wound(pic, (r.hip[0] - 1, r.hip[1] - 2), 2.4, seed=12, drip=3)
        pic.stamp('.r rR', hx - 3, hy - 1)
    arm(1, HIDE_NEAR)
    return pic.outline()


STAND = Pose()


def walk(t, **more):
    """A loping prowl: long strides, shoulders rolling, the tail swinging against the step."""
    feet = tuple(stride(t + s, 5, 3, SOLE) for s in (.5, 0))
    s = math.sin(t * math.tau)
    bob = abs(math.cos(t * math.tau)) * 1.2
    return replace(STAND, hip=(-1, 3 + bob), feet=feet, hands=((5 + 3 * s, 9), (6 - 3 * s, 8)), tail=s, **more)


def throw(**more):
    """Eight images: 0-2 the arm swings back and the gaze flares, 3 held at full stretch (the ball grows),
    4-5 the hop and the hurl, 6-7 landing."""
    ready = replace(STAND, **more)
    back = replace(ready, lean=8, nod=-22, hip=(-2, 3), feet=((-6, SOLE), (3, SOLE)), hands=((3, 8), (-12, -4)), glow=1, tail=-.8)
    hurl = replace(ready, lean=34, nod=-6, hip=(1, 2), feet=((-5, SOLE - 2), (5, SOLE - 3)), hands=((-3, 8), (14, 2)), glow=1, tail=.8)
    land = replace(ready, lean=30, hip=(0, 4), feet=((-5, SOLE), (5, SOLE)), hands=((3, 9), (10, 8)), tail=.3)
    return keys((0, ready), (2, back), (3, replace(back, hands=((3, 8), (-13, -5)))), (4, replace(hurl, hands=((0, 8), (8, -3)))),
                (5, hurl), (6, land), (7, ready))


def bite(**more):
    """Ten images: 0-4 it rears back with the jaws dropping open (held at 4), 5-9 it lunges and snaps."""
    ready = replace(STAND, **more)
    rear = replace(ready, lean=6, nod=-30, hip=(-3, 3), feet=((-6, SOLE), (2, SOLE)), hands=((2, 4), (4, 3)), jaw=1, glow=1, tail=-1)
    snap = replace(ready, lean=44, nod=0, hip=(2, 3.5), feet=((-5, SOLE), (6, SOLE)), hands=((8, 7), (11, 6)), jaw=.15, tail=1)
    return keys((0, ready), (4, rear), (6, replace(snap, jaw=1)), (7, snap), (9, ready))


def teleport_frames(**more):
    """Six images of the fiend burning away into blue fire; shown forwards to appear, backwards to vanish.
    Image 5 is the whole figure, image 0 only a flicker of flame."""
    body = fiend(replace(STAND, glow=1, **more))
    frames = []
    for i in range(6):
        t = 1 - i / 5
        pic = dissolve(body, t, seed=7, embers='BC') if t > 0 else body.copy()
        if i < 5:
            flame = fire(i / 5, width=10, height=round(8 + 4 * (5 - i)), ramp=FLAME, seed=3)
            pic.put(flame, 0, FLOOR)
        frames.append(pic)
    return frames


def charge(i):
    """The ball of blue fire swelling in the fiend's drawn-back claw (drawn by the game at the hand)."""
    pic = Picture(24, 24, (12, 12))
    r = 1.5 + i * .8
    pic.ball((0, 0), r + 1, r + 1, 'bB', edge=False, dither=.5)
    pic.ball((0, 0), r, r, 'BCW', edge=False)
    if i >= 3:
        for k in range(i):
            a = k * 2.1 + i
            pic.dot(math.cos(a) * (r + 2.5), math.sin(a) * (r + 2.5), 'C')
    return pic.outline()


def fireball(i):
    """0-1 in flight (a tail of flame trailing up and back), 2-3 bursting on the floor."""
    pic = Picture(28, 28, (14, 14))
    if i < 2:
        pic.limb([(-7, -7 + i), (-3, -3), (0, 0)], [1.0, 2.2, 3.2], 'bB', edge=False)
        pic.ball((0, 0), 3.6, 3.4, FLAME, edge=False)
        pic.dot(1, -1, 'W')
        return pic.outline()
    burst = blast(.25 + .35 * (i - 2), radius=7, ramp=FLAME, seed=5, smoke_ramp='kbb')
    pic.put(burst, 0, 0)
    return pic


def column(i, n=12):
    """One fire column: it bursts up from the floor, roars to its full height and sinks into embers."""
    t = i / (n - 1)
    height = 10 + 62 * min(1, t * 3) * (1 - max(0, t - .55) / .45 * .85)
    pic = Picture(40, 96, (14, 88))
    flame = fire(t, width=round(10 + 4 * min(1, t * 3)), height=round(height), ramp=FLAME if t < .7 else 'kbBC', seed=i)
    pic.put(flame, 0, 0)
    if t < .25:
        pic.put(blast(t * 3, radius=8, ramp=FLAME, seed=9, smoke_ramp='kbb'), 0, -4)
    return pic


def appear(i, n=8):
    """The fiend's own arrival: a ring of blue flame on the floor from which it climbs, crouched, then stands."""
    t = i / (n - 1)
    pose = replace(STAND, hip=(-1, 3 + 9 * (1 - t)), lean=26 + 30 * (1 - t), glow=1,
                   hands=((5, 9 - 6 * (1 - t)), (7, 8 - 6 * (1 - t))), feet=((-5, SOLE), (4, SOLE)))
    body = fiend(pose)
    pic = dissolve(body, 1 - t, seed=3, embers='BC', rise=False) if t < 1 else body
    pic.put(fire(t, width=round(14 * (1 - t) + 4), height=round(6 + 10 * (1 - t)), ramp=FLAME, seed=8), 0, FLOOR)
    return pic


def looks(name, poses, rate=10):
    yield Sprite(name, [fiend(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [fiend(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def sprites():
    yield from looks('spr_fiend_walk', cycle(8, walk), rate=12)
    yield from looks('spr_fiend_throw', throw())
    yield from looks('spr_fiend_bite', bite())
    yield Sprite('spr_fiend_teleport', teleport_frames(), box=BOX, rate=15)
    yield Sprite('spr_fiend_teleport_w', teleport_frames(wounded=True), box=BOX, rate=15)
    yield Sprite('spr_fiend_charge', [charge(i) for i in range(6)], box=(-4, -4, 4, 4), rate=15)
    yield Sprite('spr_fiend_fireball', [fireball(i) for i in range(4)], box=(-4, -4, 4, 4), rate=12)
    yield Sprite('spr_fiend_explosion', [column(i) for i in range(12)], box=(-6, -40, 6, 0), rate=30)
    yield Sprite('spr_fiend_appear1', [appear(i) for i in range(8)], box=BOX, rate=10)
