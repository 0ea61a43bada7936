"""The effect objects' pictures: blood decals, blast smoke, the drip source's editor box and the lighten palette."""
import math

from mkart import Palette, Picture, Sprite, noise


def splat(kind):
    """A blood decal on a surface whose face is the row y = 0: a stain soaking into the surface (y > 0) and a
    few drops thrown back off it (y < 0). The game turns it to lie on floors, ceilings and walls."""
    p = Picture(22, 14, (11, 6))
    width, depth, drops, seed = [(6.5, 3.5, 4, 1), (4.5, 3.0, 3, 2), (3.0, 2.2, 2, 3), (2.0, 1.5, 5, 4)][kind]
    wobble = noise(p.px.shape, ('splat', seed))
    stain = (p.y > 0) & ((p.x / width) ** 2 + (p.y / depth) ** 2 < 0.8 + 0.45 * wobble)
    p.fill(stain, 'r')
    p.fill(stain & (p.y < 1.2) & (abs(p.x) < width * 0.7), 'R')                  # wet rim along the face
    if kind < 3:                                                                    # a runnel soaking deeper
        p.fill((abs(p.x - (1 - kind)) < 0.8) & (p.y > 0) & (p.y < depth + 2.5), 'r')
    for i in range(drops):
        a = math.radians(25 + 130 * (i + 0.5) / drops + 9 * seed)
        r = width * (0.7 + 0.5 * ((i * 7 + seed) % 3) / 2)
        p.dot(r * math.cos(a), -1.5 - r * 0.35 * math.sin(a), 'R' if i % 2 else 'r')
    return p


def blast(t):
    """Smoke of a blast: a hot core that dies within the first third while the cloud swells, rises and thins."""
    p = Picture(56, 56, (28, 40))
    r = 8 + 12 * t
    rise = -14 * t
    for k in range(5):
        a = k * 1.3 + 0.4
        cx, cy = r * 0.55 * math.cos(a), rise - 2 + r * 0.35 * math.sin(a)
        p.ball((cx, cy), r * 0.6, r * 0.5, 'kdds' if t > 0.35 else 'dds', edge=False, dither=.6)
    p.ball((0, rise - 3), r * 0.75, r * 0.65, 'dds', edge=False, dither=.6)
    heat = max(0.0, 1 - t * 3)
    if heat > 0:
        p.ball((0, rise - 3), r * 0.5 * heat + 1, r * 0.45 * heat + 1, 'rRYW', edge=False, dither=.5)
    thin = p.solid() & ((noise(p.px.shape, ('blast', round(t * 40))) < t ** 2.2) | (p.bayer < t * .7))
    p.px[thin] = 255
    return p.outline() if t < 0.3 else p


def drip_box():
    """Only the room editor shows it: a dark blue box with falling drops."""
    p = Picture(16, 16)
    p.box(0, 0, 16, 16, 'b', density=0.25)
    p.fill((p.x < 1) | (p.y < 1) | (p.x > 15) | (p.y > 15), 'B')
    for x, y in ((4, 4), (10, 7), (6, 11)):
        p.dot(x, y, 'C')
        p.dot(x, y + 1, 'B')
    return p


def sprites():
    yield Sprite('spr_blood_splat_e1', [splat(k) for k in range(4)], box=(-11, -6, 11, 8), rate=1)
    yield Sprite('spr_explosion_smoke', [blast(i / 11) for i in range(12)], mask='ellipse', rate=15)
    yield Sprite('spr_ceiling_drop', [drip_box()], box=(0, 0, 16, 16), bleed=True)
    # Row 1: each colour a step lighter, for the lightening flash.
    yield Palette('spr_lighten_palette', 'kbgcrmnsdBGCRMYW', ['dBGCRMYWsCYWYWWW'])
