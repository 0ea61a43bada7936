"""The reptile: a stooped lizard-man, grey-scaled with yellow blotches like a fire salamander, a blunt
snout full of teeth, a spined crest, long clawed arms and a heavy tail that sweeps the floor. It stalks on
springing, backward-jointed legs. In its Retribution it glows red-hot and spreads wings of flame.

Every frame is reptile(pose). The box is 14 x 30 with the feet 16 px below the origin in every pose.
Swings: a sheet of thirteen frames, 0 the claws raised, 1-6 the first swing (near claw, down and through),
7-12 the second (far claw, up and through). Charge, leap and aim poses hold side, up and down at frames 0-2.
"""
import math
from dataclasses import dataclass

import numpy as np

from mkart import (BipedBody, BipedPose, Picture, Sprite, biped, blast, cycle, fire, keys, mix, noise, polar, replace,
                   settle, stride, turned, walk_in)

BOX = (-7, -14, 7, 16)
BODY = BipedBody(thigh=5.2, shin=5.4, spine=8.5, neck=3.0, upper_arm=4.6, forearm=5.0, shoulder_width=2.0)
SOLE = 13.9           # the soles of the toes on the box's last row
ANKLE = 3.2           # the heel is lifted this far above the toes
HOT = {'k': 'k', 'd': 'r', 's': 'R', 'Y': 'W', 'n': 'Y', 'R': 'Y'}   # the Retribution's red heat, by colour


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (-1.5, 1.5)
    lean: float = 16.0
    nod: float = -12.0
    feet: tuple = ((-4.5, SOLE), (3.0, SOLE))
    hands: tuple = ((5.5, 4.0), (7.0, 3.0))
    jaw: float = 0.0          # 0 shut, 1 gaping
    tail: float = 0.0         # phase of the tail's sway
    tail_lift: float = 0.0    # -1 dragging, 1 raised high
    claw: float = 0.0         # the near claw's slash streak, 0..1
    far_claw: float = 0.0     # the far claw's
    ult: bool = False         # red-hot, with wings of flame
    wings: float = 0.0        # -1 raised, 1 beaten down
    breath: float = -1.0      # phase of a flame breath from the jaws, -1 none
    wince: bool = False
    curl: float = 0.0         # crouched down on all fours to rest, 0..1


def tail_points(hip, p):
    pts, x, y = [hip], hip[0], hip[1]
    for i in range(1, 8):
        a = math.radians(195 - 12 * p.tail_lift * i / 7 + 10 * math.sin(p.tail * math.tau + i * .7) * i / 7 + 4 * i * p.curl)
        x, y = x + 2.2 * math.cos(a), y - 2.2 * math.sin(a) + .5 * (1 - p.tail_lift) * (i > 2)
        y = min(y, SOLE + .5)
        pts.append((x, y))
    return pts


def wing(pic, shoulder, p, far):
    """A bat-like wing of flame: three finger bones with burning skin between."""
    up = -p.wings
    root = (shoulder[0] - 2, shoulder[1] + 1)
    elbow = (root[0] - 4, root[1] - 5 - 3 * up)
    tips = [(elbow[0] - 9 + k * 4 - (2 if far else 0), min(SOLE - 1, elbow[1] - 6 * up + k * 5 + 2)) for k in range(3)]
    pts = [root, elbow] + tips[::-1] + [(root[0] - 2, root[1] + 5)]
    pic.cloth(pts, 'rrR' if far else 'rRY', folds=2, dither=.4)
    for t in tips:
        pic.line(elbow, t, 'n' if far else 'Y')
    pic.line(root, elbow, 'Y')


HEAD = '''
...nYn.n......
..nddddddd....
.dddsYkddds...
.ddssssssssdd.
..ddddddddddsk
..dkWdWdWdWkd.
...dddddddddd.
....ddddddd...'''
GAPE = '''
...nYn.n......
..nddddddd....
.dddsYkddds...
.ddssssssssdd.
..dddddddddddk
..drWrWrWrWr..
..drrRRRRr....
..ddWrWrW.....
...dddddddd...
....dddddd....'''
WINCED = '..kkk.. ..dkkd.'


def head(pic, neck, p):
    """A blunt, wide snout with a row of teeth, a yellow eye under a spined brow; the jaw drops open."""
    lift = p.nod / -12 - 1
    hx, hy = neck[0] - 3, neck[1] - 6 - lift * 1.5
    pic.stamp(GAPE if p.jaw > .45 else HEAD, hx, hy)
    if p.wince:
        pic.stamp('kk', hx + 5, hy + 2)
    if p.breath >= 0:
        flame = turned(fire(p.breath, 8, 16, 'rRYW', seed=2), -1)
        pic.put(flame, hx + 22 + 2 * max(0, lift), hy + 7 - lift * 4)
    return hx, hy


def reptile(p: Pose):
    pic = Picture(96, 80, (44, 50))
    r = biped(replace(p, feet=tuple((f[0] - 2, f[1] - ANKLE) for f in p.feet)), BODY)
    hip = r.hip
    far, near = ('kd', 'ddss')
    if p.ult:
        wing(pic, r.shoulders[0], p, True)
    # The tail, behind everything of the body.
    pts = tail_points(hip, p)
    pic.limb(pts, [3.4, 3.0, 2.6, 2.1, 1.7, 1.3, 1.0, .7], 'kdds')
    for k in (1, 3, 5):
        pic.ball(mix(pts[k], pts[k + 1], .5), 1.0, .8, 'Y', edge=False)
    # The far arm and leg.
    arm(pic, r.shoulders[0], r.elbows[0], r.hands[0], p.far_claw, 'kd', p)
    leg(pic, hip, r.knees[0], r.feet[0], far)
    # Body: a barrel of a chest with a pale belly, blotched back.
    pic.limb([hip, mix(hip, r.chest, .5), r.chest], [3.6, 3.8, 4.2], 'kdds')
    belly = [polar(mix(hip, r.chest, k), 90 + p.lean, 2.6) for k in (.05, .5, .95)]
    pic.limb(belly, [1.7, 2.1, 1.8], 'nnY', edge=False)
    for k in range(4):
        pic.ball(polar(mix(hip, r.chest, .1 + k * .27), 270 + p.lean, 1.6 - (k % 2) * 1.2), 1.1, .8, 'Y', edge=False)
    for k in range(4):   # spines down the back
        base = polar(mix(hip, r.chest, .3 + k * .23), 270 + p.lean, 3.6)
        pic.line(base, polar(base, 220 + p.lean, 1.8), 'n')
    leg(pic, hip, r.knees[1], r.feet[1], near)
    pic.limb([r.chest, polar(r.neck, 90, 1)], [2.6, 2.2], 'kdds')   # the thick neck
    head(pic, r.neck, p)
    arm(pic, r.shoulders[1], r.elbows[1], r.hands[1], p.claw, near, p)
    if p.ult:
        wing(pic, r.shoulders[1], p, False)
        before = pic.px.copy()
        pic.recolour(HOT, (before != 255) & ~np.isin(before, [4, 12, 14]))
    return pic.outline()


def leg(pic, hip, knee, ankle, ramp):
    toe = (ankle[0] + 2.8, ankle[1] + ANKLE)
    pic.limb([hip, knee, ankle], [2.6, 1.7, 1.3], ramp)
    pic.limb([ankle, (ankle[0] + 1.2, ankle[1] + ANKLE - .4), toe], [1.3, 1.2, 1.0], ramp)
    pic.dot(toe[0] + .8, toe[1] + .2, 'W')


def arm(pic, shoulder, elbow, hand, streak, ramp, p):
    pic.limb([shoulder, elbow, hand], [1.9, 1.5, 1.3], ramp)
    a = math.degrees(math.atan2(hand[0] - elbow[0], hand[1] - elbow[1]))
    for k in (-35, 0, 35):
        pic.line(hand, polar(hand, a + k, 2.6), 'W' if ramp != 'kd' else 's')
    if streak > 0:  # three claw trails behind the swing
        for k in range(3):
            start = polar(hand, a + 90, 1.5 * k - 1.5)
            pic.line(start, polar(start, a + 180 - 40, 7 * streak), 'W' if k == 1 else 'Y')


STAND = Pose()


def stand(aim=0, **more):
    """aim 0 ready, 1 looking up with the claws raised, -1 looking down."""
    pose = replace(STAND, lean=16 - 10 * aim, nod=-12 - 12 * aim,
                   hands=((5.5, 4 - 8 * aim), (7, 3 - 9 * aim)), **more)
    return pose


def breathe(t, aim=0, **more):
    s = math.sin(t * math.tau)
    return replace(stand(aim, **more), hip=(-1, 1.5 + .6 * (1 - math.cos(t * math.tau))), tail=t, jaw=.1 * max(0, s))


def walk(t, **more):
    """A springy stalk: the head stays level, the tail swings against the stride."""
    bob = abs(math.cos(t * math.tau)) * 1.2
    feet = tuple(stride(t + s, 6.5, 3.5, SOLE) for s in (.5, 0))
    sw = math.sin(t * math.tau)
    return replace(STAND, hip=(-1, 1.5 + bob), lean=28, nod=-18, feet=feet, tail=t * 2, tail_lift=.2,
                   hands=((5 - 3 * sw, 5), (6.5 + 3 * sw, 4)), **more)


def fly(t, aim=0, **more):
    """Retribution walking: it half runs, half glides on its burning wings."""
    w = walk(t, ult=True, **more)
    return replace(w, wings=math.sin(t * math.tau * 2), lean=32 - 14 * aim, nod=-18 - 30 * aim, feet=tuple((x, y - 1.5) for x, y in w.feet),
                   hands=((5, 5 - 8 * aim), (6.5, 4 - 9 * aim)))


def air(rise, aim=0, **more):
    tuck = max(0, rise)
    return replace(stand(aim, **more), hip=(-1, 1 - 2 * tuck), tail_lift=.6 - .6 * rise, wings=-rise,
                   feet=((-5 + tuck, SOLE - 3 - 2 * tuck), (4, SOLE - 6 - 3 * tuck + 2 * min(rise, 0))))


def swing(air_pose=False, **more):
    """Thirteen frames: 0 claws raised; 1-6 the near claw sweeps down and through; 7-12 the far claw
    rakes back up. The lunge of frame 1 and 7 puts the claws where the swing's hit box begins."""
    base = (air(0, **more) if air_pose else stand(**more))
    ready = replace(base, hands=((2, -2), (0, -6)), lean=14, nod=-20, jaw=.3)
    down = replace(base, hands=((0, 3), (11, 4)), lean=36, nod=-8, jaw=.9, claw=1, hip=(1, 1.8),
                   feet=base.feet if air_pose else ((-5.5, SOLE), (6, SOLE)))
    through = replace(down, hands=((-1, 4), (7, 10)), claw=.4, jaw=.5)
    up = replace(base, hands=((11, -3), (-1, 4)), lean=30, nod=-20, jaw=.9, far_claw=1, hip=(1, 1.5), tail=.5,
                 feet=base.feet if air_pose else ((-6, SOLE), (5.5, SOLE)))
    after = replace(up, hands=((8, -8), (0, 4)), far_claw=.4, jaw=.4)
    first = keys((0, down), (1, through), (5, base))
    second = keys((0, up), (1, after), (5, base))
    return [ready] + first + second


def dash(**more):
    """Seven frames: 0 coiled low, 1 the streaking lunge (held while it travels), 2-6 pulling up."""
    coil = replace(stand(**more), hip=(-2, 4), lean=40, nod=-30, feet=((-6, SOLE), (3, SOLE)), hands=((1, 6), (3, 6)),
                   tail_lift=-.5)
    lunge = replace(stand(**more), hip=(1, 2), lean=70, nod=-60, feet=((-9, SOLE - 4), (-4, SOLE - 7)), hands=((10, 2), (11, 5)),
                    jaw=1, tail_lift=.8, claw=.8, wings=1)
    return [coil, lunge] + keys((0, replace(lunge, claw=0, lean=55, nod=-45)), (4, stand(**more)))


def charge(aim, **more):
    """Crouched to pounce, eyes on the mark: side, up, down."""
    return replace(stand(**more), hip=(-2, 4.5), lean={0: 40, 1: 20, -1: 55}[aim], nod={0: -34, 1: -60, -1: -10}[aim],
                   feet=((-6, SOLE), (3.5, SOLE)), hands=((4, 6), (6, 6 - 4 * aim)), jaw=.4, tail_lift=.4)


def leap(aim, **more):
    a = {0: 0, 1: 1, -1: -1}[aim]
    return replace(stand(**more), hip=(0, 0), lean=60 - 25 * a, nod=-50 + 10 * a, feet=((-9, SOLE - 2 + 3 * a), (-6, SOLE - 5 + 3 * a)),
                   hands=((9, -2 - 5 * a), (10, 1 - 5 * a)), jaw=1, tail_lift=.9, wings=1, claw=.5)


def maul(i, **more):
    """Clinging to the prey and biting: i runs 0..4 over one bite (eight frames of a half step each)."""
    s = math.sin(i / 4 * math.tau)
    return replace(stand(**more), hip=(0, 2), lean=50 + 8 * s, nod=-20 + 14 * s, jaw=.5 + .5 * s, hands=((8, 1 + s), (9, 3 - s)),
                   feet=((-5, SOLE), (2, SOLE)), tail=i / 4, claw=max(0, s))


def release(i, **more):
    """Kicking off the prey and hopping back, four frames."""
    t = i / 3
    return replace(stand(**more), hip=(-2 + t, 1 - 2 * math.sin(t * math.pi)), lean=-10 + 30 * t, nod=-30 + 16 * t, jaw=1 - t,
                   feet=((-4 + 2 * t, SOLE - 5 * math.sin(t * math.pi)), (5 - t, SOLE - 4 * math.sin(t * math.pi))), tail_lift=1 - t)


def idle_opening():
    """Twenty-four frames of eight steps: a flick of the head and a long look about (0-4), then it sinks
    down on its haunches, curls its tail round and settles (5-23); the game rejoins at frame 5."""
    s = stand()
    look = [replace(s, nod=-14 + 18 * math.sin(i / 4 * math.pi), jaw=.3 * (i == 2), tail=i / 8) for i in range(5)]
    rest = replace(s, curl=1, hip=(-2, 5), lean=35, nod=-6, feet=((-6, SOLE), (3, SOLE)), hands=((4, 10), (6, 10)), tail_lift=-1)
    return look + keys((0, s), (10, replace(rest, curl=.5, nod=-20)), (18, rest))


def resting(t):
    return replace(idle_opening()[-1], hip=(-2, 5 + .5 * math.sin(t * math.tau)))


def dying():
    s = stand()
    hit = replace(s, hip=(-2, 1), lean=0, nod=-40, jaw=1, wince=True, hands=((-2, 2), (0, 3)), tail_lift=1)
    sink = replace(s, hip=(-1, 6), lean=50, nod=10, jaw=.6, wince=True, hands=((4, 10), (6, 10)), feet=((-6, SOLE), (4, SOLE)), tail_lift=-1)
    frames = [reptile(hit), reptile(replace(hit, lean=10, hip=(-1.5, 3))), reptile(sink), reptile(replace(sink, hip=(0, 8), lean=70))]
    flat = turned(reptile(replace(s, lean=0, nod=0, wince=True, jaw=.5, hands=((2, 8), (3, 8)), tail_lift=-1)), -1, floor=16)
    return frames + [flat, flat]


def slash(t, reach, rise, ramp, width=2.5, streaks=3, seed=0):
    """A claw swipe: three curved trails sweeping out from behind the hero to `reach` px ahead; rise > 0
    bends the sweep downward (the sheets are drawn for the down diagonal and mirrored for up)."""
    span = int(reach * 2 + abs(rise) * 2 + 40)
    pic = Picture(span, span, (span // 2, span // 2))
    head = min(1, t * 2.2)
    tail = max(0, t * 1.6 - .45)
    for k in range(streaks):
        off = (k - (streaks - 1) / 2) * 4.5
        pts = []
        for j in range(13):
            u = tail + (head - tail) * j / 12
            a = math.radians(15 + 150 * u)                            # from above, round the front, below
            x = math.sin(a) * (reach * .55 + off * .4) + reach * .4 * u
            y = -math.cos(a) * (15 + off) * (1 - rise / 90) + rise * u * u + rise * .15
            pts.append((x, y))
        radii = [width * (.3 + .7 * math.sin(math.pi * j / 12)) * (1 - .5 * t) for j in range(13)]
        pic.limb(pts, radii, ramp[k % len(ramp):] if len(ramp) > 2 else ramp, edge=False)
    if t > .6:
        pic.px[pic.solid() & (noise(pic.px.shape, (seed, 'slash', round(t * 20))) < (t - .6) * 1.6)] = 255
    return pic.outline()


def power(t, length, drop, ramp, seed):
    """An empowered swipe: a burning crescent of fire as long as its hit box, breaking into embers."""
    pic = Picture(int(length * 2 + 40), int(length * 2 + 40), (int(length + 20), int(length + 20)))
    head = min(1, t * 2)
    for k in range(5):
        off = (k - 2) * 4
        pts = []
        for j in range(17):
            u = head * j / 16
            x = -6 + (length + 2) * u
            y = off * (1 - u * .5) - 10 * math.sin(u * math.pi) * (1 - drop / max(length, 1)) + drop * u
            pts.append((x, y))
        radii = [(3.5 - abs(k - 2)) * (.4 + .6 * math.sin(math.pi * j / 16)) * (1.1 - .6 * t) for j in range(17)]
        pic.limb(pts, radii, ramp, edge=False, dither=.5)
    if t > .5:
        pic.px[pic.solid() & (noise(pic.px.shape, (seed, 'power', round(t * 20))) < (t - .5) * 1.8)] = 255
    return pic.outline()


def streak(t):
    """The dash's wake: speed lines that stream off the lunging body."""
    pic = Picture(48, 40, (16, 22))
    for k in range(5):
        y = -10 + k * 5 + (k % 2)
        x0 = -12 + 6 * t + k * 2
        pic.line((x0, y), (x0 + 14 - 8 * t - abs(k - 2) * 2, y), 'W' if k == 2 else 'Y')
    pic.px[pic.solid() & (noise(pic.px.shape, ('streak', round(t * 8))) < t * .6)] = 255
    return pic


def flame(t):
    """A gout of the Retribution's breath, swelling and cooling as it flies: twelve frames, the last four
    its dying embers (the game leaves them burning on the floor)."""
    pic = Picture(36, 36, (18, 18))
    pic.put(blast(min(1, .15 + t * .9), 9 + 4 * t, 'rRYW' if t < .6 else 'rrR', seed=int(t * 11)), 0, 0)
    return pic


def cage(i):
    """The iron cage it is found in, the salamander crouched inside, yellow eyes in the dark; its idle play
    (frames 1-7) is the beast throwing itself at the bars, which shudder."""
    pic = Picture(48, 54, (24, 32))
    shake = (0, 1, -1, 1, 0, -1, 0, 0)[i]
    inside = reptile(replace(idle_opening()[-1], jaw=.6 * (i in (2, 3)), nod=-6 - 10 * (i in (2, 3))))
    pic.put(inside, shake, 0)
    pic.px[(np.abs(pic.x) > 12.5) | (pic.y < -15) | (pic.y > 14)] = 255                # what does not fit stays in the dark
    pic.recolour({'s': 'd', 'n': 'r', 'W': 's'})                                    # in the cage's shadow
    for x in range(-12, 13, 6):
        pic.limb([(x + shake * .5, -15), (x + shake * .5, 14)], [.7, .7], 'dds', edge=False)
    for y in (-15, 14):
        pic.limb([(-13 + shake * .5, y), (13 + shake * .5, y)], [1.2, 1.2], 'kds')
    pic.limb([(-2, -15), (0, -20), (2, -15)], [.8, .8, .8], 'kds')                 # the ring it hangs from
    pic.ball((0, 2), 1.8, 2.2, 'nY')                                                # the padlock
    return pic.outline()


def stumble():
    """Out of the broken cage: it staggers, falls onto its hands, heaves itself up (0-7); the last two
    frames are its breathing while it gathers its strength."""
    s = stand()
    weak = replace(s, hip=(-1, 3), lean=40, nod=10, hands=((3, 7), (5, 6)), jaw=.5, tail_lift=-1)
    down = replace(s, hip=(-1, 6), lean=70, nod=20, hands=((6, 3), (8, 3)), feet=((-6, SOLE), (2, SOLE)), jaw=.3, tail_lift=-1, wince=True)
    frames = keys((0, weak), (2, replace(weak, hip=(1, 3), feet=((-3, SOLE), (6, SOLE)))), (4, down), (7, replace(s, lean=24, nod=-20, jaw=.8)))
    return frames + [replace(s, hip=(-1, 2.5), lean=30, jaw=.5), replace(s, hip=(-1, 1.5), lean=20, jaw=.2)]


def sprite(name, poses, rate=10):
    return Sprite(name, [reptile(p) for p in poses], box=BOX, rate=rate)


def loop(n, pose_at):
    return cycle(n, pose_at) + [pose_at(0)]


def sprites():
    aims = (0, 1, -1)
    for ult, suffix in ((False, ''), (True, '_ult')):
        yield sprite(f'spr_reptile_stand{suffix}', [breathe(t, ult=ult) for t in (0, .5)])
        yield sprite(f'spr_reptile_stand_up{suffix}', [stand(1, ult=ult)])
        yield sprite(f'spr_reptile_stand_down{suffix}', [stand(-1, ult=ult)])
        for aim, name in zip(aims, ('', '_up', '_down')):
            yield sprite(f'spr_reptile_jump{name}{suffix}', [air(r, aim, ult=ult) for r in (1, 0, -1)])
        yield sprite(f'spr_reptile_charge{suffix}', [charge(a, ult=ult) for a in aims])
        yield sprite(f'spr_reptile_charge_dash{suffix}', [leap(a, ult=ult) for a in aims])
        yield sprite(f'spr_reptile_charge_attack{suffix}', [maul(i / 2, ult=ult) for i in range(8)], rate=40)
        yield sprite(f'spr_reptile_charge_release{suffix}', [release(i, ult=ult) for i in range(4)], rate=12)
        yield sprite(f'spr_reptile_behold{suffix}', keys((0, stand(ult=ult)), (2, replace(stand(1, ult=ult), jaw=1, wings=-1)),
                                                          (4, replace(stand(ult=ult), jaw=.2)), (5, stand(ult=ult))), rate=3)
    yield sprite('spr_reptile_walk', loop(8, walk), rate=12)
    yield sprite('spr_reptile_dash', dash())
    yield sprite('spr_reptile_attack', swing())
    yield sprite('spr_reptile_jump_attack', swing(True))
    # In its Retribution the swing pose doubles as the dash: it slashes on the wing.
    yield sprite('spr_reptile_dash_ult', swing(True, ult=True))
    for aim, name in zip(aims, ('', '_up', '_down')):
        yield sprite(f'spr_reptile_fly{name}_ult', loop(8, lambda t: fly(t, aim)), rate=12)
        fire_aim = {0: 0, 1: 1, -1: -1}[aim]
        yield sprite(f'spr_reptile_stand_fire{name}_ult', [replace(stand(fire_aim, ult=True), jaw=1, breath=i / 4, wings=-.5) for i in range(4)])
        yield sprite(f'spr_reptile_walk_fire{name}_ult', [replace(fly(i / 4, fire_aim), jaw=1, breath=i / 4) for i in range(4)])
        yield sprite(f'spr_reptile_jump_fire{name}_ult', [replace(air(0, fire_aim, ult=True), jaw=1, breath=i / 4, wings=math.sin(i / 4 * math.tau))
                                                          for i in range(4)])
    s = stand()
    yield sprite('spr_reptile_ult_start', keys((0, s), (3, replace(s, hip=(-2, 4), lean=50, nod=-10, hands=((3, 8), (4, 8)))),
                                               (4, replace(stand(1, ult=True), jaw=1, wings=-1)), (6, replace(stand(1, ult=True), jaw=1, wings=1)),
                                               (7, stand(ult=True))))
    yield sprite('spr_reptile_idle0', idle_opening())
    yield sprite('spr_reptile_idle1', [resting(0), resting(.5)])
    rest = idle_opening()[-1]
    yield sprite('spr_reptile_idle2', [replace(rest, nod=-30 - 10 * k, jaw=(0, .6, 1, .4)[k]) for k in range(4)])
    # Through a door: the claws on it, and it stalks on into the dark.
    reaching = dict(lean=30, hands=((8, 2), (10, 1)), nod=-10)
    yield Sprite('spr_reptile_exit', walk_in(reptile, replace(stand(), **reaching), lambda u: replace(walk(u), **reaching)),
                 box=BOX)
    yield Sprite('spr_reptile_game_over', [settle(f, 16) for f in dying()], box=BOX, rate=6)
    # Swing effects. The origin is the hero's; the plain side swipe covers its hit box (x - 2 .. x + 38,
    # y - 16 .. y + 16), the diagonal ones (drawn for down) x - 9 .. x + 23, y - 6 .. y + 34.
    yield Sprite('spr_reptile_attack_se1', [slash(i / 6, 40, 0, 'YWR') for i in range(6)], rate=30)
    yield Sprite('spr_reptile_attack_se2', [slash(i / 6, 24, 26, 'YWR', seed=1) for i in range(6)], rate=30)
    yield Sprite('spr_reptile_attack_se3', [slash(i / 6, 22, 30, 'RYW', seed=2) for i in range(6)], rate=30)
    yield Sprite('spr_reptile_attack_se1_power', [power(i / 8, 92, 0, 'rRYW', 3) for i in range(8)], rate=30)
    yield Sprite('spr_reptile_attack_se2_power', [power(i / 8, 60, 56, 'rRYW', 4) for i in range(8)], rate=30)
    yield Sprite('spr_reptile_dash_se', [streak(i / 4) for i in range(4)], box=(-4, -12, 20, 14), rate=30)
    yield Sprite('spr_reptile_ult_fire', [flame(i / 11) for i in range(12)], mask='ellipse', rate=30)
    yield Sprite('spr_reptile_unlock0', [cage(i) for i in range(8)], box=(-13, -20, 14, 16), rate=12)
    yield sprite('spr_reptile_unlock1', stumble())
