"""The graveyard out of doors: banks of grave earth under dead, yellowed grass, a wall of old rubble round the
plots, and beyond it the graveyard's own sky. Headstones, crosses, a tomb with its slab, a weeping angel, iron
railings and a dead tree say where this is; a lantern on a post lights the path."""
import random

import numpy as np

from mkart import Picture
from graveyard.base import FLAME_FRAMES, GraveTheme, earth, far_masonry, flames, glow, headstone, rubble, shine


class Cemetery(GraveTheme):
    name = 'grave_cemetery'
    PROPS = ('headstone', 'cross', 'tomb', 'angel', 'railing', 'lantern', 'dead_tree')
    FLAMES = ('lantern',)

    def body(self, p, density, v):
        earth(p, density, v)

    def top(self, p, v, m):
        """Dead grass over turned earth: a crown of yellowed blades, clods showing between them."""
        rng = random.Random(m * 4 + v)
        p.box(-.01, -.01, 16.02, 3.02, 'n')
        for x in range(16):
            p.stamp(rng.choice('gnnY' if v != 2 else 'ggn'), x, 0)
            if rng.random() < .4:
                p.box(x - .01, 1.99, 1.02, rng.choice((1, 2)) + .02, 'g')
        p.box(-.01, 4, 16.02, 1, 'k', .5)

    def tuft(self, p, v):
        rng = random.Random(v * 31 + 9)
        for x in range(16):
            h = rng.choice((0, 0, 0, 1, 2, 3))
            if h:
                p.box(x - .01, 16 - h - .01, 1.02, h + .02, 'n' if h < 3 else 'g')

    def back(self, p, m, v):
        """The cemetery's wall of old rubble, ivy over its coping."""
        rubble(p, .25, v, face='d', lit='d')
        if m & 1:
            p.box(-.01, -.01, 16.02, 2.02, 'd', .5)
            for x in range(0, 16, 2 + v % 2):
                p.box(x - .01, 1, 1.02, 2 + (x * 7 + v) % 5, 'g', .5)

    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        far_masonry(p, 0, 120, 192, 96, 'd', .12, seed=6)
        return p

    def dress(self, room):
        """The graveyard's night sky, with a dead tree on the far rise."""
        room.place('grave_parallax2', 0, 0, layer='Parallax')

    def prop_headstone(self, rng):
        p = Picture(40, 32, (20, 32))
        headstone(p, -8, 0, 18, 10, rng)
        headstone(p, 7, 0, 13, 9, rng, kind='pointed')
        p.box(-18, -1, 36, 1, 'n')
        return p.outline()

    def prop_cross(self, rng):
        p = Picture(24, 36, (12, 36))
        headstone(p, 0, 0, 28, 14, rng, kind='cross')
        p.box(-6, -2, 12, 2, 'd')
        return p.outline()

    def prop_tomb(self, rng):
        """A table tomb: a heavy slab on a plinth, its lid cracked and shifted."""
        p = Picture(64, 32, (32, 32))
        p.box(-24, -14, 48, 14, 'd', .75)
        p.box(-24, -14, 48, 1, 's')
        for x in (-20, -4, 12):
            p.box(x, -11, 8, 8, 'k', .5)
        p.box(-28, -20, 58, 6, 'd')
        p.box(-28, -20, 58, 1, 's')
        p.line((2, -20), (6, -15), 'k')
        return p.outline()

    def prop_angel(self, rng):
        """A weeping angel on a pedestal, its face in its hands, its wings folded."""
        p = Picture(40, 64, (20, 64))
        p.box(-8, -10, 16, 10, 'd')
        p.box(-8, -10, 16, 1, 's')
        p.cloth([(-6, -10), (6, -10), (4, -34), (-4, -34)], 'dds', folds=3)
        for s in (-1, 1):
            p.cloth([(s * 3, -40), (s * 12, -48), (s * 10, -20), (s * 4, -26)], 'dds', folds=2)
        p.ball((0, -39), 3.5, 4, 'ds', edge=False)
        p.limb([(-3, -33), (0, -38)], [1.2, 1], 'ds', edge=False)
        p.limb([(3, -33), (0, -38)], [1.2, 1], 'ds', edge=False)
        return p.outline()

    def prop_railing(self, rng):
        """Iron railings round a plot, spear-topped, one bent."""
        p = Picture(56, 32, (28, 32))
        p.box(-26, -18, 52, 1, 'k')
        p.box(-26, -6, 52, 1, 'k')
        for i, x in enumerate(range(-24, 26, 6)):
            lean = 2 if i == 5 else 0
            p.line((x, 0), (x + lean, -22), 'd')
            p.stamp('.d. ddd', x + lean - 1, -24)
        return p.outline()

    def prop_lantern(self, rng):
        """A lantern hung from a post by the path, its candle burning in it."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(32, 60, (16, 60))
            glow(p, 8, -40, 16 + f % 2, 'n', .12)
            p.box(-1, -52, 2, 52, 'd')
            p.box(-1, -52, 10, 2, 'd')
            p.box(5, -46, 7, 10, 'k')
            p.box(6, -45, 5, 8, 'n', .5)
            p.put(flames(3, 5, seed=f)[f], 8.5, -38)
            p.box(4, -48, 9, 2, 'd')
            frames.append(shine(p))
        return frames

    def prop_dead_tree(self, rng):
        p = Picture(72, 96, (36, 96))
        p.limb([(0, 0), (-2, -40), (3, -62)], [4, 3, 2], 'kkd', edge=False)
        for a, b, c in (((-2, -40), (-18, -58), (-26, -60)), ((3, -62), (16, -80), (24, -84)), ((0, -30), (14, -44), (22, -42))):
            p.limb([a, b, c], [2, 1.3, .7], 'kkd', edge=False)
        p.limb([(-10, 0), (0, -6)], [2, 1.5], 'kd', edge=False)
        p.limb([(10, 0), (0, -6)], [2, 1.5], 'kd', edge=False)
        return p.outline()


THEME = Cemetery()
