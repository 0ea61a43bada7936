"""The acid spitter: a bloated, hunch-backed shambler in grey rags, its skin a sickly yellow-green, a huge
glowing green goitre under its jaw that swells as it gathers a spit. Acid drips from its chin. The glob, the
puddle and the graveyard coffin it bursts from belong here too.

The origin is 17 px above the floor, as for every human-sized walker; the box bottom is the floor.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, cycle, dissolve, mix, replace, stride, wound

FLOOR = 17
BOX = (-6, -12, 7, FLOOR)
BODY = BipedBody(thigh=7, shin=7, spine=9, neck=2, upper_arm=6, forearm=6, shoulder_width=3)
SOLE = FLOOR - 2.9


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 3.0)
    lean: float = 28.0
    nod: float = 0.0
    feet: tuple = ((-3.5, SOLE), (3.5, SOLE))
    hands: tuple = ((2.0, 11.0), (7.0, 11.0))
    swell: float = 0.0     # the goitre filling with acid, 0..1
    gape: float = 0.0      # the jaw open
    look: float = 0.0      # head tilt: -1 down, 1 up
    wounded: bool = False


def spitter(p: Pose):
    pic = Picture(48, 48, (24, 28))
    r = biped(p, BODY)
    far, near = 0, 1
    pic.limb([r.shoulders[far], r.elbows[far], r.hands[far]], [2.2, 2.0, 1.8], 'gnY')
    for k in (far, near):
        pic.limb([r.hip, r.knees[k], r.feet[k]], [2.6, 2.2, 1.8], 'dds' if k == far else 'dss')
        pic.limb([(r.feet[k][0] - 1, r.feet[k][1]), (r.feet[k][0] + 2.5, r.feet[k][1] + .4)], [1.4, 1.2], 'gY')
    pic.ball(mix(r.hip, r.chest, .5), 5.6, 6.5, 'kdds')                    # the rag-wrapped trunk
    pic.ball((r.chest[0] - 3, r.chest[1] - 1), 4.5, 3.8, 'dds')             # the hump
    pic.limb([r.shoulders[near], r.elbows[near], r.hands[near]], [2.0, 1.8, 1.7], 'gGY')
    hx, hy = r.head[0] + 2.5, r.head[1] + 1 - 2 * p.look
    g = 2.6 + 2.6 * p.swell
    pic.ball((hx + .5, hy + 4 + p.swell), g, g * .9, 'gGGY')               # the goitre
    pic.ball((hx, hy), 3.4, 3.0, 'gGY')                                     # the head
    pic.dot(hx + 1.5, hy - 1 - p.look, 'R')
    pic.dot(hx - .5, hy - 1.2 - p.look, 'R')
    jaw = (hx + 3 + 1.5 * p.gape, hy + 1.5 + 2 * p.gape * (1 - p.look))
    pic.limb([(hx + 1.5, hy + 1.5), jaw], [1.1, .9], 'kg')
    if p.gape:
        pic.ball((hx + 3, hy + .5 - p.look), 1 + p.gape, 1 + .6 * p.gape, 'gGY', edge=False)
    pic.dot(jaw[0], jaw[1] + 1.5, 'G')                                       # a drip
    if p.wounded:
        wound(pic, (r.chest[0], r.chest[1] + 4), 2.8, seed=2)
        wound(pic, (r.hip[0] + 1, r.hip[1] + 2), 2.2, seed=3, drip=2)
    return pic.outline()


STAND = Pose()


def stand(t, **more):
    s = math.sin(t * math.tau)
    return replace(STAND, hip=(0, 3 + .5 * s), swell=.1 + .1 * s, **more)


def walk(t, **more):
    feet = tuple(stride(t + o, 3.5, 1.5, SOLE) for o in (.5, 0))
    sw = math.sin(t * math.tau)
    return replace(STAND, feet=feet, hands=((3 - sw, 11), (5 + sw, 10)), lean=28 + 3 * sw, **more)


def spit_side(**more):
    """Eight images: 0-2 it rears and the goitre fills; 3 the long hold, swollen to bursting;
    4-7 it lurches forward, jaws wide, and the glob leaves (image 4), then sags back."""
    rear = [replace(STAND, lean=28 - 10 * k, swell=.3 * k, **more) for k in (1, 2, 3)]
    hold = replace(STAND, lean=-4, swell=1, gape=.3, **more)
    out = [replace(STAND, lean=40, gape=1.6, swell=.3, hands=((6, 8), (8, 7)), **more),
           replace(STAND, lean=38, gape=1.2, swell=.2, **more),
           replace(STAND, lean=34, gape=.6, swell=.1, **more),
           replace(STAND, lean=30, **more)]
    return rear + [hold] + out


def spit_vertical(**more):
    """Eleven images: 0-7 the downward spit (head bowed at the release), 8-10 the head thrown back, jaws to the
    sky, shown in place of images 4-6 for the upward spit."""
    rear = [replace(STAND, lean=28 - 10 * k, swell=.3 * k, **more) for k in (1, 2, 3)]
    hold = replace(STAND, lean=0, swell=1, gape=.3, **more)
    down = [replace(STAND, lean=44, look=-1, gape=1.5, swell=.3, **more),
            replace(STAND, lean=42, look=-1, gape=1.1, swell=.2, **more),
            replace(STAND, lean=36, look=-.5, gape=.6, **more),
            replace(STAND, lean=30, **more)]
    up = [replace(STAND, lean=-18, look=1, gape=1.6, swell=.3, hands=((1, 9), (3, 9)), **more),
          replace(STAND, lean=-14, look=1, gape=1.1, swell=.2, **more),
          replace(STAND, lean=-6, look=.5, gape=.6, **more)]
    return rear + [hold] + down + up


def looks(name, poses, rate=8):
    yield Sprite(name, [spitter(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [spitter(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def glob(i, sideways):
    """The glob: 0 fresh, 1 stretching, 2 falling, 3 slow at the top of its arc."""
    pic = Picture(16, 20, (8, 8))
    stretch = [1, 1.3, 1.6, .8][i]
    if sideways:
        pic.ball((0, 1), 2.8 * stretch, 2.6 / stretch ** .5, 'gGY')
        pic.ball((-3 * stretch, 1), 1.2, 1, 'gG', edge=False)
    else:
        pic.ball((0, 1 + stretch), 2.6 / stretch ** .5, 2.6 * stretch, 'gGY')
        pic.ball((0, -2 * stretch + 1), 1, 1.2, 'gG', edge=False)
    pic.dot(-1, 0, 'W')
    return pic.outline()


def puddle(t):
    """A bubbling pool that shrinks and dries over its life, 8 images."""
    pic = Picture(24, 10, (12, 7))
    w = 8.5 - 5 * t
    pic.ball((0, -.5), w, 1.6 - .6 * t, 'gGY')
    for k, dx in enumerate((-4, 1, 5)):
        if (k + int(t * 8)) % 3 and w > abs(dx) + 1:
            pic.ball((dx * w / 8.5, -1.5), .9, .9, 'GY', edge=False)
    return pic.outline()


def coffin(burst):
    """An upright coffin bulging as something shoves at its lid, cracks spreading, acid seeping out."""
    pic = Picture(32, 50, (16, 28))
    shove = math.sin(burst * math.pi * 6) * burst
    pts = [(-5, -15), (5, -15), (8, -7), (6, 16.5), (-6, 16.5), (-8, -7)]
    pic.cloth(pts, 'knnY', folds=0)
    pic.line((-6, -8 + shove), (6, -8 - shove), 'k')
    pic.line((0, -14), (0, 13), 'n')
    for k in range(int(burst * 6)):
        a = (-5 + k * 2, -12 + k * 4)
        pic.line(a, (a[0] + 3, a[1] + 2), 'k')
        pic.dot(a[0] + 1, a[1] + 3, 'G')
    if burst > .5:
        pic.fill((pic.y > 14) & (pic.y < 17) & (abs(pic.x) < 8 * burst), 'g')
    return pic.outline()


def broken_coffin():
    pic = Picture(40, 28, (20, 10))
    pic.cloth([(-12, 10), (-6, 6), (4, 8), (13, 12), (12, 16), (-12, 16)], 'knnY')
    pic.cloth([(-5, 9), (0, 3), (3, 9)], 'knn')
    pic.fill((pic.y > 14) & (pic.y < 16.5) & (abs(pic.x) < 11), 'g')
    return pic.outline()


def sprites():
    yield from looks('spr_acid_spitter_stand', cycle(2, stand), rate=2)
    yield from looks('spr_acid_spitter_walk', cycle(6, walk), rate=6)
    yield from looks('spr_acid_spitter_spit', spit_side())
    yield from looks('spr_acid_spitter_spit_up', spit_vertical())
    yield Sprite('spr_acid_spitter_ash', [dissolve(spitter(STAND), i / 6, seed=8) for i in range(6)], box=BOX, rate=12)
    yield Sprite('spr_acid_shot_v', [glob(i, False) for i in range(4)], box=(-3, -3, 4, 7))
    yield Sprite('spr_acid_shot_h', [glob(i, True) for i in range(4)], box=(-3, -3, 4, 7))
    yield Sprite('spr_acid_puddle', [puddle(i / 8) for i in range(8)], box=(-8, -3, 8, 1))
    yield Sprite('spr_acid_coffin', [coffin(i / 7) for i in range(8)], box=(-8, -15, 8, 17))
    yield Sprite('spr_acid_coffin_broken', [broken_coffin()])
