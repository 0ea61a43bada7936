"""The Old Mansion's kitchen and sculleries: a floor of red quarry tiles over brick, walls of glazed tiles,
and a sooty brick chimney breast with bread ovens beyond. The hearth's fire lights it; a stove, racks of
pans, sacks, barrels and hanging joints say what was cooked here."""
import numpy as np

from mkart import Picture, fire
from mansion.base import FLAME_FRAMES, arch, brick, far_masonry, frame_box, glow, MansionTheme, shelf_of, shine
from mkroom.themes import S


class Kitchen(MansionTheme):
    name = 'mansion_kitchen'
    PROPS = ('stove', 'pot_rack', 'table', 'barrel', 'sacks', 'jar_shelf', 'hanging_meat', 'hearth', 'cleaver_block')
    FLAMES = ('hearth', 'stove')

    def body(self, p, density, v):
        brick(p, density, v, face='n', lit='r', tone=.5)

    def top(self, p, v, m):
        """Quarry tiles, red and brown by turns, with black grout."""
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        for x in range(0, 16, 8):
            p.box(x - .01, -.01, 7.02, 4.02, 'r' if (x // 8 + v) % 2 else 'n')
            p.box(x - .01, -.01, 7.02, 1.02, 'R' if (x // 8 + v) % 2 else 'r', .5)

    def under(self, p, v):
        p.box(-1, 12, 18, 4, 'k')
        p.box(-1, 12, 18, 2, 'n')
        p.box(-1, 12, 18, 1, 'r', .5)

    def back(self, p, m, v):
        """Glazed brick tiles in the gloom, four courses a tile with dark grout; a band of blue-painted tiles
        above the dado on the lowest course."""
        p.box(0, 0, 16, 16, 'k')
        for top, seams in ((0, (0, 8)), (4, (4, 12)), (8, (0, 8)), (12, (4, 12))):
            for a in seams:
                for x0 in (a - 16, a):
                    lo, hi = max(x0, 0), min(x0 + 7, 16)
                    if hi > lo:
                        p.box(lo - .01, top - .01, hi - lo + .02, 3.02, 'd', .5)
        if v == 2:
            p.box(4, 5, 7, 2, 'n', .5)  # grease
        if m & S:
            p.box(-.01, 4, 16.02, 12, 'k')
            for x in (0, 8):
                p.box(x + .99, 4.99, 6.02, 6.02, 'b', .5)
                p.stamp('d', x + 4, 8)
            p.box(-.01, 12, 16.02, 4, 'n', .25)
            p.box(-.01, 12, 16.02, 1, 'n')

    def backdrop_wall(self):
        """The kitchen's far end: soot-dark brick with bread ovens and a row of shelves."""
        p = Picture(256, 216)
        p.box(0, 0, 256, 216, 'k')
        far_masonry(p, 0, 0, 256, 216, 'n', .12, course=6, seed=2)
        for cx in (64, 192):
            mouth = arch(p, cx, 120, 18, 168)
            p.fill(arch(p, cx, 114, 24, 172) & ~mouth, 'n', .25)
            p.fill(mouth, 'k')
            p.fill(mouth & (p.y > 150), 'r', .12)
        for y in (60, 92):
            p.box(0, y, 256, 2, 'n', .25)
            for x in range(6, 256, 14):
                p.box(x, y - 7, 6, 7, 'd', .12)
        p.box(0, 176, 256, 40, 'k')                   # a long dresser under the shelves
        p.box(0, 176, 256, 2, 'n', .25)
        for x in range(4, 256, 32):
            p.box(x, 182, 26, 30, 'n', .06)
            p.fill((np.abs(p.x - x - 13) < 13) & (np.abs(p.y - 197) < 15) &
                   ((np.abs(p.x - x - 13) > 12) | (np.abs(p.y - 197) > 14)), 'n', .25)
            p.box(x + 20, 194, 2, 4, 'd', .5)
        return p

    def prop_hearth(self, rng):
        """A great open hearth of brick with a fire of logs and a pot on a crane."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(64, 64, (32, 64))
            p.box(-30, -56, 60, 56, 'k')
            for y in range(-56, 0, 4):
                for x in range(-30 + (y // 4 % 2) * 4, 30, 8):
                    p.box(x, y, 7, 3, 'n', .5 if abs(x) > 16 or y < -40 else 0)
            p.box(-32, -60, 64, 6, 'd')
            p.box(-32, -60, 64, 1, 's')
            mouth = arch(p, 0, -42, 18, 0)
            p.fill(mouth, 'k')
            glow(p, 0, -8, 22 + f % 2, 'r', .25)
            p.fill(mouth & (p.y > -18), 'r', .25)
            for x in (-8, 8):
                p.limb([(x - 6, -3), (x + 6, -5)], [2, 2], 'kn', edge=False)
            p.put(fire(f / FLAME_FRAMES, width=18, height=18, seed=3), 0, -4)
            p.put(fire((f + 2) % FLAME_FRAMES / FLAME_FRAMES, width=8, height=11, seed=5), -9, -4)
            p.line((14, -40), (14, -18), 'd')
            p.line((14, -34), (2, -34), 'd')
            p.ball((2, -26), 5, 4, 'kd', edge=False)
            frames.append(shine(p))
        return frames

    def prop_stove(self, rng):
        """A black iron range with an oven door, a grate of embers and a kettle on the hob."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 48, (20, 48))
            p.box(-18, -30, 36, 30, 'k')
            p.box(-17, -29, 34, 28, 'd', .5)
            p.box(-18, -32, 36, 3, 'd')
            p.box(-18, -32, 36, 1, 's')
            p.box(-3, -48, 6, 16, 'd')
            p.box(-3, -48, 2, 16, 's', .5)
            frame_box(p, -15, -25, 13, 14, 'd', 's')
            p.box(1, -25, 14, 9, 'k')
            for x in range(2, 15, 3):
                p.box(x, -24, 1, 7, 'd')
            p.fill((p.y > -23) & (p.y < -17) & (p.x > 2) & (p.x < 14) & (p.bayer < .3 + .15 * (f % 2)), 'R')
            p.fill((p.y > -21) & (p.y < -17) & (p.x > 2) & (p.x < 14) & (p.bayer < .5), 'r')
            p.ball((-9, -36), 5, 4, 'kds')
            p.line((-5, -38), (-1, -41), 'd')
            p.box(-17, -3, 34, 3, 'k')
            frames.append(p.outline())
        return frames

    def prop_pot_rack(self, rng):
        """A bar of hooks with copper pans and a ladle, hung from its origin on the ceiling."""
        p = Picture(56, 36, (28, 0))
        for x in (-20, 20):
            p.line((x, 0), (x, 8), 'd')
        p.box(-24, 8, 48, 2, 'd')
        p.box(-24, 8, 48, 1, 's')
        for x, r, drop in ((-17, 5, 12), (-5, 6, 14), (8, 4, 10), (18, 5, 12)):
            p.line((x, 10), (x, 10 + drop - r), 'd')
            p.ball((x, 10 + drop), r, r - 1, 'rnRY')
            p.line((x - r, 10 + drop), (x - r - 3, 8 + drop), 'n')
        p.line((0, 10), (0, 24), 's')
        p.ball((0, 26), 2, 2, 'ds', edge=False)
        return p.outline()

    def prop_table(self, rng):
        """A scrubbed deal table with a loaf, a knife and a bowl."""
        p = Picture(48, 26, (24, 26))
        p.box(-22, -16, 44, 4, 'n')
        p.box(-22, -16, 44, 1, 'Y', .5)
        for x in (-20, 17):
            p.box(x, -12, 3, 12, 'n')
        p.box(-18, -6, 36, 2, 'n', .5)
        p.ball((-10, -19), 6, 3, 'nYY')
        p.ball((10, -18), 5, 2.5, 'dsW')
        p.line((0, -17), (6, -17), 's')
        return p.outline()

    def prop_barrel(self, rng):
        """An oak barrel bound with iron hoops."""
        p = Picture(24, 28, (12, 28))
        p.limb([(0, -1), (0, -13), (0, -25)], [8, 10, 8], 'nnY', dither=.5)
        for x in (-4, 2):
            p.line((x, -25), (x * 1.3, -13), 'k')
            p.line((x * 1.3, -13), (x, -1), 'k')
        for y in (-21, -6):
            p.box(-10, y, 20, 2, 'd')
            p.box(-10, y, 20, 1, 's', .5)
        p.box(-8, -27, 16, 2, 'n')
        p.box(-6, -27, 12, 1, 'Y', .5)
        return p.outline()

    def prop_sacks(self, rng):
        """Sacks of flour and meal slumped on each other."""
        p = Picture(40, 26, (20, 26))
        for x, y, rx, ry in ((-9, -9, 10, 9), (9, -8, 9, 8), (1, -18, 8, 7)):
            p.ball((x, y), rx, ry, 'nsW')
            p.stamp('kk', x - 1, y - ry + 1)
        p.stamp('.d.d. ..d..', -12, -10)
        return p.outline()

    def prop_jar_shelf(self, rng):
        """Three shelves of preserves, pickles and spice jars on the wall (Decor)."""
        p = Picture(40, 44, (20, 44))
        p.box(-20, -44, 2, 44, 'n')
        p.box(18, -44, 2, 44, 'n')
        for y in (-30, -16, -2):
            shelf_of(p, -20, y, 40, rng, 'jars', 'rngRd')
        return p.outline()

    def prop_hanging_meat(self, rng):
        """Hams and a string of sausages on hooks, hung from their origin on the ceiling."""
        p = Picture(36, 40, (18, 0))
        p.line((-16, 0), (16, 0), 'd')
        for x, drop in ((-10, 10), (8, 8)):
            p.line((x, 0), (x, drop), 's')
            p.ball((x, drop + 10), 5, 10, 'rRR')
            p.box(x - 1, drop, 2, 3, 'W')
        for i in range(5):
            p.ball((0 + (i % 2), 4 + i * 5), 2, 3, 'rR', edge=False)
        return p.outline()

    def prop_cleaver_block(self, rng):
        """A butcher's block with a cleaver sunk in it."""
        p = Picture(24, 28, (12, 28))
        p.box(-9, -16, 18, 16, 'n')
        p.box(-9, -16, 18, 2, 'Y', .5)
        for x in (-8, 6):
            p.box(x, -2, 2, 2, 'k')
        p.fill(p.inside([(-2, -16), (-1, -24), (7, -22), (6, -16)]), 's')
        p.box(-3, -26, 2, 8, 'n')
        return p.outline()


THEME = Kitchen()
