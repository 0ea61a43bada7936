"""Meiosis, the giant of the vats: a hill of translucent acid sludge with a dark, churning core full of what it
has eaten (bones, rusted bolts, a drowned helmet), bubbles rising through it and its skin running with drips.
It has no face of its own until it fights: then it opens one huge bloodshot eye or a toothed maw in its flank,
and, standing as a column, grows rows of eyes and mouths out of its sides. Eyes and mouths are the only red and
white on it, so that where it can be hurt reads at a glance against the green.

Every standing look shares one origin, 41 px above the floor (the remains of its burst lie at origin + 41).
Side looks are drawn clinging to a wall on their left and facing right; the column is 176 px from the ceiling
line to the floor. The parts (eye, mouth, bomb, spit, floor goo, the flank's weak-point ring) are at the end.
"""
import math

import numpy as np

from mkart import Picture, Sprite, noise

FLOOR = 41                 # the floor, below the origin of every standing look
COLUMN = 176               # ceiling line to floor, as the column stands
SKIN = 'kgggGGGY'             # the acid skin, dark to light
CORE = 'kdg'               # the murky heart seen through it
W, H, ORIGIN = 208, 176, (104, 128)
CW, CH, CORIGIN = 200, 216, (100, 168)      # tall canvas: column, ceiling and death
SW, SH, SORIGIN = 216, 200, (84, 150)      # side canvas: the wall on the left

FLOOR_BOX = (-54, -40, 54, FLOOR)
SIDE_BOX = (-36, -96, 40, FLOOR)
COLUMN_BOX = (-20, FLOOR - COLUMN, 20, FLOOR)
CEILING_BOX = (-64, FLOOR - COLUMN, 64, FLOOR - COLUMN + 52)


# ---- The painting core: a body is a union of soft lobes melted together.

def field(pic, lobes):
    """The summed metaball field of the lobes (cx, cy, rx, ry); 1 is the skin."""
    f = np.zeros(pic.x.shape)
    for cx, cy, rx, ry in lobes:
        d = ((pic.x - cx) / rx) ** 2 + ((pic.y - cy) / ry) ** 2
        f += np.exp(-2.5 * (np.sqrt(d) - 1))
    return f


def goo(pic, lobes, seed=0, core=None, debris=True, bubbles=8, t=0.0, ramp=SKIN, floor=FLOOR, wall=None):
    """Paints a slime of the lobes: lit translucent skin, a dithered dark core seen through it, the things it
    has swallowed, bubbles drifting up (t 0..1 is their phase), a gleam and drips hanging off its underside."""
    f = field(pic, lobes)
    mask = (f >= 1) & (pic.y < floor)
    if wall is not None:
        mask &= pic.x > wall
    if not mask.any():
        return mask
    gy, gx = np.gradient(f)
    g = np.hypot(gx, gy) + 1e-9
    mag = np.clip(1 / np.maximum(f, 1), 0, 1) ** .6
    nx, ny = -gx / g * mag, -gy / g * mag
    pic.shade(mask, nx, ny, ramp, dither=.6)
    ys, xs = np.nonzero(mask)
    top, bot = ys.min() - pic.origin[1], ys.max() - pic.origin[1]
    left, right = xs.min() - pic.origin[0], xs.max() - pic.origin[0]
    cx, cy = (left + right) / 2, (top + bot) / 2
    w, h = right - left, bot - top
    # The core: a darker heart seen through the skin, dithered so it reads as depth, not paint.
    if core is None:
        core = (cx, cy + h * .08, w * .3, h * .28)
    kx, ky, krx, kry = core
    if krx > 1 and kry > 1:
        d = ((pic.x - kx) / krx) ** 2 + ((pic.y - ky) / kry) ** 2
        d = d * (.75 + .5 * noise(d.shape, ('core', seed)))
        pic.fill(mask & (d <= 1), 'g', .6)
        pic.fill(mask & (d <= .6), 'k', .4)
        pic.fill(mask & (d <= .3), 'k', .75)
        if debris and krx > 8:
            # Swallowed things: a long bone, a rusted bolt and the rim of a drowned helmet.
            a = 0.5 + seed * .13
            bx, by = kx - krx * .4, ky + kry * .15
            ex, ey = bx + krx * .7 * math.cos(a), by - kry * .5 * math.sin(a)
            pic.line((bx, by), (ex, ey), 's')
            pic.dot(bx - 1, by, 'W')
            pic.dot(bx, by + 1, 'W')
            pic.dot(ex + 1, ey, 'W')
            pic.dot(ex, ey - 1, 's')
            pic.box(kx + krx * .25, ky - kry * .45, 3, 2, 'n')
            pic.dot(kx + krx * .25 + 1, ky - kry * .45 - 1, 'd')
            hx, hy = kx + krx * .1, ky + kry * .45
            pic.line((hx - 4, hy), (hx + 4, hy), 'd')
            pic.line((hx - 3, hy - 1), (hx + 3, hy - 1), 'n')
    # Bubbles: seeded spots that drift upward with t, kept inside the skin.
    r = noise((bubbles, 3), ('bubbles', seed))
    for i in range(bubbles):
        bx = left + 6 + r[i, 0] * (w - 12)
        by = bot - 4 - ((r[i, 1] + t) % 1) * (h - 8)
        size = 1 + (r[i, 2] > .6) + (r[i, 2] > .9)
        px, py = int(bx + pic.origin[0]), int(by + pic.origin[1])
        if 0 <= py < mask.shape[0] and 0 <= px < mask.shape[1] and mask[py, px]:
            if size == 1:
                pic.dot(bx, by, 'G')
            else:
                pic.ball((bx, by), size, size, 'gGY', edge=False)
                pic.dot(bx - size * .4, by - size * .5, 'W')
    # A wet gleam near the top on the lit side.
    gx0, gy0 = cx - w * .18, top + h * .14
    for k in range(4):
        px, py = int(gx0 + k + pic.origin[0]), int(gy0 - k * .5 + pic.origin[1])
        if 0 <= py < mask.shape[0] and 0 <= px < mask.shape[1] and mask[py, px]:
            pic.dot(gx0 + k, gy0 - k * .5, 'W' if k < 2 else 'Y')
    return mask


def drips(pic, mask, seed, length=3.0, count=5):
    """Drops hanging from the lowest skin of each chosen column (not on the floor line)."""
    ys, xs = np.nonzero(mask)
    if not len(xs):
        return
    r = noise((count, 2), ('drip', seed))
    for i in range(count):
        col = int(xs.min() + 3 + r[i, 0] * (xs.max() - xs.min() - 6))
        rows = np.nonzero(mask[:, col])[0]
        if not len(rows):
            continue
        y0 = rows.max() - pic.origin[1]
        if y0 >= FLOOR - 2:
            continue
        n = min(length * (.5 + r[i, 1]), FLOOR - 3 - y0)
        x = col - pic.origin[0] + .5
        pic.line((x, y0 + 1), (x, y0 + n), 'g')
        pic.dot(x, y0 + n + 1, 'G')


def puddle(pic, cx, w, seed, y=FLOOR, thick=3.0):
    """A flat pool of acid on the floor line."""
    r = noise((4,), ('puddle', seed))
    lobes = [(cx + (r[i] - .5) * w * .6, y - thick * .5, w * (.25 + .1 * r[i]), thick) for i in range(4)]
    f = field(pic, lobes)
    mask = (f >= 1) & (pic.y < y)
    pic.shade(mask, np.zeros_like(f), -np.ones_like(f) * .5, 'gG', dither=.5)
    pic.fill(mask & (pic.y < y - thick * .8), 'Y', .25)
    return mask


# ---- Eyes and mouths: the weak points, the only white and red on the body.

def eye(pic, c, r, look=(0.0, 0.0), lid=1.0, veins=True):
    """A bloodshot eye of radius r; look moves the iris (-1..1 each way), lid 0 shut .. 1 open."""
    x, y = c
    if lid <= 0:
        pic.line((x - r * .8, y), (x + r * .8, y), 'k')
        pic.line((x - r * .6, y + 1), (x + r * .6, y + 1), 'g')
        return
    ry = max(1.0, r * lid)
    pic.ball((x, y), r + 1, ry + 1, 'kg')                        # the swollen rim of flesh
    pic.ball((x, y), r, ry, 'sWW', edge=False)
    if veins and r >= 5:
        for a in (0.3, 1.4, 2.5, 3.6, 4.6, 5.5):
            px, py = x + math.cos(a) * r * .85, y + math.sin(a) * ry * .8
            qx, qy = x + math.cos(a + .25) * r * .5, y + math.sin(a + .25) * ry * .45
            if abs(py - y) < ry - .5:
                pic.line((px, py), (qx, qy), 'r')
    ir = r * .48
    ix, iy = x + look[0] * (r - ir) * .8, y + look[1] * max(0, ry - ir) * .8
    pic.ball((ix, iy), ir, min(ir, ry), 'rRY', edge=False)
    pic.ball((ix + look[0] * .5, iy), max(.8, ir * .45), max(.8, min(ir, ry) * .55), 'k', edge=False)
    pic.dot(ix - ir * .35, iy - ir * .4, 'W')
    mask = ((pic.x - x) / r) ** 2 + ((pic.y - y) / ry) ** 2 <= 1
    if lid < 1:      # the lids: dark sludge above and below the slit
        pic.px[(((pic.x - x) / (r + 1)) ** 2 + ((pic.y - y) / (r + 1)) ** 2 <= 1) & ~mask &
               (abs(pic.y - y) > ry - .5) & (abs(pic.y - y) < r + 1)] = 2


def maw(pic, c, r, gape=1.0, face=1, teeth=True):
    """A toothed mouth opening sideways (toward face): lips of red gum, fangs, a green gullet."""
    x, y = c
    if gape <= 0.05:
        pic.line((x - r * .7, y), (x + r * .7, y), 'k')
        pic.line((x - r * .5, y - 1), (x + r * .5, y - 1), 'r')
        return
    ry = max(1.5, r * .75 * gape)
    pic.ball((x, y), r + 1.5, ry + 1.5, 'krR')                  # the gums
    pic.ball((x, y), r, ry, 'k', edge=False)                    # the gullet
    pic.ball((x - face * r * .25, y + ry * .2), r * .5, ry * .45, 'kg', edge=False)
    if teeth:
        n = max(3, int(r / 2.5))
        for i in range(n):
            tx = x - r * .8 + (i + .5) * (1.6 * r / n)
            top = y - ry * math.sqrt(max(0, 1 - ((tx - x) / r) ** 2))
            bot = y + ry * math.sqrt(max(0, 1 - ((tx - x) / r) ** 2))
            ln = min(3.0, ry * .6)
            pic.line((tx, top), (tx, top + ln), 'W')
            pic.line((tx + 1.3, bot), (tx + 1.3, bot - ln * .8), 's')
    if gape > .7:
        pic.line((x + face * r * .1, y + ry * .4), (x + face * r * .2, y + ry + 3), 'G')   # drool


# ---- The floor body.

def heap(t=0.0, squash=0.0, lean=0.0, lift=0.0, seed=0, width=1.0, scale=1.0, drip=3.0, pic=None, dx=0.0):
    """The body sitting on (or above, by lift) the floor. squash >0 flattens it, <0 stretches it tall; lean
    shifts its top forward; t wobbles the lobes and moves the bubbles; scale shrinks the whole heap."""
    pic = pic or Picture(W, H, ORIGIN)
    hgt = 72 * scale * (1 - .42 * squash)
    wid = 92 * scale * width * (1 + .32 * squash)
    base = FLOOR - lift
    wob = math.sin(t * math.tau)
    wob2 = math.cos(t * math.tau)
    lobes = [
        (dx, base - hgt * .42, wid * .5, hgt * .45),
        (dx - wid * .28 + lean * .3, base - hgt * .3, wid * .28, hgt * .32 + wob),
        (dx + wid * .3 + lean * .3, base - hgt * .28, wid * .26, hgt * .3 - wob),
        (dx + lean * .8 - wid * .06, base - hgt * .74 + wob * 1.5, wid * .3, hgt * .26),
        (dx + lean + wid * .14 + wob2, base - hgt * .88, wid * .14, hgt * .14),
        (dx, base - hgt * .08, wid * .52, hgt * .12),
    ]
    mask = goo(pic, lobes, seed=seed, t=t)
    if lift < 1 and squash > -.3:
        mask |= puddle(pic, dx, wid * 1.1, seed, thick=2)
    drips(pic, mask, seed, length=drip)
    # Two small drowned pupils deep in the murk: it watches, but they cannot be reached.
    ex, ey = dx + lean * .6 + 6, base - hgt * .55
    for e in (-6, 6):
        pic.dot(ex + e, ey, 'r')
        pic.dot(ex + e + 1, ey, 'k')
    return pic.outline()


def idle(i, n=8):
    t = i / n
    return heap(t=t, squash=.12 * math.sin(t * math.tau), lean=3 * math.sin(t * math.tau), seed=1)


def jump_start(i, n=6):
    """Crouch deep, then spring: the last frame is stretched and leaving the floor."""
    sq = [.15, .35, .5, .55, .1, -.35][i]
    return heap(t=i / n, squash=sq, seed=2, drip=2 + i)


def jump_f(i):
    """Straight up: 0 rising (stretched tall, skin trailing), 1 falling (rounding out, drips flung up)."""
    if i == 0:
        return heap(t=.2, squash=-.4, lift=8, seed=3, drip=7)
    return heap(t=.6, squash=.05, lift=6, seed=3, drip=2)


def jump_34(i):
    """Moving toward the left as drawn: the top leads, the skin trails to the right."""
    if i == 0:
        return heap(t=.3, squash=-.3, lean=-14, lift=8, seed=4, drip=6, width=1.05)
    return heap(t=.7, squash=.05, lean=-8, lift=6, seed=4, drip=3, width=1.1)


# ---- On the wall (wall on the left, facing right): cling, eye, mouth, slide.

WALL = SIDE_BOX[0]


def clinging(t=0.0, spread=1.0, bulge=0.0, seed=5, drop=0.0, flat=0.0, reach=0.0, pic=None):
    """The body flattened against the wall on its left: spread 0 (a heap just arrived) .. 1 (up the wall);
    bulge swells the flank where the eye or mouth opens; drop lowers it; flat (0..1) lays it along the floor
    and reach stretches it away from the wall (the slide)."""
    pic = pic or Picture(SW, SH, SORIGIN)
    wob = math.sin(t * math.tau)
    up = (1 - flat) * (.4 + .6 * spread)
    top = FLOOR - 104 * up - 10 + drop * 40
    h = FLOOR - top
    lobes = [
        (WALL + 18 + reach * .4, FLOOR - h * .5, 30 + 8 * flat + reach * .6, h * .52),
        (WALL + 8, FLOOR - h * .7, 18, h * .36 + wob),
        (WALL + 30 + 6 * bulge + reach, FLOOR - h * .45 - 8 * (1 - flat), 26 + 6 * bulge, 22 + 6 * bulge - 8 * flat),
        (WALL + 14, FLOOR - h * .55, 22, h * .3),
        (WALL + 28 + reach * .8, FLOOR - 10, 34 + 8 * flat + reach * .8, 12),
        (WALL + 4, FLOOR - h * .92, 14, 14 - wob),
    ]
    mask = goo(pic, lobes, seed=seed, t=t, core=(WALL + 20 + reach * .4, FLOOR - h * .45, 14 + 4 * flat, h * .25),
               wall=WALL)
    mask |= puddle(pic, WALL + 30 + reach, 64 + 20 * flat + reach, seed, thick=2)
    drips(pic, mask, seed, length=4)
    return pic


def wall_streak(pic):
    """Acid running down the wall where the body clings."""
    for k, x in enumerate((WALL, WALL + 1)):
        pic.line((x + .5, -70 + 6 * k), (x + .5, FLOOR - 2), 'g' if k else 'G')


def land_side(i, n=6):
    """From a heap just landed against the wall (0) to spread up it (n - 1)."""
    u = i / (n - 1)
    pic = clinging(t=u * .5, spread=u, seed=5)
    return pic.outline()


EYE_AT = (6, -16)          # the flank's weak point, relative to the origin


def side_eye(i):
    """0-5 the flank swells and a slit splits open; 5-11 the eye looks about the arena; 11-13 it shuts.
    The weak point exists from 4 to 11."""
    lid = [0, 0, 0, .15, .5, 1, 1, 1, 1, 1, 1, 1, .45, 0][i]
    bulge = [0, .3, .6, .8, 1, 1, 1, 1, 1, 1, 1, 1, .7, .3][i]
    look = [(0, 0)] * 5 + [(.2, 0), (.7, -.4), (.9, .1), (.6, .7), (-.2, .5), (.3, -.2), (.1, 0), (0, 0), (0, 0)]
    pic = clinging(t=i / 14, bulge=bulge, seed=6)
    wall_streak(pic)
    r = 8 + 9 * min(1, bulge)
    eye(pic, EYE_AT, r, look=look[i], lid=lid)
    return pic.outline()


MOUTH_AT = (8, -18)


def side_mouth(i):
    """0-5 the maw opens; 5 and 6 the open mouth pulsing; 6-10 it swells and spits (spray at 6, bombs at 7);
    closing runs the first six frames backward."""
    gape = [0, .2, .4, .6, .8, 1, 1.1, 1.25, 1.15, 1, .95][i]
    bulge = [0, .3, .6, .8, 1, 1, 1.15, 1.3, 1.2, 1.05, 1][i]
    pic = clinging(t=i / 11, bulge=bulge, seed=7)
    wall_streak(pic)
    maw(pic, MOUTH_AT, 9 + 5 * min(bulge, 1.2), gape=min(gape, 1.2), face=1)
    if i in (7, 8):            # a gout of acid leaving the mouth
        for k in range(3):
            pic.ball((MOUTH_AT[0] + 24 + 7 * k + 4 * (i - 7), MOUTH_AT[1] - 3 - 2 * k), 3 - .6 * k, 2.5 - .5 * k,
                     'gGY')
    return pic.outline()


def side_slide(i):
    """0-5 the body peels off the wall and lays itself along the floor; 6-7 the smear at full speed."""
    if i <= 5:
        u = i / 5
        pic = clinging(t=i / 8, spread=1 - .4 * u, flat=u, reach=12 * u, seed=8)
        return pic.outline()
    pic = Picture(SW, SH, SORIGIN)
    k = i - 6
    lobes = [(WALL + 40 + 10 * k, FLOOR - 12, 44 + 6 * k, 12 - 2 * k),
             (WALL + 70 + 8 * k, FLOOR - 16 + 2 * k, 18, 14 - 2 * k),
             (WALL + 20, FLOOR - 6, 30, 6)]
    mask = goo(pic, lobes, seed=9 + k, t=.3 * k, core=(WALL + 52 + 10 * k, FLOOR - 12, 20, 6), debris=False)
    mask |= puddle(pic, WALL + 40, 96, 9, thick=2)
    pic.outline()
    # Speed streaks and a spray from the leading edge.
    for j, y in enumerate((FLOOR - 26, FLOOR - 18, FLOOR - 10)):
        pic.line((WALL - 2 - 6 * j, y), (WALL + 24 - 4 * j, y), 'g')
    for j in range(4):
        pic.dot(WALL + 92 + 10 * k + 3 * j, FLOOR - 20 - 4 * j + 3 * (j % 2), 'G')
    return pic


# ---- Ceiling, drop, column, sink and rise (origin 41 px above the floor, the ceiling line 176 px up).

CEIL = FLOOR - COLUMN      # the ceiling line's height relative to the origin


def ceiling_blob(pic, u, t=0.0, seed=10, hang=0.0):
    """The body spread under the ceiling: u 0 (a ball just arrived) .. 1 (flat, hanging); hang stretches a
    belly down toward the floor."""
    wid = 60 + 64 * u
    dep = 50 - 14 * u
    wob = math.sin(t * math.tau)
    lobes = [(0, CEIL + dep * .45, wid * .5, dep * .45),
             (-wid * .3, CEIL + dep * .3, wid * .24, dep * .3 + wob),
             (wid * .3, CEIL + dep * .32, wid * .24, dep * .3 - wob),
             (0, CEIL + 5, wid * .54, 6)]
    if hang:
        lobes += [(0, CEIL + dep * .6 + hang * .5, 18 + 6 * (1 - hang / 130), hang * .5 + 6),
                  (0, CEIL + dep * .6 + hang, 14, 10)]
    mask = goo(pic, lobes, seed=seed, t=t, core=(0, CEIL + dep * .45, wid * .25, dep * .25))
    drips(pic, mask, seed, length=4 + 4 * u, count=7)
    return mask


def jump_ceiling(i, n=6):
    pic = Picture(CW, CH, CORIGIN)
    u = min(1, i / (n - 2))
    ceiling_blob(pic, u, t=i / n)
    if i < 3:    # the splash of its arrival
        for k in range(6):
            a = math.pi * (k + .5) / 6
            pic.dot(math.cos(a) * (40 + 12 * i), CEIL + 4 + math.sin(a) * (6 + 6 * i), 'G')
    return pic.outline()


def ceiling_down(i, n=8):
    """It lets go of the ceiling: a belly sags, stretches to the floor and becomes the column."""
    pic = Picture(CW, CH, CORIGIN)
    if i >= n - 2:
        if i == n - 2:   # the last of the ceiling smear runs down into the pillar
            goo(pic, [(0, CEIL + 4, 34, 5), (-18, CEIL + 3, 14, 4), (20, CEIL + 3, 12, 4)], seed=11, debris=False,
                bubbles=2)
        return column(t=0, seed=11 + i, settle=1 if i == n - 1 else .6, pic=pic)
    hang = [10, 34, 64, 96, 124, 150][i]
    ceiling_blob(pic, 1 - .5 * i / (n - 2), t=i / n, seed=11, hang=hang)
    return pic.outline()


def column(t=0.0, seed=12, settle=1.0, sink=0.0, pic=None, sway=0.0, extra=()):
    """The body standing as a pillar from the ceiling line to the floor; sink (0..1) pours it down into the
    floor heap the rise starts from."""
    pic = pic or Picture(CW, CH, CORIGIN)
    top = CEIL + sink * (COLUMN - 50)
    h = FLOOR - top
    wob = math.sin(t * math.tau)
    lobes = [(sway * .3, top + h * .5, 18 + 2 * (1 - settle) + 10 * sink, h * .52),
             (sway * .8, top + 10, 16 + 4 * sink, 12),
             (sway, top + h * .2, 17 + 4 * sink, h * .2 + wob),
             (0, FLOOR - 14, 26 + 12 * settle + 10 * sink, 16),
             (-sway * .5, top + h * .75, 19 + 8 * sink, h * .2 - wob)] + list(extra)
    mask = goo(pic, lobes, seed=seed, t=t, bubbles=12,
               core=(0, top + h * .5, 9 + 10 * sink, h * .4))
    mask |= puddle(pic, 0, 70 + 20 * settle, seed, thick=2)
    drips(pic, mask, seed, length=3)
    # Rings of darker sludge around the pillar, where it keeps pouring down.
    for k in range(1, 5):
        y = top + h * k / 5 + 3 * wob
        pic.line((-14, y), (-6, y + 1), 'g')
        pic.line((6, y + 1), (14, y), 'g')
    return pic.outline()


def slide_down(i, n=10):
    """0 the column (its eyes and mouths grow out of it); 1-9 it pours down into a heap."""
    if i == 0:
        return column(t=0)
    if i == n - 1:   # the heap the re-forming rises from (the rise's frame 37)
        pic = Picture(CW, CH, CORIGIN)
        pic.put(appear(37), 0, 0)
        return pic
    u = i / (n - 1)
    return column(t=u, sink=u, seed=13)


def appear(i, n=48):
    """0-36 a pool on the floor gathers, bubbles and heaves itself up into a low heap; 37-47 the heap
    rises into the whole body (the re-forming after the columns starts from 37, the pool the column sank to)."""
    if i <= 36:
        u = i / 36
        pic = Picture(W, H, ORIGIN)
        if u < .35:    # a spreading, boiling pool
            v = u / .35
            m = puddle(pic, 0, 30 + 80 * v, 20, thick=1.5 + 2 * v)
            r = noise((6, 2), ('boil', i))
            for k in range(int(2 + 4 * v)):
                bx = (r[k, 0] - .5) * (20 + 70 * v)
                pic.ball((bx, FLOOR - 2 - 2 * r[k, 1]), 1.5 + r[k, 1], 1.5 + r[k, 1], 'gGY')
            return pic.outline()
        v = (u - .35) / .65
        return heap(t=i / 12, scale=.32 + .33 * v, squash=.45 - .2 * v + .08 * math.sin(i), width=1.4 - .35 * v,
                    seed=20, drip=1, pic=pic)
    v = (i - 36) / (n - 37)
    return heap(t=i / 12, scale=.65 + .35 * v, squash=.25 * (1 - v) - .12 * math.sin(v * math.pi), width=1.05 - .05 * v,
                seed=21)


def death(i, n=20):
    """0-3 the column shudders; 4-10 it screams, swelling (shown slowed); 11-14 it bloats and cracks with
    light; 15 it bursts; 16-19 what is left slumps into the floor."""
    pic = Picture(CW, CH, CORIGIN)
    if i <= 14:
        swell = 0 if i < 4 else (i - 3) / 11
        sway = [0, -3, 3, -2][i] if i < 4 else 1.5 * (-1) ** i
        top = CEIL + 10
        belly = [(0, top + 72, 16 + 26 * swell, 40 + 22 * swell), (0, top + 34, 14 + 14 * swell, 22 + 8 * swell)]
        column(t=i / 7, seed=30 + i, pic=pic, sway=sway, settle=1, extra=belly if swell else ())
        if swell:
            maw(pic, (0, top + 44), 6 + 8 * min(1, swell * 1.5), gape=min(1.2, .5 + swell), face=1)
            for e in (-7, 7):     # the eyes roll up white
                eye(pic, (e * (1 + .4 * swell), top + 26), 3 + 1.5 * swell, look=(0, -1), veins=False)
            if i >= 11:   # cracks of light through the bloated skin
                for k in range(i - 9):
                    a = k * 1.9 + .4
                    c = (0, top + 72)
                    e = (math.cos(a) * (16 + 20 * swell), top + 72 + math.sin(a) * (30 + 20 * swell))
                    pic.line(c, e, 'Y')
                    pic.line((c[0] + 1, c[1]), (e[0] + 1, e[1]), 'W' if k % 2 else 'G')
        return pic.outline()
    if i == 15:  # the burst: a white-hot core, gouts of acid and blood flung out
        c = (0, CEIL + 86)
        splat = [(c[0] + math.cos(a) * 22, c[1] + math.sin(a) * 30, 24 - 4 * (k % 2), 28 + 6 * (k % 3))
                 for k, a in enumerate(x * math.tau / 7 + .3 for x in range(7))]
        goo(pic, splat, seed=15, debris=False, bubbles=10, ramp='gGGYW', core=(0, 0, 0, 0))
        pic.ball(c, 22, 30, 'YWW', edge=False)
        r = noise((24, 3), ('burst', i))
        for k in range(24):
            a = r[k, 0] * math.tau
            d = 46 + 24 * r[k, 1]
            pic.ball((c[0] + math.cos(a) * d, c[1] + math.sin(a) * d * 1.2), 2 + 2 * r[k, 2], 2 + 2 * r[k, 2],
                     'rR' if k % 3 == 0 else 'gGY')
        puddle(pic, 0, 110, 50, thick=3)
        return pic.outline()
    v = (i - 15) / (n - 16)
    m = puddle(pic, 0, 120 - 10 * v, 51, thick=4 - 2 * v)
    if v < 1:    # the last of it slumping down, steaming
        goo(pic, [(0, FLOOR - 18 * (1 - v) - 4, 28 - 8 * v, 18 * (1 - v) + 4)], seed=52, t=v, debris=False, bubbles=4)
    # Bones and the drowned helmet left in the pool, a few red streaks.
    pic.line((-20, FLOOR - 2), (-8, FLOOR - 4), 's')
    pic.dot(-21, FLOOR - 2, 'W')
    pic.dot(-7, FLOOR - 5, 'W')
    pic.box(10, FLOOR - 5, 8, 3, 'd')
    pic.line((10, FLOOR - 5), (18, FLOOR - 5), 'n')
    for k in (-40, -28, 30, 44):
        pic.line((k, FLOOR - 1), (k + 6, FLOOR - 1), 'r')
    for k in range(3 - int(2 * v)):
        pic.dot(-10 + 12 * k, FLOOR - 12 - 6 * v - 4 * k, 'G')
    return pic.outline()


# ---- The parts. Column eyes and mouths face right (outward) and grow from their origin on the column's skin.

PART = (48, 40, (12, 20))


def stalk(pic, reach, swell, seed):
    """The lump of skin a part pushes out of the column on."""
    goo(pic, [(reach * .45, 0, 4 + reach * .45, 6 + 4 * swell), (0, 0, 6, 9 + 3 * swell)], seed=seed, debris=False,
        bubbles=2, floor=99)


def socket(pic, c, rx, ry):
    """The raw red flesh a part bursts through, ringed in black: against the green skin it marks, even half
    shut, where the column can be hurt."""
    pic.ball(c, rx + 3, ry + 3, 'k', edge=False)
    pic.ball(c, rx + 2, ry + 2, 'rrR', edge=False, dither=.4)


def column_eye(i):
    """0-5 it swells out of the column and opens; 5-9 it sweeps its look from up to down (and back)."""
    pic = Picture(*PART[:2], PART[2])
    u = min(1, i / 5)
    stalk(pic, 6 + 8 * u, u, 60)
    lid = [0, 0, .2, .45, .75, 1, 1, 1, 1, 1][i]
    look = [(0, 0)] * 5 + [(.6, -.9), (.9, -.4), (1, 0), (.9, .4), (.6, .9)]
    r = 4 + 5 * u
    socket(pic, (8 + 3 * u, 0), r, max(1.5, r * max(lid, .3)))
    eye(pic, (8 + 3 * u, 0), r, look=look[i], lid=lid)
    return pic.outline()


def column_mouth(i):
    """0-5 the lips push out and part; 6-9 it gulps, spits its two shots and recoils."""
    pic = Picture(*PART[:2], PART[2])
    u = min(1, i / 5)
    swell = [0, .2, .4, .6, .8, 1, 1.3, 1.1, 1, 1][i]
    stalk(pic, 10 + 10 * u, swell, 61)
    gape = [0, .2, .4, .6, .8, .9, 1.2, 1.1, .8, .6][i]
    r = 5 + 3 * swell
    socket(pic, (13 + 3 * u, 0), r, max(2.0, r * .75 * max(gape, .3)))
    maw(pic, (13 + 3 * u, 0), r, gape=gape, face=1)
    if i in (6, 7):
        pic.ball((27 + 4 * (i - 6), -2), 2.5, 2, 'gGY')
    return pic.outline()


def bomb(i, n=10):
    """An acid glob: it wobbles as it settles, then swells, its skin thinning to a bright fuse-glow."""
    pic = Picture(32, 32, (16, 16))
    u = max(0, (i - 4) / (n - 5))
    r = 5 + 2.5 * u + .6 * math.sin(i * 1.7)
    pic.ball((0, 0), r, r * (1 - .08 * math.sin(i * 2.3)), 'kgGY' if u < .6 else 'gGYW', dither=.5)
    pic.ball((-.5, .5), r * .45, r * .45, 'kg' if u < .5 else 'GY', edge=False)
    if u > .3:
        for k in range(int(u * 6)):
            a = k * 1.1 + i
            pic.line((math.cos(a) * r * .3, math.sin(a) * r * .3), (math.cos(a) * r * .85, math.sin(a) * r * .85), 'Y')
    pic.dot(-r * .4, -r * .5, 'W')
    return pic.outline()


def spit(i):
    pic = Picture(20, 20, (10, 10))
    a = i * math.pi / 2
    pic.ball((0, 0), 3.5, 3, 'gGY', dither=.4)
    pic.ball((-math.cos(a) * 3.5, -math.sin(a) * 2.5), 1.6, 1.6, 'gG', edge=False)
    pic.dot(-1, -1, 'W')
    return pic.outline()


def goo_floor(i):
    """Five shapes of a splat of acid lying on the floor; the origin is the floor line under its middle."""
    pic = Picture(48, 16, (24, 12))
    r = noise((4,), ('goo', i))
    w = 16 + 10 * r[0]
    lobes = [(-w * .2 + 6 * r[1], -1.5, w * .4, 2.2), (w * .25 - 5 * r[2], -1.5, w * .35, 2.5),
             (4 * (r[3] - .5), -2.5, w * .22, 3 + r[3])]
    f = field(pic, lobes)
    mask = (f >= 1) & (pic.y < 0)
    pic.shade(mask, np.zeros_like(f), -np.ones_like(f) * .6, 'gGY', dither=.5)
    pic.dot(-2 + 5 * r[1], -3 - r[3], 'W')
    if i % 2:
        pic.ball((w * .3 - 3, -3), 1.5, 1.5, 'GY')
    return pic.outline()


def ring():
    """The flank's weak point, laid over the open eye (drawn 2.5 times larger): a throbbing red rim."""
    pic = Picture(16, 16, (8, 8))
    d = np.hypot(pic.x, pic.y)
    pic.fill((d > 6.2) & (d <= 7.4), 'r', .5)
    for a in range(0, 360, 45):
        t = math.radians(a)
        pic.dot(math.cos(t) * 6.6, math.sin(t) * 6.6, 'R')
    return pic


def sprites():
    yield Sprite('spr_slime_xl_idle', [idle(i) for i in range(8)], box=FLOOR_BOX, mask='ellipse', rate=6)
    yield Sprite('spr_slime_xl_jump_start', [jump_start(i) for i in range(6)], box=FLOOR_BOX, mask='ellipse')
    yield Sprite('spr_slime_xl_jump_f', [jump_f(i) for i in range(2)], box=FLOOR_BOX, mask='ellipse')
    yield Sprite('spr_slime_xl_jump_34', [jump_34(i) for i in range(2)], box=FLOOR_BOX, mask='ellipse')
    yield Sprite('spr_slime_xl_land_side', [land_side(i) for i in range(6)], box=SIDE_BOX, mask='ellipse')
    yield Sprite('spr_slime_xl_side_eye', [side_eye(i) for i in range(14)], box=SIDE_BOX, mask='ellipse')
    yield Sprite('spr_slime_xl_side_mouth', [side_mouth(i) for i in range(11)], box=SIDE_BOX, mask='ellipse')
    yield Sprite('spr_slime_xl_side_slide', [side_slide(i) for i in range(8)], box=SIDE_BOX, mask='ellipse')
    yield Sprite('spr_slime_xl_jump_ceiling', [jump_ceiling(i) for i in range(6)], box=CEILING_BOX, mask='ellipse')
    yield Sprite('spr_slime_xl_ceiling_down', [ceiling_down(i) for i in range(8)], box=COLUMN_BOX)
    yield Sprite('spr_slime_xl_slide_down', [slide_down(i) for i in range(10)], box=COLUMN_BOX)
    yield Sprite('spr_slime_xl_appear', [appear(i) for i in range(48)], box=FLOOR_BOX, mask='ellipse')
    yield Sprite('spr_slime_xl_death', [death(i) for i in range(20)], box=COLUMN_BOX)
    yield Sprite('spr_slime_xl_hitbox', [ring()], box=(-8, -8, 8, 8), mask='ellipse')
    yield Sprite('spr_slime_xl_eye', [column_eye(i) for i in range(10)], box=(0, -12, 16, 12), mask='ellipse')
    yield Sprite('spr_slime_xl_mouth', [column_mouth(i) for i in range(10)], box=(0, -12, 24, 12))
    yield Sprite('spr_slime_xl_bomb', [bomb(i) for i in range(10)], box=(-6, -6, 6, 6), mask='ellipse')
    yield Sprite('spr_slime_xl_spit', [spit(i) for i in range(4)], box=(-3, -3, 3, 3), mask='ellipse', rate=15)
    yield Sprite('spr_slime_xl_goo_floor', [goo_floor(i) for i in range(5)], box=(-12, -4, 12, 0))
