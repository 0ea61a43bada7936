"""The ghost train and its station. The train is a dead line's car gone to flesh: inside, meat has grown over its
panels, seats and ceiling lamps, its windows still black with the tunnel and a passenger's face left in the glass,
its grab poles turned to bone; gums of teeth line the ceiling and the ribbed steel floor, its three doors have
become lipped mouths in their steel frames, and at each end a great mouth waits on a gullet that runs back into
the wall. Its face is the train's own cab: a riveted steel mask over a skull of meat, the headlamps for eyes, the
destination board for a brow and the bumper split into a jaw; wounded, the mask is torn off one cheek, a lamp is
cracked and the seams bleed. Its spawners are a lolling worm, a lidded eye and a
puckered hole; its minions eyeballs, cells and acid blobs. Outside, the train is a black car of the old line whose
windows show faces when it glitches red: its wall and the faces are drawn over the subway car's own picture.

Origins: the face, the door mouths and the spawners at their middle; a side mouth at its middle, facing right;
a spike 16 px below the top-left of its 16 x 48 picture (its socket's floor 32 px down); the car's pictures and the
train at their top-left.
"""
import math

from mkart import Picture, Sprite, mix, noise

TAU = math.tau


# ---- The face

def face(t, grin=0.0, wounded=False, slump=0.0, melt=0.0):
    """The train's cab gone to a head: its steel mask over a skull of meat, the headlamps for eyes, the
    destination board for a brow, the bumper split into a jaw. Wounded, the mask is torn off the left cheek,
    a lamp is cracked and the seams bleed."""
    pic = Picture(64, 104, (32, 36))
    sway = math.sin(t * TAU) * 1.2
    sx = sway * .3
    cy = 2 + slump * 10
    pulse = .5 + .5 * math.sin(t * TAU * 2)
    # The gullet it hangs from, down into the door's lower lip, with the cab's cables torn out along it.
    pic.limb([(sway * .2, cy + 34), (sway * .3, cy + 16)], [13 - melt * 3, 17 - melt * 3], 'krrm', grain=.25,
             dither=.6)
    for k, dx in enumerate((-9, -3, 5, 10)):
        pic.limb([(dx * .8 + sway * .2, cy + 34), (dx + sway * .3, cy + 20), (dx * .6 + sx, cy + 12)],
                 [1.6, 1.4, 1.2], 'kd' if k % 2 else 'nY', edge=False)
    # The skull of meat that swells out round the mask.
    pic.ball((sx, cy + 1), 23 - melt * 4, 25 - slump * 6, 'krrmM', grain=.18, dither=.7)
    for k, (vx, vy, wx, wy) in enumerate(((-20, -6, -14, 10), (19, -8, 15, 12), (-17, 14, -10, 20), (16, 16, 9, 21))):
        pic.line((vx + sx, vy + cy), (wx + sx, wy + cy), 'k')
        pic.line((vx + sx + 1, vy + cy), (wx + sx + 1, wy + cy), 'M' if k % 2 else 'm')
    # The cab's steel mask: a rounded front plate, riveted, its paint flaked to the metal.
    top, bottom = cy - 20 + melt * 6, cy + 10
    mask = [(-17, top + 5), (-12, top), (12, top), (17, top + 5), (18, bottom), (-18, bottom)]
    pic.cloth([(x + sx, y) for x, y in mask], 'kdds', dither=.8, grain=.05)
    pic.line((-17 + sx, top + 5), (-12 + sx, top), 'W')
    pic.line((-12 + sx, top), (11 + sx, top), 's')
    for rx in range(-14, 16, 7):
        pic.dot(rx + sx, bottom - 2, 'W')
        pic.dot(rx + sx, bottom - 1, 'k')
    # Rust and flesh breaking through the plate's seams.
    pic.line((sx, top + 1), (sx, bottom), 'k')
    for k in range(4):
        n = noise((1, 2), k + 11)[0]
        pic.ball((-14 + 28 * n[0] + sx, top + 4 + (bottom - top - 8) * n[1]), 1.6, 1.2, 'nr', edge=False)
    # The destination board for a brow: black glass, its lamps spelling nothing any more.
    pic.box(-11 + sx, top + 2, 22, 6, 'k')
    for k in range(5):
        if (k + int(t * 4)) % 3:
            pic.dot(-8 + 4 * k + sx, top + 4.5, 'R' if not wounded else 'r')
    # The headlamps, its two great eyes, and the small ones crowding in the windscreen's corners, blinking in turn.
    for k, (ex, ey) in enumerate(((-9, -5), (9, -5))):
        cracked = wounded and k == 0
        r = 5 - melt * 2
        pic.ball((ex + sx, ey + cy), r + 1, r + 1, 'kd', edge=False)
        if cracked:
            pic.ball((ex + sx, ey + cy), r, r, 'krR', edge=False)
            pic.line((ex - 4 + sx, ey - 3 + cy), (ex + 3 + sx, ey + 4 + cy), 'W')
            pic.line((ex + sx, ey + cy), (ex + 4 + sx, ey - 2 + cy), 'k')
        else:
            pic.ball((ex + sx, ey + cy), r, r, 'nYYW', edge=False)
            pic.ball((ex + sx, ey + cy), 1.2, 2.6 + grin, 'kr', edge=False)  # the slit of a pupil
            if pulse > .6:
                pic.dot(ex - 2 + sx, ey - 2 + cy, 'W')
    for k, (ex, ey) in enumerate(((-15, -13), (-4, -14), (4, -14), (15, -13))):
        open_ = (.3 if (k + int(t * 5)) % 4 == 0 else 1.0) * (1 - melt)
        if open_ > .1:
            pic.ball((ex + sx, ey + cy + melt * 6), 1.8, max(.7, 1.8 * open_), 'sW', edge=False)
            pic.dot(ex + sx, ey + cy + melt * 6, 'r')
    if wounded:
        # The mask torn off the left cheek: raw meat under it, and blood from every seam.
        pic.cloth([(-19 + sx, cy - 4), (-11 + sx, cy + 1), (-14 + sx, cy + 10), (-20 + sx, cy + 8)], 'rRM', edge=False)
        pic.line((-19 + sx, cy - 4), (-11 + sx, cy + 1), 's')
        for dx, length in ((-15, 9), (-6, 5), (7, 7), (14, 11)):
            pic.line((dx + sx, cy + 9), (dx + sx, cy + 9 + length * (.6 + .4 * pulse)), 'r')
            pic.dot(dx + sx, cy + 9 + length * (.6 + .4 * pulse), 'R')
        pic.line((12 + sx, top + 3), (17 + sx, cy - 2), 'r')
    # The bumper split into a jaw: steel lips, a grille of teeth, and the gape behind it.
    w = 15 + 3 * grin
    h = 3 + 11 * grin
    mouth_y = cy + 11
    pic.ball((sx, mouth_y + h / 2), w, h / 2 + 1.5, 'kkr', edge=False)
    if grin > .3:
        pic.limb([(sx - 2, mouth_y + h * .8), (sx + 4, mouth_y + h / 2), (sx + 6, mouth_y + h + 3)], [3, 2.5, 1.5],
                 'mMW', edge=False)
    for k in range(-int(w) + 2, int(w) - 1, 3):
        pic.line((k + sx, mouth_y - 1), (k + sx, mouth_y + 2 + (k % 2)), 'W')
        pic.dot(k + sx + 1, mouth_y - 1, 's')
        if grin > .2:
            pic.line((k + 1 + sx, mouth_y + h + 1), (k + 1 + sx, mouth_y + h - 2), 'W')
    pic.box(-w + sx, mouth_y - 3, 2 * w, 2, 'd')
    pic.line((-w + 1 + sx, mouth_y - 3), (w - 1 + sx, mouth_y - 3), 's')
    return pic.outline()


def face_sprites(name, wounded):
    idle = [face(i / 4, grin=.1, wounded=wounded) for i in range(4)]
    laugh = [face(i / 8, grin=min(1, i / 4), wounded=wounded) for i in range(8)]
    box = (-20, -22, 20, 36)
    yield Sprite(f'spr_train_monster_idle{name}', idle, box=box, rate=4)
    yield Sprite(f'spr_train_monster_attack{name}', laugh, box=box, rate=8)


def corpse(i, n=12):
    t = i / (n - 1)
    if i < 2:
        return face(0, grin=1 - .3 * i, wounded=True)
    pic = face(0, grin=.8 * (1 - t), wounded=True, slump=t, melt=t)
    for k in range(int(8 * t)):
        x = -16 + 32 * noise((1, 1), i * 7 + k)[0, 0]
        pic.line((x, 10), (x, 12 + 12 * t), 'r')
    return pic.outline()


# ---- The car's parts

def door_mouth(open_):
    """One of the car's doors grown into lips: its steel frame still round them, its leaves pushed aside."""
    pic = Picture(64, 80, (32, 40))
    pic.box(-27, -37, 54, 74, 'k')
    pic.box(-26, -36, 52, 72, 'd', density=.5)
    pic.line((-26, -36), (25, -36), 's')
    pic.line((-26, -36), (-26, 35), 's')
    for fx, fy in ((-23, -33), (22, -33), (-23, 32), (22, 32)):
        pic.dot(fx, fy, 'W')
    pic.ball((0, 0), 24, 32, 'rrm', grain=.2)
    pic.ball((0, 0), 20, 28, 'rmR', grain=.15)
    gape = 26 * open_
    if gape > 1:
        pic.ball((0, 0), 14 + 2 * open_, gape, 'kkr', edge=False)
        for k in range(-12, 13, 4):
            pic.line((k, -gape + 1), (k, -gape + 4), 'W')
            pic.line((k + 2, gape - 1), (k + 2, gape - 4), 'W')
    else:
        pic.line((-16, 0), (16, 0), 'k')
        for k in range(-14, 15, 4):
            pic.dot(k, -1, 'W')
    return pic.outline()


def side_mouth(open_, lean=0.0):
    """The head at the end of the gullet, facing right: a ringed throat of meat swelling into a brow and a long
    snout, its lipped jaws open by `open_` on two rows of teeth and a tongue, thrust forward by `lean`."""
    pic = Picture(128, 88, (64, 44))
    gape = 22 * open_
    L = lean
    # The throat out of the wall: ringed like a gut, veined, wet along its top.
    pic.limb([(-42, 2), (-30, 1), (-16 + L * .5, 0), (-2 + L, -1)], [19, 22, 24, 21], 'krrmR', grain=.15, dither=.5)
    for k, cx in enumerate(range(-54, -6, 8)):
        r = 17 + 4 * (k % 2)
        ring = (abs(pic.x - cx - L * .4) < .8) & (abs(pic.y) < r)
        pic.fill(ring & pic.solid(), 'k')
        pic.fill((abs(pic.x - cx - 1.6 - L * .4) < .7) & (pic.y < -r * .3) & (pic.y > -r) & pic.solid(), 'M')
    for (ax, ay), (bx, by) in (((-52, -10), (-30, -16)), ((-48, 12), (-24, 10)), ((-30, 18), (-12, 15))):
        pic.line((ax + L * .4, ay), (bx + L * .4, by), 'm')
    # The head: a heavy skull of meat with a brow ridge over the eye.
    pic.ball((2 + L, -4 - gape * .25), 21, 18, 'krrmR', grain=.15, dither=.5)
    pic.ball((9 + L, -18 - gape * .35), 10, 5, 'rmM', grain=.1)
    # The upper jaw and snout, lifted by the gape; the lower jaw hangs under it.
    top = [(-8 + L, -14 - gape * .2), (24 + L, -14 - gape * .75), (42 + L, -9 - gape), (45 + L, -4 - gape * .95),
           (40 + L, -2 - gape * .8), (2 + L, -1)]
    low = [(-6 + L, 12 + gape * .1), (22 + L, 14 + gape * .7), (39 + L, 9 + gape * .9), (41 + L, 4 + gape * .85),
           (36 + L, 2 + gape * .7), (2 + L, 1)]
    if gape > 2:
        # The throat's dark inside, the tongue lolling out of it.
        pic.cloth([(0 + L, -2), (40 + L, -4 - gape * .8), (38 + L, 4 + gape * .7), (0 + L, 2)], 'kkr', edge=False)
        pic.limb([(2 + L, 3), (18 + L, 5 + gape * .35), (30 + L, 4 + gape * .45), (34 + L, 1 + gape * .4)],
                 [4, 3.5, 3, 2], 'mMM', edge=False)
        pic.line((6 + L, 4), (28 + L, 3 + gape * .4), 'm')
    pic.cloth(low, 'rrmR', grain=.1)
    pic.cloth(top, 'rrmR', grain=.1)
    # Lips and gums along the jaws' edges, teeth in them pointing into the mouth.
    for f in [i / 10 for i in range(1, 11)]:
        ux, uy = 2 + 38 * f + L, -1 - gape * .8 * f
        lx, ly = 2 + 34 * f + L, 1 + gape * .7 * f
        pic.ball((ux, uy - 1), 2.2, 1.6, 'mM', edge=False)
        pic.ball((lx, ly + 1), 2.2, 1.6, 'mM', edge=False)
        tooth = 3 + 3 * f + (2 if f in (.3, .8) else 0)
        drop = min(tooth, 1 + gape * .6)
        pic.cloth([(ux - 1.6, uy), (ux + 1.6, uy), (ux + .6, uy + drop)], 'sWW', edge=False)
        if f < 1:
            pic.cloth([(lx - 1.4, ly), (lx + 1.4, ly), (lx + .6, ly - min(tooth - 1, 1 + gape * .5))], 'sWW',
                      edge=False)
    if 4 < gape < 20:  # spit strung between the jaws
        for f in (.45, .75):
            pic.line((2 + 38 * f + L, -gape * .8 * f + 3), (2 + 34 * f + L, gape * .7 * f - 2), 'C')
    if gape <= 2:
        pic.line((2 + L, 0), (42 + L, -3), 'k')
    # Nostril pits on the snout, the eye under the brow: yellow with a slit.
    pic.ball((38 + L, -8 - gape * .95), 2, 1.2, 'k', edge=False)
    ex, ey = 10 + L, -13 - gape * .3
    pic.ball((ex, ey), 5.5, 4.5, 'k', edge=False)
    pic.ball((ex, ey), 4.5, 3.6, 'nYW', edge=False)
    pic.line((ex + 1, ey - 3), (ex + 1, ey + 3), 'k')
    pic.dot(ex - 2, ey - 2, 'W')
    pic.line((ex - 6, ey - 5), (ex + 6, ey - 5), 'r')
    return pic.outline()


def gullet():
    """The throat's root in the wall: a ringed sack of meat."""
    pic = Picture(40, 64, (20, 32))
    pic.ball((0, 0), 14, 23, 'krrmR', grain=.2, dither=.5)
    for y in range(-18, 20, 7):
        pic.fill((abs(pic.y - y) < .7) & (abs(pic.x) < 13) & pic.solid(), 'k')
        pic.fill((abs(pic.y - y - 1.5) < .6) & (pic.x < 2) & (abs(pic.x) < 11) & pic.solid(), 'M')
    pic.line((-7, -19), (-5, 19), 'm')
    pic.line((6, -20), (7, 20), 'm')
    return pic.outline()


def spike(rise, glow=False):
    """The tooth: out of its socket in the floor (sprite rows 32 down) up to `rise` px."""
    pic = Picture(16, 48, (0, 16))
    pic.box(1, 16, 14, 4, 'r')
    pic.box(3, 15, 10, 2, 'm')
    if rise > 0:
        top = 16 - rise
        pic.cloth([(2, 16), (8, top), (14, 16)], 'sWW' if not glow else 'YWW')
        pic.line((8, top + 2), (8, 15), 'd')
    else:
        for k in (4, 8, 12):
            pic.dot(k, 15, 'W')
    return pic


def spike_strike():
    rises = [0, 3, 6, 10, 14, 22, 32, 32, 31, 28, 18]   # frames 6 to 10 hurt
    return [spike(r, glow=(i == 0)) for i, r in enumerate(rises)]


def highlight(i):
    pic = Picture(16, 18, (0, 0))
    w = 4 + 4 * i
    pic.ball((8, 10), w, 5 + i, 'W', edge=False)
    return pic


def mound(pic, r, seed):
    """A swelling of the car's meat that a spawner grows out of: dithered dark to pink, veined, its folds dark."""
    pic.ball((0, 1), r, r - 1, 'krrmR', grain=.2, dither=.6)
    n = noise((6, 2), seed)
    for k in range(6):
        a = TAU * (k / 6 + .08 * n[k, 0])
        c, s_ = math.cos(a), math.sin(a)
        pic.line((c * r * .55, s_ * r * .55 + 1), (c * r * .92, s_ * r * .92 + 1), 'm' if k % 2 else 'k')


def worm(i):
    """A fat ringed maggot on its stalk of meat: it lolls (0-1), rears and swells (2-4), gapes and spits (5-7)."""
    pic = Picture(48, 64, (24, 32))
    pic.ball((0, 22), 10, 5, 'krrm', grain=.2)
    if i < 2:
        sway = (-1, 1)[i]
        path = [(0, 20), (sway * 3, 8), (sway * -1, -4), (sway * -3, -12)]
        swell, gape = 0, 0
    else:
        k = i - 2
        swell = [2, 5, 8, 9, 4, 3][min(k, 5)]
        gape = [0, 0, 0, 4, 3, 1][min(k, 5)]
        path = [(0, 20), (0, 8), (0, -4), (0, -8 - swell)]
    # Its rings, thick to thin up the stalk, each lit on its top and parted by a dark fold.
    rings = 9
    for j in range(rings):
        t = j / (rings - 1)
        seg = min(int(t * (len(path) - 1)), len(path) - 2)
        u = t * (len(path) - 1) - seg
        (ax, ay), (bx, by) = path[seg], path[seg + 1]
        cx, cy = ax + (bx - ax) * u, ay + (by - ay) * u
        rad = 7 - 2 * t + swell * .35 * t
        pic.ball((cx, cy), rad, 2.6 + swell * .1, 'kgG' if j % 2 else 'gGG', grain=.1)
    hx, hy = path[-1]
    pic.ball((hx, hy - 2), 5 + swell * .45, 4.5 + swell * .4, 'gGG', grain=.1)
    if gape:
        pic.ball((hx, hy - 3), 2 + gape * .8, 1 + gape * .7, 'k', edge=False)
        pic.ball((hx, hy - 3), 1 + gape * .5, .5 + gape * .4, 'r', edge=False)
        for a in range(0, 360, 60):
            c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
            pic.dot(hx + c * (2.6 + gape * .8), hy - 3 + s_ * (1.6 + gape * .7), 'W')
    else:  # its mouth puckered shut on the crown
        pic.ball((hx, hy - 4), 2, 1.2, 'rk', edge=False)
        pic.dot(hx, hy - 4, 'k')
    return pic.outline()


def eye_spawner(i):
    """A great eye in a swelling of meat: its lids shut (0), part (1-3) and open wide as it spits (4-6); veins
    in the white, a ring of little teeth for lashes."""
    pic = Picture(48, 48, (24, 24))
    mound(pic, 18, 7)
    lid = [1, .9, .6, .9, .2, 0, .1][i]
    w, h = 12, 11 * (1 - lid) + .5
    # The lids: fat lips of meat round the slit.
    pic.ball((0, -h * .5 - 2), 13, 5, 'rmM', grain=.1)
    pic.ball((0, h * .5 + 2), 13, 4.5, 'rrm', grain=.1)
    pic.ball((0, 0), w, h, 'k', edge=False)
    if lid < 1:
        pic.ball((0, 0), w - 1, max(h - 1, .5), 'dsW', edge=False)
        for a, b in (((-9, -1), (-5, 0)), ((8, 2), (4, 1)), ((-7, 3), (-4, 1))):
            if abs(a[1]) < h - 1:
                pic.line(a, b, 'R')
    if lid < .8:
        ir = 5 * min(1, (1 - lid) * 1.3)
        pic.ball((1, 0), ir, min(ir, h - 1), 'bBC', edge=False)
        pic.ball((1, 0), ir * .45, min(ir * .45, h - 1), 'k', edge=False)
        pic.dot(-1, -1, 'W')
    for k in range(-10, 11, 4):  # the lashes: teeth along both lids
        pic.dot(k, -h - 1, 'W')
        pic.dot(k + 2, h + 1, 'W')
    return pic.outline()


def hole(i):
    """A puckered mouth in the meat: it breathes (0-3), then gapes and spits a cell (4-6); wrinkles run out
    from its rim, teeth line it when it is wide."""
    pic = Picture(48, 48, (24, 24))
    mound(pic, 18, 9)
    gape = [3, 4, 3, 2, 6, 9, 7][i]
    for a in range(0, 360, 30):
        c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
        pic.line((c * (gape + 3), s_ * (gape + 2)), (c * (gape + 9), s_ * (gape + 7)), 'k' if a % 60 else 'r')
        pic.line((c * (gape + 3) + 1, s_ * (gape + 2)), (c * (gape + 8) + 1, s_ * (gape + 6)), 'M' if a < 180 else 'm')
    pic.ball((0, 0), gape + 3, gape + 2.5, 'rmR', edge=False)
    pic.ball((0, 0), gape + 1, gape, 'k', edge=False)
    if gape > 5:
        pic.ball((0, 1), gape - 2, gape - 3, 'kr', edge=False)
        for a in range(0, 360, 40):
            c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
            pic.dot(c * gape, s_ * (gape - .5), 'W')
    return pic.outline()


def eyeball(i):
    """An eyeball flung out of the spawner, its nerve trailing behind it."""
    pic = Picture(20, 20, (10, 10))
    r = [2, 4, 5, 5, 5, 5][i]
    sq = [1, 1, 1, .7, .85, 1.15][i]
    if r > 3:
        pic.limb([(-3, 0), (-6, 1 + (i % 2)), (-8, -1)], [2, 1.2, .6], 'rR', edge=False)
    pic.ball((0, 0), r / sq, r * sq, 'dsW', edge=False)
    if r > 3:
        pic.line((-4, -2), (-2, -1), 'R')
        pic.line((-4, 2), (-2, 1), 'R')
        pic.ball((1.5, 0), 2.2, 2.2 * sq, 'bB', edge=False)
        pic.dot(2, 0, 'k')
        pic.dot(0, -2, 'W')
    return pic.outline()


def cell(i):
    """A cell of the train's blood: a wobbling membrane, its nucleus dark, hairs round it."""
    pic = Picture(24, 20, (12, 10))
    r = [1.5, 2.5, 3.5, 4.5, 5, 5, 5][i]
    stretch = 1.5 if i == 6 else 1
    if r > 3:
        for a in range(0, 360, 45):
            c, s_ = math.cos(math.radians(a + 20 * i)), math.sin(math.radians(a + 20 * i))
            pic.dot(c * (r * stretch + 1.5), s_ * (r / stretch + 1.5), 'M')
    pic.ball((0, 0), r * stretch, r / stretch, 'mMW', edge=False)
    pic.ball((.5, .5), r * .5, r * .45, 'rm', edge=False)
    pic.dot(0, 0, 'k')
    return pic.outline()


def blob(i):
    pic = Picture(20, 20, (10, 10))
    pic.ball((0, 0), 4 + (i == 2), 4 - (i == 2) + (i == 0), 'gGG', edge=False)
    pic.dot(-1, -2, 'W')
    return pic.outline()


def blob_burst(i):
    pic = Picture(48, 48, (24, 24))
    r = 4 + 3 * i
    pic.ball((0, 0), r, r, 'gG' if i < 4 else 'g', edge=False)
    if i > 1:
        pic.ball((0, 0), r - 3, r - 3, 'G', edge=False, )
    return pic.outline()


# ---- The car and the station

def car_flesh(pic, x, y, w, h, seed, ramp='kkr', lumps=1.0, vein='r'):
    """Meat grown over a stretch of the car: dim lumps dithered dark to red, veined."""
    n = noise((96, 3), seed)
    for j in range(int(w * h / 500 * lumps) + 1):
        bx, by, r = x + w * n[j % 96, 0], y + h * n[j % 96, 1], 4 + 6 * n[j % 96, 2]
        pic.ball((bx, by), r * 1.4, r, ramp, edge=False, grain=.05, dither=.9)
    for j in range(int(w / 48) + 1):
        vx = x + w * n[(j + 50) % 96, 0]
        pic.limb([(vx, y), (vx + 6, y + h * .5), (vx - 3, y + h)], [.8, 1.1, .7], vein, edge=False)


def car_picture(k):
    """0 the car's far wall gone to flesh, 1 the station's tiles, 2 its light beyond, 3 the car's ceiling and
    floor gone to flesh, 4 the station's, 5 the flesh that hangs in front."""
    pic = Picture(384, 224, (0, 0))
    if k == 0:
        # The car's far wall: its panels swallowed by meat, the windows still black with the tunnel beyond,
        # its grab poles turned to bone.
        pic.box(0, 0, 384, 224, 'k')
        pic.box(0, 48, 384, 112, 'r', density=.5)
        car_flesh(pic, 0, 44, 384, 120, 1, vein='m')
        for wx in (120, 232, 20, 344):
            pic.box(wx, 66, 36, 34, 'k')
            pic.box(wx + 2, 68, 32, 30, 'b', density=.25)
            pic.box(wx + 17, 66, 2, 34, 'd')
            pic.line((wx, 66), (wx + 35, 66), 's')
            pic.line((wx, 100), (wx + 35, 100), 'd')
            pic.ball((wx + 9, 80), 4, 5, 'kd', edge=False, grain=.1)   # a passenger's face left in the glass
            pic.dot(wx + 8, 79, 'R')
            pic.dot(wx + 11, 79, 'R')
            for j in range(3):
                pic.line((wx + 4 + 12 * j, 100), (wx + 6 + 12 * j, 104 + 3 * j), 'r')
        for px in (56, 136 + 32, 248 + 32, 328):
            pic.limb([(px, 48), (px + 1, 104), (px, 160)], [2.4, 2.0, 2.4], 'dsW', edge=True)
            for ry in (62, 96, 130):
                pic.ball((px, ry), 4, 2, 'krm', edge=False)
        # The seats: a bench of meat along the wall, split into its old cushions.
        for sx in range(16, 368, 28):
            pic.ball((sx + 14, 152), 14, 7, 'kkrm', grain=.1, dither=.6)
        pic.box(0, 138, 384, 2, 'k')
        pic.line((0, 48), (383, 48), 'k')
    elif k == 1:
        # The station's far wall: cream tiles above a band of blue ones, the line's name plate, old posters.
        pic.box(0, 0, 384, 224, 'n')
        pic.box(0, 48, 384, 112, 's')
        for y in range(48, 160, 6):
            pic.line((0, y), (383, y), 'd')
        for y in range(48, 160, 12):
            for x in range((y // 6) % 2 * 6, 384, 12):
                pic.line((x, y), (x, y + 5), 'd')
        pic.box(0, 118, 384, 12, 'b')
        pic.box(0, 120, 384, 2, 'B')
        for x in (56, 264):
            pic.box(x, 62, 64, 14, 'k')
            pic.box(x + 2, 64, 60, 10, 'b')
            for j in range(6):
                pic.box(x + 6 + 9 * j, 66, 5, 6, 'W')
        for x, ink in ((150, 'R'), (184, 'c'), (340, 'G')):
            pic.box(x, 84, 22, 30, 'k')
            pic.box(x + 1, 85, 20, 28, ink)
            pic.box(x + 4, 89, 14, 8, 'W')
            pic.line((x + 2, 106), (x + 18, 100), 'k')
        for x in range(0, 384, 96):
            pic.box(x, 48, 6, 112, 'd')
            pic.box(x + 1, 48, 2, 112, 's')
    elif k == 2:
        for x in range(40, 384, 96):
            pic.ball((x, 56), 20, 6, 'sW', edge=False)
            pic.box(x - 1, 48, 2, 6, 'd')
    elif k == 3:
        # The ceiling: the car's grey panels and strip lamps under the meat, a gum of teeth along its edge.
        pic.box(0, 0, 384, 48, 'd')
        for x in range(0, 384, 48):
            pic.box(x + 2, 4, 44, 28, 'k')
            pic.box(x + 4, 6, 40, 24, 'd', density=.5)
            lit = x % 96 == 0
            pic.box(x + 10, 26, 28, 4, 'W' if lit else 's')
            pic.box(x + 10, 30, 28, 1, 'Y' if lit else 'd')
        car_flesh(pic, 0, 0, 384, 40, 3, ramp='krr', lumps=.6)
        pic.box(0, 36, 384, 12, 'r')
        for x in range(0, 384, 12):
            pic.ball((x + 6, 42), 7, 5, 'krm', edge=False, dither=.5)
            pic.cloth([(x + 3, 45), (x + 6, 52), (x + 9, 45)], 'sW', edge=False)
        # The floor: the ribbed steel of the car, meat welling up through its plates, a gum of teeth.
        pic.box(0, 160, 384, 64, 'd')
        for y in range(176, 224, 6):
            pic.line((0, y), (383, y), 'k')
            pic.line((0, y + 1), (383, y + 1), 's')
        car_flesh(pic, 0, 172, 384, 52, 4, ramp='krr', lumps=.5)
        pic.box(0, 160, 384, 10, 'r')
        for x in range(0, 384, 12):
            pic.ball((x + 10, 166), 7, 5, 'krm', edge=False, dither=.5)
            pic.cloth([(x + 7, 162), (x + 10, 155), (x + 13, 162)], 'sW', edge=False)
        # The ends: the gangway doors, their frames grown over into ribbed walls of meat.
        for ex in (0, 368):
            pic.box(ex, 0, 16, 224, 'r')
            for y in range(0, 224, 14):
                pic.ball((ex + 8, y + (7 if ex else 0)), 7, 6, 'krm', edge=False, dither=.5)
            pic.box(ex + (14 if ex == 0 else 0), 0, 2, 224, 'd')
    else:
        for x in range(-20, 404, 64):
            pic.limb([(x, -4), (x + 8, 20), (x + 4, 36)], [8, 6, 2], 'krr', grain=.3, dither=.5)
            pic.line((x + 4, 36), (x + 4, 42), 'r')
            pic.limb([(x + 32, 228), (x + 36, 206), (x + 30, 194)], [8, 5, 2], 'krr', grain=.3, dither=.5)
    return pic


def spook_picture(k):
    pic = Picture(72, 104, (0, 0))
    if k < 3:
        cx = 32
        pic.ball((cx, 30), 12, 15, 'dsW', grain=.2)
        pic.cloth([(cx - 18, 92), (cx - 8, 44), (cx + 8, 44), (cx + 18, 92)], 'kd')
        pic.ball((cx - 5, 28), 3, 4, 'k', edge=False)
        pic.ball((cx + 5, 28), 3, 4, 'k', edge=False)
        pic.ball((cx, 40 + 2 * k), 3, 4 + k, 'k', edge=False)
        pic.dot(cx - 5, 28, 'R')
        pic.dot(cx + 5, 28, 'R')
        return pic.outline()
    for j in range(7):
        x = 4 + 9 * j
        length = 30 + 50 * noise((1, 1), j + 3)[0, 0]
        pic.limb([(x, 8), (x + 1, 8 + length * .5), (x, 8 + length)], [2.5, 1.5, .6], 'rR', edge=False)
    pic.ball((32, 12), 30, 7, 'r', edge=False)
    return pic


def train(shift, lit=False):
    """The car of the old line, `shift` px short of its stop (it comes in from the right)."""
    pic = Picture(352, 112, (0, 0))
    body = Picture(352, 112, (0, 0))
    body.box(8, 8, 336, 96, 'k')
    body.box(8, 8, 336, 6, 'd')
    body.box(8, 86, 336, 6, 'd')
    body.box(8, 100, 336, 4, 'n')
    for x in range(24, 330, 48):
        body.box(x, 24, 32, 36, 'r' if lit else 'd')
        body.box(x + 2, 26, 28, 32, 'R' if lit else 'b')
        body.line((x + 3, 27), (x + 12, 40), 'W' if lit else 'B')
    body.box(8, 8, 6, 96, 'd')
    body.box(338, 8, 6, 96, 'd')
    for x in (40, 120, 232, 312):
        body.ball((x, 104), 7, 7, 'kds', edge=False)
    pic.put(body, shift, 0)
    return pic


def red_overlay():
    """The car's wall gone red: the panels, the grab rail and the black windows, as the glitch tears it in."""
    pic = Picture(352, 72, (0, 0))
    pic.box(0, 0, 352, 72, 'r')
    for y in range(3, 72, 5):
        pic.line((0, y), (351, y), 'R')
    pic.box(0, 62, 352, 2, 'R')
    for k in range(4):
        wx = 8 + 96 * k
        pic.box(wx, 12, 64, 36, 'k')
        pic.box(wx + 31, 12, 2, 36, 'r')
    return pic


def spook_face(w, h, eyes=2, seed=0):
    pic = Picture(w + 4, h + 4, (0, 0))
    pic.ball((w / 2, h / 2), w / 2 - 2, h / 2 - 2, 'kdW', grain=.3)
    for j in range(eyes):
        ex = w / 2 + (j - (eyes - 1) / 2) * (w / (eyes + 1))
        pic.ball((ex, h * .4), max(1.5, w / 12), max(1.5, h / 10), 'k', edge=False)
        pic.dot(ex, h * .4, 'R')
    pic.ball((w / 2, h * .72), w / 4, h / 9, 'k', edge=False)
    return pic.outline()


def sprites():
    yield from face_sprites('', False)
    yield from face_sprites('_w', True)
    yield Sprite('spr_train_monster_corpse', [corpse(i) for i in range(12)], box=(-20, -22, 20, 36), rate=6)
    yield Sprite('spr_train_door_mouth_idle', [door_mouth(0), door_mouth(.04)], box=(-24, -32, 24, 32), rate=2)
    yield Sprite('spr_train_door_mouth_open', [door_mouth(i / 5) for i in range(6)], box=(-24, -32, 24, 32), rate=8)
    box = (-28, -26, 34, 30)
    yield Sprite('spr_train_side_mouth_idle', [side_mouth(.05), side_mouth(.15)], box=box, rate=2)
    yield Sprite('spr_train_side_mouth_attack',
                 [side_mouth(.1 + .12 * i, lean=-2 * i / 6) for i in range(7)] + [side_mouth(1, 4), side_mouth(.2, 4)],
                 box=box, rate=10)
    yield Sprite('spr_train_side_mouth_chomp', [side_mouth(o) for o in (.9, .5, .1, .5)], box=box, rate=10)
    yield Sprite('spr_train_side_mouth_body', [gullet()], box=(-14, -22, 14, 22))
    yield Sprite('spr_train_spike_idle', [spike(0), spike(1), spike(0), spike(-1)], box=(0, -16, 16, 16), rate=3, bleed=True)
    yield Sprite('spr_train_spike_attack', spike_strike(), box=(2, -16, 14, 16), rate=12, bleed=True)
    yield Sprite('spr_train_spike_attack_highlight', [highlight(i) for i in range(3)], rate=8, bleed=True)
    yield Sprite('spr_train_worm', [worm(i) for i in range(8)], box=(-8, -20, 8, 20), rate=6)
    yield Sprite('spr_train_mouth_spawner', [eye_spawner(i) for i in range(7)], box=(-14, -14, 14, 14), rate=6)
    yield Sprite('spr_train_hole', [hole(i) for i in range(7)], box=(-14, -14, 14, 14), rate=6)
    hit = Picture(16, 16, (8, 8))
    hit.box(-8, -8, 16, 16, 'R')
    yield Sprite('spr_train_spawner_hitbox', [hit], box=(-8, -8, 8, 8), bleed=True)
    yield Sprite('spr_train_eyeball', [eyeball(i) for i in range(6)], box=(-4, -4, 4, 4), rate=8)
    yield Sprite('spr_train_cell', [cell(i) for i in range(7)], box=(-4, -4, 4, 4), rate=8)
    yield Sprite('spr_train_blob', [blob(i) for i in range(3)], box=(-3, -3, 3, 3), rate=8)
    yield Sprite('spr_train_blob_explode', [blob_burst(i) for i in range(6)], box=(-4, -4, 4, 4), rate=8)
    yield Sprite('spr_train_arena_picture', [car_picture(k) for k in range(6)], rate=1, bleed=True)
    yield Sprite('spr_train_spook_picture', [spook_picture(k) for k in range(4)], rate=1, bleed=True)
    yield Sprite('spr_street_subway_train_red', [red_overlay()], bleed=True)
    yield Sprite('spr_street_subway_train_spook1', [spook_face(48, 40, 3, 1)])
    yield Sprite('spr_street_subway_train_spook2', [spook_face(56, 40, 2, 2)])
    yield Sprite('spr_street_subway_train_spook3', [spook_face(24, 28, 2, 3)])
    yield Sprite('spr_street_subway_train_spook4', [spook_face(28, 24, 1, 4)])
    yield Sprite('spr_street_subway_train_spook12', [spook_face(256, 68, 5, 5)])
