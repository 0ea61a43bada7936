"""The sorting floors' own pieces: the green lamp of the dark annex, a caged bulb on a bracket under the ceiling,
dark (0) or lit (1), its origin the bracket's top, at the middle; and what the halls' windows look out on: the
poisoned sky over the roof, the fumes drifting past the intake, the far tank farm behind the upper halls and the
near stacks in front of it."""
import math
import random

import numpy as np

from mkart import Picture, Sprite, noise


def lamp(lit):
    pic = Picture(24, 30, (12, 4))
    pic.box(-1, 0, 3, 6, 'd')                                    # the bracket
    pic.box(-6, 5, 13, 2, 'd')
    pic.box(-5, 6, 11, 1, 's')
    if lit:
        r2 = (pic.x - 0) ** 2 + (pic.y - 12) ** 2              # the glow round it
        pic.fill(r2 < 81, 'g', .3)
        pic.fill(r2 < 36, 'g', .6)
    pic.ball((0, 11), 4, 5, 'gGW' if lit else 'kbd')            # the bulb
    for dx in (-4, 0, 4):                                        # its cage
        pic.line((dx, 7), (dx * .8, 16), 'd')
    pic.line((-4, 16), (4, 16), 'd')
    return pic.outline()


def sky_strip():
    """A strip of the sky over the roof, 16 wide, laid across the view: a deep blue above, never a flat black,
    the works' green glow low."""
    p = Picture(16, 240, (0, 0))
    p.box(-1, -1, 18, 242, 'k')
    p.fill(p.y > -1, 'b', np.clip(.08 + p.y / 360, 0, .45))
    p.fill(p.y > 150, 'g', np.clip((p.y - 150) / 200, 0, .35))
    rng = random.Random(31)
    for _ in range(3):
        p.dot(rng.randrange(16), rng.randrange(90), rng.choice('dsb'))
    return p


def fume_band():
    """The fumes the vents breathe out past the intake's windows: a ragged green-grey band, see-through."""
    p = Picture(384, 64, (0, 0))
    n = noise((64, 384), ('sorting fumes',))
    t = p.x / 384 * math.tau
    density = np.clip(1 - np.abs(p.y - 32 - 6 * np.sin(t * 2)) / 28, 0, 1) * (.4 + .2 * np.sin(t * 3))
    p.fill((n < density) & (p.bayer < .5), 'd')
    p.fill((n < density * .5) & (p.bayer < .35), 'g')
    p.fill((n < density * .15) & (p.bayer < .2), 'G')
    return p


def tank_farm():
    """A tile of the far tank farm behind the upper halls: squat tanks on legs, a pipe bridge, a lit window or
    two, dim against the haze; it repeats across and down."""
    p = Picture(128, 96, (0, 0))
    p.box(-1, -1, 130, 98, 'k')
    p.fill(p.y > 30, 'b', .18)
    p.fill(p.y > 60, 'g', .08)
    shape = np.zeros(p.px.shape, bool)
    for cx, r in ((28, 18), (92, 22)):
        cy = 70 - r
        shape |= np.hypot(p.x - cx, (p.y - cy) * 1.3) < r
        for dx in (-r + 5, r - 5):
            shape |= (np.abs(p.x - cx - dx) < 1.2) & (p.y > cy) & (p.y < 96)
    shape |= (np.abs(p.y - 40) < 1.5)
    for x in range(0, 128, 16):
        shape |= (np.abs(p.x - x) < .8) & (p.y > 40) & (p.y < 48)
    shape |= p.y > 86
    p.fill(shape, 'd', .35)
    p.fill(shape & (p.y < 41), 's', .25)
    rng = random.Random(5)
    for _ in range(4):
        p.box(rng.randrange(8, 120), rng.randrange(50, 84), 2, 1, rng.choice('YGd'))
    return p


def near_stacks():
    """The near stacks seen through the upper line's windows: black chimneys with steel bands and a red lamp
    at the top, a vent breathing green; transparent between them. One row, tiled across."""
    p = Picture(192, 96, (0, 0))
    shape = np.zeros(p.px.shape, bool)
    for x, w, top in ((24, 10, 6), (70, 14, 20), (132, 12, 0), (170, 8, 30)):
        shape |= (np.abs(p.x - x) < w / 2 + (p.y - top) * .02) & (p.y > top)
        for y in range(top + 12, 96, 20):
            shape |= (np.abs(p.x - x) < w / 2 + 1.5) & (np.abs(p.y - y) < .8)
    shape |= p.y > 80
    p.fill(shape, 'k')
    p.fill(shape & (p.x % 6 < 1), 'd', .25)
    for x, top in ((24, 6), (132, 0)):
        p.dot(x, top + 1, 'r')
    vent = np.hypot(p.x - 70, (p.y - 12) * 1.5) < 8
    p.fill(vent & ~shape & (p.bayer < .4), 'g')
    return p


def sprites():
    yield Sprite('spr_toxic3_green_light', [lamp(False), lamp(True)], box=(-5, 0, 6, 17))
    yield Sprite('spr_toxic3_sky_bg_1', [sky_strip()], box=(0, 0, 16, 240), bleed=True)
    yield Sprite('spr_toxic3_bg_parallax_cloud', [fume_band()], box=(0, 0, 384, 64), bleed=True)
    yield Sprite('spr_toxic3_bg_parallax1', [tank_farm()], box=(0, 0, 128, 96), bleed=True)
    yield Sprite('spr_toxic3_bg_parallax2', [near_stacks()], box=(0, 0, 192, 96), bleed=True)
