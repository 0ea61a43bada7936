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
    """The head at the end of the gullet, facing right: its jaws open by `open_`, thrust forward by `lean`."""
    pic = Picture(128, 88, (64, 44))
    pic.limb([(-34, 0), (-12 + lean, 0), (6 + lean, 0)], [24, 26, 22], 'rrmR', grain=.15)
    gape = 22 * open_
    pic.cloth([(-8 + lean, -3), (38 + lean, -8 - gape), (38 + lean, -3 - gape * .4), (0 + lean, 0)], 'mR')
    pic.cloth([(-8 + lean, 3), (38 + lean, 8 + gape), (38 + lean, 3 + gape * .4), (0 + lean, 0)], 'mR')
    if gape > 2:
        pic.cloth([(0 + lean, 0), (36 + lean, -5 - gape * .8), (36 + lean, 5 + gape * .8)], 'kr')
        for k in range(5, 36, 4):
            f = k / 36
            pic.line((k + lean, -gape * f - 3), (k + lean, -gape * f + 2), 'W')
            pic.line((k + 2 + lean, gape * f + 3), (k + 2 + lean, gape * f - 2), 'W')
        pic.limb([(4 + lean, 2), (16 + lean, 4 + gape * .3), (26 + lean, 2)], [3, 2.5, 1.5], 'mM', edge=False)
    else:
        pic.line((0 + lean, 0), (38 + lean, 0), 'k')
    pic.ball((10 + lean, -15 - gape * .3), 4, 3.5, 'YW', edge=False)
    pic.dot(11 + lean, -15 - gape * .3, 'k')
    for k, (vx, vy) in enumerate(((-20, -14), (-8, 18), (-26, 10))):
        pic.line((vx + lean * .5, vy), (vx + 6 + lean * .5, vy + 3), 'r')
    return pic.outline()


def gullet():
    pic = Picture(40, 64, (20, 32))
    pic.ball((0, 0), 14, 23, 'rrm', grain=.25)
    pic.line((-7, -19), (-5, 19), 'r')
    pic.line((6, -20), (7, 20), 'r')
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


def worm(i):
    pic = Picture(48, 64, (24, 32))
    if i < 2:
        sway = (-1, 1)[i]
        pic.limb([(0, 20), (sway * 3, 4), (sway * -2, -12)], [7, 6, 5], 'gmG', grain=.2)
        pic.ball((sway * -2, -14), 6, 5, 'gG')
    else:
        k = i - 2
        swell = [2, 5, 8, 9, 4, 3][min(k, 5)]
        pic.limb([(0, 20), (0, 4), (0, -10 - swell)], [7, 6 + swell * .3, 5 + swell * .5], 'gmG', grain=.2)
        pic.ball((0, -12 - swell), 5 + swell * .5, 5 + swell * .4, 'kr' if k >= 3 else 'gG', edge=False)
    return pic.outline()


def eye_spawner(i):
    pic = Picture(48, 48, (24, 24))
    pic.ball((0, 0), 16, 14, 'rmR', grain=.2)
    lid = [1, .9, .6, .9, .2, 0, .1][i]
    pic.ball((0, 0), 10, 10 * (1 - lid) + .5, 'sWW', edge=False)
    if lid < .8:
        pic.ball((0, 0), 4, 4 * (1 - lid) + .5, 'bB', edge=False)
        pic.dot(0, 0, 'k')
    return pic.outline()


def hole(i):
    pic = Picture(48, 48, (24, 24))
    pic.ball((0, 0), 16, 15, 'rmR', grain=.25)
    gape = [3, 4, 3, 2, 6, 9, 7][i]
    pic.ball((0, 0), gape + 2, gape + 1, 'kr', edge=False)
    for a in range(0, 360, 45):
        p = (math.cos(math.radians(a)) * (gape + 4), math.sin(math.radians(a)) * (gape + 3))
        pic.line(p, (p[0] * 1.3, p[1] * 1.3), 'm')
    return pic.outline()


def eyeball(i):
    pic = Picture(20, 20, (10, 10))
    r = [2, 4, 5, 5, 5, 5][i]
    sq = [1, 1, 1, .7, .85, 1.15][i]
    pic.ball((0, 0), r / sq, r * sq, 'sWW', edge=False)
    if r > 3:
        pic.ball((1, 0), 2, 2, 'bB', edge=False)
        pic.dot(1, 0, 'k')
        pic.line((-4, -1), (-2, 0), 'R')
    return pic.outline()


def cell(i):
    pic = Picture(24, 20, (12, 10))
    r = [1.5, 2.5, 3.5, 4.5, 5, 5, 5][i]
    stretch = 1.5 if i == 6 else 1
    pic.ball((0, 0), r * stretch, r / stretch, 'mMW', edge=False)
    pic.ball((1, 0), r * .4, r * .4, 'r', edge=False)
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
