"""The sky over the graveyards and the ghost world behind them.

The day is a sullen dusk: a black zenith bleeding to dark red at the hills, the low sun a sick yellow disc in
its haze, banks of ash-grey cloud lit red from below. The night is black and deep blue, the moon pale in its
ring, the clouds blue with moonlit crowns. Under both, the far hills: a black skyline of headstones, crosses,
a ruined chapel and dead trees, the same picture for day and night but for the light on its rim.

The ghost world: a black-green void with a ring of cold fire at the middle of the screen, a swirl of green
spirit-stuff turning in it, stars that twinkle and ghosts of nine shapes rising from below. All of it stays
dark and low in contrast behind the figures; only the swirl's heart is bright.
"""
import math
import random

import numpy as np

from mkart import Picture, Sprite, noise, polar

W, H = 384, 216
CLOUD_W, CLOUD_H = 512, 36
HILLS_W, HILLS_H = 768, 116


def sky(night):
    pic = Picture(W, H)
    pic.fill(pic.y > -1, 'k')
    if night:
        pic.fill(pic.y > -1, 'b', np.clip(np.floor((pic.y - 10) / 16) / 7, 0, .6))
        rng = random.Random(7)
        for _ in range(60):
            x, y = rng.randrange(W), rng.randrange(96)
            pic.dot(x, y, rng.choice('dddsB'))
        for x, y in ((28, 10), (120, 34), (236, 12), (300, 40), (360, 18)):
            pic.stamp('.d. dWd .d.', x - 1, y - 1)
    else:
        pic.fill(pic.y > -1, 'r', np.clip(np.floor((pic.y - 30) / 14) / 8, 0, .6))
        pic.fill(pic.y > 170, 'n', np.clip((pic.y - 170) / 90, 0, .3))
        rng = random.Random(9)
        for _ in range(16):
            pic.dot(rng.randrange(W), rng.randrange(40), 'd')
    return pic


def sun():
    """A low, swollen sun behind the haze: a yellow disc banded by the murk, in a wide red ring. The picture's
    origin is its top-left corner, where the sky sets it; the sun sinks behind the far hills."""
    pic = Picture(80, 80)
    cx, cy = 40, 40
    d = np.hypot(pic.x - cx, pic.y - cy)
    pic.fill(d < 38, 'R', .08)
    pic.fill(d < 28, 'R', .2)
    pic.ball((cx, cy), 17, 17, 'RYYW', edge=False, dither=.6)
    for k, y in enumerate((-6, 2, 8, 13)):                         # bands of haze across it
        pic.fill((np.abs(pic.y - cy - y) < .6 + k * .3) & (d < 18), 'R', .7)
    return pic


def moon():
    """A waning moon, pale and pitted, in a faint blue ring, high over the right of the view: the picture is
    laid from the view's top-left corner."""
    pic = Picture(340, 84)
    cx, cy = 296, 42
    x, y = pic.x - cx, pic.y - cy
    d = np.hypot(x, y)
    pic.fill(d < 36, 'B', .06)
    pic.fill(d < 26, 'B', .12)
    seas = -.25 * (np.sin(x * .4 + 2 * np.sin(y * .25)) * np.sin(y * .33 + np.sin(x * .2)) > .5)
    pic.ball((cx, cy), 15, 15, 'BsWW', edge=False, dither=.7, grain=seas + .1)
    pic.fill((np.hypot(x + 7, y - 2) < 13) & (d < 15.5), 'b', .5)    # the dark limb
    return pic


def clouds(seed, night, density):
    """A band of ragged cloud across the whole strip (which tiles): lumps with torn undersides, lit from below
    by the day's low sun or crowned by the moon."""
    pic = Picture(CLOUD_W, CLOUD_H)
    rng = random.Random(seed)
    bank = np.zeros(pic.px.shape, bool)
    for _ in range(int(5 * density)):                                          # banks of a few lumps each
        bx, by = rng.uniform(0, CLOUD_W), rng.uniform(.45, .6) * CLOUD_H
        for _ in range(rng.randrange(4, 8)):
            cx, cy = bx + rng.uniform(-40, 40), by + rng.uniform(-5, 3)
            rx, ry = rng.uniform(8, 20), rng.uniform(4, 8)
            for dx in (-CLOUD_W, 0, CLOUD_W):                                 # so that the strip joins
                bank |= (pic.x - cx - dx) ** 2 / rx ** 2 + (pic.y - cy) ** 2 / ry ** 2 < 1
    bank &= pic.y < CLOUD_H * .75 + 1.5 * np.sin(pic.x * .21)
    body, lit = ('b', 'B') if night else ('d', 'r')
    pic.fill(bank, body, .75)
    pic.fill(bank & ~np.roll(bank, 2, 0), lit if night else 'd', .6)       # the crowns
    pic.fill(bank & ~np.roll(bank, -1, 0), 'k' if night else lit)          # the undersides
    pic.fill(bank & ~np.roll(bank, -2, 0) & np.roll(bank, -1, 0), 'k' if night else 'R', .3)
    return pic


def headstone(pic, x, base, kind, rng):
    if kind == 'cross':
        h = rng.randrange(10, 16)
        pic.box(x - 1, base - h, 2, h, 'k')
        pic.box(x - 3, base - h + 3, 6, 2, 'k')
    elif kind == 'slab':
        h, w = rng.randrange(6, 11), rng.randrange(5, 8)
        pic.fill((np.abs(pic.x - x) < w / 2) & (pic.y > base - h) & (pic.y < base + 1) &
                 (np.hypot(pic.x - x, np.minimum(pic.y - (base - h + w / 2), 0)) < w / 2), 'k')
    else:  # an obelisk
        h = rng.randrange(18, 26)
        pic.fill(pic.inside([(x - 3, base), (x - 2, base - h), (x, base - h - 4), (x + 2, base - h), (x + 3, base)]), 'k')


def dead_tree(pic, root, height, rng, depth=0, angle=180, radius=3.0):
    tip = polar(root, angle, height)
    pic.limb([root, tip], [radius, max(radius * .65, .55)], 'k', edge=False)
    if height > 5 and depth < 6:
        for turn in (rng.uniform(-50, -15), rng.uniform(15, 50)):
            dead_tree(pic, tip, height * rng.uniform(.55, .75), rng, depth + 1, angle + turn, max(radius * .6, .55))


def hills():
    """The far graveyard hills, a strip that tiles: two rolling rises, the near one crowded with headstones,
    crosses and obelisks, a ruined chapel with a broken spire, dead trees; a rim of light along the crest."""
    pic = Picture(HILLS_W, HILLS_H)
    t = pic.x * math.tau / HILLS_W
    far = 40 + 8 * np.sin(t * 2 + 1) + 4 * np.sin(t * 5)
    near = 62 + 10 * np.sin(t * 3) + 3 * np.sin(t * 7 + 2)
    pic.fill(pic.y > far, 'k', .5)
    pic.fill(pic.y > near, 'k')
    rng = random.Random(31)
    crest = lambda x: 62 + 10 * math.sin(x * math.tau / HILLS_W * 3) + 3 * math.sin(x * math.tau / HILLS_W * 7 + 2)
    for x in range(6, HILLS_W - 6, 9):
        if 300 < x < 372:
            continue
        headstone(pic, x + rng.randrange(-2, 3), crest(x) + 2, rng.choice(('cross', 'slab', 'slab', 'cross', 'obelisk')), rng)
    # The chapel: nave, a broken spire, a round window with a faint light.
    base = crest(336) + 3
    pic.box(312, base - 30, 48, 31, 'k')
    pic.fill(pic.inside([(308, base - 30), (336, base - 46), (364, base - 30)]), 'k')
    pic.fill(pic.inside([(346, base - 40), (350, base - 70), (353, base - 62), (356, base - 40)]), 'k')
    pic.fill(np.hypot(pic.x - 336, pic.y - (base - 22)) < 3, 'n')
    for x, h in ((120, 34), (520, 40), (690, 28)):
        dead_tree(pic, (x, crest(x) + 4), h * .45, rng)
    solid = pic.px != 255
    rim = solid & ~np.roll(solid, 1, 0)
    pic.px[rim] = 255
    pic.fill(rim, 'd', .5)
    pic.px[:, -2:] = pic.px[:, :2]
    return pic


def hills_lit(night):
    pic = hills()
    pic.recolour({'d': 'b' if night else 'r'})
    return pic


def tree():
    """A lone dead oak on a far rise, black against the sky."""
    pic = Picture(160, 150, (80, 144))
    rng = random.Random(41)
    pic.fill((pic.y > -10 + .008 * pic.x ** 2) & (pic.y < 0), 'k')
    dead_tree(pic, (0, -6), 30, rng, radius=4)
    for a in (150, 210):
        dead_tree(pic, (0, -30), 20, rng, angle=a, radius=2.5)
    return pic


# ---- The ghost world

def portal():
    """The void that fills the screen while the ghost world is open: black at the edges, a dark green glow
    toward the middle, a ring of cold fire round the heart."""
    pic = Picture(W, H, (W // 2, H // 2))
    d = np.hypot(pic.x, pic.y * 1.4)
    pic.fill(d > -1, 'k')
    pic.fill(d < 190, 'g', np.clip((190 - d) / 700, 0, .22))
    grain = noise(pic.px.shape, 'ghost void')
    pic.fill((d < 140) & (grain > .9), 'g', .4)
    ring = np.abs(d - 66 - 3 * np.sin(np.arctan2(pic.y, pic.x) * 7)) < 2.2
    pic.fill(ring, 'g', .8)
    pic.fill(np.abs(d - 66 - 3 * np.sin(np.arctan2(pic.y, pic.x) * 7)) < .8, 'G', .6)
    return pic


def swirl(i, n):
    """The swirl: four arms of green spirit-stuff winding in to a bright heart, turned a little each image."""
    pic = Picture(144, 144, (72, 72))
    r = np.hypot(pic.x, pic.y)
    a = np.arctan2(pic.y, pic.x)
    turn = i / n * math.tau / 4
    arm = np.cos(4 * (a - turn) + r * .11)
    pic.fill((arm > .55) & (r < 64) & (r > 6), 'g', .8)
    pic.fill((arm > .8) & (r < 52) & (r > 6), 'G', .6)
    pic.fill((arm > .9) & (r < 30), 'C', .7)
    pic.ball((0, 0), 7, 7, 'gGCW', edge=False, dither=.6)
    return pic


GHOSTS = {
    # k: (height, width, has a hood, arms raised, tail curl)
    1: (18, 10, False, False, .5), 2: (14, 8, False, True, -.4), 3: (20, 12, True, False, .8),
    4: (12, 7, False, False, -.9), 5: (22, 12, True, True, .3), 6: (16, 10, False, True, .6),
    7: (10, 6, False, False, .2), 8: (30, 14, True, True, -.6), 9: (34, 16, True, False, .7),
}


def ghost(k, i):
    """A rising ghost: a pale shroud with a round head and hollow eyes, its ragged tail waving under it; some
    hooded, some reaching up with thin arms."""
    h, w, hood, arms, curl = GHOSTS[k]
    pic = Picture(48, 60, (24, 28))
    wave = math.sin(i / 4 * math.tau)
    r = w / 2
    top = -h / 2
    head = (0, top + r)
    tail = [(r - k2 * .2 * r + (curl + .4 * wave) * 3 * k2 / 4, top + r + (h - r) * k2 / 4) for k2 in range(5)]
    back = [(-r + k2 * .25 * r + (curl - .4 * wave) * 3 * k2 / 4, top + r + (h - r) * k2 / 4) for k2 in range(5)]
    pts = [(-r, head[1]), (r, head[1])] + tail[1:] + [(tail[-1][0] - 2, tail[-1][1] - 3)] + back[:0:-1]
    pic.cloth(pts, 'gCC', folds=2, phase=i / 4, dither=.5)
    pic.ball(head, r, r * (1.1 if hood else 1), 'gCW', edge=False, dither=.5)
    if hood:
        pic.limb([(-r, head[1] + 1), (0, top - 1), (r, head[1] + 1)], [1, 1.2, 1], 'gC', edge=False)
    if arms:
        for sd in (-1, 1):
            pic.limb([(sd * r * .8, head[1] + r), (sd * (r + 3), head[1] - 1 - 2 * wave * sd)], [1.2, .8], 'gC', edge=False)
    ey = head[1] - .5
    for ex in (-r * .4, r * .4):
        pic.box(ex - .5, ey - .5, 1.5 if w > 9 else 1, 2 if h > 14 else 1, 'k')
    if h > 16:
        pic.line((-.5, ey + r * .7), (.5, ey + r * .7 + 1 + abs(wave)), 'k')          # the mouth, moaning
    return pic.outline()


def star(i, n, big):
    pic = Picture(11, 11, (5, 5))
    t = math.sin(i / (n - 1) * math.pi)
    if big:
        arm = round(1 + 3 * t)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            pic.line((0, 0), (dx * arm, dy * arm), 'G' if t < .7 else 'C')
        pic.dot(0, 0, 'W' if t > .5 else 'C')
    else:
        pic.dot(0, 0, 'G' if t < .5 else 'W')
        if t > .6:
            pic.stamp('.g. g.g .g.', -1, -1)
    return pic


def sprites():
    yield Sprite('spr_grave_parallax_sky', [sky(False), sky(True)], bleed=True, rate=1)
    yield Sprite('spr_grave_parallax_sun', [sun()], rate=1)
    yield Sprite('spr_grave_parallax_moon', [moon()], rate=1)
    for n, (seed, density) in enumerate(((3, 1.4), (5, 1.0), (8, .7)), start=1):
        yield Sprite(f'spr_grave_parallax1_clouds{n}', [clouds(seed, False, density)], bleed=True, rate=1)
        yield Sprite(f'spr_grave_parallax2_clouds{n}', [clouds(seed, True, density)], bleed=True, rate=1)
    yield Sprite('spr_grave_parallax_bg', [hills_lit(False), hills_lit(True)], bleed=True, rate=1)
    yield Sprite('spr_grave_bg_tree1', [tree()], rate=1)
    yield Sprite('spr_bg_ghost_portal', [portal()], bleed=True, rate=1)
    yield Sprite('spr_grave_bg_swirl', [swirl(i, 8) for i in range(8)], rate=8)
    for k in GHOSTS:
        yield Sprite(f'spr_bg_ghost{k}', [ghost(k, i) for i in range(4)], rate=4)
    yield Sprite('spr_bg_ghost_star', [star(i, 7, True) for i in range(7)], rate=15)
    yield Sprite('spr_bg_ghost_star2', [star(i, 5, False) for i in range(5)], rate=12)
