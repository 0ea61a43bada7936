"""The death knight: a giant suit of blackened plate with nobody inside, a horned great helm with two red
embers for eyes, a torn crimson cloak, a two-handed sword as long as a man and a tall iron shield with a
skull boss. It walks in heavy lurches, one leg thrown forward at a time. Its cut comes from high over its
head down to the ground ahead and sets a wave of fire rolling; in its stance it plants the shield before it
and green grave-fire climbs all over it.

Every frame is knight(pose), facing right, painted with the floor 26 px below the belt and then lifted (LIFT):
the origin is 18 px above the floor, at the knees, so that its front guard covers the legs and a standing
hero's shots fly over it; the box bottom is the floor in every look. The armour pieces the game moves with it: the front guard covers its legs from 8 px behind
the origin to 12 px ahead, the shield 8 px wide and 48 px tall 12 to 20 px ahead of it.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, dissolve, fire, keys, mix, noise, polar, replace, settle

FLOOR = 26
LIFT = 8
BOX = (-10, -24 - LIFT, 10, FLOOR - LIFT)
BODY = BipedBody(thigh=9.5, shin=9.5, spine=14, neck=3, upper_arm=8, forearm=8, shoulder_width=4)
SOLE = FLOOR - 2.2
PLATE = 'kdds'
DARK = 'kdd'
CLOAK = 'krr'
GHOST = 'gGW'


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 4.0)
    lean: float = 4.0
    nod: float = 0.0
    feet: tuple = ((-5.0, SOLE), (6.0, SOLE))
    hands: tuple = ((10.0, 14.0), (11.0, 14.0))
    sword: float = -60.0     # the blade's heading from the hands, degrees counter-clockwise
    shield: float = 0.0      # 0 slung at its side, 1 planted in front
    burn: float = -1.0       # the grave-fire's phase in the stance; below 0 none
    cape: float = 0.0        # the cloak's sway
    trail: float = 0.0       # the arc of a cut, 0..1
    front: bool = False      # seen from the front (mid-turn)


def helm(pic, at, p):
    hx, hy = at
    pic.ball((hx, hy - 3), 5.2, 5.6, PLATE, dither=.3)
    pic.limb([(hx - 3, hy - 7), (hx - 7, hy - 11), (hx - 8, hy - 14)], [1.6, 1.1, .6], 'dsW')   # the horns
    if p.front:
        pic.limb([(hx + 3, hy - 7), (hx + 7, hy - 11), (hx + 8, hy - 14)], [1.6, 1.1, .6], 'dsW')
        pic.line((hx - 3, hy - 3), (hx + 3, hy - 3), 'k')
        pic.dot(hx - 2, hy - 3, 'R')
        pic.dot(hx + 2, hy - 3, 'R')
        pic.line((hx, hy - 2), (hx, hy + 2), 'k')
    else:
        pic.limb([(hx + 1, hy - 7), (hx + 4, hy - 11), (hx + 4, hy - 14)], [1.4, 1.0, .6], 'dsW')
        pic.line((hx, hy - 3), (hx + 5, hy - 3), 'k')                        # the eye slit
        pic.dot(hx + 3, hy - 3, 'R')
        pic.dot(hx + 4, hy - 3, 'Y')
        for j in range(3):                                                    # the breaths of the visor
            pic.dot(hx + 3, hy - 1 + j, 'k')


def ahead(p, heading, r):
    """The point r px from p along a heading counted counter-clockwise from straight ahead."""
    return polar(p, heading + 90, r)


def sword(pic, hands, heading, trail):
    grip = hands
    polar = ahead
    tip = polar(grip, heading, 30)
    pommel = polar(grip, heading + 180, 4)
    pic.limb([pommel, grip], [1.2, 1.2], 'dn')
    a, b = polar(grip, heading + 90, 4), polar(grip, heading - 90, 4)
    pic.limb([a, b], [1.1, 1.1], 'ds')                                        # the cross-guard
    pic.limb([grip, mix(grip, tip, .85), tip], [1.7, 1.4, .6], 'dsW')
    pic.line(polar(grip, heading, 2), polar(grip, heading, 26), 'W')
    if trail > 0:
        for i in range(14):
            h = heading + 10 + 120 * trail * i / 13
            r = 31 - i * .4
            pic.dot(*polar(grip, h, r), 'Y' if i < 5 else 'R')
            pic.dot(*polar(grip, h, r - 2), 'r' if i > 8 else 'R')


def shield(pic, at, facing_out=True):
    """The tall shield seen from its face: an iron kite with a rim and a grinning skull boss."""
    sx, sy = at
    pts = [(sx - 5, sy - 18), (sx + 5, sy - 18), (sx + 6, sy + 8), (sx, sy + 18), (sx - 6, sy + 8)]
    pic.cloth(pts, 'kdds', folds=0)
    pic.line((sx - 5, sy - 17), (sx + 5, sy - 17), 's')
    pic.ball((sx, sy - 2), 3, 3.2, 'dsW', edge=True)
    pic.dot(sx - 1, sy - 2, 'k')
    pic.dot(sx + 1, sy - 2, 'k')
    pic.line((sx - 1, sy + 1), (sx + 1, sy + 1), 'k')


def side_shield(pic, at):
    """The shield slung edge-on at its side."""
    sx, sy = at
    pic.limb([(sx, sy - 16), (sx + 1, sy + 12)], [2.2, 1.8], 'kds')


def knight(p: Pose):
    pic = Picture(104, 96, (44, 60))
    r = biped(p, BODY)
    chest, hip = r.chest, r.hip
    # The cloak hangs behind everything.
    sway = 2 * math.sin(p.cape)
    cloak = [(chest[0] - 3, chest[1] - 1), (chest[0] - 7, chest[1] + 4), (hip[0] - 10 + sway, FLOOR - 4),
             (hip[0] - 4 + sway, FLOOR - 6), (hip[0] - 6 + sway * .5, FLOOR - 2), (hip[0], hip[1] + 4)]
    pic.cloth(cloak, CLOAK, folds=3, phase=p.cape)
    for i in range(3):
        pic.dot(hip[0] - 9 + 2 * i + sway, FLOOR - 3 - (i % 2), 'k')
    if not p.front and p.shield < .5:
        side_shield(pic, (chest[0] - 6, chest[1] + 10))
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [2.6, 2.2, 2.0], DARK)
    for k in (0, 1):
        pic.limb([hip, r.knees[k], r.feet[k]], [3.4, 2.8, 2.4], DARK if k == 0 else PLATE)
        kx, ky = r.knees[k]
        pic.ball((kx + .5, ky), 2.2, 2.0, 'dsW' if k else 'kd')               # knee cops
        f = r.feet[k]
        pic.limb([(f[0] - 2, f[1] + .5), (f[0] + 3.5, f[1] + 1)], [1.6, 1.3], 'kd')
    # The breastplate, the fauld and the pauldrons.
    pic.limb([hip, mix(hip, chest, .5), chest], [5.2, 6.4, 6.8], PLATE, dither=.25)
    pic.line((chest[0] + 1, chest[1] + 1), (hip[0] + 1, hip[1] - 2), 'W')
    pic.cloth([(hip[0] - 6, hip[1] - 1), (hip[0] + 6, hip[1] - 1), (hip[0] + 7, hip[1] + 5), (hip[0] - 7, hip[1] + 5)],
              'kdd')
    pic.line((hip[0] - 6, hip[1] - 1), (hip[0] + 6, hip[1] - 1), 'n')        # the belt
    pic.ball((r.shoulders[1][0] + 1, r.shoulders[1][1]), 4.2, 3.4, PLATE)
    pic.dot(r.shoulders[1][0] + 1, r.shoulders[1][1] - 3, 'W')
    helm(pic, r.head, p)
    # The near arm and the sword in both hands.
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [2.8, 2.4, 2.2], PLATE)
    sword(pic, r.hands[1], p.sword, p.trail)
    pic.ball(r.hands[1], 2.4, 2.2, 'kdd')
    if p.shield >= .5:
        shield(pic, (hip[0] + 12 + 2 * (p.shield - .5), hip[1] - 12 + 8 * (1 - p.shield)))
    pic.px[pic.y > FLOOR - 1] = 255  # a blade's point rests on the ground, never in it
    pic.outline()
    if p.burn >= 0:
        grave_fire(pic, p.burn)
    return pic


def grave_fire(pic, t):
    """Green grave-fire licking up all over the figure and out of its visor."""
    solid = pic.solid()
    a = t * math.tau
    lick = (np.sin(pic.x * 1.7 + a * 2) + np.sin(pic.y * 1.1 - a * 3)) > 1.1
    edge = solid & ~np.roll(solid, 2, 0)
    pic.px[edge & lick] = INK['G']
    for i in range(7):
        fx_ = -10 + 4 * i
        h = 6 + 5 * (0.5 + 0.5 * math.sin(a * 2 + i * 1.9))
        for j in range(int(h)):
            yy = FLOOR - 2 - j * 2 - (i % 3) * 6
            pic.dot(fx_ + math.sin(a * 3 + j) * 1.2, yy - 14, 'G' if j < h / 2 else 'g')
    pic.dot(3, -17, 'W')


IDLE = Pose()


def idle(t):
    s = math.sin(t * math.tau)
    return replace(IDLE, hip=(0, 4 + .5 * s), lean=4 + s, cape=t * math.tau, hands=((10, 14 + s * .5), (11, 14 + s * .5)))


def walk(i):
    """Twenty-four images: the rear leg is thrown forward over images 4-8 and 16-20 while the body heaves
    15 px on; between the lurches it stands braced."""
    L = 7.5

    def lurch(u):  # 0..1 across a lurch
        return min(1, max(0, u))
    if i < 4:
        a, b = -L, L
        u = 0
    elif i <= 8:
        u = lurch((i - 3) / 5)
        a, b = -L + 2 * L * u, L - 2 * L * u
    elif i < 16:
        a, b, u = L, -L, 1
    elif i <= 20:
        u = lurch((i - 15) / 5)
        a, b = L - 2 * L * u, -L + 2 * L * u
    else:
        a, b, u = -L, L, 0
    moving = (4 <= i <= 8) or (16 <= i <= 20)
    lift = math.sin(math.pi * (((i - 3) / 5) if i <= 8 else ((i - 15) / 5))) * 3 if moving else 0
    first_up = i <= 8
    feet = ((a, SOLE - (lift if first_up else 0)), (b, SOLE - (0 if first_up else lift)))
    return replace(IDLE, feet=feet, hip=(0, 4 + (1.5 if moving else 0)), lean=8 if moving else 4,
                   cape=i / 24 * math.tau * 2, hands=((11, 13), (12, 13 + (1 if moving else 0))))


def swing():
    """Fifteen images: 0-4 the sword drawn back and up over the helm, 5 the cut down to the ground ahead
    (the blow), 6-8 the blade buried in the fire it struck (8 is held), 9-14 wrenched out and brought back."""
    up1 = replace(IDLE, lean=-4, hands=((2, -4), (3, -6)), sword=100)
    up2 = replace(IDLE, lean=-12, nod=-10, hip=(-1, 4), hands=((-2, -12), (-1, -14)), sword=140, feet=((-7, SOLE), (7, SOLE)))
    cut = replace(IDLE, lean=30, nod=15, hip=(3, 6), feet=((-8, SOLE), (10, SOLE)), hands=((14, 8), (16, 8)),
                  sword=-20, trail=1)
    buried = replace(cut, hands=((15, 12), (17, 12)), sword=-35, trail=0)
    frames = keys((0, IDLE), (2, up1), (4, up2, 'in'))
    frames += [cut, replace(cut, trail=.5, sword=-30), buried, buried]
    frames += keys((0, buried), (2, replace(buried, lean=12, hands=((12, 8), (13, 8)), sword=-50)), (6, IDLE))[1:]
    return frames


def shielding():
    """Fourteen images: 0-9 it swings the shield round and plants it before it, sinking into a brace; 10-13
    the stance, burning green (a loop)."""
    brace = replace(IDLE, lean=14, hip=(1, 6), feet=((-8, SOLE), (7, SOLE)), hands=((4, 14), (5, 14)), sword=-95)
    frames = []
    for i in range(10):
        t = i / 9
        frames.append(replace(blend(IDLE, brace, t), shield=.3 + .7 * t))
    for i in range(4):
        frames.append(replace(brace, shield=1, burn=i / 4))
    return frames


def blend(a, b, t):
    return replace(a, lean=a.lean + (b.lean - a.lean) * t, hip=tuple(u + (v - u) * t for u, v in zip(a.hip, b.hip)),
                   feet=tuple(tuple(u + (v - u) * t for u, v in zip(fa, fb)) for fa, fb in zip(a.feet, b.feet)),
                   hands=tuple(tuple(u + (v - u) * t for u, v in zip(ha, hb)) for ha, hb in zip(a.hands, b.hands)),
                   sword=a.sword + (b.sword - a.sword) * t)


def turning():
    """Six images: it swings round through the front, the shield on its other arm by the end."""
    side = [knight(IDLE), knight(replace(IDLE, lean=0, hands=((6, 14), (7, 14))))]
    front = []
    for i in range(4):
        p = replace(IDLE, lean=0, front=True, hands=((0, 14), (2, 14)), sword=-90, cape=i)
        front.append(front_view(p, i))
    return side + front


def front_view(p, i):
    pic = Picture(104, 96, (44, 60))
    pic.cloth([(-9, -18), (9, -18), (11, FLOOR - 4), (-11, FLOOR - 4)], CLOAK, folds=2, phase=i)
    for k, fx_ in ((0, -5), (1, 5)):
        pic.limb([(fx_ * .6, 6), (fx_, 15), (fx_, SOLE)], [3.4, 2.8, 2.4], PLATE)
    pic.limb([(0, 6), (0, -2), (0, -10)], [5.4, 6.6, 7.2], PLATE, dither=.25)
    pic.ball((-7, -10), 4, 3.4, PLATE)
    pic.ball((7, -10), 4, 3.4, PLATE)
    helm(pic, (0, -14), p)
    pic.limb([(0, 10), (0, FLOOR - 1)], [1.6, .7], "dsW")
    pic.ball((0, 9), 2.6, 2.2, 'kdd')
    side = -1 if i < 2 else 1
    shield(pic, (side * 12, -2))
    return pic.outline()


def death():
    """Twelve images: it staggers, drops to one knee, the helm tips off and the empty armour caves in with a
    last breath of green fire; the last image is the wreck it leaves: a heap of plate, the helm, the sword."""
    frames = []
    for i in range(8):
        t = i / 7
        p = replace(IDLE, lean=4 + 40 * t, nod=20 * t, hip=(1 + 3 * t, 4 + 10 * t),
                    feet=((-6 - 3 * t, SOLE), (6 + 4 * t, SOLE)), hands=((10, 14 + 6 * t), (12, 16 + 8 * t)),
                    sword=-80 + 60 * t, burn=t if i > 3 else -1)
        frames.append(settle(knight(p), FLOOR))
    for i in range(4):
        t = (i + 1) / 4
        frames.append(wreck(t))
    return frames


def wreck(t):
    pic = Picture(104, 96, (44, 60))
    h = 12 - 7 * t
    pic.ball((0, FLOOR - h / 2), 13, h / 2 + 1, 'kdds', dither=.5)
    pic.cloth([(-16, FLOOR - 1), (-6, FLOOR - 5), (4, FLOOR - 1)], CLOAK)
    pic.limb([(-4, FLOOR - 3), (26, FLOOR - 2)], [1.5, .7], 'dsW')                 # the sword laid down
    pic.limb([(-8, FLOOR - 2), (-7, FLOOR - 2)], [2.2, 2.2], 'kd')
    hx = 10 + 6 * t
    pic.ball((hx, FLOOR - 4), 4.5, 4, PLATE)                                       # the helm rolled off
    pic.limb([(hx - 2, FLOOR - 7), (hx - 6, FLOOR - 10)], [1.2, .6], 'dsW')
    pic.line((hx - 1, FLOOR - 4), (hx + 3, FLOOR - 4), 'k')
    if t < 1:
        for i in range(5):
            pic.dot(-6 + 3 * i, FLOOR - h - 2 - 4 * (1 - t) * (i % 2), 'G')
    return pic.outline()


def statue(t):
    """The statue: the knight in grey stone, sword planted before it; it cracks all over and the stone falls
    away from the blackened plate underneath, the eyes kindling last."""
    p = replace(IDLE, hands=((9, 12), (10, 12)), sword=-90, lean=0)
    pic = knight(p)
    stone = {'k': 'd', 'd': 's', 's': 's', 'W': 'W', 'r': 's', 'n': 'd', 'R': 'd', 'Y': 'd'}
    solid = pic.solid()
    shed = noise(pic.px.shape, 7) < max(0, (t - .4) / .6) * 1.05
    cover = solid & ~shed
    before = pic.px.copy()
    pic.recolour(stone, mask=cover)
    if t > .15:
        cracks = (noise(pic.px.shape, 3) < .1 * min(1, t * 2)) & cover
        pic.px[cracks] = 0
    if t >= .85:
        pic.px[(before == INK['R']) | (before == INK['Y'])] = before[(before == INK['R']) | (before == INK['Y'])]
    # A plinth under its feet.
    pic.box(-12, FLOOR - 3, 24, 3, 's')
    pic.box(-12, FLOOR - 1, 24, 1, 'd')
    return pic.outline()


def armour():
    pic = Picture(8, 16, (8, 8))
    pic.box(-9, -9, 10, 18, 'd')
    return pic


def spirit(i):
    """A wailing shade with a skull for a face, its tail a wisp of green fire."""
    pic = Picture(24, 20, (12, 10))
    a = i / 4 * math.tau
    tail = [(-3, -3), (3, -3), (4, 2), (-8 + math.sin(a) * 2, 4 + math.cos(a)), (-10, 1)]
    pic.cloth(tail, GHOST, folds=1, phase=a)
    pic.ball((2, -1), 3.6, 3.4, 'GW')
    pic.dot(1, -2, 'k')
    pic.dot(3, -2, 'k')
    pic.line((1, 1), (3, 1 + (i % 2)), 'k')
    return pic.outline()


def wave(i, n=8):
    """The wave of fire the cut sets rolling: a crest that stands up, races on and dies down to embers."""
    t = i / (n - 1)
    height = 26 * (1 - abs(t - .3) / .7) if t > .3 else 14 + 40 * t
    height = min(height, 30)
    pic = Picture(56, 64, (28, 34))
    for k in range(3):
        f = fire((t + k / 3) % 1, width=8 + 4 * k, height=max(4, int(height * (1 - .2 * k))), seed=k + i)
        pic.put(f, -6 + 6 * k, FLOOR - 1)
    pic.px[(pic.y > FLOOR)] = 255
    if t > .7:
        pic.recolour({'W': 'Y', 'Y': 'R', 'R': 'r'})
    return pic.outline()


import numpy as np  # noqa: E402
from mkart import INK  # noqa: E402


def lift(pic):
    """The frame with its origin LIFT px lower on the canvas: the figure stands that much higher above it."""
    pic.origin = (pic.origin[0], pic.origin[1] + LIFT)
    return pic


def lifted(frames):
    return [lift(p) for p in frames]


def sprites():
    yield Sprite('spr_death_knight_idle', lifted(knight(idle(i / 4)) for i in range(4)), box=BOX, rate=3)
    yield Sprite('spr_death_knight_move', lifted(knight(walk(i)) for i in range(24)), box=BOX, rate=7.5)
    yield Sprite('spr_death_knight_turn', lifted(turning()), box=BOX, rate=4)
    yield Sprite('spr_death_knight_swing', lifted(knight(p) for p in swing()), box=BOX, rate=8)
    yield Sprite('spr_death_knight_shield', lifted(knight(p) for p in shielding()), box=BOX, rate=8)
    yield Sprite('spr_death_knight_death', lifted(death()), box=BOX, rate=10)
    yield Sprite('spr_death_knight_inactive', lifted(statue(i / 15) for i in range(16)), box=BOX, rate=12)
    yield Sprite('spr_death_knight_armor', [armour()], box=(-8, -8, 0, 8), mask='box', rate=1, bleed=True)
    yield Sprite('spr_death_knight_spirit', [spirit(i) for i in range(4)], box=(-4, -4, 4, 4), rate=10)
    yield Sprite('spr_death_knight_wave', lifted(wave(i) for i in range(8)), box=(-10, -2 - LIFT, 10, FLOOR - LIFT), rate=30)
