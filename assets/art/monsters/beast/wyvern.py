"""The wyvern: a long green serpent with a pale yellow belly, a horned wedge of a head and two leathery red
wings where its shoulders would be. It flies with its tail hanging in an S; perched, it coils on the ledge with
its wings folded; to spit it rears its head back, throat swelling, then snaps it forward with its jaws wide.

Every frame is wyvern(pose). The origin is the middle of its body; the box is its coils and head in every look,
its bottom the floor it perches on.
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, dissolve, mix, replace, wound

BOX = (-8, -8, 9, 9)


@dataclass(frozen=True)
class Pose:
    flap: float = 0.0     # -1 wings up .. 1 wings down
    fold: float = 0.0     # 0 spread .. 1 folded
    t: float = 0.0        # the tail's sway
    rear: float = 0.0     # the head drawn back (wind-up)
    strike: float = 0.0   # the head snapped forward, jaws open
    perch: float = 0.0    # 1 coiled on a ledge
    front: bool = False   # turning: seen head-on
    tumble: float = 0.0   # falling: wings limp, body tipping
    wounded: bool = False
    stone: bool = False   # the statue


def body_points(p):
    """The spine from the tail tip to the neck."""
    pts = []
    if p.perch:
        for k in range(8):  # a coil lying on the floor
            a = k / 7 * math.tau * .9 + math.pi
            pts.append((-1 + 6 * math.cos(a) * (1 - k / 16), 5 + 2.8 * math.sin(a)))
    else:
        for k in range(8):
            s = k / 7
            pts.append((-12 + 11 * s + math.sin(p.t * math.tau + s * 5) * 2 * (1 - s), 9 - 12 * s + 3 * math.sin(s * 4 + p.t * 3) * (1 - s)))
    return pts


def wings(pic, p, shoulder, far):
    lift = -p.flap * 60 * (1 - p.fold) + p.tumble * 40
    for side in ((0,) if far else (1,)):
        sc = .75 if side == 0 else 1
        a = math.radians(110 + lift + (8 if side == 0 else 0))
        span = 13 * sc * (1 - .7 * p.fold)
        tip = (shoulder[0] - 4 + span * math.cos(a), shoulder[1] - 1 - span * math.sin(a))
        mid = (shoulder[0] - 8 * sc * (1 - .6 * p.fold), shoulder[1] + 2)
        pts = [shoulder, tip, mix(tip, mid, .35), (mix(tip, mid, .5)[0] + 1, mix(tip, mid, .5)[1] + 2), mid]
        pic.cloth(pts, 'rrR' if not p.stone else 'dds', folds=2, phase=p.flap)
        pic.line(shoulder, tip, 'n' if not p.stone else 'd')


def head(pic, p, neck):
    back = p.rear * 4 - p.strike * 4
    hx, hy = neck[0] + 4 - back, neck[1] - 3 + p.rear * 1.5 - p.strike
    if p.front:
        hx, hy = 0, neck[1] - 4
    skin = 'gGG' if not p.stone else 'dss'
    pic.limb([neck, (hx, hy)], [2.6, 2.2], skin)
    if p.front:
        pic.ball((hx, hy), 3.5, 3, skin)
        pic.dot(hx - 1.5, hy - .5, 'Y'), pic.dot(hx + 1.5, hy - .5, 'Y')
        pic.line((hx - 3, hy - 3), (hx - 4.5, hy - 5.5), 'W'), pic.line((hx + 3, hy - 3), (hx + 4.5, hy - 5.5), 'W')
        return
    jaw = p.strike * 3
    pic.cloth([(hx - 2, hy - 2.5), (hx + 5, hy - 1), (hx + 6, hy + .5 - jaw * .3), (hx - 1, hy + 1.5)], skin)
    pic.cloth([(hx - 1.5, hy + 1), (hx + 5, hy + 1 + jaw), (hx - 1, hy + 3)], 'gG' if not p.stone else 'ds')
    if jaw > .5:
        pic.line((hx + 1, hy + .8), (hx + 5, hy + 1 + jaw * .6), 'r')
        pic.dot(hx + 4, hy + .4, 'W')
    pic.dot(hx + 1.5, hy - 1.3, 'Y' if not p.stone else 'k')
    pic.line((hx - 1.5, hy - 2.5), (hx - 4, hy - 4.5), 'W' if not p.stone else 's')   # the horn


def wyvern(p: Pose):
    pic = Picture(48, 44, (24, 22))
    pts = body_points(p)
    neck = pts[-1] if not p.perch else (3, -1)
    shoulder = mix(pts[-2], pts[-1], .3) if not p.perch else (0, 1)
    wings(pic, p, (shoulder[0] + 1, shoulder[1] - 1), far=True)
    radii = [.8 + 2.2 * k / (len(pts) - 1) for k in range(len(pts))]
    pic.limb(pts, radii, 'gGG' if not p.stone else 'dss')
    for a, b in zip(pts[2:], pts[3:]):  # the pale belly scales
        pic.dot(*mix(a, b, .5), 'Y' if not p.stone else 's')
    if p.perch:
        pic.limb([pts[-1], neck], [2.8, 2.6], 'gGG' if not p.stone else 'dss')
    head(pic, p, neck)
    wings(pic, p, shoulder, far=False)
    if p.wounded:
        wound(pic, (shoulder[0] - 1, shoulder[1] + 3), 2.2, seed=8, drip=2)
        pic.recolour({'R': 'r'}, mask=pic.x < shoulder[0] - 6)   # a torn wing
    if p.tumble:
        pic.px = pic.px  # the whole figure tips as it drops
    return pic.outline()


def flap(i, n, **more):
    t = i / n
    return replace(Pose(), flap=math.cos(t * math.tau), t=t, **more)


def spit_poses(perch):
    """Eight images: 0-4 rearing back, throat swelling; 5 the strike, jaws wide (the gob leaves here); 6-7 back."""
    base = Pose(perch=1.0 if perch else 0.0, fold=1.0 if perch else 0.0)
    rears = [0, .3, .6, .85, 1]
    out = [replace(base, rear=r, flap=-.5 * r if not perch else 0, t=k / 8) for k, r in enumerate(rears)]
    out += [replace(base, strike=1, flap=.8 if not perch else 0, t=.6), replace(base, strike=.6, t=.7), replace(base, strike=.2, t=.8)]
    return out


def statue(i, n):
    """Grey stone; in its last images it cracks and crumbles."""
    pic = wyvern(Pose(perch=1, fold=1, stone=True))
    t = max(0, (i - (n - 4)) / 3)
    return dissolve(pic, t * .9, seed=21, embers='ds', rise=False) if t > 0 else pic


def sprites():
    yield Sprite('spr_wyvern_fly', [wyvern(flap(i, 6)) for i in range(6)], box=BOX)
    yield Sprite('spr_wyvern_perch', [wyvern(Pose(perch=1, fold=1, t=k / 2)) for k in range(2)]
                 + [wyvern(Pose(perch=1, fold=.7, t=k / 2, wounded=True, flap=.5)) for k in range(2)], box=BOX)
    yield Sprite('spr_wyvern_spit', [wyvern(p) for p in spit_poses(False)], box=BOX)
    yield Sprite('spr_wyvern_perch_spit', [wyvern(replace(p, wounded=True)) for p in spit_poses(True)], box=BOX)
    yield Sprite('spr_wyvern_fall', [wyvern(Pose(tumble=k / 3, flap=-.6 + k * .5, wounded=True, t=k / 4)) for k in range(4)], box=BOX)
    yield Sprite('spr_wyvern_turn', [wyvern(Pose(front=True, flap=math.cos(k * math.pi / 2))) for k in range(4)], box=BOX)
    yield Sprite('spr_wyvern_appear', [dissolve(wyvern(flap(0, 6)), 1 - (i + 1) / 8, seed=23, embers='gG', rise=False)
                                       for i in range(8)], box=BOX)
    yield Sprite('spr_wyvern_statue', [statue(i, 8) for i in range(8)], box=BOX)
