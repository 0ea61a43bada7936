"""The kraken of the drowned waterway: a purple, slick-skinned thing of many heads. Each front head is a
bulbous mantle over a ring of hooked lips, with one great eye under a heavy lid just above the mouth; the big
head is three times their size, a two-eyed dome that opens a maw ringed with teeth. The side heads are long
eel-like snouts that rise from the near water. Beams are pale cyan, fire yellow and red.

Front heads stand with their origin on the face, the neck running down into the far water 40 px below it.
"""
import math

from mkart import Picture, Sprite, blast, fire, mix, wound

SKIN = 'kmmM'
DARK = 'kbm'
ALL = 'kbgcrmnsdBGCRMYW'


def clip_below(pic, cut):
    """Hides what lies under the water line (cut, relative to the origin)."""
    pic.recolour({c: '.' for c in ALL}, mask=pic.y > cut)
    return pic


def suckers(pic, pts, side, every=2):
    for i in range(1, len(pts) - 1, every):
        x, y = pts[i]
        pic.dot(x + side, y, 'M')


# ---- Front heads

FW, FH, FO = 72, 112, (36, 52)
WATER_F = 40  # the far water line under a front head's face


def front(rise=1.0, mouth=0.0, lid=0.0, sway=0.0, glow=0.0, fire_kind=None, wounded=False):
    """rise 0 under water .. 1 up; mouth 0 shut .. 1 wide; lid 0 shut .. 1 open (the eye itself is its own sprite)."""
    pic = Picture(FW, FH, FO)
    dy = (1 - rise) * 70
    # The neck and two arms trailing down into the water.
    for side in (-1, 1):
        pts = [(side * 10 + sway * 2 * k / 5 + side * 4 * math.sin(k + sway), 10 + dy + k * 9) for k in range(6)]
        pic.limb(pts, [6, 5, 4, 4, 3, 3], DARK, dither=.4)
    pic.limb([(sway, 8 + dy), (sway * 2, 30 + dy), (sway * 3, 60 + dy)], [13, 12, 11], SKIN, dither=.5)
    # The mantle: a tall dome leaning with the sway.
    pic.ball((sway * 1.5, -22 + dy), 20, 24, SKIN, dither=.5)
    pic.ball((sway * 2, -36 + dy), 13, 12, 'dmM', edge=False, dither=.4)
    for k in (-12, -4, 6, 13):
        pic.dot(k + sway, -30 + dy + abs(k) * .6, 'M')
        pic.dot(k + sway, -18 + dy + abs(k) * .3, 'k')
    # The face: the eye socket under its lid.
    pic.ball((0, -4 + dy), 9, 7, 'kdm', edge=False)
    if lid < .99:
        shut = 1 - lid
        pic.ball((0, -4 + dy - 6 * lid), 9, 6 * shut + .5, 'dmM', edge=False)
        pic.line((-8, -4 + dy + 1 - 6 * lid + 6 * shut), (8, -4 + dy + 1 - 6 * lid + 6 * shut), 'k')
    # The mouth: a ring of hooked lips that parts to show the glowing throat.
    gap = 1 + 6 * mouth
    pic.ball((0, 7 + dy), 8, 3 + gap / 2, 'kdm', edge=False)
    if mouth > .05:
        throat = 'krR' if fire_kind != 'beam' else 'kbC'
        pic.ball((0, 7 + dy), 5, gap / 2 + 1, throat, edge=False)
        if glow > 0:
            pic.ball((0, 7 + dy), 2 + 3 * glow, 1 + gap / 3, 'RYW' if fire_kind != 'beam' else 'BCW', edge=False)
        for k in (-5, -2, 2, 5):
            pic.limb([(k, 6 + dy - gap / 2), (k * .8, 8 + dy - gap / 2)], [.8, .3], 'sW', edge=False)
    if wounded:
        wound(pic, (-8, -20 + dy), 2.5, seed=3, drip=4)
        wound(pic, (9, -10 + dy), 2, seed=4, drip=3)
    pic.outline()
    return clip_below(pic, WATER_F)


def front_eye(i, n=7):
    """0..4 the eye opening under the lid, 5 and 6 the open eye glancing."""
    pic = Picture(24, 18, (12, 9))
    o = min(1, i / 4)
    look = (-1.5, 1.5)[i - 5] if i >= 5 else 0
    pic.ball((0, 0), 8, 1 + 5 * o, 'sYW' if o > .3 else 'dm', edge=False)
    if o > .3:
        pic.ball((look, 0), 3.5, 3.5 * o, 'rRY', edge=False)
        pic.ball((look, 0), 1, 3 * o, 'k', edge=False)
        pic.dot(look - 1, -2 * o, 'W')
    pic.line((-8, -5 * o - 1), (8, -5 * o - 1), 'm')
    return pic.outline()


def beam(i, n=34, length=176, across=22, vertical=True):
    """A ray from the mouth: it shoots out over the first images, burns, and thins away over the last four."""
    w, h = (across + 12, length + 24) if vertical else (length + 24, across + 12)
    pic = Picture(w, h, (w // 2, 12) if vertical else (12, h // 2))
    grow_t = min(1, (i + 1) / 4)
    fade = max(0.0, (i - (n - 5)) / 4)
    thick = across / 2 * (1 - fade) * (0.85 + 0.15 * math.sin(i * 1.7))
    reach = length * grow_t
    if thick < .5:
        pic.dot(0, 0, 'B')
        return pic
    for ramp, k in (('bB', 1.0), ('BC', .6), ('CW', .28)):
        r = max(.6, thick * k)
        if vertical:
            pic.limb([(0, 0), (0, reach)], [r * .6, r], ramp, edge=False)
        else:
            pic.limb([(0, 0), (reach, 0)], [r * .6, r], ramp, edge=False)
    # Sparks crawling along the ray.
    for k in range(6):
        t = ((k * 0.17 + i * 0.07) % 1) * reach
        off = math.sin(i + k * 2.3) * thick * .9
        pic.dot(off if vertical else t, t if vertical else off, 'W')
    return pic


def fireball(i):
    pic = Picture(20, 20, (10, 10))
    pic.put(fire((i / 4) % 1, width=7, height=9, ramp='rRYW', seed=i + 40), 0, 3)
    pic.ball((0, 0), 3.4, 3.2, 'RYW', edge=False)
    return pic.outline()


def explosion(i, n=6):
    pic = Picture(40, 40, (20, 28))
    pic.put(blast(i / (n - 1), radius=14, seed=7), 0, -8)
    return pic


# ---- The big head

BW, BH, BO = 224, 200, (112, 88)


def big(rise=1.0, mouth=0.0, pulse=0.0, dead=0.0, wounded=False):
    pic = Picture(BW, BH, BO)
    # The huge dome, its arms spread on the water.
    for side in (-1, 1):
        for k in range(3):
            base = (side * (30 + 14 * k), 52)
            tip = (side * (60 + 16 * k), 100 - 8 * k)
            pts = [mix(base, tip, t / 4) for t in range(5)]
            pts = [(x, y - 6 * math.sin(t / 4 * math.pi) - 3 * pulse) for t, (x, y) in enumerate(pts)]
            pic.limb(pts, [9 - k, 8 - k, 6 - k, 5 - k, 3], DARK, dither=.4)
            suckers(pic, pts, -side)
    pic.ball((0, -12 - 2 * pulse + 10 * dead), 62, 58, SKIN, dither=.5)
    pic.ball((0, -40 - 2 * pulse + 10 * dead), 40, 24, 'dmM', edge=False, dither=.4)
    for k in range(-50, 51, 14):
        pic.dot(k, -30 + abs(k) * .4, 'M')
        pic.dot(k + 5, -10 + abs(k) * .2, 'k')
    # The eye sockets beside the face (its eyes are their own sprite).
    for side in (-1, 1):
        pic.ball((side * 56, 15), 13, 10, 'kdm', edge=False)
        if dead > 0:
            pic.line((side * 56 - 8, 15), (side * 56 + 8, 17), 'k')
    # The maw: a ring of teeth opening on a dark throat.
    gap = 2 + 34 * mouth
    pic.ball((0, 30), 30, 6 + gap / 2, 'kdm', edge=False)
    if mouth > .05:
        pic.ball((0, 30), 24, gap / 2 + 2, 'krk', edge=False)
        pic.ball((0, 32), 10, gap / 4 + 1, 'kk', edge=False)
        for k in range(-20, 21, 6):
            pic.limb([(k, 30 - gap / 2 - 2), (k * .9, 30 - gap / 2 + 4)], [1.6, .4], 'sW', edge=False)
            pic.limb([(k + 3, 30 + gap / 2 + 2), (k * .9 + 3, 30 + gap / 2 - 4)], [1.6, .4], 'sW', edge=False)
    else:
        pic.line((-24, 30), (24, 30), 'k')
    if wounded or dead > 0:
        for s, (wx, wy) in enumerate(((-30, -30), (24, -44), (40, 0), (-44, 4))):
            wound(pic, (wx, wy), 3.5, seed=20 + s, drip=6)
    pic.outline()
    return pic


def big_eye(i, n=7):
    pic = Picture(32, 24, (16, 12))
    o = min(1, i / 4)
    look = (-2, 2)[i - 5] if i >= 5 else 0
    pic.ball((0, 0), 11, 1 + 8 * o, 'sYW' if o > .3 else 'dm', edge=False)
    if o > .3:
        pic.ball((look, 0), 5, 5 * o, 'rRY', edge=False)
        pic.ball((look, 0), 1.5, 4.5 * o, 'k', edge=False)
        pic.dot(look - 2, -3 * o, 'W')
    return pic.outline()


# ---- Side heads

SW, SH, SO = 120, 128, (44, 56)


def side(rise=1.0, jaw=0.0, lunge=0.0, glow=0.0, arch=0.0):
    """Facing right. rise 0 under .. 1 up; jaw opens the snout; lunge stretches it forward."""
    pic = Picture(SW, SH, SO)
    dy = (1 - rise) * 60
    neck = [(-14 + k * 3, 56 + dy - k * 14 - arch * 4 * math.sin(k)) for k in range(5)]
    pic.limb(neck, [14, 13, 12, 11, 10], SKIN, dither=.5)
    suckers(pic, neck, 10)
    hx, hy = -2 + 10 * lunge, -14 + dy - 4 * arch
    pic.ball((hx, hy), 18, 13, SKIN, dither=.5)
    # The snout, its upper and lower jaw.
    pic.cloth([(hx + 8, hy - 8), (hx + 46 + 6 * lunge, hy - 4 - 8 * jaw), (hx + 44 + 6 * lunge, hy + 1 - 6 * jaw),
               (hx + 8, hy + 2)], 'kdmM', folds=2)
    pic.cloth([(hx + 8, hy + 4), (hx + 40 + 6 * lunge, hy + 4 + 10 * jaw), (hx + 38 + 6 * lunge, hy + 9 + 10 * jaw),
               (hx + 6, hy + 10)], 'kdm', folds=1)
    if jaw > .1:
        for k in range(4):
            tx = hx + 16 + 7 * k + 4 * lunge
            pic.limb([(tx, hy + 1 - 3 * jaw), (tx + 1, hy + 4 - 2 * jaw)], [1, .3], 'sW', edge=False)
        if glow > 0:
            pic.ball((hx + 36 + 6 * lunge, hy + 2), 3 + 4 * glow, 2 + 3 * glow, 'BCW', edge=False)
    pic.ball((hx + 10, hy - 7), 2.5, 2, 'rRY', edge=False)
    pic.dot(hx + 10, hy - 7, 'k')
    pic.outline()
    return clip_below(pic, 56)


def side_eye(i, n=6):
    pic = Picture(20, 16, (10, 8))
    o = min(1, i / 3)
    pic.ball((0, 0), 7, 1 + 4 * o, 'sYW' if o > .3 else 'dm', edge=False)
    if o > .3:
        pic.ball((0, 0), 2.5, 3 * o, 'rRY', edge=False)
        pic.ball((0, 0), .8, 2.5 * o, 'k', edge=False)
    return pic.outline()


# ---- Tentacle, platforms

TW, TH, TO = 64, 144, (16, 120)  # the tentacle stands on its left edge, its body over the next 32 px


def tentacle(i, n=15):
    """0..11 rising and curling up over its column, 12..14 the blow down on it."""
    pic = Picture(TW, TH, TO)
    if i <= 11:
        t = i / 11
        height = 20 + 90 * t
        curl = math.sin(t * math.pi) * 10
        pts = [(16 + curl * (k / 6) ** 2 * (1 if k % 2 else .8), 4 - height * k / 6) for k in range(7)]
    else:
        t = (i - 11) / 3
        height = 110 * (1 - .6 * t)
        pts = [(16 + 12 * t * (k / 6) ** 1.5, 4 - height * k / 6 * (1 - .3 * t * k / 6)) for k in range(7)]
    pic.limb(pts, [10, 9, 8, 6, 5, 3, 1.5], SKIN, dither=.5)
    suckers(pic, pts, -3, every=1)
    pic.outline()
    return clip_below(pic, 4)


def platform():
    """A raft of bones and skulls lashed together, 32 wide and 16 deep."""
    pic = Picture(32, 24, (0, 0))
    for k in range(3):
        pic.limb([(1, 3 + 4 * k), (31, 2 + 4 * k + (k % 2))], [2.2, 2.2], 'dsW', edge=False)
        for end in (1.5, 30.5):
            pic.ball((end, 3 + 4 * k), 2.6, 2.2, 'sW', edge=False)
    for sx in (8, 23):
        pic.ball((sx, 12), 4.5, 4, 'dsW', edge=False)
        pic.dot(sx - 1.5, 12, 'k')
        pic.dot(sx + 1.5, 12, 'k')
        pic.line((sx - 1, 15), (sx + 1, 15), 'k')
    return pic.outline()


def skull(i):
    pic = Picture(12, 12, (6, 6))
    a = i * math.pi / 2
    dx, dy = math.cos(a) * .8, math.sin(a) * .8
    pic.ball((0, 0), 4, 3.6, 'dsW', edge=False)
    pic.dot(-1.5 + dx, dy, 'k')
    pic.dot(1.5 + dx, dy, 'k')
    return pic.outline()


# ---- The waterway at night

def backdrop():
    """The far side of the drowned town: a night sky over roofs and a church spire half under the water."""
    pic = Picture(384, 216, (0, 0))
    pic.box(0, 0, 384, 216, 'k')
    for y0, band in ((0, 'k'), (40, 'b'), (90, 'b')):
        pic.box(0, y0, 384, 216 - y0, band, density=.35 if band == 'b' and y0 == 40 else (.6 if y0 == 90 else 1))
    pic.ball((300, 34), 14, 14, 'sWW', edge=False)
    pic.ball((306, 30), 12, 12, 'k', edge=False)
    for k in range(40):
        pic.dot((k * 97) % 384, (k * 53) % 90, 'W' if k % 5 == 0 else 's')
    # Roofs, a water tower and a spire along the far water.
    roofs = [(0, 96, 40), (36, 88, 34), (66, 100, 30), (94, 84, 26), (118, 94, 40), (214, 90, 30), (240, 98, 46),
             (282, 86, 30), (310, 96, 40), (346, 90, 38)]
    for x0, top, w in roofs:
        pic.cloth([(x0, 124), (x0, top + 8), (x0 + w / 2, top), (x0 + w, top + 8), (x0 + w, 124)], 'kd', folds=0)
        for wx in range(x0 + 6, x0 + w - 4, 10):
            if (wx * 7 + top) % 3 == 0:
                pic.box(wx, top + 14, 3, 4, 'n')
    pic.cloth([(168, 124), (168, 60), (180, 30), (192, 60), (192, 124)], 'kd', folds=0)
    pic.line((180, 30), (180, 20), 'd')
    pic.line((176, 24), (184, 24), 'd')
    pic.box(176, 70, 8, 10, 'n')
    # The far water, streaked with the moon's light.
    pic.box(0, 120, 384, 96, 'k')
    for row in range(122, 216, 3):
        for k in range(6):
            x0 = (row * 37 + k * 71) % 384
            pic.line((x0, row), (x0 + 6 + (row % 9), row), 'b' if (row + k) % 4 else 'd')
    for row in range(124, 200, 4):
        pic.line((296 - (row - 120) // 6, row), (306 + (row - 120) // 6, row), 's' if row % 8 else 'W')
    return pic


def sprites():
    yield Sprite('spr_kraken_backdrop', [backdrop()], bleed=True)
    fbox = (-18, -44, 18, 20)
    yield Sprite('spr_kraken_head_f_up', [front(rise=(k + 1) / 10, lid=0) for k in range(10)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_idle', [front(sway=math.sin(k / 4 * math.tau)) for k in range(4)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_attack', [front(mouth=k / 4, glow=k / 8) for k in range(5)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_fire1',
                 [front(mouth=1, glow=g, fire_kind='fan') for g in (.6, .8, 1, .4)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_fire2',
                 [front(mouth=1, glow=g, fire_kind='beam') for g in (.5, .8, 1, .9)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_eye', [front(lid=k / 4) for k in range(5)], box=fbox, rate=1)
    yield Sprite('spr_kraken_eye_f', [front_eye(i) for i in range(7)], box=(-8, -6, 8, 6), rate=1)
    yield Sprite('spr_kraken_lazer_v', [beam(i) for i in range(34)], box=(-8, 0, 8, 176), rate=1)
    yield Sprite('spr_kraken_lazer_h', [beam(i, vertical=False) for i in range(34)], box=(0, -8, 176, 8), rate=1)
    yield Sprite('spr_kraken_fireball', [fireball(i) for i in range(4)], box=(-4, -4, 4, 4), rate=6)
    yield Sprite('spr_kraken_explosion', [explosion(i) for i in range(6)], box=(-12, -20, 12, 0), rate=1)
    bbox = (-60, -64, 60, 56)
    yield Sprite('spr_kraken_head_big_up', [big(mouth=0, pulse=k / 8) for k in range(8)], box=bbox, rate=1)
    yield Sprite('spr_kraken_head_big_idle', [big(pulse=math.sin(k / 4 * math.tau)) for k in range(4)], box=bbox, rate=1)
    yield Sprite('spr_kraken_head_big_open', [big(mouth=min(1, k / 7), pulse=(k % 2) * .5) for k in range(9)],
                 box=bbox, rate=1)
    yield Sprite('spr_kraken_head_big_dead',
                 [big(mouth=.4 + .1 * (k % 2), dead=min(1, k / 5), pulse=k % 2) for k in range(8)], box=bbox, rate=1)
    yield Sprite('spr_kraken_eye_big', [big_eye(i) for i in range(7)], box=(-10, -8, 10, 8), rate=1)
    sbox = (-24, -30, 44, 16)
    yield Sprite('spr_kraken_head_side_up', [side(rise=(k + 1) / 8) for k in range(8)], box=sbox, rate=1)
    yield Sprite('spr_kraken_head_side_idle', [side(arch=math.sin(k / 4 * math.tau)) for k in range(4)], box=sbox,
                 rate=1)
    bite = [dict(jaw=.2), dict(jaw=.5, arch=.5), dict(jaw=.9, arch=1), dict(jaw=1, arch=1), dict(jaw=1, lunge=.4),
            dict(jaw=.8, lunge=.8), dict(jaw=.3, lunge=1), dict(jaw=0, lunge=1)]
    yield Sprite('spr_kraken_head_side_attack', [side(**p) for p in bite], box=sbox, rate=1)
    yield Sprite('spr_kraken_head_side_attack2',
                 [side(jaw=min(1, k / 6), glow=min(1, k / 9)) for k in range(11)], box=sbox, rate=1)
    yield Sprite('spr_kraken_eye_side', [side_eye(i) for i in range(6)], box=(-6, -5, 6, 5), rate=1)
    yield Sprite('spr_kraken_tentacle', [tentacle(i) for i in range(15)], box=(4, -46, 28, 2), rate=1)
    yield Sprite('spr_kraken_platform1', [platform()], box=(0, 0, 32, 16), rate=1, bleed=True)
    yield Sprite('spr_kraken_platform_skull', [skull(i) for i in range(4)], box=(-4, -4, 4, 4), rate=4)
