"""The flooded crypt: a vault gone under the water table, its slabs of blue-black slate sweating, moss in the
joints and green slime along the waterline, puddles catching the light on the floor. Coffins have floated
loose and lie tilted; broken pillars stand in the wet; slime hangs from the roof; a lantern burns pale."""
import random

import numpy as np

from mkart import Picture
from graveyard.base import FLAME_FRAMES, GraveTheme, flames, glow, shine, slabs


class FloodedCrypt(GraveTheme):
    name = 'grave_flooded_crypt'
    PROPS = ('drowned_coffin', 'broken_pillar', 'slime', 'lantern', 'waterline', 'seep')
    FLAMES = ('lantern',)

    def body(self, p, density, v):
        slabs(p, density, v, face='d', lit='b', moss='g')

    def top(self, p, v, m):
        """Wet paving: a dark lip, water standing in its hollows with a glint."""
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 'b')
        if v in (1, 3):
            p.box(3 + v, 1, 6, 2, 'c')
            p.box(4 + v, 1, 2, 1, 'C')
        p.box((5, 12, 2, 9)[v % 4], 0, 1, 4, 'k')

    def under(self, p, v):
        p.box(-1, 12, 18, 4, 'k')
        if v % 2:
            p.stamp('g .g .g', 4 + v * 2, 13)      # slime dripping off the underside

    def back(self, p, m, v):
        slabs(p, .12, v, face='b', lit='b', moss='g')
        if m & 4:
            p.box(-.01, 12, 16.02, 2, 'g', .5)      # the waterline where the wall meets the floor

    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        for x in range(0, 192, 24):
            p.box(x, 0, 20, 216, 'b', .1)
        p.fill(np.abs(p.y - 160 - 2 * np.sin(p.x * .1)) < 1, 'c', .25)
        p.box(0, 162, 192, 54, 'b', .15)
        return p

    def prop_drowned_coffin(self, rng):
        """A coffin floated loose and left tilted on the floor, its lid sprung, weed on it."""
        p = Picture(48, 32, (24, 32))
        p.cloth([(-18, -2), (-20, -10), (16, -18), (20, -10), (18, -4)], 'knn', folds=2)
        p.line((-16, -8), (16, -16), 'k')
        for x in (-10, 2, 12):
            p.box(x, -14 + (x + 10) * -.1, 2, 4, 'g', .5)
        return p.outline()

    def prop_broken_pillar(self, rng):
        p = Picture(32, 72, (16, 72))
        p.box(-7, -48, 14, 48, 'd', .75)
        p.box(-7, -48, 2, 48, 'b', .5)
        p.fill(p.inside([(-7, -48), (-2, -58), (3, -50), (7, -56), (7, -48)]), 'd')
        p.box(-10, -8, 20, 8, 'd')
        p.box(-7, -6, 14, 2, 'g', .5)
        return p.outline()

    def prop_slime(self, rng):
        """Slime hanging from the roof in strands, hung from its origin."""
        p = Picture(32, 32, (16, 0))
        for x, h in ((-10, 10), (-4, 18), (2, 8), (8, 22), (12, 12)):
            p.limb([(x, 0), (x + .5, h)], [1.2, .6], 'gG', edge=False)
            p.dot(x + .5, h + 2, 'g')
        return p.outline()

    def prop_lantern(self, rng):
        """A ship's lantern on a hook in the wall (Decor), burning a pale blue-white."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(36, 40, (18, 36))
            glow(p, 0, -18, 16, 'b', .15)
            p.box(-5, -26, 10, 14, 'k')
            p.box(-4, -25, 8, 12, 'b', .5)
            p.put(flames(3, 6, ramp='bBCW', seed=f)[f], 0, -15)
            p.box(-6, -28, 12, 2, 'd')
            p.box(-1, -32, 2, 4, 'd')
            frames.append(shine(p))
        return frames

    def prop_waterline(self, rng):
        """A long stain of the flood on the wall (Decor)."""
        p = Picture(96, 12, (48, 12))
        p.fill(np.abs(p.y + 6 - np.sin(p.x * .15)) < 2, 'g', .5)
        p.fill(np.abs(p.y + 8 - np.sin(p.x * .15)) < .6, 'G', .3)
        return p

    def prop_seep(self, rng):
        """Water seeping from a crack under the roof, hung from its origin (Decor): moss along the crack, the
        wall glistening with the wet below it and thin runs of water that thin out as they go down."""
        looks = []
        for look in range(2):
            rng = random.Random(f'seep {look}')
            p = Picture(56, 144, (28, 0))
            spread = 8 + p.y * .12
            reach = 120 + 16 * look
            off = np.abs(p.x + 3 * np.sin(p.y * .05 + look)) / spread + np.clip(p.y / reach, 0, 1) * .6
            p.fill(off < 1, 'b', .18)                               # the wet stone glistens, most near the crack
            p.fill(off < .6, 'b', .24)
            crack = [(-14 + 3 * look, 2), (-6, 6), (0, 4), (7, 8), (13 - 2 * look, 5)]
            for a, b in zip(crack, crack[1:]):
                p.line(a, b, 'k')
            for x, y in crack[1:-1]:
                p.ball((x, y + 1), 3.5, 2, 'kg', edge=False, dither=.5)
            for k in range(4):  # the runs, each from a point of the crack
                x0 = rng.uniform(-10, 10)
                length = rng.uniform(50, 130)
                for y in range(6, int(length)):
                    x = x0 + 1.5 * np.sin(y * .08 + k)
                    if rng.random() < 1 - y / length * .8:
                        p.dot(x, y, 'C' if y % 11 == 0 else 'c')
            looks.append(p)
        return looks


THEME = FloodedCrypt()
