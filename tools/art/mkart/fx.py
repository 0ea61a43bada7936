"""Effects as functions of time: fire, smoke, splashes; and what happens to figures: wounds, dissolves.

Time t runs 0..1 over the animation. Loops (fire) come back to where they started at t = 1.
"""
import math

import numpy as np

from .paint import CLEAR, Picture, ink, noise, ramp_inks


def _bands(pic, heat, ramp, mask):
    """Writes a 0..1 heat field into the picture through a dark-to-light ramp, dithered between bands."""
    inks = ramp_inks(ramp)
    level = (heat * len(ramp) + (pic.bayer - .5) * .9).clip(0, len(ramp) - 1).astype(int)
    pic.px[mask] = inks[level][mask]


def fire(t, width=12, height=20, ramp='rRYW', seed=0):
    """One frame of a looping flame standing on the origin: tongues licking up, hottest at the root."""
    pic = Picture(width + 12, height + 12, ((width + 12) // 2, height + 6))
    a = t * math.tau
    u, v = pic.x / (width / 2), -pic.y / height           # across -1..1, up 0..1
    sway = .18 * np.sin(a + v * 4 + seed) * v
    flicker = (.5 + .5 * np.sin(pic.x * 1.3 + pic.y * .9 + seed * 7 - a * 2)
               * np.sin(pic.x * .7 - pic.y * .4 - a * 3 + seed)) * v
    shape = 1 - np.abs(u - sway) / np.maximum(1e-3, (1 - v).clip(0, 1) ** .8 * (1 - .35 * flicker))
    heat = (shape * (1.1 - v * .9)).clip(0, 1)
    _bands(pic, heat, ramp, (shape > 0) & (v >= 0) & (v <= 1))
    sparks = noise(pic.px.shape, (seed, round(t * 97))) < .012 * (v > .6) * (v < 1.1) * (abs(u) < .9)
    pic.px[sparks] = ink(ramp[-2])
    return pic.outline()


def smoke(t, size=10, ramp='dds', seed=0, rise=14):
    """A puff of smoke around the origin that swells, rises and thins away."""
    r = size * (.45 + .55 * t)
    span = int(size * 2 + rise + 6)
    pic = Picture(span, span, (span // 2, span - int(size) - 3))
    cy = -rise * t
    lumps = [(0, cy, r)] + [(r * .6 * math.cos(seed + k * 2.1), cy + r * .45 * math.sin(seed + k * 2.1) - r * .2, r * .62)
                            for k in range(3)]
    for x, y, rr in lumps:
        pic.ball((x, y), rr, rr * .9, ramp, edge=False, dither=.6)
    thin = pic.solid() & (noise(pic.px.shape, (seed, 'thin')) < t ** 1.5)
    pic.px[thin | (pic.solid() & (pic.bayer < t * .9))] = CLEAR
    return pic


def splash(t, ramp='rR', drops=9, spread=14, height=16, seed=0, size=2.0):
    """Drops thrown up and out from the origin, falling back under gravity: blood, slime, water."""
    w, h = int(spread * 2 + 8), int(height + 12)
    pic = Picture(w, h, (w // 2, h - 5))
    rnd = noise((drops, 3), (seed, 'drops'))
    for k in range(drops):
        angle = (rnd[k, 0] - .5) * 2.4
        speed = .55 + .45 * rnd[k, 1]
        x = math.sin(angle) * spread * speed * t
        y = -4 * height * speed * math.cos(angle) * t * (1 - t)
        r = size * (1 - .6 * t) * (.6 + .5 * rnd[k, 2])
        if r > .45:
            pic.ball((x, min(y, 1.5)), r, r * (1 + .6 * t), ramp, edge=False)
    if t < .5:  # the crown where it landed
        crown = (1 - 2 * t) * 3
        pic.limb([(-spread * .25 * (1 + t), 1), (0, 1 - crown), (spread * .25 * (1 + t), 1)], [.9, 1.3, .9], ramp, edge=False)
    return pic.outline()


def dissolve(pic, t, seed=0, embers='RY', rise=True):
    """The picture eaten away by a fraction t: holes grow from noise, their rims glow. rise=True eats the
    top first, like ash blown off; False eats evenly."""
    out = pic.copy()
    solid = out.solid()
    if not solid.any():
        return out
    grain = noise(out.px.shape, (seed, 'dissolve'))
    grain = (grain + np.roll(grain, 1, 0) + np.roll(grain, 1, 1)) / 3  # blobs rather than salt
    if rise:
        ys = np.nonzero(solid.any(1))[0]
        top, bottom = ys.min(), ys.max() + 1
        grain = grain * .45 + (np.arange(out.px.shape[0])[:, None] - top) / max(1, bottom - top) * .55
    gone = grain < t * 1.05
    rim = (grain < t * 1.05 + .08) & ~gone
    out.px[solid & rim] = ink(embers[0])
    out.px[solid & rim & (grain < t * 1.05 + .03)] = ink(embers[-1])
    out.px[gone] = CLEAR
    return out


def wound(pic, at, size=2.5, seed=0, drip=3):
    """A bleeding gash on the figure at `at` (origin-relative): only on the figure's own pixels."""
    inside = pic.solid() & (pic.px != 0)
    d = np.hypot((pic.x - at[0]) / size, (pic.y - at[1]) / (size * .75))
    jag = noise(pic.px.shape, (seed, 'wound')) * .5
    hole = (d + jag < .75) & inside
    rim = (d + jag < 1.15) & inside & ~hole
    pic.px[rim] = ink('r')
    pic.px[hole] = ink('k')
    pic.px[hole & (np.roll(hole, 1, 0) == 0)] = ink('R')   # the lit lip of the cut
    for k in range(int(drip)):  # blood running down the cloth
        x = at[0] + (k - drip / 2) * size * .6
        length = 1 + int(noise((1,), (seed, k))[0] * drip * 1.5)
        for j in range(length):
            px, py = math.floor(x) + pic.origin[0], math.floor(at[1] + size * .6 + j) + pic.origin[1]
            if 0 <= py < pic.px.shape[0] and 0 <= px < pic.px.shape[1] and inside[py, px]:
                pic.px[py, px] = ink('r' if j < length - 1 else 'R')
    return pic
