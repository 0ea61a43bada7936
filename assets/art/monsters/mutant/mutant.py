"""The mutant: a hunched, hulking brute of swollen grey flesh, far taller and broader than a man, with a tiny
bald head sunk between humped shoulders, glowing yellow eyes, a raw red, over-grown right arm ending in long
claws, and torn brown trousers. It screams with its fists raised when it rises, crouches low before every leap
and swings both arms down when it lands.

Every frame is mutant(pose). The origin is 18 px above the floor; the box bottom is the floor in every look.
Its corpse is the big human corpse of the combat art, recoloured.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, cycle, dissolve, keys, mix, replace, stride, wound

FLOOR = 18
BOX = (-9, -18, 9, FLOOR)
BODY = BipedBody(thigh=8, shin=8, spine=13, neck=2, upper_arm=8, forearm=8, shoulder_width=5)
SOLE = FLOOR - 2.2


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 3.0)
    lean: float = 28.0
    nod: float = 20.0
    feet: tuple = ((-4.0, SOLE), (4.0, SOLE))
    hands: tuple = ((4.0, 12.0), (7.0, 13.0))
    scream: float = 0.0     # mouth open, head thrown back
    glare: float = 1.0
    claws: float = 0.0      # claws spread
    wounded: bool = False
    rake: float = 0.0       # the claws' bright arc reaches this far ahead of the origin (0: none)


HEAD = '''
..kkkk..
.kddssk.
kdsssssk
kdsYksYk
kdsssssk
.kdsrrk.
..kkkk..'''
SCREAM = '''
..kkkk..
.kddssk.
kdsssssk
kdYYsYYk
kdskkksk
.kdkRkk.
..kkkk..'''


def arm(pic, shoulder, elbow, hand, big, p):
    if big:   # the over-grown arm: raw muscle, knuckles like stones, three long claws
        pic.limb([shoulder, elbow, hand], [4.6, 3.6, 3.2], 'rrRR')
        for f, off in ((.3, -1.5), (.6, 1), (1.3, -.5)):                      # ropes of muscle
            a, b = mix(shoulder, elbow, f * .8) if f < 1 else mix(elbow, hand, f - 1), mix(shoulder, elbow, f) if f < 1 else mix(elbow, hand, f - .7)
            pic.line((a[0] + off, a[1]), (b[0] + off, b[1] + 1), 'r')
        pic.ball(hand, 3.2, 3.0, 'rRR')
        for k in (-1, 1):
            pic.dot(hand[0] + 1 + k, hand[1] - 2, 'M')                         # knuckles like stones
        d = (hand[0] - elbow[0], hand[1] - elbow[1])
        n = math.hypot(*d) or 1
        ux, uy = d[0] / n, d[1] / n
        for k in (-1, 0, 1):
            spread = (.5 + p.claws * .6) * k
            tip = (hand[0] + (ux - uy * spread) * 5.5, hand[1] + (uy + ux * spread) * 5.5)
            pic.limb([(hand[0] + ux * 2.5, hand[1] + uy * 2.5), tip], [.9, .3], 'sW', edge=False)
            if p.rake:   # the rake of the claws, bright as far as the blow reaches
                far = (p.rake, tip[1] + 4 + 3 * k)
                pic.limb([tip, mix(tip, far, .5), far], [.7, .6, .2], 'YW', edge=False)
    else:
        pic.limb([shoulder, elbow, hand], [3.0, 2.4, 2.2], 'dds')
        pic.ball(hand, 2.2, 2.0, 'dss')


def mutant(p: Pose):
    pic = Picture(80, 76, (40, 46))
    r = biped(p, BODY)
    arm(pic, r.shoulders[0], r.elbows[0], r.hands[0], False, p)
    for k in (0, 1):
        ramp = 'kn' if k == 0 else 'nn'
        pic.limb([r.hip, r.knees[k], r.feet[k]], [4.2, 3.4, 2.6], ramp)
        f = r.feet[k]
        pic.limb([(f[0] - 1.5, f[1] + .5), (f[0] + 3, f[1] + 1.2)], [1.9, 1.6], 'dds')   # bare, splayed feet
    # The torso: a barrel of grey flesh and a hump across the shoulders.
    pic.limb([r.hip, mix(r.hip, r.chest, .5), r.chest], [6.0, 7.0, 7.5], 'ddss', dither=.4)
    pic.ball((r.chest[0] - 2, r.chest[1] - 1), 7.5, 6, 'ddss', dither=.4)
    pic.line(mix(r.hip, r.chest, .3), mix(r.hip, r.chest, .8), 'M')                    # a swollen vein
    pic.stamp('nnnnnnnnn.. .nnkn.nnn', r.hip[0] - 5, r.hip[1] - 1)                       # torn waistband
    if p.wounded:
        wound(pic, (r.chest[0] - 2, r.chest[1] + 3), 3.6, seed=21)
        wound(pic, (r.hip[0] + 1, r.hip[1] - 3), 2.8, seed=22, drip=2)
    arm(pic, r.shoulders[1], r.elbows[1], r.hands[1], True, p)
    # The small head, sunk low in front of the hump.
    hx, hy = r.head[0] - 1, r.head[1]
    pic.stamp(SCREAM if p.scream > .5 else HEAD, hx, hy)
    return pic.outline()


STAND = Pose()


def idle(t):
    s = math.sin(t * math.tau)
    return replace(STAND, hip=(0, 3 + .6 * s), lean=28 + 3 * s, hands=((4, 12 + s), (7, 13 + s)))


def run(t):
    feet = tuple(stride(t + s, 6, 4, SOLE) for s in (.5, 0))
    bob = abs(math.cos(t * math.tau)) * 1.2
    swing = math.sin(t * math.tau)
    return replace(STAND, hip=(1, 3 + bob), lean=38, feet=feet, hands=((4 - 6 * swing, 11), (8 + 6 * swing, 11)))


def rise():
    """Four images: hunched on its knees, pushing up, then fists thrown up in a scream (2 and 3 alternate)."""
    low = replace(STAND, hip=(-1, 11), lean=60, nod=30, feet=((-6, SOLE), (5, SOLE)), hands=((8, 16), (11, 16)), glare=0)
    mid = replace(STAND, hip=(0, 7), lean=40, hands=((6, 10), (9, 12)))
    up = replace(STAND, hip=(0, 2), lean=-5, nod=-25, hands=((-3, -10), (5, -11)), scream=1, claws=1)
    up2 = replace(up, hands=((-4, -8), (6, -13)), lean=-8)
    return [low, mid, up, up2]


def leap():
    """Eleven images: 0-3 it crouches, arms back; 4 in flight, arms high; 5-10 it lands and swings both arms
    down in front of it, then straightens."""
    crouch = replace(STAND, hip=(-1, 8), lean=45, feet=((-6, SOLE), (6, SOLE)), hands=((-8, 6), (-6, 8)), claws=.5)
    fly = replace(STAND, hip=(0, 0), lean=10, nod=-10, feet=((-6, 10), (5, 9)), hands=((0, -14), (6, -14)),
                  scream=1, claws=1)
    land = replace(STAND, hip=(1, 8), lean=50, feet=((-7, SOLE), (6, SOLE)), hands=((2, -10), (8, -12)), claws=1)
    slam = replace(land, hands=((12, 12), (18, 14)), lean=55)
    return keys((0, STAND), (3, crouch, 'in')) + [fly] + keys((0, land), (2, slam, 'out'), (5, STAND))


def swipe():
    """Five images, six steps each: the big arm drawn back, the swing (the blow lands here), the follow-through
    and back."""
    back = replace(STAND, lean=15, hands=((6, 8), (-10, -4)), claws=1, scream=1)
    swing = replace(STAND, lean=38, hands=((2, 10), (16, 4)), claws=1, rake=34)
    follow = replace(STAND, lean=42, hands=((0, 11), (12, 14)), claws=.5)
    return [back, swing, follow, blend_half(follow, STAND), STAND]


def blend_half(a, b):
    return keys((0, a), (2, b))[1]


def looks(name, poses, rate=10):
    yield Sprite(name, [mutant(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [mutant(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def sprites():
    yield from looks('spr_mutant_idle', cycle(4, idle), rate=3)
    yield from looks('spr_mutant_move', cycle(8, run), rate=16)
    yield from looks('spr_mutant_turn', [replace(STAND, lean=10, hands=((0, 12), (2, 12)), nod=0)])
    yield from looks('spr_mutant_rise', rise(), rate=10)
    yield from looks('spr_mutant_leap', leap(), rate=20)
    yield from looks('spr_mutant_swipe', swipe(), rate=10)
    yield Sprite('spr_mutant_appear', [dissolve(mutant(STAND), 1 - i / 7, seed=23) for i in range(8)], box=BOX)
