"""The works' first level: the night over its yard and the pump house's own machines.

The sky is a strip fixed to the view, deep blue at the top, paler lower down, with banks of smoke lit green from
below and a sick green haze over the horizon where the works leak into the air. Three silhouettes of the plant drift across it: a stack of
chimneys with a warning lamp, a tank farm under a gantry, and cooling towers with a flare. Three lines of
pylons stand nearer, their cables sagging from arm to arm. All of it stays dark and low in contrast.

The pump piston is a steel ram with a cross-head on a greased rod (its origin the top of the rod, at the middle).
"""
import math
import random

import numpy as np

from mkart import Picture, Sprite

SKY_H = 416
SKY_W = 384


def sky():
    """A strip of the night SKY_W wide, laid side by side across the view: deep blue from the very top,
    paler toward the horizon, never a flat black; stars; a few banks of smoke whose bellies the works light
    green; the sick green haze low down."""
    pic = Picture(SKY_W, SKY_H)
    pic.fill(pic.y > -1, 'k')
    pic.fill(pic.y > -1, 'b', np.clip(.08 + pic.y / 500, 0, .45))
    pic.fill(pic.y > 250, 'g', np.clip((pic.y - 250) / 400, 0, .45))
    rng = random.Random(3)
    for _ in range(SKY_W // 12):
        pic.dot(rng.randrange(SKY_W), rng.randrange(200), rng.choice('dsbdB'))
    for cx, cy, size in ((30, 64, 8), (140, 118, 11), (70, 186, 14), (176, 40, 6), (260, 92, 9), (330, 160, 12)):
        cloud(pic, rng, cx, cy, size)
    return pic


def cloud(pic, rng, cx, cy, size):
    """A bank of smoke: puffs heaped over a flat belly at cy, their tops caught by the haze, the belly lit
    green by the works below. The strip repeats, so a bank runs on across its seam."""
    bank = np.zeros(pic.px.shape, bool)
    x = cx - size * 3
    while x < cx + size * 3:
        r = size * rng.uniform(.6, 1.2)
        for wrap in (-SKY_W, 0, SKY_W):
            bank |= np.hypot(pic.x - x - wrap, pic.y - cy + r * .5) < r
        x += r * rng.uniform(.7, 1.1)
    bank &= pic.y < cy + size * .4
    pic.fill(bank, 'k')
    pic.fill(bank, 'b', .25)
    pic.fill(bank & ~np.roll(bank, 2, 0), 'd', .5)
    pic.fill(bank & ~np.roll(bank, -3, 0), 'g', .25)


def weather(pic, rim='d', face='b'):
    """The night on a silhouette: its black faces dithered dark navy, its tops and right-hand sides caught by
    the haze, so that no building is a flat black cut-out."""
    shape = pic.px == 0
    pic.fill(shape, face, .25)
    pic.fill(shape & ~np.roll(shape, 1, 0), rim, .5)
    pic.fill(shape & ~np.roll(shape, -1, 1), rim, .5)
    return pic


def chimney(pic, x, w, top, ink='k'):
    pic.box(x, top, w, 320 - top, ink)
    pic.box(x - 1, top, w + 2, 3, ink)
    for band in range(top + 24, 300, 40):                           # steel bands, faintly lit on the right
        pic.box(x + w - 2, band, 2, 2, 'd', .6)


def windows(pic, rng, x0, x1, y0, y1, n, inks='YGd'):
    for _ in range(n):
        wx, wy = rng.randrange(x0, x1), rng.randrange(y0, y1)
        pic.box(wx, wy, 2, 1, rng.choice(inks))


def plant1():
    """Four chimneys of the boiler house, one topped by a red warning lamp, over its long low roof."""
    pic = Picture(320, 320)
    rng = random.Random(7)
    pic.box(0, 230, 320, 90, 'k')
    pic.box(20, 214, 180, 16, 'k')
    for x, w, top in ((40, 12, 60), (76, 14, 40), (116, 10, 90), (150, 12, 70)):
        chimney(pic, x, w, top)
    pic.ball((82, 37), 2, 2, 'rR', edge=False)
    pic.box(81, 34, 2, 1, 'R')
    windows(pic, rng, 10, 310, 240, 300, 18)
    pic.fill(pic.y > 300, 'g', .3)
    return weather(pic)


def plant2():
    """The tank farm: three domed tanks under a gantry, a pipe bridge between them, a flare stack burning."""
    pic = Picture(320, 320)
    rng = random.Random(9)
    pic.box(0, 260, 320, 60, 'k')
    for cx, r in ((60, 44), (150, 36), (240, 48)):
        pic.box(cx - r, 300 - 2 * r, 2 * r, 2 * r, 'k')
        pic.ball((cx, 300 - 2 * r), r, r * .4, 'k', edge=False)
        pic.box(cx + r - 3, 300 - 2 * r, 2, 2 * r, 'd', .5)       # the rim the haze lights
    pic.box(30, 200, 260, 3, 'k')                                   # the pipe bridge
    for px in range(30, 290, 20):
        pic.box(px, 200, 1, 60, 'k')
    pic.box(298, 60, 6, 260, 'k')                                   # the flare stack
    pic.ball((301, 56), 3, 5, 'rRY', edge=False)
    windows(pic, rng, 10, 310, 270, 310, 10, 'GGd')
    pic.fill(pic.y > 300, 'g', .3)
    return weather(pic)


def plant3():
    """Two cooling towers breathing a green glow, a crane's boom beside them."""
    pic = Picture(320, 320)
    rng = random.Random(13)
    pic.box(0, 280, 320, 40, 'k')
    for cx, w, top in ((90, 70, 110), (210, 60, 140)):
        t = np.clip((pic.y - top) / (300 - top), 0, 1)
        half = w * (.72 + .28 * (2 * t - 1) ** 2) / 2
        body = (abs(pic.x - cx) < half) & (pic.y > top) & (pic.y < 300)
        pic.fill(body, 'k')
        pic.fill(body & (pic.x > cx + half - 3), 'd', .4)
        pic.fill((abs(pic.x - cx) < half * .8) & (pic.y > top - 12) & (pic.y < top), 'g', .25)   # the vapour
    pic.line((270, 300), (300, 120), 'k')                           # the crane
    pic.line((300, 120), (240, 130), 'k')
    pic.line((300, 121), (240, 131), 'k')
    windows(pic, rng, 10, 310, 284, 312, 8, 'Yd')
    pic.fill(pic.y > 300, 'g', .3)
    return weather(pic)


def pylon(height, span, sag, seed):
    """A lattice pylon at the middle of its picture, with its cables sagging to either side across `span`."""
    w = 2 * span
    pic = Picture(w, height + 8, (span, 0))
    rng = random.Random(seed)
    foot = height
    for t in np.linspace(0, 1, 60):                                 # the two legs, tapering to the top
        y = 16 + t * (foot - 16)
        half = 3 + t * 13
        pic.dot(-half, y, 'k'), pic.dot(half, y, 'k')
        pic.dot(-half + 1, y, 'k'), pic.dot(half - 1, y, 'k')
    for k in range(8):                                              # the lattice
        y0 = 16 + k * (foot - 16) / 8
        y1 = y0 + (foot - 16) / 8
        h0, h1 = 3 + 13 * k / 8, 3 + 13 * (k + 1) / 8
        pic.line((-h0, y0), (h1, y1), 'd')
        pic.line((h0, y0), (-h1, y1), 'k')
    for arm_y, arm in ((20, 22), (40, 28)):                         # the arms and their insulators
        pic.box(-arm, arm_y, 2 * arm, 2, 'k')
        for s in (-1, 1):
            pic.box(s * arm - 1, arm_y + 2, 2, 4, 'd')
            for x in range(0, span, 2):                             # the cables
                t = x / span
                y = arm_y + 6 + sag * 4 * t * (1 - t) * (1 + .1 * rng.random())
                pic.dot(s * (arm + x * (span - arm) / span), y, 'd' if x % 6 else 'k')
    pic.box(-1, 4, 2, 12, 'k')
    pic.dot(0, 3, 'r')                                              # its warning light
    return pic


def piston(frame):
    """The pump ram: a cross-head on a greased rod, rivets, an oil stain; the rod's top is the origin."""
    pic = Picture(32, 84, (16, 6))
    pic.limb([(0, 0), (0, 46)], [2.5, 2.5], 'kdsW', edge=False)     # the rod
    pic.box(-12, 46, 24, 14, 'k')                                    # the cross-head
    pic.cloth([(-11, 47), (11, 47), (11, 59), (-11, 59)], 'kdds', edge=False)
    for rx in (-9, 8):
        pic.dot(rx, 49, 'W'), pic.dot(rx, 56, 'W')
    pic.box(-12, 59, 24, 2, 'Y')                                     # its striped foot
    for tx in range(-12, 12, 4):
        pic.line((tx, 60), (tx + 1, 59), 'k')
    pic.box(-3, 61, 6, 10, 'k')                                      # the ram into the pump
    pic.box(-2, 61, 4, 10, 's', .6)
    if frame:
        pic.dot(1, 20 + frame, 'G')                                  # a glint of oil running down
    return pic.outline()


def sprites():
    yield Sprite('spr_toxic_bg_lvl1_sky', [sky()], box=(0, 0, SKY_W, SKY_H), bleed=True)
    for k, paint in enumerate((plant1, plant2, plant3), 1):
        yield Sprite(f'spr_toxic_bg_lvl1_plant{k}', [paint()], box=(0, 0, 320, 320), bleed=True)
    for k, (height, span, sag, seed) in enumerate(((180, 200, 26, 1), (200, 240, 30, 2), (150, 160, 18, 3)), 1):
        yield Sprite(f'spr_toxic_bg_lvl1_powerline{k}', [pylon(height, span, sag, seed)],
                     box=(-16, 0, 16, height), bleed=True)
    yield Sprite('spr_toxic1_pump', [piston(f) for f in range(4)], box=(-12, 0, 12, 72), rate=8)
