"""Metastasis, the growth at the bottom of the works: raw red flesh veined with the works' green fluid. A face of
tight skin with a crooked, lipless grin and three eyes covers its head, a bare knot of brain and eyes; tanks of
glowing green fluid stand rooted in it; tendrils hang from the walls, their bulbs glowing orange when they
are about to throw fire; mouths in the walls spit leeches; bone claws break up through the floor.

The flesh is red and magenta, the fluid green and the fire yellow and orange, so that what heals, what burns
and what can be struck read apart: the face and the head carry the only white (teeth and eyes).
The approach's pieces (the flesh plug in the floor, its tank, the maggots and the far fog) are at the end.
"""
import math

import numpy as np

from mkart import Picture, Sprite, noise
from mkart.fx import fire

FLESH = 'kmrR'          # raw flesh, dark to light
FLESH_HI = 'mrRM'       # wet flesh in the light
SKIN = 'nrRM'           # the face's stretched skin
BONE = 'dsW'
FLUID = 'kgGY'
FIRE = 'rRYW'


def veins(pic, mask, seed, ink='g', n=6):
    """Green veins of the fluid running through a patch of flesh."""
    ys, xs = np.nonzero(mask)
    if not len(xs):
        return
    r = noise((n, 4), ('veins', seed))
    for i in range(n):
        j = int(r[i, 0] * (len(xs) - 1))
        x0, y0 = xs[j] - pic.origin[0], ys[j] - pic.origin[1]
        a = r[i, 1] * math.tau
        ln = 4 + r[i, 2] * 8
        pts = [(x0, y0)]
        for k in range(4):
            a += (r[i, 3] - .5) * 1.4
            x0, y0 = x0 + math.cos(a) * ln / 4, y0 + math.sin(a) * ln / 4
            pts.append((x0, y0))
        for p, q in zip(pts, pts[1:]):
            px, py = int(q[0] + pic.origin[0]), int(q[1] + pic.origin[1])
            if 0 <= py < mask.shape[0] and 0 <= px < mask.shape[1] and mask[py, px]:
                pic.line(p, q, ink)


def lump(pic, cx, cy, rx, ry, ramp=FLESH, seed=0, vein=True):
    """A soft lobe of flesh."""
    pic.ball((cx, cy), rx, ry, ramp, dither=.5)
    if vein:
        mask = ((pic.x - cx) / rx) ** 2 + ((pic.y - cy) / ry) ** 2 <= .8
        veins(pic, mask, seed, n=max(1, int(rx * ry / 60)))


def eye(pic, x, y, r, look=0.0, lid=1.0, bloody=False):
    if lid <= .05:
        pic.line((x - r, y), (x + r, y), 'k')
        return
    ry = max(1.0, r * lid)
    pic.ball((x, y), r + 1, ry + 1, 'kr', edge=False)
    pic.ball((x, y), r, ry, 'sW' if not bloody else 'RW', edge=False)
    ir = max(1.0, r * .5)
    pic.ball((x + look * r * .4, y), ir, min(ir, ry), 'nY', edge=False)
    pic.dot(x + look * r * .4, y, 'k')
    if r >= 3:
        pic.dot(x + look * r * .4 - 1, y - 1, 'W')


def teeth_row(pic, x0, x1, y, down=True, ink='W'):
    for x in range(int(x0), int(x1), 3):
        ln = 2 + (x * 7 % 3)
        pic.line((x, y), (x, y + ln if down else y - ln), ink)
        pic.dot(x + 1, y + (1 if down else -1), 's')


# ---- The head: a bare knot of brain and eyes (four pulses, then the same four bleeding).

HEAD_W, HEAD_H, HEAD_O = 56, 52, (28, 26)


def head(i, wounded=False):
    p = Picture(HEAD_W, HEAD_H, HEAD_O)
    t = i / 4
    s = 1 + .05 * math.sin(t * math.tau)
    lump(p, 0, 4, 22 * s, 18 * s, FLESH, seed=1)
    for k, (ox, oy, rx, ry) in enumerate(((-11, -8, 12, 10), (10, -9, 12, 10), (0, -14, 10, 8), (-14, 6, 9, 8),
                                          (14, 6, 9, 8))):
        lump(p, ox * s, oy * s, rx, ry, FLESH_HI, seed=10 + k)
        p.line((ox - rx * .5, oy), (ox + rx * .5, oy + 1), 'm')   # the brain's folds
        p.line((ox - rx * .3, oy - ry * .4), (ox + rx * .2, oy - ry * .5), 'm')
    look = math.sin(t * math.tau)
    eye(p, -8, 4, 4, look, bloody=wounded)
    eye(p, 8, 3, 5, -look, bloody=wounded)
    eye(p, 0, 12, 3, look * .5, lid=.6 + .4 * abs(math.cos(t * math.tau)))
    eye(p, -16, -2, 2.5, look)
    eye(p, 16, -3, 2.5, -look)
    if wounded:
        for cx, cy in ((-6, -10), (12, -4), (-14, 10), (4, 16)):
            p.ball((cx, cy), 2.5, 2, 'kr', edge=False)
            p.line((cx, cy + 2), (cx, cy + 5 + (i % 2)), 'r')
    return p.outline()


# ---- The face over it: 4 breathing frames, in three looks ever more torn.

FACE_W, FACE_H, FACE_O = 64, 64, (32, 32)


def face(i, look=0, pic=None, grow=1.0):
    p = pic or Picture(FACE_W, FACE_H, FACE_O)
    t = i / 4
    b = 1 + .04 * math.sin(t * math.tau)
    g = grow
    p.ball((0, 0), 28 * b * g, 27 * b * g, SKIN, dither=.4)
    if g < .6:
        return p.outline()
    # The brow, the cheeks and a crooked grin full of teeth.
    p.ball((-10, -10), 9, 6, 'rRM', edge=False)
    p.ball((10, -11), 9, 6, 'rRM', edge=False)
    eye(p, -10, -8, 5, math.sin(t * math.tau) * .8)
    eye(p, 10, -9, 5, math.sin(t * math.tau) * .8)
    eye(p, 0, -19, 3, -math.sin(t * math.tau), lid=.5 + .5 * abs(math.sin(t * math.tau)))
    gape = 5 + 2 * math.sin(t * math.tau + 1)
    p.ball((1, 11), 17, gape, 'kkr', edge=False)
    teeth_row(p, -14, 16, 11 - gape + 1, down=True)
    teeth_row(p, -12, 15, 11 + gape - 1, down=False, ink='s')
    p.line((-18, 9), (-14, 12), 'k')
    p.line((16, 10), (20, 7), 'k')
    p.ball((-4, 13), 3, 1.5, 'gG', edge=False)   # fluid on the tongue
    mask = (p.x ** 2 / (28 * b) ** 2 + p.y ** 2 / (27 * b) ** 2 <= 1) & (abs(p.y - 11) > gape + 2)
    veins(p, mask & (abs(p.x) > 16), 3 + i % 2, n=3)
    if look >= 1:   # torn: gashes with the red beneath
        for cx, cy, ln in ((-20, 2, 6), (18, -2, 5), (-6, -24, 4)):
            p.line((cx, cy), (cx + 3, cy + ln), 'k')
            p.line((cx + 1, cy), (cx + 4, cy + ln), 'r')
    if look >= 2:   # flayed: the skin hangs in strips, an eye bleeds
        for cx in (-22, -12, 14, 22):
            p.line((cx, 18), (cx + 1, 26), 'r')
            p.dot(cx + 1, 27, 'R')
        p.ball((10, -9), 5, 5, 'kr', edge=False)
        p.line((10, -4), (11, 2), 'r')
    return p.outline()


def face_dead(i):
    """The face tears away from the middle out and falls in strips; the head shows behind from picture 8."""
    p = Picture(FACE_W + 40, FACE_H + 40, (52, 36))
    k = i / 10
    if i >= 6:
        hp = head(i % 4, wounded=True)
        p.put(hp, 0, 2)
    if i < 9:
        f = face(i % 4, 2)
        split = int(4 + 30 * k)
        left, right = f.copy(), f.copy()
        lm = f.x > -split * .3
        rm = f.x < split * .3
        left.px[lm] = 255
        right.px[rm] = 255
        p.put(left, -k * 14, k * k * 30)
        p.put(right, k * 14, k * k * 30)
    for j in range(3 + i):
        r = noise((2,), ('torn', i, j))
        x = (r[0] - .5) * 50
        y = -20 + r[1] * 40 + k * 24
        p.line((x, y), (x, y + 3), 'r')
        p.dot(x, y + 4, 'G')
    return p.outline()


def face_appear(i):
    """Flesh creeps in over the bare head from the edges and closes over it, then the skin tightens."""
    p = Picture(FACE_W + 16, FACE_H + 16, (40, 40))
    k = (i + 1) / 12
    p.put(head(i % 4, wounded=False), 0, 0)
    if k < .8:
        n = 10
        for j in range(n):
            a = j / n * math.tau
            reach = 30 - 30 * k
            x0, y0 = math.cos(a) * 30, math.sin(a) * 29
            x1, y1 = math.cos(a) * reach, math.sin(a) * reach
            p.limb([(x0, y0), (x1, y1)], [6, 3 + 4 * k], FLESH, dither=.4)
        return p.outline()
    return face(0, 0, pic=p, grow=.6 + 2 * (k - .8))


def face_heal(i, n=16):
    """The tanks' fluid drawn into the face: green drops spiral in and soak into it."""
    p = Picture(96, 96, (48, 48))
    k = i / (n - 1)
    for j in range(10):
        a = j / 10 * math.tau + k * 3
        r = 36 * (1 - k) + 6
        x, y = math.cos(a) * r, math.sin(a) * r
        p.ball((x, y), 2 + (j % 2), 2 + (j % 2), 'gGY', edge=False)
        p.line((x, y), (x - math.cos(a + .6) * 4, y - math.sin(a + .6) * 4), 'g')
    if k > .45:
        rr = 26 + 8 * (k - .45)
        ring = (abs(np.hypot(p.x, p.y) - rr) < 1.2) & (p.bayer < (1 - k) * 1.6)
        p.fill(ring, 'G')
    return p


# ---- The tanks.

TANK_W, TANK_H, TANK_O = 36, 62, (18, 54)
TANK_BOX = (-11, -44, 11, 0)


def tank(level=1.0, broken=False, t=0.0, glass='s'):
    """A glass tank in iron bands, rooted in flesh at its foot, full to `level` with the glowing fluid."""
    p = Picture(TANK_W, TANK_H, TANK_O)
    lump(p, 0, -3, 14, 5, FLESH, seed=7)
    top, bot = -44, -6
    p.box(-11, top, 22, bot - top, 'k')
    fill_top = bot - (bot - top - 2) * level
    if level > 0:
        p.box(-10, fill_top, 20, bot - fill_top, 'g')
        p.box(-8, fill_top, 12, bot - fill_top, 'G', .6)
        p.line((-9, fill_top), (8, fill_top), 'Y')
        for j in range(4):
            by = bot - 3 - ((j * .27 + t) % 1) * (bot - fill_top - 4)
            if by > fill_top + 1:
                p.dot(-5 + j * 3, by, 'Y')
    if broken:
        for (ax, ay), (bx, by) in (((-10, -30), (-4, -22)), ((-4, -22), (-8, -14)), ((6, -40), (2, -28)),
                                   ((2, -28), (9, -20))):
            p.line((ax, ay), (bx, by), 'W')
        p.box(-10, top + 1, 20, 8, 'k')
        p.line((-10, top + 9), (-4, top + 6), glass)
        p.line((-4, top + 6), (2, top + 10), glass)
        p.line((2, top + 10), (9, top + 7), glass)
    else:
        p.line((-8, top + 2), (-8, bot - 3), 'W')       # the gleam on the glass
        p.line((-7, top + 2), (-7, top + 10), 'C')
    for y in (top, top + 18, bot - 1):                   # iron bands
        p.box(-12, y - 1, 24, 3, 'd')
        p.line((-11, y), (11, y), 's')
    p.box(-6, top - 6, 12, 6, 'd')                       # the cap, where a tendril drinks
    p.line((-4, top - 4), (4, top - 4), 's')
    return p.outline()


def tank_hit():
    p = tank(1.0)
    solid = p.solid()
    p.px[solid] = 15
    p.px[solid & (p.bayer < .5)] = 255
    return p


# ---- The mouths thrown by the face: 7 of flight, 5 of growth, 2 of the bite.

MOUTH_W, MOUTH_H, MOUTH_O = 44, 44, (22, 22)


def mouth(i):
    p = Picture(MOUTH_W, MOUTH_H, MOUTH_O)
    if i <= 6:   # a bud of flesh, swelling as it flies
        r = 3 + i * .6
        lump(p, 0, 0, r, r * .9, FLESH_HI, seed=i, vein=False)
        p.line((-r * .6, 0), (r * .6, 0), 'k')
        return p.outline()
    if i <= 11:  # growing into a mouth on a stalk of flesh
        k = (i - 6) / 5
        lump(p, 0, 0, 6 + 8 * k, 5 + 6 * k, FLESH, seed=i)
        gape = 1 + 5 * k
        p.ball((0, 0), 4 + 7 * k, gape, 'kr', edge=False)
        teeth_row(p, -3 - 6 * k, 4 + 6 * k, -gape + 1, down=True)
        teeth_row(p, -3 - 6 * k, 4 + 6 * k, gape - 1, down=False, ink='s')
        return p.outline()
    # The bite: wide open, then shut hard.
    shut = i == 13
    lump(p, 0, 0, 15, 12, FLESH, seed=9)
    if shut:
        p.line((-12, 0), (12, 0), 'k')
        teeth_row(p, -11, 12, -1, down=False)
        teeth_row(p, -10, 11, 1, down=True, ink='s')
    else:
        p.ball((0, 0), 12, 9, 'kr', edge=False)
        teeth_row(p, -11, 12, -8, down=True)
        teeth_row(p, -10, 11, 8, down=False, ink='s')
        p.ball((0, 2), 4, 3, 'gG', edge=False)
    return p.outline()


# ---- Tendrils: drawn facing right, the bulb at the origin and the stalk back to the wall on the left.

TEN_W, TEN_H, TEN_O = 92, 52, (60, 26)


def tendril(t, reach=0.0, glow=0.0, kind='plain'):
    p = Picture(TEN_W, TEN_H, TEN_O)
    sway = math.sin(t * math.tau)
    pts, radii = [], []
    for k in range(7):
        u = k / 6
        x = -46 + 46 * u + reach * 6 * u
        y = sway * 5 * math.sin(u * math.pi) + (1 - u) * 4
        pts.append((x, y))
        radii.append(6 - 3.5 * u)
    p.limb(pts, radii, FLESH, dither=.4)
    lump(p, -48, 4, 7, 10, FLESH, seed=3)            # its root in the wall
    bx, by = pts[-1]
    if kind == 'fire':
        p.ball((bx, by), 6 + glow * 2, 5 + glow * 2, 'rRY' if glow < .5 else 'RYW', dither=.3)
        p.ball((bx + 1, by), 2 + glow * 2, 2 + glow, 'YW', edge=False)
    else:
        p.ball((bx, by), 5, 4, FLESH_HI)
        p.dot(bx + 2, by, 'k')
    mask = np.zeros(p.x.shape, bool)
    for (ax, ay), r in zip(pts[:4], radii[:4]):
        mask |= (p.x - ax) ** 2 + (p.y - ay) ** 2 <= (r * .7) ** 2
    veins(p, mask, 5, n=2, ink='g' if kind != 'fire' else 'n')
    return p.outline()


def tendril_idle(i, n=16, kind='plain'):
    return tendril(i / n, kind=kind)


def tendril_fire_action(i, n=12):
    """It coils back, then lashes forward; the bulb glows brighter to the throw."""
    k = i / (n - 1)
    reach = -3 * math.sin(k * math.pi * .7) if k < .6 else 2 * (k - .6) / .4
    return tendril(.25, reach=reach, glow=k, kind='fire')


HEAL_W, HEAL_H, HEAL_O = 32, 64, (14, 56)


def heal_tendril(t, pump=-1.0):
    """A feeding tube of flesh plugged into a tank's cap, rising and bending over toward the face; a swell of
    fluid runs up it while it pumps (pump 0..1, -1 for none)."""
    p = Picture(HEAL_W, HEAL_H, HEAL_O)
    sway = math.sin(t * math.tau)
    pts = [(0, 0), (sway, -14), (sway * 2 + 1, -28), (sway * 3 + 3, -40), (sway * 3 + 6, -48)]
    p.limb(pts, [5, 4, 3.5, 3, 2.5], FLESH, dither=.3)
    p.ball((0, 1), 6, 3, 'kdds', edge=False)        # the clamp on the cap
    if pump >= 0:
        seg = pump * (len(pts) - 1)
        k = int(seg)
        f = seg - k
        if k < len(pts) - 1:
            x = pts[k][0] + (pts[k + 1][0] - pts[k][0]) * f
            y = pts[k][1] + (pts[k + 1][1] - pts[k][1]) * f
            p.ball((x, y), 4, 4, FLUID, dither=.3)
    else:
        p.line((pts[1][0] - 1, pts[1][1]), (pts[3][0] - 1, pts[3][1]), 'g')
    return p.outline()


# ---- Fire.

def fireball_start(i):
    p = Picture(40, 44, (20, 24))
    f = fire(.3 + i * .1, width=6 + i * 2, height=6 + i * 2, ramp=FIRE, seed=i)
    p.put(f, 0, 4 + i)
    p.ball((0, 0), 1 + i * .6, 1 + i * .6, 'YW', edge=False)
    return p


def fireball(i):
    """Six of charging (the ball swells and flickers), two of flight (a tail streaming back)."""
    p = Picture(40, 32, (20, 16))
    if i < 6:
        r = 3 + i * 1.1
        p.ball((0, 0), r + 1, r + 1, 'rR', edge=False)
        p.ball((0, 0), r, r, 'RY', dither=.6, edge=False)
        p.ball((-r * .2, -r * .2), r * .5, r * .5, 'YW', edge=False)
        for j in range(5):
            a = j / 5 * math.tau + i
            p.dot(math.cos(a) * (r + 2), math.sin(a) * (r + 2), 'Y')
        return p
    for j in range(6):   # the tail, streaming back to the left
        x = -3 - j * 2
        w = 5 - j * .7
        p.ball((x, (j % 2) * (1 if i == 6 else -1)), w, w * .8, 'rR' if j > 2 else 'RY', edge=False)
    p.ball((1, 0), 6, 6, 'RY', edge=False)
    p.ball((2, -1), 3.5, 3.5, 'YW', edge=False)
    return p


def trail(i, n=10):
    p = Picture(28, 32, (14, 18))
    k = i / (n - 1)
    if i < n - 4:
        f = fire(k, width=int(10 - k * 4), height=int(12 - k * 5), ramp=FIRE if k < .4 else 'rRY', seed=i)
        p.put(f, 0, 6)
    else:   # embers
        for j in range(4 - (i - (n - 4))):
            p.dot(-4 + j * 3, 3 - j % 2, 'r' if j % 2 else 'R')
    return p


def wall_patch(i):
    """Fire splashed on a wall at its right: it clings and flares toward the left."""
    p = Picture(48, 68, (40, 34))
    for j, h in enumerate((36, 28, 20)):
        f = fire((i + j) / 4, width=8, height=h, ramp=FIRE, seed=10 + j + i)
        p.put(f, -4 - j * 7, 18 - j * 3)
    p.box(-4, -16, 4, 32, 'R', .5)
    return p


def explode(i, n=6):
    """The patch bursts back into the room: a wall of flame rolling left from the wall."""
    w = 120   # the blast spans 96 to 111 px, which lays a row of four pieces of fire
    p = Picture(w, 72, (w - 2, 36))
    k = i / (n - 1)
    for j in range(6):
        x = -14 - j * 16 * (.4 + .6 * k)
        h = 44 * (1 - abs(j / 6 - k) * .8)
        if h > 4:
            f = fire(k + j * .1, width=14, height=int(h), ramp=FIRE if k < .6 else 'drR', seed=j + i * 7)
            p.put(f, x, 22)
    if k < .3:
        p.ball((-14, 0), 11, 16, 'YW', edge=False)
    return p


# ---- Claws: a sprout of splitting ground (10), then the claw itself (4), both standing on their origin.

def claw_sprout(i, n=10):
    p = Picture(32, 24, (16, 20))
    k = i / (n - 1)
    p.box(-12, -3, 24, 3, 'n', .5)
    for x in (-8, -3, 3, 8):
        p.line((x, -1), (x + (x > 0) - (x < 0), -1 - 3 * k), 'd')
    if k > .4:
        for x, ln in ((-5, 3), (0, 5), (5, 3)):
            p.limb([(x, 0), (x * 1.2, -ln * (k - .4) * 2.5)], [2, .8], BONE)
    for j in range(int(k * 5)):
        p.dot(-10 + j * 5, -4 - (j % 2), 'n')
    return p.outline()


CLAW_H = 88


def claw(i):
    """Three bone talons on a column of flesh, flexing as they hold."""
    p = Picture(36, CLAW_H + 14, (18, CLAW_H + 4))
    curl = [0, .3, .6, .3][i]
    p.limb([(0, 0), (1, -30), (0, -54)], [8, 7, 6], FLESH, dither=.4)
    veins(p, (abs(p.x) < 6) & (p.y > -50) & (p.y < -4), 20 + i, n=3)
    for side, tip in ((-1, -12), (0, -8), (1, -12)):
        base = (side * 5, -54)
        mid = (side * (8 - curl * 3), -68)
        end = (side * (8 - curl * 7) + side * 2, -82 - (side == 0) * 4 + abs(side) * curl * 4)
        p.limb([base, mid, end], [3, 2, .8], BONE)
    return p.outline()


# ---- The wall mouths: drawn opening upward.

SUM_W, SUM_H, SUM_O = 48, 48, (24, 22)


def summoner(i, n=6, spit=-1):
    p = Picture(SUM_W, SUM_H, SUM_O)
    t = i / n
    lump(p, 0, 6, 18, 10, FLESH, seed=30)
    gape = 2 + 1.5 * math.sin(t * math.tau)
    if spit >= 0:
        gape = [2, 4, 6, 8, 9, 10, 10, 9, 10, 7, 5, 3][spit]
    p.ball((0, 0), 10, max(1.5, gape), 'kr', edge=False)
    p.ball((-10, 2), 5, 4, FLESH_HI)
    p.ball((10, 2), 5, 4, FLESH_HI)
    teeth_row(p, -8, 9, -gape + 1, down=True)
    teeth_row(p, -8, 9, gape - 1, down=False, ink='s')
    if spit is not None and 7 <= spit <= 9:
        p.ball((0, -gape - 2), 3, 3, 'mM', edge=False)  # the leech leaving
    return p.outline()


def dead_summoner(i):
    p = Picture(SUM_W, SUM_H, SUM_O)
    k = min(i, 6) / 6
    lump(p, 0, 6 + k * 3, 18, 10 - k * 3, 'kmr', seed=31, vein=False)
    p.ball((0, 2 + k * 3), 9, 2, 'kr', edge=False)
    p.line((-6, 3 + k * 4), (-6, 10 + k * 6), 'r')
    p.line((5, 3 + k * 4), (5, 8 + k * 5), 'r')
    return p.outline()


# ---- The leeches the mouths spit.

def leech(i, turn=False):
    p = Picture(28, 18, (14, 9))
    t = i / 4
    pts = [(-7 + k * 3.5, math.sin(t * math.tau + k) * (1.5 if not turn else .5)) for k in range(5)]
    if turn:
        pts = [(x * (.5 + .5 * (i == 1)), y) for x, y in pts]
    p.limb(pts, [2, 3, 3.5, 3, 2.5], 'mMW'[:2] + 'M', dither=.3)
    hx, hy = pts[-1]
    p.ball((hx + 1, hy), 2.5, 2.5, 'kr', edge=False)
    p.dot(hx + 2, hy, 'W')
    return p.outline()


# ---- The growth's death: its central mass writhes, bleeds, sags and sinks into the floor.

DEATH_W, DEATH_H, DEATH_O = 200, 280, (100, 212)
DEATH_FRAMES = 36


def death(i):
    p = Picture(DEATH_W, DEATH_H, DEATH_O)
    k = i / (DEATH_FRAMES - 1)
    sink = max(0, k - .35) / .65 * 150
    shake = math.sin(i * 2.3) * (3 - 2 * k)
    # The trunk of flesh that held the face, rising from the floor.
    for j, (ox, w) in enumerate(((-34, 22), (34, 22), (0, 34))):
        top = -176 + sink + j * 6
        if top < -8:
            p.limb([(ox, -4), (ox * .6 + shake, (top - 4) / 2), (ox * .3 + shake, top)], [w, w * .8, w * .5], FLESH,
                   dither=.4)
    top = -150 + sink
    if top < -10:
        lump(p, shake, top, 30 * (1 - k * .3), 24 * (1 - k * .4), FLESH_HI, seed=40)
        if k < .7:   # the head, its eyes rolling back
            for ex, ey, r in ((-10, 0, 5), (10, -2, 6), (0, 10, 4)):
                eye(p, shake + ex, top + ey, r, look=math.sin(i), lid=max(.05, 1 - k * 1.4), bloody=True)
        p.ball((shake, top + 16), 10 * (1 - k * .5), 4 + 6 * min(1, k * 3), 'kr', edge=False)   # its scream
    # Blood pooling on the floor as it goes down.
    pool = 20 + k * 64
    p.ball((0, -2), pool, 3 + k * 3, 'kr', edge=False)
    mask = p.solid() & (p.y > -170 + sink)
    veins(p, mask, 41 + i, ink='r', n=8)
    return p.outline()


# ---- The approach's own pieces.

PLUG_W, PLUG_H, PLUG_O = 112, 120, (24, 36)


def plug(i=0, k=0.0):
    """The flesh plug in the floor: a mound bulging out of the floor line, 64 across, which bears the hero;
    k 0..1 tears it apart (the floor piece goes at 8 of 12)."""
    p = Picture(PLUG_W, PLUG_H, PLUG_O)
    breath = 1 + .06 * (i % 2)
    if k <= 0:
        lump(p, 32, 4, 33, 10 * breath, FLESH, seed=50)
        for cx, cy, ry in ((10, -6, 9), (30, -12, 14), (52, -6, 8)):
            lump(p, cx, cy, 11, ry * breath, FLESH_HI, seed=51 + cx)
        p.line((6, 6), (58, 7), 'm')
        for cx in (18, 40):
            p.ball((cx, -4), 3, 3 * breath, 'gGY', edge=False)   # the fluid glowing through its skin
        return p.outline()
    for j in range(6):
        x = 6 + j * 10
        drop = k * k * 40 * (1 + (j % 3) * .4)
        lump(p, x + (j - 2.5) * k * 6, 4 + drop, 7 * (1 - k * .4), 6 * (1 - k * .5), FLESH, seed=60 + j, vein=False)
    for j in range(int(8 * k)):
        p.dot(4 + j * 7, 10 + k * 20 + (j % 3) * 3, 'r')
    return p.outline()


def plug_remains():
    p = Picture(PLUG_W, PLUG_H, PLUG_O)
    for j in range(5):
        lump(p, 6 + j * 13, 20 - (j % 2) * 2, 6, 3, 'kmr', seed=70 + j, vein=False)
    return p.outline()


def maggot(i, n=8):
    p = Picture(28, 16, (14, 14))
    t = i / n
    pts = [(-9 + k * 4.5, -4 - abs(math.sin(t * math.tau + k * .9)) * 2.5) for k in range(5)]
    p.limb(pts, [2.5, 3.5, 4, 3.5, 2.5], 'nsW', dither=.3)
    for x, y in pts[1:4]:
        p.dot(x, y + 3, 'n')
    p.dot(pts[-1][0] + 1, pts[-1][1], 'k')
    return p.outline()


def fog_band():
    p = Picture(384, 48, (0, 0))
    n = noise((48, 384), ('fog',))
    y = p.y
    density = np.clip(1 - abs(y - 24) / 24, 0, 1) * (.35 + .25 * np.sin(p.x / 40))
    p.fill((n < density) & (p.bayer < .5), 'd')
    p.fill((n < density * .4) & (p.bayer < .3), 'g')
    return p


def sky_strip():
    """A strip of the poisoned sky over the works, 16 wide, to be laid across the view: a deep blue from the
    top, never a flat black, paling to the green of the fumes low down."""
    p = Picture(16, 96, (0, 0))
    p.box(-1, -1, 18, 98, 'k')
    for y in range(96):
        ink = 'b' if y < 70 else 'g'
        dens = .1 + y / 400 if y < 40 else (y - 40) / 56
        p.box(-1, y - 1, 18, 2, ink, dens)
    return p


def far(kind):
    """The works' far shapes through the murk, in its dark inks only: a tank on legs, a stack of pipes with a
    chimney, a dome of the growth swelling out of a roof."""
    p = Picture(100, 104, (50, 98))
    if kind == 'tank':
        p.ball((0, -56), 30, 22, 'kb', dither=.5, edge=False)
        for x in (-22, -8, 8, 22):
            p.box(x - 2, -40, 4, 40, 'b', .6)
        p.box(-30, -58, 60, 2, 'd', .5)
    elif kind == 'stack':
        p.box(-36, -44, 72, 44, 'k')
        p.box(-36, -44, 72, 44, 'b', .25)
        p.box(12, -92, 12, 50, 'k')
        p.box(12, -92, 12, 50, 'b', .3)
        for y in (-36, -28, -20):
            p.line((-34, y), (34, y), 'd')
        p.dot(18, -88, 'g')
    else:
        p.box(-40, -30, 80, 30, 'k')
        p.box(-40, -30, 80, 30, 'b', .2)
        p.ball((-4, -34), 26, 20, 'km', dither=.5, edge=False)
        for x in (-18, 0, 14):
            p.line((x, -40), (x + 6, -16), 'r')
    return p


def zone_mark():
    """The follower zone is never drawn; its frame only gives its shape."""
    p = Picture(28, 20, (14, 10))
    p.box(-12, -8, 24, 16, 'r', .25)
    return p


def sprites():
    yield Sprite('spr_meta_head', [head(i) for i in range(4)] + [head(i, wounded=True) for i in range(4)],
                 box=(-22, -18, 22, 22), mask='ellipse')
    yield Sprite('spr_meta_face', [face(i, look) for look in range(3) for i in range(4)], box=(-26, -26, 26, 26),
                 mask='ellipse')
    yield Sprite('spr_meta_face_dead', [face_dead(i) for i in range(11)], box=(-26, -26, 26, 26))
    yield Sprite('spr_meta_face_appear', [face_appear(i) for i in range(12)], box=(-26, -26, 26, 26))
    yield Sprite('spr_meta_face_heal', [face_heal(i) for i in range(16)], box=(-30, -30, 30, 30))
    yield Sprite('spr_meta_container_full', [tank(1.0)], box=TANK_BOX)
    yield Sprite('spr_meta_container_fg', [tank_hit()], box=TANK_BOX)
    yield Sprite('spr_meta_container_empty', [tank(k / 8, broken=k == 0, t=k / 8) for k in range(8)], box=TANK_BOX)
    yield Sprite('spr_toxic_meta_container_bg_empty', [tank(0, broken=True, glass='d')], box=TANK_BOX)
    yield Sprite('spr_meta_mouth', [mouth(i) for i in range(14)], box=(-8, -8, 8, 8), mask='ellipse')
    yield Sprite('spr_meta_tendril1', [tendril_idle(i, 8) for i in range(8)], box=(-48, -8, 8, 8))
    yield Sprite('spr_meta_tendril1_fire', [tendril_idle(i, 16, 'fire') for i in range(16)], box=(-48, -8, 8, 8))
    yield Sprite('spr_meta_tendril2_fire', [tendril_fire_action(i) for i in range(12)], box=(-48, -8, 8, 8))
    yield Sprite('spr_meta_tendril1_heal', [heal_tendril(i / 8) for i in range(8)], box=(-6, -50, 8, 2))
    yield Sprite('spr_meta_tendril2_heal', [heal_tendril(i / 12, pump=i / 11) for i in range(12)], box=(-6, -50, 8, 2))
    yield Sprite('spr_meta_fireball_start', [fireball_start(i) for i in range(6)], box=(-6, -6, 6, 6))
    yield Sprite('spr_meta_fireball', [fireball(i) for i in range(8)], box=(-6, -6, 6, 6), mask='ellipse')
    yield Sprite('spr_meta_fireball_trail', [trail(i) for i in range(10)], box=(-5, -6, 5, 6), mask='ellipse')
    yield Sprite('spr_meta_fireball_wall', [wall_patch(i) for i in range(4)], box=(-12, -16, 0, 16))
    yield Sprite('spr_meta_fireball_explode', [explode(i) for i in range(6)], box=(-88, -20, 0, 20))
    yield Sprite('spr_meta_claw', [claw_sprout(i) for i in range(10)], box=(-10, -8, 10, 0))
    yield Sprite('spr_meta_claw_attack', [claw(i) for i in range(4)], box=(-9, -CLAW_H + 4, 9, 0))
    yield Sprite('spr_meta_homing_claw', [zone_mark()], box=(-12, -8, 12, 8))
    yield Sprite('spr_meta_summoner_idle', [summoner(i) for i in range(6)], box=(-12, -8, 12, 8))
    yield Sprite('spr_meta_summoner_spawn', [summoner(i, spit=i) for i in range(12)], box=(-12, -8, 12, 8))
    yield Sprite('spr_meta_leech_move', [leech(i) for i in range(4)], box=(-6, -4, 6, 4), mask='ellipse')
    yield Sprite('spr_meta_leech_turn', [leech(i, turn=True) for i in range(2)], box=(-6, -4, 6, 4), mask='ellipse')
    yield Sprite('spr_meta_death', [death(i) for i in range(DEATH_FRAMES)], box=(-60, -180, 60, 0))
    yield Sprite('spr_meta_death_summoner', [dead_summoner(i) for i in range(7)], box=(-12, -8, 12, 8))
    yield Sprite('spr_toxicm_platform', [plug(i) for i in range(2)], box=(0, -28, 64, 16))
    yield Sprite('spr_toxicm_platform_collapse', [plug(0, (k + 1) / 12) for k in range(11)] + [plug_remains()],
                 box=(0, -28, 64, 16))
    yield Sprite('spr_toxic_lvlm_maggot1', [maggot(i) for i in range(8)], box=(-10, -8, 10, 0), rate=12)
    yield Sprite('spr_toxicm_bg_parallax_cloud', [fog_band()], box=(0, 0, 384, 48), bleed=True)
    for kind in ('tank', 'stack', 'growth'):
        yield Sprite(f'spr_toxicm_far_{kind}', [far(kind)], box=(-40, -92, 40, 0))
    yield Sprite('spr_toxicm_sky_bg', [sky_strip()], box=(0, 0, 16, 96), bleed=True)
