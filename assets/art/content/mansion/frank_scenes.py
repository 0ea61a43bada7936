"""The pieces of the generator room's approach: the awakening on the slab (the machinery behind, the iron
straps in front, all drawn at one origin 64 px above the chamber floor), the battery
panel of the test chamber and its sockets, the lab hand who runs for the door, and the storm over the roof
walk with the generator house across the grounds.
"""
import math

import numpy as np

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, bolt, cycle, mix, noise, replace, stride, turned

SLAB_TOP = 20        # the slab's top, below the origin; the chamber floor is 64 below it
FLOOR = 64


def machinery(i):
    """0-24 the coils charge from the bottom up, 25 the full flare, 26-29 the current drains away."""
    pic = Picture(200, 160, (100, 88))
    charge = min(1, i / 24) if i <= 25 else max(0, 1 - (i - 25) / 4)
    flare = i == 25
    for side in (-1, 1):
        cx = side * 70
        pic.box(cx - 9, FLOOR - 8, 18, 8, 'd')                                  # the plinth
        pic.cloth([(cx - 5, -40), (cx + 5, -40), (cx + 7, FLOOR - 8), (cx - 7, FLOOR - 8)], 'kdds', folds=1)
        lit = -40 + (FLOOR - 8 + 40) * (1 - charge)
        for y in range(-36, FLOOR - 10, 4):                                      # copper windings
            pic.line((cx - 6, y), (cx + 6, y + 1), 'Y' if y >= lit else 'n')
        pic.ball((cx, -46), 11, 5, 'kdsW' if charge < .6 else 'bBCW')            # the toroid crown
        if charge > .3:
            pic.dot(cx, -50, 'W')
    if charge > .55:
        bolt(pic, (-62, -48), (0, -70 + 8 * math.sin(i)), seed=i, jag=4, core='W', glow='C')
        bolt(pic, (62, -48), (0, -70 + 8 * math.cos(i)), seed=i + 40, jag=4, core='W', glow='B' if i % 2 else 'C')
    if flare:
        pic.ball((0, -66), 9, 9, 'CW', edge=False)
    # The cables down to the slab and the slab itself, grey stone on iron legs.
    for side in (-1, 1):
        pic.line((side * 62, -40), (side * 30, SLAB_TOP - 2), 'k')
        pic.line((side * 61, -40), (side * 29, SLAB_TOP - 2), 'd')
    for x in (-30, 26):
        pic.box(x, SLAB_TOP + 6, 5, FLOOR - SLAB_TOP - 6, 'kd' [x > 0])
    pic.box(-36, SLAB_TOP, 72, 7, 'd')
    pic.box(-36, SLAB_TOP, 72, 2, 's')
    return pic.outline()


def straps(i):
    """0-5 the iron straps hold it down and spark; 6-9 they burst and fly."""
    pic = Picture(120, 100, (60, 50))
    for k, x in enumerate((-18, 2, 20)):
        if i < 6:
            pic.box(x, SLAB_TOP - 16, 4, 18, 'kds' [1 + (i + k) % 2])
            pic.dot(x + 1, SLAB_TOP - 16, 'W')
        else:
            t = (i - 5) / 4
            a = (-1 if k % 2 else 1) * t * 1.2
            p0 = (x + (k - 1) * 24 * t, SLAB_TOP - 16 - 30 * t + 20 * t * t)
            p1 = (p0[0] + 10 * math.sin(a), p0[1] + 10 * math.cos(a))
            pic.line(p0, p1, 'd')
            pic.line((p0[0] + 1, p0[1]), (p1[0] + 1, p1[1]), 's')
    return pic.outline()


def panel(lit):
    pic = Picture(38, 30, (19, 15))
    pic.box(-16, -12, 32, 24, 'k')
    pic.box(-15, -11, 30, 22, 'd')
    pic.box(-15, -11, 30, 2, 's')
    for k in range(4):
        x = -13 + 7 * k
        pic.box(x, -6, 5, 12, 'k')
        if k < lit:
            pic.box(x + 1, -5, 3, 10, 'Y' if lit < 4 else 'G')
            pic.dot(x + 2, -4, 'W')
    pic.box(-4, -10, 8, 3, 'r' if lit < 4 else 'G')
    return pic.outline()


def socket(full):
    pic = Picture(16, 20, (8, 10))
    pic.box(-6, -8, 12, 16, 'k')
    pic.box(-5, -7, 10, 14, 'd')
    pic.box(-3, -5, 6, 10, 'k')
    if full:
        pic.box(-3, -5, 6, 10, 'n')
        pic.box(-2, -5, 4, 10, 'Y')
        pic.box(-3, -6, 6, 2, 'r')
        pic.dot(-1, -2, 'W')
    return pic.outline()


BODY = BipedBody(thigh=7.5, shin=7.5, spine=10, neck=2.5, upper_arm=5.5, forearm=5.5, shoulder_width=3)


def lab_hand(t, leaving=0.0):
    """A lab hand in a stained white coat, bald, round goggles pushed up, running hunched with his arms up."""
    pic = Picture(32, 40, (16, 22))
    feet = (stride(t, 8, 4, 14.5), stride((t + .5) % 1, 8, 4, 14.5))
    pose = BipedPose(hip=(0, 0), lean=24, nod=8, feet=feet, hands=((4, -6), (7, -4)))
    r = biped(pose, BODY)
    pic.limb([r.hip, r.knees[0], r.feet[0]], [2, 1.6, 1.4], 'kdd')
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [1.6, 1.4, 1.2], 'dss')
    pic.cloth([(r.chest[0] - 4, r.chest[1] - 1), (r.chest[0] + 4, r.chest[1]), (r.hip[0] + 5, r.hip[1] + 6),
               (r.hip[0] - 5, r.hip[1] + 7)], 'sWW', folds=1)
    pic.line((r.chest[0] + 1, r.chest[1] + 2), (r.hip[0] + 2, r.hip[1] + 4), 'r')   # a stain down the front
    pic.limb([r.hip, r.knees[1], r.feet[1]], [2.2, 1.8, 1.5], 'kdd')
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [1.8, 1.5, 1.3], 'sWW')
    hx, hy = r.head[0] + 1, r.head[1] - 2
    pic.ball((hx, hy), 3.4, 3.2, 'nRY')
    pic.stamp('.kk. kBBk .kk.', hx - 2, hy - 5)
    pic.dot(hx + 2, hy, 'k')
    pic.outline()
    if leaving:
        pic.recolour({c: 'k' for c in 'dsWnRYBr'}, pic.bayer < leaving)
        pic.px[(pic.bayer + .2 < leaving) & pic.solid()] = 255
    return pic


def storm():
    """A night of rain over the mansion's grounds: a sky deepening to a full blue at the horizon, ragged
    clouds lit from above by the moon in its halo, low hills along the bottom."""
    w, h = 384, 208
    pic = Picture(w, h, (0, 0))
    n = noise((h, w), 'storm')
    x, y = pic.x, pic.y
    pic.fill(y >= 0, 'k')
    pic.fill(y >= 0, 'b', np.clip(np.floor((y - 4) / 16) / 6, 0, 1))
    for sx, sy, c in ((20, 12, 'd'), (140, 8, 's'), (196, 20, 'B'), (250, 6, 'd'), (360, 16, 's'), (64, 26, 'd'),
                      (110, 4, 'B')):
        pic.dot(sx, sy, c)
    d = np.hypot(x - 252, y - 52)
    pic.fill(d < 44, 'B', .06)
    pic.fill(d < 32, 'B', .13)
    seas = -.22 * (np.sin(x * .33 + 2 * np.sin(y * .2)) * np.sin(y * .29 + np.sin(x * .2)) > .55)
    pic.ball((252, 52), 19, 19, 'BsWW', edge=False, dither=.7, grain=seas + .1)
    for cx, cy, rx, ry in ((80, 40, 96, 6), (250, 66, 60, 4), (300, 92, 110, 5), (110, 110, 120, 5)):
        for dx in (-w, 0, w):
            d = ((x - cx - dx) / rx) ** 2 + ((y - cy) / ry) ** 2 + (n - .5) * .8 + .3 * np.sin(x * .11)
            bank = d < 1
            pic.fill(np.roll(bank, -1, 0), 'B')                    # the moonlit crown
            pic.fill(bank, 'b')
            pic.fill(bank & (y < cy - 1), 'B', .25)               # lit from above
            pic.fill(bank & (y > cy + 1), 'k', .5)                # the rain-heavy underside
    hills = 150 + 6 * np.sin(x * .02) + 3 * np.sin(x * .07 + 1)
    pic.fill(y > hills, 'k', .5)
    return pic


def generator_house():
    """The generator house across the grounds, black against the storm: a long block under slate gables, the
    ridges edged by the moon, its tower with the lightning mast that feeds the dynamos, and a few lit
    windows in its dim stone."""
    w, h = 384, 208
    pic = Picture(w, h, (0, 0))
    x, y = pic.x, pic.y
    # The generator house: a long block under slate gables, its tower and mast in the middle.
    roof = np.full(w, 184.0)
    for x0, x1, top in ((0, 96, 164), (96, 176, 172), (224, 304, 166), (304, 384, 174)):
        mid = (x0 + x1) / 2
        for i in range(x0, x1):
            roof[i] = min(roof[i], top + abs(i - mid) * .5)
    for i in range(176, 224):
        roof[i] = min(roof[i], 104 + abs(i - 199.5) * .9 if abs(i - 199.5) < 22 else 126)
    ridge = roof[np.clip(x.astype(int), 0, w - 1)]
    house = (y >= ridge) & (x > 12) & (x < 372)
    pic.fill(house, 'k')
    pic.fill(house & ((y.astype(int) - 2) % 5 == 0) & (y < 184) & ((x < 178) | (x > 221)), 'b', .25)  # slates
    pic.fill(house & ~np.roll(house, 1, 0), 'd')                  # the ridges, edged by the moon
    row = np.floor((y - 184) / 8)
    stone = house & (y >= 184) & ((y - 184) % 8 < 7) & ((x + 8 * (row % 2)) % 16 >= 1)
    stone |= (np.abs(x - 199.5) < 21) & (y > 127) & ((y - 128) % 8 < 7) & ((x + 8 * (np.floor((y - 128) / 8) % 2)) % 16 >= 1)
    pic.fill(stone, 'b', .25)                                     # the walls' dim stone
    pic.box(178, 126, 1, 82, 'd', .5)
    pic.box(199, 86, 1, 19, 'd')                                  # the lightning mast
    pic.fill(np.hypot(x - 199.5, y - 85) < 9, 'c', .25)
    pic.ball((199.5, 85), 2.5, 2.5, 'cCW', edge=False)
    for wx, wy in ((30, 190), (120, 192), (190, 140), (206, 160), (262, 188), (352, 194)):
        pic.box(wx, wy, 4, 6, 'n')
        pic.box(wx + 1, wy + 1, 2, 4, 'Y', .5)
    return pic


def sprites():
    yield Sprite('spr_frank_intro_bg', [machinery(i) for i in range(30)], box=(-80, -60, 80, FLOOR))
    yield Sprite('spr_frank_intro_fg', [straps(i) for i in range(10)], box=(-30, -10, 30, SLAB_TOP))
    yield Sprite('spr_mansion_battery_panel', [panel(k) for k in range(5)], box=(-16, -12, 16, 12))
    yield Sprite('spr_mansion_battery_slot', [socket(f) for f in (False, True)], box=(-6, -8, 6, 8))
    yield Sprite('spr_mansion_lab_run', [lab_hand(i / 8) for i in range(8)], box=(-6, -14, 7, 17), rate=12)
    yield Sprite('spr_mansion_lab_run_exit', [lab_hand(0, leaving=(i + 1) / 6) for i in range(6)], box=(-6, -14, 7, 17))
    yield Sprite('spr_mansion_frank_sky', [storm()], box=(0, 0, 384, 208), bleed=True)
    yield Sprite('spr_mansion_frank_house', [generator_house()], box=(0, 0, 384, 208), bleed=True)
