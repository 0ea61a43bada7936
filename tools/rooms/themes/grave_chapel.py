"""The graveyard's chapel: floors of worn flagstones, walls of pale dressed stone in a blind arcade, the nave
beyond lost in the dark. Stained lancets glow on the walls; pews, an altar under its cloth, a font and a
candelabrum say where this is; the candles light it.

The walls are old and mended: stones worn hollow and others set in since, pilasters and blind arcades that part
them into bays, memorial plaques, niches with their saints, and stretches rebuilt in newer, squarer stone."""
import random

import numpy as np

from mkart import Picture
from graveyard.base import FLAME_FRAMES, GraveTheme, candle, courses, far_masonry, glow, shine
from mansion.base import arch


class Chapel(GraveTheme):
    name = 'grave_chapel'
    PROPS = ('pew', 'altar', 'font', 'candelabrum', 'lancet', 'pillar', 'pilaster', 'arcade', 'plaque', 'niche',
             'mended')
    FLAMES = ('candelabrum', 'altar')

    def body(self, p, density, v):
        courses(p, [(0, 8, (0, 8) if v == 1 else (4,)), (8, 8, (0, 12) if v != 2 else (8,))], 's' if density > .9 else 'd',
                density, 'W' if density > .9 else 's', v, tone=.5)

    def top(self, p, v, m):
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        p.box((3, 11, 7, 14)[v % 4], 0, 1, 4, 'k')
        if v == 2:
            p.box(5, 2, 4, 1, 'k', .5)

    def back(self, p, m, v):
        """Pale dressed stone in the gloom; some stones worn hollow, some set in since, one cracked."""
        courses(p, [(0, 8, (0, 8)), (8, 8, (4, 12))], 'd', .25, None, v)
        if v == 1:
            p.box(1, 9, 10, 6, 'k', .6)                            # a stone worn hollow
            p.box(2, 10, 8, 1, 'd', .5)
        elif v == 2:
            p.box(9, 1, 6, 6, 'd', .5)                             # a newer stone set in
            p.box(9, 1, 6, 1, 'd')
        elif v == 3:
            p.stamp('d.. .d. ..d .d. d..', 5, 4)                   # a crack through two courses

    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        far_masonry(p, 0, 0, 192, 216, 'd', .1, seed=12)
        for cx in (48, 144):
            p.fill(arch(p, cx, 40, 20, 190) & ~arch(p, cx, 46, 14, 190), 'd', .25)
            p.fill(arch(p, cx, 60, 6, 110), 'b', .25)              # a far window in the dark
        return p

    def prop_pew(self, rng):
        p = Picture(56, 28, (28, 28))
        p.box(-24, -12, 48, 3, 'n')
        p.box(-24, -12, 48, 1, 'Y', .5)
        p.box(-24, -24, 48, 3, 'n')
        p.box(-24, -24, 48, 1, 'Y', .5)
        for x in (-24, 21):
            p.box(x, -24, 3, 24, 'n')
        return p.outline()

    def prop_altar(self, rng):
        """The altar under its cloth, two candles and a cross on it."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(56, 56, (28, 56))
            glow(p, 0, -36, 20, 'n', .1)
            p.box(-20, -24, 40, 24, 'd')
            p.box(-20, -24, 40, 1, 's')
            p.cloth([(-22, -25), (22, -25), (18, -8), (-18, -8)], 'rrR', folds=3)
            p.box(-1, -40, 2, 15, 'Y')
            p.box(-4, -36, 8, 2, 'Y')
            for x in (-12, 12):
                candle(p, x, -25, f, h=6, seed=x)
            frames.append(shine(p))
        return frames

    def prop_font(self, rng):
        p = Picture(32, 32, (16, 32))
        p.box(-3, -16, 6, 16, 'd')
        p.ball((0, -20), 11, 5, 'dds', edge=False)
        p.box(-8, -23, 16, 1, 'b')
        p.box(-7, -2, 14, 2, 'd')
        return p.outline()

    def prop_candelabrum(self, rng):
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(32, 56, (16, 56))
            glow(p, 0, -44, 16, 'n', .12)
            p.box(-1, -36, 2, 36, 'Y')
            p.box(-6, -2, 12, 2, 'n')
            p.limb([(-8, -38), (0, -34), (8, -38)], [1, 1, 1], 'nY', edge=False)
            for x in (-8, 0, 8):
                candle(p, x, -38 - (4 if x == 0 else 0), f + x, h=5, seed=x + 4)
            frames.append(shine(p))
        return frames

    def prop_lancet(self, rng):
        """A tall stained lancet on the wall (Decor): red and blue glass between black leads, glowing."""
        p = Picture(32, 72, (16, 72))
        outer = arch(p, 0, -70, 10, -4)
        inner = arch(p, 0, -66, 7, -8)
        p.fill(outer, 'd')
        glass = inner & ((np.floor(p.y / 6) + np.floor(p.x / 4)) % 3 == 0)
        p.fill(inner, 'b')
        p.fill(glass, 'r')
        p.fill(inner & ((np.floor(p.y / 6) + np.floor(p.x / 4)) % 3 == 1), 'm', .5)
        p.fill(inner & ((p.y.astype(int) % 6 == 0) | (p.x.astype(int) % 4 == 0)), 'k')
        p.box(-12, -6, 24, 3, 'd')
        p.box(-12, -6, 24, 1, 's')
        return p.outline()

    def prop_pillar(self, rng):
        """A pillar of the arcade, taller than a storey (Decor)."""
        p = Picture(28, 220, (14, 220))
        p.box(-6, -214, 12, 206, 'd', .75)
        p.box(-6, -214, 2, 206, 's', .5)
        p.box(-9, -10, 18, 10, 'd')
        p.box(-9, -10, 18, 1, 's')
        return p.outline()

    # The walls' furniture (Decor): what parts a wall into bays and tells one bay from the next.

    def prop_pilaster(self, rng):
        """A flat pilaster engaged in the wall, taller than a storey: a shaft with fluting, a base and a capital
        that the ceiling hides in a low room."""
        p = Picture(28, 228, (14, 228))
        p.box(-8, -222, 16, 214, 'd', .5)
        p.box(-8, -222, 1, 214, 's', .5)
        p.box(7, -222, 1, 214, 'k')
        for x in (-4, 0, 4):
            p.box(x - .5, -200, 1, 184, 'k', .75)                  # the fluting
        p.box(-11, -10, 22, 10, 'd')
        p.box(-11, -10, 22, 1, 's')
        p.box(-10, -14, 20, 4, 'd', .75)
        p.box(-11, -226, 22, 4, 'd')                               # the capital, under a low ceiling hidden
        return p.outline()

    def prop_arcade(self, rng):
        """A blind arcade standing on the floor: two round arches on slim columns, the wall inside them in
        shadow (the stone shows through, so that no one takes them for doorways)."""
        p = Picture(72, 112, (36, 112))
        for cx in (-17, 17):
            inner = arch(p, cx, -96, 12, -8)
            outer = arch(p, cx, -99, 15, -8)
            p.fill(outer & ~inner, 'd', .75)
            p.fill(inner, 'k', .12)                               # thins the wall's own grain behind
            p.fill(outer & ~inner & (p.y < -83), 's', .25)
        for x in (-33, 0, 33):
            p.box(x - 2, -82, 4, 74, 'd')
            p.box(x - 2, -82, 1, 74, 's', .5)
            p.box(x - 3, -85, 6, 3, 's', .5)
        p.box(-35, -8, 70, 8, 'd')
        p.box(-35, -8, 70, 1, 's')
        p.box(-35, -1, 70, 1, 'k')
        return p

    def prop_plaque(self, rng):
        """Memorial plaques hung on the wall by their foot, each of its own shape: a tablet with lines cut in it,
        a round one with a cross, a small one under a skull."""
        looks = []
        for look in range(3):
            p = Picture(32, 32, (16, 32))
            if look == 0:
                p.box(-11, -24, 22, 18, 'd')
                p.box(-11, -24, 22, 1, 's')
                for y in (-20, -16, -12):
                    p.box(-7, y, 14, 1, 'k', .75)
                p.box(-9, -6, 18, 3, 'd', .75)
            elif look == 1:
                p.ball((0, -15), 9, 9, 'dds', edge=False)
                p.box(-1, -21, 2, 12, 'k')
                p.box(-4, -18, 8, 2, 'k')
            else:
                p.box(-8, -16, 16, 12, 'd')
                p.box(-8, -16, 16, 1, 's')
                p.box(-5, -11, 10, 1, 'k', .75)
                p.box(-5, -8, 8, 1, 'k', .75)
                p.ball((0, -21), 4, 4, 'dsW', edge=False)
                p.stamp('k.k', -1, -22)
            looks.append(p.outline())
        return looks

    def prop_niche(self, rng):
        """An arched niche in the wall, standing on its sill, with a hooded saint or an urn in it."""
        looks = []
        for look in range(2):
            p = Picture(36, 64, (18, 64))
            p.fill(arch(p, 0, -58, 13, -4), 'd', .75)
            p.fill(arch(p, 0, -54, 10, -6), 'k')
            if look == 0:
                p.cloth([(-4, -46), (4, -46), (7, -7), (-7, -7)], 'dds', folds=2)
                p.ball((0, -46), 3.5, 4, 'dds', edge=False)
                p.box(-2, -45, 4, 2, 'k')                              # the face in the hood's shadow
            else:
                p.ball((0, -20), 6, 8, 'dds', edge=False)
                p.box(-3, -30, 6, 3, 'd')
                p.box(-4, -12, 8, 5, 'd')
            p.box(-15, -6, 30, 4, 'd')
            p.box(-15, -6, 30, 1, 's')
            looks.append(p.outline())
        return looks

    def prop_mended(self, rng):
        """A stretch of wall rebuilt in newer, squarer stone, its edge stepping in and out of the old courses."""
        looks = []
        for look in range(2):
            rng = random.Random(f'mended {look}')
            p = Picture(64, 64, (32, 64))
            for row in range(8):
                y = -64 + row * 8
                inset = rng.randrange(0, 3) * 6
                x = -32 + inset + (row % 2) * 5
                while x < 32 - rng.randrange(0, 3) * 6:
                    w = rng.choice((10, 12, 12, 14))
                    p.box(x, y, w - 1, 7, 'd', .45)
                    p.box(x, y, w - 1, 1, 'd', .75)
                    x += w
            looks.append(p)
        return looks


THEME = Chapel()
