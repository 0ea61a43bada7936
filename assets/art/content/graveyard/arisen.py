"""The arisen: a hunched corpse in burial rags, grey-green skin drawn over its bones, a slack jaw and two dim
yellow eyes. It claws its way out of its grave, shambles with its arms hanging, and punches with a lunge
of both fists, its rotten weight thrown behind them.

Every frame is arisen(pose). The origin is 16 px above the floor; the box bottom is the floor in every look.
The palette swaps its skin and its rags: each arisen wears one row.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Palette, Picture, Sprite, biped, cycle, keys, mix, replace, settle, turned

FLOOR = 16
BOX = (-6, -12, 6, FLOOR)
BODY = BipedBody(thigh=6.5, shin=6.5, spine=10, neck=2, upper_arm=6, forearm=6.5, shoulder_width=3)
SOLE = FLOOR - 1.8
SKIN = 'dgG'
RAGS = 'kns'


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 1.0)
    lean: float = 18.0
    nod: float = 30.0
    feet: tuple = ((-3.0, SOLE), (3.0, SOLE))
    hands: tuple = ((4.0, 11.0), (6.0, 12.0))
    jaw: float = 0.3   # 0 shut, 1 hanging open
    sink: float = 0.0  # px below the ground, while it climbs out
    swipe: float = 0.0  # the arc a punch leaves in the air


def head(pic, at, p):
    hx, hy = at
    pic.ball((hx, hy - 2), 4.2, 4.0, SKIN, dither=.4)
    pic.line((hx - 4, hy - 5), (hx - 1, hy - 6), 'k')                  # the last wisps of hair
    pic.dot(hx - 3, hy - 3, 'k')
    pic.dot(hx + 2, hy - 3, 'Y')                                         # the eyes, sunk deep
    pic.dot(hx + 3, hy - 3, 'k')
    pic.dot(hx + 1, hy - 2, 'k')
    drop = round(1 + 2 * p.jaw)
    pic.box(hx, hy - .5, 4, drop + 1, 'k')                               # the slack mouth
    pic.line((hx + 1, hy + drop), (hx + 3, hy + drop), 'd')
    pic.dot(hx + 2, hy, 'W')                                             # a tooth


def arisen(p: Pose):
    pic = Picture(72, 60, (24, 36))
    p2 = replace(p, hip=(p.hip[0], p.hip[1] + p.sink), feet=tuple((f[0], f[1] + p.sink) for f in p.feet))
    r = biped(p2, BODY)
    # The far arm hangs behind the body.
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [1.6, 1.3, 1.4], 'dg')
    for k in (0, 1):
        pic.limb([r.hip, r.knees[k], r.feet[k]], [2.0, 1.6, 1.2], 'dg' if k == 0 else SKIN)
        f = r.feet[k]
        pic.limb([(f[0] - 1, f[1] + .3), (f[0] + 2, f[1] + .7)], [1.2, 1.0], 'kd')
    # The burial shirt, torn to ribbons at the hem, and the ribs showing through a rent.
    chest, hip = r.chest, r.hip
    pic.limb([hip, mix(hip, chest, .5), chest], [3.2, 3.6, 3.8], RAGS, dither=.3)
    for i in range(3):
        hx = hip[0] - 2.5 + 2.5 * i
        pic.line((hx, hip[1] + 1), (hx - .5, hip[1] + 3 + (i % 2)), 'n')
    for t in (.45, .6, .75):
        a = mix(hip, chest, t)
        pic.line((a[0] - .5, a[1]), (a[0] + 2.5, a[1] - .5), 's')
    # The near arm, long and bony, with a clawed fist.
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [1.8, 1.5, 1.6], SKIN)
    hx, hy = r.hands[1]
    pic.ball((hx, hy), 1.8, 1.6, SKIN)
    pic.dot(hx + 1, hy + 1, 'W')
    head(pic, r.head, p)
    pic.outline()
    if p.swipe > 0:
        # The blow's arc, ahead of the fist out to the end of its reach.
        for i in range(10):
            a = math.radians(-50 + 100 * i / 9)
            px, py = hx - 2 + 22 * p.swipe * math.cos(a) * 0.8, hy - 1 + 7 * math.sin(a)
            pic.dot(px, py, 'W' if i % 3 else 'Y')
            pic.dot(px - 2, py, 's')
    if p.sink > 0:
        bury(pic, p.sink)
    return pic


def bury(pic, sink):
    """Cuts the figure off at the ground and heaps loose earth around it."""
    pic.px[(pic.y > FLOOR)] = 255
    w = 6 + min(sink, 12) * .4
    pic.ball((0, FLOOR + 1), w + 2, 3, 'knn', dither=.5)
    for i, dx in enumerate((-w, -w / 2, w / 2, w)):
        pic.dot(dx, FLOOR - 1 - (i % 2), 'n')
    pic.px[(pic.y > FLOOR + 2)] = 255
    pic.outline()


def mound(t, seed=0):
    """The grave heaving open: the earth bulges, cracks and throws out clods; a hand breaks through late."""
    pic = Picture(72, 60, (24, 36))
    rise = 2 + 3 * min(1, t * 1.6)
    pic.ball((0, FLOOR), 9 + 2 * t, rise, 'knn', dither=.5)
    pic.line((-8, FLOOR), (8, FLOOR), 'n')
    if t > .25:
        for i in range(3):
            a = (i - 1) * 3 + (seed % 2)
            pic.line((a, FLOOR - rise + 1), (a + 1, FLOOR - 1), 'k')
    if t > .4:
        for i in range(4):
            ang = math.radians(40 + 100 * i / 3)
            d = 4 + 10 * (t - .4)
            pic.dot(d * math.cos(ang) * 1.4, FLOOR - rise - d * math.sin(ang), 'n')
    if t > .55:
        # Fingers, then the hand, then the crown of the head.
        up = (t - .55) / .45
        hx, hy = 3, FLOOR - rise - 6 * up
        pic.limb([(hx - 1, FLOOR - 1), (hx, hy)], [1.3, 1.4], SKIN)
        for j in range(3):
            pic.line((hx - 1 + j, hy), (hx - 1 + j * 1.3, hy - 2 - up), 'G')
        if up > .6:
            pic.ball((-2, FLOOR - rise), 3.5, 2 * (up - .5), SKIN)
            pic.dot(-3, FLOOR - rise - 1, 'k')
    pic.px[(pic.y > FLOOR + 2)] = 255
    return pic.outline()


STAND = Pose()


def idle(t):
    s = math.sin(t * math.tau)
    return replace(STAND, hip=(0, 1 + .4 * s), lean=18 + 3 * s, nod=30 - 8 * s, jaw=.3 + .3 * s,
                   hands=((4, 11 + s), (6, 12 - s)))


def walk(t):
    """A dragged shamble: one stiff leg thrown forward, the other scraped after it."""
    a = math.sin(t * math.tau)
    lift = max(0, math.sin(t * math.tau)) * 1.5
    lift2 = max(0, -math.sin(t * math.tau)) * .8
    feet = ((-4 * a, SOLE - lift2), (4 * a, SOLE - lift))
    return replace(STAND, hip=(0, 1 + .6 * abs(a)), lean=20 + 4 * a, nod=30 + 6 * a, feet=feet,
                   hands=((6 - 3 * a, 8 + abs(a)), (8 + 3 * a, 7)), jaw=.5)


def attack():
    """Fourteen images: 0-5 it draws both fists back and rears up; 6-13 the lunge, the blow at 7 and 8 (the
    fist out at its farthest, with the arc of the swing ahead of it), and the slump back."""
    rear = replace(STAND, lean=-8, nod=-10, hip=(-1, 1), hands=((-6, 2), (-8, -2)), jaw=1)
    rear2 = replace(rear, lean=-12, hands=((-7, 0), (-9, -5)))
    lunge = replace(STAND, lean=38, nod=20, hip=(2, 2), feet=((-5, SOLE), (6, SOLE)), hands=((10, 4), (18, 2)), jaw=1)
    hit = replace(lunge, hands=((12, 5), (20, 3)), swipe=1)
    wind = keys((0, STAND), (4, rear, 'in'), (5, rear2))
    strike = [lunge, hit, replace(hit, swipe=.6)] + keys((0, replace(lunge, hands=((10, 8), (14, 8)))), (4, STAND))
    return wind + strike


def rise_out():
    """Ten images: it hauls itself out of the earth, from its shoulders to standing, clods falling away."""
    frames = []
    for i in range(10):
        t = i / 9
        sink = 22 * (1 - t) ** 1.3
        claw = replace(STAND, lean=40 * (1 - t) + 18 * t, hands=((8 - 4 * t, 6 + 5 * t), (10 - 4 * t, 2 + 10 * t)),
                       sink=sink, jaw=.8)
        frames.append(arisen(claw))
    return frames


def corpse():
    """Eight images: it folds at the knees, topples forward and falls apart; the last is the heap it leaves,
    bones and a grey rag, the same in every palette."""
    frames = []
    for i in range(7):
        t = i / 6
        p = replace(STAND, lean=18 + 60 * t, nod=30 + 30 * t, hip=(1 * t, 1 + 8 * t),
                    feet=((-4 - 2 * t, SOLE), (3 + 3 * t, SOLE)), hands=((6, 12), (8, 12 - 3 * t)), jaw=1)
        pic = arisen(p)
        if t > .7:
            pic = settle(turned(pic, -1, FLOOR), FLOOR)
        frames.append(pic)
    heap = Picture(72, 60, (24, 36))
    heap.ball((0, FLOOR - 1), 8, 2.5, 'dss', dither=.4)
    heap.limb([(-7, FLOOR - 2), (1, FLOOR - 3)], [1, 1], 'sW')
    heap.limb([(2, FLOOR - 1), (9, FLOOR - 3)], [1, 1], 'sW')
    heap.ball((-3, FLOOR - 4), 2.6, 2.2, 'sW')
    heap.dot(-2, FLOOR - 4, 'k')
    heap.dot(-4, FLOOR - 4, 'k')
    frames.append(heap.outline())
    return frames


def sprites():
    yield Sprite('spr_arisen_stand', [arisen(p) for p in cycle(4, idle)], box=BOX, rate=3)
    yield Sprite('spr_arisen_walk', [arisen(p) for p in cycle(8, walk)], box=BOX, rate=7.5)
    yield Sprite('spr_arisen_turn', [arisen(replace(STAND, lean=5, nod=0, hands=((0, 12), (2, 12))))], box=BOX, rate=1)
    yield Sprite('spr_arisen_attack', [arisen(p) for p in attack()], box=BOX, rate=10)
    yield Sprite('spr_arisen_arise0', [mound(i / 7, i) for i in range(8)], box=BOX, rate=10)
    yield Sprite('spr_arisen_arise1', rise_out(), box=BOX, rate=12)
    yield Sprite('spr_arisen_corpse', corpse(), box=BOX, rate=12)
    # Row 1 a drowned blue corpse in grey, row 2 a leathery brown one in a red shroud, row 3 a pale one in black.
    yield Palette('spr_arisen_palette', 'dgGns', ['dbBds', 'nnRrR', 'dssdk'])
