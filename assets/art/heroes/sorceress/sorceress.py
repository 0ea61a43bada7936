"""The sorceress: a slender storm-caller in a long pale-grey gown with a blue sash and wide sleeves, a
mane of violet hair to her waist under a gold circlet with a cyan stone. She glides more than walks, and lightning gathers in
her open hands. Her idle toy is a puzzle of three brass rings that she spins in the air above her palm.

Every frame is sorceress(pose). The box is 14 x 30 with the feet 16 px below the origin in every pose.
"""
import math
from dataclasses import dataclass

import numpy as np

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, blast, bolt, cycle, keys, mix, noise, polar, replace, settle, stride, turned, walk_in

BOX = (-7, -14, 7, 16)
BODY = BipedBody(thigh=7.0, shin=7.0, spine=9.0, neck=2.2, upper_arm=4.6, forearm=4.6, shoulder_width=2.0)
SOLE = 13.3
GOWN = 'ddsW'


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, .8)
    feet: tuple = ((-2.5, SOLE), (2.5, SOLE))
    hands: tuple = ((1.0, 8.0), (2.0, 8.0))
    lean: float = 0.0
    hem: float = 0.0           # the gown's hem swinging, -1 back .. 1 forward
    hair: float = 0.0          # the hair thrown back, 0..1
    wave: float = 0.0
    spark: float = 0.0         # lightning in the near hand, 0..1
    far_spark: float = 0.0
    orb: float = 0.0           # a charge gathered at the near hand, 0..1 (size)
    phase: float = 0.0         # animation phase of the sparks
    wince: bool = False
    eyes: str = 'open'         # 'open', 'shut', 'up'
    fade: float = 0.0          # dissolving into lightning (the blink), 0..1
    seat: float = 0.0          # sitting cross-legged in the air, 0..1


HEAD = '''
....mMMMM....
...mMMMMMM...
..mMMMMMMMM..
..mYYYCYYYm..
.mmMMmMRRRk..
.mmMmRRRkR...
.mmMmRRRRRR..
.mmmMmRRRrR..
.mm.m.mRRR...
.m.....RR....'''
SHUT = '.... .... .... .... .... .......kkR'
LOOK_UP = '.... .... .... .... .........k'


def hair(pic, neck, p):
    base = (neck[0] - 3, neck[1] - 6)
    pts = [base]
    for i in range(1, 6):
        pts.append((base[0] - i * (.4 + 1.1 * p.hair) - .3 * i * p.seat,
                    base[1] + i * (2.3 - 1.1 * p.hair) + math.sin(p.wave * math.tau + i) * i * .3))
    pic.limb(pts, [2.4, 2.6, 2.5, 2.2, 1.7, 1.0], 'mmM')


def gown(pic, r, p):
    """From the sash to the floor, wide at the hem, swinging with the stride."""
    hip, chest = r.hip, r.chest
    floor = max(r.feet[0][1], r.feet[1][1]) + 1.2 - 3 * p.seat
    front = max(r.feet[1][0], r.feet[0][0], hip[0]) + 4.5 + p.hem * 1.5
    back = min(r.feet[1][0], r.feet[0][0], hip[0]) - 4.5 + p.hem * .8 - 2 * p.seat
    pts = [(chest[0] - 3.5, chest[1] + 1), (chest[0] + 3, chest[1] + 1), (hip[0] + 3.5, hip[1] + 1),
           (front, floor - 1), (front - 2.5, floor), (hip[0] + .5, floor - .5), (back + 2, floor), (back, floor - 1.5),
           (hip[0] - 3.8, hip[1] + 1)]
    pic.cloth(pts, GOWN, folds=3, phase=p.hem)
    pic.line((hip[0] + 2.5, hip[1] + 2), (front - 1.5, floor - 1.5), 'd')   # the open front of the overskirt
    pic.line((back + 1, floor - .5), (front - 1, floor - .5), 'B')       # the blue hem
    pic.line((hip[0] - 3.5, hip[1] - .5), (hip[0] + 3.5, hip[1] - .5), 'B')            # the sash
    pic.line((hip[0] - 2, hip[1]), (hip[0] - 3 - p.hem, hip[1] + 5), 'B')
    pic.limb([(hip[0], hip[1] - .5), chest], [2.8, 3.3], 'bBB')                        # the blue bodice


def arm(pic, shoulder, elbow, hand, ramp, spark, phase, seed):
    pic.limb([shoulder, elbow], [1.6, 1.4], 'dss')
    pic.limb([elbow, mix(elbow, hand, .55)], [1.9, 2.3], 'dsW')                         # a wide sleeve
    pic.limb([mix(elbow, hand, .5), hand], [1.0, 1.1], 'RR')
    if spark > 0:
        for k in range(3):
            a = phase * 360 + k * 120 + seed * 40
            bolt(pic, hand, polar(hand, a, 2 + 4 * spark), seed=seed * 10 + k + int(phase * 8), jag=1, core='W', glow=None)
        pic.ball(hand, .8 + 1.2 * spark, .8 + 1.2 * spark, 'CW', edge=False)


def sorceress(p: Pose):
    pic = Picture(80, 70, (36, 42))
    r = biped(p, BODY)
    hair(pic, r.neck, p)
    arm(pic, r.shoulders[0], r.elbows[0], r.hands[0], 'skin', p.far_spark, p.phase, 2)
    for foot in r.feet:   # slippers showing under the hem
        pic.limb([(foot[0] - .5, foot[1] + .2), (foot[0] + 2, foot[1] + .6)], [1.1, .9], 'kd')
    gown(pic, r, p)
    hx, hy = r.neck[0] - 6, r.neck[1] - 10
    pic.stamp(HEAD, hx, hy)
    if p.wince or p.eyes == 'shut':
        pic.stamp(SHUT, hx, hy)
    elif p.eyes == 'up':
        pic.stamp(LOOK_UP, hx, hy)
    arm(pic, r.shoulders[1], r.elbows[1], r.hands[1], 'skin', p.spark, p.phase, 1)
    if p.orb > 0:
        c = polar(r.hands[1], 90, 2.5)
        pic.ball(c, 1 + 2.5 * p.orb, 1 + 2.5 * p.orb, 'BCW', edge=False)
        for k in range(int(1 + 3 * p.orb)):
            a = p.phase * 360 + k * 90
            bolt(pic, c, polar(c, a, 3 + 4 * p.orb), seed=k + int(p.phase * 12), jag=1.2, core='W', glow=None)
    pic.outline()
    if p.fade > 0:
        solid = pic.solid()
        gone = noise(pic.px.shape, 'blink') * .7 + (np.abs(pic.y + 0) / 30) * .3 < p.fade
        pic.px[solid & gone] = 255
        rim = solid & ~gone & np.roll(gone, 1, 1)
        pic.fill(rim, 'C')
    return pic


STAND = Pose()


def stand(aim=0, **more):
    """aim 0 at rest, 1 a hand raised up and ahead, -1 lowered toward the floor ahead."""
    if aim == 0:
        return replace(STAND, **more)
    return replace(STAND, hands=((1, 8), polar((0, 0), 90 + 50 * aim, 8.5)), lean=-3 * aim, nod=-10 * aim, **more)


def breathe(t, aim=0, **more):
    s = .5 * (1 - math.cos(t * math.tau))
    return replace(stand(aim, **more), hip=(0, .8 + .5 * s), wave=t, hem=.3 * s)


def move(t, **more):
    """A gliding walk: short steps hidden under the swinging hem, the hair streaming a little."""
    feet = tuple(stride(t + s, 3.5, 2, SOLE) for s in (.5, 0))
    sw = math.sin(t * math.tau)
    return replace(STAND, hip=(.5, .8 + .4 * abs(math.cos(t * math.tau))), lean=4, feet=feet, hem=sw, hair=.3, wave=t * 2,
                   hands=((-1 - sw, 8), (3 + sw, 7)), **more)


def air(rise, **more):
    tuck = max(0, rise)
    return replace(STAND, hip=(0, .5 - tuck), feet=((-3, SOLE - 2 - 2 * tuck), (2.5, SOLE - 3 - 3 * tuck + 2 * min(rise, 0))),
                   hands=((-3, 3 - 3 * rise), (4, 4 - 3 * rise)), hair=.6 - .4 * rise, hem=-.6 * rise, wave=rise, **more)


def float_pose(t):
    s = math.sin(t * math.tau)
    return replace(air(0), hands=((-5, 1 + s), (6, 0 - s)), hem=s, hair=.5 + .2 * s, wave=t, eyes='shut')


def melee(aim):
    """Eight frames: 0-2 the hand drawn back and charging, 3-4 thrust out crackling (the direct hit and
    its sparks), 5-7 lowered."""
    a = {0: 90, 1: 140, -1: 40}[aim]
    back = replace(stand(), hands=((2, 8), polar((-1, 1), a, -4)), lean=-6, nod=-4 * aim, spark=.3, hem=-.5)
    thrust = replace(stand(), hands=((-3, 6), polar((0, 0), a, 9.5)), lean=8, nod=-12 * aim, spark=1, hem=.8, hair=.6,
                     feet=((-4, SOLE), (3.5, SOLE)))
    return keys((0, back), (2, replace(back, spark=.6, phase=.5))) + [thrust, replace(thrust, phase=.5, spark=.8)] + \
        keys((0, replace(thrust, spark=.2)), (3, stand()))[1:]


def charging(t, aim=0, moving=False):
    """The bolt held in the hand and swelling, a loop of five frames."""
    a = {0: 90, 1: 140, -1: 40}[aim]
    base = move(t) if moving else breathe(t)
    return replace(base, hands=((-2, 7), polar((0, 0), a, 7)), orb=.5 + .3 * math.sin(t * math.tau), phase=t, lean=2 - 4 * aim,
                   nod=-10 * aim)


def cast(aim, second):
    """Four frames after a release: the arm flung out, then back to rest; the second cast uses the far hand."""
    a = {0: 90, 1: 140, -1: 40}[aim]
    fling = polar((0, 0), a, 9.5)
    hands = ((fling[0] - 1, fling[1] + 1), (2, 7)) if second else ((-2, 7), fling)
    out = replace(stand(), hands=hands, lean=8 - 6 * aim, nod=-12 * aim, hair=.7, hem=.8, spark=.5 * (not second),
                  far_spark=.5 * second)
    return keys((0, out), (3, stand()))


def blink(i):
    """Eight frames: 0-3 she gathers and comes apart into sparks, 4-7 she forms again and lands."""
    crouch = replace(stand(), hip=(0, 2), lean=10, hands=((-4, 3), (5, 2)), hair=.8, hem=1, spark=.6, far_spark=.6)
    if i < 4:
        return replace(crouch, fade=i / 3.5 * .95, phase=i / 4)
    return replace(crouch, fade=max(0, (7 - i) / 3.2 - .1), phase=i / 4, hip=(0, 2 - (i - 4) * .4), lean=10 - (i - 4) * 2.5)


def streak(i):
    """The blink in flight: a body-high bolt of lightning."""
    pic = Picture(80, 70, (36, 42))
    for k in range(3):
        bolt(pic, (-14 + 2 * k, -12 + 8 * k), (10 - k, -8 + 9 * k), seed=i * 3 + k, jag=2.5, core='W', glow='C')
    return pic.outline()


def shield(i, n):
    """Both hands raised while the ward forms round her: a ring of light closing, n frames."""
    t = i / (n - 1)
    p = replace(stand(), hands=((6, -2), (7, -3)), lean=-2, nod=-6, spark=.4 + .6 * t, far_spark=.4, phase=t, eyes='shut', hair=.3 * t)
    pic = sorceress(p)
    ring = np.abs(np.hypot(pic.x / 1.0, (pic.y - 1) / 1.5) - (8 + 4 * (1 - t))) < .6
    pic.fill(ring & (pic.bayer < .3 + .7 * t) & ~pic.solid() & (pic.y < 15.5), 'C')
    return pic


def storm_call():
    """Eleven frames: she lifts both arms to the sky (0-3), holds them there while the lightning is called
    (3), then sweeps them down and out as the storm breaks (4-10)."""
    s = stand()
    up = replace(s, hands=((3, -10), (5, -11)), lean=-8, nod=-24, eyes='up', spark=1, far_spark=1, hair=.4, hem=-.3)
    frames = keys((0, s), (3, up))
    for i in range(7):
        t = i / 6
        frames.append(replace(up, hands=((3 - 6 * t, -10 + 14 * t), (5 + 5 * t, -11 + 12 * t)), phase=i / 3, lean=-8 + 12 * t,
                              nod=-24 + 24 * t, hair=.4 + .4 * math.sin(t * math.pi), hem=t))
    return frames


def dying():
    s = stand()
    hit = replace(s, hip=(-1.5, 1), lean=-14, nod=-16, hands=((-5, 2), (-3, 0)), wince=True, hair=1, hem=-1)
    knees = replace(s, hip=(0, 6), lean=16, nod=22, hands=((3, 8), (4, 9)), wince=True, feet=((-5, SOLE), (4, SOLE)), hem=.5)
    flat = turned(sorceress(replace(s, wince=True, hands=((2, 8), (3, 8)))), -1, floor=16)
    return [sorceress(hit), sorceress(replace(hit, lean=-6, hip=(-1, 2))), sorceress(knees), sorceress(replace(knees, hip=(1, 7.5), lean=34)), flat, flat]


def puzzle(t):
    """Her toy: three brass rings on one bead that she sets tumbling over her palm. Frames 0-9 it unfolds
    from a closed ball; 10-23 it tumbles, and the game repeats those."""
    pic = Picture(24, 24, (12, 12))
    grow = min(1, t * 24 / 10)
    spin = max(0, t * 24 - 10) / 14
    r = 2 + 4 * grow
    for k, tilt in enumerate((0, 60, 120)):
        a = math.radians(tilt + 360 * spin * (1 + k * .5))
        squash = abs(math.cos(a + k))
        ring = np.abs(np.hypot(pic.x, pic.y / max(squash * .9 + .1, .1)) - r) < .75 if k != 1 else \
            np.abs(np.hypot(pic.x / max(squash * .9 + .1, .1), pic.y) - r) < .75
        pic.fill(ring, 'nY'[k % 2] if k != 2 else 'Y')
        if k == 2:
            pic.fill(ring & (pic.y < 0), 'W')
    pic.ball((0, 0), 1.6, 1.6, 'CWW', edge=False)
    if spin > 0 and int(spin * 14) % 4 == 0:
        pic.dot(*polar((0, 0), spin * 720, r + 1.5), 'W')
    return pic.outline()


def bolt_sprite(charge, t):
    """The lightning bolt by charge: a crackling knot that grows with each level; a loop of four frames."""
    size = (3, 4.5, 6, 9)[charge - 1]
    pic = Picture(int(size * 4 + 12), int(size * 4 + 12), (int(size * 2 + 6), int(size * 2 + 6)))
    pic.ball((0, 0), size * .55, size * .5, 'BCW' if charge < 4 else 'bBCW', edge=False, dither=.4)
    for k in range(2 + charge):
        a = t * 360 + k * 360 / (2 + charge)
        bolt(pic, (0, 0), polar((0, 0), a + 30 * math.sin(t * 6 + k), size * 1.6), seed=k * 7 + int(t * 4) + charge * 31, jag=1.2,
             core='W', glow='B' if charge > 2 else None)
    return pic.outline()


def trail(k, diagonal):
    """A spark left along the bolt's path: eight kinds, four for a level bolt and four for a slanting one."""
    pic = Picture(24, 20, (12, 10))
    a = 135 if diagonal else 90
    start = polar((0, 0), a, -6 - k)
    bolt(pic, start, polar((0, 0), a, 4 + k), seed=k + 10 * diagonal, jag=1.8, core='W', glow='C' if k % 2 else None, forks=k % 2)
    return pic


def spark_frames(k, diagonal):
    frames = []
    base = trail(k, diagonal)
    for i in range(4):
        pic = base.copy()
        pic.px[pic.solid() & (noise(pic.px.shape, (k, i, 'fade')) < i / 4)] = 255
        if i == 3:
            pic.recolour({'W': 'C', 'C': 'B'})
        frames.append(pic)
    return frames


def burst(t):
    """The charge-four bolt's explosion: a ball of lightning that bursts and throws arcs out."""
    pic = Picture(70, 70, (35, 35))
    pic.put(blast(t, 20, 'bBCW', seed=6, smoke_ramp='kbb'), 0, 0)
    if t < .7:
        for k in range(5):
            a = k * 72 + t * 90
            bolt(pic, polar((0, 0), a, 6), polar((0, 0), a + 20, 14 + 14 * t), seed=k + int(t * 10), jag=2, core='W', glow='C')
    return pic


def flash(t, size=9):
    """A flash of light where she blinked out or jumped from: a star that spreads and fades."""
    pic = Picture(int(size * 3 + 8), int(size * 3 + 8), (int(size * 1.5 + 4), int(size * 1.5 + 4)))
    r = size * (.4 + t)
    for a in (0, 45, 90, 135):
        arm = r * (1 if a % 90 == 0 else .6)
        pic.limb([polar((0, 0), a, -arm), (0, 0), polar((0, 0), a, arm)], [.3, 1.4 * (1 - t) + .4, .3],
                 'CW' if a % 90 == 0 else 'BC', edge=False)
    pic.ball((0, 0), 2.5 * (1 - t) + .5, 2.5 * (1 - t) + .5, 'CWW', edge=False)
    pic.px[pic.solid() & (pic.bayer < t * .9)] = 255
    return pic


def dust(t):
    pic = Picture(16, 10, (8, 8))
    for k in (-1, 1):
        pic.ball((k * (1 + 4 * t), -1 - t), 1.6 - t, 1.2 - t * .6, 'bB', edge=False)
    pic.px[pic.solid() & (pic.bayer < t)] = 255
    return pic


def familiar(state, t):
    """Her familiar: a little storm-moth of blue light with feathery feelers. state 1 calm, 2 bright while
    she strikes, 3 dim and drooping when her mana is low."""
    pic = Picture(20, 18, (10, 9))
    flap = math.sin(t * math.tau)
    ramp = {1: 'bBC', 2: 'BCW', 3: 'kbb'}[state]
    droop = 2 if state == 3 else 0
    for side, dy in ((-1, 0), (1, .5)):
        wing = [(0, 0), (-4, -4 * flap - 2 + droop + dy), (-6, 1 + droop), (-2, 3)]
        pic.cloth([(x * (1 if side < 0 else .8), y) for x, y in wing], ramp, folds=1)
    pic.limb([(-1, 0), (3, 0)], [1.2, 1.4], 'kbB' if state == 3 else 'BCW')
    pic.line((3, -1), (5, -3 + droop), 'C' if state != 3 else 'b')
    pic.dot(3.5, .5, 'W' if state != 3 else 'B')
    return pic.outline()


def cloud(i):
    """A storm cloud of her Retribution: it boils up out of nothing (0-5), rests dark (6), and flashes from
    within when it strikes (7-10, back to 6 after)."""
    pic = Picture(76, 48, (38, 20))
    grow = min(1, (i + 1) / 6)
    lit = (0, 0, 0, 0, 0, 0, 0, 1, .7, .4, .15)[i]
    for k, (x, y, r) in enumerate(((-16, 2, 9), (-4, -3, 12), (10, 0, 10), (22, 4, 7), (2, 6, 9))):
        rr = r * (.3 + .7 * grow)
        pic.ball((x * (.5 + .5 * grow), y), rr * 1.2, rr * .8, 'kkbB' if not lit else ('bBCW' if lit > .5 else 'kbBC'), edge=False, dither=.6)
    pic.px[pic.solid() & (noise(pic.px.shape, ('cloud', i % 3)) < .2 * (1 - grow))] = 255
    if lit > .3:
        bolt(pic, (-2, 4), (4, 18), seed=i, jag=2, core='W', glow='C')
    return pic.outline()


def decoy(i):
    """The decoy a blink leaves behind, a copy of her spun out of the blink's lightning: 0-4 it gathers, 5 it stands and waits (the game holds that
    frame while it bobs), 6-7 it gutters as it is about to burst."""
    whole = breathe(.25)
    p = replace(whole, fade=max(0.0, .85 - .2 * i)) if i < 5 else replace(whole, fade=.12 * (i - 5))
    pic = sorceress(replace(p, phase=i / 8))
    pic.recolour({'r': 'b', 'R': 'B', 'm': 'b', 'M': 'B', 'n': 'b', 's': 'C', 'd': 'b', 'Y': 'C', 'g': 'b', 'G': 'B', 'c': 'B'})
    inside = pic.solid() & (pic.px != 0)
    pic.px[inside & (pic.bayer < .18 + .04 * i) & (noise(pic.px.shape, ('decoy', i)) < .5)] = 255
    return pic


def sprite(name, poses, rate=10):
    return Sprite(name, [p if isinstance(p, Picture) else sorceress(p) for p in poses], box=BOX, rate=rate)


def loop(n, pose_at):
    return cycle(n, pose_at) + [pose_at(0)]


def sprites():
    yield sprite('spr_sorc_stand', [breathe(t) for t in (0, .5)])
    yield sprite('spr_sorc_stand_up', [stand(1)])
    yield sprite('spr_sorc_stand_down', [stand(-1)])
    yield sprite('spr_sorc_jump', [air(r) for r in (1, 0, -1)])
    yield sprite('spr_sorc_float', [float_pose(i / 4) for i in range(4)])
    yield sprite('spr_sorc_move', loop(8, move), rate=12)
    yield sprite('spr_sorc_tp', [blink(i) for i in range(8)], rate=20)
    yield sprite('spr_sorc_tp_se1', [streak(i) for i in range(8)], rate=20)
    for aim, suffix in ((0, ''), (1, '_up'), (-1, '_down')):
        yield sprite(f'spr_sorc_melee{suffix}', melee(aim))
        yield sprite(f'spr_sorc_charge{suffix}', loop(4, lambda t: charging(t, aim)), rate=12)
        for k in (1, 2):
            yield sprite(f'spr_sorc_attack{suffix}{k}', cast(aim, k == 2), rate=20)
    yield sprite('spr_sorc_charge_move', loop(4, lambda t: charging(t, 0, True)), rate=12)
    yield sprite('spr_sorc_shield', [shield(i, 8) for i in range(8)])
    yield sprite('spr_sorc_ult', storm_call())
    yield sprite('spr_sorc_idle0', keys((0, stand()), (2, replace(stand(), hands=((-1, 6), (0, 6)), nod=6))))
    rest = replace(stand(), hands=((-1, 6), (0, 6)), nod=6)
    yield sprite('spr_sorc_idle1', [replace(breathe(t), hands=rest.hands, nod=6) for t in (0, .5)])
    sit = replace(stand(), seat=1, hip=(0, 3), feet=((-3, SOLE - 4), (4, SOLE - 3.5)), hands=((3, 6), (4, 6)), eyes='shut', hair=.2)
    yield sprite('spr_sorc_idle2', [replace(sit, hip=(0, 3 - .6 * k), wave=k / 2) for k in (0, 1)])
    yield sprite('spr_sorc_idle21', [replace(sit, hip=(0, 3 - .6 * k), wave=k / 2 + .25, hair=.6, eyes='open') for k in (0, 1)])
    hold = replace(stand(), hands=((1, 8), (7, -1)), nod=-10, eyes='up')
    yield sprite('spr_sorc_idle3', [replace(hold, hip=(0, .8 + .4 * k), wave=k / 2) for k in (0, 1)])
    yield Sprite('spr_sorc_tetris', [puzzle(i / 24) for i in range(24)], rate=7.5)
    yield sprite('spr_sorc_behold', keys((0, stand()), (2, replace(stand(1), spark=1, phase=.3)), (4, replace(stand(1), spark=.6, phase=.8)),
                                         (5, stand())), rate=3)
    # Through a door: a hand on it, and she glides on into the dark.
    reaching = dict(hands=((1, 8), (8, 1)), lean=6, nod=10)
    yield sprite('spr_sorc_out', walk_in(sorceress, replace(stand(), **reaching), lambda u: replace(move(u), **reaching)))
    yield Sprite('spr_sorc_game_over', [settle(f, 16) for f in dying()], box=BOX, rate=6)
    # Spells and their leavings.
    yield Sprite('spr_sorc_attack', [bolt_sprite(1, i / 4) for i in range(4)], mask='ellipse', rate=15)
    for c in (2, 3, 4):
        yield Sprite(f'spr_sorc_attack_se{c}', [bolt_sprite(c, i / 4) for i in range(4)], mask='ellipse', rate=15)
    yield Sprite('spr_sorc_attack_empowered', [bolt_sprite(4, i / 4 + .125) for i in range(4)], mask='ellipse', rate=30)
    for k in range(8):
        yield Sprite(f'spr_sorc_trail_se{k + 1}', spark_frames(k % 4, k >= 4), rate=60)
    yield Sprite('spr_sorc_attack_se', spark_frames(0, False), rate=30)
    yield Sprite('spr_sorc_attack_hit_se', [burst(i / 9) for i in range(10)], mask='ellipse', rate=30)
    yield Sprite('spr_sorc_blink_se', [flash(i / 6, 12) for i in range(6)], rate=15)
    yield Sprite('spr_sorc_jump_se', [flash(i / 4, 6) for i in range(4)], rate=30)
    yield Sprite('spr_sorc_move_se', [dust(i / 4) for i in range(4)], rate=15)
    yield Sprite('spr_sorc_gui_charge', [bolt_sprite(1, i / 4) for i in range(4)], rate=15)
    for state in (1, 2, 3):
        yield Sprite(f'spr_sorc_familiar{state}', [familiar(state, i / 4) for i in range(4)], rate=12)
    yield Sprite('spr_sorc_ult_cloud', [cloud(i) for i in range(11)], rate=15)
    yield sprite('spr_sorc_decoy', [decoy(i) for i in range(8)])
