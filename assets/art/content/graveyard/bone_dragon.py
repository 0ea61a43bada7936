"""The bone dragon: a dragon's carcass of old bone hung over its arena, every piece of it a separate sprite.

What the logic pins: the head has one picture per 5 degrees of aim from 230 to 310 (17, the ninth straight
down), its mouth 18 to 22 px below its origin where the flame leaves, and its box reaches 36 px down so that
a bite closes on a hero under it; the jaw hangs 6 (shut) to 16 (gaping) px below the head. The cage's origin
is its middle, 80 px right of its left edge; its eight skulls sit on it, and a rib skull's laser leaves 7 px
ahead of and below its origin; a rib skull has 8 pictures (two of aim, six of charge). The rib pairs, the
upper arms, the body, back and legs are halves, drawn as they are on the right and mirrored on the left. An
arm breaking out has 7 pictures, its top 28 px over its origin and its feet on the floor 39 px below it. The
fade palette's third row is the fully faded look.
"""
import math

from mkart import Palette, Picture, Sprite, fire, noise

BONE = 'dsW'
OLD = 'nsW'
DARK = 'kds'
EMBER = 'rRY'
SOURCES = 'kbgcrmnsdBGCRMYW'


def horn(pic, base, side, reach, ramp=OLD):
    """A horn curling back and out from the brow."""
    bx, by = base
    pts = [(bx, by), (bx + side * reach * .45, by - reach * .55), (bx + side * reach * .95, by - reach * .45),
           (bx + side * reach * 1.2, by - reach * .1)]
    pic.limb(pts, [3.2, 2.4, 1.5, .6], ramp)


def skull_head(turn, wounded=False, glow=1.0):
    """The dragon's skull from the front and a little below, turned by `turn` (-1 its left, 1 its right): a
    crown of swept horns, spiked cheek bones, deep sockets with their embers, a broad snout and its fangs."""
    pic = Picture(96, 84, (48, 40))
    s = turn * 5
    for side in (-1, 1):
        horn(pic, (side * 13 + s * .3, -15), side, 22 - side * turn * 3)           # the great horns
        horn(pic, (side * 7 + s * .3, -20), side, 9 - side * turn, 'dsW')          # the crown's small ones
        # The cheek spikes, swept back and out.
        cx = side * 19 + s * .5
        pic.limb([(cx - side * 3, 0), (cx + side * 8, -4), (cx + side * 14, -10)], [3.2, 2, .5], OLD)
    # The crown and the heavy brow ridge, then the snout: broad, short, and ridged down its middle.
    pic.ball((s * .2, -10), 20, 12, 'ndsW', dither=.35)
    pic.limb([(-15 + s * .5, -4), (15 + s * .5, -4)], [3.2, 3.2], 'dsW')
    pic.limb([(s * .4, -4), (s * .8, 8), (s, 15)], [14, 12, 10], 'dsW', dither=.3)
    pic.line((s * .5, -16), (s * .9, 12), 'd')
    # The sockets, deep under the brow, each with its ember.
    for side in (-1, 1):
        ex, ey = side * 9 + s * .6 + (side * turn * -1.2), -6
        pic.ball((ex, ey), 5.6 - side * turn * .8, 4.4, 'k', edge=False)
        if glow > 0:
            pic.ball((ex + turn, ey + .5), 2.4, 2, 'rRY' if glow > .5 else 'rr', edge=False)
            pic.dot(ex + turn, ey, 'W' if glow > .5 else 'R')
    # Nostrils, and the fangs of the upper jaw, the long ones at the corners.
    for side in (-1, 1):
        pic.ball((s + side * 4, 10), 1.6, 1.2, 'k', edge=False)
    for k in range(-4, 5):
        fx = s + k * 2.3
        long_ = abs(k) == 3
        pic.limb([(fx, 17), (fx + .15 * k, 20 + (4 if long_ else 0))], [1.2 if long_ else .9, .3], 'sW', edge=False)
    # Old cracks and grave moss on the crown.
    rng = noise((8,), 3)
    for k in range(5):
        x = -14 + 7 * k + s * .2
        pic.line((x, -20 + rng[k] * 4), (x + 2, -15), 'd')
    pic.dot(-12 + s * .2, -14, 'g')
    pic.dot(10 + s * .2, -17, 'g')
    if wounded:
        pic.line((-6 + s * .3, -22), (-2 + s * .3, -12), 'k')
        pic.line((-2 + s * .3, -12), (-5 + s * .4, -4), 'k')
        pic.line((8 + s * .3, -18), (12 + s * .4, -9), 'k')
        pic.line((3 + s * .8, 2), (6 + s * .9, 10), 'k')
        pic.dot(-3 + s * .3, -11, 'R')
        pic.dot(11 + s * .4, -10, 'R')
        pic.ball((-11 + s * .2, -16), 2.5, 1.5, 'k', edge=False)
    return pic.outline()


def jaw(turn, wounded=False):
    """The lower jaw: a long bony trough with its fangs upward, hung under the snout."""
    pic = Picture(56, 36, (28, 8))
    s = turn * 5
    pic.limb([(-12 + s * .6, 0), (s * .9, 10), (12 + s * .6, 0)], [3.5, 5, 3.5], 'ndsW', dither=.3)
    for k in range(-3, 4):
        fx = s * .9 + k * 2.5
        pic.limb([(fx, 6 - abs(k) * .8), (fx, 3 - abs(k) * .8)], [1, .4], 'sW', edge=False)
    if wounded:
        pic.line((s * .9 - 4, 8), (s * .9, 12), 'k')
    return pic.outline()


def neck():
    """The neck: vertebrae climbing from behind the head to the top of the room."""
    pic = Picture(48, 120, (24, 108))
    for k in range(9):
        y = -6 - k * 11
        pic.ball((math.sin(k * .7) * 2, y), 9 - k * .3, 5, OLD, dither=.3)
        pic.limb([(-11 + k * .3, y), (11 - k * .3, y)], [1.5, 1.5], 'ds')
    return pic.outline()


def cage():
    """The rib cage seen from the front: the breastbone down the middle, curved ribs either side."""
    pic = Picture(176, 96, (88, 14))
    for k in range(6):
        y = 2 + k * 10
        w = 74 - abs(k - 2) * 7
        for side in (-1, 1):
            pic.limb([(side * 5, y), (side * w * .6, y - 6 + k), (side * w, y + 8 + k * 1.5)], [2.4, 2.6, 1.6], OLD)
    pic.limb([(0, -4), (0, 66)], [5, 3], 'ndsW', dither=.3)
    for k in range(7):
        pic.line((-4, 2 + k * 9), (4, 2 + k * 9), 'd')
    return pic.outline()


def rib_pair(length, drop):
    """A loose rib hanging from the cage's side, reaching toward the middle."""
    pic = Picture(length + 16, drop + 20, (6, 8))
    pic.limb([(0, 0), (length * .5, drop * .6), (length, drop)], [2.6, 2.2, 1.2], OLD)
    return pic.outline()


def upper_arm(t):
    """The upper arm from the shoulder out to the elbow over the claw: it lifts as the chest sinks."""
    pic = Picture(160, 110, (12, 40))
    a = math.radians(28 - 40 * t)
    ex, ey = 100 * math.cos(a), 100 * math.sin(a) * .6 + 10
    pic.limb([(0, 0), (ex * .5, ey * .5 - 4), (ex, ey)], [5, 4, 5], OLD, dither=.3)
    pic.ball((ex, ey), 6, 5, 'ndsW')
    pic.ball((0, 0), 8, 7, 'ndsW', dither=.3)
    return pic.outline()


def rib_skull(i, kind):
    """A skull on the cage, its laser leaving its mouth 7 px ahead and below: two pictures of a dim glare
    while it aims, then six as the mouth fills with light."""
    size = 7 - kind * .5
    pic = Picture(28, 26, (12, 12))
    pic.ball((0, 0), size, size - .8, 'ndsW', dither=.3)
    pic.limb([(2, 3), (7, 6)], [2.4, 1.6], 'dsW')
    charge = max(0, i - 1) / 6
    for ex in (-2, 2):
        pic.ball((ex, -1), 1.6, 1.4, 'k', edge=False)
    eye = 'r' if i < 2 else 'R' if charge < .6 else 'Y'
    for ex in (-2, 2):
        pic.dot(ex, -1, eye if (i % 2 == 0 or i >= 2) else 'r')
    if i >= 2:
        r = 1 + charge * 2.5
        pic.ball((7, 7), r, r, 'rRW' if charge < .8 else 'RYW', edge=False)
    return pic.outline()


def target_mark():
    pic = Picture(7, 7, (3, 3))
    pic.stamp('..R.. .RYR. RYWYR .RYR. ..R..', -2, -2)
    return pic


def body_half():
    """The trunk behind the cage: a sagging spine and the hip bones, the right half."""
    pic = Picture(100, 80, (8, 16))
    pic.limb([(0, -6), (0, 50)], [6, 5], 'kdds', dither=.4)
    pic.ball((30, 44), 26, 14, 'kdns', dither=.5)
    pic.ball((30, 44), 12, 6, 'k', edge=False)
    return pic.outline()


def back_half():
    pic = Picture(70, 70, (8, 35))
    for k in range(6):
        pic.limb([(0, -24 + k * 9), (40 - k * 3, -18 + k * 10)], [2, 1.2], 'kds')
    return pic.outline()


def leg_half():
    """A hind leg standing on the floor at the arena's side, the right one."""
    pic = Picture(140, 100, (10, 94))
    hip, knee, foot = (36, -48), (82, -70), (110, -2)
    pic.limb([hip, knee], [8, 6], 'kdns', dither=.4)
    pic.limb([knee, (104, -30), foot], [6, 4, 4], 'kdns', dither=.4)
    for k in range(3):
        pic.limb([foot, (foot[0] + 6 + 4 * k, foot[1] + 1)], [2, .6], 'dsW')
    return pic.outline()


def eyes(i, n):
    """The eyes in the dark, from shut slits to a full glare."""
    t = i / (n - 1)
    pic = Picture(56, 24, (28, 12))
    for side in (-1, 1):
        h = .8 + 4 * t
        pic.ball((side * 10, 0), 5, h, 'rRY' if t > .4 else 'rR', edge=False)
        if t > .4:
            pic.dot(side * 10, 0, 'W')
        if t > .7:
            pic.line((side * 4, -h), (side * 15, -h - 2), 'r')
    return pic


def face(i, n):
    """The dragon's face forming in the dark behind its eyes, the mouth opening on the beam."""
    t = i / (n - 1)
    pic = Picture(96, 84, (48, 40))
    pic.put(skull_head(0, glow=1.0), 0, 0)
    pic.recolour({'W': 's', 's': 'd', 'n': 'k'})
    open_ = t ** 2 * 14
    pic.ball((0, 18 + open_ / 2), 8 + open_ * .3, 2 + open_ / 2, 'rRYW' if t > .5 else 'rR', edge=False)
    pic.put(jaw(0), 0, 8 + open_)
    return pic.outline()


def beam(i, end=False):
    """The beam: a column of fire from the face to the floor, 120 px long."""
    pic = Picture(48, 140, (24, 6))
    rng = noise((136,), i + (10 if end else 0))
    width = 9 if not end else 9 * (1 - i / 4)
    for y in range(0, 122, 2):
        w = width * (.75 + .35 * rng[y]) * (.7 + .3 * min(1, y / 20))
        if w < .5:
            continue
        pic.ball((math.sin(y * .2 + i * 1.7) * 1.5, y), w, 2.4, 'rRYW', edge=False)
    if not end:
        pic.ball((0, 122), 16, 6, 'rRY', edge=False)
    return pic


def floor_fire(i, n):
    """A tongue of fire on the floor: four pictures of burning flame, then eight dying into embers."""
    pic = Picture(28, 34, (14, 28))
    if i < 4:
        pic.put(fire(i / 4, width=10, height=16, ramp='rRYW', seed=7), 0, 0)
        return pic
    t = (i - 4) / (n - 4)
    pic.put(fire(.5 + t * .5, width=round(10 * (1 - t * .6)), height=round(16 * (1 - t * .8) + 2),
                 ramp='rRY' if t < .5 else 'rR', seed=7), 0, 0)
    return pic


def bolt(i, n):
    """A flame bolt: a ball of fire that gutters into embers in its last four pictures; sixteen pictures of
    three steps carry it from the mouth to the floor at the widest angle of a sweep."""
    pic = Picture(20, 20, (10, 10))
    if i < n - 4:
        r = 5.5 - (i / n) * 2 + (i % 3) * .4
        pic.ball((0, 0), r, r * .9, 'rRY', edge=False)
        pic.ball((-.5, -.5), r * .55, r * .5, 'YW', edge=False)
        for k in range(3):
            a = i * 1.7 + k * 2.1
            pic.dot(math.cos(a) * (r + 1), math.sin(a) * (r + 1), 'R')
    else:
        t = (i - (n - 4)) / 4
        for k in range(3):
            pic.dot(math.cos(k * 2.1 + t * 3) * 3 * (1 + t), math.sin(k * 2.1) * 2 + t * 2, 'R' if t < .5 else 'r')
    return pic


def heart(i):
    """The dragon's heart: a dark red knot that still beats."""
    beat = 1 + (.12 if i in (1, 2) else 0)
    pic = Picture(32, 32, (16, 16))
    pic.ball((-3, -2), 7 * beat, 7 * beat, 'rrR', dither=.3)
    pic.ball((3, -2), 7 * beat, 7 * beat, 'rrR', dither=.3)
    pic.limb([(-8 * beat, 0), (0, 10 * beat), (8 * beat, 0)], [3, 3, 3], 'rrR')
    pic.limb([(0, -8), (-3, -13)], [2, 1.4], 'mr')
    pic.limb([(2, -8), (6, -12)], [1.8, 1.2], 'mr')
    return pic.outline()


def armor():
    pic = Picture(44, 40, (22, 20))
    pic.ball((0, 0), 15, 13, 'ndsW', dither=.4)
    for k in range(-2, 3):
        pic.line((k * 5, -10), (k * 5, 10), 'd')
    pic.ball((0, 0), 3, 3, 'k', edge=False)
    return pic.outline()


def back_fall(i):
    pic = Picture(48, 48, (24, 24))
    a = i * .35
    for k in range(4):
        x, y = math.cos(a) * (k * 6 - 9), math.sin(a) * (k * 6 - 9)
        pic.ball((x, y), 5, 4, OLD)
    return pic.outline()


def wing_blade():
    """A wing's finger bone ending in a long spike that stabs the floor."""
    pic = Picture(28, 76, (14, 28))
    pic.ball((0, -16), 6, 5, 'ndsW')
    pic.limb([(0, -16), (0, 20), (0, 40)], [4, 3, .4], 'ndsW', dither=.3)
    pic.line((0, 18), (0, 38), 'W')
    return pic.outline()


def wing_bone(length, angle, ramp=OLD):
    pic = Picture(90, 90, (45, 45))
    a = math.radians(angle)
    ex, ey = length * math.cos(a), length * math.sin(a)
    pic.limb([(0, 0), (ex, ey)], [2.6, 1.4], ramp)
    pic.cloth([(0, 0), (ex, ey), (ex * .6 + 8, ey * .6 + 22), (4, 18)], 'kdn', folds=2, dither=.3)
    pic.limb([(0, 0), (ex, ey)], [2.6, 1.4], ramp)
    return pic.outline()


def arm(i, n, rising=True):
    """A bony arm bursting up out of the ground at the arena's side, claws toward the middle."""
    t = (i + 1) / n
    pic = Picture(64, 84, (32, 38))
    floor = 39
    top = floor - 66 * min(1, t * 1.1)
    pic.limb([(6, floor), (2, (floor + top) / 2 + 6), (-4, top + 10)], [6, 5, 5], OLD, dither=.3)
    pic.ball((-4, top + 8), 7, 6, 'ndsW')
    for k in range(3):
        a = math.radians(200 + k * 25 - 20 * (1 - t))
        pic.limb([(-4, top + 8), (-4 + 14 * math.cos(a), top + 8 - 14 * math.sin(a)),
                  (-4 + 18 * math.cos(a + .5), top + 14 - 12 * math.sin(a))], [2.2, 1.6, .5], 'dsW')
    rng = noise((12,), i)
    for k in range(10):
        pic.ball((-14 + k * 3, floor - 1 - rng[k] * 3 * (1 - t)), 2.4, 1.6, 'kdn', edge=False)
    pic.outline()
    pic.px[pic.y > floor] = 255  # below the floor it is still in the ground
    return pic


def skull_fly(view, wounded, attack_i=None):
    """The flying bone skull: front or three-quarter, its jaw gaping on fire when it breathes."""
    pic = Picture(44, 44, (22, 20))
    s = 3 if view == '34' else 0
    open_ = 0 if attack_i is None else min(1, attack_i / 7) if attack_i < 8 else 1 - (attack_i - 8) / 3
    pic.ball((s * .5, -3), 9, 8, 'ndsW', dither=.35)
    for side in (-1, 1):
        horn(pic, (side * 6 + s * .3, -8), side, 8 - side * s * .6)
    for side in (-1, 1):
        ex = side * 4 + s
        pic.ball((ex, -3), 2.4, 2.2, 'k', edge=False)
        pic.dot(ex, -3, 'Y' if attack_i is not None and attack_i >= 4 else 'R')
    pic.limb([(s - 4, 5 + open_ * 3), (s, 8 + open_ * 4), (s + 4, 5 + open_ * 3)], [1.8, 2.2, 1.8], 'dsW')
    if open_ > .2:
        pic.ball((s, 5 + open_ * 2), 3 * open_, 2 * open_, 'rRYW', edge=False)
    if wounded:
        pic.line((-4 + s, -10), (0 + s, -3), 'k')
        pic.dot(s + 1, -9, 'R')
    return pic.outline()


def spine(size):
    pic = Picture(14, 12, (7, 6))
    r = 2.4 + size * .9
    pic.ball((0, 0), r, r * .75, OLD)
    pic.line((-r, 0), (r, 0), 'd')
    return pic.outline()


def skull_appear(i, n):
    """The skull gathering out of bone dust where it will rise."""
    t = i / (n - 1)
    pic = Picture(44, 44, (22, 20))
    rng = noise((16, 2), 5)
    for k in range(16):
        a = k / 16 * math.tau + t * 2
        r = 16 * (1 - t) + 2
        pic.dot(math.cos(a) * r + rng[k, 0], math.sin(a) * r * .7 - 3 + rng[k, 1], 'sW'[k % 2])
    if t > .5:
        pic.put(skull_fly('f', False), 0, 0)
        pic.recolour({'W': 's', 's': 'd'} if t < .8 else {})
    return pic


def sprites():
    yield Sprite('spr_bonedragon_head', [skull_head((k - 8) / 8) for k in range(17)], box=(-22, -24, 22, 36))
    yield Sprite('spr_bonedragon_head_w', [skull_head((k - 8) / 8, wounded=True) for k in range(17)],
                 box=(-22, -24, 22, 36))
    yield Sprite('spr_bonedragon_jaw', [jaw((k - 8) / 8) for k in range(17)])
    yield Sprite('spr_bonedragon_jaw_w', [jaw((k - 8) / 8, wounded=True) for k in range(17)])
    yield Sprite('spr_bonedragon_back1', [neck()])
    # The fade: each row darkens the bone further, the last leaves only its darkest lines.
    yield Palette('spr_bonedragon_pattern', SOURCES,
                  ['kbgcrmnddBGCRMsW'.replace('s', 'd').replace('W', 's'),
                   'kkkkrkkkkbdddrdd',
                   'kkkkkkkkkkkkkkkd'])
    yield Sprite('spr_bonedragon_ribs', [cage()], box=(-80, -12, 80, 70))
    yield Sprite('spr_bonedragon_rib2', [rib_pair(26, 28)])
    yield Sprite('spr_bonedragon_rib3', [rib_pair(34, 24)])
    yield Sprite('spr_bonedragon_rib4', [rib_pair(40, 18)])
    yield Sprite('spr_bonedragon_arm', [upper_arm(k / 7) for k in range(8)])
    for kind in range(4):
        yield Sprite(f'spr_bonedragon_skull{kind + 1}', [rib_skull(i, kind) for i in range(8)])
    yield Sprite('spr_bonedragon_targetting_particle', [target_mark()])
    yield Sprite('spr_bonedragon_body', [body_half()])
    yield Sprite('spr_bonedragon_back2', [back_half()])
    yield Sprite('spr_bonedragon_leg', [leg_half()])
    yield Sprite('spr_bonedragon_eyes', [eyes(i, 6) for i in range(6)])
    yield Sprite('spr_bonedragon_face', [face(i, 8) for i in range(8)])
    yield Sprite('spr_bonedragon_beam', [beam(i) for i in range(4)], box=(-9, 0, 9, 122))
    yield Sprite('spr_bonedragon_beam_end', [beam(i, end=True) for i in range(4)], box=(-9, 0, 9, 122))
    yield Sprite('spr_bonedragon_fire', [floor_fire(i, 12) for i in range(12)], box=(-4, -12, 4, 0))
    yield Sprite('spr_bonedragon_flamethrower_fire', [bolt(i, 16) for i in range(16)], box=(-3, -3, 3, 3))
    yield Sprite('spr_bonedragon_heart', [heart(i) for i in range(4)], rate=6)
    yield Sprite('spr_bonedragon_armor', [armor()])
    yield Sprite('spr_bonedragon_back_fall', [back_fall(i) for i in range(6)])
    yield Sprite('spr_bonedragon_wing', [wing_blade()], box=(-5, -22, 5, 40))
    yield Sprite('spr_bonedragon_wing2', [wing_bone(40, 200)])
    yield Sprite('spr_bonedragon_wing3', [wing_bone(36, 240)])
    yield Sprite('spr_bonedragon_wing4', [wing_bone(30, 290)])
    yield Sprite('spr_bonedragon_arm_move', [arm(i, 7) for i in range(7)], box=(-16, -28, 16, 39))
    for view in ('f', '34'):
        yield Sprite(f'spr_bone_skull_idle_{view}', [skull_fly(view, False) for _ in range(4)], box=(-8, -10, 8, 8))
        yield Sprite(f'spr_bone_skull_idle_{view}_w', [skull_fly(view, True) for _ in range(4)], box=(-8, -10, 8, 8))
        yield Sprite(f'spr_bone_skull_attack_{view}', [skull_fly(view, False, i) for i in range(11)],
                     box=(-8, -10, 8, 8))
        yield Sprite(f'spr_bone_skull_attack_{view}_w', [skull_fly(view, True, i) for i in range(11)],
                     box=(-8, -10, 8, 8))
    yield Sprite('spr_bone_skull_spine', [spine(k) for k in range(3)])
    yield Sprite('spr_bone_skull_appear', [skull_appear(i, 8) for i in range(8)], box=(-8, -10, 8, 8))
