"""The mission screens: the map of the valley with its markers, the parchment the briefing, details and results are
written on, the start-point cards with a picture of every start point, the hunters' car, the mission-complete stamp
and the question mark of a collectible not found yet."""
import math

import numpy as np
from mkart import Picture, Sprite, noise

# ---- Parchment


def parchment(w, h, seed, edge=True):
    """Light paper with a soft grain and foxed, burnt edges."""
    p = Picture(w, h)
    p.box(-1, -1, w + 1, h + 1, 's')
    grain = noise((h, w), seed)
    p.px[(grain > .985) & (p.bayer < .5)] = 15  # white flecks
    p.px[(grain < .008)] = 8  # dark specks
    if edge:
        d = np.minimum(np.minimum(p.x, w - p.x), np.minimum(p.y, h - p.y))
        wobble = noise((h, w), (seed, 1)) * 3
        p.px[(d + wobble < 7) & (p.bayer < .5)] = 6   # brown foxing
        p.px[d + wobble < 3.5] = 6
        p.px[d + wobble < 2] = 0
    return p


# ---- The map of the valley


def tree(p, x, y, ink='g'):
    p.fill(p.inside([(x - 3, y), (x, y - 7), (x + 3, y)]), ink)
    p.dot(x, y, 'n')


def house(p, x, y, w, h, roof='r', lit=None):
    p.box(x - 1, y - h, w + 1, h + 1, 'd')
    p.fill(p.inside([(x - 2, y - h), (x + w / 2, y - h - 4), (x + w + 2, y - h)]), roof)
    if lit:
        p.dot(x + 2, y - h + 2, lit)


def valley_map():
    w, h = 384, 216
    p = parchment(w, h, 'map')
    # The map itself, inked on the right of the sheet; the list of missions stands on the left.
    left, top, right, bottom = 196, 26, 376, 180
    land = (p.x > left) & (p.x < right) & (p.y > top) & (p.y < bottom)
    p.fill(land, 'W', .25)
    p.line((left, top), (right, top), 'n'), p.line((left, bottom), (right, bottom), 'n')
    p.line((left, top), (left, bottom), 'n'), p.line((right, top), (right, bottom), 'n')
    # Mountains across the north.
    for k, mx in enumerate(range(left + 10, right - 4, 18)):
        peak = top + 10 + (k * 7) % 9
        p.fill(p.inside([(mx - 12, top + 34), (mx, peak), (mx + 12, top + 34)]), 'd')
        p.line((mx, peak), (mx + 12, top + 34), 'k')
        p.fill(p.inside([(mx - 3, peak + 4), (mx, peak), (mx + 3, peak + 4)]), 'W')
    # The temple on the highest peak and the burning gate in the east.
    p.box(286, 40, 10, 8, 'k'), p.box(289, 36, 4, 4, 'k')
    p.ball((352, 62), 7, 9, 'rRY', edge=False)
    p.ball((352, 62), 3, 5, 'k', edge=False)
    # The river, from the mountains to the south-west corner.
    river = [(340, 70), (330, 96), (300, 120), (270, 138), (246, 160), (214, 176)]
    for (ax, ay), (bx, by) in zip(river, river[1:]):
        for o in (-1, 0, 1):
            p.line((ax + o, ay), (bx + o, by), 'b' if o else 'B')
    p.line((300, 120), (330, 170), 'b')  # the green creek from the plant
    # Woods, the graveyard, the town, the mansion on its hill, the plant in the lowlands.
    for tx, ty in ((206, 70), (214, 76), (226, 66), (240, 78), (208, 130), (218, 140), (232, 128), (262, 96),
                   (360, 140), (366, 150), (350, 160), (280, 170)):
        tree(p, tx, ty)
    for gx in range(214, 238, 6):
        for gy in (98, 106):
            p.stamp('.d. ddd .d. .d.', gx, gy - 3)
    p.box(228, 86, 6, 10, 'd'), p.fill(p.inside([(227, 86), (231, 78), (235, 86)]), 'k')
    for hx, hh in ((306, 8), (314, 11), (322, 7), (330, 10), (338, 8)):
        house(p, hx, 118, 6, hh, 'n', 'Y')
    p.ball((250, 156), 16, 6, 'n', edge=False)
    house(p, 242, 150, 16, 12, 'k', 'Y')
    p.box(244, 130, 3, 9, 'd'), p.box(253, 132, 3, 7, 'd')
    p.box(304, 164, 22, 10, 'd')
    for cx in (308, 316):
        p.box(cx, 154, 3, 10, 'd')
    p.ball((313, 174), 14, 3, 'gG', edge=False)
    # A compass rose.
    p.line((368, 168), (368, 156), 'k'), p.line((362, 162), (374, 162), 'k')
    p.stamp('.R. RWR .R.', 367, 161)
    return p


def marker(look):
    """A pin with a skull head: plain, cleared (a red seal), complete (gold) and highlighted (white and lit)."""
    p = Picture(15, 21, (7, 17))
    p.limb([(0, 0), (0, -6)], [1, 1], 'dk', edge=False)
    ramp = {0: 'dsW', 1: 'rRW', 2: 'nYW', 3: 'RYW'}[look]
    p.ball((0, -10), 5, 5, ramp)
    p.stamp('k.k', -1, -11)
    p.dot(0, -8, 'k')
    if look == 3:
        p.dot(-4, -14, 'W'), p.dot(4, -14, 'W')
    return p.outline()


def unknown():
    p = Picture(18, 18, (2, 2))
    p.ball((7, 7), 7, 7, 'dds')
    p.stamp('.WWW. W...W ....W ...W. ..W.. ..... ..W..', 5, 3)
    return p.outline()


# ---- The start-point cards

CW, CH = 192, 96


def sky(p, top, low, moon=None):
    p.box(-CW, -CH, 2 * CW, 2 * CH, top)
    for k in range(6):
        p.box(-CW, -56 + 14 * k, 2 * CW, CH, low, density=(k + 1) / 8)
    if moon:
        p.ball(moon, 6, 6, 'sW', edge=False)


def hills(p, heights, ink, base=40):
    n = len(heights) - 1
    pts = [(-96 + 192 * i / n, hgt) for i, hgt in enumerate(heights)] + [(96, base + 1), (-96, base + 1)]
    p.fill(p.inside(pts), ink)


def windows(p, x, y, w, h, lit, rng, gap=5):
    for wx in range(int(x) + 2, int(x + w) - 2, gap):
        for wy in range(int(y) + 3, int(y + h) - 3, 7):
            p.box(wx - 1, wy - 1, 3, 4, lit if rng.random() < .5 else 'k')


def turf(p):
    """The graveyard's grass along the foot of a card: green, so that it does not run into the frame's wood."""
    p.box(-97, 30, 194, 12, 'g'), p.box(-97, 30, 194, 1, 'G')


def card_picture(kind, blink):
    p = Picture(CW, CH, (96, 56))
    rng = np.random.default_rng(sum(map(ord, kind)))
    lit = 'Y' if blink else 'n'
    if kind == 'mansion1':  # the courtyard gate before the mansion
        sky(p, 'b', 'B', (60, -36))
        hills(p, [0, -6, -2, -10, -4, 0, 2], 'k')
        p.box(-40, -40, 80, 42, 'd'), p.fill(p.inside([(-46, -40), (0, -60), (46, -40)]), 'k')
        windows(p, -38, -36, 76, 34, lit, rng, 8)
        for gx in range(-96, 96, 8):
            p.box(gx, 10, 2, 24, 'k'), p.dot(gx, 9, 's')
        p.box(-97, 30, 194, 12, 'k'), p.box(-97, 20, 194, 2, 'k')
    elif kind == 'mansion2':  # the cursed chambers: a hall lit by candles
        p.box(-97, -57, 194, 98, 'k')
        for col in (-70, -24, 24, 70):
            p.box(col - 6, -56, 12, 96, 'd'), p.box(col - 6, -56, 2, 96, 's')
        for cx in (-47, 0, 47):
            p.ball((cx, -12), 10, 14, 'b' if not blink else 'B', edge=False)
            p.box(cx - 1, -12, 2, 28, 'k')
        for cx in (-47, 47):
            p.box(cx - 2, 18, 4, 6, 'W'), p.ball((cx, 15), 1.5, 2.5, 'RY' if blink else 'rR', edge=False)
        p.box(-97, 30, 194, 12, 'n')
    elif kind == 'toxic1':  # the waste plant's disposal zone
        sky(p, 'k', 'g')
        for tx, th in ((-70, 40), (-30, 56), (20, 46), (64, 36)):
            p.box(tx - 10, -th, 20, th + 30, 'd'), p.box(tx - 10, -th, 20, 3, 's')
            p.box(tx - 2, -th - 14, 4, 14, 'd')
        p.ball((0, 30), 100, 10, 'gGY' if blink else 'gG', edge=False)
        for bx in (-80, -50, 40, 74):
            p.limb([(bx, 24), (bx, 14)], [4, 4], 'nY')
    elif kind == 'toxic2':  # the recycling plant's pipes
        p.box(-97, -57, 194, 98, 'k')
        for k, py in enumerate((-40, -20, 0)):
            p.limb([(-96, py), (96, py + 6)], [4, 4], 'dsW', edge=False)
            p.box(-60 + 40 * k, py - 6, 6, 12, 'n')
        p.ball((0, 34), 100, 12, 'gGY' if blink else 'gG', edge=False)
        p.ball((30, 16), 6, 4, 'gG', edge=False)
    elif kind.startswith('grave'):
        sky(p, 'k', 'b', (-62, -34))
        hills(p, [8, 0, 4, -4, 2, 6, 4], 'k')
        if kind == 'grave1':  # the graveyard
            for gx in range(-84, 90, 18):
                p.stamp('.ddd. ddsdd .ddd. .ddd. .ddd.', gx, 16)
            turf(p)
        elif kind == 'grave2':  # the sepulchre's door
            p.box(-30, -44, 60, 80, 'd'), p.fill(p.inside([(-36, -44), (0, -60), (36, -44)]), 'd')
            p.box(-12, -10, 24, 46, 'k'), p.ball((0, -10), 12, 10, 'k', edge=False)
            p.ball((0, 10), 3, 3, 'rR' if not blink else 'RY', edge=False)
        else:  # the boneyard
            for bx in range(-90, 96, 12):
                p.limb([(bx, 30), (bx + 5, 20)], [2, 1.5], 'sW')
            p.ball((20, 22), 10, 8, 'sW'), p.stamp('k.k', 17, 20)
            turf(p)
    elif kind.startswith('street'):
        sky(p, 'k', 'd' if kind == 'street1' else 'k')
        x = -96
        while x < 96:
            w, h = int(rng.integers(16, 30)), int(rng.integers(26, 70))
            p.box(x, 30 - h, w, h + 10, 'd' if kind == 'street1' else 'k')
            windows(p, x, 30 - h, w, h, lit, rng)
            x += w + 2
        if kind == 'street2':  # the tunnels below
            p.ball((0, 18), 40, 30, 'k', edge=False), p.ball((0, 18), 30, 22, 'd', edge=False)
            p.box(-30, 30, 60, 10, 'n')
        if kind == 'street3':  # the sewers
            p.box(-97, 20, 194, 20, 'g'), p.box(-97, 20, 194, 2, 'G')
        p.box(-97, 36, 194, 6, 'k')
    else:  # the snowy ascent
        sky(p, 'B', 'C')
        hills(p, [-20, -46, -10, -36, -4, -30, -12], 's')
        hills(p, [10, -10, 14, 0, 10, -6, 6], 'W')
        for px in range(-90, 96, 14):
            p.fill(p.inside([(px - 5, 36), (px, 20), (px + 5, 36)]), 'g')
        p.ball((20, -40), 3, 3, 'RY' if blink else 'rR', edge=False)
    return p


def card_frame():
    """A carved wooden frame around the picture, with two nails."""
    p = Picture(CW + 12, CH + 12, (102, 62))
    p.box(-103, -63, CW + 13, CH + 13, 'n')
    p.box(-97, -57, CW + 1, CH + 1, 'k')
    p.line((-102, -62), (101, -62), 'Y'), p.line((-102, -62), (-102, 45), 'Y')
    p.line((101, -62), (101, 45), 'k'), p.line((-102, 45), (101, 45), 'k')
    for nx in (-99, 98):
        p.dot(nx, -59, 'W')
    return p


def car():
    """The hunters' car, loaded for the road."""
    p = Picture(52, 30, (2, 2))
    p.cloth([(2, 10), (44, 10), (46, 20), (0, 20)], 'kdn', folds=2)
    p.cloth([(10, 2), (34, 2), (38, 10), (6, 10)], 'kd')
    p.box(12, 3, 10, 6, 'B'), p.box(24, 3, 10, 6, 'B')
    p.box(42, 13, 4, 3, 'Y')
    for wx in (10, 36):
        p.ball((wx, 21), 5, 5, 'kds')
        p.dot(wx, 21, 'W')
    p.box(4, 0, 10, 3, 'n')  # the trunk on the roof
    return p.outline()


def stamp():
    """The hunters' seal pressed at a slant: a skull over two crossed stakes in a red ring, with no words, so that
    it reads in every language."""
    p = Picture(76, 60, (38, 30))
    p.ball((0, 0), 30, 26, 'r', edge=False)
    p.ball((0, 0), 27, 23, 'R', edge=False)
    p.ball((0, 0), 24, 20, 'r', edge=False)
    for side in (-1, 1):
        p.limb([(-16 * side, 14), (16 * side, -12)], [2.2, 1.2], 'nY', edge=False)
    p.ball((0, -3), 10, 9, 'sW')
    p.box(-6, 4, 13, 6, 's')
    p.ball((-4, -4), 3, 3, 'k', edge=False), p.ball((4, -4), 3, 3, 'k', edge=False)
    p.fill(p.inside([(0, 0), (-2, 4), (2, 4)]), 'k')
    for tx in (-4, -1, 2, 5):
        p.line((tx, 6), (tx, 9), 'k')
    crack = noise((60, 76), 'stamp')
    p.px[(crack > .9) & (p.px == 12)] = 4
    return p.outline()


def sprites():
    yield Sprite('spr_mission_map_bg', [valley_map()], bleed=True)
    yield Sprite('spr_mission_paper', [parchment(384, 216, 'paper')], bleed=True)
    yield Sprite('spr_map_marker', [marker(k) for k in range(4)], rate=1)
    yield Sprite('spr_icon_unknown', [unknown()])
    yield Sprite('spr_map_card', [card_frame()], bleed=True)
    for name in ('mansion1', 'mansion2', 'toxic1', 'toxic2', 'grave1', 'grave2', 'grave3', 'street1', 'street2',
                 'street3', 'mountain1'):
        yield Sprite(f'spr_map_{name}', [card_picture(name, False), card_picture(name, True)], rate=1, bleed=True)
    yield Sprite('spr_map_car', [car()])
    yield Sprite('spr_mission_complete', [stamp()])
