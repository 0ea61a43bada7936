"""The Old Mansion's laboratory: floors and walls of white tiles gone grey and stained, brass pipes along the
walls, and beyond them racks of specimen jars glowing faintly. The tanks bubble and the coils spark; the
operating table and the cages tell what was done here."""
import numpy as np

from mkart import Picture
from mansion.base import (FLAME_FRAMES, ceiling_pipe, coil, flames, glazed, glow, grating, iron_ladder,
                          MansionTheme, shine)
from mkroom.themes import N, S


class Lab(MansionTheme):
    name = 'mansion_lab'
    PROPS = ('tank', 'operating_table', 'jar_shelf', 'coil', 'cage', 'chem_bench', 'tubes', 'drain')
    FLAMES = ('tank', 'coil', 'chem_bench')

    def body(self, p, density, v):
        glazed(p, density, v, face='d', lit='s', stain='n', size=8)

    def top(self, p, v, m):
        """Small white floor tiles, stained, with a brass strip at the edge."""
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        for x in range(0, 16, 4):
            p.box(x - .01, -.01, 3.02, 4.02, 's')
        p.box(-.01, -.01, 16.02, 1.02, 'W', .5)
        if v in (1, 3):
            p.box(3 + v, 1, 5, 3, 'n', .5)  # old blood
        if v == 2:
            p.box(8, 1, 4, 2, 'g', .5)

    def under(self, p, v):
        p.box(-1, 12, 18, 4, 'k')
        p.box(-1, 13, 18, 2, 'n')
        p.box(-1, 13, 18, 1, 'Y', .5)

    def plank(self, p, where, v):
        """A brass-railed catwalk of iron grating."""
        grating(p, where, rail='Y', bar='n')

    def ladder(self, p, top):
        iron_ladder(p, rail='n', rung='Y')

    def back(self, p, m, v):
        """White wall tiles gone grey in the dark, with crisp grout, streaks of rust and old splashes; a brass
        pipe under the ceiling."""
        p.box(0, 0, 16, 16, 'k')
        for y in (0, 8):
            for x in (0, 8):
                p.box(x - .01, y - .01, 7.02, 7.02, 'd', .5)
                p.box(x - .01, y - .01, 7.02, 7.02, 'c', .12)  # the glaze's sickly tint
        if v == 3:
            p.box(4, -.01, 2, 16.02, 'n', .5)   # a streak of rust
        elif v == 2:
            p.stamp('.g. ggg .g. ..g', 9, 9)     # a splash
        elif v == 1:
            p.stamp('k.. .k. .kk', 2, 2)         # a crack
        if m & N:
            ceiling_pipe(p, clamp=v != 0)
        if m & S:
            p.box(-.01, 13, 16.02, 3, 'k')
            p.box(-.01, 14, 16.02, 2, 'd', .25)

    def backdrop_wall(self):
        """The laboratory's far wall: tiles, racks of faintly glowing specimen jars, brass pipes."""
        p = Picture(256, 216)
        p.box(0, 0, 256, 216, 'k')
        grid = ((p.x % 12 < 11) & (p.y % 12 < 11))
        p.fill(grid, 'd', .12)
        for y in (70, 110, 150):
            p.box(0, y, 256, 2, 'n', .25)
            for x in range(8, 256, 18):
                jar = (np.abs(p.x - x - 4) < 4) & (p.y > y - 14) & (p.y < y)
                p.fill(jar, 'k')
                p.fill(jar, 'g', .12 if (x // 18) % 3 else .25)
                p.fill((np.hypot(p.x - x - 4, p.y - y + 7) < 2) & ((x // 18) % 3 == 0), 'd', .5)
        for y in (24, 30):
            p.box(0, y, 256, 2, 'n', .25)
        for x in (48, 176):
            p.box(x, 0, 3, 216, 'n', .25)
        p.box(0, 190, 256, 26, 'k')
        return p

    def prop_tank(self, rng):
        """A glass tank of green fluid on a brass base, something floating in it, bubbles rising."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(32, 60, (16, 60))
            glow(p, 0, -30, 22, 'g', .1)
            p.box(-12, -6, 24, 6, 'n')
            p.box(-12, -6, 24, 1, 'Y')
            p.box(-12, -58, 24, 4, 'n')
            p.box(-12, -58, 24, 1, 'Y')
            glass = (np.abs(p.x) < 10) & (p.y > -54) & (p.y < -6)
            p.fill(glass, 'k')
            p.fill(glass & (p.y > -50), 'g', .5)
            p.fill(glass & (p.y > -50) & (np.abs(p.x + 7) < 1.5), 'G', .5)
            p.ball((0, -28), 4, 9, 'kdg', edge=False)
            p.ball((0, -40), 3, 3, 'kdg', edge=False)
            for i, x in enumerate((-5, 3, 6)):
                y = -10 - ((f * 9 + i * 13) % 38)
                p.dot(x, y, 'G')
                p.dot(x + 1, y - 4, 'C')
            p.fill(glass & (np.abs(p.x - 7) < .6), 'W', .5)
            frames.append(shine(p))
        return frames

    def prop_operating_table(self, rng):
        """An iron table with straps, a sheet and a stain, under a hanging lamp."""
        p = Picture(56, 30, (28, 30))
        p.box(-24, -18, 48, 4, 'd')
        p.box(-24, -18, 48, 1, 's')
        p.fill(p.inside([(-22, -18), (-20, -22), (20, -22), (22, -18)]), 's')
        p.box(-6, -21, 10, 3, 'r', .5)
        for x in (-12, 0, 12):
            p.box(x, -22, 2, 8, 'n')
        for x in (-20, 18):
            p.box(x, -14, 3, 14, 'd')
            p.box(x - 2, -2, 7, 2, 'd')
        p.box(-18, -8, 38, 2, 'd', .5)
        return p.outline()

    def prop_jar_shelf(self, rng):
        """Shelves of specimens in jars (Decor): eyes, hands and things unnamed."""
        p = Picture(44, 46, (22, 46))
        p.box(-22, -46, 2, 46, 'n')
        p.box(20, -46, 2, 46, 'n')
        for y in (-32, -17, -2):
            p.box(-22, y, 44, 2, 'n')
            p.box(-22, y, 44, 1, 'Y', .5)
            for x in range(-18, 18, 9):
                p.box(x, y - 11, 7, 11, 'k')
                p.box(x + 1, y - 10, 5, 10, rng.choice('gcg'), .5)
                p.box(x + 1, y - 12, 5, 2, 'd')
                p.ball((x + 3.5, y - 5), 1.6, 2, rng.choice(('sW', 'rR', 'nY')), edge=False)
                p.box(x + 1, y - 9, 1, 7, 'W', .5)
        return p.outline()

    def prop_coil(self, rng):
        return [coil(f, height=48) for f in range(FLAME_FRAMES)]

    def prop_cage(self, rng):
        """An iron cage, its door hanging open, straw and bones inside."""
        p = Picture(36, 40, (18, 40))
        p.box(-16, -4, 32, 4, 'd')
        p.box(-16, -38, 32, 3, 'd')
        for x in range(-15, 16, 4):
            p.box(x, -36, 1, 32, 'd')
        p.fill(p.inside([(-14, -4), (-10, -8), (10, -9), (14, -4)]), 'n', .5)
        p.stamp('W..W .WW.', -4, -7)
        p.box(-16, -38, 32, 1, 's')
        return p.outline()

    def prop_chem_bench(self, rng):
        """A bench of retorts and flasks over a spirit burner, one of them bubbling."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(52, 40, (26, 40))
            p.box(-24, -16, 48, 3, 'n')
            p.box(-24, -16, 48, 1, 'Y')
            for x in (-22, 19):
                p.box(x, -13, 3, 13, 'n')
            p.box(-20, -6, 40, 2, 'n', .5)
            p.ball((-12, -21), 5, 5, 'kgG')
            p.box(-13, -30, 2, 5, 's')
            p.line((-12, -30), (-2, -34), 's')
            p.ball((8, -22), 4, 6, 'kmM')
            p.box(7, -32, 2, 4, 's')
            p.box(14, -24, 3, 8, 'c')
            p.box(-4, -20, 8, 4, 'd')
            p.put(flames(3, 4, 'bBCW', seed=f)[f], 0, -20)
            p.dot(-12 + (f % 3) - 1, -27 - f, 'G')
            frames.append(p.outline())
        return frames

    def prop_tubes(self, rng):
        """A rack of test tubes and a coil of glass tubing, for a bench or a shelf."""
        p = Picture(28, 24, (14, 24))
        p.box(-12, -6, 24, 2, 'n')
        p.box(-12, -2, 24, 2, 'n')
        for i, x in enumerate(range(-10, 11, 4)):
            p.box(x, -14, 2, 12, 'k')
            p.box(x, -8 + i % 3, 2, 6 - i % 3, 'gmcrg'[i % 5])
        p.limb([(-8, -16), (-4, -20), (4, -18), (8, -22)], [.7, .7, .7, .7], 's', edge=False)
        return p.outline()

    def prop_drain(self, rng):
        """A floor drain with a dark stain spreading from it."""
        p = Picture(32, 6, (16, 6))
        p.fill(np.hypot(p.x / 3, p.y + 2) < 4, 'r', .5)
        p.box(-4, -3, 8, 3, 'k')
        for x in (-3, -1, 1, 3):
            p.dot(x, -2, 'd')
        return p


THEME = Lab()
