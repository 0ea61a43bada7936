"""The town's park gone to seed under the night: gravel paths buried in fallen leaves over banks of black soil,
clipped hedges grown shaggy behind them, benches and twin-headed park lamps along the paths, a bandstand on its
plinth, iron railings, urns and bare trees. Ledges read as the bandstand's boards on cast-iron columns."""
import random

import numpy as np

from mkart import Picture, noise
from mkroom.themes import N, S
from town.base import FLAME_FRAMES, TownTheme, bare_branches, brackets, lantern_head, shine

LEAVES = 'nnrRY'   # the fallen leaves' colours, browns most


def leaf_litter(p, y0, y1, count, rng, inks=LEAVES):
    """Leaves lying between rows y0 and y1: each a two- or three-pixel fleck."""
    for _ in range(count):
        x, y = rng.uniform(-.5, 15.5), rng.uniform(y0, y1)
        ink = rng.choice(inks)
        p.dot(x, y, ink)
        p.dot(x + rng.choice((-1, 1)), y, ink)
        if rng.random() < .4:
            p.dot(x, y - 1, ink)


class Park(TownTheme):
    name = 'town_park'
    PROPS = ('hedge', 'bench', 'park_lamp', 'bandstand', 'railing', 'bare_tree', 'leaves', 'urn')
    FLAMES = ('park_lamp',)

    def body(self, p, density, v):
        """Black garden soil, a stone or a root in it near the air."""
        p.box(0, 0, 16, 16, 'k')
        p.fill(noise(p.px.shape, ('soil', v)) < density * .12, 'n')
        if density > .45:
            rng = random.Random(v * 5 + 1)
            x, y = rng.randrange(2, 12), rng.randrange(4, 12)
            p.box(x, y, 3, 2, 'd')
            p.box(x, y, 3, 1, 's', .5)
            if v % 2:
                p.limb([(0, 6 + v), (7, 9), (15, 7 + v)], [.8, .6, .5], 'kn', edge=False)   # a root

    def top(self, p, v, m):
        """A gravel path under fallen leaves: pale gravel at the lip, a drift of leaves over it."""
        rng = random.Random(m * 4 + v)
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        p.box(-.01, -.01, 16.02, 4.02, 'd', .5)
        p.box(-.01, -.01, 16.02, 1.02, 's', .5)
        leaf_litter(p, 0, 4, 7 + v, rng)
        p.box(-.01, 5, 16.02, 1, 'n', .25)

    def tuft(self, p, v):
        """Leaves heaped over the path's edge and a few blades of dead grass standing up through them."""
        rng = random.Random(v * 13 + 5)
        leaf_litter(p, 14, 16, 6, rng)
        for x in range(0, 16, 3 + v % 2):
            h = rng.choice((0, 1, 2, 3))
            if h:
                p.box(x - .01, 16 - h, 1.02, h, 'g')

    def under(self, p, v):
        p.box(-1, 12, 18, 4, 'k')
        if v % 2:
            p.limb([(4 + v, 12), (5 + v, 16)], [.6, .4], 'kn', edge=False)

    def side(self, p, v, right):
        x = 14 if right else 0
        p.box(x - .01, -1, 2.02, 18, 'k')
        p.box((12 if right else 2) - .01, -1, 2.02, 18, 'n', .25)

    def plank(self, p, where, v):
        """The bandstand's boards over a painted fascia, lit along its rail, a cast-iron scroll under each end."""
        p.box(-.01, -.01, 16.02, 8.02, 'k')
        p.box(-.01, -.01, 16.02, 3.02, 'n')
        p.box(-.01, -.01, 16.02, 1.02, 'Y', .5)
        p.box((5 + 7 * v) % 16, 0, 1, 3, 'k')
        p.box(-.01, 4, 16.02, 3, 'g', .5)
        p.box(-.01, 4, 16.02, 1, 'G', .25)
        for x in range(2, 16, 4):
            p.stamp('s', x, 5)
        brackets(p, where, 8, 'g')

    def post(self, p, kind):
        """A fluted cast-iron column painted green, a collar where it meets the boards."""
        p.box(5, -1, 6, 18, 'k')
        p.box(6, -1, 4, 18, 'g')
        p.box(7, -1, 1, 18, 'G', .5)
        p.box(9, -1, 1, 18, 'k', .5)
        if kind != 'mid':
            p.box(4, 0, 8, 3, 'k')
            p.box(5, .5, 6, 2, 'g')
            p.box(5, .5, 6, 1, 'G', .5)

    def ladder(self, p, top):
        """Wooden steps up to the boards."""
        for y in range(16):
            p.stamp('.knk........knk.', 0, y)
        for y in (2, 10):
            p.stamp('.knnnnnnnnnnnnk.', 0, y)
            p.stamp('.kYYYYYYYYYYYYk.', 0, y - 1)

    def back(self, p, m, v):
        """A hedge behind the path: clumps of small leaves dithered into the dark, their tops caught by the
        moon; dead leaves lodged at its foot."""
        rng = random.Random(v * 11 + 2)
        p.box(0, 0, 16, 16, 'k')
        for _ in range(9):
            x, y = rng.uniform(0, 16), rng.uniform(0, 16)
            for wrap in (-16, 0, 16):
                clump = np.hypot(p.x - x - wrap, (p.y - y) * 1.3) < rng.uniform(3, 5)
                p.fill(clump, 'g', .25)
                p.fill(clump & (np.hypot(p.x - x - wrap + 1, (p.y - y + 1.5) * 1.3) > 3), 'g', .5)
        if m & N:
            p.fill((p.y < 4 + np.sin(p.x * .8 + v) * 1.2) & (p.y > 1), 'G', .25)
        if m & S:
            leaf_litter(p, 13, 16, 5, rng)

    def back_edges(self, p, m, v):
        """A hedge's top is ragged, not squared off like a wall's."""
        if m & N:
            p.fill(p.y < 1.5 + np.abs(np.sin(p.x * .9 + v)) * 2, 'k')
        super().back_edges(p, m & ~N, v)

    # Props -------------------------------------------------------------------------------------------------

    def prop_hedge(self, rng):
        """A box hedge once clipped square, grown shaggy, dead leaves caught in it."""
        p = Picture(72, 44, (36, 44))
        body = (np.abs(p.x) < 32 + np.sin(p.y * .7) * 1.5) & (p.y > -36 + np.abs(np.sin(p.x * .35)) * 3)
        p.fill(body, 'k')
        p.fill(body, 'g', .5)
        p.fill(body & (p.x > 0) & (p.y < -16), 'g', .75)
        p.fill(body & (p.y < -30 + np.abs(np.sin(p.x * .35)) * 3) & (p.x > -10), 'G', .25)   # its moonlit top
        for _ in range(90):
            x, y = rng.uniform(-30, 30), rng.uniform(-34, -2)
            if body[int(y + 44), int(x + 36)]:
                p.stamp(rng.choice(('k', 'kk', 'g', 'k k')), x, y)
        for _ in range(10):
            x, y = rng.uniform(-28, 28), rng.uniform(-30, -4)
            p.dot(x, y, rng.choice(LEAVES))
        return p.outline()

    def prop_bench(self, rng):
        """A park bench of slats on cast-iron ends, a slat broken, leaves on its seat."""
        p = Picture(60, 32, (30, 32))
        for x in (-24, 20):
            p.limb([(x, 0), (x + 1, -10), (x, -14), (x - 1, -26)], [1.5, 1.2, 1.5, 1], 'kd', edge=False)
            p.limb([(x + 2, 0), (x + 3, -8)], [1.2, 1], 'kd', edge=False)
        for y in (-14, -11):
            p.box(-27, y, 54, 2, 'n')
            p.box(-27, y, 54, 1, 'Y', .5)
        for y in (-24, -20):
            p.box(-26, y, 52, 2, 'n')
            p.box(-26, y, 52, 1, 'Y', .25)
        p.box(4, -20, 10, 2, 'k')                                    # the broken slat
        p.line((4, -20), (7, -17), 'n')
        for x in (-14, -4, 11):
            p.stamp(rng.choice(LEAVES) * 2, x, -15)
        return p.outline()

    def prop_park_lamp(self, rng):
        """A park lamp: a fluted post, a crossbar and two lanterns hung from it, their flames trembling."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(64, 100, (32, 100))
            p.box(-6, -8, 12, 8, 'd')
            p.box(-6, -8, 12, 1, 's')
            p.box(-2, -74, 4, 66, 'd')
            p.box(-2, -74, 1, 66, 's', .5)
            p.box(-4, -30, 8, 3, 'd')
            p.limb([(-16, -72), (-8, -76), (0, -78), (8, -76), (16, -72)], [1, 1, 1.5, 1, 1], 'kd', edge=False)
            p.ball((0, -80), 2.5, 2.5, 'ds')
            for x in (-16, 16):
                lantern_head(p, x, -52, (f + (x > 0) * 2) % FLAME_FRAMES, glass='n')
                p.line((x, -72), (x, -72 + 1), 'd')
            frames.append(shine(p))
        return frames

    def prop_bandstand(self, rng):
        """The bandstand (Decor), standing on its origin: a stone plinth 48 px high whose top is where its boards
        are laid (a 64-px ledge there reads as its floor), slender columns and a scalloped rail round it, under a
        domed roof of green copper topped by a finial."""
        p = Picture(128, 168, (64, 168))
        plinth = (np.abs(p.x) < 38) & (p.y > -48)
        p.fill(plinth, 'k')
        for i, y in enumerate(range(-48, 0, 8)):
            for x in range(-38 + (i % 2) * 6, 38, 12):
                p.box(max(x, -38), y + .01, min(11, 38 - x), 7, 'd', .5)
                p.box(max(x, -38), y + .01, min(11, 38 - x), 1, 's', .25)
        for x in (-20, 20):                                        # vents in the plinth
            p.box(x - 5, -34, 10, 14, 'k')
            for yy in range(-33, -20, 3):
                p.box(x - 4, yy, 8, 1, 'd')
        for x in (-34, -17, 0, 17, 34):
            p.box(x - 1.5, -120, 3, 72, 'g', .75)
            p.box(x - 1.5, -120, 1, 72, 'G', .5)
            p.box(x - 2.5, -122, 5, 3, 'g')
        p.box(-36, -66, 72, 2, 'g')                                # the rail round the boards
        for x in range(-34, 35, 4):
            p.box(x, -64, 1, 14, 'g', .75)
        dome = (np.hypot(p.x / 50, (p.y + 122) / 26) < 1) & (p.y < -122)
        p.fill(dome, 'k')
        p.fill(dome, 'g', .5)
        p.fill(dome & (p.x > 4), 'g', .75)
        p.fill(dome & ~np.roll(dome, 1, 0), 'G', .5)               # verdigris caught by the moon
        p.fill(dome & ((p.x + 60) % 10 < 1), 'k', .5)              # the ribs of the roof
        eave = (np.abs(p.x) < 54) & (p.y > -124) & (p.y < -118 - np.abs(((p.x + 54) % 9) - 4.5) * .6)
        p.fill(eave, 'g')
        p.fill(eave & (p.y < -122), 'G', .5)
        p.box(-1, -160, 2, 12, 'd')
        p.ball((0, -160), 2.5, 2.5, 'nY')
        return p.outline()

    def prop_railing(self, rng):
        """Iron park railings on a low stone kerb, spear-topped, one bar bent and one gone."""
        p = Picture(68, 44, (34, 44))
        p.box(-33, -6, 66, 6, 'd')
        p.box(-33, -6, 66, 1, 's')
        p.box(-32, -32, 64, 2, 'k')
        p.box(-32, -14, 64, 2, 'k')
        p.box(-32, -32, 64, 1, 'd', .5)
        for i, x in enumerate(range(-30, 32, 5)):
            if i == 7:
                continue
            lean = 3 if i == 3 else 0
            p.line((x, -6), (x + lean, -36), 'd')
            p.stamp('.s. ddd', x + lean - 1, -39)
        return p.outline()

    def prop_bare_tree(self, rng):
        """A park tree stripped by the year, its last leaves clinging at the tips of its twigs."""
        p = Picture(120, 152, (60, 152))
        bare_branches(p, (0, 0), 120, 46, 'park tree')
        for _ in range(24):
            x, y = rng.uniform(-50, 50), rng.uniform(-150, -70)
            if p.px[int(y + 152), int(x + 60)] != 255:
                p.dot(x + rng.choice((-1, 1)), y, rng.choice('nnrY'))
        return p.outline()

    def prop_leaves(self, rng):
        """A drift of fallen leaves lying over the path (Props), from its origin on the path's top."""
        p = Picture(56, 10, (28, 6))
        heap = np.hypot(p.x / 26, (p.y - 1) / 5) < 1
        p.fill(heap & (p.y < 2), 'k', .5)
        for _ in range(120):
            x, y = rng.uniform(-26, 26), rng.uniform(-5, 2)
            if np.hypot(x / 26, (y - 1) / 5) < 1:
                p.dot(x, y, rng.choice(LEAVES))
                p.dot(x + 1, y, rng.choice('nr'))
        return p

    def prop_urn(self, rng):
        """A stone urn on a square plinth, a dead plant in it, moss on its foot."""
        p = Picture(32, 48, (16, 48))
        p.box(-8, -16, 16, 16, 'd')
        p.box(-8, -16, 16, 1, 's')
        p.box(-10, -18, 20, 3, 'd')
        p.box(-10, -18, 20, 1, 's')
        bowl = (np.hypot(p.x / 10, (p.y + 28) / 8) < 1) & (p.y < -20) | (np.abs(p.x) < 3) & (p.y > -22) & (p.y < -18)
        p.shade(bowl, p.x / 11, np.zeros_like(p.x), 'kdds', edge=False)
        p.box(-11, -33, 22, 2, 'd')
        p.box(-11, -33, 22, 1, 's')
        for a, b in (((0, -33), (-5, -43)), ((1, -33), (4, -45)), ((0, -33), (7, -40))):
            p.limb([a, b], [.7, .4], 'kn', edge=False)
        p.fill((p.y > -4) & p.solid() & (p.bayer < .4), 'g')
        return p.outline()


THEME = Park()
