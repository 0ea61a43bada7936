"""Level mechanisms: the iron portcullis and the drawbridge, locks, levers and shortcut latches, moving walls and
platforms, skull platforms and chains, bone piles and wooden heaps, the electric barrier, the tentacle and the
sinking barrel. Frame counts are gameplay: a gate opens over (frames - 1) / 0.2 steps, the barrel sinks one frame
every 12 steps, the ladder lays its rungs when its unfolding ends."""
import math

from mkart import Picture, Sprite, noise

ONE = 60  # a rate of 60 frames a second: an image speed is then frames per step


def portcullis(lift):
    """Iron bars in a stone frame, raised `lift` px of their 96."""
    pic = Picture(24, 96, (4, 80))
    pic.box(-4.5, -80.5, 24, 8, 'd')
    pic.box(-4.5, -80.5, 24, 2, 's')
    for i, bx in enumerate((-1, 3, 7, 11, 15)):
        top, bottom = -72, 16 - lift
        if bottom > top:
            pic.limb([(bx + .5, top), (bx + .5, bottom - 2)], [1.2, 1.2], 'dsW')
            pic.stamp('s\nd', bx, bottom - 3)
            pic.stamp('W', bx, bottom - 4)
    for cy in range(-64, 16 - lift, 24):
        pic.box(-3.5, cy - .5, 20, 2, 'd')
        pic.line((-3, cy), (15, cy), 's')
    return pic.outline()


def bridge(t):
    """Planks swinging on a hinge at the origin: t 0 raised upright, t 1 lowered flat to the right."""
    pic = Picture(124, 124, (4, 116))
    a = math.radians(90 * (1 - t))
    ux, uy = math.cos(a), -math.sin(a)
    for k in range(0, 112, 2):
        px, py = ux * k, uy * k
        pic.ball((px + 1, py + 1), 2.6, 2.6, 'knn', edge=False)
    for k in range(8, 112, 16):
        pic.dot(ux * k - uy * 2, uy * k + ux * 2, 'k')
    pic.line((0, 0), (ux * 111 - uy * 3, uy * 111 + ux * 3 - 116 * 0), 'd')
    for k in (28, 84):
        pic.ball((ux * k, uy * k), 1.5, 1.5, 'dsW')
    # The chain from the wall above the hinge to the bridge's far end.
    ex, ey = ux * 110, uy * 110
    for i in range(18):
        s = i / 17
        pic.dot(0 + (ex - 0) * s, -100 + (ey + 100) * s + math.sin(s * math.pi) * 8 * t, 's' if i % 2 else 'd')
    pic.box(-4.5, -104.5, 6, 6, 'd')
    return pic.outline()


def padlock(glint, body='nY', shackle='dsW'):
    pic = Picture(16, 16, (8, 8))
    pic.limb([(-3, 0), (-3, -4), (-1.5, -6), (1.5, -6), (3, -4), (3, 0)], [1] * 6, shackle)
    pic.ball((0, 2.5), 5, 4.5, body)
    pic.stamp('k\nk\nk', -1, 1)
    pic.stamp('k', 0, 1)
    if glint is not None:
        gx = -5 + glint * 2
        pic.line((gx, -1), (gx + 3, 6), 'W')
    return pic.outline()


def door_padlock(glint):
    pic = padlock(glint, body='rR', shackle='dsW')
    pic.stamp('Y', -3, 5)
    return pic


def auto_lock(lit):
    pic = Picture(16, 16, (8, 8))
    pic.ball((0, 0), 6, 6, 'dss')
    pic.ball((0, 0), 3.5, 3.5, 'bBC' if lit else 'kbb')
    pic.stamp('W' if lit else 'B', -1, -2)
    for a in range(0, 360, 90):
        pic.dot(math.cos(math.radians(a)) * 6, math.sin(math.radians(a)) * 6, 'k')
    return pic.outline()


def lever(lit, spent=False):
    pic = Picture(16, 24, (8, 16))
    pic.box(-6.5, 4.5, 13, 4, 'd')
    pic.line((-6, 5), (6, 5), 's')
    angle = -60 if spent else 60
    hx, hy = math.cos(math.radians(angle)) * 12, -math.sin(math.radians(angle)) * 12
    pic.limb([(0, 5), (hx * .5, 5 + hy * .5), (hx, 5 + hy)], [1, 1, 1], 'dsW')
    pic.ball((hx, 5 + hy), 2.4, 2.4, ('rRY' if lit else 'rrR') if not spent else 'dds')
    pic.ball((0, 5), 2.5, 2, 'ds')
    if lit and not spent:
        pic.dot(hx - .5, 4 + hy, 'W')
    return pic.outline()


def stone_tile(seed=0):
    pic = Picture(16, 16, (0, 0))
    n = noise((16, 16), seed)
    pic.px[:, :] = 8
    pic.px[n > .72] = 7
    pic.px[n < .12] = 0
    pic.px[0, :] = 7
    pic.px[:, 0] = 7
    pic.px[15, :] = 0
    pic.px[:, 15] = 0
    pic.px[7, 1:15] = 0
    return pic


def plank_tile():
    pic = Picture(16, 8, (0, 0))
    pic.box(-.5, -.5, 17, 5, 'n')
    pic.line((0, 0), (15, 0), 'Y')
    pic.line((0, 4), (15, 4), 'k')
    pic.dot(2, 2, 'k')
    pic.dot(13, 2, 'k')
    pic.box(1.5, 4.5, 2, 3, 'd')
    pic.box(12.5, 4.5, 2, 3, 'd')
    return pic


def latch(glint):
    pic = Picture(16, 16, (0, 0))
    pic.box(.5, 4.5, 15, 8, 'd')
    pic.box(2.5, 6.5, 11, 4, 'n')
    pic.stamp('k', 7, 8)
    if glint is not None:
        pic.line((2 + glint * 2, 6), (4 + glint * 2, 10), 'W')
    return pic.outline()


def open_plate():
    pic = Picture(96, 16, (0, 0))
    pic.box(-.5, -.5, 4, 17, 'd')
    for i in range(5):
        pic.line((4 + i * 2, 1 + i * 3), (4 + i * 2, 2 + i * 3), 'n')
    pic.box(91.5, -.5, 5, 17, 'd')
    return pic.outline()


def folding_ladder(t):
    """A rope ladder unrolling from the latch: t 0 rolled up, t 1 hanging its full 80 px."""
    pic = Picture(16, 80, (0, 0))
    length = 8 + t * 72
    for side in (2, 13):
        pic.line((side, 0), (side, length), 'n')
    for k in range(0, int(length), 16):
        pic.box(1.5, k - .5, 13, 3, 'n')
    if t < 1:
        pic.ball((8, length), 6, 3, 'knY')
    return pic.outline()


def bone_pile(w, h, spikes=False):
    pic = Picture(w + 4, h + 4, (2, h + 2))
    rnd = noise((40, 4), (w, h, spikes))
    for i in range(18):
        cx, cy = (rnd[i, 0] - .5) * (w - 6) + w / 2 - 2 + 2, -rnd[i, 1] * (h - 6) - 3
        a = rnd[i, 2] * math.pi
        dx, dy = math.cos(a) * 4, math.sin(a) * 2
        pic.limb([(cx - dx, cy - dy), (cx + dx, cy + dy)], [1.1, 1.1], 'dsW', edge=i > 4)
        pic.ball((cx - dx, cy - dy), 1.4, 1.4, 'sW', edge=False)
    pic.ball((w / 2, -h * .45), 3.5, 3, 'sWW')
    pic.stamp('kk.kk', w / 2 - 2.5, -h * .45 - 1)
    if spikes:
        for sx in range(2, w - 2, 4):
            pic.limb([(sx, -h + 6), (sx + .5, -h - 1)], [1.5, .4], 'dsW')
    return pic.outline()


def wood_heap(w, h, seed):
    pic = Picture(w, h, (0, h))
    rnd = noise((12, 3), seed)
    for i in range(7):
        y = -3 - i * (h - 6) / 7
        tilt = (rnd[i, 0] - .5) * 4
        x0 = 1 + rnd[i, 1] * 4
        pic.limb([(x0, y + tilt), (w - 2 - rnd[i, 2] * 4, y - tilt)], [1.6, 1.6], 'knY')
    return pic.outline()


def boards(w, h, seed, cross=True):
    pic = Picture(w, h, (0, 0))
    for i in range(0, w, 8):
        pic.box(i + .5, -.5 + (i // 8) % 2, 7, h - (i // 8) % 3, 'n')
        pic.line((i + 1, 0), (i + 1, h - 2), 'Y')
        pic.line((i + 7, 0), (i + 7, h - 1), 'k')
        pic.dot(i + 4, 3, 'd')
        pic.dot(i + 4, h - 4, 'd')
    if cross:
        pic.limb([(1, 3), (w - 2, h - 4)], [1.3, 1.3], 'knY')
        pic.limb([(w - 2, 3), (1, h - 4)], [1.3, 1.3], 'knY')
    return pic.outline()


def pylon(vertical):
    if vertical:
        pic = Picture(16, 96, (0, 0))
        for y0, flip in ((0, 1), (88, -1)):
            pic.box(3.5, y0 - .5, 9, 8, 'd')
            pic.ball((8, y0 + 4 + 3 * flip), 3, 2, 'bC')
            pic.line((4, y0 + (7 if flip > 0 else 0)), (11, y0 + (7 if flip > 0 else 0)), 's')
    else:
        pic = Picture(96, 16, (0, 0))
        for x0, flip in ((0, 1), (88, -1)):
            pic.box(x0 - .5, 3.5, 8, 9, 'd')
            pic.ball((x0 + 4 + 3 * flip, 8), 2, 3, 'bC')
    return pic.outline()


def tentacle(t):
    pic = Picture(24, 64, (12, 0))
    pts, radii = [], []
    for i in range(9):
        s = i / 8
        sway = math.sin(t * math.tau + s * 3) * 5 * s
        pts.append((sway, 62 - s * 58))
        radii.append(4.5 - s * 3.5)
    pic.limb(pts, radii, 'mMR')
    for i in range(2, 8, 2):
        x, y = pts[i]
        pic.ball((x - radii[i] * .6, y), 1, 1, 'RW', edge=False)
    return pic.outline()


def barrel(depth):
    """A floating barrel sunk `depth` px: the water line cuts its lower part away."""
    pic = Picture(32, 24, (0, 8))
    top = -6 + depth
    if top < 16:
        pic.cloth([(2, top), (29, top), (30, top + 7), (29, 16), (2, 16), (1, top + 7)], 'knY', folds=2)
        for hoop in (top + 2, top + 10):
            if hoop < 16:
                pic.line((2, hoop), (29, hoop), 'd')
    for x in range(0, 32, 3):
        pic.dot(x, 16 - (x % 6 == 0), 'B')
    return pic.outline()


def skull_rise(t):
    pic = Picture(32, 24, (0, 16))
    rise = t * 14
    pic.limb([(16, 8), (16, 8 - rise)], [2, 2], 'dsW')
    pic.cloth([(1, -rise + 2), (31, -rise + 2), (28, -rise + 6), (4, -rise + 6)], 'dsW')
    pic.ball((16, -rise + 6), 5, 4, 'sWW')
    pic.stamp('kk.kk', 13.5, -rise + 5)
    return pic.outline()


def skull_switch(glint):
    pic = Picture(16, 16, (8, 8))
    pic.ball((0, 0), 6, 5.5, 'sWW')
    pic.box(-3.5, 3.5, 7, 4, 's')
    pic.stamp('kk.kk\nkk.kk', -2.5, -2)
    pic.stamp('k.k.k', -2.5, 5)
    if glint is not None:
        pic.ball((0, -1), 1.2 + glint * .6, 1.2 + glint * .6, 'RY', edge=False)
    return pic.outline()


def chain(phase):
    pic = Picture(16, 16, (0, 0))
    for k in range(-1, 3):
        y = k * 8 + phase * 2
        pic.ball((8, y + 4), 2.5, 3.5, 'dsW')
        pic.ball((8, y + 4), 1, 2, 'k', edge=False)
    return pic


def Piece(*args, **style):
    """The pieces fill their canvases edge to edge."""
    style.setdefault('bleed', True)
    return Sprite(*args, **style)


def mask(name, w, h):
    pic = Picture(w, h, (0, 0))
    pic.box(-.5, -.5, w + 1, h + 1, 'r')
    return Piece(name, [pic], box=(0, 0, w, h))


def sprites():
    yield Piece('spr_gate', [portcullis(l) for l in range(0, 96, 12)], box=(-4, -80, 20, 16), rate=ONE, bleed=True)
    yield Piece('spr_drawbridge', [bridge(i / 7) for i in range(8)], box=(0, -112, 112, 8), rate=ONE, bleed=True)
    yield Piece('spr_gate_lock1', [padlock(None)] + [padlock(i) for i in range(6)], box=(-7, -7, 7, 7), rate=ONE)
    yield Piece('spr_door_lock1', [door_padlock(None)] + [door_padlock(i) for i in range(6)], box=(-7, -7, 7, 7),
                 rate=ONE)
    yield Piece('spr_door_auto_lock1', [auto_lock(False), auto_lock(True)], box=(-7, -7, 7, 7))
    yield Piece('spr_lever_active1', [lever(False), lever(True)], box=(-7, -8, 8, 8))
    yield Piece('spr_lever_inactive1', [lever(False, spent=True)], box=(-7, -8, 8, 8))
    yield Piece('spr_shortcut_floor_lock1', [latch(None)] + [latch(i) for i in range(5)], box=(0, 0, 16, 16),
                 rate=ONE)
    yield Piece('spr_shortcut_ladder_lock1', [latch(None)] + [latch(i) for i in range(5)], box=(0, 0, 16, 16),
                 rate=ONE)
    yield Piece('spr_shortcut_floor', [open_plate()], box=(0, 0, 96, 16))
    yield Piece('spr_shortcut_ladder1', [folding_ladder(i / 15) for i in range(16)], box=(0, 0, 16, 80), rate=30,
                 bleed=True)
    yield Piece('spr_wall_moving', [stone_tile()], box=(0, 0, 16, 16), bleed=True)
    yield Piece('spr_platform_moving', [plank_tile()], box=(0, 0, 16, 2), bleed=True)
    yield Piece('spr_moving_chain_v', [chain(p) for p in range(4)], box=(0, 0, 16, 16), rate=15, bleed=True)
    yield Piece('spr_skull_temp_platform', [skull_rise(i / 9) for i in range(10)], box=(0, -15, 32, 8), rate=ONE)
    yield Piece('spr_skull_temp_platform_trigger', [skull_switch(None)] + [skull_switch(i) for i in range(3)],
                 box=(-6, -6, 6, 6))
    yield Piece('spr_breakable_bone1', [bone_pile(24, 16)], box=(0, -16, 24, 0))
    yield Piece('spr_breakable_bone1_hazard', [bone_pile(32, 16, spikes=True)], box=(0, -16, 32, 0))
    yield Piece('spr_breakable_wood1', [wood_heap(32, 24, 1)], box=(0, -24, 32, 0))
    yield Piece('spr_wood_wall', [boards(32, 48, 2)], box=(0, 0, 32, 48), bleed=True)
    yield Piece('spr_forest_wooden_cover1', [boards(32, 48, 3)], box=(0, 0, 32, 48), bleed=True)
    yield Piece('spr_lightning_field', [pylon(True)], box=(0, 0, 16, 96), bleed=True)
    yield Piece('spr_tentacle_hazard', [tentacle(i / 8) for i in range(8)], box=(-5, 4, 5, 64), rate=15)
    yield Piece('spr_drowning_barrel', [barrel(d) for d in (0, 1, 2, 3, 4, 5, 6, 8, 12, 18, 20)], box=(0, 0, 32, 8),
                 bleed=True)
    yield mask('spr_deadly_hazard', 16, 16)
    yield mask('spr_retract_plane', 16, 16)
