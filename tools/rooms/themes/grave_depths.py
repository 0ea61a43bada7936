"""The depths under the Burial Grounds: black rock split by cracks that glow red from the fire below, the floor
scorched and strewn with embers, the far cavern lit from beneath. Stalagmites rise from the floor, a brazier
burns before a stone of runes, the chained bones of someone left here hang on the wall, and vents breathe
sparks."""
import numpy as np

from mkart import Picture
from graveyard.base import FLAME_FRAMES, GraveTheme, flames, glow, shine


def scorched(p, density, v):
    """Black rock, a glowing crack through some of it."""
    p.box(0, 0, 16, 16, 'k')
    p.box(-.01, -.01, 16.02, 16.02, 'd', density * .35)
    if density > .45 and v in (1, 3):
        pts = [(0, 5 + v), (5, 8), (9, 6 + v), (16, 10)]
        for a, b in zip(pts, pts[1:]):
            p.line(a, b, 'r')
        p.dot(5, 8, 'R')


class Depths(GraveTheme):
    name = 'grave_depths'
    PROPS = ('stalagmite', 'brazier', 'chained_bones', 'rune_stone', 'vent')
    FLAMES = ('brazier', 'vent')

    def body(self, p, density, v):
        scorched(p, density, v)

    def top(self, p, v, m):
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's', .5)
        for x in range(v, 16, 6):
            p.stamp('R' if (x + v) % 3 else 'r', x, 2)          # embers in the grit
        p.box(-.01, 4, 16.02, 1, 'k', .5)

    def back(self, p, m, v):
        scorched(p, .25, v)
        if m & 4:
            p.box(-.01, 13, 16.02, 3, 'r', .25)                # the fire's glow along the foot of the wall

    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        p.fill(p.y > 140 - 20 * np.sin(p.x * .05), 'r', np.clip((p.y - 120) / 400, 0, .3))
        for x in (30, 100, 160):
            p.fill(p.inside([(x - 10, 216), (x, 120 + (x % 40)), (x + 10, 216)]), 'k')
        return p

    def prop_stalagmite(self, rng):
        p = Picture(32, 48, (16, 48))
        p.fill(p.inside([(-9, 0), (-2, -40), (2, -44), (8, 0)]), 'd')
        p.fill(p.inside([(-9, 0), (-2, -40), (-1, -40), (-5, 0)]), 's', .5)
        p.line((1, -20), (4, -8), 'r')
        return p.outline()

    def prop_brazier(self, rng):
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 56, (20, 56))
            glow(p, 0, -30, 20 + f % 2, 'r', .15)
            p.line((-6, 0), (0, -16), 'd'), p.line((6, 0), (0, -16), 'd'), p.line((0, 0), (0, -16), 'd')
            p.ball((0, -20), 9, 4, 'kd', edge=False)
            p.put(flames(9, 14, seed=f)[f], 0, -22)
            frames.append(shine(p))
        return frames

    def prop_chained_bones(self, rng):
        """A skeleton hanging in chains on the wall (Decor)."""
        p = Picture(40, 64, (20, 64))
        for x in (-12, 12):
            for y in range(-62, -44, 3):
                p.ball((x, y), 1, 1.3, 'd', edge=False)
        p.limb([(-12, -44), (-5, -38)], [.8, .8], 's', edge=False)
        p.limb([(12, -44), (5, -38)], [.8, .8], 's', edge=False)
        p.ball((0, -40), 3.4, 3.6, 'sW', edge=False)
        p.stamp('k.k', -1, -41)
        for y in range(-34, -22, 3):
            p.line((-4, y), (4, y), 's')
        p.line((0, -36), (0, -18), 's')
        for s in (-1, 1):
            p.limb([(s * 2, -18), (s * 3, -8), (s * 3, 0)], [.8, .7, .6], 's', edge=False)
        return p.outline()

    def prop_rune_stone(self, rng):
        p = Picture(32, 48, (16, 48))
        p.fill(p.inside([(-10, 0), (-9, -34), (-3, -42), (8, -38), (10, 0)]), 'd')
        for y, shape in ((-34, 'r.r .r. r.r'), (-26, '.r. rrr .r.'), (-18, 'r.. rrr ..r')):
            p.stamp(shape, -1, y)
        return p.outline()

    def prop_vent(self, rng):
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(24, 40, (12, 40))
            glow(p, 0, -6, 10, 'r', .2)
            p.box(-6, -2, 12, 2, 'k')
            for k in range(3):
                y = -6 - ((f * 5 + k * 11) % 28)
                p.dot((k - 1) * 3 + (f + k) % 2, y, 'R' if k % 2 else 'Y')
            frames.append(shine(p))
        return frames


THEME = Depths()
