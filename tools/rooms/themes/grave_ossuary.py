"""The ossuary: a vault whose walls are built of the dead, skulls and long bones laid in courses and set in
mortar, the floor paved with bone-pale stone. A chandelier of bones hangs from the roof, columns of stacked
skulls part the walls, heaps of bones lie where a course has fallen; candles burn in skulls."""
from mkart import Picture
from graveyard.base import FLAME_FRAMES, GraveTheme, bones_wall, candle, glow, shine


class Ossuary(GraveTheme):
    name = 'grave_ossuary'
    PROPS = ('skull_pile', 'bone_column', 'chandelier', 'skull_candle')
    FLAMES = ('chandelier', 'skull_candle')

    def body(self, p, density, v):
        bones_wall(p, density, v)

    def top(self, p, v, m):
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        p.box(-.01, -.01, 16.02, 4.02, 's', .5)
        p.box(-.01, -.01, 16.02, 1.02, 'W', .5)
        p.box((2, 9, 5, 13)[v % 4], 0, 1, 4, 'k')

    def back(self, p, m, v):
        bones_wall(p, .25, v)

    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        for y in range(0, 216, 8):
            for x in range((y // 8) % 2 * 4, 192, 8):
                if (x * 7 + y) % 5:
                    p.ball((x + 3, y + 3), 2.5, 2.2, 'd', edge=False, dither=.7)
        return p

    def prop_skull_pile(self, rng):
        p = Picture(48, 28, (24, 28))
        for _ in range(5):
            x, y = rng.uniform(-16, 14), rng.uniform(-5, -2)
            p.line((x, y), (x + rng.uniform(6, 9), y + rng.uniform(-2, 2)), 's')
        for x, y in ((-10, -6), (0, -7), (9, -5), (-4, -13), (5, -13), (0, -19)):
            p.ball((x, y), 3.6, 3.3, 'dsW', edge=False)
            p.stamp('k.k', x - 1, y - 1)
        return p.outline()

    def prop_bone_column(self, rng):
        """A column of stacked skulls from floor to roof (Decor)."""
        p = Picture(24, 220, (12, 220))
        for y in range(-214, -8, 8):
            for x in (-5, 3):
                p.ball((x, y + 4), 3.5, 3.2, 'dsW', edge=False)
                p.stamp('k.k', x - 1, y + 3)
        p.box(-10, -8, 20, 8, 'd')
        p.box(-10, -8, 20, 1, 's')
        return p.outline()

    def prop_chandelier(self, rng):
        """A chandelier of bones and skulls with candles, hung from its origin on the roof."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(64, 56, (32, 0))
            glow(p, 0, 34, 24, 'n', .1)
            p.line((0, 0), (0, 20), 'd')
            p.limb([(-22, 30), (0, 24), (22, 30)], [1.5, 2, 1.5], 'sW', edge=False)
            p.ball((0, 30), 5, 4.5, 'dsW', edge=False)
            p.stamp('kk.kk', -2, 29)
            for x in (-20, -10, 10, 20):
                candle(p, x, 30, f + x, h=5, seed=x)
            frames.append(shine(p))
        return frames

    def prop_skull_candle(self, rng):
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(24, 28, (12, 28))
            glow(p, 0, -16, 12, 'n', .12)
            p.ball((0, -4), 5, 4.5, 'dsW', edge=False)
            p.stamp('kk.kk kk.kk', -2, -6)
            candle(p, 0, -8, f, h=4, seed=2)
            frames.append(shine(p))
        return frames


THEME = Ossuary()
