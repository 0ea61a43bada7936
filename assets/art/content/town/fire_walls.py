"""The fire walls of the fire elite's scenes: a column of flame bursting out of the floor. It rises in eight
frames from a glowing crack to a roaring pillar 80 px tall, burns, and in its last frames sinks back to embers.

The origin is the column's foot on the floor.
"""
import math

from mkart import Picture, Sprite, fire, noise

W, H = 48, 88
ORIGIN = (24, 84)


def crack(pic, heat):
    """The split floor at its foot, glowing."""
    for k in range(-9, 10):
        y = 1 + .6 * math.sin(k * 1.3)
        pic.dot(k, y - 1, 'R' if abs(k) < 3 + 6 * heat else 'r')
    pic.box(-4 - 4 * heat, -1, 8 + 8 * heat, 2, 'Y' if heat > .5 else 'R')


def column(height, width, t, seed, embers=0.0):
    pic = Picture(W, H, ORIGIN)
    if height > 2:
        flame = fire(t, width=max(4, round(width)), height=max(4, round(height)), ramp='rRYW', seed=seed)
        pic.put(flame, 0, 0)
        if width > 8:
            core = fire((t + .3) % 1, width=round(width * .45), height=round(height * .8), ramp='YW', seed=seed + 3)
            pic.put(core, 0, 0)
    crack(pic, min(1, height / 40))
    if embers:
        rnd = noise((12, 2), (seed, 'embers'))
        for k in range(12):
            ex, ey = (rnd[k, 0] - .5) * 18, -rnd[k, 1] * 60 * embers
            pic.dot(ex, ey, 'Y' if k % 2 else 'R')
    return pic.outline()


def rising(i):
    """Eight frames: a glowing crack, a lick of flame, then a pillar thrusting up to full height."""
    h = [0, 4, 10, 18, 30, 44, 60, 76][i]
    return column(h, 6 + i * 1.6, i / 8, seed=i)


def burning(i, n=13):
    """Thirteen frames: the roaring pillar (0-6), flaring (7-8, played twice), falling back (9-10), the last
    flames (11) and embers (12)."""
    heights = [72, 73, 71, 73, 72, 73, 71, 74, 75, 50, 30, 14, 3]
    widths = [18, 19, 18, 18, 19, 18, 18, 21, 22, 15, 11, 8, 5]
    return column(heights[i], widths[i], (i % 6) / 6, seed=20 + i, embers=.6 if i >= 11 else 0)


def sprites():
    yield Sprite('spr_elite_firewall_rise', [rising(i) for i in range(8)], box=(-6, -20, 6, 0), rate=5)
    yield Sprite('spr_elite_mage_fire', [burning(i) for i in range(13)], box=(-8, -72, 8, 0), rate=12)
