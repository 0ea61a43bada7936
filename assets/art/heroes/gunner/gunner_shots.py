"""What both gunners fire: the muzzle flash of a rifle shot, the charged shot's cone of fire, its supercharged
form, and the cool-down gauge that floats over the hero after a charged shot.

Each points right (the _h sprites) or up and right at 45 degrees (the _v sprites); the game mirrors them for
the other aims. The origin is the muzzle. The charged shots fill the area their hit box covers, ahead of the
muzzle (72 x 48 px charged, 136 x 56 supercharged, centred on the line of fire).
"""
import math

import numpy as np

from mkart import Picture, Sprite, ink, noise


def turn(pic, diagonal, size, margin):
    """The flash as painted pointing right, or turned 45 degrees up for the diagonal aims (nearest pixel),
    on a square canvas with the muzzle `margin` px from its left and bottom edges."""
    if not diagonal:
        return pic
    out = Picture(size, size, (margin, size - margin))
    c, s = math.cos(math.radians(45)), math.sin(math.radians(45))
    sx = np.round(out.x * c - out.y * s - .5).astype(int) + pic.origin[0]
    sy = np.round(out.x * s + out.y * c - .5).astype(int) + pic.origin[1]
    ok = (sx >= 0) & (sx < pic.px.shape[1]) & (sy >= 0) & (sy < pic.px.shape[0])
    out.px[ok] = pic.px[sy[ok], sx[ok]]
    return out


def flash(t):
    """A normal shot: a star of fire at the muzzle that shrinks to a wisp, four frames."""
    pic = Picture(32, 24, (8, 12))
    size = 1 - t
    if t < .75:
        pic.limb([(0, 0), (10 * size + 3, 0)], [2.6 * size + .6, .3], 'RYW', edge=False)
        pic.limb([(1, 0), (3 + 3 * size, -3 * size - 1)], [1.2, .3], 'YW', edge=False)
        pic.limb([(1, 0), (3 + 3 * size, 3 * size + 1)], [1.2, .3], 'YW', edge=False)
        pic.ball((1, 0), 2.5 * size + 1, 2.2 * size + 1, 'RYWW', edge=False)
    else:
        pic.ball((5, -1), 2, 1.6, 'dds', edge=False, dither=.5)
    return pic.outline()


def cone(t, length, height, ramp, seed):
    """A charged shot: a cone of fire that bursts out to its full length, hangs and breaks into sparks."""
    pic = Picture(length + 16, height + 16, (6, (height + 16) // 2))
    grow = min(1, t * 3.5)
    fade = max(0, (t - .55) / .45)
    u = pic.x / max(length * grow, 1)                      # 0 at the muzzle, 1 at the far end
    half = height / 2 * (np.clip(u, 0, 1) ** .6) * (1 - .25 * u) + 2
    wave = .5 + .5 * np.sin(pic.x * .5 - t * 20 + seed) * np.sin(pic.y * .7 + t * 9)
    inside = (u >= 0) & (u <= 1) & (np.abs(pic.y) < half * (.75 + .25 * wave))
    heat = (1 - np.abs(pic.y) / half) * (1.15 - .6 * u) - fade * 1.1 + (noise(pic.px.shape, (seed, round(t * 40))) - .5) * .35
    inside &= heat > -.05 + fade * .3
    level = ((heat.clip(0, 1)) * len(ramp) + (pic.bayer - .5) * .8).clip(0, len(ramp) - 1).astype(int)
    pic.px[inside] = np.array([ink(c) for c in ramp])[level][inside]
    sparks = noise(pic.px.shape, (seed, 'sparks', round(t * 40))) < .025 * fade * (u > .3) * (u < 1) * (np.abs(pic.y) < height / 2)
    pic.px[sparks & ~inside] = ink(ramp[-1])
    return pic.outline()


def gauge(f, n):
    """The charge cool-down bar over the hero: an empty brass frame filling with light, n frames."""
    pic = Picture(26, 10, (13, 5))
    pic.box(-9, -2.5, 18, 5, 'k')
    fill = round(16 * f / (n - 1))
    if fill:
        pic.box(-8.5, -1.5, fill, 3, 'C' if fill < 16 else 'W')
        pic.box(-8.5, -1.5, fill, 1, 'W')
    pic.line((-9, -2), (8, -2), 'n'), pic.line((-9, 2), (8, 2), 'n')
    pic.dot(-9.5, 0, 'Y'), pic.dot(8.5, 0, 'Y')
    return pic.outline()


def sprites():
    for diagonal, suffix in ((False, 'h'), (True, 'v')):
        yield Sprite(f'spr_rifle_shot_{suffix}', [turn(flash(i / 4), diagonal, 36, 12) for i in range(4)], rate=30)
        yield Sprite(f'spr_charged_rifle_shot_{suffix}', [turn(cone(i / 8, 72, 48, 'rRYW', 1), diagonal, 100, 28) for i in range(8)], rate=15)
        yield Sprite(f'spr_supercharged_rifle_shot_{suffix}', [turn(cone(i / 8, 136, 56, 'mMRYW', 2), diagonal, 150, 32) for i in range(8)], rate=15)
    yield Sprite('spr_hunters_charged_shot_bar', [gauge(i, 9) for i in range(9)], rate=1)
