"""The Old Mansion's halls and corridors: a red runner on oak boards over stone, a plaster cornice under each
storey, walls papered in dark blue damask over an oak wainscot, and beyond them a long arcade in the gloom.
Candelabra and a chandelier light it; portraits, armour, clocks and cabinets tell whose house it was."""
import numpy as np

from mkart import Picture
from mansion.base import (FLAME_FRAMES, arch, ashlar, boards, candle, carpet, far_masonry, frame_box, glow,
                          MansionTheme, shine)
from mkroom.themes import N, S


class Hall(MansionTheme):
    name = 'mansion_hall'
    PROPS = ('portrait', 'candelabra', 'chandelier', 'clock', 'armour', 'bust', 'window', 'cabinet', 'vase', 'table',
             'curtain', 'sconce', 'pilaster')
    FLAMES = ('candelabra', 'chandelier', 'sconce')

    def body(self, p, density, v):
        ashlar(p, density, v, face='d', lit='d')

    def top(self, p, v, m):
        carpet(p, 0, v)
        boards(p, ((4, 3),), v, face='n', lit='n')

    def under(self, p, v):
        p.box(-1, 11, 18, 5, 'k')
        p.box(-1, 11, 18, 1, 's', .5)
        p.box(-1, 12, 18, 2, 'd')
        for x in range(1, 16, 4):  # dentils
            p.box(x, 14, 2, 2, 'd')

    def back(self, p, m, v):
        """Damask paper: dark blue stripes with a lozenge between, an oak wainscot on the lowest course."""
        p.box(0, 0, 16, 16, 'k')
        p.box(-.01, -.01, 16.02, 16.02, 'b', .25)
        p.box(-.01, -.01, 1.02, 16.02, 'b')                      # the paper's stripe, a strip's width apart
        p.stamp('..b.. .bkb. bk.kb .bkb. ..b..', 6, 5 if v % 2 else 4)   # the lozenge of the damask
        p.stamp('n', 8, 7 if v % 2 else 6)                       # its gold thread
        if v == 3:
            p.stamp('.k. k.k', 3, 11)                            # a tear in the paper
        if m & N:  # a picture rail and frieze under the ceiling
            p.box(-.01, 2, 16.02, 2, 'd', .5)
            p.box(-.01, 4, 16.02, 1, 'k')
        if m & S:  # the wainscot: a rail, and a sunk panel in each frame
            p.box(-.01, 3, 16.02, 13, 'k')
            p.box(-.01, 3, 16.02, 2, 'n')
            p.box(-.01, 5, 16.02, 11, 'n', .25)
            p.box(2, 7, 12, 8, 'k')
            p.box(3, 8, 10, 6, 'n', .12)
            p.box(2, 7, 12, 1, 'n', .5)

    # The far arcade, seen past the walls.
    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        far_masonry(p, 0, 0, 192, 216, 'b', .25, seed=1)
        for cx in (48, 144):
            opening = arch(p, cx, 40, 26, 176)
            p.fill(opening, 'k')
            p.fill(opening & (p.y > 60), 'b', .12)
            frame = arch(p, cx, 36, 30, 176) & ~opening
            p.fill(frame, 'd', .25)
            for y in range(66, 176, 24):  # the moonlit panes of a far window
                p.fill(opening & (abs(p.x - cx) < 14) & (p.y > y) & (p.y < y + 20) & (abs(p.x - cx) > 1), 'b', .25)
        for x in (0, 96):  # pilasters between the bays
            p.box(x - 6, 0, 12, 216, 'k')
            p.box(x - 5, 0, 10, 216, 'd', .12)
            p.box(x - 7, 24, 14, 4, 'd', .25)
        p.box(0, 176, 192, 40, 'k')
        p.box(0, 176, 192, 2, 'd', .25)
        return p

    # Props ---------------------------------------------------------------------------------------------

    def prop_portrait(self, rng):
        """A gilt-framed ancestor, hung by its base on the wall (Decor)."""
        p = Picture(26, 32, (13, 32))
        frame_box(p, -13, -32, 26, 32, 'n', 'Y')
        p.box(-9, -28, 18, 24, 'k')
        p.fill((p.y > -28) & (p.y < -4) & (abs(p.x) < 9), 'b', .25)
        p.ball((0, -19), 4, 5, 'nRR', edge=False)
        p.stamp('kk.kk', -2, -20)
        p.stamp('.kkk.', -2, -25)
        p.fill(p.inside([(-8, -4), (-6, -12), (0, -14), (6, -12), (8, -4)]), 'r', .5)
        p.box(-1, -13, 2, 3, 'W')
        return p.outline()

    def prop_pilaster(self, rng):
        """A fluted stone pilaster standing on the floor (Decor), taller than any storey: the ceiling hides its
        top, so one picture divides the paper into bays in every room of the house."""
        p = Picture(24, 240, (12, 240))
        p.box(-7, -240, 14, 232, 'd', .5)
        p.box(-7, -240, 1, 232, 's')
        p.box(6, -240, 1, 232, 'k')
        for x in (-3, 0, 3):                                       # the flutes
            p.box(x, -236, 1, 222, 'k', .5)
        for y in (-14, -120):                                      # the rings of its shaft
            p.box(-8, y, 16, 2, 'd')
            p.box(-8, y, 16, 1, 's')
        p.box(-10, -8, 20, 8, 'd')                                 # the plinth
        p.box(-10, -8, 20, 1, 's')
        p.box(-10, -4, 20, 1, 'k')
        return p.outline()

    def prop_candelabra(self, rng):
        """A standing brass candelabrum of five candles."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(28, 52, (14, 52))
            glow(p, 0, -40, 14 + f % 2, 'n')
            p.box(-1, -36, 2, 34, 'n')
            p.box(-1, -36, 1, 34, 'Y')
            p.stamp('..nnnnn.. .nYYYYYn. nnnnnnnnn', -4, -3)
            p.ball((0, -20), 2, 3, 'nY', edge=False)
            for dx in (-9, -5, 5, 9):
                p.line((0, -30), (dx, -34 + abs(dx) // 3), 'n')
            p.box(-10, -36, 20, 1, 'Y')
            for i, dx in enumerate((-9, -5, 0, 5, 9)):
                candle(p, dx, -36 - (2 if dx == 0 else 0), f + i, h=4, seed=i)
            frames.append(shine(p))
        return frames

    def prop_sconce(self, rng):
        """A wall bracket with one candle, hung by its base (Decor)."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(30, 30, (15, 28))
            glow(p, 0, -14, 13 + f % 2, 'n')
            p.stamp('.nYn. ..n.. ..n.. .nnn.', -2, -5)
            p.box(-3, -6, 6, 1, 'Y')
            candle(p, 0, -6, f, h=4)
            frames.append(shine(p))
        return frames

    def prop_chandelier(self, rng):
        """A ring of candles on a chain, hung from its origin on the ceiling."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(48, 40, (24, 0))
            glow(p, 0, 26, 20 + f % 2, 'n', .1)
            for y in range(0, 16, 2):
                p.stamp('n' if y % 4 else 'Y', 0, y)
            p.ball((0, 19), 3, 3, 'nY', edge=False)
            p.limb([(-18, 26), (-10, 30), (0, 31), (10, 30), (18, 26)], [1, 1.2, 1.2, 1.2, 1], 'nY', edge=False)
            for dx in (-14, 14):
                p.line((0, 18), (dx, 27), 'n')
            p.stamp('.nYn.', -2, 32)
            for i, dx in enumerate((-18, -9, 0, 9, 18)):
                candle(p, dx, 27 + abs(dx) // 6 - (1 if dx == 0 else 0), f + 2 * i, h=4, seed=i)
            frames.append(shine(p))
        return frames

    def prop_clock(self, rng):
        """A tall case clock with a brass pendulum."""
        p = Picture(20, 50, (10, 50))
        p.box(-7, -40, 14, 40, 'n')
        p.box(-7, -40, 2, 40, 'Y', .5)
        p.fill(p.inside([(-9, -40), (0, -50), (9, -40)]), 'n')
        p.box(-9, -40, 18, 2, 'k')
        p.ball((0, -32), 5, 5, 'sW', edge=False)
        p.stamp('k', 0, -33)
        p.line((0, -32), (0, -35), 'k')
        p.line((0, -32), (2, -32), 'k')
        p.box(-4, -24, 8, 16, 'k')
        p.line((0, -24), (-1, -13), 'Y')
        p.ball((-1, -12), 2, 2, 'nY', edge=False)
        p.box(-8, -3, 16, 3, 'n')
        return p.outline()

    def prop_armour(self, rng):
        """A suit of plate on a stand, halberd at its side."""
        p = Picture(28, 50, (14, 50))
        p.box(10, -48, 1, 46, 'n')
        p.fill(p.inside([(8, -48), (11, -52), (14, -46), (11, -44)]), 's')
        p.box(-8, -3, 16, 3, 'n')
        p.limb([(-3, -4), (-3, -16)], [2, 2.5], 'dsW')
        p.limb([(3, -4), (3, -16)], [2, 2.5], 'dsW')
        p.cloth([(-6, -17), (-7, -30), (7, -30), (6, -17)], 'dsW')
        p.limb([(-7, -29), (-8, -19)], [2.5, 2], 'dsW')
        p.limb([(7, -29), (9, -20)], [2.5, 2], 'dsW')
        p.ball((0, -35), 4, 5, 'dsW')
        p.stamp('kkkkk', -2, -36)
        p.stamp('.R. RR.', -1, -42)
        return p.outline()

    def prop_bust(self, rng):
        """A marble bust on a pedestal."""
        p = Picture(16, 38, (8, 38))
        p.box(-4, -24, 8, 24, 'd')
        p.box(-4, -24, 2, 24, 's', .5)
        p.box(-6, -3, 12, 3, 'd')
        p.box(-6, -25, 12, 2, 's')
        p.cloth([(-6, -25), (-5, -29), (5, -29), (6, -25)], 'dsW')
        p.ball((0, -32), 3.5, 4, 'dsW')
        p.stamp('k.k', -1, -33)
        return p.outline()

    def prop_window(self, rng):
        """A tall window of leaded panes with the moon's blue behind, hung by its sill (Decor)."""
        p = Picture(36, 60, (18, 60))
        outer = arch(p, 0, -60, 17, -2)
        p.fill(outer, 'k')
        p.fill(outer & ~arch(p, 0, -58, 15, -4), 'd')
        pane = arch(p, 0, -56, 13, -6)
        p.fill(pane, 'b')
        p.fill(pane & (p.y < -40 + 12 * np.sin(p.x * .3)), 'B', .25)
        p.fill(pane & ((abs(p.x) < 1) | ((p.y + 60) % 9 < 1)), 'k')
        p.box(-18, -6, 36, 6, 'd')
        p.box(-18, -6, 36, 1, 's')
        return p.outline()

    def prop_cabinet(self, rng):
        """A glass-fronted cabinet of china."""
        p = Picture(30, 42, (15, 42))
        frame_box(p, -14, -40, 28, 40, 'n', 'Y')
        p.box(-12, -38, 24, 2, 'n')
        for y in (-36, -24):
            p.box(-11, y, 10, 11, 'b', .25)
            p.box(1, y, 10, 11, 'b', .25)
        for x, y in ((-8, -27), (-4, -27), (4, -27), (8, -27), (-6, -15), (6, -15)):
            p.ball((x, y), 1.6, 2, 'sW', edge=False)
        p.box(-1, -38, 2, 36, 'k')
        p.box(-14, -42, 28, 2, 'Y', .5)
        return p.outline()

    def prop_vase(self, rng):
        p = Picture(16, 22, (8, 22))
        p.limb([(0, -1), (0, -8), (0, -15), (0, -18)], [3, 5.5, 3, 2.5], 'bBW')
        p.box(-3, -20, 6, 2, 'B')
        p.stamp('Y.Y.Y', -2, -9)
        return p.outline()

    def prop_table(self, rng):
        """A side table under a lace cloth, with a candlestick."""
        p = Picture(34, 24, (17, 24))
        p.box(-14, -14, 28, 3, 'n')
        p.box(-14, -14, 28, 1, 'Y')
        p.fill(p.inside([(-15, -14), (15, -14), (13, -8), (-13, -8)]), 's', .5)
        for x in (-12, 11):
            p.limb([(x, -11), (x + (1 if x < 0 else -1), -1)], [1.2, 1], 'nY', edge=False)
        p.box(-2, -18, 4, 4, 'n')
        p.box(-1, -22, 2, 4, 'W')
        return p.outline()

    def prop_curtain(self, rng):
        """Heavy velvet drapes on a brass rail, tied back, hung from their origin under the rail."""
        p = Picture(40, 72, (20, 0))
        for side in (-1, 1):
            top, tie, foot = side * 6, side * 14, side * 11
            pts = [(side * 19, 2), (top, 2), (tie + side * -2, 38), (foot, 70), (side * 19, 70)]
            mask = p.inside(pts)
            folds = np.sin((p.x - side * 19) * 1.1 + np.where(p.y < 38, 0, (p.y - 38) * .08)) > .2
            p.fill(mask, 'r')
            p.fill(mask & folds, 'k', .5)
            p.fill(mask & (np.abs(p.x - top - side * 1) < 1.2) & (p.y < 38), 'R', .5)
            p.box(tie - 3 if side > 0 else tie - 1, 36, 4, 3, 'Y')
        p.box(-20, 0, 40, 2, 'Y')
        p.box(-20, 1, 40, 1, 'n')
        for x in (-20, 18):
            p.ball((x + 1, 1), 2, 2, 'nY', edge=False)
        return p.outline()


THEME = Hall()
