"""The Death Grips: a giant's hand of old bone, seen from the side with its palm turned to the left (the game
mirrors it to face the hero), rising on a forearm of two long bones out of the burial pit. Its palm holds a green
grave-light that shows only while the hand is open, which is when it can be hurt hard; a fist hides it.

The origin is the middle of the hand a little below the knuckles of a raised fist; the arm's bones hang from
22 px below it. The hand's box, 64 wide and 86 high, is what bursts the bridge and what the hero strikes.

Also here: the skulls the hands fling, the crumbling hand a broken one leaves, and the stones of the bridge.
"""
import math

from mkart import Picture, Sprite, noise

BONE = 'dsW'
OLD = 'nsW'
GLOW = 'gGW'


def rot(v, degrees):
    a = math.radians(degrees)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def add(a, b, k=1.0):
    return (a[0] + b[0] * k, a[1] + b[1] * k)


S = 1.35  # the hand's size against a man's: a giant's


def hand(tilt=0.0, curl=0.0, spread=0.0, glow=False, lift=0.0, crack=0.0, thumb_curl=None, point=False):
    """The hand: `tilt` leans it forward (to the left) in degrees, `curl` closes the fingers from 0 (flat) to 1
    (a fist), `spread` fans them, `glow` lights its palm, `lift` raises it on the canvas, `crack` breaks it."""
    pic = Picture(176, 152, (88, 64))
    up = rot((0, -1), -tilt)          # along the hand, from wrist to knuckles
    across = rot((1, 0), -tilt)       # from the thumb's side (forward) to the little finger's
    wrist = (0, (30 - lift) * S)
    palm = add(wrist, up, 16 * S)
    # The wrist's knot of small bones and the palm's long ones.
    pic.ball(wrist, 9 * S, 6 * S, OLD, dither=.3)
    for k in range(4):
        side = (-7.5 + 5 * k) * S
        pic.limb([add(add(wrist, across, side * .6), up, 2 * S), add(add(palm, across, side), up, 10 * S)],
                 [3 * S, 2.6 * S], BONE)
    if glow:
        core = add(palm, up, 3 * S)
        pic.ball(core, 6 * S, 6 * S, GLOW, edge=False)
        pic.dot(*add(core, (-1, -1)), 'W')
    # Four fingers of three joints, curling forward over the palm.
    lengths = ((13, 10, 8), (15, 11, 8), (14, 10, 8), (11, 8, 6))
    for k, segs in enumerate(lengths):
        side = (-7.5 + 5 * k) * S
        joint = add(add(palm, across, side), up, 10 * S)
        d = rot(up, -(spread * (k - 1.5) * 9))
        pts, radii = [joint], [2.8 * S]
        c = curl if not (point and k == 0) else 0
        for j, seg in enumerate(segs):
            d = rot(d, -c * (62 if j else 48))
            joint = add(joint, d, seg * S)
            pts.append(joint)
            radii.append((2.4 - .35 * j) * S)
        pic.limb(pts, radii, BONE)
        for p in pts[1:-1]:
            pic.dot(*p, 'W')
    # The thumb, on the forward side.
    tc = curl if thumb_curl is None else thumb_curl
    base = add(add(wrist, across, -9 * S), up, 6 * S)
    d = rot(up, 40 - tc * 80)
    tip1 = add(base, d, 11 * S)
    d = rot(d, -tc * 50)
    tip2 = add(tip1, d, 9 * S)
    pic.limb([base, tip1, tip2], [3 * S, 2.4 * S, 1.8 * S], BONE)
    if crack > 0:
        rng = noise((152, 176), 5)
        pic.px[(rng < crack * .45) & pic.solid()] = 255
    return pic.outline()


def handle():
    """The forearm: two long bones bound with grave-earth, 80 px of it, repeated down into the pit."""
    pic = Picture(40, 100, (20, 8))
    pic.limb([(-7, 0), (-5, 40), (-7, 80)], [5.6, 4.2, 5.4], OLD, dither=.3)
    pic.limb([(7, 0), (5, 40), (7, 80)], [4.8, 3.8, 4.8], BONE, dither=.3)
    for y in (6, 44, 70):
        pic.box(-12, y, 24, 2, 'n', .5)
    return pic.outline()


def punch(i):
    """A fist raised straight up; as it sinks back the fingers loosen a little."""
    return hand(tilt=0, curl=1 - .12 * i, spread=0, thumb_curl=1)


def snap(i):
    # 0-3: the open palm draws back with its fingers spread; 4-6: they pinch shut; 7-8: flicked forward; 9: open.
    if i < 4:
        return hand(tilt=-18 - 6 * i, curl=.15, spread=.6 + .15 * i, glow=True)
    if i < 7:
        return hand(tilt=-36 + 4 * (i - 4), curl=.55 + .2 * (i - 4), spread=.3, thumb_curl=.9)
    if i < 9:
        return hand(tilt=20 + 18 * (i - 7), curl=.3 - .15 * (i - 7), spread=.8, thumb_curl=.2)
    return hand(tilt=46, curl=.05, spread=.9, glow=True)


def throw(i):
    # 0-1: a cupped fist scooping skulls; 2-3: flung up and open; 4-6: relaxing as it sinks.
    if i < 2:
        return hand(tilt=-12 + 10 * i, curl=.85, spread=0, thumb_curl=.7)
    if i < 4:
        return hand(tilt=10 - 14 * (i - 2), curl=.25, spread=.9, glow=True, lift=4)
    return hand(tilt=-4 - 4 * (i - 4), curl=.2 + .08 * (i - 4), spread=.5, glow=True)


def slam(i):
    # 0-3: the open palm rears back; 4: it turns over; 5-7: the sweep, the flat of the hand along the floor.
    if i < 4:
        return hand(tilt=-10 - 8 * i, curl=.1, spread=.4, glow=True, lift=2 * i)
    if i == 4:
        return hand(tilt=-40, curl=.35, spread=.1, lift=6)
    return hand(tilt=60 + 14 * (i - 5), curl=.15, spread=0, thumb_curl=.4)


def bang(i):
    # 0-3: clenched tight, shaking as it gathers; 4: burst open; 5-7: spread, the light fading slowly.
    if i < 4:
        pic = hand(tilt=(-1) ** i * 4, curl=1, spread=0, thumb_curl=1)
        if i >= 2:
            for k in range(3):
                pic.dot((-4 + 4 * k) * S, (-8 + (k % 2)) * S, 'G')   # the light leaking between the fingers
        return pic
    return hand(tilt=30 - 4 * (i - 4), curl=0, spread=1, glow=True, lift=2)


def taunt(i):
    # 0-3: rising as a fist; 4-8: the forefinger up, wagged from side to side.
    if i < 4:
        return hand(tilt=0, curl=1 - .1 * i, thumb_curl=1)
    return hand(tilt=(-14, -4, 8, -4, -14)[i - 4], curl=1, point=True, thumb_curl=1)


def skull(i):
    """A small skull, tumbling; its sockets glow."""
    pic = Picture(18, 18, (9, 9))
    a = i * 90
    pic.ball((0, 0), 5, 4.6, BONE, dither=.2)
    jaw = rot((0, 3.5), a)
    pic.ball(jaw, 3, 2, 'dsW')
    for s in (-1, 1):
        e = rot((2 * s, -.5), a)
        pic.ball(e, 1.4, 1.3, 'k', edge=False)
        pic.dot(*e, 'G')
    return pic.outline()


def corpse(i):
    """The broken hand tips back and falls apart, its pieces sinking into the pit."""
    pic = hand(tilt=-20 - 6 * min(i, 8), curl=.6 + .03 * i, spread=.3, crack=min(1, i / 11))
    if i >= 6:
        shift = Picture(176, 152, (88, 64))
        shift.put(pic, 0, (i - 5) * 3)
        return shift
    return pic


def bridge_stone(v):
    """A stone of the bridge: a dressed slab, and the hanging arch-stone under it."""
    pic = Picture(32, 32, (0, 0))
    pic.box(-1, -1, 34, 18, 'd')
    pic.box(-1, -1, 34, 3, 's')
    pic.box(-1, 1, 34, 1, 'W', .25)
    for x in (0, 15 + 3 * v):
        pic.box(x - .5, 2, 1, 14, 'k')
    pic.box(-1, 14, 34, 3, 'k', .5)
    pic.limb([(4, 16), (16, 25), (28, 16)], [2.5, 3.5, 2.5], 'kdn', dither=.5)
    return pic


def debris(w, h, seed):
    pic = Picture(w + 4, h + 4, ((w + 4) // 2, (h + 4) // 2))
    pic.box(-w / 2, -h / 2, w, h, 'd')
    pic.box(-w / 2, -h / 2, w, 2, 's')
    rng = noise((h + 4, w + 4), seed)
    pic.px[(rng < .2) & pic.solid()] = 0
    return pic.outline()


def sprites():
    box = (-32, -30, 32, 56)
    yield Sprite('spr_bonehand_punch', [punch(i) for i in range(6)], box=box, rate=1)
    yield Sprite('spr_bonehand_snap', [snap(i) for i in range(10)], box=box, rate=1)
    yield Sprite('spr_bonehand_throw', [throw(i) for i in range(7)], box=box, rate=1)
    yield Sprite('spr_bonehand_slam', [slam(i) for i in range(8)], box=box, rate=1)
    yield Sprite('spr_bonehand_bang', [bang(i) for i in range(8)], box=box, rate=1)
    yield Sprite('spr_bonehand_taunt', [taunt(i) for i in range(9)], box=box, rate=1)
    yield Sprite('spr_bonehand_handle', [handle()], box=(-13, 0, 13, 80), rate=1)
    yield Sprite('spr_bonehand_skull', [skull(i) for i in range(4)], box=(-5, -5, 5, 5), mask='ellipse', rate=12)
    yield Sprite('spr_bonehand_corpse', [corpse(i) for i in range(12)], box=box, rate=10)
    yield Sprite('spr_graveh_bridge', [bridge_stone(0)], box=(0, 0, 32, 16), rate=1, bleed=True)
    yield Sprite('spr_graveh_bridge_part1', [debris(20, 10, 1)], rate=1)
    yield Sprite('spr_graveh_bridge_part2', [debris(8, 7, 2)], rate=1)
    yield Sprite('spr_graveh_bridge_part3', [debris(14, 12, 3)], rate=1)
