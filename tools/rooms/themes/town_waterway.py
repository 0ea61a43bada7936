"""The flooded canal at the town's end: banks of big dressed stone, green with moss below the waterline and wet
above it, coping stones with their mooring rings, sluice arches and outfall pipes in the walls, weed and chains
hanging, a lamp on a bracket, a boat sunk at its mooring. Ledges read as jetties of black planks on piles."""

import numpy as np

from mkart import Picture
from mkroom.themes import S
from town.base import FLAME_FRAMES, TownTheme, courses, flood_stain, iron_ladder, lantern_head, shine


def bank_stone(p, density, v, face='d', lit='s', moss='g'):
    """Big blocks of the canal's banks in two courses, moss in their joints, a drip stain down some."""
    seams = (((0, 9), (4, 13)), ((5,), (0, 10)), ((2, 12), (7,)), ((0, 6), (11,)))[v % 4]
    courses(p, [(0, 8, seams[0]), (8, 8, seams[1])], face, density, lit, v)
    if density > .3:
        for y in (7, 15):
            p.fill((np.abs(p.y - y) < .6) & (np.sin(p.x * 1.7 + v + y) > .2), moss)
    if v == 2 and density > .45:
        p.box(9, 1, 1, 12, 'g', .25)


class Waterway(TownTheme):
    name = 'town_waterway'
    PROPS = ('sluice_arch', 'outfall', 'weed', 'chains', 'bollard', 'canal_lamp', 'waterline', 'sunken_boat')
    FLAMES = ('canal_lamp', 'outfall')

    def body(self, p, density, v):
        bank_stone(p, density, v)

    def top(self, p, v, m):
        """A coping stone along the bank: its lit rounded lip, wet, an iron mooring ring let into it."""
        p.box(-.01, -.01, 16.02, 6.02, 'k')
        p.box(-.01, -.01, 16.02, 5.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        p.box(-.01, 1, 16.02, 1, 'd', .5)
        p.box((6, 13, 2, 9)[v % 4], 0, 1, 5, 'k')
        if v == 1:
            p.fill(np.abs(np.hypot(p.x - 8, p.y - 7) - 2.2) < .7, 's')     # the ring
        if v in (0, 3):
            p.box(2 + v * 2, 1, 4, 1, 'c', .5)

    def tuft(self, p, v):
        """Weed and moss over the coping's edge."""
        for x in range(v % 3, 16, 4):
            p.box(x - .01, 15, 2.02, 1, 'g', .5)

    def under(self, p, v):
        """Slime on the underside, dripping."""
        p.box(-1, 12, 18, 4, 'k')
        p.box(-1, 12, 18, 1, 'g', .5)
        if v % 2:
            p.stamp('g .g .c', 4 + v * 2, 13)

    def plank(self, p, where, v):
        """A jetty of tarred planks, lit along their edges, a cross-beam under them."""
        p.box(-.01, -.01, 16.02, 7.02, 'k')
        p.box(-.01, -.01, 16.02, 3.02, 'n', .5)
        p.box(-.01, -.01, 16.02, 1.02, 'Y', .25)
        p.box((4 + 6 * v) % 16, 0, 1, 3, 'k')
        p.box(-.01, 4, 16.02, 2, 'n', .25)
        if where in ('left', 'single'):
            p.stamp('kn. kn. .kn', 2, 7)
        if where in ('right', 'single'):
            p.stamp('.nk .nk nk.', 11, 7)

    def post(self, p, kind):
        """A pile of black timber driven into the bed, a rope wound round it and weed up to the waterline."""
        p.box(4, -1, 8, 18, 'k')
        p.box(5, -1, 6, 18, 'n', .25)
        p.box(5, -1, 1, 18, 'n', .5)
        if kind != 'mid':
            for y in (3, 5):
                p.fill(np.abs(p.y - y - (p.x - 8) * .2) < .7, 'n')
                p.fill((np.abs(p.y - y - (p.x - 8) * .2) < .7) & (p.x < 8), 'Y', .5)
        p.box(5, 10, 6, 6, 'g', .25)

    def ladder(self, p, top):
        iron_ladder(p, 'd', 's')

    def back(self, p, m, v):
        """The far bank's wall: its blocks sunk into the dark, the waterline slimy along its foot."""
        bank_stone(p, .25, v, face='b', lit='b', moss='g')
        if m & S:
            flood_stain(p, 11)

    # Props -------------------------------------------------------------------------------------------------

    def prop_sluice_arch(self, rng):
        """A sluice arch in the bank (Decor), standing on its origin: voussoirs round a black culvert, a rusted
        gate of bars drawn half up in it, the water's mark and weed over its mouth."""
        p = Picture(120, 104, (60, 104))
        r = 40
        ring = (np.hypot(p.x, p.y + 56) < r + 10) & (p.y < -56) | (np.abs(p.x) < r + 10) & (p.y >= -56)
        hole = (np.hypot(p.x, p.y + 56) < r) & (p.y < -56) | (np.abs(p.x) < r) & (p.y >= -56)
        p.fill(ring, 'k')
        angle = np.arctan2(p.y + 56, p.x)
        p.fill(ring & ~hole & (p.y < -56), 'd', .75)
        p.fill(ring & ~hole & (p.y < -56) & ((angle * 9 / np.pi) % 1 < .12), 'k')        # the voussoirs' joints
        p.fill(ring & ~hole & (p.y >= -56) & ((p.y + 56) % 8 < 1), 'k')
        p.fill(ring & ~hole & (p.y >= -56), 'd', .5)
        p.fill(ring & ~hole & (p.y < -56) & (np.hypot(p.x, p.y + 56) > r + 8), 's', .5)
        p.box(-6, -106, 12, 12, 'd')                                                     # the keystone
        p.box(-6, -106, 12, 1, 's')
        p.fill(hole, 'k')
        p.fill(hole & (p.y > -20), 'b', .12)
        for x in range(-36, 37, 8):                                                      # the gate's bars
            p.box(x - 1, -92, 2, 60, 'n', .5)
            p.box(x - 1, -92, 1, 60, 'r', .25)
        for y in (-80, -48):
            p.box(-38, y, 76, 3, 'n', .5)
        p.fill(hole & (p.y < -92) & (p.bayer < .2), 'd')
        flood_stain(p, -30, 'g', .75)
        for x in range(-44, 46, 7):
            p.limb([(x, -30), (x + 1, -30 + rng.uniform(4, 12))], [.8, .4], 'kg', edge=False)
        return p.outline()

    def prop_outfall(self, rng):
        """An outfall pipe's mouth in the bank (Decor), dribbling water that glints as it falls."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 64, (20, 24))
            p.ball((0, -10), 11, 11, 'kdds', edge=False)
            p.ball((0, -10), 7, 7, 'kk', edge=False)
            p.fill(np.abs(np.hypot(p.x, p.y + 10) - 9) < .6, 'n', .5)                  # rust round the lip
            for y in range(-3, 38):
                x = 0.6 * np.sin(y * .5 + f)
                p.dot(x, y, 'C' if (y + f * 3) % 7 == 0 else 'c')
                if y > 8 and (y + f) % 3 == 0:
                    p.dot(x + 1, y, 'b')
            p.fill(np.abs(np.hypot((p.x) / 6, (p.y - 38) / 1.5) - 1) < .3, 'C', .5)
            frames.append(p.outline())
        return frames

    def prop_weed(self, rng):
        """Weed hanging in strands from the coping, hung from its origin."""
        p = Picture(48, 40, (24, 0))
        for x in range(-20, 21, 4):
            h = rng.uniform(8, 34)
            sway = rng.uniform(-3, 3)
            p.limb([(x, 0), (x + sway, h * .6), (x + sway * .5, h)], [1.4, 1, .4], 'kgG', edge=False)
        return p.outline()

    def prop_chains(self, rng):
        """Two mooring chains hung from their origin, one longer, rusted, a ring at each end."""
        p = Picture(28, 80, (14, 0))
        for x, length in ((-5, 72), (6, 48)):
            for y in range(0, length, 4):
                if (y // 4) % 2:
                    p.box(x - .5, y, 1, 4, 'd')
                else:
                    p.box(x - 1.5, y, 3, 4, 'k')
                    p.fill((np.abs(p.x - x) > .8) & (np.abs(p.x - x) < 1.8) & (p.y > y) & (p.y < y + 4), 'd')
                    p.dot(x + 1, y + 1, 'n')
            p.fill(np.abs(np.hypot(p.x - x, p.y - length - 3) - 3) < .7, 'd')
        return p.outline()

    def prop_bollard(self, rng):
        """A cast-iron mooring bollard with a rope round it, trailing off the coping."""
        p = Picture(40, 24, (16, 24))
        body = (np.abs(p.x) < 5 + (p.y < -13) * 2) & (p.y > -16)
        p.shade(body, p.x / 7, np.zeros_like(p.x), 'kdds', edge=False)
        p.ball((0, -16), 7, 2.5, 'kds', edge=False)
        for y in (-9, -6):
            p.fill((np.abs(p.y - y - p.x * .1) < .8) & (np.abs(p.x) < 6), 'n')
            p.fill((np.abs(p.y - y - p.x * .1) < .8) & (np.abs(p.x) < 6) & (p.x < 0), 'Y', .5)
        p.limb([(5, -7), (12, -3), (20, 0)], [.8, .8, .8], 'kn', edge=False)
        return p.outline()

    def prop_canal_lamp(self, rng):
        """A lamp on an iron bracket from the wall (Decor), its flame trembling, its light on the wet stone."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(48, 48, (10, 44))
            p.box(-6, -44, 6, 10, 'd')
            p.box(-6, -44, 6, 1, 's')
            p.limb([(-1, -40), (10, -42), (18, -40)], [1, 1, 1], 'kd', edge=False)
            p.limb([(-1, -34), (8, -38)], [.8, .8], 'kd', edge=False)
            lantern_head(p, 18, -16, f)
            p.line((18, -40), (18, -37), 'd')
            frames.append(shine(p))
        return frames

    def prop_waterline(self, rng):
        """The flood's mark along the bank (Decor): 128 px of slime, shells and weed."""
        p = Picture(128, 14, (64, 14))
        flood_stain(p, -8, 'g', .75)
        p.fill((p.y > -7) & (p.y < 0), 'g', .12)
        for x in range(-60, 60, 9):
            p.stamp(rng.choice(('s', 'd', 'kg')), x, -6 + rng.choice((0, 1, 2)))
        return p

    def prop_sunken_boat(self, rng):
        """A rowing boat sunk at its mooring (Props), lying on its origin: its gunwale and bow out of the
        water, weed on its planks, a rope off its bow."""
        p = Picture(88, 24, (44, 16))
        hull = p.inside([(-38, -6), (34, -12), (40, -16), (36, -6), (28, 0), (-32, 0)])
        p.fill(hull, 'n', .5)
        p.fill(hull & ((p.y + 14) % 4 < 1), 'k')
        p.fill(hull & ~np.roll(hull, 1, 0), 'Y', .5)
        p.fill(hull & (p.y > -4), 'g', .5)
        for x in (-20, 0, 18):
            p.box(x, -10 - x * .08, 3, 8, 'n')
        p.limb([(38, -15), (42, -8), (46, 2)], [.6, .6, .6], 'kn', edge=False)
        p.fill((np.abs(p.y - 1) < 1) & (np.abs(p.x) < 42) & (np.sin(p.x * .5) > 0), 'b')     # the water round it
        return p.outline()


THEME = Waterway()
