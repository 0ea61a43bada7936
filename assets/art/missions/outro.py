"""The ending's pictures: the castle at night and the hunters' car leaving it, the galleries of knights, the three
lamps, the priest and the box, the hunter at dawn, the gears and the lock, the crypt of the skull with its hand,
pieces and last strike, the eyes in the dark, the skull behind the credits, and the skip gauge."""
import math

import numpy as np
from mkart import Picture, Sprite, bolt

W, H = 384, 216


def night(p, w, h, top='k', low='b', seed=0, stars=True):
    """A night sky that deepens from black overhead to blue at the horizon, in ordered dither bands."""
    p.box(-1, -1, w + 1, h + 1, top)
    p.fill(p.y > 0, low, np.floor(p.y / h * 7) / 8)
    if stars:
        rng = np.random.default_rng(seed)
        for _ in range(w * h // 700):
            x, y = rng.integers(0, w), rng.integers(0, int(h * .55))
            p.dot(x, y, 'W' if rng.random() < .15 else rng.choice(['s', 'd', 'B']))
        for _ in range(4):  # a few bright ones with a cross of light
            x, y = rng.integers(8, w - 8), rng.integers(4, int(h * .35))
            p.stamp('.B. BWB .B.', x - 1, y - 1)


def moon(p, x, y, r):
    """A full moon with a soft halo and pitted seas."""
    p.fill(np.hypot(p.x - x, p.y - y) < r * 1.7, 'B', .12)
    p.fill(np.hypot(p.x - x, p.y - y) < r * 1.3, 'B', .25)
    craters = -.22 * (np.sin(p.x * .33 + 2 * np.sin(p.y * .2)) * np.sin(p.y * .29 + np.sin(p.x * .2)) > .55)
    p.ball((x, y), r, r, 'BsWW', edge=False, dither=.7, grain=craters + .1)


def clouds(p, shapes, dark='b', lit='B'):
    for x, y, w in shapes:
        cloud = (abs(p.y - y) < 4.5 * (1 - ((p.x - x) / w) ** 2) + np.sin(p.x * .3)) & (abs(p.x - x) < w)
        p.fill(np.roll(cloud, -1, 0), lit)
        p.fill(cloud, dark)


def masonry(p, x0, y0, w, h, face='d', lit='s', mortar='k', density=1.0, seed=0, course=8):
    """Rough-cut stone: courses of blocks of mixed length, each with a lit top edge and the odd chip.
    `density` thins the faces (a number, or a function of the row) so that dark walls stay dark."""
    rng = np.random.default_rng(seed)
    p.box(x0, y0, w, h, mortar)
    for y in range(int(y0), int(y0 + h), course):
        x = int(x0) - int(rng.integers(0, 12))
        while x < x0 + w:
            size = int(rng.choice((10, 14, 16, 20, 24)))
            fade = density(y) if callable(density) else density * rng.choice((1, 1, 1, .7))
            p.box(max(x, x0 - 1), y, min(size - 1, x0 + w - max(x, x0 - 1)), min(course - 1, y0 + h - y), face, fade)
            if fade > .3:
                p.box(max(x + 1, x0), y, min(size - 2, x0 + w - max(x + 1, x0)), 1, lit, min(1, fade + .2))
                if rng.random() < .4:
                    p.stamp(str(rng.choice(['k', 'kk. ..k', '.k k. k.'])), x + int(rng.integers(1, max(size - 3, 2))),
                            y + int(rng.integers(2, max(course - 3, 3))))
            x += size


def gothic_window(p, x, y, w, h, glass='Y', frame='d', mullions=True, glow=.0):
    """A pointed window: stone frame, glass lit from within (brighter at the foot), leading."""
    r = w / 2
    def shape(grow_by):
        return (np.hypot(np.maximum(abs(p.x - x) + r * .6, 0), np.minimum(p.y - (y + r), 0)) < r * 1.6 + grow_by) & \
            (abs(p.x - x) < r + grow_by) & (p.y > y - r - grow_by) & (p.y < y + h + grow_by)
    if glow:
        p.fill(shape(6), glass, glow * .25)
    p.fill(shape(2), 'k'), p.fill(shape(1), frame), p.fill(shape(0), 'k')
    inner = shape(-1)
    p.fill(inner, {'Y': 'n', 'B': 'b', 'R': 'r'}.get(glass, 'k'))
    p.fill(inner, glass, np.clip((p.y - (y - r)) / (h + r) * 1.1, 0, 1))
    if glass == 'Y':
        p.fill(inner & (p.y > y + h * .6), 'W', .2)
    if mullions:
        p.fill(inner & ((abs(p.x - x) < .6) | ((p.y - y) % 9 < 1)), 'k')


def torch(p, x, y, lit=True):
    p.box(x - 1, y, 3, 8, 'n')
    if lit:
        p.ball((x, y - 3), 3, 5, 'rRYW', edge=False)


# ---- Castle


def pines(p, base, height, step, ink, seed, density=1):
    """A ragged line of fir tops along `base` (a function of x)."""
    rng = np.random.default_rng(seed)
    xs = np.arange(p.x.shape[1])
    tops = np.zeros(len(xs))
    for cx in range(-8, len(xs) + 8, step):
        tops = np.maximum(tops, height * rng.uniform(.6, 1.2) - abs(xs - cx) * 2.2)
    ground = np.array([base(x) for x in xs])
    p.fill(p.y > (ground - tops)[None, :] + np.abs(p.x % 2 - .5) * 2, ink, density)


def castle_sky():
    p = Picture(W, 280)
    night(p, W, 280, 'k', 'b', seed=1)
    moon(p, 300, 52, 20)
    clouds(p, ((250, 72, 46), (330, 40, 30), (80, 58, 40), (140, 30, 26)))
    # Far hills and the forest under them, black against the blue.
    p.fill(p.y > 176 + 10 * np.sin(p.x * .018) + 5 * np.sin(p.x * .07 + 1), 'b', .5)
    pines(p, lambda x: 206 + 6 * math.sin(x * .03), 22, 7, 'k', 5, .6)
    pines(p, lambda x: 226 + 5 * math.sin(x * .05 + 2), 26, 9, 'k', 6)
    p.box(-1, 226, W + 1, 60, 'k')
    return p


def cone_roof(p, x, top, base, half, ramp='krR'):
    p.cloth([(x, top), (x + half, base), (x - half, base)], ramp, folds=0, dither=.6)
    roof = p.inside([(x, top), (x + half, base), (x - half, base)])
    p.fill(roof & ((p.y - top) % 6 < 1), 'k', .6)
    p.fill(roof & (p.x > x + (p.y - top) * half / (base - top) * .3), 'k', .35)
    p.line((x, top - 6), (x, top), 'd'), p.stamp('.r. rRr', x - 1, top - 8)


def castle():
    p = Picture(W, 320)
    moonlit = lambda y: .55 if y > 60 else .75
    # The two far towers, their cone roofs and windows, then the tall keep between them.
    for tx, tw, top in ((30, 60, 96), (294, 60, 104)):
        masonry(p, tx, top, tw, 320 - top, 'b', 'B', density=moonlit, seed=tx)
        p.box(tx + tw - 10, top, 10, 320 - top, 'k', .5)  # the side away from the moon
        cone_roof(p, tx + tw / 2, top - 50, top + 2, tw / 2 + 6)
        for wy in range(top + 24, 190, 46):
            gothic_window(p, tx + tw / 2, wy, 10, 16, 'Y' if (wy + tx) % 3 else 'B', glow=1)
    masonry(p, 132, 64, 120, 256, 'b', 'B', density=.65, seed=140)
    p.box(222, 64, 30, 256, 'k', .45)
    cone_roof(p, 192, 12, 66, 68)
    for wx in (160, 224):
        gothic_window(p, wx, 84, 10, 18, 'Y', glow=1)
    gothic_window(p, 192, 78, 20, 30, 'R', glow=1.2)  # the great red window of the hall
    p.ball((192, 84), 6, 6, 'rR', edge=False), p.stamp('.W. WYW .W.', 191, 83)
    for wx, wy in ((150, 132), (234, 132), (192, 134)):
        gothic_window(p, wx, wy, 10, 16, 'Y' if wx != 234 else 'B', glow=1)
    # The curtain wall across the front, its battlements and the arched gate.
    masonry(p, 0, 176, W, 144, 'd', 's', density=lambda y: .38 if y < 290 else .25, seed=7)
    for k in range(0, W, 14):
        p.box(k, 166, 9, 11, 'd', .45), p.box(k, 166, 9, 1, 's')
    p.box(0, 176, W, 2, 'k')
    for sx in range(24, W, 56):  # arrow slits, a few lit
        if abs(sx - 192) > 60:
            p.box(sx - 1, 196, 3, 14, 'k'), p.box(sx - 4, 201, 9, 2, 'k')
            if sx % 3 == 0:
                p.box(sx, 197, 1, 12, 'n')
    for bx in (100, 284):  # the house's banners, red with a gold key
        p.box(bx - 12, 188, 25, 2, 'n')
        p.cloth([(bx - 10, 190), (bx + 10, 190), (bx + 10, 236), (bx, 228), (bx - 10, 236)], 'krR', folds=2)
        p.ball((bx, 204), 3, 3, 'nY', edge=False), p.box(bx - 1, 206, 3, 12, 'Y'), p.box(bx, 214, 4, 2, 'Y')
    for vx in (20, 352):  # ivy creeping up the wall
        for k in range(40):
            y = 300 - k * 3
            p.dot(vx + 6 * math.sin(k * .6), y, 'g' if k % 3 else 'G')
            p.dot(vx + 6 * math.sin(k * .6) + 1, y + 1, 'g')
    p.fill(np.hypot(p.x - 192, p.y - 268) < 52, 'n', .12)  # lamplight from the gate
    arch = lambda r: (np.hypot(p.x - 192, np.minimum(p.y - 262, 0)) < r) & (p.y < 304) & (abs(p.x - 192) < r)
    p.fill(arch(41), 'k'), p.fill(arch(40), 'd'), p.fill(arch(36), 'k')
    for k in range(-6, 7):  # the stones of the arch
        a = k / 6 * math.pi / 2
        p.line((192 + 36 * math.sin(a), 262 - 36 * math.cos(a)), (192 + 40 * math.sin(a), 262 - 40 * math.cos(a)), 'k')
    p.fill(arch(34) & (p.y > 272), 'n', .3)  # the lit yard beyond
    for gx in range(160, 226, 7):
        p.box(gx, 226, 2, 22, 'n'), p.dot(gx + 1, 248, 's')  # the raised portcullis, its spikes
    p.box(156, 244, 80, 2, 'n')
    for tx in (136, 248):
        p.fill(np.hypot(p.x - tx, p.y - 254) < 16, 'r', .2)
        torch(p, tx, 258)
    # The road out: cobbles fading into the dark.
    masonry(p, 0, 304, W, 16, 'd', 's', density=lambda y: .35 if y < 312 else .15, seed=8, course=6)
    p.line((0, 304), (W - 1, 304), 'k')
    return p


def figure(p, x, y, coat='n', skin='s', hat=True, facing=1, stride=0.0, arm=0.0, helm=False, hat_ink='k', band='k', beard=False):
    """A small standing hunter or guard: legs, long coat with a belt, head, hat or helmet."""
    c = coat if len(coat) > 1 else {'n': 'knY', 'r': 'krR', 'd': 'kds', 'b': 'kbB'}.get(coat, 'k' + coat)
    for side in (-1, 1):
        p.limb([(x + side * 2, y - 12), (x + side * 2 + side * stride * 3, y - 1)], [1.8, 1.5], 'kd')
        p.box(x + side * 2 + side * stride * 3 - 2, y - 2, 4, 2, 'k')
    p.cloth([(x - 5, y - 26), (x + 5, y - 26), (x + 7, y - 9), (x - 7, y - 9)], c, folds=2)
    p.box(x - 6, y - 18, 12, 1, 'k'), p.dot(x, y - 18, 'Y')
    p.limb([(x + facing * 4, y - 24), (x + facing * (6 + arm * 4), y - 14 - arm * 8)], [1.6, 1.3], c)
    p.ball((x + facing * (6 + arm * 4), y - 14 - arm * 8), 1.3, 1.3, 'sW', edge=False)
    p.ball((x, y - 30), 3.5, 3.8, skin + 'W')
    if helm:
        p.ball((x, y - 32), 4.2, 3.4, 'dsW'), p.box(x - 5, y - 31, 11, 1, 'd')
    if hat:
        p.box(x - 6, y - 34, 13, 2, hat_ink), p.box(x - 3, y - 39, 7, 5, hat_ink), p.box(x - 3, y - 35, 7, 1, band)
    if beard:
        p.fill(p.inside([(x - 3.5, y - 30), (x + 3.5, y - 30), (x + 2, y - 26), (x - 2, y - 26)]), 'W')
    p.dot(x + facing * 2, y - 31, 'k')


def guards():
    p = Picture(W, 320)
    for gx, facing in ((130, 1), (254, -1)):
        px = gx + facing * 8
        p.limb([(px, 302), (px, 256)], [.8, .8], 'nY', edge=False)  # the pike's shaft
        figure(p, gx, 304, coat='r', hat=False, helm=True, facing=facing, arm=1.0)
        p.fill(p.inside([(px - 3, 258), (px, 248), (px + 3, 258)]), 's'), p.line((px, 249), (px, 257), 'W')
        p.box(px - 3, 257, 7, 2, 'd')
    return p.outline()


def car(k):
    """The hunters' motor car pulling away from the gate, shrinking down the road: long bonnet, a trunk
    strapped on the back, its lamp throwing a beam ahead and its tail light glowing red."""
    p = Picture(400, 44, (200, 36))
    t = k / 21
    x = -8 + 170 * (t if k < 19 else 19 / 21 + (k - 19) * .01)
    s = 1 - .35 * t
    beam = p.inside([(x + 24 * s, -8 * s), (x + 24 * s + 60 * s, -14 * s), (x + 24 * s + 60 * s, 2)])
    p.fill(beam, 'Y', .18), p.fill(beam & (p.x < x + 24 * s + 25 * s), 'Y', .3)
    body = [(x - 22 * s, -2), (x + 23 * s, -2), (x + 24 * s, -9 * s), (x + 8 * s, -11 * s), (x - 22 * s, -12 * s)]
    p.cloth(body, 'kbB', folds=1)
    p.line((x - 22 * s, -7 * s), (x + 24 * s, -7 * s), 'Y')  # the brass strip along its flank
    p.cloth([(x - 13 * s, -12 * s), (x + 7 * s, -12 * s), (x + 4 * s, -22 * s), (x - 12 * s, -22 * s)], 'kbd')
    p.box(x - 10 * s, -20 * s, 6 * s, 6 * s, 'n'), p.box(x - 3 * s, -20 * s, 6 * s, 6 * s, 'n')  # lit windows
    p.box(x - 9 * s, -20 * s, 2, 2, 'k')  # a hat in the back window
    p.box(x - 27 * s, -16 * s, 7 * s, 8 * s, 'n'), p.box(x - 27 * s, -13 * s, 7 * s, 1, 'k')  # the strapped trunk
    for wx in (-14, 14):
        p.ball((x + wx * s, -1), 5 * s, 5 * s, 'kd')
        p.ball((x + wx * s, -1), 2 * s, 2 * s, 'ds', edge=False)
    p.box(x + 22 * s, -10 * s, 3, 3, 'W'), p.dot(x + 23 * s, -9 * s, 'Y')
    p.dot(x - 23 * s, -8 * s, 'R'), p.dot(x - 24 * s, -8 * s, 'r')
    return p.outline()


# ---- Walk


def gallery(alcoves):
    """The long hall of armour: dark vaulting, pillars between deep niches, torches, a flagged floor."""
    p = Picture(W, H)
    masonry(p, 0, 0, W, 176, 'd', 's', density=lambda y: .12 + y / 176 * .22, seed=20 + alcoves)
    p.fill(p.y < 30, 'k', .5)
    # The armoured hall keeps a niche behind each knight; the plain one has three evenly.
    niches, pillars = ((96, 208, 320), (152, 264, 376)) if alcoves else ((64, 192, 320), (0, 128, 256, 384))
    for cx in niches:
        niche = lambda r: (np.hypot(p.x - cx, np.minimum(p.y - 96, 0)) < r) & (abs(p.x - cx) < r) & (p.y < 176)
        p.fill(niche(32), 'k'), p.fill(niche(31), 'd', .7), p.fill(niche(28), 'k')
        p.fill(niche(26) & (p.y > 150), 'b', .2)
        for k in range(-5, 6):  # the stones round the arch
            a = k / 5 * math.pi / 2
            p.line((cx + 28 * math.sin(a), 96 - 28 * math.cos(a)), (cx + 31 * math.sin(a), 96 - 31 * math.cos(a)), 'k')
        p.box(cx - 30, 168, 60, 8, 'd'), p.box(cx - 30, 168, 60, 1, 's'), p.box(cx - 30, 175, 60, 1, 'k')
    for px in pillars:  # pillars between the niches, each with its torch
        p.limb([(px, 20), (px, 176)], [6, 6], 'kddn', edge=False)
        p.box(px - 8, 20, 17, 5, 'd'), p.box(px - 8, 20, 17, 1, 's'), p.box(px - 8, 168, 17, 8, 'd')
        p.fill(np.hypot(p.x - px, (p.y - 60) * .8) < 30, 'n', .12)
        p.fill(np.hypot(p.x - px, (p.y - 60) * .8) < 18, 'R', .12)
        torch(p, px, 64)
    # A ribbed vault overhead.
    for vx in range(0, W + 64, 64):
        p.fill((abs(p.y - (18 - 14 * np.cos((p.x - vx) / 64 * math.pi))) < 1) & (abs(p.x - vx) < 32), 'k')
    # Flagstones, lit nearest the torches, and a runner of red carpet.
    p.box(-1, 175, W + 1, 42, 'k')
    for y, h in ((176, 6), (182, 9), (191, 12), (203, 13)):
        shift = (y * 7) % 32
        for fx in range(-32 + shift, W, 32 + (y - 176) // 2):
            p.box(fx, y, 31 + (y - 176) // 2, h - 1, 'd', .45)
            p.box(fx, y, 31 + (y - 176) // 2, 1, 's', .5)
    p.box(0, 176, W, 1, 's')
    p.box(0, 188, W, 14, 'r', .55), p.box(0, 188, W, 1, 'R'), p.box(0, 201, W, 1, 'k')
    for fx in range(0, W, 8):
        p.dot(fx, 189, 'Y'), p.dot(fx + 4, 200, 'n')
    return p


def knight(frame):
    """A suit of armour that breathes (frames 0, 1), turns its head (2 to 4), and breathes turned (4, 5)."""
    p = Picture(32, 72, (16, 66))
    chest = 1 if frame in (1, 5) else 0
    head = {0: 0, 1: 0, 2: 1, 3: 2, 4: 3, 5: 3}[frame]
    # The sword stood point down before it, both gauntlets on the pommel.
    p.limb([(0, -2), (0, -22)], [1.2, 1.6], 'dsW', edge=False)
    for side in (-1, 1):  # greaves, knee cops and sabatons
        p.limb([(side * 4, -22), (side * 5, -1)], [3, 2.5], 'dsW')
        p.ball((side * 4.5, -12), 2.6, 2.2, 'dsW')
        p.box(side * 5 - 3 + (side > 0), -2, 6, 2, 'd')
    p.cloth([(-8, -24), (8, -24), (10, -16), (-10, -16)], 'dsW', folds=3)  # the skirt of lames
    p.cloth([(-9, -44 - chest), (9, -44 - chest), (7, -23), (-7, -23)], 'dsW', folds=1)
    p.line((0, -42 - chest), (0, -25), 'W')  # the ridge of the breastplate
    p.box(-7, -28, 15, 2, 'r')  # a red sash
    for side in (-1, 1):
        p.ball((side * 9, -42 - chest), 4, 3.5, 'dsW')  # pauldrons
        p.limb([(side * 9, -40), (side * 6, -28), (side * 2, -24)], [2.5, 2.2, 2], 'dsW')
    p.limb([(0, -24), (0, -30)], [1.2, 1.2], 'nY', edge=False)  # hilt and cross-guard
    p.box(-5, -25, 11, 2, 'Y')
    p.ball((0, -52 - chest), 6, 7, 'dsW')
    slit = -3 + 2 * head
    p.box(slit - 2, -53 - chest, 5, 2, 'k'), p.box(slit - 1, -49 - chest, 3, 1, 'k')
    if head == 3:
        p.dot(slit + 2, -52 - chest, 'R'), p.dot(slit - 1, -52 - chest, 'r')
    p.limb([(0, -57 - chest), (-2, -61 - chest), (-6, -60 - chest)], [1.5, 1.8, 1.2], 'rR', edge=False)  # the plume
    return p.outline()


def glow(frame):
    """A will-o'-the-wisp that swells and fades: a dithered halo round a hot heart."""
    p = Picture(50, 50, (25, 25))
    r = 4 + frame * 2.4
    d = np.hypot(p.x, p.y)
    p.fill(d < r, 'r', .35), p.fill(d < r * .8, 'n', .5), p.fill(d < r * .6, 'Y', .6)
    p.fill(d < r * .4, 'Y'), p.fill(d < max(r * .22, 1.5), 'W')
    for k in range(6):
        a = k * math.pi / 3 + frame * .3
        p.dot(r * .9 * math.cos(a), r * .9 * math.sin(a), 'Y')
    return p


def wipe():
    p = Picture(8, 16)
    for k in range(8):
        p.box(k - 1, -1, 2, 17, 'k', density=k / 8)
    return p


# ---- Lamps, priest, box, hunter


def lamp_room():
    """A vaulted chamber: three lamp chains hang between ribbed columns before a dark brick wall."""
    p = Picture(W, H)
    masonry(p, 0, 0, W, 184, 'b', 'B', density=lambda y: .15 + y / 184 * .3, seed=3, course=12)
    for cx in (48, 144, 240, 336):  # the columns and the arches they carry
        p.limb([(cx, 30), (cx, 184)], [7, 7], 'kddn', edge=False)
        p.box(cx - 10, 176, 21, 8, 'd'), p.box(cx - 10, 176, 21, 1, 's')
        p.box(cx - 9, 26, 19, 5, 'd'), p.box(cx - 9, 26, 19, 1, 's')
    for cx in (96, 192, 288):
        vault = np.hypot(p.x - cx, np.maximum(p.y - 30, 0) * 0 + (p.y - 56))
        p.fill((vault > 46) & (vault < 50) & (p.y < 30) & (abs(p.x - cx) < 48), 'd', .7)
        p.fill((p.y < 56 - np.sqrt(np.clip(48 ** 2 - (p.x - cx) ** 2, 0, None))) & (abs(p.x - cx) < 48), 'k', .7)
    p.fill(p.y < 8, 'k')
    # The floor: big worn slabs under a faint gleam.
    masonry(p, 0, 184, W, 32, 'd', 's', density=lambda y: .4 - (y - 184) / 100, seed=4, course=8)
    p.line((0, 184), (W - 1, 184), 's')
    return p


def lamp(lit):
    """An iron lantern on its chain: cage, glass, and when lit a flame and a ring of light."""
    p = Picture(30, 52, (15, 2))
    for y in range(0, 13, 3):  # the chain
        p.stamp('.d.' if y % 6 else 'd.d', -1, y)
    p.ball((0, 14), 4, 2.5, 'kdn')
    if lit:
        p.fill(np.hypot(p.x, p.y - 26) < 13, 'n', .25)
        p.fill(np.hypot(p.x, p.y - 26) < 10, 'Y', .25)
    p.cloth([(-6, 16), (6, 16), (9, 32), (-9, 32)], 'nY' if lit else 'kb', folds=0)
    if lit:
        p.ball((0, 27), 3.5, 5.5, 'rRYW', edge=False), p.ball((0, 29), 1.5, 2, 'W', edge=False)
    for bx in (-6, 0, 6):  # the iron cage bars
        p.line((bx * .8, 16), (bx * 1.3, 32), 'k')
    p.box(-8, 15, 17, 2, 'd'), p.box(-10, 32, 21, 3, 'd'), p.box(-10, 32, 21, 1, 's')
    p.stamp('.d. ddd', -1, 35)
    if lit:
        for a in range(0, 360, 45):
            p.dot(14 * math.cos(math.radians(a)) * .9, 26 + 12 * math.sin(math.radians(a)), 'Y')
    return p.outline()


def priest_room():
    """The chapel by night: moonlight through three tall windows, pews in the dark, an altar and candles."""
    p = Picture(W, H)
    masonry(p, 0, 0, W, 176, 'b', 'B', mortar='k', density=lambda y: .1 + y / 176 * .2, seed=30, course=10)
    p.fill(p.y < 40, 'k', .6)
    for wx in (64, 192, 320):
        p.fill(p.inside([(wx - 24, 176), (wx + 24, 176), (wx + 60, 216), (wx - 60, 216)]), 'b', .12)  # moonbeam on the floor
        gothic_window(p, wx, 60, 40, 70, 'B', frame='d', glow=1)
        p.fill((np.hypot(p.x - wx, p.y - 58) < 9), 'C', .5), p.stamp('.W. WCW .W.', wx - 1, 57)
    # The altar under the middle window, candles either side.
    p.box(160, 150, 64, 26, 'd', .6), p.box(160, 150, 64, 2, 's'), p.box(166, 152, 52, 22, 'r', .5)
    p.stamp('..Y.. .YYY. ..Y.. ..Y.. YYYYY', 190, 158)
    for cx in (150, 234):
        p.box(cx - 2, 150, 4, 26, 'd'), p.box(cx - 1, 144, 3, 7, 'W'), p.dot(cx, 141, 'Y'), p.dot(cx, 142, 'R')
        p.fill(np.hypot(p.x - cx, p.y - 142) < 10, 'n', .2)
    p.box(0, 176, W, 40, 'k')
    masonry(p, 0, 176, W, 40, 'd', 's', density=lambda y: .35 - (y - 176) / 160, seed=31, course=8)
    p.line((0, 176), (W - 1, 176), 'd')
    for px in (20, 300, 350):  # the ends of pews
        p.box(px, 160, 26, 4, 'n', .7), p.box(px + 2, 164, 3, 12, 'n', .6), p.box(px + 21, 164, 3, 12, 'n', .6)
    return p


def priest(frame):
    """The priest in his cassock and stole, shrinking back (0, 1) and at last holding up his hand (2)."""
    p = Picture(32, 52, (16, 46))
    lean = -2 if frame == 1 else 0
    p.cloth([(-5 + lean, -32), (5 + lean, -32), (9, 0), (-9, 0)], 'kbd' if frame < 2 else 'kbB', folds=2)
    p.cloth([(-2 + lean, -31), (2 + lean, -31), (3, -4), (-3, -4)], 'rR', folds=0)  # the stole
    p.dot(lean, -20, 'Y'), p.line((lean - 1, -19), (lean + 1, -19), 'Y')
    p.ball((lean, -36), 4, 4.5, 'nsW')
    p.box(lean - 3, -32, 6, 1, 'W')  # the white collar
    p.box(lean - 4, -42, 9, 2, 'd'), p.dot(lean - 1, -36, 'k')
    hand = (lean - 10, -20) if frame < 2 else (lean - 10, -34)
    p.limb([(lean - 4, -28), hand], [1.8, 1.5], 'kbd')
    p.ball(hand, 1.5, 1.5, 'sW', edge=False)
    return p.outline()


def box_hunter(frame):
    p = Picture(32, 52, (16, 46))
    stride = math.sin(frame / 4 * 2 * math.pi)
    figure(p, 0, 0, coat='r', skin='R', stride=stride, arm=0.6, hat_ink='d', band='r', beard=True)  # the old hunter himself
    return p.outline()


def back_hand():
    p = Picture(10, 10, (5, 5))
    p.ball((0, 0), 2.5, 2.5, 'nsW')
    return p.outline()


def coffin_box():
    """The iron-bound chest the hunters carry off, strapped and padlocked."""
    p = Picture(32, 24, (16, 20))
    p.cloth([(-12, -14), (12, -14), (13, 0), (-13, 0)], 'knY', folds=2)
    p.fill(p.inside([(-12, -14), (12, -14), (13, 0), (-13, 0)]) & (p.x % 4 < 1), 'n', .8)
    p.box(-13, -9, 27, 2, 'k'), p.box(-13, -9, 27, 1, 'd')
    for sx in (-9, 8):
        p.box(sx, -14, 2, 14, 'd'), p.box(sx, -14, 1, 14, 's')
    p.box(-2, -11, 5, 6, 'd'), p.box(-1, -10, 3, 4, 'Y'), p.dot(0, -8, 'k')
    return p.outline()


def dawn():
    """Daybreak over the moor: the sky warms from night blue to gold, the sun rises behind the hills,
    the ruined castle stands dark on the far ridge and the road winds down to the hunter."""
    p = Picture(W, H)
    p.box(-1, -1, W + 1, H + 1, 'b')
    bands = [('B', 20), ('m', 52), ('r', 80), ('R', 104), ('n', 122), ('Y', 136)]
    for ink_letter, y in bands:  # each band fades in over the last, dithered
        p.fill(p.y > y, ink_letter, np.clip((p.y - y) / 26, 0, 1))
    p.fill(np.hypot(p.x - 192, p.y - 150) < 70, 'Y', .35)
    p.fill(np.hypot(p.x - 192, p.y - 150) < 50, 'W', .25)
    for k in range(12):  # rays
        a = math.radians(-80 + k * 160 / 11)
        ray = abs(np.arctan2(p.x - 192, 150 - p.y) - a) < .02
        p.fill(ray & (p.y < 150) & (np.hypot(p.x - 192, p.y - 150) < 150), 'Y', .2)
    p.ball((192, 150), 26, 26, 'YWW', edge=False)
    clouds(p, ((80, 70, 60), (300, 50, 50), (220, 96, 40), (40, 110, 36)), dark='r', lit='R')
    # The far ridge with the castle's broken towers, then the nearer hills.
    ridge = 146 + 6 * np.sin(p.x * .02) + 3 * np.sin(p.x * .09)
    p.fill(p.y > ridge, 'm', .6), p.fill(p.y > ridge + 2, 'b')
    for tx, tw, th in ((286, 8, 30), (298, 12, 22), (314, 6, 36), (322, 16, 14)):
        p.box(tx, 146 - th, tw, th + 4, 'b')
        for k in range(0, tw, 4):
            p.box(tx + k, 143 - th, 2, 3, 'b')
    p.dot(317, 120, 'Y')
    p.fill(p.y > 166 + 8 * np.sin(p.x * .015 + 1) + 2 * np.sin(p.x * .2), 'k')
    pines(p, lambda x: 170 + 8 * math.sin(x * .015 + 1), 18, 11, 'k', 9)
    # The hill the hunter stands on, its grass rimmed by the low sun.
    hill = p.y > 196 + 10 * ((p.x - 192) / 192) ** 2 * 3
    p.fill(hill, 'k'), p.fill(hill & ~np.roll(hill, 1, 0), 'n'), p.fill(hill & ~np.roll(hill, 2, 0), 'r', .5)
    for gx in range(0, W, 3):
        gy = 196 + 30 * ((gx - 192) / 192) ** 2
        p.line((gx, gy), (gx + (gx % 2), gy - 2 - gx % 3), 'k')
    return p


def lone_hunter(frame):
    """The hunter turns from the dawn and tips his hat."""
    p = Picture(48, 90, (24, 84))
    turn = min(frame, 6) / 6
    tip = max(0, frame - 6) / 5
    for side in (-1, 1):  # trousers and tall boots, rimmed by the sun behind
        p.limb([(side * 3.5, -24), (side * 4, -6)], [3, 2.8], 'kdd')
        p.limb([(side * 4, -9), (side * 4, -1)], [3.2, 3], 'knY')
        p.box(side * 4 - 3 + side * 1, -2, 6, 2, 'k')
    p.cloth([(-8, -48), (8, -48), (12, -14), (-12, -14)], 'krR', folds=2, phase=turn * 3)
    p.box(-10, -30, 21, 2, 'k'), p.box(-1, -30, 3, 2, 'Y')  # belt and buckle
    p.limb([(-8, -46), (-11, -26)], [2.2, 2], 'krR')
    p.ball((-11, -25), 2, 2, 'nsW', edge=False)
    hand = (7 + 2 * tip, -44 - 14 * tip)
    p.limb([(8, -46), hand], [2.2, 2], 'krR')
    p.ball(hand, 2, 2, 'nsW', edge=False)
    p.ball((0, -54), 6, 6.5, 'nRR')
    p.fill(p.inside([(-6, -53), (6, -53), (4, -46), (0, -44), (-4, -46)]), 'W')  # the white beard
    p.fill(p.inside([(-6, -53), (6, -53), (4, -46), (0, -44), (-4, -46)]) & (p.x > 2), 's')
    p.box(-3, -53, 7, 1, 's')  # moustache
    if turn > .5:
        p.dot(-3 + 4 * turn, -56, 'k'), p.dot(1 + 4 * turn, -56, 'k')
    hat_y = -60 - 6 * tip
    hx = hand[0] * tip
    p.box(hx - 10, hat_y, 21, 3, 'd'), p.box(hx - 10, hat_y + 2, 21, 1, 'k')   # his grey hat with its red band
    p.cloth([(hx - 5, hat_y - 8), (hx + 5, hat_y - 8), (hx + 6, hat_y + 1), (hx - 6, hat_y + 1)], 'kds')
    p.line((hx - 5, hat_y - 1), (hx + 5, hat_y - 1), 'r')
    return p.outline()


# ---- Gears


def gears_wall():
    """The vault of the lock: heavy dressed stone round a deep doorway, chains and a rusted pipe."""
    p = Picture(W, H)
    masonry(p, 0, 0, W, H, 'd', 's', density=lambda y: .25 + y / H * .2, seed=9, course=16)
    p.fill(p.y < 24, 'k', .5)
    # The doorway's frame of big blocks and its keystone.
    p.box(128, 8, 128, 176, 'k')
    for k, y in enumerate(range(8, 184, 22)):
        for fx in (128, 244):
            p.box(fx, y, 12, 21, 'd', .7), p.box(fx, y, 12, 1, 's'), p.box(fx, y + 20, 12, 1, 'k')
    p.box(128, 8, 128, 14, 'd', .7), p.box(128, 8, 128, 1, 's')
    p.fill(p.inside([(182, 4), (202, 4), (198, 24), (186, 24)]), 'd'), p.line((182, 4), (202, 4), 's')
    p.box(140, 22, 104, 162, 'k')
    # The gear's axle housing on the left, a pipe and chains.
    p.ball((96, 120), 40, 40, 'k', edge=False), p.ball((96, 120), 38, 38, 'd', edge=False, dither=.5)
    p.ball((96, 120), 36, 36, 'k', edge=False)
    p.limb([(300, 0), (300, 150), (330, 176)], [4, 4, 4], 'krn', edge=False)
    p.box(294, 60, 13, 4, 'd'), p.box(294, 120, 13, 4, 'd')
    for cx in (352, 40):
        for y in range(0, 90, 5):
            p.stamp('d. .d' if y % 10 else '.d d.', cx, y)
    return p


def lock_fg():
    p = Picture(W, H)
    for bx in (150, 234):  # the brackets that hold the bar across the door
        p.box(bx - 7, 110, 14, 28, 'k'), p.box(bx - 6, 111, 12, 26, 'n'), p.box(bx - 6, 111, 12, 2, 'Y')
        p.box(bx - 6, 135, 12, 1, 'k'), p.dot(bx - 3, 116, 'k'), p.dot(bx + 2, 130, 'k')
    return p


def gears_door(frame):
    """The double door, planked and iron-banded; frames 1 and 2 part it on a growing blade of light."""
    p = Picture(104, 160, (52, 0))
    gap = frame * 4
    for side in (-1, 1):
        x0 = -50 if side < 0 else gap / 2
        w = 50 - gap / 2
        p.box(x0, 0, w, 152, 'n')
        for k in range(int(x0), int(x0 + w), 7):
            p.line((k, 0), (k, 151), 'k'), p.line((k + 1, 0), (k + 1, 151), 'Y') if k % 14 == 0 else None
        p.fill((p.x > x0) & (p.x < x0 + w) & (p.y < 152), 'r', .2)
        for k in (14, 60, 106, 140):
            p.box(x0, k, w, 5, 'd'), p.box(x0, k, w, 1, 's'), p.box(x0, k + 4, w, 1, 'k')
            for rx in range(int(x0) + 3, int(x0 + w), 8):
                p.dot(rx, k + 2, 'W')
        p.ball((x0 + w / 2, 86), 5, 5, 'dsW'), p.ball((x0 + w / 2, 86), 2, 2, 'k', edge=False)
    if gap:
        p.box(-gap / 2, 0, gap, 152, 'Y'), p.box(-gap / 4, 0, gap / 2, 152, 'W')
    return p


def gear(frame):
    """The great cog: toothed rim, spokes and a riveted hub, its eight frames turning it two teeth, so the loop is seamless."""
    p = Picture(76, 76, (38, 38))
    for k in range(12):
        a = math.radians(k * 30 + frame * 7.5)
        p.limb([(22 * math.cos(a), 22 * math.sin(a)), (32 * math.cos(a), 32 * math.sin(a))], [3.8, 3], 'ndsW')
    p.ball((0, 0), 27, 27, 'ndsW', dither=.5)
    p.ball((0, 0), 21, 21, 'kn', edge=False)
    for k in range(6):
        a = math.radians(k * 60 + frame * 7.5)
        p.limb([(0, 0), (21 * math.cos(a), 21 * math.sin(a))], [3, 2.5], 'ndsW', edge=False)
    p.ball((0, 0), 8, 8, 'kdsW'), p.ball((0, 0), 3, 3, 'kn')
    for k in range(12):
        a = math.radians(k * 30 + 15 + frame * 7.5)
        p.dot(23 * math.cos(a), 23 * math.sin(a), 'k')
    return p.outline()


def lock_bar():
    p = Picture(116, 30, (58, 15))
    p.limb([(-46, 0), (46, 0)], [5, 5], 'kdsW')
    for k in range(-40, 41, 16):
        p.box(k, -5, 2, 10, 'd')
    p.cloth([(-12, -11), (12, -11), (13, 11), (-13, 11)], 'knY', folds=1)
    p.box(-12, -11, 25, 2, 'Y'), p.ball((0, -1), 3, 3, 'k', edge=False), p.box(-1, 1, 3, 6, 'k')
    return p.outline()


def floor_cover():
    p = Picture(W, 40)
    p.box(-1, -1, W + 1, 41, 'k')
    masonry(p, 0, 0, W, 40, 'd', 's', density=lambda y: .5 - y / 100, seed=12, course=8)
    for k in range(0, W, 12):  # the grate over the gutter
        p.box(k, 2, 6, 6, 'k')
    p.line((0, 0), (W - 1, 0), 's'), p.line((0, 8), (W - 1, 8), 'd')
    return p


def light(frame):
    p = Picture(24, 16, (0, 0))
    w = 2 + frame * 1.8
    p.box(12 - w / 2, -1, w, 17, 'Y')
    p.box(12 - w / 4, -1, w / 2, 17, 'W')
    return p


# ---- Skull


def crypt():
    """The skull's crypt: an apse of dark stone lit red from below, walls of niches full of old skulls."""
    p = Picture(W, H)
    # The back wall: dark courses of stone, warmed by the red glow that rises from the floor.
    masonry(p, 0, 0, W, H, 'b', 'B', density=lambda y: .08 + y / H * .12, seed=50, course=12)
    p.fill(p.y > 100, 'm', np.clip((p.y - 100) / 300, 0, .3))
    p.fill(p.y > 150, 'r', np.clip((p.y - 150) / 200, 0, .35))
    # The great arch of the apse behind the pieces, its voussoirs, and the dark beyond it.
    apse = lambda r: (np.hypot(p.x - 192, np.minimum(p.y - 110, 0) * 1.1) < r) & (abs(p.x - 192) < r)
    p.fill(apse(118), 'k'), p.fill(apse(116), 'd', .45), p.fill(apse(104), 'k')
    for k in range(-9, 10):
        a = k / 9 * math.pi / 2
        p.line((192 + 104 * math.sin(a), 110 - 104 / 1.1 * math.cos(a)), (192 + 116 * math.sin(a), 110 - 116 / 1.1 * math.cos(a)), 'k')
    p.fill(apse(102) & (p.y > 60), 'm', np.clip((p.y - 60) / 500, 0, .2))
    p.fill(apse(102) & (p.y > 140), 'r', np.clip((p.y - 140) / 250, 0, .3))
    for cx in (24, 360):
        masonry(p, cx - 24, 0, 48, H, 'd', 's', density=.45, seed=cx, course=12)
        for y in range(20, 200, 44):  # niches of skulls
            p.box(cx - 12, y, 24, 18, 'k')
            for sx in (-6, 4):
                p.ball((cx + sx, y + 11), 3.5, 3.5, 'dsW', edge=False), p.dot(cx + sx - 1, y + 11, 'k'), p.dot(cx + sx + 1, y + 11, 'k')
    # The altar-stone the pieces float over, and the red light rising from under it.
    p.fill(p.inside([(128, 216), (256, 216), (236, 186), (148, 186)]), 'd', .5)
    p.line((148, 186), (236, 186), 's')
    p.fill(np.hypot(p.x - 192, (p.y - 186) * 2) < 50, 'r', .3)
    return p


def flat(ink):
    p = Picture(W, H)
    p.box(-1, -1, W + 1, H + 1, ink)
    return p


def skull_door(frame, second):
    """One leaf of the crypt's stone door: great blocks, an iron band, half of the carved sigil and its red
    gem at the meeting edge; cracks open across it as it grinds aside (frames 1 to 3)."""
    p = Picture(192, H)
    p.box(-1, -1, 193, H + 1, 'k')
    masonry(p, 0, 0, 192, H, 'd', 's', density=lambda y: .55 - abs(y - 108) / 400, seed=40 + 10 * second, course=24)
    if second:
        p.fill(p.y > -1, 'k', .2)  # the far leaf stands a shade deeper in the dark
    for by in (40, 176):
        p.box(0, by, 186, 6, 'k'), p.box(0, by + 1, 186, 4, 'n'), p.box(0, by + 1, 186, 1, 'Y')
        for rx in range(6, 186, 14):
            p.dot(rx, by + 3, 'k')
    # Half of the carved ring round the gem, its spokes cut into the stone.
    ring = np.hypot(p.x - 192, p.y - 108)
    p.fill((ring > 35) & (ring < 41), 'k'), p.fill((ring > 37) & (ring < 39), 's', .6)
    for k in range(5):
        a = math.radians(100 + k * 40)
        p.line((192 + 40 * math.sin(a), 108 - 40 * math.cos(a)), (192 + 56 * math.sin(a), 108 - 56 * math.cos(a)), 'k')
    p.fill((ring < 30) & (p.x < 186), 'k', .4)
    p.box(186, 0, 6, H, 'k'), p.box(185, 0, 1, H, 's')
    p.ball((160, 108), 10, 10, 'rRY' if frame < 2 else 'rR')
    if frame < 2:
        p.dot(157, 104, 'W')
    rng = np.random.default_rng(7 + second)
    for k in range(frame):  # a crack a frame, running down the stone
        x, y = 150 - 36 * k, 0
        while y < H:
            nx, ny = x + rng.integers(-4, 5), y + rng.integers(6, 14)
            p.line((x, y), (nx, ny), 'k'), p.line((x + 1, y), (nx + 1, ny), 'd')
            x, y = nx, ny
    return p


def skull_hand(frame):
    """The bony hand that rises from below to take the skull: it climbs (0 to 11), grips (12, 13) and lets go."""
    p = Picture(60, 104, (30, 96))
    rise = min(frame, 11) / 11
    grip = 1 if 12 <= frame <= 13 else 0
    top = -20 - 60 * rise
    p.limb([(-2, 0), (-2, top + 10)], [2.2, 1.8], 'dsW')  # the two bones of the forearm
    p.limb([(2, 0), (2, top + 10)], [2, 1.6], 'dsW')
    p.ball((0, top + 7), 6, 5, 'dsW')
    p.ball((0, top + 8), 2, 1.5, 'k', edge=False)
    for k, fx in enumerate((-6, -2, 2, 6)):
        bend = 4 if grip else 0
        tip = (fx * (1.2 - .4 * grip), top - 8 + bend + abs(fx) * .3)
        mid = ((fx + tip[0]) / 2, (top + 2 + tip[1]) / 2)
        p.limb([(fx, top + 2), mid, tip], [1.4, 1.2, 1], 'dsW')
        p.dot(mid[0], mid[1], 'k')
    if frame >= 13:
        p.limb([(-7, top + 6), (-10, top + 3), (-13, top + (2 if frame == 15 else -2))], [1.4, 1.2, 1], 'dsW')
    return p.outline()


def skull_piece(seed, frame, frames, w=30, h=24):
    """A shard of the old skull: a curved plate of bone, cracked and stained; it flares as it is called."""
    p = Picture(w + 4, h + 4, (w // 2 + 2, h // 2 + 2))
    rng = np.random.default_rng(seed)
    flash = frames > 1 and 0 < frame < frames - 1
    if seed == 99:  # the new skull, whole
        p.ball((0, -2), w / 2 - 1, h / 2 - 3, 'dsWW' if not flash else 'rRYW')
        p.cloth([(-5, 3), (5, 3), (4, h / 2 - 1), (-4, h / 2 - 1)], 'dsW' if not flash else 'rRY')
        for ex in (-4, 4):
            p.ball((ex, 0), 2.6, 2.4, 'k', edge=False), p.dot(ex, 0, 'R' if not flash else 'W')
        p.stamp('k k', -1, 4), p.stamp('.k.k.k. k.k.k.k', -3, h / 2 - 3)
        return p.outline()
    pts = [(math.cos(a) * (w / 2 - rng.random() * 5), math.sin(a) * (h / 2 - rng.random() * 5))
           for a in np.linspace(0, 2 * math.pi, 11)[:-1]]
    p.cloth(pts, 'dsWW' if not flash else 'rRYW', folds=1, dither=.5)
    p.line(pts[0], (0, 0), 'k'), p.line((0, 0), pts[6], 'k')  # cracks
    p.line((1, 1), pts[3], 'n' if not flash else 'r')
    for _ in range(3):
        p.dot(rng.integers(-w // 4, w // 4), rng.integers(-h // 4, h // 4), 'k' if not flash else 'W')
    if seed in (1, 2):  # the pieces from the brow keep an eye socket
        p.ball((3 if seed == 1 else -3, 2), 4, 3.5, 'k', edge=False)
    return p.outline()


def shake(frame):
    p = skull_piece(99, 0, 1, 22, 20)
    dx = (-1, 1, -1, 0)[frame]
    q = Picture(34, 32, (17, 16))
    q.put(p, dx, 0)
    q.stamp('k.k', -2 + dx, -2)
    return q


def strike(frame):
    p = Picture(80, H, (40, 0))
    if frame < 6:
        bolt(p, (0, 0), (0, 110 + 10 * frame), seed=frame, core='W', glow='Y', forks=2)
    else:
        p.ball((0, 150), 30 - 8 * (frame - 6), 20, 'RYW', edge=False)
    return p


# ---- Eyes, credits, skip


def eyes_bg(image):
    """Something vast in the dark: the rim of a great hooded head, faintly lit from below; it nods (images 1, 2)."""
    p = Picture(W, H)
    p.box(-1, -1, W + 1, H + 1, 'k')
    drop = image * 6
    cy = 110 + drop
    head = ((p.x - 192) / 66) ** 2 + ((p.y - cy) / 78) ** 2 < 1
    for side in (-1, 1):  # horns curling up out of the hood, just caught by the light
        p.limb([(192 + side * 50, cy - 40), (192 + side * 80, cy - 58), (192 + side * 92, cy - 82),
                (192 + side * 84, cy - 98)], [8, 6, 4, 1.5], 'kkbB', edge=False, dither=.6)
    shoulders = (p.y > cy + 40) & (abs(p.x - 192) < 44 + np.sqrt(np.maximum(p.y - cy - 40, 0)) * 16)
    shape = head | shoulders
    inner = shape.copy()
    for _ in range(3):
        inner = inner & np.roll(inner, 1, 0) & np.roll(inner, -1, 0) & np.roll(inner, 1, 1) & np.roll(inner, -1, 1)
    rim = shape & ~inner
    p.fill(rim, 'b', .4), p.fill(rim & (p.y < cy - 30), 'B', .25)
    p.fill(inner & (p.y > cy + 60), 'b', .12)  # the faint folds of the cloak below
    fold = np.sin(np.arctan2(p.x - 192, p.y - cy) * 9)  # folds falling away from the head
    p.fill(inner & (p.y > cy + 60) & (fold > .7), 'b', np.clip((p.y - cy - 60) / 120, 0, .3))
    # Mist along the floor.
    p.fill(p.y > 190 + 4 * np.sin(p.x * .05), 'b', .25), p.fill(p.y > 204 + 3 * np.sin(p.x * .08 + 1), 'b', .4)
    return p


def eyes2():
    """The second pair, deeper in the dark, that wake when the first have shut."""
    p = Picture(W, H)
    for ex in (164, 220):
        p.fill(np.hypot((p.x - ex) / 2, p.y - 100) < 8, 'r', .3)
        p.ball((ex, 100), 8, 4, 'rRY', edge=False)
        p.box(ex - 1, 97, 2, 6, 'k')
        p.dot(ex + 3, 99, 'W')
    return p


def eyes(frame):
    """The eyes: yellow, slit-pupilled, glancing aside (1) and closing (2 to 5)."""
    p = Picture(76, 20, (38, 10))
    open_ = 1 - max(0, frame - 1) / 4 if frame >= 2 else 1
    look = 3 if frame == 1 else 0
    for ex in (-28, 28):
        p.fill(np.hypot(p.x - ex, p.y) < 8.5, 'n', .25)
        if open_ > 0:
            p.ball((ex, 0), 8.5, 5 * open_ + .01, 'nYW', edge=False)
            p.ball((ex + look, 0), 2.2, 4.5 * max(open_, .3), 'kr', edge=False)
            p.dot(ex + look + 2, -2 * open_, 'W')
        lid = -5 * open_
        p.line((ex - 8, lid), (ex + 8, lid), 'k'), p.line((ex - 8, -lid), (ex + 8, -lid), 'k')
        p.line((ex - 8, lid - 1), (ex + 8, lid - 2), 'd')  # the brow
    return p


def credits_skull(image):
    """A great skull in the dark behind the credits, carved in shadow and faint light; its eyes kindle a
    little more with each page (images 0 to 3)."""
    p = Picture(W, H)
    p.box(-1, -1, W + 1, H + 1, 'k')
    cx, cy = 192, 96
    dome = (((p.x - cx) / 80) ** 2 + ((p.y - cy + 8) / 64) ** 2 <= 1) & (p.y < cy + 30)
    cheeks = (abs(p.x - cx) < 76 - np.maximum(p.y - cy - 20, 0) * 1.1) & (p.y >= cy) & (p.y < cy + 50)
    jaw = (abs(p.x - cx) < 44 - np.maximum(p.y - cy - 60, 0) * 1.2) & (p.y > cy + 44) & (p.y < cy + 76)
    jaw &= ~((abs(p.x - cx) > 38) & (p.y < cy + 56))
    bone = dome | cheeks | jaw
    # Lit from above: the crown catches the most light, the jaw almost none.
    nx, ny = (p.x - cx) / 80, (p.y - cy) / 72
    light = np.clip(.5 - ny * .45 - nx * .2, 0, 1)
    p.fill(bone, 'b', .25)
    p.fill(bone, 'd', light * .5)
    p.fill(bone & (light > .75), 's', (light - .75) * .4)
    edge = bone & ~(np.roll(bone, 1, 0) & np.roll(bone, -1, 0) & np.roll(bone, 1, 1) & np.roll(bone, -1, 1))
    p.fill(edge & (p.y < cy), 'd', .7)
    for side in (-1, 1):  # hollow temples and cheekbones under the sockets
        p.fill(bone & (abs(p.x - cx - side * 72) < 6) & (p.y > cy - 4) & (p.y < cy + 30), 'k', .3)
        p.fill(bone & (np.hypot(p.x - cx - side * 42, (p.y - cy - 34) * 2) < 12), 'k', .2)
        p.fill((np.hypot(p.x - cx - side * 32, p.y - cy + 2) < 22) & (np.hypot(p.x - cx - side * 32, p.y - cy + 2) > 19)
               & (p.y < cy - 4), 's', .4)  # the lit rim of the brow
    # A crack across the brow.
    p.line((cx - 8, cy - 70), (cx - 2, cy - 50), 'k'), p.line((cx - 2, cy - 50), (cx - 10, cy - 36), 'k')
    p.line((cx - 2, cy - 50), (cx + 6, cy - 42), 'k')
    for ex in (cx - 32, cx + 32):  # the sockets, deep and black, and the embers in them
        p.ball((ex, cy + 2), 19, 17, 'k', edge=False)
        p.fill((np.hypot(p.x - ex, p.y - cy - 2) < 21) & (p.y < cy - 12), 'k', .5)
        if image:
            p.fill(np.hypot(p.x - ex, p.y - cy - 4) < 4 + 3 * image, 'r', .08 * image)
            p.ball((ex, cy + 4), 1 + image, 1 + image, ['r', 'r', 'rR', 'rRY'][image], edge=False)
            if image == 3:
                p.dot(ex, cy + 3, 'W')
    p.fill(p.inside([(cx, cy + 22), (cx - 9, cy + 42), (cx + 9, cy + 42)]), 'k')  # the nose
    p.fill(p.inside([(cx, cy + 26), (cx - 5, cy + 40), (cx + 5, cy + 40)]), 'd', .2)
    # Teeth: two rows parted by the black of the mouth.
    p.box(cx - 36, cy + 53, 73, 2, 'k')
    for k, tx in enumerate(range(cx - 34, cx + 34, 8)):
        p.box(tx, cy + 46, 6, 7, 'd', .55), p.box(tx, cy + 46, 6, 1, 's', .5)
        p.box(tx, cy + 55, 6, 6, 'd', .35)
        p.line((tx - 1, cy + 46), (tx - 1, cy + 61), 'k')
    # Candles guttering either side, far below.
    for sx in (56, 328):
        p.fill(np.hypot(p.x - sx, (p.y - 196) * 1.5) < 26, 'n', .08)
        p.box(sx - 3, 196, 6, 20, 'd', .6), p.box(sx - 3, 196, 6, 1, 's'), p.stamp('.Y. YWY .R.', sx - 1, 190)
    return p


def gauge(frame, n=20):
    p = Picture(30, 30, (15, 15))
    p.ball((0, 0), 12, 12, 'kd', edge=False)
    for k in range(frame + 1):
        a = math.radians(90 - 360 * k / n)
        p.limb([(0, 0), (10 * math.cos(a), -10 * math.sin(a))], [1.5, 1.5], 'rRY', edge=False)
    p.ball((0, 0), 5, 5, 'k', edge=False)
    p.stamp('W.. WW. WWW WW. W..', -1, -2)
    return p.outline()


def sprites():
    yield Sprite('spr_outro_castle_sky', [castle_sky()], bleed=True)
    yield Sprite('spr_outro_castle_bg', [castle()], bleed=True)
    yield Sprite('spr_outro_castle_guards', [guards()], bleed=True)
    yield Sprite('spr_outro_castle_car', [car(k) for k in range(22)], rate=20, bleed=True)
    yield Sprite('spr_outro_walk_bg1', [gallery(0)], bleed=True)
    yield Sprite('spr_outro_walk_bg3', [gallery(1)], bleed=True)
    yield Sprite('spr_outro_walk_knight', [knight(f) for f in range(6)], rate=1)
    yield Sprite('spr_outro_walk_glow', [glow(f) for f in range(9)], rate=1)
    yield Sprite('spr_outro_walk_transition', [wipe()], bleed=True)
    yield Sprite('spr_outro_lamp_room', [lamp_room()], bleed=True)
    yield Sprite('spr_outro_lamp', [lamp(False), lamp(True)], rate=1)
    yield Sprite('spr_outro_priest_room', [priest_room()], bleed=True)
    yield Sprite('spr_outro_box_priest1', [priest(f) for f in range(3)], rate=1)
    yield Sprite('spr_outro_box_hunter1', [box_hunter(f) for f in range(4)], rate=6)
    yield Sprite('spr_outro_box_hunter2', [back_hand()])
    yield Sprite('spr_outro_box_box', [coffin_box()])
    yield Sprite('spr_outro_hunter_bg', [dawn()], bleed=True)
    yield Sprite('spr_outro_hunter', [lone_hunter(f) for f in range(12)], rate=8)
    yield Sprite('spr_outro_gears_wall', [gears_wall()], bleed=True)
    yield Sprite('spr_outro_gears_lock_fg', [lock_fg()], bleed=True)
    yield Sprite('spr_outro_gears_door', [gears_door(f) for f in range(3)], rate=1, bleed=True)
    yield Sprite('spr_outro_gears_g_base', [gear(f) for f in range(8)], rate=1)
    yield Sprite('spr_outro_gears_lock', [lock_bar()])
    yield Sprite('spr_outro_gears_cover', [floor_cover()], bleed=True)
    yield Sprite('spr_outro_gears_light', [light(f) for f in range(12)], rate=1, bleed=True)
    yield Sprite('spr_outro_skull_room', [crypt()], bleed=True)
    yield Sprite('spr_outro_skull_red', [flat('r')], bleed=True)
    yield Sprite('spr_outro_black', [flat('k')], bleed=True)
    yield Sprite('spr_outro_skull_door', [skull_door(f, False) for f in range(4)], rate=1, bleed=True)
    yield Sprite('spr_outro_skull_door2', [skull_door(f, True) for f in range(4)], rate=1, bleed=True)
    yield Sprite('spr_outro_skull_hand', [skull_hand(f) for f in range(16)], rate=1)
    yield Sprite('spr_outro_skull_shake', [shake(f) for f in range(4)], box=(-12, -9, 11, 9), rate=10)
    for k in range(1, 7):
        yield Sprite(f'spr_outro_skull_piece{k}', [skull_piece(k, f, 5) for f in range(5)], rate=10)
    yield Sprite('spr_outro_skull_piece_new', [skull_piece(99, f, 5, 22, 20) for f in range(5)], rate=10)
    yield Sprite('spr_outro_skull_lightning', [strike(f) for f in range(9)], rate=12, bleed=True)
    yield Sprite('spr_outro_eyes_bg', [eyes_bg(i) for i in range(3)], rate=1, bleed=True)
    yield Sprite('spr_outro_eyes2', [eyes2()], bleed=True)
    yield Sprite('spr_outro_eyes1', [eyes(f) for f in range(6)], rate=1)
    yield Sprite('spr_outro_credits_skull', [credits_skull(i) for i in range(4)], rate=1, bleed=True)
    yield Sprite('spr_outro_skip', [gauge(f) for f in range(20)], rate=1)
