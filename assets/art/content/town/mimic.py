"""The mimic: an old iron-banded sea chest that is no chest. Its lid is a jaw lined with yellow fangs, a long
purple tongue lolls out of it, two red eyes glare from the dark inside, and it stands on four spindly, jointed
legs of grey flesh. Dormant it is only a chest that twitches now and then; woken it splits open and rises.

Side views face right. The origin is the middle of the chest; the legs stand on the floor 18 px below it.
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, dissolve, mix, noise, replace, wound

FLOOR = 18
BOX = (-13, -13, 13, FLOOR)


@dataclass(frozen=True)
class Pose:
    side: bool = True
    lid: float = 0.0      # 0 shut .. 1 wide open (degrees of gape)
    legs: float = 1.0     # 0 folded under (a chest on the floor) .. 1 standing
    crouch: float = 0.0   # sinking onto its legs before a leap
    lean: float = 0.0     # tipped forward (a dash) or back (negative)
    stride: float = 0.0   # leg phase
    tongue: float = 0.0
    eyes: float = 1.0
    shake: float = 0.0    # the dormant chest's twitch
    wounded: bool = False
    slump: float = 0.0    # dying


def chest(pic, p, cx, cy):
    """The chest's body at (cx, cy): the box, its bands and lock; the lid hinged at the back."""
    w, h = (24, 12) if p.side else (26, 12)
    top = cy - 2
    pic.box(cx - w / 2, top, w, h, 'n')
    pic.box(cx - w / 2, top + h - 2, w, 2, 'r')            # shadowed foot of the planks
    for k in range(1, 4):                                  # plank seams
        pic.line((cx - w / 2 + 1, top + 3 * k), (cx + w / 2 - 1, top + 3 * k), 'r')
    for bx in ((-8, 8) if not p.side else (-9, 7)):        # iron bands with rivets
        pic.box(cx + bx - 1.5, top, 3, h, 'd')
        pic.dot(cx + bx, top + 2, 's')
        pic.dot(cx + bx, top + h - 3, 's')
    if not p.side:
        pic.box(cx - 2, top + 1, 4, 5, 'Y')                # the lock plate
        pic.dot(cx, top + 3, 'k')
    # The inside of the maw and the lid.
    gape = 14 * p.lid
    hinge = (cx - w / 2, top) if p.side else (cx, top)
    if p.lid > .05:
        pic.box(cx - w / 2 + 2, top - gape * .6, w - 4, gape * .6 + 1, 'k')
        for k in range(-w // 2 + 3, w // 2 - 2, 3):        # lower fangs
            pic.stamp('Y', cx + k, top - 1)
        if p.eyes > 0:
            for ex in ((-4, 3) if p.side else (-5, 4)):
                pic.dot(cx + ex + (3 if p.side else 0), top - gape * .35, 'R' if p.eyes > .5 else 'r')
        if p.tongue:
            tip = (cx + (w / 2 + 6 * p.tongue if p.side else 2), top + 6 * p.tongue)
            pic.limb([(cx + (2 if p.side else 0), top - 1), mix((cx, top), tip, .6), tip], [2, 1.6, 1], 'mM', edge=False)
    # The lid: a slab rotated up about the back hinge (side) or lifted straight up (front).
    lid_h = 5
    if p.side:
        a = math.radians(-55 * p.lid)
        corners = [(0, 0), (w, 0), (w, -lid_h), (0, -lid_h)]
        pts = [(hinge[0] + u * math.cos(a) - v * math.sin(a), hinge[1] + u * math.sin(a) + v * math.cos(a)) for u, v in corners]
        pic.cloth(pts, 'rnnY', folds=0)
        mouth_a, mouth_b = pts[0], pts[1]
        if p.lid > .05:
            for k in range(2, int(w) - 1, 3):              # upper fangs
                fx_, fy_ = mix(mouth_a, mouth_b, k / w)
                pic.line((fx_, fy_), (fx_ + .5, fy_ + 2), 'W')
        pic.line(pts[0], pts[1], 'd')
    else:
        ly = top - gape * .6
        pic.box(cx - w / 2 - 1, ly - lid_h, w + 2, lid_h, 'n')
        pic.box(cx - w / 2 - 1, ly - lid_h, w + 2, 1.5, 'Y')
        pic.box(cx - 9.5, ly - lid_h, 3, lid_h, 'd')
        pic.box(cx + 6.5, ly - lid_h, 3, lid_h, 'd')
        if p.lid > .05:
            for k in range(-w // 2 + 2, w // 2 - 1, 3):
                pic.stamp('W', cx + k, ly)


def mimic(p: Pose):
    pic = Picture(72, 64, (34, 40))
    legs = p.legs * (1 - .45 * p.crouch) * (1 - .8 * p.slump)
    cy = -2 + (1 - legs) * 10 + 2 * p.crouch + math.sin(p.shake * math.tau * 3) * .6
    cx = 2 * p.lean + (math.sin(p.shake * math.tau * 5) * 1 if p.shake else 0)
    if legs > .05:
        for k, (hx, ph) in enumerate(((-8, 0), (8, .5), (-4, .25), (4, .75)) if p.side else ((-9, 0), (9, .5), (-4, .25), (4, .75))):
            a = (p.stride + ph) * math.tau
            hip = (cx + hx, cy + 9)
            foot = (cx + hx * 1.3 + 3 * math.cos(a) * (p.side and p.stride != 0) - 2 * p.lean, FLOOR - .5)
            knee = (mix(hip, foot, .5)[0] + (3 if (k % 2) else -3) * (1 if p.side else 0) - (2 if hx < 0 else -2) * (not p.side),
                    mix(hip, foot, .5)[1] - 3 * legs)
            ramp = 'kd' if k >= 2 else 'ds'
            pic.limb([hip, knee, foot], [1.6, 1.1, .8], ramp, edge=False)
            pic.dot(foot[0] + .5, foot[1], 'k')
    chest(pic, p, cx, cy)
    if p.wounded:
        wound(pic, (cx - 3, cy + 3), 2.4, seed=31, drip=2)
        wound(pic, (cx + 5, cy + 6), 1.8, seed=32, drip=2)
    return pic.outline()


SIDE = Pose()
FRONT = Pose(side=False)


def closed(i):
    """Six frames: still, then a twitch of the lid, still again."""
    lid = [0, 0, .08, .15, .05, 0][i]
    return mimic(Pose(side=False, legs=0, lid=lid, eyes=0, shake=[0, .1, .3, .5, .7, 0][i]))


def awakening(i):
    """Eight frames: the chest shudders, the lid splits open on its fangs, the eyes light (frame 6, held), and it
    rises on its legs."""
    poses = [Pose(side=False, legs=0, shake=.2, eyes=0), Pose(side=False, legs=0, shake=.6, lid=.15, eyes=0),
             Pose(side=False, legs=0, lid=.4, eyes=.3), Pose(side=False, legs=.1, lid=.7, eyes=1, tongue=.5),
             Pose(side=False, legs=.3, lid=1, eyes=1, tongue=1), Pose(side=False, legs=.5, lid=.9, eyes=1, tongue=.7),
             Pose(side=False, legs=.6, lid=1, eyes=1, tongue=1, shake=.4), Pose(side=False, legs=1, lid=.3, eyes=1)]
    return mimic(poses[i])


def jump(i):
    """Nine frames: 0-4 it sinks onto its legs with the maw opening, 5 the spring, 6-8 flying forward."""
    if i < 5:
        return replace(SIDE, crouch=i / 4, lid=.2 + .15 * i, tongue=.3 * (i >= 3))
    if i == 5:
        return replace(SIDE, lean=2, lid=.9, tongue=1, legs=1)
    return replace(SIDE, lean=3, lid=1, tongue=1, stride=(i - 6) / 3 + .1)


def throw(i):
    """Ten frames: it rears back, the maw gapes and heaves, and at frame 9 it spits."""
    lean = [0, -1, -2, -2, -2.5, -2.5, -2, -1.5, -1, 2][i]
    lid = [.2, .4, .7, 1, 1, 1, 1, .9, .8, 1][i]
    return replace(SIDE, lean=lean, lid=lid, tongue=.4 if i < 9 else 0, crouch=.2 * (i in (4, 5, 6)))


def corpse(i, n=8):
    t = i / (n - 1)
    pic = mimic(replace(SIDE, slump=t, lid=.8 - .6 * t, eyes=1 - t, tongue=1, wounded=True))
    if t > .5:
        pic = dissolve(pic, (t - .5) * .6, seed=33, embers='rR', rise=False)
    return pic


def blob(i):
    pic = Picture(16, 16, (8, 8))
    s = math.sin(i / 4 * math.tau)
    pic.ball((0, 0), 3.2 + .5 * s, 3.2 - .5 * s, 'mMM', edge=False)
    pic.dot(-1, -1, 'W')
    pic.dot(2, 2, 'm')
    return pic.outline()


def puddle(i, n=6):
    pic = Picture(28, 10, (14, 5))
    w = 9 - 5 * i / n
    pic.ball((0, 1), w, 1.6, 'mM', edge=False)
    return pic.outline()


def looks(name, poses, rate, wounded=True):
    yield Sprite(name, [mimic(p) for p in poses], box=BOX, rate=rate)
    if wounded:
        yield Sprite(name + '_w', [mimic(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def sprites():
    yield Sprite('spr_mimic_chest_closed', [closed(i) for i in range(6)], box=(-13, 2, 13, FLOOR), rate=12)
    yield Sprite('spr_mimic_appear', [awakening(i) for i in range(8)], box=BOX, rate=10)
    yield from looks('spr_mimic_idle', [replace(FRONT, lid=.2), replace(FRONT, lid=.3, tongue=.3)], rate=2)
    yield from looks('spr_mimic_side_idle', [replace(SIDE, lid=.2), replace(SIDE, lid=.3, tongue=.3)], rate=2, wounded=False)
    yield from looks('spr_mimic_side_jump', [jump(i) for i in range(9)], rate=10)
    yield from looks('spr_mimic_side_throw', [throw(i) for i in range(10)], rate=8)
    yield Sprite('spr_mimic_corpse', [corpse(i) for i in range(8)], box=BOX, rate=10)
    yield Sprite('spr_mimic_blob', [blob(i) for i in range(4)], box=(-3, -3, 3, 3), rate=8)
    yield Sprite('spr_mimic_puddle', [puddle(i) for i in range(6)], box=(-8, -2, 8, 2), rate=6)
