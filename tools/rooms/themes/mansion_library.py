"""The Old Mansion's library: walls of books from floor to ceiling, dark oak floors with a green runner, oak
galleries, and more shelves fading into the dark beyond. Candles light the reading desks."""
import numpy as np

from mkart import Picture
from mansion.base import FLAME_FRAMES, boards, candle, carpet, glow, MansionTheme, shelf_of, shine
from mkroom.themes import N, S

SPINES = 'rnbgd'  # leather bindings, darkened


class Library(MansionTheme):
    name = 'mansion_library'
    PROPS = ('bookshelf', 'reading_desk', 'globe', 'candle', 'book_pile', 'ladder_shelf', 'armchair')
    FLAMES = ('candle', 'reading_desk')

    def body(self, p, density, v):
        """Oak panelling over the floor's timbers."""
        p.box(0, 0, 16, 16, 'k')
        for x in (0, 8):
            p.box(x - .01 + 1, -.01, 6.02, 16.02, 'n', density * .5)
            if density > .45:
                p.box(x + .99, -.01, 1.02, 16.02, 'n')
        if density > .45 and v == 2:
            p.stamp('k.k', 3, 7)

    def top(self, p, v, m):
        carpet(p, 0, v, ground='g', border='n', weave='k')
        boards(p, ((4, 3),), v, face='n', lit='n')

    def under(self, p, v):
        p.box(-1, 12, 18, 4, 'k')
        p.box(-1, 12, 18, 2, 'n')
        p.box(-1, 12, 18, 1, 'Y', .25)

    def back(self, p, m, v):
        """Two shelves of books a tile, the wall of the library itself: dark spines packed on oak boards,
        leaning where a shelf has a gap."""
        p.box(0, 0, 16, 16, 'k')
        rng = np.random.default_rng(v * 31 + m * 7 + 3)
        for y in (7, 15):
            x = int(rng.integers(0, 2))
            while x < 16:
                w = int(rng.choice((1, 2, 2, 2, 3)))
                h = int(rng.choice((5, 5, 6, 6, 6)))
                ink = 'bbnnnrgd'[int(rng.integers(8))]
                p.box(x - .01, y - h, w - .98 + (w == 1), h, ink, {'b': 1, 'n': .5, 'r': .5}.get(ink, .25))
                x += w + (1 if rng.random() < .15 else 0)
            p.box(-.01, y - .01, 16.02, 1.02, 'n')
        if m & N:
            p.box(-.01, -.01, 16.02, 2.02, 'n')
            p.box(-.01, 1.99, 16.02, 1.02, 'k')
        if m & S:  # the lowest shelf's plinth
            p.box(-.01, 12, 16.02, 4, 'k')
            p.box(-.01, 12, 16.02, 1, 'n')
            p.box(-.01, 13, 16.02, 3, 'n', .25)

    def backdrop_wall(self):
        """Shelves beyond shelves, and a gallery rail."""
        p = Picture(256, 216)
        p.box(0, 0, 256, 216, 'k')
        rng = np.random.default_rng(4)
        for y in range(14, 216, 18):
            x = 0
            while x < 256:
                w = int(rng.choice((2, 3, 3, 4)))
                h = int(rng.choice((9, 11, 12, 13)))
                p.box(x - .01, y - h, w - .98, h, 'rnbd'[int(rng.integers(4))], .12)
                x += w
            p.box(0, y, 256, 2, 'n', .25)
        for x in (0, 128):
            p.box(x - 4, 0, 8, 216, 'k')
            p.box(x - 3, 0, 6, 216, 'n', .12)
        p.box(0, 100, 256, 4, 'k')
        p.box(0, 100, 256, 1, 'n', .25)
        return p

    def prop_bookshelf(self, rng):
        """A tall case of books, 48 px wide."""
        return self.case(rng).outline()

    def case(self, rng):
        p = Picture(50, 64, (25, 64))
        p.box(-24, -62, 48, 62, 'n')
        p.box(-22, -58, 44, 56, 'k')
        for y in (-45, -31, -17, -3):
            shelf_of(p, -22, y, 44, rng, 'books', SPINES)
        p.box(-25, -64, 50, 3, 'n')
        p.box(-25, -64, 50, 1, 'Y', .5)
        return p

    def prop_ladder_shelf(self, rng):
        """A bookcase with a library ladder leaning on its rail."""
        p = self.case(rng)
        p.box(-24, -58, 48, 1, 'Y')
        for x0 in (6, 15):
            p.line((x0, -58), (x0 + 8, -1), 'n')
        for i in range(1, 8):
            y = -58 + i * 7
            x = 6 + 8 * i / 8
            p.line((x, y), (x + 9, y), 'Y')
        return p.outline()

    def prop_reading_desk(self, rng):
        """A slanted desk with an open book and a candle."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 40, (20, 40))
            glow(p, 10, -30, 12, 'n')
            p.fill(p.inside([(-16, -18), (12, -24), (12, -20), (-16, -15)]), 'n')
            p.box(-14, -16, 3, 16, 'n')
            p.box(8, -20, 3, 20, 'n')
            p.box(-14, -3, 25, 2, 'n')
            p.fill(p.inside([(-10, -20), (0, -23), (9, -24), (9, -22), (0, -21), (-10, -18)]), 'W')
            p.line((0, -23), (0, -21), 'd')
            candle(p, 14, -22, f, h=5)
            p.box(11, -22, 6, 1, 'Y')
            frames.append(shine(p))
        return frames

    def prop_globe(self, rng):
        p = Picture(26, 36, (13, 36))
        p.ball((0, -22), 9, 9, 'bnY')
        p.fill((np.hypot(p.x, p.y + 22) < 7) & (np.sin(p.x * .8) * np.sin(p.y * .6) > .3), 'g')
        p.limb([(-10, -18), (-6, -30), (3, -32)], [.6, .6, .6], 'Y', edge=False)
        p.box(-1, -13, 2, 10, 'n')
        p.stamp('.nnnnnn. nnYYYYnn', -4, -3)
        return p.outline()

    def prop_candle(self, rng):
        """A candlestick of three candles, for a desk, a shelf or the floor."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(20, 24, (10, 24))
            glow(p, 0, -14, 10, 'n')
            p.stamp('.nnnnn. nnYYYnn', -3, -2)
            p.box(0, -8, 1, 6, 'n')
            p.box(-5, -8, 11, 1, 'Y')
            for i, dx in enumerate((-4, 0, 4)):
                candle(p, dx, -8 - (2 if dx == 0 else 0), f + i, h=4, seed=i)
            frames.append(shine(p))
        return frames

    def prop_book_pile(self, rng):
        p = Picture(28, 22, (14, 22))
        y = 0
        for i in range(5):
            w, h = rng.choice((18, 20, 22)), rng.choice((3, 4))
            x = rng.randrange(-12, -8)
            p.box(x, y - h, w, h, SPINES[i % len(SPINES)])
            p.box(x + w - 3, y - h, 2, h, 'W', .5)
            y -= h
        return p.outline()

    def prop_armchair(self, rng):
        """A wing chair in worn green leather, buttoned, on turned legs."""
        p = Picture(30, 38, (15, 38))
        p.limb([(-6, -14), (-5, -30)], [6, 6.5], 'kgg', dither=.5)          # the back
        p.ball((-10, -28), 3, 5, 'kgg', dither=.5)                          # the wing
        p.limb([(-9, -12), (10, -12)], [4.5, 4.5], 'kgg', dither=.5)       # the seat
        p.limb([(10, -10), (10, -18)], [3, 3.5], 'kgg', dither=.5)         # the arm
        for x, y in ((-6, -22), (-4, -28), (-6, -32)):
            p.dot(x, y, 'k')
        for x in (-11, 9):
            p.box(x, -7, 2, 7, 'n')
            p.box(x, -7, 1, 7, 'Y', .5)
        return p.outline()


THEME = Library()
