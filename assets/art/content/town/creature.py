"""The creature of the park: a gaunt, long-limbed thing grown of black bark, hunched under a mane of rotting
autumn leaves, with a stag's skull for a face, two embers for eyes, and arms that end in long hooked scythes of
bone. It fights in a leaf storm: it comes and goes through piles of leaves, and its blades leave pale arcs.

Side views face right. The origin is the middle of its body; its feet stand on the floor 32 px below it.
Hurt, its bark splits and it bleeds from the splits; the enhanced one is recoloured by the elite palette.
"""
import math
from dataclasses import dataclass

import numpy as np

from mkart import Picture, Sprite, dissolve, keys, mix, noise, polar, replace, wound

FLOOR = 32
BOX = (-12, -24, 12, FLOOR)
LEAF_INKS = 'nYrRn'


@dataclass(frozen=True)
class Pose:
    crouch: float = 0.0     # 0 standing .. 1 sunk on its haunches
    lean: float = 0.0       # forward (positive) or back, px of the shoulders over the hips
    lift: float = 0.0       # the whole figure raised off the floor, px (a leap)
    front: float = 40.0     # the near arm's angle from straight down, degrees, 90 ahead, 180 up
    back: float = 20.0      # the far arm's
    reach: float = 1.0      # how far the arms stretch
    head: float = 0.0       # nod, px
    stride: float = 0.0     # the feet apart, px
    leaves: float = 1.0     # 0 bare .. 1 its whole mane; more than 1 is a storm about it
    sink: float = 0.0       # 0 whole .. 1 gone into the leaves
    breath: float = 0.0
    wounded: bool = False
    slump: float = 0.0      # dying


def blade(pic, hand, angle, length, ink='W'):
    """A hooked scythe of bone from the hand along `angle`, curving back at its tip."""
    tip = polar(hand, angle, length)
    hook = polar(tip, angle - 70, length * .35)
    pic.limb([hand, mix(hand, tip, .55), tip], [1.6, 1.3, .5], 'dsW', edge=False)
    pic.limb([tip, hook], [.6, .3], 'sW', edge=False)
    pic.line(mix(hand, tip, .2), mix(hand, tip, .95), ink)


def mane(pic, cx, cy, amount, seed, spread=14):
    """Leaves over the shoulders and back: a heap of autumn colours, thinning as `amount` falls."""
    n = int(46 * amount)
    r = noise((max(n, 1), 3), seed)
    for k in range(n):
        a = r[k, 0] * math.tau
        d = spread * math.sqrt(r[k, 1]) * (1 + .6 * max(0, amount - 1))
        px, py = cx + math.cos(a) * d * 1.2, cy + math.sin(a) * d * .7
        c = LEAF_INKS[int(r[k, 2] * len(LEAF_INKS)) % len(LEAF_INKS)]
        pic.box(px - 1, py, 2 + (k % 2), 1 + (k % 3 == 0), c)


def figure(p: Pose, seed=0):
    pic = Picture(192, 148, (92, 88))
    up = -p.lift
    hip = (0, 8 + 10 * p.crouch + 10 * p.slump + up)
    shoulder = (4 + p.lean, -12 + 12 * p.crouch + 22 * p.slump + up + math.sin(p.breath * math.tau) * .7)
    head = (shoulder[0] + 9 + .4 * p.lean, shoulder[1] - 6 + p.head + 4 * p.slump)
    if p.sink < 1:
        # Legs: long shins bent back at the hock, feet splayed on the floor.
        for k, (dx, ramp) in enumerate(((-5 - p.stride / 2, 'kkn'), (5 + p.stride / 2, 'knr'))):
            foot = (hip[0] + dx, FLOOR - .5 + up * (p.lift > 0))
            knee = (hip[0] + dx * .5 + 6, mix(hip, foot, .45)[1] - 2 * (1 - p.crouch))
            hock = (foot[0] - 5, foot[1] - 7 + 3 * p.crouch)
            pic.limb([hip, knee, hock, foot], [3.2, 2.4, 1.6, 1.2], ramp, edge=k == 1)
            pic.line((foot[0] - 1, foot[1]), (foot[0] + 4, foot[1]), 'k')
        # The far arm, behind the body.
        back_hand = polar((shoulder[0] - 3, shoulder[1] + 2), p.back, 20 * p.reach)
        elbow = mix((shoulder[0] - 3, shoulder[1] + 2), back_hand, .5)
        pic.limb([(shoulder[0] - 3, shoulder[1] + 2), elbow, back_hand], [2.6, 2, 1.5], 'kkn')
        blade(pic, back_hand, p.back + 10, 20 * p.reach, 's')
        # Trunk: a twisted barrel of bark, split ribs showing.
        pic.cloth([(hip[0] - 7, hip[1] + 2), (shoulder[0] - 11, shoulder[1]), (shoulder[0] - 2, shoulder[1] - 6),
                   (shoulder[0] + 9, shoulder[1] - 2), (hip[0] + 7, hip[1] + 1)], 'kkrn', folds=3)
        for k in range(3):
            y = mix(shoulder, hip, .25 + .2 * k)
            pic.line((y[0] - 4, y[1]), (y[0] + 5, y[1] - 1), 'k')
        if p.wounded:
            # Hurt, its bark has split open down the trunk: the sap glows through the cracks like embers.
            for k, (a, b) in enumerate((((-6, -2), (-1, 9)), ((-1, 9), (3, 16)), ((2, 0), (6, 7)))):
                pa, pb = mix(shoulder, hip, .1), mix(shoulder, hip, .9)
                ca = (pa[0] + a[0] * .9, pa[1] + a[1])
                cb = (pa[0] + b[0] * .9, pa[1] + b[1]) if k != 1 else (pb[0] + b[0] * .5, pb[1] - 2)
                pic.line(ca, cb, 'Y' if k != 1 else 'R')
                pic.line((ca[0] + 1, ca[1]), (cb[0] + 1, cb[1]), 'R')
        # Its mane of leaves, torn thin once it is hurt.
        mane(pic, shoulder[0] - 4, shoulder[1] - 2, p.leaves * (.5 if p.wounded else 1), seed,
             spread=12 + 4 * (p.leaves > 1))
        # The skull: a long muzzle of old bone, antler branches, embers for eyes.
        pic.ball(head, 6, 5, 'dsW')
        pic.limb([(head[0] + 2, head[1] + 1), (head[0] + 10, head[1] + 3)], [3.4, 1.8], 'dsW')
        for ax in (-2, 2):
            base = (head[0] + ax, head[1] - 4)
            a1 = (base[0] - 6 + ax, base[1] - 8)
            pic.limb([base, a1, (a1[0] - 5, a1[1] - 3)], [1.2, .9, .5], 'kn', edge=False)
            pic.limb([mix(base, a1, .6), (a1[0] + 3, a1[1] - 4)], [.7, .4], 'kn', edge=False)
        pic.box(head[0] + 3, head[1] - 1, 2, 2, 'k')
        pic.dot(head[0] + 4, head[1] - 1, 'Y' if p.slump < .5 else 'r')
        pic.dot(head[0] + 3, head[1], 'R')
        for t in (4, 6, 8):
            pic.dot(head[0] + t, head[1] + 4, 'W')
        if p.wounded:  # the skull cracked from brow to muzzle, a tine of an antler snapped off
            pic.line((head[0] - 3, head[1] - 4), (head[0] + 1, head[1]), 'k')
            pic.line((head[0] + 1, head[1]), (head[0] + 6, head[1] + 1), 'k')
            pic.px[(pic.y < head[1] - 14) & (pic.x < head[0] - 8) & (pic.x > head[0] - 20)] = 255
        # The near arm and its scythe, in front.
        front_sh = (shoulder[0] + 2, shoulder[1] + 1)
        hand = polar(front_sh, p.front, 22 * p.reach)
        elbow = mix(front_sh, hand, .5)
        elbow = (elbow[0] - 2 * math.cos(math.radians(p.front)), elbow[1] + 2)
        pic.limb([front_sh, elbow, hand], [3, 2.3, 1.7], 'knr')
        blade(pic, hand, p.front + 12, 26 * p.reach)
        if p.wounded:
            wound(pic, (shoulder[0] - 2, shoulder[1] + 8), 2.6, seed=seed + 41, drip=3)
            wound(pic, (hip[0] + 2, hip[1] - 4), 2.0, seed=seed + 42, drip=2)
            wound(pic, (head[0] - 2, head[1] + 2), 1.5, seed=seed + 43, drip=1)
    if p.sink > 0:
        # Sinking into (or rising out of) its leaves: the figure wiped out from the feet up, a heap in its place.
        cut = FLOOR - (FLOOR + 30) * p.sink
        pic.px[pic.y > cut - 2] = 255
        mane(pic, 0, FLOOR - 10, 1.2, seed + 7, spread=14 + 4 * p.sink)
    return pic.outline()


IDLE = Pose()


def idle(i, n=8):
    t = i / n
    return replace(IDLE, breath=t, front=40 + 6 * math.sin(t * math.tau), back=24 + 5 * math.sin(t * math.tau + 1),
                   head=math.sin(t * math.tau) * .8, crouch=.1 + .05 * math.sin(t * math.tau))


def combo(i, first_low):
    """26 frames: 0-10 it coils with both scythes drawn back, 10 held; 11-15, 16-20 and 21-25 three sweeps, each
    from behind to far ahead, low, high, low (or high, low, high)."""
    if i <= 10:
        t = i / 10
        return replace(IDLE, crouch=.1 + .35 * t, lean=-3 * t, front=40 + 120 * t, back=30 + 110 * t, leaves=1 + .2 * t)
    k, j = divmod(i - 11, 5)
    low = (k % 2 == 0) == first_low
    t = j / 4
    end = 95 if low else 130
    start = 170 if k == 0 else end + (40 if low else -45)
    swing = start + (end - start) * t
    return replace(IDLE, crouch=.35 if low else .05, lean=6 * t + 2, front=swing, back=swing - 50, stride=6,
                   reach=1.1, leaves=1.2)


def turn(i):
    """10 frames: it spins about (0-6), scythes raised high, and drives them into the ground ahead (7-9)."""
    if i < 7:
        t = i / 6
        return replace(IDLE, crouch=.2, front=60 + 110 * t, back=50 + 110 * t, lean=-2 + 3 * t, leaves=1.3)
    t = (i - 7) / 2
    return replace(IDLE, crouch=.55, lean=8 + 2 * t, front=70 - 20 * t, back=60, reach=1.25, stride=10, leaves=1.3)


def dash(i):
    """21 frames: 0-5 it sinks and draws back, 6-7 it springs, 8-12 it flies flat ahead, scythes forward,
    13-20 it lands skidding and straightens."""
    if i <= 5:
        return replace(IDLE, crouch=.15 * i, lean=-i * .6, front=20 + 10 * i, back=10 + 8 * i)
    if i <= 7:
        return replace(IDLE, crouch=.3, lean=6 * (i - 5), front=90, back=80, stride=10, lift=2 * (i - 5))
    if i <= 12:
        return replace(IDLE, lean=14, lift=6, front=95, back=85, reach=1.2, stride=14, leaves=1.4)
    t = (i - 13) / 7
    return replace(IDLE, crouch=.6 * (1 - t), lean=8 * (1 - t), front=90 - 50 * t, back=70 - 45 * t, stride=10 * (1 - t))


def leap_out(i):
    """13 frames: it crouches (0-8), springs up and is lost in a whirl of its own leaves (9-12)."""
    if i <= 8:
        return replace(IDLE, crouch=.1 * i, front=40 + 10 * i, back=30 + 8 * i, leaves=1 + .1 * i)
    t = (i - 8) / 4
    return replace(IDLE, lift=8 * t, front=170, back=160, sink=t, leaves=2)


def drop_in(i):
    """8 frames: a whirl of leaves gathers (0-2), the creature falls out of it, scythes first (3-6) and lands (7)."""
    if i <= 2:
        return replace(IDLE, sink=1 - i * .15, leaves=2)
    if i <= 6:
        return replace(IDLE, front=150 - 15 * (i - 3), back=140 - 15 * (i - 3), crouch=.1 * (i - 3), leaves=1.5)
    return replace(IDLE, crouch=.6, front=70, back=60, leaves=1.2)


def appear(i):
    """10 frames: the pile bursts (0-2), the creature stands out of it (3-5), drops the last of its height (6-7)
    and straightens (8-9)."""
    if i <= 2:
        return replace(IDLE, sink=1 - .12 * i, leaves=2)
    if i <= 5:
        return replace(IDLE, sink=.6 - .2 * (i - 3), crouch=.5, front=150, back=140, leaves=1.6)
    if i <= 7:
        return replace(IDLE, crouch=.7, front=100, back=80, leaves=1.3)
    return replace(IDLE, crouch=.3 - .15 * (i - 8), front=60, back=40)


def corpse(i, n=47):
    """47 frames: it reels (0-10), sags to its knees bleeding (11-30), slumps over (31-40) and sinks into the
    leaves it came from (41-46)."""
    if i <= 10:
        t = i / 10
        p = replace(IDLE, lean=-4 * t, front=60 + 60 * math.sin(t * 3), back=120 - 40 * t, head=-2 * t, wounded=True)
    elif i <= 30:
        t = (i - 11) / 19
        p = replace(IDLE, crouch=.4 + .4 * t, lean=-2 + 4 * t, front=30, back=20, head=1 + 2 * t, wounded=True,
                    breath=t * 3)
    elif i <= 40:
        t = (i - 31) / 9
        p = replace(IDLE, crouch=.8, slump=t, lean=2 + 10 * t, front=30 + 50 * t, back=20 + 50 * t, wounded=True,
                    leaves=1 - .3 * t)
    else:
        t = (i - 41) / 5
        p = replace(IDLE, crouch=.8, slump=1, lean=12, front=80, back=70, wounded=True, leaves=.7, sink=.4 * t)
    pic = figure(p, seed=i % 3)
    if i > 41:
        pic = dissolve(pic, (i - 41) / 10, seed=53, embers='nr', rise=False)
    return pic


def slash_h(i, n=8):
    """A blade's arc: a pale crescent that bursts out along the floor to 360 px and fades from its near end."""
    pic = Picture(376, 28, (4, 16))
    near = [0, 0, 0, 0, 60, 256, 340, 356][i]
    far = [60, 120, 360, 360, 360, 360, 360, 360][i]
    for x in range(int(near), int(far)):
        u = (x - near) / max(1, far - near)
        h = 2 + 7 * math.sin(min(1, u * 1.5) * math.pi / 2) * (1 - .7 * (x / 360))
        top = -h
        ink = 'W' if u > .6 else 'C' if u > .25 else 'c'
        pic.box(x, top, 1, h * .6, ink)
        pic.box(x, top + h * .6, 1, max(1, h * .4), 'c' if ink != 'c' else 'b')
    return pic


def ground_slash(i, n=9):
    """A column of splinters and leaves torn up out of the ground, 48 px high at its peak."""
    pic = Picture(40, 72, (12, 64))
    t = i / (n - 1)
    h = 48 * math.sin(min(1, t * 1.6) * math.pi / 2) * (1 - max(0, t - .6) * 2)
    r = noise((24, 3), 11 + i)
    for k in range(24):
        x = -4 + r[k, 0] * 16
        y = -r[k, 1] * h
        c = 'WCcnY'[int(r[k, 2] * 5)]
        pic.box(x, y, 2, 3, c)
    if h > 4:
        pic.limb([(2, -3), (3, -h)], [3.5, 1], 'cCW', edge=False)
    return pic.outline() if h > 0 else pic


def heap(i, n, w=12, seed=0, spread=0):
    pic = Picture(4 * w + 8, 4 * w, (2 * w + 4, 3 * w))
    r = noise((70, 3), seed + i)
    for k in range(70):
        a = r[k, 0] * math.pi
        d = w * math.sqrt(r[k, 1])
        x = math.cos(a) * d * (1 + spread)
        y = -math.sin(a) * d * .5 * (1 + 2 * spread) - spread * 6 * r[k, 2]
        pic.box(x - 1, y, 2, 1, LEAF_INKS[int(r[k, 2] * 5)])
    return pic.outline()


def pile(i, n=4):
    """A leaf pile on the move: its leaves lift and fall as it rustles along."""
    return heap(i, n, 9, seed=60, spread=.15 * math.sin(i / n * math.tau) + .15)


def park_heap(i, n=6):
    """A heap of fallen leaves: at rest, then its leaves fly up (1-5) and it settles again."""
    return heap(0 if i == 0 else i, n, 12, seed=70, spread=[0, .6, .9, .7, .4, .15][i])


def bg_slash(i, n=7):
    """A slash from the background: a thin line gathers (0-3), flashes as the warning (4), and strikes as a
    broad pale arc (5-6)."""
    pic = Picture(160, 40, (80, 20))
    if i < 4:
        w = 20 + 16 * i
        pic.box(-w, -1, 2 * w, 1, 'c' if i < 2 else 'C')
    elif i == 4:
        pic.box(-70, -1, 140, 2, 'R')
        pic.box(-70, -2, 140, 1, 'r')
    else:
        h = 14 if i == 5 else 8
        for x in range(-70, 70):
            u = 1 - abs(x) / 70
            hh = h * math.sqrt(u)
            pic.box(x, -hh, 1, 2 * hh, 'W' if u > .5 else 'C')
    return pic


def fog(i, n, gone=0.0):
    """A bank of night fog over a doorway, drifting: a thin ordered haze that lets the doorway show through,
    thickest low down and in its middle, with paler wisps curling through it that move on each picture.
    Dissolving, it thins from its edges and its top until nothing is left."""
    pic = Picture(56, 72, (28, 68))
    phase = i / n * math.tau
    u = pic.x / 26                                       # -1..1 across the doorway
    v = -pic.y / 62                                      # 0 at the floor .. 1 at the top
    body = ((1 - u ** 2).clip(0, 1) ** .7 * (1 - v ** 1.6).clip(0, 1)).clip(0, 1)
    swell = .22 * np.sin(pic.x / 7 + v * 4 + phase) * np.sin(pic.y / 9 - phase) + .1 * np.sin(pic.y / 5 + phase)
    grain = noise(pic.px.shape, 80)
    density = ((body + swell * body) * (.9 + .2 * grain) - gone * 1.05).clip(0, 1)
    pic.fill(density > .08, 'b', density * .5)                         # the haze, mostly holes
    pic.fill(density > .35, 's', (density - .35) * .55)
    wisp = np.abs(np.sin(pic.y / 6 + np.sin(pic.x / 9 + phase) * 1.6 + phase)) < .1
    pic.fill(wisp & (density > .45), 'W', .45)                         # wisps catching the light
    return pic


def peek(i, n=9):
    """Nine pictures: hidden in its leaves (0), the skull rising to peer over them (1-4), and ducking back down
    into them (5-8)."""
    depth = [1, .8, .65, .5, .38, .5, .7, .9, 1][i]
    return figure(replace(IDLE, crouch=.7, front=30, back=20, head=2, sink=depth, leaves=1.2), seed=i % 3)


def looks(name, poses, rate, box=BOX):
    yield Sprite(name, [figure(p, seed=k % 3) for k, p in enumerate(poses)], box=box, rate=rate)
    yield Sprite(name + '_w', [figure(replace(p, wounded=True), seed=k % 3) for k, p in enumerate(poses)],
                 box=box, rate=rate)


def sprites():
    yield from looks('spr_creature_idle', [idle(i) for i in range(8)], rate=6)
    yield from looks('spr_creature_attack1', [combo(i, True) for i in range(26)], rate=10)
    yield from looks('spr_creature_attack2', [combo(i, False) for i in range(26)], rate=10)
    yield from looks('spr_creature_attack3', [turn(i) for i in range(10)], rate=8)
    yield from looks('spr_creature_jump', [dash(i) for i in range(21)], rate=10)
    yield from looks('spr_creature_out', [leap_out(i) for i in range(13)], rate=10)
    yield from looks('spr_creature_in', [drop_in(i) for i in range(8)], rate=10)
    yield Sprite('spr_creature_appear', [figure(appear(i)) for i in range(10)], box=BOX, rate=10)
    yield Sprite('spr_creature_peek', [peek(i) for i in range(9)], box=BOX, rate=10)
    yield Sprite('spr_creature_corpse', [corpse(i) for i in range(47)], box=(-12, 0, 12, FLOOR), rate=8)
    yield Sprite('spr_creature_slash_h', [slash_h(i) for i in range(8)], box=(0, -10, 360, 10), rate=15)
    yield Sprite('spr_creature_slash_explosion', [ground_slash(i) for i in range(9)], box=(-4, -48, 12, 0), rate=20)
    yield Sprite('spr_creature_bg', [pile(i) for i in range(4)], box=(-9, -10, 9, 0), rate=8)
    yield Sprite('spr_creature_slash_bg', [bg_slash(i) for i in range(7)], box=(-70, -8, 70, 8), rate=20)
    yield Sprite('spr_leaf_shuffler', [pile(i) for i in range(4)], box=(-9, -10, 9, 0), rate=8)
    yield Sprite('spr_park_leaves1', [park_heap(i) for i in range(6)], box=(-12, -8, 12, 0), rate=12)
    yield Sprite('spr_street_fog_door', [fog(i, 6) for i in range(6)], box=(-16, -48, 16, 0), rate=4)
    yield Sprite('spr_street_fog_door_open', [fog(0, 10, gone=i / 9) for i in range(10)], box=(-16, -48, 16, 0),
                 rate=10)
