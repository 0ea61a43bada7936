"""The ghost train and its station. The train is a dead line's car gone to flesh: inside, the walls are red meat
over the car's ribs, teeth line the ceiling and the floor, three lipped mouths gape in the far wall, and at each
end a great mouth waits on a gullet that runs back into the wall. Its face is a swollen grey head with a split grin
and too many eyes; wounded, its skin splits and bleeds. Its spawners are a lolling worm, a lidded eye and a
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
    pic = Picture(64, 104, (32, 36))
    sway = math.sin(t * TAU) * 1.2
    cy = 2 + slump * 10
    # The throat it hangs from, down into the door's lower lip.
    pic.limb([(sway * .2, cy + 34), (sway * .3, cy + 16)], [13 - melt * 3, 17 - melt * 3], 'kdd', grain=.25)
    pic.ball((sway * .3, cy), 22 - melt * 4, 24 - slump * 6, 'kdds', grain=.2)
    pic.ball((sway * .3, cy - 6), 17, 14, 'dss', grain=.15)
    if wounded:
        for k, (ex, ey) in enumerate(((-11, -10), (9, -14), (14, 2), (-15, 4))):
            pic.line((ex, ey + cy), (ex + 3, ey + cy + 6), 'r')
            pic.dot(ex + 1, ey + cy + 2, 'R')
    # Its eyes: two great ones and a crown of small ones that blink in turn.
    for k, (ex, ey, r) in enumerate(((-8, -8, 4), (8, -8, 4), (-15, -16, 2), (0, -19, 2), (15, -16, 2))):
        open_ = .3 if (k + int(t * 5)) % 5 == 0 else 1.0
        open_ *= 1 - melt
        if open_ > .1:
            pic.ball((ex + sway * .3, ey + cy), r, max(.8, r * open_), 'YW', edge=False)
            pic.dot(ex + sway * .3, ey + cy, 'r' if not wounded else 'R')
    # The split grin.
    w = 14 + 4 * grin
    h = 3 + 10 * grin
    mouth_y = 8 + cy
    pic.ball((sway * .3, mouth_y + h / 2), w, h / 2 + 1, 'kr', edge=False)
    for k in range(-int(w) + 2, int(w) - 1, 3):
        pic.line((k + sway * .3, mouth_y - 1), (k + sway * .3, mouth_y + 2), 'W')
        if grin > .2:
            pic.line((k + 1 + sway * .3, mouth_y + h + 1), (k + 1 + sway * .3, mouth_y + h - 2), 'W')
    if grin > .5:
        pic.limb([(sway * .3, mouth_y + h / 2), (4, mouth_y + h + 4)], [2.5, 1.5], 'mM', edge=False)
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
    pic = Picture(64, 80, (32, 40))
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

def car_picture(k):
    """0 the flesh far wall, 1 the station's tiles, 2 its light beyond, 3 the flesh of the car's ceiling and floor,
    4 the station's, 5 the flesh that hangs in front."""
    pic = Picture(384, 224, (0, 0))
    if k == 0:
        pic.box(0, 0, 384, 224, 'k')
        for x in range(-8, 384, 28):
            pic.limb([(x, 48), (x + 6, 104), (x, 160)], [5, 7, 5], 'krr', grain=.3)
        pic.box(0, 48, 384, 4, 'r')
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
        pic.box(0, 0, 384, 48, 'r')
        pic.box(0, 160, 384, 64, 'r')
        for x in range(0, 384, 12):
            pic.ball((x + 4, 44), 6, 4, 'rm', edge=False)
            pic.ball((x + 10, 164), 6, 4, 'rm', edge=False)
        pic.box(0, 0, 16, 224, 'r')
        pic.box(368, 0, 16, 224, 'r')
        for y in range(0, 224, 14):
            pic.ball((8, y), 7, 6, 'krm', edge=False)
            pic.ball((376, y + 7), 7, 6, 'krm', edge=False)
    elif k == 4:
        # The station's concrete: a coffered ceiling with strip lamps, the platform edge with its yellow line.
        pic.box(0, 0, 384, 48, 'd')
        for x in range(0, 384, 48):
            pic.box(x + 4, 8, 40, 30, 'k')
            pic.box(x + 8, 34, 32, 3, 'W')
        pic.box(0, 44, 384, 4, 's')
        pic.box(0, 160, 384, 64, 'd')
        pic.box(0, 160, 384, 3, 's')
        pic.box(0, 168, 384, 2, 'Y')
        for x in range(0, 384, 16):
            pic.line((x, 174), (x + 8, 224), 'k')
        pic.box(0, 0, 16, 224, 'd')
        pic.box(368, 0, 16, 224, 'd')
        pic.box(14, 0, 2, 224, 's')
        pic.box(368, 0, 2, 224, 's')
    else:
        for x in range(-20, 404, 64):
            pic.limb([(x, -4), (x + 8, 20), (x + 4, 36)], [8, 6, 2], 'kr', grain=.3)
            pic.limb([(x + 32, 228), (x + 36, 206), (x + 30, 194)], [8, 5, 2], 'kr', grain=.3)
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
