"""The werewolf: a hulking wolf-beast, its spine rising steeply from crooked hind legs to a humped,
silver-maned back, the long arms hanging to the knees or thrown down to lope on all fours; a narrow
snarling muzzle, burning yellow eyes, a ragged tail. Built on the four-legged beast rig: its fore legs
are the arms, and the withers ride high above the hips when it rears.

Every frame is werewolf(pose). The box is 14 x 30 with the feet 16 px below the origin in every pose.
Swing sheets hold 13 frames like the reptile's: 0 raised, 1-6 the first rake, 7-12 the second.
"""
import math
from dataclasses import dataclass

import numpy as np

from mkart import BeastBody, BeastPose, Palette, Picture, Sprite, beast, cycle, gait, keys, mix, noise, polar, replace, settle, stride, turned, walk_in

BOX = (-7, -14, 7, 16)
BODY = BeastBody(thigh=6.4, shank=6.6, neck_length=4.5, tail_length=11.0, tail_bones=6)
SOLE = 13.6
FUR, DARK, MANE = 'rnnY', 'krn', 'dss'


@dataclass(frozen=True)
class Pose(BeastPose):
    hips: tuple = (-3.0, 1.5)
    withers: tuple = (2.0, -6.0)
    feet: tuple = ((-6.0, SOLE), (-1.0, SOLE), (4.0, 4.0), (6.0, 3.0))   # hind far, hind near, far hand, near hand
    neck: float = 15.0
    jaw: float = 0.0
    tail: float = 0.0
    tail_lift: float = 0.0
    claw: float = 0.0          # the near hand's rake trail
    far_claw: float = 0.0
    ears: float = 0.0          # -1 flat back, 1 pricked
    wince: bool = False
    howl: float = 0.0          # the head thrown back, 0..1
    glow: float = 0.0          # the Retribution's spectral sheen


HEAD = '''
..k..k.......
.knk.knk.....
.knnnnnk.....
knYYYYnnk....
nnnYkYYYYYYk.
nnnnnnnnnnnkk
.rnnnnnnnnnk.
..rnWrrrWrr..
...rrnnnnn...'''
GAPE = '''
..k..k.......
.knk.knk.....
.knnnnnk.....
knYYYYnnk....
nnnYkYYYYYYk.
nnnnnnnnnnnkk
.rnnnWrWrWr..
..rnrRRRRk...
..rnrWrWr....
...rrnnnnn...
....rrnn.....'''
HOWL = '''
.......kk....
......kYnk...
...k.kYnnk...
..knknYnk....
..knnnYk.....
.knYYnnk.....
knnkYnnnrr...
nnnnnnnrRW...
.rnnnnrRRk...
..rrnnnW.....
...rrnnn.....'''


def muzzle(pic, head, p):
    """The wolf's head, hand-placed: pricked ears, a long muzzle, a yellow eye; the jaw gapes on fangs."""
    rows = HOWL if p.howl > .5 else (GAPE if p.jaw > .45 else HEAD)
    hx, hy = head[0] - 5, head[1] - 5
    pic.stamp(rows, hx, hy)
    if p.ears < -.3 and rows is not HOWL:   # ears laid back in anger
        pic.stamp('..... .kkkk .knnk', hx, hy - 1)
    eye = (hx + 4, hy + 4) if rows is not HOWL else (hx + 5, hy + 4)
    pic.stamp('kk' if p.wince else ('Y' if p.glow < .5 else 'C'), *eye)


def werewolf(p: Pose):
    pic = Picture(100, 84, (46, 52))
    # A hand on the ground stands on its knuckles, so that the claws stay above the floor.
    b = beast(replace(p, feet=p.feet[:2] + tuple((x, min(y, SOLE - 2.6)) for x, y in p.feet[2:])), BODY)
    hips, withers = b.hips, b.withers
    back = math.degrees(math.atan2(withers[0] - hips[0], withers[1] - hips[1]))   # the spine's heading
    tail = b.tail
    pic.limb(tail, [2.8, 3.0, 2.8, 2.4, 1.8, 1.2, .6], 'krn', dither=.4)
    # Far limbs.
    leg(pic, hips, b.knees[0], b.feet[0], DARK)
    arm(pic, withers, b.knees[2], b.feet[2], p.far_claw, DARK)
    # The body: haunch, a barrel chest and the hump of the shoulders under a silver mane.
    pic.ball(mix(hips, withers, .1), 4.2, 4.0, FUR)
    pic.limb([hips, mix(hips, withers, .55), withers], [4.2, 5.2, 6.0], FUR)
    pic.limb([polar(mix(hips, withers, .4), back - 90, 3.2), polar(withers, back - 80, 3.5)], [1.8, 2.4], 'nnY', edge=False)
    ridge = lambda k, out: (mix(hips, withers, k)[0] - out * .8, mix(hips, withers, k)[1] - out * .6)
    mane = [ridge(.45, 2.5), ridge(.8, 4), ridge(1.05, 4.5), (withers[0] + 2, withers[1] - 3.5)]
    pic.limb(mane, [1.6, 2.8, 3.2, 2.4], MANE, dither=.5)
    for k in range(4):   # ragged tufts along the mane
        base = ridge(.5 + k * .18, 4.5 + k * .6)
        pic.line(base, (base[0] - 2.5, base[1] + .5 - k * .4), 's' if k % 2 else 'd')
    leg(pic, hips, b.knees[1], b.feet[1], FUR)
    head = polar(withers, 90 - p.neck + 60 * p.howl, BODY.neck_length)
    head = (head[0] + 1.5, head[1] + 1 - 2 * p.howl)
    pic.limb([withers, head], [3.6, 3.0], FUR)
    muzzle(pic, head, p)
    pic.limb([polar(withers, 200, 2.5), polar(head, 250, 3)], [2.8, 2.0], MANE, dither=.5)   # the ruff behind the jaw
    arm(pic, withers, b.knees[3], b.feet[3], p.claw, FUR)
    if p.glow:
        solid = pic.solid() & (pic.px != 0)
        pic.fill(solid & (pic.bayer < .5 * p.glow), 'C')
    return pic.outline()


def leg(pic, hip, hock, foot, ramp):
    """A wolf's hind leg: a heavy thigh, the hock kicked back, a long paw."""
    knee = polar(mix(hip, hock, .5), 90, 2.2)
    pic.limb([hip, knee, hock, foot], [3.2, 2.3, 1.5, 1.4], ramp)
    pic.limb([foot, (foot[0] + 3, foot[1] + .2)], [1.3, 1.0], ramp)
    pic.dot(foot[0] + 3.8, foot[1] + .4, 'W')


def arm(pic, shoulder, elbow, hand, streak, ramp):
    pic.limb([shoulder, elbow, hand], [2.6, 2.1, 1.8], ramp)
    a = math.degrees(math.atan2(hand[0] - elbow[0], hand[1] - elbow[1]))
    for k in (-40, -5, 30):
        pic.line(polar(hand, a + k, 1), polar(hand, a + k, 3.6), 'W' if ramp == FUR else 's')
    if streak > 0:
        for k in range(3):
            start = polar(hand, a + 90, 1.6 * k - 1.6)
            pic.line(start, polar(start, a + 180 - 50, 8 * streak), 'W' if k == 1 else 's')


STAND = Pose()


def stand(aim=0, **more):
    """Reared and ready: aim 1 the head and hands lifted, -1 lowered."""
    return replace(STAND, withers=(2 - aim, -7 - 1.5 * aim), neck=15 + 30 * aim,
                   feet=((-6, SOLE), (-1, SOLE), (4, 4 - 9 * aim), (6.5, 3 - 10 * aim)), **more)


def breathe(t, aim=0, **more):
    s = 1 - math.cos(t * math.tau)
    pose = stand(aim, **more)
    return replace(pose, withers=(pose.withers[0], pose.withers[1] + .6 * s), hips=(-3, 1.5 + .3 * s), tail=t, jaw=.15 * s)


def walk(t, **more):
    """A loping run on all fours: the hands strike down ahead, the hind legs drive, the back humps."""
    f = gait(t, 'gallop', reach_px=5.5, lift=3.5, floor=SOLE)
    hump = math.sin(t * math.tau)
    return replace(STAND, hips=(-3, 2 + hump), withers=(3.5, -1.5 - hump), neck=-5, tail=t * 2, tail_lift=.3, ears=-.5,
                   feet=((-6 + f[0][0], f[0][1]), (-2 + f[1][0], f[1][1]), (4 + f[2][0], f[2][1]), (7 + f[3][0], f[3][1])), **more)


def air(rise, aim=0, **more):
    tuck = max(0, rise)
    return replace(stand(aim, **more), hips=(-3, 1 - 2 * tuck), withers=(3, -6 - tuck),
                   feet=((-7 + tuck, SOLE - 3 - 2 * tuck), (-1, SOLE - 5 - 3 * tuck + 2 * min(rise, 0)),
                         (6, -1 - 9 * aim + 3 * rise), (8, -2 - 10 * aim + 3 * rise)), tail_lift=.8 - .8 * rise)


def swing(air_pose=False, **more):
    """Thirteen frames: 0 both arms cocked high; 1-6 the near arm rakes down across; 7-12 the far arm
    rakes back up. Frames 1 and 7 put the claws at the swing's hit box."""
    base = air(0, **more) if air_pose else stand(**more)
    hind = base.feet[:2]
    ready = replace(base, withers=(1, -7), neck=30, jaw=.5, ears=-1, feet=hind + ((-2, -6), (1, -8)))
    down = replace(base, withers=(4, -4), neck=5, jaw=1, ears=-1, claw=1, hips=(-2, 2),
                   feet=(hind if air_pose else ((-7, SOLE), (1, SOLE))) + ((0, 2), (13, 0)))
    through = replace(down, feet=down.feet[:2] + ((-1, 3), (9, 7)), claw=.4, jaw=.6)
    up = replace(base, withers=(4, -5), neck=20, jaw=1, ears=-1, far_claw=1, hips=(-2, 2), tail=.5,
                 feet=(hind if air_pose else ((-7, SOLE), (1, SOLE))) + ((13, -5), (1, 3)))
    after = replace(up, feet=up.feet[:2] + ((9, -11), (1, 3)), far_claw=.4, jaw=.5)
    return [ready] + keys((0, down), (1, through), (5, base)) + keys((0, up), (1, after), (5, base))


def dash(**more):
    coil = replace(stand(**more), hips=(-3, 3), withers=(2, 0), neck=-10, ears=-1, feet=((-7, SOLE), (-2, SOLE), (3, SOLE), (6, SOLE)))
    lunge = replace(stand(**more), hips=(-5, 0), withers=(5, -2), neck=-5, jaw=1, ears=-1, claw=.8, tail_lift=1,
                    feet=((-13, 6), (-10, 4), (12, -1), (13, 2)))
    return [coil, lunge] + keys((0, replace(lunge, claw=0)), (4, stand(**more)))


def charge(aim, **more):
    return replace(stand(**more), hips=(-3, 3), withers=(2, -1 - 3 * aim), neck=-5 + 35 * aim, jaw=.6, ears=-1,
                   feet=((-7, SOLE), (-2, SOLE), (4, SOLE - 2 * (aim > 0) * 6), (7, SOLE - (aim > 0) * 14)), tail_lift=.5)


def leap(aim, **more):
    return replace(stand(**more), hips=(-5, 1 + 3 * aim), withers=(4, -4 - 3 * aim), neck=10 + 25 * aim, jaw=1, ears=-1,
                   feet=((-12, 8 + 4 * aim), (-10, 6 + 4 * aim), (10, -4 - 8 * aim), (12, -1 - 8 * aim)), tail_lift=1, claw=.5)


def maul(i, **more):
    s = math.sin(i / 4 * math.tau)
    return replace(stand(**more), hips=(-3, 2), withers=(3, -3 + s), neck=-10 + 14 * s, jaw=.5 + .5 * s, ears=-1,
                   feet=((-6, SOLE), (-1, SOLE), (9, -1 + 2 * s), (10, 2 - 2 * s)), claw=max(0, s), tail=i / 4)


def release(i, **more):
    t = i / 3
    return replace(stand(**more), hips=(-3, 1 - 2 * math.sin(t * math.pi)), withers=(0 + 2 * t, -6 - 1 * math.sin(t * math.pi)),
                   neck=30 - 15 * t, jaw=1 - t, feet=((-5, SOLE - 5 * math.sin(t * math.pi)), (0, SOLE - 4 * math.sin(t * math.pi)),
                                                    (3, 2), (5, 1)), tail_lift=1 - t)


def howl(t):
    """Sixteen frames of ten steps: it rears, throws its head back and howls, then sinks and shakes."""
    up = math.sin(min(1, t * 1.6) * math.pi / 2) * (1 - max(0, (t - .75) * 4))
    s = stand()
    return replace(s, withers=(1 - up, -6 - 2 * up), howl=up, jaw=up * (.7 + .3 * math.sin(t * 40)), ears=1 - 2 * up,
                   feet=s.feet[:2] + ((3 - up, 3 - 3 * up), (5 - up, 2 - 4 * up)), tail_lift=-.5 + up)


def dying():
    s = stand()
    hit = replace(s, withers=(-1, -7), neck=50, jaw=1, wince=True, ears=-1, tail_lift=1)
    sink = replace(s, hips=(-3, 5), withers=(2, 3), neck=-20, jaw=.5, wince=True, feet=((-7, SOLE), (-1, SOLE), (4, SOLE), (6, SOLE)), tail_lift=-1)
    flat = turned(werewolf(replace(s, neck=0, wince=True, jaw=.5, withers=(0, -8), hips=(0, 2), feet=((-3, SOLE), (1, SOLE), (3, 5), (4, 6)))), -1, floor=16)
    return [werewolf(hit), werewolf(replace(hit, withers=(0, -4), neck=20)), werewolf(sink), werewolf(replace(sink, hips=(-2, 7), withers=(3, 7))), flat, flat]


def rake(t, reach, drop, seed):
    """The plain swipe: four claw trails, silver and white, sweeping down across the front."""
    span = int(reach * 2 + abs(drop) * 2 + 40)
    pic = Picture(span, span, (span // 2, span // 2))
    head = min(1, t * 2.4)
    tail = max(0, t * 1.7 - .5)
    for k in range(4):
        off = (k - 1.5) * 4
        pts = []
        for j in range(11):
            u = tail + (head - tail) * j / 10
            a = math.radians(20 + 140 * u)
            pts.append((math.sin(a) * (reach * .55 + off * .3) + reach * .35 * u, -math.cos(a) * (14 + off) * (1 - drop / 80) + drop * u * u + drop * .1))
        pic.limb(pts, [1.6 * (.3 + .7 * math.sin(math.pi * j / 10)) * (1 - .4 * t) for j in range(11)], 'sWW', edge=False)
    if t > .6:
        pic.px[pic.solid() & (noise(pic.px.shape, (seed, 'rake', round(t * 20))) < (t - .6) * 1.6)] = 255
    return pic.outline()


def triple(t, length, seed):
    """The Wrath attack: three long, thin slashes of cold light flung straight ahead, as long as its box."""
    pic = Picture(int(length + 40), 40, (12, 20))
    for k, (dy, delay) in enumerate(((-7, 0), (0, .12), (7, .24))):
        u = min(1, max(0, (t - delay) * 2.6))
        gone = max(0, (t - delay - .35) * 2)
        if u <= gone:
            continue
        a, b = (-4 + length * gone, dy + 2 * gone), (-4 + length * u, dy - 2 + 2 * u)
        pic.limb([a, mix(a, b, .5), b], [.6, 2.0 * (1 - gone), .5], 'CWW', edge=False)
    pic.px[pic.solid() & (noise(pic.px.shape, (seed, 'triple', round(t * 20))) < max(0, t - .6))] = 255
    return pic.outline()


def diagonal(pic_h):
    """A slash sheet turned 45 degrees up (nearest pixel), for the diagonal aims."""
    size = int(max(pic_h.size) * 1.2)
    out = Picture(size, size, (int(size * .2), int(size * .8)))
    c = math.cos(math.radians(45))
    sx = np.round(out.x * c - out.y * c - .5).astype(int) + pic_h.origin[0]
    sy = np.round(out.x * c + out.y * c - .5).astype(int) + pic_h.origin[1]
    ok = (sx >= 0) & (sx < pic_h.px.shape[1]) & (sy >= 0) & (sy < pic_h.px.shape[0])
    out.px[ok] = pic_h.px[sy[ok], sx[ok]]
    return out


SPIRIT = 'bBCW'


def wolf(t, leap, arc, seed):
    """A wolf of the spirit pack, a four-legged ghost of light: it crouches, springs (the game carries it
    across to its prey), snaps its jaws shut and is gone. `leap` sets how far it stretches, `arc` how high
    it bounds. The origin is on the floor under it; t runs 0..1 over eight frames."""
    pic = Picture(64, 64, (28, 44))
    spring = min(1, max(0, (t - .2) / .5))
    x = 0
    leap = min(leap, 30) / 30
    y = -arc * 4 * spring * (1 - spring)
    crouch = 1 - min(1, t / .2)
    stretch = math.sin(spring * math.pi) * (.4 + .6 * leap)
    g = gait(.25 + .5 * spring, 'gallop', reach_px=2 + 5 * stretch, lift=2, floor=10)
    pose = BeastPose(hips=(x - 8, y - 6 + 3 * crouch), withers=(x + 6, y - 8 + 2 * crouch - 2 * stretch),
                     feet=tuple((fx + (x - 8 if k < 2 else x + 6) - 5 * stretch * (1 if k < 2 else -1), fy + y - 6) for k, (fx, fy) in enumerate(g)),
                     neck=20 - 20 * stretch, jaw=1 if t < .8 else .1, tail=t, tail_lift=.6 * stretch)
    b = beast(pose, BeastBody(thigh=4.5, shank=4.5, neck_length=5, tail_length=9, tail_bones=5))
    pic.limb(b.tail, [2, 1.8, 1.5, 1.2, .9, .5], 'bB', edge=False, dither=.5)
    for k in (0, 2):
        top = b.hips if k < 2 else b.withers
        pic.limb([top, b.knees[k], b.feet[k]], [1.6, 1.1, .9], 'bB')
    pic.limb([b.hips, b.belly, b.withers], [3.2, 3.0, 3.6], SPIRIT, dither=.3)
    for k in (1, 3):
        top = b.hips if k < 2 else b.withers
        pic.limb([top, b.knees[k], b.feet[k]], [1.7, 1.2, 1.0], 'BC')
    head = b.head
    snout = polar(head, 90 - 10 + 20 * stretch, 5)
    pic.limb([b.withers, head], [2.6, 2.2], 'BCW')
    pic.limb([head, snout], [2.2, 1.0], 'CWW')
    if b.jaw > .5:
        pic.limb([head, polar(head, 40, 4.5)], [1.4, .7], 'BC')
        pic.dot(*polar(head, 70, 3), 'W')
    pic.limb([polar(head, 200, 1), polar(head, 170, 4)], [1.2, .3], 'CW')        # an ear laid back
    pic.dot(*polar(head, 120, 1.5), 'k')
    pic.outline()
    if t > .8:
        pic.px[pic.solid() & (noise(pic.px.shape, (seed, 'wolf')) < (t - .8) * 5)] = 255
    return pic


def bite(i):
    """Where a spirit wolf bit: two rows of fangs snapping together and a spray of light."""
    pic = Picture(32, 32, (16, 16))
    gap = (6, 3, 0, 1)[i]
    for side in (-1, 1):
        pts = [(-7, side * (gap + 2)), (0, side * (gap + .5)), (7, side * (gap + 2))]
        pic.limb(pts, [1, 1.2, 1], 'BC', edge=False)
        for x in (-5, -2, 1, 4):
            pic.line((x, side * (gap + 1)), (x + .5, side * (gap + 1 - 2.5)), 'W')
    if i >= 2:
        for k in range(5):
            pic.dot(*polar((0, 0), k * 72 + 20, 6 + 2 * i), 'C')
    return pic.outline()


def pack(i, n, closing=False):
    """The Spirit Pack called up behind the werewolf: a great wolf's head of pale light rearing out of the
    ground and howling; the last six frames of the call loop. Closing, it sinks away."""
    pic = Picture(96, 104, (48, 70))
    rise = min(1, i / 5) if not closing else 1 - i / (n - 1)
    flick = math.sin(i * 1.7)
    base = (0, 8 - 26 * rise)
    pic.limb([(-4, 14), (-1, 4 - 12 * rise), base], [6, 8, 9], 'bbB', edge=False, dither=.6)
    head = (base[0] + 2, base[1] - 10)
    for side, ramp in ((-1, 'bB'), (1, 'BC')):                                                # the ears, laid back
        pic.limb([(head[0] - 3 + side, head[1] - 5), (head[0] - 10 + side * 2, head[1] - 13)], [3.2, .6], ramp)
    pic.ball(head, 8, 7, 'bBC', dither=.4)
    pic.limb([(head[0] + 3, head[1] + 3), (head[0] + 12, head[1] - 2 + flick)], [3, 1.2], 'bB')   # the lower jaw, dropped
    pic.limb([(head[0] + 2, head[1] - 3), (head[0] + 12, head[1] - 13)], [4.5, 2], 'BCW', dither=.3)  # the muzzle, thrown up
    pic.dot(head[0] + 12.5, head[1] - 14, 'k')
    pic.line((head[0] + 6, head[1] - 1), (head[0] + 11, head[1] - 6), 'k')                      # the howling mouth
    pic.stamp('kW', head[0] + 1, head[1] - 5)
    pic.px[pic.solid() & (noise(pic.px.shape, ('pack', i % 3)) < .15 + .6 * (1 - rise))] = 255
    return pic


def sprite(name, poses, rate=10):
    return Sprite(name, [werewolf(p) for p in poses], box=BOX, rate=rate)


def loop(n, pose_at):
    return cycle(n, pose_at) + [pose_at(0)]


def sprites():
    aims = (0, 1, -1)
    yield sprite('spr_ww_stand', [breathe(t) for t in (0, .5)])
    yield sprite('spr_ww_stand_up', [stand(1)])
    yield sprite('spr_ww_stand_down', [stand(-1)])
    for aim, name in zip(aims, ('', '_up', '_down')):
        yield sprite(f'spr_ww_jump{name}', [air(r, aim) for r in (1, 0, -1)])
    yield sprite('spr_ww_walk', loop(8, walk), rate=24)
    yield sprite('spr_ww_dash', dash())
    yield sprite('spr_ww_attack', swing())
    yield sprite('spr_ww_jump_attack', swing(True))
    yield sprite('spr_ww_charge', [charge(a) for a in aims])
    yield sprite('spr_ww_charge_dash', [leap(a) for a in aims])
    yield sprite('spr_ww_charge_attack', [maul(i) for i in range(4)], rate=20)
    yield sprite('spr_ww_charge_release', [release(i) for i in range(4)], rate=12)
    yield sprite('spr_ww_idle0', keys((0, stand()), (2, replace(stand(), withers=(1, -5), neck=0, ears=1))))
    sit = replace(stand(), withers=(1, -5), neck=0, ears=1)
    yield sprite('spr_ww_idle1', [replace(sit, jaw=.1 * t, tail=t) for t in (0, .5)])
    yield sprite('spr_ww_idle2', [howl(i / 15) for i in range(16)], rate=6)
    # Retribution start: eight frames of eight steps, a howl that calls the spirit pack, the fur lit pale.
    yield sprite('spr_ww_ult_start', [replace(howl(min(1, i / 5) * .6), glow=min(1, i / 4)) for i in range(8)], rate=7.5)
    yield sprite('spr_ww_behold', keys((0, stand()), (2, replace(stand(), jaw=1, ears=-1, withers=(3, -4), neck=-5)),
                                       (5, replace(stand(), jaw=.3))), rate=3)
    # Through a door: reared up with the hands on it, it walks on into the dark on its hind legs.
    def reared(u):
        hind = [stride(u + s, 4, 2.5, SOLE) for s in (.5, 0)]
        return replace(stand(), withers=(3, -5), neck=0, feet=((hind[0][0] - 3.5, hind[0][1]), (hind[1][0] - 3.5, hind[1][1]), (8, 0), (9, 1)))
    yield Sprite('spr_ww_exit', walk_in(werewolf, replace(stand(), withers=(3, -5), neck=0, feet=((-6, SOLE), (-1, SOLE), (8, 0), (9, 1))),
                                        reared), box=BOX)
    yield Sprite('spr_ww_game_over', [settle(f, 16) for f in dying()], box=BOX, rate=6)
    # Swipes. Plain side: its box is x .. x + 32, y - 16 .. y + 16; diagonals drawn for down (y - 2 .. y + 30).
    yield Sprite('spr_ww_attack_se1', [rake(i / 6, 34, 0, 1) for i in range(6)], rate=30)
    yield Sprite('spr_ww_attack_se2', [rake(i / 6, 24, 24, 2) for i in range(6)], rate=30)
    yield Sprite('spr_ww_attack_se3', [rake(i / 6, 22, 28, 3) for i in range(6)], rate=30)
    yield Sprite('spr_ww_attack_wrath_se1', [triple(i / 8, 136, 4) for i in range(8)], rate=30)
    yield Sprite('spr_ww_attack_wrath_se2', [diagonal(triple(i / 8, 136, 5)) for i in range(8)], rate=30)
    # The Spirit Pack: the call, its end, four wolves (3 snaps from close by, 2 springs a little way,
    # 1 and 4 leap from far, low and high) and the mark of a bite.
    yield Sprite('spr_werewolf_ult_start', [pack(i, 12) for i in range(12)], rate=7.5)
    yield Sprite('spr_werewolf_ult_end', [pack(i, 6, closing=True) for i in range(6)], rate=12)
    for k, (span, arc) in enumerate(((56, 10), (20, 6), (8, 2), (56, 22)), 1):
        yield Sprite(f'spr_werewolf_ult_wolf{k}', [wolf(i / 7, span, arc, k) for i in range(8)], rate=30)
    yield Sprite('spr_werewolf_ult_bite', [bite(i) for i in range(4)], rate=20)
    # Row 1 turns whatever the pack covers into cold spirit-light: darks to deep blue, the rest to pale blues.
    yield Palette('spr_werewolf_ult_palette', 'kbgcrmndsBGCRMYW', ['kbbBbbbbBBCCBCWW'])
