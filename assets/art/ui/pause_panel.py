"""The pause panel: a picture of where the run stands (the hub, the training yard, each mission's land and the
hell portal), the stone caps of the band that carries the level's name, and the score icon of the score row."""
import math

import numpy as np
from mkart import Picture, Sprite

W, H = 192, 66


def sky(p, top, low, split=.55):
    """A sky that dithers from its upper colour into its lower one."""
    p.box(-97, -1, 194, H + 1, top)
    for k in range(8):
        p.box(-97, H * split * k / 8, 194, H, low, density=(k + 1) / 9)


def ridge(p, heights, ramp, base=H):
    """A silhouette through evenly spaced heights, filled down to the picture's foot."""
    n = len(heights) - 1
    points = [(-96 + 192 * i / n, h) for i, h in enumerate(heights)] + [(96, base + 1), (-96, base + 1)]
    p.fill(p.inside(points), ramp[0])
    if len(ramp) > 1:
        for (ax, ay), (bx, by) in zip(points[:n], points[1:n + 1]):
            p.line((ax, ay), (bx, by), ramp[1])


def moon(p, x, y, r, ramp='sW'):
    p.ball((x, y), r, r, ramp, edge=False)


def house(p, x, w, h, roof, wall='d', lit='Y', seed=0):
    ground = 58
    p.box(x, ground - h, w, h + 8, wall)
    p.fill(p.inside([(x - 2, ground - h), (x + w / 2, ground - h - roof), (x + w + 2, ground - h)]), 'k')
    rng = np.random.default_rng(seed)
    for wx in range(int(x) + 3, int(x + w) - 3, 6):
        for wy in range(int(ground - h) + 4, ground - 4, 8):
            p.box(wx - 1, wy - 1, 3, 4, lit if rng.random() < .45 else 'k')


def hub():
    p = Picture(W, H, (W // 2, 0))
    sky(p, 'b', 'B')
    moon(p, 58, 14, 7)
    ridge(p, [40, 34, 38, 30, 36, 33, 40], 'k')
    house(p, -46, 40, 26, 14, seed=1)
    p.box(-12, 20, 24, 40, 'd')  # the keep
    for k in range(-12, 12, 6):
        p.box(k, 16, 4, 5, 'd')
    p.box(-3, 44, 6, 16, 'n')
    house(p, 22, 34, 20, 12, seed=2)
    p.box(-97, 58, 194, 10, 'k')
    p.line((-96, 58), (96, 58), 'n')
    for fx in (-62, 4, 70):
        p.limb([(fx, 58), (fx, 50)], [1, 1], 'n', edge=False)
        p.ball((fx, 48), 2, 3, 'RY', edge=False)
    return p


def tutorial():
    """The training yard at night, as its rooms are: a clouded moon over blue hills and a far spire, a lamp on
    its post, straw dummies on poles, grass over the flagstones and the yard's stone walls at either end."""
    p = Picture(W, H, (W // 2, 0))
    sky(p, 'k', 'b', .6)
    for x, y in ((-84, 6), (-40, 12), (-6, 4), (22, 10), (-64, 22)):
        p.dot(x, y, 's' if x % 3 else 'd')
    moon_at = (54, 17)
    p.fill(np.hypot(p.x - moon_at[0], p.y - moon_at[1]) < 16, 'b')         # the moon, its halo and a cloud over it
    p.fill(np.hypot(p.x - moon_at[0], p.y - moon_at[1]) < 13, 'B', .25)
    moon(p, *moon_at, 8, 'BsWW')
    p.stamp('.s.\nss.', moon_at[0] + 1, moon_at[1] - 2)
    p.fill((abs(p.y - moon_at[1] - 3) < 1.6 - abs(p.x - moon_at[0] - 4) / 20), 'b')
    p.fill((abs(p.y - moon_at[1] - 1.5) < .6) & (abs(p.x - moon_at[0] - 2) < 14), 'B')
    hills = 36 + 3 * np.sin(p.x * .07) + 2 * np.sin(p.x * .21 + 1)
    p.fill(p.y > hills, 'b', .5)
    p.fill(p.y > hills + 5, 'k', .5)
    p.box(-18, 26, 9, 14, 'k')                                          # a far chapel and its spire
    p.fill(p.inside([(-19, 27), (-13.5, 9), (-8, 27)]), 'k')
    p.box(-30, 31, 12, 9, 'k')
    p.fill(p.inside([(-31, 32), (-24, 27), (-17, 32)]), 'k')
    p.dot(-14, 30, 'n')
    lamp = (-30, 32)
    p.fill(np.hypot(p.x - lamp[0], p.y - lamp[1]) < 8, 'n', .3)        # the lamp and its glow
    p.limb([(lamp[0], 56), (lamp[0], lamp[1] + 3)], [.8, .8], 'ds')
    p.box(lamp[0] - 3, lamp[1] - 4, 6, 2, 'd')
    p.box(lamp[0] - 2, lamp[1] - 2, 4, 4, 'Y')
    p.dot(lamp[0], lamp[1] - 1, 'W')
    p.box(lamp[0] - 3, lamp[1] + 2, 6, 1.5, 'd')
    p.limb([(36, 56), (36, 41)], [.7, .7], 'n', edge=False)            # a plank on its posts
    p.limb([(62, 56), (62, 41)], [.7, .7], 'n', edge=False)
    p.box(30, 39, 38, 2, 'n')
    p.line((30, 39), (67, 39), 'Y')
    for dx in (-60, 6):                                                 # straw dummies on their poles
        p.limb([(dx, 57), (dx, 34)], [1, 1], 'n', edge=False)
        p.limb([(dx - 8, 40), (dx + 8, 40)], [1, 1], 'n', edge=False)
        p.ball((dx, 39), 5, 7, 'nnY')
        p.ball((dx, 28), 4, 4, 'nnY')
        p.stamp('k.k', dx - 1, 27)
    p.box(-97, 56, 194, 12, 'd')                                        # flagstones under the grass
    p.line((-96, 61), (96, 61), 'k')
    for k in range(-96, 96, 12):
        p.line((k, 57), (k, 60), 'k')
        p.line((k + 6, 62), (k + 6, 65), 'k')
    p.box(-97, 55, 194, 2, 'g')
    for k in range(-96, 96, 3):
        p.line((k, 55), (k + (k % 2), 53 - (k * 7) % 3), 'G' if k % 9 else 'Y')
    for x0 in (-97, 86):                                                # the yard's stone walls
        p.box(x0, -1, 11, H + 1, 'd')
        for y in range(0, H, 8):
            p.line((x0 + 1, y), (x0 + 10, y), 'k')
            p.line((x0 + 1 + (y // 8) % 2 * 5, y), (x0 + 1 + (y // 8) % 2 * 5, y + 7), 'k')
        p.line((x0 + (10 if x0 < 0 else 1), -1), (x0 + (10 if x0 < 0 else 1), H), 's')
    return p


def hell():
    p = Picture(W, H, (W // 2, 0))
    sky(p, 'k', 'r', .35)
    for k in range(6):
        p.box(-97, 40 + k * 3, 194, 30, 'R', density=(k + 1) / 7)
    ridge(p, [30, 46, 26, 44, 36, 20, 42, 28, 46], 'kr')
    p.ball((0, 40), 16, 20, 'mMW')  # the portal
    p.ball((0, 40), 9, 13, 'kmM', edge=False)
    for x0 in (-70, -36, 36, 70):
        p.limb([(x0, 60), (x0 + 4, 42), (x0 - 2, 30)], [4, 3, 1], 'kr')
    p.box(-97, 60, 194, 8, 'k')
    return p


def mansion():
    p = Picture(W, H, (W // 2, 0))
    sky(p, 'k', 'b')
    moon(p, -60, 14, 8, 'sW')
    p.box(-50, 18, 100, 42, 'd')
    p.fill(p.inside([(-54, 18), (0, 2), (54, 18)]), 'k')
    for tx in (-56, 44):
        p.box(tx, 8, 12, 52, 'd')
        p.fill(p.inside([(tx - 2, 8), (tx + 6, -2), (tx + 14, 8)]), 'k')
    rng = np.random.default_rng(3)
    for wx in range(-44, 46, 10):
        for wy in (24, 38):
            p.box(wx, wy, 4, 7, 'Y' if rng.random() < .4 else 'k')
    p.box(-5, 46, 10, 14, 'k')
    p.box(-97, 58, 194, 10, 'k')
    for gx in range(-96, 96, 4):  # iron fence
        p.line((gx, 50), (gx, 60), 's')
    return p


def toxic():
    p = Picture(W, H, (W // 2, 0))
    sky(p, 'g', 'G', .5)
    ridge(p, [34, 30, 36, 32, 38], 'd')
    for cx, ch in ((-60, 30), (-20, 24), (36, 34), (70, 20)):  # factory stacks
        p.box(cx - 4, 60 - ch - 10, 8, ch + 10, 'd')
        p.ball((cx + 3, 60 - ch - 16), 6, 4, 'sW', edge=False)
    p.box(-97, 54, 194, 14, 'g')
    for k in range(0, 194, 7):
        p.line((-96 + k, 56 + (k % 3)), (-92 + k, 56 + (k % 3)), 'G')
    for bx in (-34, 10, 52):  # leaking drums
        p.box(bx, 46, 8, 10, 'n')
        p.line((bx, 49), (bx + 8, 49), 'Y')
    return p


def river():
    """The acid river at night: a ferry with its lantern and silent ferryman between drowned trees."""
    p = Picture(W, H, (W // 2, 0))
    sky(p, 'k', 'b', .7)
    moon(p, 56, 12, 6, 'sW')
    ridge(p, [34, 30, 36, 31, 38, 33, 35], 'k')
    for tx, lean in ((-84, -4), (-66, 3), (74, 4)):  # drowned trees on the banks
        p.limb([(tx, 46), (tx + lean, 30), (tx + 2 * lean, 22)], [2.5, 1.5, .8], 'k')
        p.limb([(tx + lean, 32), (tx + lean + 8, 26)], [1, .6], 'k')
    p.box(-97, 44, 194, 24, 'g')
    for k in range(4):
        p.box(-97, 44 + k * 5, 194, 5, 'k', density=.45 - k * .1)
    for k in range(0, 194, 9):  # glints on the slow current
        wy = 48 + (k * 7) % 15
        p.line((-96 + k, wy), (-92 + k, wy), 'Y' if k % 27 == 0 else 'G')
    p.fill(p.inside([(-34, 46), (26, 46), (20, 53), (-28, 53)]), 'n')  # the ferry
    p.line((-34, 46), (26, 46), 'Y')
    p.cloth([(-10, 46), (-6, 30), (-2, 30), (2, 46)], 'kd')  # the ferryman, hooded
    p.ball((-4, 28), 3, 3, 'kd', edge=False)
    p.limb([(0, 33), (20, 60)], [1, 1], 'n', edge=False)  # his pole, down into the acid
    p.limb([(-30, 46), (-30, 37)], [.6, .6], 'n', edge=False)
    p.ball((-30, 35), 2, 2.5, 'RY', edge=False)  # the lantern at the bow
    return p


def grave():
    p = Picture(W, H, (W // 2, 0))
    sky(p, 'k', 'd')
    moon(p, 40, 16, 10, 'sW')
    ridge(p, [46, 42, 44, 40, 45], 'k')
    p.limb([(-70, 60), (-66, 34), (-58, 22)], [3, 2, 1], 'k')  # a bare tree
    p.limb([(-66, 36), (-78, 26)], [1.5, .8], 'k')
    p.limb([(-62, 30), (-48, 26)], [1.5, .8], 'k')
    for gx, gh in ((-30, 12), (-10, 9), (10, 14), (30, 10), (56, 12), (78, 8)):
        p.ball((gx, 60 - gh), 5, 4, 'ds')
        p.box(gx - 5, 60 - gh, 10, gh, 's')
        p.line((gx, 60 - gh + 2), (gx, 60 - gh + 6), 'd')
    p.box(-97, 58, 194, 10, 'k')
    return p


def street():
    p = Picture(W, H, (W // 2, 0))
    sky(p, 'b', 'm', .6)
    rng = np.random.default_rng(5)
    x = -96
    while x < 96:
        w, h = int(rng.integers(16, 30)), int(rng.integers(22, 44))
        house(p, x, w, h, 0, wall='k', lit='Y', seed=int(rng.integers(100)))
        x += w + 2
    p.box(-97, 58, 194, 10, 'd')
    p.line((-96, 58), (96, 58), 's')
    for lx in (-50, 20, 80):  # street lamps
        p.limb([(lx, 58), (lx, 38)], [1, 1], 'k', edge=False)
        p.ball((lx, 37), 3, 2, 'YW', edge=False)
    return p


def mountain():
    p = Picture(W, H, (W // 2, 0))
    sky(p, 'B', 'C')
    ridge(p, [40, 14, 30, 6, 26, 18, 38], 'sW')
    ridge(p, [50, 38, 46, 34, 48, 40, 52], 'd')
    for px in range(-90, 96, 14):  # pines
        p.fill(p.inside([(px - 5, 60), (px, 44), (px + 5, 60)]), 'g')
    p.box(-97, 60, 194, 8, 'W')
    return p


def band_caps():
    """The two stone ends of the name band, each 40 px wide, the band itself lying between them."""
    frames = []
    for right in (False, True):
        p = Picture(40, 18, (40, 0))
        for k in range(40):
            u = k / 39 if not right else 1 - k / 39
            top = 4 + round(4 * (1 - u) ** 2)
            p.box(-41 + k, top - 1, 1, 18 - 2 * top + 2, 'd' if u > .15 else 's')
        p.line((-40, 0), (-1, 0), 's')
        p.line((-40, 17), (-1, 17), 'k')
        gem = -8 if not right else -32
        p.ball((gem, 8.5), 3, 3, 'rRW')
        frames.append(p.outline())
    return frames


def score_icon():
    p = Picture(12, 12, (0, 11))
    p.ball((6, -5.5), 5, 5, 'nYW')
    p.stamp('.W. WYW .W.', 4, -8)
    return p.outline()


def sprites():
    for name, paint in (('hub', hub), ('tutorial', tutorial), ('hell', hell), ('mansion', mansion),
                        ('toxic', toxic), ('river', river), ('grave', grave), ('street', street), ('mountain', mountain)):
        yield Sprite(f'spr_menu_pause_{name}', [paint()], bleed=True)
    yield Sprite('spr_menu_pause_frame1', band_caps(), bleed=True)
    yield Sprite('spr_bonus_score12', [score_icon()], bleed=True)
