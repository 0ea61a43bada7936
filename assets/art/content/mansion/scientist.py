"""The Supervisor, the mansion's master: a gaunt old scientist who floats on the hum of the apparatus strapped
to his back. A swollen bald cranium laced with pink veins, round goggles that glow cyan, a grey goatee and a
red cravat; a long white coat whose hem trails off into tatters where his legs should be; black rubber gloves.
The apparatus is a brass tank with two glass tubes of green fluid rising behind his head and a coil between.

The origin is the middle of his chest; the box (22 x 50) ends at the coat's hem, 22 px below the origin, in
every look. Seated, his hips sit 8 px below the origin on the throne, whose feet stand 32 px below it.
"""
import math
from dataclasses import dataclass, replace

from mkart import Palette, Picture, Sprite, bolt, mirrored, mix, wound

W, H, ORIGIN = 80, 88, (40, 52)
BOX = (-11, -28, 11, 22)
SHOULDER = 8


@dataclass(frozen=True)
class Pose:
    t: float = 0.0            # the bob and the tatters' wave, 0..1
    view: str = 'front'       # 'front' or 'side' (three-quarter, facing right)
    hands: tuple = ((-12.0, 2.0), (12.0, 2.0))
    dy: float = 0.0           # the whole figure lower by this
    seat: float = 0.0         # 0 floating .. 1 seated
    tuck: float = 0.0         # knees drawn up for the stomp
    glow: float = 0.0         # energy gathered in the hands
    glow_ramp: str = 'gGW'
    fist: bool = False
    grin: float = 0.0
    wounded: bool = False
    ghost: float = 0.0        # 1: a figure of light only (the arrival)


def apparatus(pic, p):
    dx = -3 if p.view == 'side' else 0
    y = p.dy
    pic.limb([(dx - 7, y - 12), (dx - 7, y + 4)], [4, 4], 'nnY')               # tank
    pic.limb([(dx + 7, y - 12), (dx + 7, y + 4)], [4, 4], 'nnY')
    for sx in (-8, 8):
        pic.limb([(dx + sx, y - 14), (dx + sx, y - 40)], [2.6, 2.2], 'cCW')   # glass tubes
        level = -24 + 2 * math.sin((p.t + sx / 16) * math.tau)
        pic.fill(pic.inside([(dx + sx - 1.6, y - 16), (dx + sx + 1.6, y - 16), (dx + sx + 1.6, y + level),
                             (dx + sx - 1.6, y + level)]), 'G')
        pic.ball((dx + sx, y - 41), 3, 2, 'nY')                                # caps
    for k in range(3):                                                          # the coil between
        pic.ball((dx, y - 36 + 3 * k), 3.5, 1.3, 'nY', edge=False)
    if (p.t * 8) % 2 < 1:
        bolt(pic, (dx - 7, y - 42), (dx + 7, y - 42), seed=int(p.t * 8), jag=1.5)


def coat(pic, p):
    y = p.dy
    s = 1 - p.seat
    tat = [math.sin((p.t + i / 5) * math.tau) * 2 for i in range(6)]
    hem = 20 * s + 8 * p.seat - 10 * p.tuck
    lean = 2 if p.view == 'side' else 0
    pts = [(-8 + lean, y - 15), (8 + lean, y - 15), (12 + lean, y - 2)]
    # The hem's tatters: a ragged edge, flaring wide, that waves while he floats.
    flare = 11 + 5 * s
    for i, f in enumerate([1, .6, .2, -.2, -.6, -1]):
        pts.append((flare * f + tat[i] * s + lean * .5, y + hem + (3 if i % 2 else 0) * s))
    pts += [(-12 + lean, y - 2)]
    pic.cloth(pts, 'dsWW' if not p.wounded else 'dsW', folds=4, phase=p.t * math.tau)
    pic.line((lean, y - 14), (lean * .5, y + hem - 2), 'd')                     # the coat's opening
    pic.stamp('rRr\n.r.\n.r.', lean - 1.5, y - 15)                                # cravat
    if p.seat > 0 or p.tuck > 0:
        k = max(p.seat, p.tuck)
        for sx in (-4, 4):
            knee = (sx * 1.2 + lean, y + 8 - 6 * p.tuck)
            foot = (sx * 1.2 + lean, y + 8 + 12 * p.seat - 4 * p.tuck)
            pic.limb([(sx + lean, y + 4), knee, foot], [2.6, 2.4, 2.2], 'kdd')
            pic.ball((foot[0] + (1 if p.view == 'side' else 0), foot[1] + 1), 2.6 * k + .5, 1.5, 'kd')


def collar(pic, p):
    """The coat's high collar, standing up stiff behind his head like a lord's, lined with red."""
    y = p.dy
    lean = 2 if p.view == 'side' else 0
    for side in (-1, 1):
        if p.view == 'side' and side > 0:
            continue
        tip = (side * 13 + lean, y - 31)
        pic.cloth([(side * 3 + lean, y - 14), (side * 9 + lean, y - 15), tip, (side * 8 + lean, y - 27)], 'krR')
        pic.line((side * 9 + lean, y - 16), tip, 's')


def arm(pic, p, side, hand):
    y = p.dy
    lean = 2 if p.view == 'side' else 0
    shoulder = (side * SHOULDER + lean, y - 12)
    elbow = mix(shoulder, hand, .5)
    elbow = (elbow[0] + side * 3, elbow[1] + 2)
    ramp = 'dsW' if not (p.view == 'side' and side < 0) else 'dds'
    pic.limb([shoulder, elbow, hand], [3, 2.6, 2.2], ramp)
    pic.ball(hand, 2.6 if p.fist else 2.2, 2.2, 'kd')
    if p.glow > 0:
        pic.ball(hand, 1.5 + 3 * p.glow, 1.5 + 3 * p.glow, p.glow_ramp, edge=False)


def head(pic, p):
    y = p.dy
    hx = 2 if p.view == 'side' else 0
    pic.ball((hx, y - 18), 5, 4.5, 'sWW')                                         # face
    pic.ball((hx, y - 26), 8, 7.5, 'dsWW' if not p.wounded else 'rsWW')           # the swollen cranium
    veins = [((-5, -29), (-1, -25), (-3, -22)), ((2, -32), (4, -27), (6, -24)), ((-1, -33), (0, -29))]
    for v in veins:
        for a, b in zip(v, v[1:]):
            pic.line((a[0] + hx, a[1] + y), (b[0] + hx, b[1] + y), 'r' if p.wounded else 'M')
    if p.view == 'side':
        pic.stamp('.kkk.\nkCWCk\nkBCBk\n.kkk.', hx + 1, y - 22)                   # the near goggle
        pic.stamp('kk\nCk\nBk', hx - 3, y - 22)
    else:
        pic.stamp('.kkk..kkk.\nkCWCkkCWCk\nkBCBkkBCBk\n.kkk..kkk.', hx - 5, y - 22)
    if p.wounded:
        pic.dot(hx - 3, y - 20, 'k')                                               # a cracked lens
    mouth = 'kRRk' if p.grin > .5 else 'kkkk'
    pic.stamp(mouth, hx - 2, y - 17)
    pic.stamp('.sds.\n.dsd.\n..d..', hx - 2.5, y - 16)                            # goatee


def figure(p):
    pic = Picture(W, H, ORIGIN)
    if p.view == 'side':
        arm(pic, p, -1, p.hands[0])
    apparatus(pic, p)
    coat(pic, p)
    collar(pic, p)
    head(pic, p)
    if p.view != 'side':
        arm(pic, p, -1, p.hands[0])
    arm(pic, p, 1, p.hands[1])
    if p.wounded:
        wound(pic, (-4, p.dy - 4), 2.6, seed=3, drip=3)
        wound(pic, (5, p.dy + 6), 2.2, seed=5, drip=2)
    pic.outline()
    if p.ghost > 0:
        pic.recolour({c: 'C' for c in 'sdMnYrRgGm'} | {'W': 'W', 'k': 'B', 'c': 'B', 'B': 'b'})
    return pic


def bob(t):
    return round(1.5 * math.sin(t * math.tau))


def fly(i, n=8, view='front', wounded=False):
    t = i / n
    s = math.sin(t * math.tau)
    hands = ((-13, 4 + s), (13, 4 - s)) if view == 'front' else ((-6, 6 + s), (10, 4 - s))
    return figure(Pose(t=t, view=view, hands=hands, dy=bob(t), wounded=wounded))


def sit_down(i, wounded=False):
    """Eight images from floating to seated: he settles, the coat folds over his knees, hands to the armrests."""
    k = i / 7
    hands = (mix((-13, 4), (-15, 6), k), mix((13, 4), (15, 6), k))
    return figure(Pose(t=k / 2, hands=hands, seat=k, dy=2 * k, wounded=wounded))


def stomp(i, wounded=False):
    """Eleven images: 0-4 he rises, knees drawn up and both fists raised over his head; 5 he drops, fists
    first; 6 the impact, crouched low with the fists on the floor; 7-10 he lifts off again."""
    if i <= 4:
        k = i / 4
        hands = (mix((-13, 4), (-4, -34), k), mix((13, 4), (4, -34), k))
        return figure(Pose(t=i / 8, hands=hands, tuck=.8 * k, fist=True, wounded=wounded, grin=k))
    if i == 5:
        return figure(Pose(t=.6, hands=((-5, 20), (5, 20)), tuck=.4, fist=True, wounded=wounded, grin=1))
    if i == 6:
        return figure(Pose(t=.7, hands=((-9, 21), (9, 21)), tuck=1, dy=4, fist=True, wounded=wounded, grin=1))
    k = (i - 6) / 4
    hands = (mix((-9, 21), (-13, 4), k), mix((9, 21), (13, 4), k))
    return figure(Pose(t=.7 + k / 4, hands=hands, tuck=1 - k, dy=4 * (1 - k), wounded=wounded))


def cast_pose(i, seated=False, wounded=False, ramp='gGW'):
    """Fourteen images: 0-7 the hands come together over his chest and the energy grows between them;
    8-10 the arms fling wide, the hands 20 px out and 20 px up (5 up on the throne) where the shots appear;
    10 is held; 11-13 the arms come back down."""
    up = -5 if seated else -20
    rest = ((-13, 4), (13, 4)) if not seated else ((-15, 6), (15, 6))
    if i <= 7:
        k = i / 7
        hands = (mix(rest[0], (-4, -6), k), mix(rest[1], (4, -6), k))
        glow = .3 + .5 * k
    elif i <= 10:
        k = (i - 7) / 3
        hands = (mix((-4, -6), (-20, up), k), mix((4, -6), (20, up), k))
        glow = .8
    else:
        k = (i - 10) / 3
        hands = (mix((-20, up), rest[0], k), mix((20, up), rest[1], k))
        glow = .8 * (1 - k)
    return Pose(t=i / 14, hands=hands, glow=glow, glow_ramp=ramp, seat=1 if seated else 0,
                dy=2 if seated else bob(i / 14), wounded=wounded, grin=1 if 8 <= i <= 10 else 0)


# ---- The throne: a tall chair of brass and glass, the seated scientist drawn on it.

def chair(pic, broken=0.0):
    pic.limb([(-16, 8), (-16, 32)], [2.5, 2.5], 'knn')                            # legs
    pic.limb([(16, 8), (16, 32)], [2.5, 2.5], 'knn')
    pic.box(-22, 28, 44, 5, 'n')
    pic.box(-22, 28, 44, 2, 'Y')
    pic.cloth([(-16, -50), (16, -50), (17, 10), (-17, 10)], 'kknd', folds=3)      # the high back
    for sx in (-20, 20):                                                           # glass columns with specimens
        pic.limb([(sx, -48), (sx, 8)], [3, 3], 'kkb')
        pic.line((sx - 1, -44), (sx - 1, 4), 'c')
        pic.ball((sx, -24 + (4 if sx > 0 else -2)), 1.6, 3, 'gG', edge=False)
        pic.ball((sx, -50), 3.5, 2, 'nY')
    pic.ball((0, -54), 6, 4, 'nYW')                                                # the lamp atop
    pic.ball((0, -54), 2.5, 2, 'GW', edge=False)
    pic.cloth([(-18, 6), (18, 6), (18, 12), (-18, 12)], 'knY')                    # seat
    pic.limb([(-17, 2), (-17, 12)], [2, 2], 'nY')                                  # armrests
    pic.limb([(17, 2), (17, 12)], [2, 2], 'nY')
    if broken:
        pic.recolour({'C': 'd', 'c': 'k', 'G': 'd', 'Y': 'n'})


def throne(p=None, empty=False, broken=0.0, frame_glow=0.0):
    pic = Picture(W, H + 16, (ORIGIN[0], ORIGIN[1] + 8))
    chair(pic, broken)
    if not empty:
        fig = figure(p)
        pic.put(fig, 0, 0)
    if frame_glow:
        pic.ball((0, -6), 10 * frame_glow, 10 * frame_glow, 'rRW', edge=False)
    return pic.outline()


def throne_idle(i, wounded=False):
    t = i / 6
    s = math.sin(t * math.tau)
    return throne(Pose(t=t, hands=((-15, 6 + .5 * s), (15, 6 - .5 * s)), seat=1, dy=2 + round(.6 * s),
                       wounded=wounded))


# ---- The arrival: lightning strikes, a figure of light gathers and takes flesh.

def intro(i, n=16):
    pic = Picture(W + 48, H + 96, (ORIGIN[0] + 24, ORIGIN[1] + 88))
    if i == 0:
        return pic
    if i <= 3:
        bolt(pic, (0, -110), (0, 20), seed=i, jag=4, forks=2)
        bolt(pic, (0, -110), (2 * i - 4, 20), seed=i + 9, jag=3)
        return pic
    if i == 4:
        bolt(pic, (0, -110), (0, -30), seed=4, jag=3)
        pic.ball((0, 0), 9, 18, 'BCW', edge=False)
        return pic
    k = (i - 5) / (n - 6)
    hands = (mix((-4, -4), (-13, 4), k), mix((4, -4), (13, 4), k))
    fig = figure(Pose(t=k, hands=hands, ghost=max(0.0, 1 - 1.6 * k), grin=1 if k > .6 else 0))
    pic.put(fig, 0, 0)
    if k < .5:
        bolt(pic, (0, -110), (0, -44), seed=i, jag=2)
    return pic


def arrive(i):
    """Eighteen images of him gliding in from the right, low over the floor, in lurches: he pauses on 7 and 8
    with his fists raised, and 15 is the blow that crushes the lab hand, fists on the floor. The origin lies
    43 px above the floor."""
    if i in (7, 8):
        p = Pose(t=i / 16, view='side', hands=((-2, -30), (4, -32)), fist=True, grin=1, tuck=.3)
    elif i == 15:
        p = Pose(t=.9, view='side', hands=((6, 21), (12, 21)), tuck=1, dy=4, fist=True, grin=1)
    elif i > 15:
        p = Pose(t=.9, view='side', hands=((-4, 10), (10, 8)), tuck=.5, dy=2)
    else:
        s = math.sin(i / 8 * math.tau)
        p = Pose(t=i / 8, view='side', hands=((-6, 6 + s), (12, 2 - s)), dy=bob(i / 8))
    pic = Picture(W, H + 24, (ORIGIN[0], ORIGIN[1] - 21))
    pic.put(figure(p), 0, 21)
    return mirrored(pic)


def looks(name, make, n, box=BOX, rate=10):
    yield Sprite(name, [make(i, False) for i in range(n)], box=box, rate=rate)
    yield Sprite(name + '_w', [make(i, True) for i in range(n)], box=box, rate=rate)


def sprites():
    yield from looks('spr_scientist_fly_idle_f', lambda i, w: fly(i, wounded=w), 8)
    yield from looks('spr_scientist_fly_idle_34', lambda i, w: fly(i, view='side', wounded=w), 8)
    yield from looks('spr_scientist_sit_down', sit_down, 8)
    yield from looks('spr_scientist_attack_down', stomp, 11)
    yield from looks('spr_scientist_fly_cast', lambda i, w: figure(cast_pose(i, wounded=w)), 14)
    yield Sprite('spr_mansion_scientist_arrive', [arrive(i) for i in range(18)], box=(-11, -7, 11, 43))
    yield Sprite('spr_scientist_intro', [intro(i) for i in range(16)], box=BOX)
    # The throne, with him seated on it: idle, casting, and the end.
    yield from looks('spr_scientist_sit_idle', throne_idle, 6)
    yield Sprite('spr_scientist_sit_cast', [throne(cast_pose(i, seated=True)) for i in range(14)], box=BOX)
    yield Sprite('spr_scientist_sit_cast_w', [throne(cast_pose(i, seated=True, wounded=True, ramp='rRW'))
                                              for i in range(14)], box=BOX)
    dying = [throne(Pose(hands=((-6, -8), (6, -8)), seat=1, dy=2, wounded=True), frame_glow=.6),
             throne(Pose(hands=((-20, -14), (20, -14)), seat=1, dy=2, wounded=True, grin=1), frame_glow=1.2)]
    yield Sprite('spr_scientist_sit_death', dying, box=BOX)
    yield Sprite('spr_scientist_sit_empty', [throne(empty=True)], box=BOX)
    # Afterimages fade through ever darker blues.
    src = 'kbgcrmnsdBGCRMYW'
    yield Palette('spr_scientist_afterimage_palette', src,
                  [src, 'bbbbbbbBbBBCBCCC', 'kbbbbbbbbbBBbBBB', 'kkkbkbbbbbbbbbbb'])
