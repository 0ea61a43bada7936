"""The imp: a small, quick fire demon, crimson with a black belly, long curled horns, a big head with burning
yellow eyes, stubby bat wings and a whip of a tail. It scuttles, hops, throws fire and bites.

Every frame is imp(pose). The origin is 14 px above the floor; the box bottom is the floor in every look.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, cycle, fire, keys, mix, replace, stride, wound

FLOOR = 14
BOX = (-5, -8, 6, FLOOR)
BODY = BipedBody(thigh=5, shin=5, spine=7, neck=1.5, upper_arm=4, forearm=4, shoulder_width=2)
SOLE = FLOOR - 1.6


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 4.5)
    lean: float = 22.0
    nod: float = 6.0
    feet: tuple = ((-3.0, SOLE), (3.0, SOLE))
    hands: tuple = ((4.0, 5.0), (5.0, 4.0))
    wing: float = 0.0        # 0 folded .. 1 spread
    tail: float = 0.0        # the tail's swing
    jaw: float = 0.0         # 0 shut .. 1 wide open
    wounded: bool = False
    fall: float = 0.0


def imp(p: Pose):
    pic = Picture(48, 44, (20, 26))
    r = biped(p, BODY)
    # The tail, whipping behind.
    base = (r.hip[0] - 3, r.hip[1] + 1)
    pts = [base] + [(base[0] - 3 * i, base[1] + 2 * math.sin(i * 1.1 + p.tail * 3) - i) for i in range(1, 5)]
    pic.limb(pts, [1.4, 1.1, .9, .6, .4], 'krR')
    pic.stamp('.R. RRR', pts[-1][0] - 1, pts[-1][1] - 2)
    # The far wing.
    sh = r.shoulders[0]
    span = 5 + 6 * p.wing
    pic.cloth([sh, (sh[0] - span, sh[1] - 4 - 3 * p.wing), (sh[0] - span * .8, sh[1] + 2), (sh[0] - 2, sh[1] + 3)], 'krr', folds=2)
    for k in (0, 1):
        pic.limb([r.shoulders[k], r.elbows[k], r.hands[k]], [1.5, 1.3, 1.2], 'krR' if k else 'kr')
    for k in (0, 1):
        pic.limb([r.hip, r.knees[k], r.feet[k]], [2, 1.6, 1.1], 'rRR' if k else 'krr')
        pic.stamp('kk.', r.feet[k][0], r.feet[k][1] - .5)
    pic.limb([r.hip, r.chest], [3, 3.4], 'rrRY')
    pic.ball(mix(r.hip, r.chest, .4), 2, 2.2, 'kkd', edge=False)              # the black belly
    # The head: big, horned, eyes burning.
    h = (r.neck[0] + 1.5, r.neck[1] - 2.5)
    pic.ball(h, 4.2, 3.6, 'rRRY')
    pic.limb([(h[0] - 1, h[1] - 2.5), (h[0] - 4, h[1] - 6), (h[0] - 6.5, h[1] - 5)], [1.1, .8, .4], 'dsW')
    pic.limb([(h[0] + 1.5, h[1] - 3), (h[0] + 1, h[1] - 7), (h[0] - 1.5, h[1] - 8.5)], [1.1, .8, .4], 'dsW')
    pic.stamp('YW', h[0] + 1.5, h[1] - 1)
    pic.dot(h[0] + 3.5, h[1] - 1, 'Y')
    if p.jaw:
        d = round(1 + 2.5 * p.jaw)
        pic.box(h[0] + .5, h[1] + 1, 4.5, d + 1, 'k')
        pic.stamp('W.W', h[0] + 1.5, h[1] + 1.5)
        pic.stamp('W.W', h[0] + 1.5, h[1] + d + .5)
    else:
        pic.line((h[0] + 1, h[1] + 2), (h[0] + 4, h[1] + 1.5), 'k')
    if p.wounded:
        wound(pic, (r.chest[0] - .5, r.chest[1] + 2), 2.4, seed=1)
        wound(pic, (h[0] - 1, h[1] + 1), 1.8, seed=2, drip=2)
    # The near claws.
    for k in (0, 1):
        pic.stamp('W', r.hands[k][0] + .5, r.hands[k][1])
    return pic.outline()


def settle_on_floor(pic):
    on_floor = Picture(*pic.size, (pic.origin[0], pic.origin[1] + FLOOR))
    on_floor.px = pic.px
    return on_floor


def corpse(f, blood=0.0, seed=0):
    """Tipping over onto its back, legs in the air; the last image is the still one left behind."""
    pic = Picture(64, 56, (30, 32))
    body = imp(replace(STAND, lean=22 + 80 * f, hip=(0, 4.5 + 7 * f), nod=20 * f,
                       feet=((-3 + 6 * f, SOLE - 6 * f), (3 + 5 * f, SOLE - 8 * f)), jaw=f))
    pic.put(body, 0, 0)
    if blood:
        pool = (pic.y > FLOOR - 1.6) & (pic.y < FLOOR) & (abs(pic.x + 2) < 3 + 6 * blood) & ~pic.solid()
        pic.fill(pool, 'r')
    return settle_on_floor(pic.outline())


STAND = Pose()


def walk(t, **more):
    """A quick scuttle, head low, the tail lashing."""
    feet = tuple(stride(t + s, 3.5, 2.5, SOLE) for s in (.5, 0))
    s = math.sin(t * math.tau)
    return replace(STAND, hip=(0, 4.5 + abs(s) * .6), feet=feet, tail=t, hands=((4 - 2 * s, 5), (5 + 2 * s, 4)), **more)


def hop(**more):
    """Four images: the crouch, the spring, in the air with wings spread, the landing."""
    crouch = replace(STAND, hip=(0, 7.5), lean=36, feet=((-4, SOLE), (3, SOLE)), hands=((5, 7), (6, 7)), **more)
    spring = replace(STAND, hip=(0, 2), lean=6, nod=-10, feet=((-2, SOLE - 1), (2, SOLE - 2)), hands=((1, -7), (3, -8)), wing=1, **more)
    air = replace(STAND, hip=(0, 3), lean=14, feet=((-4, SOLE - 4), (4, SOLE - 3)), hands=((-2, -3), (2, -4)), wing=.7, tail=.5, **more)
    land = replace(crouch, hip=(0, 6.5), wing=.3, tail=.2)
    return [crouch, spring, air, land]


def throw(**more):
    """Six images: 0-2 the arm drawn far back (the fire gathers in the hand behind it), 3-5 the hurl."""
    back = replace(STAND, lean=2, nod=-6, hip=(-1, 4.5), feet=((-5, SOLE), (3, SOLE)), hands=((5, 4), (-9, 1)), wing=.5, **more)
    hurl = replace(STAND, lean=34, nod=8, hip=(2, 5), feet=((-4, SOLE), (6, SOLE)), hands=((-2, 6), (10, 1)), wing=.8, tail=.7, **more)
    return keys((0, STAND), (2, back)) + keys((0, back), (1, hurl, 'out'), (3, replace(hurl, lean=20)))[1:]


def bite(**more):
    """Ten images: 0-4 it rears with the jaw opening, 5-9 the lunge and snap, then back."""
    rear = replace(STAND, lean=-4, nod=-14, hip=(-1.5, 4.5), feet=((-4, SOLE), (3, SOLE)), hands=((1, 6), (3, 5)), jaw=1, wing=.6, **more)
    snap = replace(STAND, lean=46, nod=16, hip=(3, 6), feet=((-4, SOLE), (6, SOLE)), hands=((6, 6), (8, 5)), jaw=.1, tail=.8, **more)
    return keys((0, STAND), (4, rear)) + keys((0, rear), (2, snap, 'out'), (5, STAND))[1:]


def fire_hand(i):
    """The fire-in-hand: images 0-3 a ball swelling in the drawn-back fist, 4-5 flaring as it leaves."""
    pic = Picture(32, 36, (16, 20))
    t = (i + 1) / 4 if i < 4 else 1
    flame = fire(min(.99, .2 + .2 * i), width=round(4 + 4 * t), height=round(5 + 6 * t), seed=i)
    pic.put(flame, 0, -2)
    if i >= 4:
        pic.ball((0, -2), 2 + (i - 3), 2 + (i - 3), 'RYW', edge=False)
    return pic.outline()


def fireball(i):
    pic = Picture(24, 16, (12, 8))
    pic.limb([(-9, 0), (-4, -1.5 * math.sin(i * 1.6)), (0, 0)], [.6, 1.8, 3.6], 'rRY', edge=False)
    pic.ball((1, 0), 3.4, 3.2, 'RYYW', edge=False)
    pic.dot(2 + (i % 2), -1, 'W')
    return pic.outline()


def looks(name, poses, rate=10):
    yield Sprite(name, [imp(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [imp(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def sprites():
    yield from looks('spr_imp_walk', cycle(8, walk), rate=12)
    yield from looks('spr_imp_hop', hop(), rate=6)
    yield from looks('spr_imp_throw', throw())
    yield from looks('spr_imp_bite', bite())
    yield Sprite('spr_imp_fire_hand', [fire_hand(i) for i in range(6)], rate=15)
    yield Sprite('spr_imp_fireball', [fireball(i) for i in range(4)], box=(-4, -3, 5, 4), rate=12)
    for k, fs in enumerate([(.1, .35, .65, 1), (.2, .6, 1)], 1):
        yield Sprite(f'spr_imp_corpse{k:02}', [corpse(f, seed=k) for f in fs], rate=12)
        yield Sprite(f'spr_imp_splat{k:02}', [corpse(1, blood=1, seed=k)])
