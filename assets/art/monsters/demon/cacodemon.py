"""The cacodemon: a bloated, horned gasbag of dark blue hide with a single yellow eye, ragged membrane fins
on its flanks and a fringe of tendrils hanging beneath. Its wide mouth splits open for a long breath while a
magenta fire gathers behind its teeth, then it spits.

Every frame is caco(pose). The origin is the middle of the bag; the box is the bag itself in every look.
Front view: the hero straight above or below. Three-quarter view: turned to the right (mirrored by the game).
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, dissolve, keys, mix, replace, wound

BOX = (-10, -10, 11, 11)
R = 10.5


@dataclass(frozen=True)
class Pose:
    side: float = 1.0      # 0 front, 1 three-quarter
    bob: float = 0.0       # the bag rising and sinking
    fin: float = 0.0       # -1 fins up .. 1 fins down
    sway: float = 0.0      # the tendrils swinging
    mouth: float = 0.0     # 0 shut .. 1 gaping
    fire: float = 0.0      # the glow gathering in the mouth
    squint: float = 0.0    # the eye narrowing in the wind-up
    wounded: bool = False
    squash: float = 0.0    # the corpse: 0 round .. 1 flat on the floor


def fins(pic, p, cy, far):
    """Ragged bat-like membranes on both flanks; the far one is smaller in the turned view."""
    for side in (-1, 1):
        if far != (side == -1 and p.side > .5):
            continue
        scale = .6 if (side == -1 and p.side > .5) else 1
        root = (side * (R - 2) - p.side * 2, cy - 1)
        tip = (root[0] + side * 8 * scale, root[1] - 5 * scale + 7 * p.fin * scale)
        low = (root[0] + side * 6 * scale, root[1] + 4 * scale + 3 * p.fin * scale)
        mid = mix(tip, low, .5)
        pts = [root, tip, (mid[0] - side * 1.5, mid[1]), low, (root[0], root[1] + 4)]
        pic.cloth(pts, 'kmM', folds=1, phase=p.fin)
        pic.line(root, tip, 'n')
        pic.line(mix(root, tip, .3), (mid[0] - side * 1.5, mid[1]), 'm')      # a rib of the membrane
        pic.dot(tip[0] + side * .5, tip[1] - .5, 'W')                        # the claw at its tip


def tendrils(pic, p, cy):
    for k, dx in enumerate((-6, -2.5, 1, 4.5, 7.5)):
        dx -= p.side * 2
        s = math.sin(p.sway * math.tau + k * 1.3)
        base = (dx, cy + R - 3)
        k = 1 - .8 * p.squash       # a dead one's tendrils lie curled under it
        pic.limb([base, (dx + 1.5 * s, cy + R - 3 + 6 * k), (dx + 3 * s, cy + R - 3 + (10 - abs(dx) * .25) * k)],
                 [1.5, 1.1, .6], 'bB')


def caco(p: Pose):
    pic = Picture(48, 48, (24, 22))
    cy = p.bob
    fins(pic, p, cy, far=True)
    tendrils(pic, p, cy)
    ry = R * (1 - .45 * p.squash)
    rx = R * (1 + .3 * p.squash)
    cy += R * .45 * p.squash
    pic.ball((0, cy), rx, ry, 'bbBBC', dither=.6)
    for k, (sx, sy) in enumerate(((-6, 3), (-3.5, 6.5), (5.5, 4.5), (-7.5, -2), (2, 7.5))):   # warts and blotches on the hide
        at = (sx * rx / R, cy + sy * ry / R)
        pic.ball(at, 1.4, 1.1, 'bB' if k % 2 else 'bC', edge=False)
    # Bony ridges on the crown and two horns sweeping forward.
    ex = 3.2 * p.side                   # where the face looks: centred in front, toward the right turned
    for side in (-1, 1):
        hx = ex + side * 5.5
        reach = 1 if side > 0 or p.side < .5 else .7
        pic.limb([(hx, cy - ry + 3), (hx + side * 3 * reach, cy - ry - 2), (hx + side * 2 * reach + 1.5 * p.side, cy - ry - 6)],
                 [1.8, 1.2, .5], 'dsW')
    if not p.squash:
        # The eye: a yellow globe with a slit, narrowing as it winds up.
        open_ = 1 - .6 * p.squint
        pic.ball((ex, cy - 3), 4.2, 3.6 * open_, 'nYYW')
        pic.box(ex - .8, cy - 3 - 3 * open_, 1.6, 6 * open_, 'k')
        pic.dot(ex - 1.5, cy - 5, 'W')
        pic.line((ex - 5, cy - 6.5 - p.squint), (ex + 4.5, cy - 7 + p.squint * .5), 'k')   # a heavy brow
        # The mouth: a wide dark gash with teeth, opening downward; the fire lights it from within.
        w = 6.5 - 1.5 * p.side
        h = .8 + 4.5 * p.mouth
        my = cy + 4
        pic.ball((ex + .5 * p.side, my + h / 2), w + .6, h / 2 + 1.2, 'kk', edge=False)   # black lips
        pic.ball((ex + .5 * p.side, my + h / 2), w, h / 2 + .5, 'kkr' if p.fire < .3 else 'rRM', edge=False)
        if p.fire > .15:
            f = p.fire
            pic.ball((ex + .5 * p.side, my + h / 2), 1.2 + 3 * f, .6 + 2.2 * f * p.mouth + .4, 'mMW', edge=False)
            if f > .8:
                pic.dot(ex + .5 * p.side, my + h / 2, 'W')
        for t in range(-2, 3):
            tx = ex + .5 * p.side + t * w / 2.8
            pic.dot(tx, my, 'W')
            if abs(t) == 1:
                pic.dot(tx, my + 1, 'W')                                    # two long fangs
            if p.mouth > .3:
                pic.dot(tx + .7, my + h, 'W')
    else:
        pic.line((ex - 3, cy - 2), (ex + 3, cy - 2), 'n')   # the eye shut in death
    if p.wounded:  # a torn cheek, a snapped horn tip and blood running down the hide
        wound(pic, (ex - 6, cy + 1), 3.2, seed=1, drip=3)
        wound(pic, (ex + 6.5, cy - 4), 2.4, seed=2, drip=2)
        pic.recolour({'W': 'd'}, mask=(pic.y < cy - R - 3) & (pic.x > ex))
    fins(pic, p, cy, far=False)
    return pic.outline()


STAND = Pose()


def drift(i, n, side, **more):
    t = i / n
    return replace(STAND, side=side, bob=round(math.sin(t * math.tau) * 1.2), fin=math.sin(t * math.tau + .8),
                   sway=t, **more)


def spit(side, **more):
    """Twelve images: 0-8 the wind-up (eye narrowing, jaw dropping, fire swelling), 9-11 the mouth wide and
    white-hot; the game plays 8 back to 0 after the shot."""
    shut = replace(STAND, side=side, **more)
    wide = replace(shut, mouth=1, fire=1, squint=1, fin=-1)
    poses = keys((0, shut), (4, replace(shut, mouth=.35, fire=.2, squint=.6, fin=-.4)), (8, replace(wide, fire=.8)),
                 (11, wide))
    return [replace(q, bob=-(k % 2) * (k > 8)) for k, q in enumerate(poses)]


def looks(name, poses, rate=10):
    yield Sprite(name, [caco(p) for p in poses], box=BOX, mask='ellipse', rate=rate)
    yield Sprite(name + '_w', [caco(replace(p, wounded=True)) for p in poses], box=BOX, mask='ellipse', rate=rate)


def corpse(f, blood=0):
    """The bag sagging as it drops, then lying flat; the origin is on the floor."""
    body = caco(replace(STAND, side=.6, squash=f, fin=1, wounded=True, mouth=.4))
    pic = Picture(48, 48, (24, 36))
    pic.put(body, 0, -R - 2 + R * .9 * f)
    if blood:
        pool = (pic.y > -1.5) & (pic.y < 0) & (abs(pic.x) < 9 + 6 * blood) & ~pic.solid()
        pic.fill(pool, 'r')
        pic.fill(pool & (pic.y < -.8), 'R', .5)
    return pic


def appear(i, n):
    """Out of a dark swirl the bag swells into being."""
    t = (i + 1) / n
    pic = caco(replace(STAND, side=1, fin=-1 + 2 * t))
    out = dissolve(pic, 1 - t, seed=7, embers='mM', rise=False)
    for k in range(6):
        a = k * math.tau / 6 + t * 4
        r = 14 * (1 - t) + 3
        out.dot(r * math.cos(a), r * math.sin(a), 'M' if k % 2 else 'm')
    return out


def fireball(i):
    pic = Picture(20, 20, (10, 10))
    flick = (i % 2) * .6
    pic.ball((0, 0), 4.5 + flick, 4 + flick, 'mMW', edge=False)
    pic.ball((-.5, -.5), 2, 2, 'MWW', edge=False)
    for k in range(4):
        a = k * math.tau / 4 + i * .8
        pic.dot(5.5 * math.cos(a), 5.5 * math.sin(a), 'M')
    return pic.outline()


def sprites():
    yield from looks('spr_caco_float', [drift(i, 8, 0) for i in range(8)])
    yield from looks('spr_caco_float_side', [drift(i, 8, 1) for i in range(8)])
    yield from looks('spr_caco_attack', spit(0))
    yield from looks('spr_caco_attack_side', spit(1))
    yield Sprite('spr_caco_appear', [appear(i, 8) for i in range(8)], box=BOX)
    yield Sprite('spr_caco_fireball', [fireball(i) for i in range(4)], box=(-4, -4, 5, 5), mask='ellipse')
    yield Sprite('spr_caco_corpse', [corpse(f) for f in (.1, .3, .5, .7, .85, 1)], box=(-11, -14, 12, 0))
    yield Sprite('spr_caco_splat', [corpse(1, blood=1)])
