"""The Old Mansion's attic: rough floorboards on joists, walls of bare planks, and over it all the slant of the
roof, rafters and purlins black against the boards. Moonlight falls through round windows and a lantern
burns among the trunks, crates and forgotten dress forms."""
import numpy as np

from mkart import Picture, grow
from mansion.base import FLAME_FRAMES, boards, flames, glow, MansionTheme, shine, speckle
from mkroom.themes import N, S


class Attic(MansionTheme):
    name = 'mansion_attic'
    PROPS = ('crate', 'trunk', 'dress_form', 'cobweb', 'rocking_chair', 'round_window', 'lantern', 'rafter', 'truss')
    FLAMES = ('lantern',)

    def body(self, p, density, v):
        """Joists and rough boards: the attic floor and its walls are all timber."""
        p.box(0, 0, 16, 16, 'k')
        boards(p, ((0, 4), (4, 4), (8, 4), (12, 4)), v, face='n', lit='n', density=density * .5)
        if density > .45 and v == 3:
            p.stamp('Y.. .k.', 6, 9)  # a knot

    def top(self, p, v, m):
        boards(p, ((0, 3), (3, 3)), v, face='n', lit='Y')
        p.box(-.01, -.01, 16.02, 1.02, 'Y', .5)

    def under(self, p, v):
        """A joist's end under the floor."""
        p.box(-1, 11, 18, 5, 'k')
        p.box(-1, 11, 18, 3, 'n', .5)
        p.box(2 + v, 11, 4, 4, 'n')

    def side(self, p, v, right):
        x = 13 if right else 0
        p.box(x - .01, -1, 3.02, 18, 'k')
        p.box((13 if right else 1) - .01, -1, 2.02, 18, 'n', .5)

    def tuft(self, p, v):
        """Dust and a stray nail on the boards."""
        if v == 2:
            p.stamp('d.d', 6, 15)

    def back(self, p, m, v):
        """Bare vertical planks, a dark gap between each, nails where the rails are."""
        p.box(0, 0, 16, 16, 'k')
        for x, w in ((0, 4), (5, 5), (11, 4)):
            p.box(x - .01, -.01, w + .02, 16.02, 'n', .25)
            if (x + v) % 3 == 0:
                p.box(x + 1.99, -.01, 1.02, 16.02, 'n', .5)  # the grain of one plank
        for x in (2, 7, 13):
            p.stamp('d', x, 3)
        if m & N:
            p.box(-.01, -.01, 16.02, 3.02, 'n', .5)
        if m & S:
            p.box(-.01, 12, 16.02, 4, 'n', .25)
            p.box(-.01, 12, 16.02, 1, 'n')

    def backdrop_wall(self):
        """The roof from inside: rafters slanting down the slope over the roof's boards, a purlin across them,
        and a knee wall of planks under the wall plate."""
        w, h = 240, 256
        p = Picture(w, h)
        p.box(0, 0, w, h, 'k')
        plate = 176
        roof = p.y < plate
        p.fill(roof & ((p.y + p.x * .5) % 7 < 1), 'n', .25)              # the roof boards, running with the slope

        def beam(mask):
            p.fill(grow(mask) & ~mask, 'k')
            p.fill(mask, 'n', .25)
            p.fill(mask & ~grow(~mask), 'n', .5)

        beam(roof & ((p.x - p.y * .8) % 48 < 9))                          # the rafters
        beam(np.abs(p.y - 70) < 4)                                        # a purlin
        beam(np.abs(p.y - plate) < 4)                                     # the wall plate
        p.fill((p.y > plate + 4) & (p.x % 12 < 1), 'n', .25)              # the knee wall's planks
        p.fill((p.y > plate + 4) & (p.x % 12 >= 1), 'n', .05)
        for x in range(6, w, 48):                                         # the feet of the rafters
            p.fill((np.abs(p.x - x) < 4) & (p.y > plate + 4) & (p.y < plate + 40), 'n', .25)
        speckle(p, roof, 'd', .003, 'attic dust')
        return p

    # Props ---------------------------------------------------------------------------------------------

    def prop_crate(self, rng):
        p = Picture(28, 26, (14, 26))
        p.box(-12, -22, 24, 22, 'n')
        for y in (-22, -12, -2):
            p.box(-12, y, 24, 2, 'n')
            p.box(-12, y, 24, 1, 'Y', .5)
        p.line((-11, -3), (10, -20), 'k')
        p.box(-12, -22, 2, 22, 'k', .5)
        return p.outline()

    def prop_trunk(self, rng):
        """A travelling trunk, iron-bound, its lid rounded."""
        p = Picture(36, 24, (18, 24))
        p.box(-15, -14, 30, 14, 'n')
        p.fill(p.inside([(-15, -14), (-12, -20), (12, -20), (15, -14)]), 'n')
        p.box(-15, -14, 30, 1, 'k')
        for x in (-10, 9):
            p.box(x, -20, 2, 20, 'd')
        p.box(-2, -15, 4, 4, 'Y')
        p.stamp('k', -1, -13)
        return p.outline()

    def prop_dress_form(self, rng):
        """A tailor's dummy with a torn sheet half over it."""
        p = Picture(22, 44, (11, 44))
        p.box(-1, -18, 2, 16, 'd')
        for dx in (-6, 0, 6):
            p.line((0, -4), (dx, 0), 'd')
        p.cloth([(-6, -18), (-8, -28), (-6, -38), (6, -38), (8, -28), (6, -18)], 'nsW', folds=1)
        p.ball((0, -40), 2, 2, 'd')
        p.cloth([(-8, -34), (-9, -14), (-3, -10), (2, -30)], 'dsW', folds=2)
        return p.outline()

    def prop_cobweb(self, rng):
        """A web in a corner, hung from its origin (its top-left anchor) on the ceiling."""
        p = Picture(24, 24, (0, 0))
        for a in np.linspace(0, 90, 5):
            t = np.radians(a)
            p.line((0, 0), (22 * np.cos(t), 22 * np.sin(t)), 'd')
        for r in (6, 11, 16, 21):
            pts = [(r * np.cos(np.radians(a)), r * np.sin(np.radians(a))) for a in np.linspace(0, 90, 5)]
            for a, b in zip(pts, pts[1:]):
                mid = ((a[0] + b[0]) / 2 - 1, (a[1] + b[1]) / 2 - 1)
                p.line(a, mid, 'd')
                p.line(mid, b, 'd')
        return p

    def prop_rocking_chair(self, rng):
        p = Picture(30, 36, (15, 36))
        p.limb([(-12, -3), (0, 0), (12, -3)], [1, 1.2, 1], 'nY', edge=False)
        p.box(-7, -14, 14, 2, 'n')
        for x in (-6, 5):
            p.line((x, -12), (x - (2 if x < 0 else -2), -2), 'n')
        p.line((-7, -14), (-10, -32), 'n')
        p.line((-5, -14), (-8, -32), 'n')
        for y in (-30, -26, -22, -18):
            p.line((-10 + (y + 32) / 8, y), (-6 + (y + 32) / 8, y), 'n')
        p.line((-7, -20), (4, -20), 'n')
        return p.outline()

    def prop_round_window(self, rng):
        """A round gable window, moonlight and bare branches behind, hung by its lowest point (Decor)."""
        p = Picture(40, 40, (20, 40))
        d = np.hypot(p.x, p.y + 20)
        p.fill(d < 24, 'b', .12)
        p.fill(d < 19, 'n')
        p.fill(d < 17, 'b')
        p.fill((d < 17) & (p.y < -26 + 4 * np.sin(p.x * .4)), 'B', .5)
        p.ball((5, -28), 4, 4, 'sW', edge=False)
        p.fill((d < 17) & ((abs(p.x) < 1) | (abs(p.y + 20) < 1)), 'n')
        p.line((-14, -12), (-4, -16), 'k')
        p.line((-8, -14), (-9, -20), 'k')
        p.fill((d >= 17) & (d < 19) & (p.bayer < .3), 'Y')
        return p.outline()

    def prop_lantern(self, rng):
        """A storm lantern on the floor, its glass sooted, its flame low."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(24, 28, (12, 28))
            glow(p, 0, -8, 12 + f % 2, 'n')
            p.box(-4, -2, 8, 2, 'd')
            p.box(-4, -13, 8, 11, 'Y', .25)
            p.box(-4, -13, 1, 11, 'd')
            p.box(3, -13, 1, 11, 'd')
            p.put(flames(3, 6, seed=f)[f], 0, -4)
            p.box(-5, -15, 10, 2, 'd')
            p.limb([(-4, -16), (0, -21), (4, -16)], [.6, .6, .6], 'd', edge=False)
            frames.append(shine(p))
        return frames

    def prop_rafter(self, rng):
        """A rafter crossing in front of the play, hung from its origin at the roof (Foreground)."""
        p = Picture(24, 64, (12, 0))
        p.fill(np.abs(p.x - p.y * .3) < 4, 'k')
        p.fill(np.abs(p.x - p.y * .3 + 2) < 1, 'n', .5)
        return p


    def prop_truss(self, rng):
        """A roof truss against the boards (Decor), standing on its tie beam: two rafters meeting at the
        ridge, a king post and two struts, 160 px wide."""
        p = Picture(164, 96, (82, 96))
        u = np.abs(p.x)
        beams = (np.abs(p.y + 90 - u * 1.05) < 4.5) & (p.y < -3)                      # the rafters
        beams |= (u < 3) & (p.y > -88) & (p.y < -3)                                   # the king post
        t = ((u - 3) * 31 + (-(p.y + 8)) * 40) / (31 ** 2 + 40 ** 2)                    # the struts, from the
        beams |= (np.hypot(u - 3 - 31 * t.clip(0, 1), -(p.y + 8) - 40 * t.clip(0, 1)) < 2.5)  # post's foot up
        beams |= (p.y > -7) & (p.y < 0) & (u < 80)                                    # the tie beam
        p.fill(beams, 'n', .5)
        p.fill(beams & ~np.roll(beams, 1, 0), 'n')                                    # their lit top edges
        p.fill(beams & ~np.roll(beams, -1, 0), 'k')
        for x in (-40, 0, 40):
            p.dot(x, -4, 'd')                                                         # bolts
        return p.outline()

THEME = Attic()
