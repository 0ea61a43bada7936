"""The catacombs under the graveyard: passages hewn in soft brown tuff, their walls cut into rows of burial
niches where the dead lie wrapped, a skull looking out here and there. Sarcophagi stand in the wider bays;
torches in the rock light the way; cobwebs hang from the low roof."""
import numpy as np

from mkart import Picture
from graveyard.base import FLAME_FRAMES, GraveTheme, earth, far_masonry, flames, glow, shine


def tuff(p, density, v):
    """Soft brown rock hewn smooth, pick marks in rows, a darker seam through it."""
    p.box(0, 0, 16, 16, 'k')
    p.box(-.01, -.01, 16.02, 16.02, 'n', density * .5)
    if density > .45:
        for y in range(2 + v % 3, 16, 5):
            p.box((y * 3 + v) % 11, y, 4, 1, 'k', .7)
        if v == 1:
            p.box(-.01, 9, 16.02, 1, 'd', .5)


class Catacombs(GraveTheme):
    name = 'grave_catacombs'
    PROPS = ('niches', 'sarcophagus', 'skull_niche', 'torch', 'cobweb')
    FLAMES = ('torch',)

    def body(self, p, density, v):
        tuff(p, density, v)

    def top(self, p, v, m):
        """The trodden floor: packed earth worn smooth, grit along the lip."""
        p.box(-.01, -.01, 16.02, 4.02, 'n')
        p.box(-.01, -.01, 16.02, 1.02, 'd')
        for x in range(v, 16, 5):
            p.stamp('d', x, 2)
        p.box(-.01, 4, 16.02, 1, 'k', .5)

    def back(self, p, m, v):
        """The passage wall cut into burial niches, one above another, the wrapped dead dim inside."""
        tuff(p, .25, v)
        for y in (1, 9):
            p.box(1, y, 14, 6, 'k')
            if (v + y) % 3:
                p.box(2, y + 2, 12, 3, 'd', .25)
                p.box(12, y + 2, 2, 3, 's', .25)

    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        for y in range(20, 200, 24):
            for x in range((y // 24) % 2 * 16, 192, 32):
                p.box(x + 2, y, 26, 14, 'n', .12)
                p.box(x + 4, y + 2, 22, 10, 'k')
        return p

    def prop_niches(self, rng):
        """A stack of three open niches in the wall (Decor), a wrapped body in each, one fallen open."""
        p = Picture(48, 64, (24, 64))
        p.box(-22, -62, 44, 62, 'n', .5)
        for k, y in enumerate((-58, -38, -18)):
            p.box(-18, y, 36, 14, 'k')
            p.cloth([(-16, y + 11), (-14, y + 6), (14, y + 5), (16, y + 11)], 'dds', folds=4)
            if k == 1:
                p.ball((12, y + 7), 3, 2.6, 'sW', edge=False)
                p.stamp('k.k', 11, y + 6)
        return p.outline()

    def prop_sarcophagus(self, rng):
        p = Picture(64, 32, (32, 32))
        p.box(-26, -16, 52, 16, 'd')
        p.box(-26, -16, 52, 1, 's')
        p.box(-28, -22, 56, 6, 'd')
        p.box(-28, -22, 56, 1, 's')
        p.cloth([(-20, -22), (-14, -28), (14, -28), (20, -22)], 'dds', folds=2)   # the effigy on the lid
        p.ball((-16, -26), 3, 2.5, 'ds', edge=False)
        for x in (-18, 0, 18):
            p.box(x - 4, -12, 8, 8, 'k', .5)
        return p.outline()

    def prop_skull_niche(self, rng):
        """A small niche with a skull looking out (Decor)."""
        p = Picture(24, 24, (12, 24))
        p.box(-9, -20, 18, 16, 'k')
        p.ball((0, -11), 5, 4.5, 'dsW', edge=False)
        p.stamp('kk.kk kk.kk ..k..', -3, -12)
        p.box(-3, -7, 6, 2, 's')
        return p.outline()

    def prop_torch(self, rng):
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(44, 44, (22, 40))
            glow(p, 0, -24, 20 + f % 2, 'n', .12)
            p.box(-1.5, -20, 3, 12, 'n')
            p.box(-3, -9, 6, 2, 'd')
            p.put(flames(5, 9, seed=f + 3)[f], 0, -21)
            frames.append(shine(p))
        return frames

    def prop_cobweb(self, rng):
        """A cobweb in a corner of the roof, hung from its origin."""
        p = Picture(32, 24, (16, 0))
        for a in np.linspace(0, np.pi, 6):
            p.line((0, 0), (14 * np.cos(a), 20 * np.sin(a)), 's')
        for r in (6, 11, 16):
            pts = [(r * np.cos(a) * .9, r * 1.25 * np.sin(a)) for a in np.linspace(0, np.pi, 6)]
            for a, b in zip(pts, pts[1:]):
                p.line(a, b, 'd')
        return p


THEME = Catacombs()
