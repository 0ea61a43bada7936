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


DARKER = dict(zip('kbgcrmnsdBGCRMYW', 'kkkbkrrdkbgcrmns'))  # each colour's next step toward black


DOOR_FRAMES = 10  # the game plays a door pose at 2 steps a frame and darkens the screen over its last 8 steps
WALK_IN = 4       # how far a hero walks on into a door, in pixels


def into_dark(pic, t, shift=0):
    """A figure stepping into a dark doorway by a fraction t: its front goes first (the side it faces, to the
    right), each colour sinks a step down its ramp and then to black through an ordered dither, and from t .7
    on the black shape thins away until nothing is left at 1. `shift` (up to WALK_IN) carries it that many pixels ahead, on
    a canvas WALK_IN pixels wider than the picture's."""
    out = Picture(pic.size[0] + WALK_IN, pic.size[1], pic.origin)
    out.put(pic, min(shift, WALK_IN), 0)
    solid = out.solid()
    if not solid.any():
        return out
    xs = np.nonzero(solid.any(0))[0]
    ahead = (np.arange(out.px.shape[1])[None, :] - xs.min()) / max(1, xs.max() - xs.min())
    depth = (t * 1.3 - .35 * (1 - ahead)).clip(0, 1)   # how far into the dark each column is
    dim = out.px.copy()
    for a, b in DARKER.items():
        dim[out.px == ink(a)] = ink(b)
    out.px = np.where(solid & (out.bayer < depth * 2), dim, out.px).astype(np.uint8)   # the light goes first
    out.px[solid & (out.bayer < (depth - .4) / .5)] = 0                                   # then the colour
    out.px[solid & (out.bayer < (t - .7) / .3)] = CLEAR
    return out


def walk_in(paint, use, walking, frames=DOOR_FRAMES):
    """A hero's door pose: `use` (the pose he reaches for the door in, which a station or a switch also shows
    still), then he walks on into the doorway's dark, `walking(u)` giving his walk at phase u of one stride.
    The last frame still holds a few pixels of him."""
    out = [into_dark(paint(use), 0)]
    for i in range(1, frames):
        t = i / frames
        out.append(into_dark(paint(walking(i / (frames - 1))), t, round(WALK_IN * t)))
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


def blast(t, radius=16, ramp='rRYW', seed=0, smoke_ramp='kdd'):
    """One frame of an explosion around the origin: a white-hot core swelling into a lumpy fireball that
    cools from the inside out and breaks into smoke. t runs 0..1 over the burst."""
    span = int(radius * 2 + 10)
    pic = Picture(span, span, (span // 2, span // 2))
    r = radius * (.3 + .7 * math.sqrt(t))
    d = np.hypot(pic.x, pic.y * 1.08)
    angle = np.arctan2(pic.y, pic.x)
    lumps = (.09 * np.sin(angle * 3 + seed) + .07 * np.sin(angle * 7 - seed * 2 + t * 3) + .05 * np.sin(angle * 13 + seed * 5)
             + (noise(pic.px.shape, (seed, 'blast')) - .5) * .2)
    edge = r * (1 + lumps)
    inside = d < edge
    heat = (1 - d / np.maximum(edge, 1e-3)) * (1.25 - 1.1 * t) + .35 * (1 - t)
    hollow = d < edge * (t - .55) * 1.8  # the middle burns out last of all
    _bands(pic, heat.clip(0, 1), ramp, inside & ~hollow)
    if t > .4:  # the cooled rim turns to smoke
        puff = inside & ~hollow & (heat < .2 + .5 * (t - .4))
        _bands(pic, (1 - d / np.maximum(edge, 1e-3)).clip(0, 1) * .9, smoke_ramp, puff)
    if t > .8:
        pic.px[pic.solid() & (noise(pic.px.shape, (seed, 'fade')) * .6 + pic.bayer * .4 < (t - .8) * 4)] = CLEAR
    return pic.outline() if t < .7 else pic


def bolt(pic, a, b, seed=0, jag=2.5, core='W', glow='C', forks=0):
    """A jagged stroke of lightning from a to b painted into the picture, with an optional fork or two."""
    rnd = noise((32, 2), (seed, 'bolt'))
    steps = max(2, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 4))
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = max(math.hypot(dx, dy), 1e-6)
    nx, ny = -dy / length, dx / length
    points = [a]
    for i in range(1, steps):
        off = (rnd[i % 32, 0] - .5) * 2 * jag
        points.append((a[0] + dx * i / steps + nx * off, a[1] + dy * i / steps + ny * off))
    points.append(b)
    if glow:
        for p, q in zip(points, points[1:]):
            for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                pic.line((p[0] + ox, p[1] + oy), (q[0] + ox, q[1] + oy), glow)
    for p, q in zip(points, points[1:]):
        pic.line(p, q, core)
    for k in range(forks):
        start = points[1 + int(rnd[k + 20, 0] * (len(points) - 2))]
        end = (start[0] + dx * .3 + nx * (rnd[k + 20, 1] - .5) * length * .6,
               start[1] + dy * .3 + ny * (rnd[k + 20, 1] - .5) * length * .6)
        bolt(pic, start, end, seed=seed + 7 + k, jag=jag * .7, core=core, glow=None)
    return pic
