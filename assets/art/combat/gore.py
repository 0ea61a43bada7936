"""Gore and the hero's hit: flying blood, lumps of flesh, their stains, the blood rain of a death, the shatter
of light around a hit hero, and the two screen palettes (the red hit flash and the Retribution's darkening)."""
import math

import numpy as np

from mkart import Palette, Picture, Sprite


def drop(t, size, seed):
    """A blood drop stretched by its fall: a dark red body with a light red glint."""
    p = Picture(7, 7, (3, 3))
    r = size * (0.8 + 0.25 * math.sin(t * math.pi * 2 + seed))
    body = np.hypot(p.x, p.y * 0.8) <= r
    p.fill(body, 'r')
    p.fill(body & (p.x < 0) & (p.y < 0), 'R')
    return p


def meat(kind, facing):
    """A torn lump of flesh turned to one of sixteen headings: red meat with a light red cut, a pale bone."""
    p = Picture(13, 13, (6, 6))
    a = facing / 16 * 2 * math.pi
    rng = np.random.default_rng(kind)
    rx, ry = 2.2 + kind * 0.35, 1.6 + (kind % 3) * 0.4
    u = p.x * math.cos(a) + p.y * math.sin(a)
    v = -p.x * math.sin(a) + p.y * math.cos(a)
    wobble = 1 + 0.25 * np.sin(np.arctan2(v, u) * 3 + rng.uniform(0, 6))
    lump = (u / rx) ** 2 + (v / ry) ** 2 <= wobble
    p.fill(lump, 'r')
    p.fill(lump & (u < -0.5) & (v < 0), 'R')
    if kind % 2:
        p.fill(lump & (np.abs(v) < 0.6) & (u > 0.5), 'W')
    p.outline()
    return p


def stain(kind, i):
    """A flattened smear left on the ground: wide and low, dark red with a wet glint."""
    p = Picture(14, 7, (7, 5))
    rng = np.random.default_rng(kind * 10 + i)
    w = 3.5 + rng.uniform(0, 2)
    body = ((p.x / w) ** 2 + ((p.y + 1) / 1.6) ** 2 <= 1) & (p.y <= 0)
    p.fill(body, 'r')
    for _ in range(3):
        p.dot(int(rng.integers(-5, 6)), 0, 'r')
    p.fill(body & (p.y == -1) & (p.x > -2) & (p.x < 1), 'R')
    return p


def splat(i):
    """Blood thrown flat against a surface, drawn on its top edge; the game turns it to the surface."""
    p = Picture(13, 6, (6, 3))
    rng = np.random.default_rng(i + 3)
    p.fill((np.abs(p.x) <= 2 + i) & (p.y >= 0) & (p.y <= 1), 'r')
    for _ in range(3 + i):
        p.dot(int(rng.integers(-5, 6)), int(rng.integers(-1, 2)), 'r')
    p.dot(0, 0, 'R')
    return p


def rain(i):
    """A streak of blood running down the screen."""
    p = Picture(5, 20, (2, 1))
    n = 8 + 2 * i
    p.fill((p.x == 0) & (p.y < n), 'r')
    p.fill((np.abs(p.x) <= 1) & (p.y >= n) & (p.y < n + 3), 'r')
    p.fill((p.x == 0) & (p.y >= n) & (p.y < n + 2), 'R')
    return p


def shatter(t):
    """Shards of light bursting from a hit hero: a white core, then splinters flying out and fading to cyan."""
    p = Picture(56, 56, (28, 28))
    d = np.hypot(p.x, p.y)
    ang = np.degrees(np.arctan2(p.y, p.x)) % 360
    reach = 6 + 18 * t
    for k in range(10):
        spoke = abs(((ang - k * 36 - 11 * t * (k % 2 * 2 - 1)) + 180) % 360 - 180) < 5 - 3 * t
        ring = (d > reach - 5) & (d < reach)
        p.fill(spoke & ring, 'W' if t < 0.5 else 'C')
    if t < 0.4:
        p.fill(d < 5 * (1 - t * 2), 'W')
        p.fill((d >= 5 * (1 - t * 2)) & (d < 6 * (1 - t * 2)), 'C')
    return p


def sprites():
    for n, size in ((1, 1.6), (2, 1.2), (3, 0.8)):
        yield Sprite(f'spr_blood_gib{n}', [drop(i / 6, size, n) for i in range(6)], box=(-1, -1, 1, 1), rate=1)
    for k in range(1, 6):
        yield Sprite(f'spr_meat_gib{k}', [meat(k, f) for f in range(16)], box=(-2, -2, 2, 2), rate=1)
    yield Sprite('spr_meat_splat1', [stain(1, i) for i in range(4)], rate=1)
    yield Sprite('spr_blood_splat', [splat(i) for i in range(3)], rate=1)
    yield Sprite('spr_player_hit_shatter', [shatter(i / 8) for i in range(8)], box=(-8, -8, 8, 8), rate=30)
    # Row 1 of the hit flash: the screen turns to reds, the brightest to white.
    everything = 'kbgcrmnsdBGCRMYW'
    yield Palette('spr_damage_palette', everything, ['krrrrrRRrRRRRRWW'])
