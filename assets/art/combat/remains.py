"""What is left of the dead beyond blood: a rolling skull, a rib cage, bones, smouldering and cooled ash with their
stains, the common human corpse that slumps to the floor in two ways, its palette, and the monster lift's cage."""
import math

import numpy as np

from mkart import Palette, Picture, Sprite, biped, BipedPose

SKULL = '''
..kkkkk..
.kWWWWWk.
kWWWWWWsk
kWkkWkksk
kWkRWkRsk
.kWWkWsk.
..kWkWk..
...kkk...'''


def skull(i, lying=False):
    """The skull turned through eight steps of a roll; lying, its lowest pixel rests on the origin row."""
    p = Picture(13, 13, (6, 12) if lying else (6, 6))
    src = Picture(9, 8, (4, 4))
    src.stamp(SKULL, -4, -4)
    px = np.rot90(src.px, k=(i // 2) % 4)
    if i % 2:
        px = px[:, ::-1]
    h, w = px.shape
    top = 12 - h if lying else 6 - h // 2
    left = 6 - w // 2
    sub = p.px[top:top + h, left:left + w]
    sub[px != 255] = px[px != 255]
    if lying:
        p.fill((p.y > -1) & (p.y < 0) & (np.abs(p.x) < 5), 'r', .5)
    return p


def ribs(i, stain=False):
    """A rib cage with its bit of spine, settling flatter as it falls."""
    p = Picture(16, 14, (8, 12) if stain else (8, 7))
    base = -5 if stain else 0
    sag = (i / 3) * 1.5
    p.limb([(-5, -2 + base), (5, -2 + base)], [.8, .8], 'sW', edge=False)
    for k in range(4):
        x = -4 + k * 2.6
        p.limb([(x, -2 + base), (x - 1.5, 1 + sag + base), (x, 4 + base)], [.6, .6, .5], 'sW', edge=False)
    if stain:
        p.fill((p.y > -2) & (p.y < 0) & (np.abs(p.x) < 6), 'r', .5)
    p.dot(0, base, 'r')
    return p.outline()


def bone(kind, i):
    """A long bone, a shin or a knuckle, tumbling through eight turns."""
    p = Picture(17, 17, (8, 8))
    a = i / 8 * math.pi + kind
    length = [4.5, 3.5, 2.2][kind - 1]
    dx, dy = math.cos(a) * length, math.sin(a) * length
    p.limb([(-dx, -dy), (dx, dy)], [.9, .9], 'sW', edge=False)
    for s in (-1, 1):
        p.ball((s * dx, s * dy), 1.4, 1.4, 'sWW', edge=False)
    return p.outline()


def bone_splat(i):
    p = Picture(18, 8, (9, 6))
    rng = np.random.default_rng(i + 11)
    for _ in range(2):
        x = rng.uniform(-4, 4)
        p.limb([(x - 2.5, -1), (x + 2.5, -1.5 + rng.uniform(0, 1))], [.7, .7], 'sW', edge=False)
    p.fill((p.y > -1) & (p.y < 0) & (np.abs(p.x) < 5), 'r', .4)
    return p.outline()


def ash(i, hot):
    """A flake of burnt body: glowing at the edges while it smoulders, grey once cool."""
    p = Picture(11, 11, (5, 5))
    rng = np.random.default_rng(i + (20 if hot else 0))
    for _ in range(3):
        p.ball((rng.uniform(-1.5, 1.5), rng.uniform(-1.5, 1.5)), rng.uniform(1, 2), rng.uniform(.8, 1.6),
               'kdd' if not hot else 'kdR', edge=False)
    if hot:
        p.dot(rng.integers(-1, 2), rng.integers(-1, 2), 'Y')
    return p


def ash_splat(i):
    p = Picture(18, 8, (9, 6))
    rng = np.random.default_rng(i + 31)
    w = 3.5 + rng.uniform(0, 2)
    body = ((p.x / w) ** 2 + ((p.y + .5) / 1.8) ** 2 <= 1) & (p.y <= 0)
    p.fill(body, 'd')
    p.fill(body & (p.y > -1), 'k')
    for _ in range(3):
        p.dot(int(rng.integers(-5, 6)), -1, 'd')
    return p


PEASANT = dict(skin='nnR', shirt='rrR', trousers='bbB', hair='k')


def villager(t, variant, still=False):
    """A slain villager: variant 1 folds at the knees and falls forward, variant 2 topples back; t 0..1.
    The origin is on the floor row, under the body's middle."""
    p = Picture(48, 40, (24, 36))
    fall = min(1.0, t * 1.2)
    side = 1 if variant == 1 else -1
    a = math.radians(side * fall * (80 if variant == 1 else 86))
    hip = (0, -14 + 11 * fall)
    neck = (hip[0] + math.sin(a) * 11, hip[1] - math.cos(a) * 11)
    head = (hip[0] + math.sin(a) * 15, hip[1] - math.cos(a) * 15)
    kx = -side * 3 * fall
    knee = (kx + 2, min(-3, hip[1] + 7))
    p.limb([hip, knee, (kx * 1.5 + 1, -1.5)], [2, 1.8, 1.5], 'bbB')
    p.limb([hip, (knee[0] - 3, knee[1]), (kx - 2, -1.5)], [2, 1.8, 1.5], 'bbB')
    arm = (neck[0] + math.sin(a + side * 1.2) * 6, min(-1.5, neck[1] - math.cos(a + side * 1.2) * 6 + 4 * fall))
    p.limb([neck, arm], [1.4, 1.2], 'rrR')
    p.limb([hip, neck], [3, 3.2], 'rrR')
    p.ball(head, 2.8, 2.8, 'nnR')
    p.dot(head[0] + math.cos(a) * 1.5, head[1] + math.sin(a) * 1.5 - .5, 'k')
    p.outline()
    if fall > .6:
        pool = (p.y > -1) & (p.y < 0) & (np.abs(p.x - side * 8) < 3 + 5 * fall)
        p.px[pool & (p.px == 255)] = 4
    return p


def cage(t, full):
    """The lift's cage on its chain: t 0 at the floor, 1 up out of sight in the shaft."""
    p = Picture(18, 50, (1, 1))
    drop = round(t * 46)
    p.line((7.5, -1), (7.5, 2 + 36 - drop), 's')
    top = 1 + 36 - drop
    if top + 12 > 0:
        p.box(0, top, 16, 12, 'k')
        p.fill((p.x > 0) & (p.x < 16) & (p.y > top) & (p.y < top + 12) & ((p.x.astype(int) % 3) == 1), 'd')
        p.box(0, top, 16, 1.5, 'n')
        p.box(0, top + 10.5, 16, 1.5, 'n')
        if full:
            p.ball((8, top + 5), 2.6, 2.6, 'mMW', edge=False)
            p.dot(7, top + 5, 'Y')
            p.dot(9, top + 5, 'Y')
    p.px[:1, :] = 255
    return p


def sprites():
    yield Sprite('spr_meat_skull', [skull(i) for i in range(8)], box=(-4, -4, 4, 4), mask='ellipse', rate=1)
    yield Sprite('spr_skull_splat1', [skull(i, lying=True) for i in range(8)], rate=1)
    yield Sprite('spr_meat_ribs', [ribs(i) for i in range(4)], box=(-5, -3, 5, 5), rate=1)
    yield Sprite('spr_ribs_splat1', [ribs(3, stain=True)], rate=1)
    for k in (1, 2, 3):
        yield Sprite(f'spr_bone_gib{k}', [bone(k, i) for i in range(8)], box=(-2, -2, 2, 2), rate=1)
    yield Sprite('spr_bone_splat1', [bone_splat(i) for i in range(3)], rate=1)
    yield Sprite('spr_ash_gib1', [ash(i, False) for i in range(4)], box=(-2, -2, 2, 2), rate=1)
    yield Sprite('spr_ash_gib2', [ash(i, True) for i in range(4)], box=(-2, -2, 2, 2), rate=1)
    yield Sprite('spr_ash_splat1', [ash_splat(i) for i in range(4)], rate=1)
    for v in (1, 2):
        yield Sprite(f'spr_human_corpse0{v}', [villager(i / 5, v) for i in range(6)], box=(-7, -14, 7, 10), rate=12)
        yield Sprite(f'spr_human_splat0{v}', [villager(1, v, still=True)], rate=1)
    # Rows recolour the red and blue of a body: villagers' second and third clothes (1-3), then the kinds whose
    # bodies share one picture: the fiend's blue hide on the imp's body (4), the big cultist's green (5), the
    # black and grey of heretics, necromancers and mutants (6), a rust-brown (7), the wyvern's green scales on
    # the snake (8) and the host's bruised magenta (9).
    yield Palette('spr_corpse_palette', 'rRbB',
                  ['gGdd', 'nYkd', 'mMnn', 'bBcC', 'gGnn', 'kdsd', 'nYnr', 'gGgc', 'mMrm'])
    n = 12
    yield Sprite('spr_elevator1_down_empty', [cage(i / (n - 1), False) for i in range(n)], box=(0, 0, 16, 48), rate=30, bleed=True)
    yield Sprite('spr_elevator1_down_full', [cage(i / (n - 1), True) for i in range(n)], box=(0, 0, 16, 48), rate=30, bleed=True)
