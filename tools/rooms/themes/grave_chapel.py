"""The graveyard's chapel: floors of worn flagstones, walls of pale dressed stone in a blind arcade, the nave
beyond lost in the dark. Stained lancets glow on the walls; pews, an altar under its cloth, a font and a
candelabrum say where this is; the candles light it."""
import numpy as np

from mkart import Picture
from graveyard.base import FLAME_FRAMES, GraveTheme, candle, courses, far_masonry, glow, shine
from mansion.base import arch


class Chapel(GraveTheme):
    name = 'grave_chapel'
    PROPS = ('pew', 'altar', 'font', 'candelabrum', 'lancet', 'pillar')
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
        """Pale dressed stone in the gloom, a shallow blind arch on every other tile."""
        courses(p, [(0, 8, (0, 8)), (8, 8, (4, 12))], 'd', .25, None, v)
        if v % 2 == 0:
            p.fill(arch(p, 8, 2, 5, 16) & ~arch(p, 8, 4, 3, 16), 'd', .5)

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


THEME = Chapel()
