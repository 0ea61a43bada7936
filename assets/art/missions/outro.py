"""The ending's pictures: the castle at night and the hunters' car leaving it, the galleries of knights, the three
lamps, the priest and the box, the hunter at dawn, the gears and the lock, the crypt of the skull with its hand,
pieces and last strike, the eyes in the dark, the skull behind the credits, and the skip gauge."""
import math

import numpy as np
from mkart import Picture, Sprite, bolt, noise

W, H = 384, 216


def night(p, w, h, top='k', low='b', seed=0, stars=True):
    p.box(-1, -1, w + 1, h + 1, top)
    for k in range(8):
        p.box(-1, h * k / 10, w + 1, h, low, density=(k + 1) / 12)
    if stars:
        rng = np.random.default_rng(seed)
        for _ in range(w * h // 900):
            p.dot(rng.integers(0, w), rng.integers(0, h // 2), 'W' if rng.random() < .3 else 's')


def bricks(p, x0, y0, w, h, ink='d', mortar='k', bw=16, bh=8, seed=0):
    p.box(x0, y0, w, h, ink)
    for row, y in enumerate(range(int(y0), int(y0 + h), bh)):
        p.line((x0, y), (x0 + w - 1, y), mortar)
        off = (bw // 2) * (row % 2)
        for x in range(int(x0) + off, int(x0 + w), bw):
            p.line((x, y), (x, min(y + bh - 1, y0 + h - 1)), mortar)
    grain = noise(p.px.shape, ('bricks', seed))
    inside = (p.x > x0) & (p.x < x0 + w) & (p.y > y0) & (p.y < y0 + h)
    p.px[inside & (grain < .04)] = 0


def torch(p, x, y, lit=True):
    p.box(x - 1, y, 3, 8, 'n')
    if lit:
        p.ball((x, y - 3), 3, 5, 'rRYW', edge=False)


def figure(p, x, y, coat='n', skin='s', hat=True, facing=1, stride=0.0, arm=0.0):
    """A small standing hunter or guard: legs, long coat, head, hat."""
    for side in (-1, 1):
        p.limb([(x + side * 2, y - 12), (x + side * 2 + side * stride * 3, y)], [1.6, 1.4], 'kd', edge=False)
    p.cloth([(x - 5, y - 26), (x + 5, y - 26), (x + 7, y - 9), (x - 7, y - 9)], coat + 'd' if len(coat) == 1 else coat)
    p.limb([(x + facing * 4, y - 24), (x + facing * (6 + arm * 4), y - 14 - arm * 8)], [1.5, 1.3], coat, edge=False)
    p.ball((x, y - 30), 3.5, 3.8, skin + 'W', edge=False)
    if hat:
        p.box(x - 6, y - 34, 13, 2, 'k'), p.box(x - 3, y - 39, 7, 5, 'k')
    p.dot(x + facing * 2, y - 30, 'k')


# ---- Castle


def castle_sky():
    p = Picture(W, 280)
    night(p, W, 280, 'k', 'b', seed=1)
    p.ball((300, 40), 16, 16, 'sW', edge=False), p.ball((294, 36), 14, 14, 'k', edge=False)
    pts = [(0, 200), (60, 170), (120, 190), (200, 160), (280, 185), (384, 165), (384, 280), (0, 280)]
    p.fill(p.inside(pts), 'b')
    return p


def castle():
    p = Picture(W, 320)
    # Towers and walls of the keep, the gate at its foot.
    for tx, tw, top in ((40, 50, 40), (140, 104, 10), (296, 50, 50)):
        bricks(p, tx, top, tw, 320 - top, seed=tx)
        for k in range(int(tx), int(tx + tw), 10):
            p.box(k, top - 8, 6, 9, 'd')
        for wy in range(top + 20, 220, 40):
            p.box(tx + tw / 2 - 3, wy, 6, 10, 'Y' if (wy // 40 + tx) % 3 else 'k')
    bricks(p, 0, 180, W, 140, seed=7)
    for k in range(0, W, 12):
        p.box(k, 172, 7, 9, 'd')
    p.ball((192, 262), 34, 36, 'k', edge=False)
    p.box(158, 262, 68, 58, 'k')
    for gx in range(162, 224, 8):
        p.box(gx, 238, 2, 60, 'n')  # the raised portcullis
    p.box(0, 304, W, 16, 'n'), p.line((0, 304), (W - 1, 304), 'd')
    return p


def guards():
    p = Picture(W, 320)
    for gx, facing in ((130, 1), (254, -1)):
        figure(p, gx, 304, coat='r', hat=False, facing=facing, arm=1.0)
        p.limb([(gx + facing * 8, 280), (gx + facing * 8, 258)], [1, 1], 'n', edge=False)  # a pike
        p.fill(p.inside([(gx + facing * 8 - 3, 258), (gx + facing * 8, 250), (gx + facing * 8 + 3, 258)]), 's')
        torch(p, gx - facing * 26, 262)
    return p.outline()


def car(k):
    p = Picture(400, 44, (200, 36))
    t = k / 21
    x = -8 + 170 * (t if k < 19 else 19 / 21 + (k - 19) * .01)
    s = 1 - .35 * t
    body = [(x - 22 * s, -2), (x + 22 * s, -2), (x + 24 * s, -12 * s), (x - 24 * s, -12 * s)]
    p.cloth(body, 'kdn', folds=2)
    p.cloth([(x - 12 * s, -12 * s), (x + 10 * s, -12 * s), (x + 6 * s, -21 * s), (x - 9 * s, -21 * s)], 'kd')
    p.box(x - 8 * s, -19 * s, 7 * s, 5 * s, 'B')
    for wx in (-14, 14):
        p.ball((x + wx * s, -1), 5 * s, 5 * s, 'kds')
    p.dot(x + 23 * s, -8 * s, 'Y'), p.dot(x - 23 * s, -8 * s, 'r')
    return p.outline()


# ---- Walk


def gallery(alcoves):
    p = Picture(W, H)
    bricks(p, 0, 0, W, H, 'd', 'k', seed=alcoves)
    p.px[(p.bayer < .5)] = np.where(p.px[(p.bayer < .5)] == 8, 0, p.px[(p.bayer < .5)])
    for ax in range(24, W, 96 if alcoves else 128):
        p.ball((ax + 24, 96), 28, 30, 'k', edge=False), p.box(ax - 4, 96, 56, 84, 'k')
        torch(p, ax + 24, 70)
    p.box(0, 176, W, 40, 'n')
    for fx in range(0, W, 32):
        p.line((fx, 176), (fx, 215), 'k')
    p.line((0, 176), (W - 1, 176), 's')
    return p


def knight(frame):
    """A suit of armour that breathes (frames 0, 1), turns its head (2 to 4), and breathes turned (4, 5)."""
    p = Picture(32, 72, (16, 66))
    chest = 1 if frame in (1, 5) else 0
    head = {0: 0, 1: 0, 2: 1, 3: 2, 4: 3, 5: 3}[frame]
    for side in (-1, 1):
        p.limb([(side * 4, -20), (side * 5, -1)], [3, 2.5], 'dsW')
    p.cloth([(-9, -44 - chest), (9, -44 - chest), (7, -20), (-7, -20)], 'dsW', folds=1)
    for side in (-1, 1):
        p.limb([(side * 10, -42), (side * 11, -24)], [2.5, 2], 'dsW')
    p.ball((0, -50 - chest), 6, 7, 'dsW')
    slit = -3 + 2 * head
    p.box(slit - 2, -52 - chest, 5, 2, 'k')
    if head == 3:
        p.dot(slit + 2, -51 - chest, 'R')
    p.limb([(0, -57 - chest), (0, -60 - chest)], [1, 1], 'r', edge=False)
    return p.outline()


def glow(frame):
    p = Picture(50, 50, (25, 25))
    r = 4 + frame * 2.2
    p.ball((0, 0), r, r, 'nY' if frame < 5 else 'nYW', edge=False)
    p.ball((0, 0), r * .45, r * .45, 'YW', edge=False)
    return p


def wipe():
    p = Picture(8, 16)
    for k in range(8):
        p.box(k - 1, -1, 2, 17, 'k', density=k / 8)
    return p


# ---- Lamps, priest, box, hunter


def lamp_room():
    p = Picture(W, H)
    bricks(p, 0, 0, W, H, 'k', 'd', bw=24, bh=12, seed=3)
    p.box(0, 184, W, 32, 'n')
    for k in range(0, W, 48):
        p.box(k + 20, 100, 8, 84, 'd')
    return p


def lamp(lit):
    p = Picture(30, 52, (15, 2))
    p.line((0, 0), (0, 14), 'd')
    p.cloth([(-7, 14), (7, 14), (10, 34), (-10, 34)], 'kd')
    p.ball((0, 26), 6, 7, 'rRYW' if lit else 'kd', edge=False)
    p.box(-8, 34, 17, 3, 'd')
    if lit:
        for a in range(0, 360, 45):
            p.dot(14 * math.cos(math.radians(a)) * .9, 26 + 12 * math.sin(math.radians(a)), 'Y')
    return p


def priest_room():
    p = Picture(W, H)
    night(p, W, H, 'k', 'k', stars=False)
    for k, wx in enumerate((64, 192, 320)):
        p.ball((wx, 60), 22, 26, 'bB', edge=False), p.box(wx - 22, 60, 44, 70, 'b')
        p.line((wx, 34), (wx, 130), 'k'), p.line((wx - 22, 80), (wx + 22, 80), 'k')
    p.box(0, 176, W, 40, 'd'), p.line((0, 176), (W - 1, 176), 's')
    return p


def priest(frame):
    p = Picture(32, 52, (16, 46))
    lean = -2 if frame == 1 else 0
    p.cloth([(-5 + lean, -32), (5 + lean, -32), (9, 0), (-9, 0)], 'kdm' if frame < 2 else 'kmM', folds=2)
    p.ball((lean, -35), 4, 4.5, 'sW', edge=False)
    p.box(lean - 5, -41, 11, 3, 'k')
    p.box(lean - 1, -28, 3, 8, 'W')  # the white collar and stole
    p.limb([(lean - 4, -28), (lean - 10, -20 if frame < 2 else -34)], [1.6, 1.4], 'kd', edge=False)
    return p.outline()


def box_hunter(frame):
    p = Picture(32, 52, (16, 46))
    stride = math.sin(frame / 4 * 2 * math.pi)
    figure(p, 0, 0, coat='n', stride=stride, arm=0.6)
    return p.outline()


def back_hand():
    p = Picture(10, 10, (5, 5))
    p.ball((0, 0), 2.5, 2.5, 'sW')
    return p.outline()


def coffin_box():
    p = Picture(32, 24, (16, 20))
    p.cloth([(-12, -14), (12, -14), (13, 0), (-13, 0)], 'knY', folds=2)
    p.box(-13, -9, 27, 2, 'k'), p.box(-2, -13, 5, 12, 'r')
    return p.outline()


def dawn():
    p = Picture(W, H)
    for k, ink in enumerate('bBrRY'):
        p.box(-1, k * 28, W + 1, H, ink, density=.9)
    p.ball((192, 150), 30, 30, 'YW', edge=False)
    pts = [(0, 160), (80, 140), (150, 155), (230, 135), (300, 150), (384, 140), (384, 216), (0, 216)]
    p.fill(p.inside(pts), 'k')
    return p


def lone_hunter(frame):
    """The hunter turns from the dawn and tips his hat."""
    p = Picture(48, 90, (24, 84))
    turn = min(frame, 6) / 6
    tip = max(0, frame - 6) / 5
    for side in (-1, 1):
        p.limb([(side * 3, -24), (side * 4, 0)], [2.6, 2.2], 'kd')
    p.cloth([(-8, -48), (8, -48), (11, -16), (-11, -16)], 'kdn', folds=2, phase=turn * 3)
    p.limb([(-8, -46), (-11, -26)], [2.2, 2], 'kdn')
    hand = (7 + 2 * tip, -44 - 14 * tip)
    p.limb([(8, -46), hand], [2.2, 2], 'kdn')
    p.ball((0, -54), 6, 6.5, 'nsW')
    if turn > .5:
        p.dot(-2 + 4 * turn, -55, 'k'), p.dot(1 + 4 * turn, -55, 'k')
    hat_y = -60 - 6 * tip
    hx = hand[0] * tip
    p.box(hx - 10, hat_y, 21, 3, 'k'), p.box(hx - 5, hat_y - 8, 11, 8, 'k'), p.line((hx - 5, hat_y - 1), (hx + 5, hat_y - 1), 'r')
    return p.outline()


# ---- Gears


def gears_wall():
    p = Picture(W, H)
    bricks(p, 0, 0, W, H, 'd', 'k', bw=32, bh=16, seed=9)
    p.box(136, 16, 112, 168, 'k')
    return p


def lock_fg():
    p = Picture(W, H)
    for bx in (150, 234):
        p.box(bx - 6, 112, 12, 24, 'n'), p.box(bx - 6, 112, 12, 2, 'Y')
    return p


def gears_door(frame):
    p = Picture(104, 160, (52, 0))
    gap = frame * 4
    for side in (-1, 1):
        x0 = -50 if side < 0 else gap / 2
        w = 50 - gap / 2
        p.box(x0, 0, w, 152, 'n')
        for k in range(8, 152, 18):
            p.box(x0, k, w, 3, 'd')
        p.ball((x0 + w / 2, 76), 5, 5, 'dsW')
    if gap:
        p.box(-gap / 2, 0, gap, 152, 'Y')
    return p


def gear(frame):
    p = Picture(76, 76, (38, 38))
    for k in range(10):
        a = math.radians(k * 36 + frame * 4.5)
        p.limb([(22 * math.cos(a), 22 * math.sin(a)), (31 * math.cos(a), 31 * math.sin(a))], [4, 3.5], 'dsW')
    p.ball((0, 0), 24, 24, 'kds')
    p.ball((0, 0), 8, 8, 'ns')
    for k in range(5):
        a = math.radians(k * 72 + frame * 4.5)
        p.ball((14 * math.cos(a), 14 * math.sin(a)), 3, 3, 'k', edge=False)
    return p.outline()


def lock_bar():
    p = Picture(116, 30, (58, 15))
    p.limb([(-46, 0), (46, 0)], [6, 6], 'dsW')
    p.box(-12, -10, 24, 20, 'n'), p.ball((0, 0), 4, 4, 'kY')
    return p.outline()


def floor_cover():
    p = Picture(W, 40)
    p.box(-1, -1, W + 1, 41, 'd')
    for k in range(0, W, 12):
        p.box(k, 6, 6, 30, 'k')
    p.line((0, 0), (W - 1, 0), 's')
    return p


def light(frame):
    p = Picture(24, 16, (0, 0))
    w = 2 + frame * 1.8
    p.box(12 - w / 2, -1, w, 17, 'Y')
    p.box(12 - w / 4, -1, w / 2, 17, 'W')
    return p


# ---- Skull


def crypt():
    p = Picture(W, H)
    night(p, W, H, 'k', 'm', stars=False)
    p.ball((192, 120), 150, 100, 'k', edge=False)
    for cx in (24, 360):
        bricks(p, cx - 24, 0, 48, H, 'd', 'k', seed=cx)
    return p


def flat(ink):
    p = Picture(W, H)
    p.box(-1, -1, W + 1, H + 1, ink)
    return p


def skull_door(frame, second):
    p = Picture(192, H)
    bricks(p, 0, 0, 192, H, 'n' if not second else 'd', 'k', bw=24, bh=24, seed=frame + 10 * second)
    p.box(186, 0, 6, H, 'k')
    p.ball((160, 108), 10, 10, 'rRY' if frame < 2 else 'rR')
    for k in range(frame):
        p.line((150 - 20 * k, 0), (140 - 20 * k, H), 'k')
    return p


def skull_hand(frame):
    p = Picture(60, 104, (30, 96))
    rise = min(frame, 11) / 11
    grip = 1 if 12 <= frame <= 13 else 0
    top = -20 - 60 * rise
    p.limb([(0, 0), (0, top + 10)], [5, 4], 'dsW')
    p.ball((0, top + 6), 7, 6, 'dsW')
    for k, fx in enumerate((-6, -2, 2, 6)):
        bend = 4 if grip else 0
        p.limb([(fx, top + 2), (fx * (1.2 - .4 * grip), top - 8 + bend)], [1.5, 1.2], 'sW')
    if frame >= 13:
        p.limb([(-8, top + 6), (-13, top + (2 if frame == 15 else -2))], [1.5, 1.2], 'sW')
    return p.outline()


def skull_piece(seed, frame, frames, w=30, h=24):
    p = Picture(w + 4, h + 4, (w // 2 + 2, h // 2 + 2))
    rng = np.random.default_rng(seed)
    pts = [(math.cos(a) * (w / 2 - rng.random() * 4), math.sin(a) * (h / 2 - rng.random() * 4))
           for a in np.linspace(0, 2 * math.pi, 9)[:-1]]
    flash = frames > 1 and 0 < frame < frames - 1
    p.cloth(pts, 'dsW' if not flash else 'RYW', folds=1)
    p.line(pts[0], pts[4], 'k')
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
    p = Picture(W, H)
    p.box(-1, -1, W + 1, H + 1, 'k')
    drop = image * 6
    p.ball((192, 110 + drop), 70, 86, 'k', edge=False)
    p.ball((192, 110 + drop), 66, 82, 'b', edge=False)
    p.ball((192, 110 + drop), 60, 78, 'k', edge=False)
    return p


def eyes2():
    p = Picture(W, H)
    for ex in (164, 220):
        p.ball((ex, 100), 8, 4, 'rRY', edge=False)
    return p


def eyes(frame):
    p = Picture(76, 20, (38, 10))
    open_ = 1 - max(0, frame - 1) / 4 if frame >= 2 else 1
    look = 3 if frame == 1 else 0
    for ex in (-28, 28):
        if open_ > 0:
            p.ball((ex, 0), 8, 5 * open_ + .01, 'sW', edge=False)
            p.ball((ex + look, 0), 2.5, 2.5 * max(open_, .3), 'kr', edge=False)
        p.line((ex - 8, -5 * open_), (ex + 8, -5 * open_), 'k')
    return p


def credits_skull(image):
    """A great skull in the dark behind the credits; its eyes kindle a little more with each page."""
    p = Picture(W, H)
    p.box(-1, -1, W + 1, H + 1, 'k')
    skull = ((p.x - 192) / 80) ** 2 + ((p.y - 100) / 76) ** 2 <= 1
    jaw = (abs(p.x - 192) < 36) & (p.y > 140) & (p.y < 166)
    p.fill(skull | jaw, 'd', .35)
    for ex in (160, 224):
        p.ball((ex, 96), 18, 16, 'k', edge=False)
        if image:
            p.ball((ex, 98), 1 + image, 1 + image, ['r', 'r', 'rR', 'rRY'][image], edge=False)
    p.fill(p.inside([(192, 118), (184, 136), (200, 136)]), 'k')
    for tx in range(160, 226, 10):
        p.line((tx, 150), (tx, 165), 'k')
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
    yield Sprite('spr_outro_skull_shake', [shake(f) for f in range(4)], rate=10)
    for k in range(1, 7):
        yield Sprite(f'spr_outro_skull_piece{k}', [skull_piece(k, f, 5) for f in range(5)], rate=10)
    yield Sprite('spr_outro_skull_piece_new', [skull_piece(99, f, 5, 22, 20) for f in range(5)], rate=10)
    yield Sprite('spr_outro_skull_lightning', [strike(f) for f in range(9)], rate=12, bleed=True)
    yield Sprite('spr_outro_eyes_bg', [eyes_bg(i) for i in range(3)], rate=1, bleed=True)
    yield Sprite('spr_outro_eyes2', [eyes2()], bleed=True)
    yield Sprite('spr_outro_eyes1', [eyes(f) for f in range(6)], rate=1)
    yield Sprite('spr_outro_credits_skull', [credits_skull(i) for i in range(4)], rate=1, bleed=True)
    yield Sprite('spr_outro_skip', [gauge(f) for f in range(20)], rate=1)
