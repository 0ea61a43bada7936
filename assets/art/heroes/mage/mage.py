"""What the two mages share: the second shield layer that a health pickup puts on, a bubble of light that
closes round the hero, flares and settles."""
import numpy as np

from mkart import Picture, Sprite, noise


def double_shield(i, n=10):
    """Frame i of n: the ring shrinks onto the body (0-3), flares white (4-5), thins out and is gone (6-9)."""
    t = i / (n - 1)
    pic = Picture(48, 56, (24, 28))
    r = 17 - 6 * min(1, t * 2.5)
    d = np.hypot(pic.x / 1.0, (pic.y - 1) / 1.35)
    width = .9 if i < 4 else 1.4 if i < 6 else .7
    ring = np.abs(d - r) < width
    gaps = noise(pic.px.shape, ('shield', i)) < .25 + .6 * max(0, t - .55)
    pic.fill(ring & ~gaps, 'W' if 4 <= i < 6 else 'C')
    halo = (np.abs(d - r) < width + 1) & ~ring & (pic.bayer < .5 - .4 * t)
    pic.fill(halo & ~gaps, 'B')
    for k in range(6):   # glints running round the ring
        a = (k / 6 + t * .7) * 2 * np.pi
        gx, gy = r * np.cos(a), 1 + 1.35 * r * np.sin(a)
        glint = (np.abs(pic.x - gx) < .6) & (np.abs(pic.y - gy) < 1.6) | (np.abs(pic.x - gx) < 1.6) & (np.abs(pic.y - gy) < .6)
        if i < 8:
            pic.fill(glint, 'W')
    return pic


def sprites():
    yield Sprite('spr_mage_double_shield', [double_shield(i) for i in range(10)], rate=15)
