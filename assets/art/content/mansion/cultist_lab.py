"""The lab cultist: a stooped laboratory hand in a grey smock and a long green rubber apron, yellow gloves and
a rubber mask with red lenses and a filter snout that splits open when it bites. It throws bottles of acid.

The origin is 17 px above the floor; the box bottom is the floor in every look."""
import math
from dataclasses import dataclass, replace

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, blast, dissolve, mix, splash, wound

FLOOR = 17
BOX = (-6, -14, 7, FLOOR)
BODY = BipedBody(thigh=7.5, shin=7.5, spine=10, neck=2.5, upper_arm=5.5, forearm=5.5, shoulder_width=3)
SOLE = FLOOR - 2.9


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 2.0)
    lean: float = 18.0
    nod: float = 10.0
    feet: tuple = ((-3.0, SOLE), (3.0, SOLE))
    hands: tuple = ((4.0, 6.0), (5.0, 5.0))
    bottle: float = 0.0      # 0 none, 1 held in the near hand, 2 shaking and fizzing
    jaw: float = 0.0         # the snout split open
    wounded: bool = False
    swell: float = 0.0       # the blow-up: it bloats


def mask(pic, head, p):
    x, y = head
    pic.ball((x + .5, y - 1), 4.2 + p.swell, 4.2 + p.swell, 'kgG')
    pic.stamp('RWR\nrRr', x, y - 3)                                        # the goggles
    pic.dot(x - 2, y - 2.5, 'R')
    snout = (x + 4.5, y + .5)
    if p.jaw > 0:
        pic.limb([(x + 2, y), (x + 6, y - 1 - 2 * p.jaw)], [1.5, 1.2], 'dsd')
        pic.limb([(x + 2, y + 1.5), (x + 6, y + 2 + 2 * p.jaw)], [1.5, 1.2], 'dsd')
        pic.fill(pic.inside([(x + 3, y + .5), (x + 6.5, y - 1.5 * p.jaw), (x + 6.5, y + 1.5 + 1.5 * p.jaw)]), 'r')
        pic.dot(x + 5.5, y - .5 * p.jaw, 'W')
        pic.dot(x + 5.5, y + 1 + .5 * p.jaw, 'W')
    else:
        pic.ball(snout, 2, 1.6, 'dsd')
        pic.dot(snout[0] + 1, snout[1], 'k')


def cultist(p: Pose):
    pic = Picture(72, 64, (34, 40))
    r = biped(p, BODY)
    # The acid tank on its back, brass-banded, that feeds the bottles; its hose runs up to the mask.
    back = (r.chest[0] - 6.5, r.chest[1] + 1)
    pic.limb([back, (r.hip[0] - 6.5, r.hip[1] - 2)], [3.4, 3.2], 'dsW')
    for dy in (1, 6):
        pic.limb([(back[0], back[1] + dy - .5), (back[0], back[1] + dy + .5)], [3.6, 3.6], 'nYY')
    pic.fill(pic.inside([(back[0] - 1, back[1] + 2), (back[0] + 1, back[1] + 2), (back[0] + 1, back[1] + 5),
                         (back[0] - 1, back[1] + 5)]), 'G')                              # its gauge glass
    pic.ball((back[0], back[1] - 3), 1.8, 1.4, 'nY')
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [1.8, 1.6, 1.4], 'dds')     # far arm
    pic.ball(r.hands[0], 1.7, 1.7, 'nY')
    for k, f in zip(r.knees, r.feet):
        pic.limb([r.hip, k, f], [2.4, 2.1, 1.8], 'kdd')
        pic.ball((f[0] + 1, f[1] + 1), 2.2, 1.3, 'kd')
    pic.limb([r.hip, r.chest], [4 + p.swell, 4.5 + p.swell], 'dss')                # smock
    hem = max(r.feet[0][1], r.feet[1][1]) - 4
    pic.cloth([(r.chest[0] + 1, r.chest[1] + 1), (r.chest[0] + 4.5, r.chest[1] + 2),
               (r.hip[0] + 6 + p.swell, hem), (r.hip[0] - 1, hem + 1), (r.hip[0] - 2, r.hip[1])], 'kggG', folds=3)
    pic.line((r.hip[0] - 1, r.hip[1] - 1), (r.hip[0] + 5, r.hip[1] - 1), 'k')     # the apron's tie
    for k, c in enumerate('YYG'):                                                  # acid burns on it
        pic.dot(r.hip[0] + 2 + 2 * k, r.hip[1] + 3 + 3 * (k % 2), c)
    mask(pic, r.head, p)
    hx, hy = r.head
    for t in range(6):                                                             # the hose, ribbed
        x = mix((hx - 1, hy + 3), (r.chest[0] - 6, r.chest[1] - 2), t / 5)
        pic.dot(x[0], x[1] + (1 if 0 < t < 5 else 0), 'd' if t % 2 else 'k')
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [2, 1.8, 1.6], 'dsW')      # near arm
    pic.ball(r.hands[1], 2, 2, 'nYY')
    if p.bottle:
        bx, by = r.hands[1]
        pic.limb([(bx, by - 1), (bx, by - 5)], [1.8, 1.2], 'cGW')
        pic.dot(bx, by - 6, 'n')
        if p.bottle > 1:
            pic.dot(bx - 1, by - 8, 'G')
            pic.dot(bx + 1, by - 9, 'G')
    if p.wounded:
        wound(pic, r.chest, 1.8, seed=2, drip=2)
    return pic.outline()


def walk(t):
    s = math.sin(t * math.tau)
    return Pose(hip=(0, 2 + abs(s) * .6), feet=((-4 * s, SOLE - max(0, s) * 2), (4 * s, SOLE - max(0, -s) * 2)),
                hands=((3 - 3 * s, 7), (3 + 3 * s, 6)))


def idle(i):
    return Pose(hip=(0, 2 + i * .5), nod=10 + 4 * i)


def turn(i):
    return Pose(lean=18 - 14 * i, hands=((2, 6), (2, 6)))


def throw(i):
    """Twenty-two images: 0-5 it pulls a bottle from the apron; 6-17 it shakes it over its shoulder, fizzing;
    18 it throws; 19-21 it follows through."""
    if i <= 5:
        k = i / 5
        return Pose(hands=((3, 7), mix((5, 6), (-2, -4), k)), bottle=1 if i > 1 else 0)
    if i <= 17:
        w = math.sin(i * 2.4)
        return Pose(lean=10, hands=((4, 6), (-3 + w, -6 + w)), bottle=2, nod=0)
    k = (i - 18) / 3
    return Pose(lean=26, hands=((2, 7), mix((10, -2), (6, 6), k)), nod=14)


def bite(i):
    """Sixteen images: 0-6 it crouches and the snout parts; 7-15 it lunges, jaws wide, and recovers."""
    if i <= 6:
        k = i / 6
        return Pose(hip=(-1 * k, 2 + 2 * k), lean=18 + 12 * k, jaw=.6 * k, hands=((2, 7), (3, 6)))
    k = (i - 7) / 8
    reach = math.sin(min(1, k * 2) * math.pi / 2) * (1 - k)
    return Pose(hip=(3 * reach, 2), lean=36 * (1 - k) + 18 * k, jaw=1.2 * (1 - k), hands=((6, 4), (9 * reach + 3, 2)),
                feet=((-4, SOLE), (5 * reach + 3, SOLE)))


def blowup(i, n=10):
    """The bottle bursts in its hands: it bloats green and then bursts into gore."""
    if i < 5:
        return cultist(Pose(swell=.4 * i, hands=((4, 2), (6, 0)), bottle=2, lean=8))
    pic = Picture(72, 64, (34, 40))
    t = (i - 5) / (n - 6)
    body = cultist(Pose(lean=80 * t, hip=(0, 2 + 6 * t), hands=((6, 8), (8, 8))))
    pic.put(body, 0, 0)
    pic.put(splash(t, ramp='rR', drops=12, spread=16, height=14, seed=4), 4, 0)
    if t < .6:
        pic.put(blast(t, radius=10, ramp='gGYW'), 6, -4)
    return pic.outline()


def appear(i, n=8):
    """Acid vapour gathering where a lab cultist will stand."""
    pic = Picture(36, 44, (18, 22))
    t = (i + 1) / n
    for k in range(6):
        a = k / 6 * math.tau + t * 5
        r = 9 * (1 - t) + 3
        pic.ball((math.cos(a) * r, 12 - k * 4 * t + math.sin(a) * 2), 3, 2.5, 'kgG', edge=False)
    pic.ball((0, 15), 8 * t + 2, 2, 'kg', edge=False)
    return pic.outline()


def bottle(i):
    pic = Picture(16, 16, (8, 8))
    a = i / 4 * math.tau
    ex, ey = math.cos(a) * 3, math.sin(a) * 3
    pic.limb([(-ex, -ey), (ex, ey)], [2, 1.2], 'cGW')
    pic.dot(ex, ey, 'n')
    return pic.outline()


def splat(i, n=8):
    pic = Picture(48, 48, (24, 36))
    t = i / (n - 1)
    pic.put(blast(t, radius=14, ramp='gGYW', smoke_ramp='kgd'), 0, -6)
    pic.put(splash(t, ramp='gG', drops=10, spread=18, height=20, seed=1), 0, 0)
    return pic.outline()


def looks(name, make, n, rate=10):
    yield Sprite(name, [cultist(make(i)) for i in range(n)], box=BOX, rate=rate)
    yield Sprite(name + '_w', [cultist(replace(make(i), wounded=True)) for i in range(n)], box=BOX, rate=rate)


def sprites():
    yield from looks('spr_cultist_lab_idle', idle, 2)
    yield from looks('spr_cultist_lab_walk', lambda i: walk(i / 8), 8)
    yield from looks('spr_cultist_lab_turn', lambda i: turn(i / 2), 3)
    yield from looks('spr_cultist_lab_attack1', throw, 22)
    yield from looks('spr_cultist_lab_attack2', bite, 16)
    yield Sprite('spr_cultist_lab_blowup', [blowup(i) for i in range(10)], box=BOX, rate=8)
    yield Sprite('spr_cultist_lab_appear', [appear(i) for i in range(8)], box=BOX)
    yield Sprite('spr_cultist_lab_bottle', [bottle(i) for i in range(4)], box=(-3, -3, 3, 3))
    yield Sprite('spr_cultist_lab_explosion', [splat(i) for i in range(8)], box=(-16, -32, 16, 0))
