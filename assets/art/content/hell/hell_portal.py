"""The hidden hell portal and the hell area behind it.

The sealed orb floats in a ring of black iron on a horned plinth; its origin is the orb's middle less 5 px, so that
the portal it opens into (top-left origin, a 16 x 32 box standing on the floor 21 px under the orb's origin) has
its mouth on the point 7.5 px in and 15.5 px down. The stone head is a horned demon's face 64 px wide whose mouth,
32 px in and 28 px down, drops the map scroll. Lava columns are 32 px wide and tile upward; a pool is one 16-px
tile of surface that the room stretches.
"""
import math

import numpy as np

from mkart import Picture, Sprite, fire, noise


def pearl_bg(crack):
    """The iron ring and horned plinth behind the orb; the frame number carries the cracks, the ring stays."""
    pic = Picture(40, 40, (20, 15))
    ring = (np.hypot(pic.x, pic.y - 5) < 14) & (np.hypot(pic.x, pic.y - 5) >= 11)
    pic.fill(ring, 'd')
    pic.fill(ring & (pic.y < 2) & (pic.x < 0), 's')
    for a in range(0, 360, 45):                                                     # rivets
        pic.dot(12.5 * math.cos(math.radians(a)), 5 + 12.5 * math.sin(math.radians(a)), 'k' if a % 90 else 'r')
    pic.cloth([(-9, 17), (9, 17), (12, 21), (-12, 21)], 'kdd')                      # the plinth
    pic.limb([(-10, 17), (-15, 10), (-16, 3)], [2, 1.5, .6], 'dsW')                 # horns
    pic.limb([(10, 17), (15, 10), (16, 3)], [2, 1.5, .6], 'dsW')
    pic.line((-12, 20), (11, 20), 'k')
    return pic.outline()


def pearl(frame):
    """The orb: a swirl of red and magenta under glass, two pictures to flicker, cracked at frames 2-3 and 4-5."""
    crack, phase = frame // 2, frame % 2
    pic = Picture(40, 40, (20, 15))
    r = np.hypot(pic.x, pic.y - 5)
    a = np.arctan2(pic.y - 5, pic.x)
    swirl = np.sin(a * 3 + r * .6 + phase * math.pi) > 0
    inside = r < 10.5
    pic.fill(inside, 'm')
    pic.fill(inside & swirl, 'r')
    pic.fill(inside & swirl & (r < 6), 'R')
    pic.fill(r < 2.5, 'Y' if phase else 'R')
    pic.dot(-4, 0, 'W')
    pic.dot(-5, 1, 'M')
    if crack >= 1:
        for p, q in [((-2, -4), (1, 2)), ((1, 2), (-1, 7)), ((1, 2), (6, 4))]:
            pic.line(p, q, 'W')
    if crack >= 2:
        for p, q in [((-7, 4), (-2, 9)), ((3, -3), (8, 0)), ((-1, 7), (2, 13)), ((-7, 4), (-9, 0))]:
            pic.line(p, q, 'W')
    return pic


def portal(t, opening=1.0):
    """The open way: a ring of flames around a black hole with a slow red whirl; `opening` 0..1 grows it."""
    pic = Picture(40, 48, (12, 8))
    cx, cy = 8, 16
    rx, ry = 9 * opening + .5, 15 * opening + .5
    d = np.hypot((pic.x - cx) / rx, (pic.y - cy) / ry)
    a = np.arctan2(pic.y - cy, pic.x - cx)
    whirl = np.sin(a * 2 - d * 5 + t * math.tau) > .3
    pic.fill(d < 1, 'k')
    pic.fill((d < .9) & whirl, 'r')
    pic.fill((d < .45) & whirl, 'm')
    tongues = 1.1 + .22 * np.sin(a * 7 + t * math.tau * 2) + .1 * np.sin(a * 13 - t * math.tau * 3)
    rim = (d >= .95) & (d < tongues)
    pic.fill(rim, 'r')
    pic.fill(rim & (d < 1.08), 'R')
    pic.fill(rim & (d < 1.0) & (pic.y < cy), 'Y')
    return pic


def lever(lit, spent=False):
    """A black iron lever with a horned knob of red glass on a skull-plate base."""
    pic = Picture(24, 40, (12, 18))
    pic.ball((0, 5), 6, 3.2, 'kdd')
    pic.dot(-2, 5, 'r' if not spent else 'k')
    pic.dot(2, 5, 'r' if not spent else 'k')
    angle = -60 if spent else 60
    hx, hy = math.cos(math.radians(angle)) * 12, -math.sin(math.radians(angle)) * 12
    pic.limb([(0, 4), (hx * .5, 4 + hy * .5), (hx, 4 + hy)], [1, 1, 1], 'kdd')
    knob = ('rRY' if lit else 'rrR') if not spent else 'kkd'
    pic.ball((hx, 4 + hy), 2.4, 2.4, knob)
    pic.limb([(hx - 2, 3 + hy), (hx - 3, hy)], [.8, .5], 'ds')
    pic.limb([(hx + 2, 3 + hy), (hx + 3, hy)], [.8, .5], 'ds')
    return pic.outline()


def bowl():
    """The fire bowl on its tripod, drawn by the room; the flame stands on its rim."""
    pic = Picture(24, 24, (12, 2))
    pic.cloth([(-10, 0), (10, 0), (7, 6), (-7, 6)], 'kdds', folds=1)
    pic.line((-10, 0), (9, 0), 's')
    for sx in (-6, 0, 6):
        pic.limb([(sx * .6, 6), (sx, 19)], [1, .8], 'kd')
    pic.dot(-4, 3, 'r')
    pic.dot(4, 3, 'r')
    return pic.outline()


def flame(i):
    return fire(.1 + .4 * i, width=14, height=22, ramp='rRYW', seed=11)


def head(look):
    """A horned demon's face in black stone: shut, its jaw dropped open, or its eyes dead for good."""
    pic = Picture(72, 64, (4, 6))
    pic.ball((32, 24), 20, 19, 'kdds', dither=.4)
    pic.limb([(15, 12), (7, 4), (5, -2)], [4, 3, 1], 'kdsW')                              # horns
    pic.limb([(49, 12), (57, 4), (59, -2)], [4, 3, 1], 'kdsW')
    pic.cloth([(18, 14), (30, 17), (30, 20), (18, 18)], 'kd')                             # brows
    pic.cloth([(46, 14), (34, 17), (34, 20), (46, 18)], 'kd')
    eye = {0: 'R', 1: 'Y', 2: 'k'}[look]
    pic.ball((24, 21), 3, 2, 'k')
    pic.ball((40, 21), 3, 2, 'k')
    pic.box(23, 20, 2, 2, eye)
    pic.box(39, 20, 2, 2, eye)
    pic.line((30, 24), (32, 30), 'k')                                                     # the nose
    pic.line((34, 24), (32, 30), 'k')
    if look == 1:
        pic.ball((32, 34), 9, 7, 'k')                                                     # the jaw dropped
        pic.ball((32, 36), 6, 3, 'r')
        for tx in (25, 29, 35, 39):
            pic.line((tx, 28), (tx, 31), 'W')
    else:
        pic.line((22, 33), (42, 33), 'k')
        for tx in (25, 29, 35, 39):
            pic.line((tx, 32), (tx, 34), 's')
    pic.cloth([(18, 40), (46, 40), (42, 48), (22, 48)], 'kdd')                            # the chin on its block
    pic.box(12, 48, 40, 7, 'd')
    pic.line((12, 48), (51, 48), 's')
    return pic.outline()


def exit_gate(i):
    """The way out: a ribbed arch of bone around red light that pulses up through it."""
    pic = Picture(44, 64, (6, 8))
    inside = ((pic.x - 16) / 11) ** 2 + ((pic.y - 20) / 18) ** 2 < 1
    inside |= (pic.y >= 20) & (pic.y < 48) & (abs(pic.x - 16) < 11)
    band = ((pic.y + i * 3) // 6) % 2 == 0
    pic.fill(inside, 'r')
    pic.fill(inside & band, 'R')
    pic.fill(inside & (pic.y > 38), 'Y')
    for k in range(7):                                                                  # the ribs of the arch
        a = math.radians(180 - 30 * k)
        pic.limb([(16 + 11 * math.cos(a), 20 - 18 * math.sin(a)), (16 + 15 * math.cos(a), 20 - 21 * math.sin(a))],
                 [1.6, 1.1], 'dsW')
    pic.limb([(3, 22), (3, 47)], [2.5, 2.5], 'kds')
    pic.limb([(29, 22), (29, 47)], [2.5, 2.5], 'kds')
    return pic.outline()


def lava_column():
    """A tall tile of the fire sea far behind the area, seamless up and down: a dark crust dithered with the red of
    the melt under it, brighter where the flow runs, a few hot veins and glints. It stays dark and low in contrast,
    so that the figures and the far rock in front of it read against it."""
    pic = Picture(32, 64, (0, 0))
    t = math.tau / 64
    flow = np.sin(pic.x * .2 + np.sin(pic.y * t) * 2.2 + pic.y * t * 2)             # the slow rolls of the flow
    swell = np.sin(pic.y * t * 3 + pic.x * .35) * .5 + .5
    heat = (flow * .5 + .5) * .7 + swell * .3 + (noise((64, 32), 7) - .5) * .25
    level = np.quantile(heat, (.35, .65, .88, .96, .99))                              # shares of the tile, not values
    pic.px[:, :] = 0                                                                 # cooled crust
    pic.fill(heat > level[0], 'r', .25)
    pic.fill(heat > level[1], 'r', .5)
    pic.fill(heat > level[2], 'r')
    pic.fill((heat > level[3]) & (np.abs(flow) < .5), 'R', .5)                       # the hot veins
    pic.fill(heat > level[4], 'Y', .5)                                               # a glint here and there
    return pic


def lava_pool(roll):
    """A 16-px tile of molten surface, seamless left to right: a white-hot crest that swells and runs east over
    glowing melt, plates of dark crust drifting with it, the heat sinking to a red glow below. Eight rolls make one
    turn of the surface, two pixels apart."""
    pic = Picture(16, 16, (0, 0))
    t = math.tau / 16
    x = pic.x - roll * 2
    crest = 2 + np.sin(x * t) * 1.2 + np.sin(x * t * 2 + 1) * .6                      # the surface's height
    depth = pic.y - crest
    melt = np.sin(x * t + pic.y * .7) * .5 + np.sin(x * t * 3 - pic.y * 1.3 + 2) * .5   # the churn below
    pic.px[depth >= 0] = 12
    pic.px[(depth >= 0) & (melt > .35)] = 14
    pic.px[(depth > 3) & (melt < -.45)] = 4                                               # crust plates
    pic.px[(depth > 9) & (melt < .1)] = 4
    pic.px[(depth >= 0) & (depth < 1.2)] = 14
    pic.px[(depth >= 0) & (depth < .6) & (np.sin(x * t * 2) > .3)] = 15                # the white-hot lip
    return pic


def sprites():
    yield Sprite('spr_hell_portal_pearl', [pearl(f) for f in range(6)], box=(-10, -5, 10, 15), mask='ellipse',
                 rate=1)
    yield Sprite('spr_hell_portal_pearl_bg', [pearl_bg(f // 2) for f in range(6)], rate=1)
    yield Sprite('spr_hell_portal_start', [portal(i / 12, (i + 1) / 12) for i in range(12)], box=(0, 0, 16, 32),
                 rate=60)
    yield Sprite('spr_hell_portal_door1', [portal(i / 8) for i in range(8)], box=(0, 0, 16, 32), rate=60)
    yield Sprite('spr_hell_portal_door2', [exit_gate(i) for i in range(6)], box=(0, 0, 32, 48), rate=60)
    yield Sprite('spr_hell_portal_lever', [lever(False), lever(True)], box=(-7, -8, 8, 8), rate=1)
    yield Sprite('spr_hell_portal_lever_activated', [lever(False, spent=True)], box=(-7, -8, 8, 8), rate=1)
    yield Sprite('spr_hell_portal_bowl', [bowl()], rate=1)
    yield Sprite('spr_hell_portal_fire', [flame(0), flame(1)], box=(-6, -20, 6, 0), rate=1)
    yield Sprite('spr_hell_portal_head', [head(k) for k in range(3)], box=(0, 0, 64, 56), rate=1)
    yield Sprite('spr_hell_lava1', [lava_column()], box=(0, 0, 32, 64), rate=1, bleed=True)
    yield Sprite('spr_hell_lava2', [lava_pool(r) for r in range(8)], box=(0, 0, 16, 16), rate=1, bleed=True)
