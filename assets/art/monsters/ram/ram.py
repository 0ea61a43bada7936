"""The ram: a hulking, shaggy brown beast on four short legs, with great ivory horns curled beside a low skull,
a red eye and black hooves. It carries an iron plate before its head (the plate is its own sprite, spr_ram_armor,
drawn where the game puts it). It lowers its head and paws the ground for a long breath before it charges.

Every frame is ram(pose). The origin is 14 px above the floor; the box bottom is the floor in every look.
"""
import math
from dataclasses import dataclass

from mkart import BeastPose, Picture, Sprite, beast, cycle, dissolve, gait, keys, mirrored, mix, replace, turned, wound

FLOOR = 14
BOX = (-13, -12, 13, FLOOR)


@dataclass(frozen=True)
class Pose:
    step: float = 0.0       # phase of the gait
    gallop: bool = False
    lower: float = 0.0      # the head lowered to charge, 0..1
    rear: float = 0.0       # the weight thrown back, 0..1
    paw: float = 0.0        # a fore hoof lifted to scrape, 0..1
    glare: float = 0.0      # the eye lit
    tuck: float = 0.0       # legs drawn in (a hop)
    lift: float = 0.0       # the body off the floor, px
    breathe: float = 0.0    # the flanks heaving
    daze: float = 0.0       # head sagging, stars round it
    stars: float = 0.0      # phase of the stars
    skid: float = 0.0       # hind legs braced against a skid
    wounded: bool = False
    fall: float = 0.0       # 0 standing .. 1 lying on its side


def horn(pic, root, facing_down):
    """A heavy curled horn: back over the ear and round under the jaw."""
    pts = [root]
    for k in range(1, 7):
        a = math.radians(100 + 52 * k)
        r = 5.2 - .45 * k
        pts.append((root[0] - 1.5 + r * math.cos(a) * -1, root[1] + 1 - r * math.sin(a) * -1 + facing_down * .3 * k))
    pic.limb(pts, [2.3, 2.2, 2.0, 1.7, 1.4, 1.1, .8], 'nsWW')


def ram(p: Pose):
    if p.fall:
        return corpse(p)
    pic = Picture(60, 48, (30, 30))
    lift = -p.lift
    lean = p.rear * 2 - p.lower * 1.5
    hips = (-8 + p.rear * -1, -4 + lift + p.rear * 1.5)
    withers = (6 - p.rear, -6 + lift + p.lower * 2 - p.rear)
    feet = gait(p.step, 'gallop' if p.gallop else 'walk', reach_px=5 if p.gallop else 2.5, lift=3 if p.gallop else 1.5,
                floor=FLOOR - 1.2)
    offs = ((-9, 0), (-6, 0), (5, 0), (8, 0))
    fl = []
    for k, ((fx, fy), (ox, _)) in enumerate(zip(feet, offs)):
        x = ox + fx * (1 - p.tuck)
        y = fy + lift * p.tuck - p.tuck * 5
        if k >= 2 and p.skid:
            x += 2.5 * p.skid
        if k < 2 and p.skid:
            x -= 3 * p.skid
        if k == 3 and p.paw:
            x, y = x + 1.5 * p.paw, y - 4 * p.paw
        fl.append((x, y))
    r = beast(BeastPose(hips=hips, withers=withers, feet=tuple(fl), neck=10 - 40 * p.lower - 20 * p.daze,
                        tail=p.step, tail_lift=.3))
    # Far legs, the shaggy body, the near legs.
    def top(k):
        t = r.hips if k < 2 else r.withers
        return (t[0], t[1] + 3)

    # The legs first, the far pair darker: the shaggy body hangs over their tops.
    for k, ramp, radii in ((0, 'kn', [2.6, 1.9, 1.5]), (2, 'kn', [2.6, 1.9, 1.5]), (1, 'nnY', [2.9, 2.1, 1.7]),
                           (3, 'nnY', [2.9, 2.1, 1.7])):
        pic.limb([top(k), r.knees[k], r.feet[k]], radii, ramp)
        pic.ball((r.feet[k][0] + .5, r.feet[k][1]), 1.9, 1.2, 'k', edge=False)
    pic.limb(r.tail[:4], [1.6, 1.3, 1.0, .8], 'knn')
    heave = 1 + .06 * p.breathe
    pic.ball(mix(r.hips, r.withers, .5), 11.5 * heave, 6.5 * heave, 'nnnnY', dither=.6)
    pic.ball((r.withers[0] + 1, r.withers[1] + 1), 6.5, 6.5, 'nnnY', dither=.6)          # the hump of the shoulders
    for k in (1, 3):   # shaggy fringes where the near legs leave the body
        t = top(k)
        pic.line((t[0] - 2, t[1] + 1), (t[0] + 2, t[1] + 1.5), 'n')
    head = (r.head[0] + 3, r.head[1] + 3 + p.lower * 2)
    snout = (head[0] + 5 - p.lower, head[1] + 2 + p.lower * 2.5)
    pic.limb([head, snout], [4.2, 2.6], 'dnn')
    pic.ball((snout[0] + .5, snout[1] + .5), 1.8, 1.5, 'kd', edge=False)
    pic.dot(snout[0] + 1.5, snout[1], 'k')                                                # nostril
    eye = 'Y' if p.glare > .5 else 'R'
    pic.dot(head[0] + 1.5, head[1] - 1, eye)
    if p.glare > .5:
        pic.dot(head[0] + 2.5, head[1] - 1, 'R')
    horn(pic, (head[0] - 1, head[1] - 2.5), p.lower)
    if p.wounded:
        wound(pic, (mix(r.hips, r.withers, .5)[0] - 2, r.withers[1] + 3), 3.2, seed=11)
        wound(pic, (head[0], head[1] + 1), 2.0, seed=12, drip=1)
    if p.daze:
        for k in range(3):
            a = p.stars * math.tau + k * math.tau / 3
            pic.stamp('.Y. YWY .Y.', head[0] - 1 + 5 * math.cos(a), head[1] - 10 + 1.5 * math.sin(a))
    return pic.outline()


def corpse(p: Pose):
    """It sinks to its knees and rolls onto its back, legs in the air; the corpse is placed on the floor line."""
    f = p.fall
    standing = ram(replace(p, fall=0, lower=.5 * f, tuck=.6 * min(1, f * 2)))
    pic = Picture(60, 48, (30, 30 + FLOOR))
    if f < .5:
        pic.put(standing, 0, -FLOOR + 4 * f)
    else:
        lying = turned(standing, quarter=2, floor=FLOOR)  # rolled onto its back, legs in the air
        pic.put(lying, 0, -FLOOR)
    if p.wounded:
        pool = (pic.y > -1.6) & (pic.y < 0) & (abs(pic.x) < 4 + 10 * f)
        pic.fill(pool & ~pic.solid(), 'r')
    return pic.outline()


STAND = Pose()


def stand(t):
    return replace(STAND, breathe=.5 + .5 * math.sin(t * math.tau), lower=.1 * max(0, math.sin(t * math.tau * 2)))


def run(t, **more):
    return replace(STAND, step=t, gallop=True, lower=.8, lift=1.2 * abs(math.sin(t * math.tau)), **more)


def windup(**more):
    """Seven images: it rears back, lowers its horns and paws the ground twice, the eye lighting."""
    a = replace(STAND, **more)
    back = replace(a, rear=1, lower=.4, glare=1)
    paw = replace(back, paw=1, lower=.7)
    down = replace(a, lower=1, rear=.6, glare=1)
    return keys((0, a), (2, back, 'in'), (3, paw), (4, back), (5, paw), (6, down))


def jump(**more):
    a = replace(STAND, **more)
    return [replace(a, rear=.8, tuck=.2), replace(a, lift=4, tuck=1), replace(a, lift=2, tuck=.6, lower=.3),
            replace(a, rear=.4, tuck=.1)]


def dazed(**more):
    return [replace(STAND, daze=1, lower=.2, stars=i / 2, breathe=i, **more) for i in range(2)]


def drift(**more):
    """Twelve images: braced against the skid (0-5), then the head and body swing round (6-11, drawn already
    facing the new way, since the game flips it when the turn is done)."""
    brake = [replace(STAND, skid=min(1, i / 2), lower=.5 - .08 * i, rear=.5, **more) for i in range(6)]
    swing = [mirrored(ram(replace(STAND, skid=1 - i / 5, rear=.4 - .06 * i, lower=.2 + .1 * i, **more))) for i in range(6)]
    return [ram(q) for q in brake] + swing


def looks(name, poses, rate=10):
    yield Sprite(name, [ram(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [ram(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def plate():
    """The iron plate: a riveted, dented shield of dark iron, 16 x 16 (the ram stretches it to 24 tall)."""
    pic = Picture(18, 18, (9, 9))
    pic.cloth([(-5, -7), (4, -7), (6, -4), (6, 4), (4, 7), (-5, 7), (-6, 4), (-6, -4)], 'kddsW', folds=1)
    for y in (-4, 0, 4):
        pic.dot(-3, y, 'W')
        pic.dot(3, y, 'W')
    pic.line((-4, 2), (0, 3), 'k')
    return pic.outline()


def sprites():
    yield from looks('spr_ram_stand', cycle(8, stand), rate=3)
    yield from looks('spr_ram_run', cycle(8, run), rate=15)
    yield from looks('spr_ram_jump', jump())
    yield from looks('spr_ram_windup', windup(), rate=10)
    yield from looks('spr_ram_dazed', dazed(), rate=3)
    yield Sprite('spr_ram_drift', drift(), box=BOX, rate=11)
    yield Sprite('spr_ram_drift_w', drift(wounded=True), box=BOX, rate=11)
    yield Sprite('spr_ram_armor', [plate()], box=(-8, -8, 8, 8))
    yield Sprite('spr_ram_appear', [dissolve(ram(replace(STAND, lower=.5)), 1 - i / 7, seed=13) for i in range(8)], box=BOX)
    for k, side in ((1, .0), (2, .5)):
        frames = [ram(replace(STAND, fall=f, lower=side)) for f in (.1, .35, .6, .85, 1)]
        yield Sprite(f'spr_ram_corpse{k:02}', frames, rate=12)
        yield Sprite(f'spr_ram_splat{k:02}', [ram(replace(STAND, fall=1, lower=side, wounded=True))])
