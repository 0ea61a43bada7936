"""The basement where the growth has taken hold: the sump's cast blocks and sludge floors overgrown with raw red
flesh, veined green with the works' fluid; pods and tumours swell along the floors, sinews hang from the roof
and ribs of bone arch over the walls. Its light is the fluid's own green glow and the sodium of the last
bulkhead lamps."""
import math

import numpy as np

from mkart import noise, Picture
from toxic_sludge import Sludge
from mkroom.themes import N, S

FLESH = 'kmrR'


class Flesh(Sludge):
    name = 'toxic_flesh'
    PROPS = Sludge.PROPS + ('flesh_mass', 'flesh_pod', 'sinews', 'rib_arch', 'tumour_cluster')
    FLAMES = Sludge.FLAMES
    BAYS = False    # the growth has swallowed the bays of its walls: no piers and no lamps show through it

    def top(self, p, v, m):
        """The floor's top: a skin of flesh over the sludge, lumpy, with a green vein now and then."""
        p.box(-.01, -.01, 16.02, 4.02, 'k')
        p.box(-.01, -.01, 16.02, 3.02, 'm', .6)
        p.box(-.01, -.01, 16.02, 1.02, 'r')
        for x in range(16):
            if (x * 5 + v * 3) % 7 < 2:
                p.box(x - .01, -.01, 1.02, 1.02, 'R')
            run = (x * 7 + v * 5) % 11
            if run > 8:
                p.box(x - .01, 2.99, 1.02, run - 7, 'r', .5)
        if v == 2:
            p.line((2, 2), (9, 1), 'g')

    def tuft(self, p, v):
        if v in (0, 2):
            p.ball((6 + 3 * (v == 2), 15), 4, 2.5, 'mrR', edge=False)
            p.dot(6, 13, 'R')

    def back(self, p, m, v):
        """Cast blocks with flesh creeping over them: a web of red and magenta, veins, a blister."""
        super().back(p, m, v)
        n = noise(p.px.shape, ('creep', v))
        web = (np.sin(p.x * .9 + v) + np.sin(p.y * .7 - v * 2) > .9 + .4 * (v % 2)) & (n < .7)
        p.fill(web, 'm', .6)
        p.fill(web & (n < .2), 'r')
        if v == 2:
            p.ball((10, 6), 3, 2.5, 'kmr', edge=False)
            p.dot(9, 5, 'R')
        if v == 3:
            p.line((1, 12), (7, 9), 'g')

    def backdrop_wall(self):
        """The far wall of the cistern: arches half swallowed by the growth, a dim green glow in their bays."""
        p = super().backdrop_wall()
        n = noise(p.px.shape, 'far creep')
        creep = (np.sin(p.x * .11) * 20 + np.sin(p.x * .037 + 1) * 30 + 150 < p.y) & (n < .5)
        p.fill(creep, 'm', .25)
        for x in range(16, 256, 64):
            p.fill((np.hypot(p.x - x - 16, p.y - 120) < 14) & (n < .4), 'g', .2)
        return p

    # Props -------------------------------------------------------------------------------------------------

    def prop_flesh_mass(self, rng):
        """A mass of flesh grown over the wall (Decor), veined, with an eye half open in it."""
        p = Picture(72, 56, (36, 56))
        for cx, cy, rx, ry in ((0, -22, 30, 20), (-18, -14, 16, 13), (18, -16, 15, 14), (-4, -40, 14, 12)):
            p.ball((cx, cy), rx, ry, FLESH, dither=.5)
        for k in range(5):
            a = k * 1.3
            p.line((math.cos(a) * 6, -24 + math.sin(a) * 5), (math.cos(a) * 24, -24 + math.sin(a) * 14), 'g')
        p.ball((8, -26), 5, 2.5, 'kW', edge=False)
        p.ball((9, -26), 2, 2, 'nY', edge=False)
        p.dot(9, -26, 'k')
        return p.outline()

    def prop_flesh_pod(self, rng):
        """A pod swelling up out of the floor, the fluid glowing through its skin."""
        p = Picture(32, 36, (16, 36))
        p.ball((0, -14), 12, 14, FLESH, dither=.4)
        p.ball((0, -14), 6, 8, 'gG', dither=.5, edge=False)
        p.line((-8, -24), (-3, -6), 'm')
        p.line((7, -22), (3, -5), 'm')
        p.ball((0, -2), 13, 3, 'kmr', edge=False)
        return p.outline()

    def prop_tumour_cluster(self, rng):
        """Tumours heaped along the floor."""
        p = Picture(64, 28, (32, 28))
        for cx, r in ((-20, 7), (-8, 10), (6, 8), (18, 11), (28, 5)):
            p.ball((cx, -r), r + 2, r, FLESH, dither=.5)
            p.dot(cx - r * .3, -r * 1.4, 'R')
        return p.outline()

    def prop_sinews(self, rng):
        """Sinews hanging from the roof, swaying a little, dripping."""
        p = Picture(64, 88, (32, 0))
        for k, (x, ln) in enumerate(((-24, 60), (-10, 80), (4, 48), (18, 70), (28, 36))):
            pts = [(x + math.sin(j * .8 + k) * 3, j * ln / 5) for j in range(6)]
            p.limb(pts, [3, 2.5, 2, 1.8, 1.5, 1.2], 'kmr', dither=.3)
            p.dot(pts[-1][0], pts[-1][1] + 2, 'G')
        p.ball((0, 0), 30, 6, FLESH, dither=.4)
        return p.outline()

    def prop_rib_arch(self, rng):
        """A rib of bone as tall as a storey, grown up the wall and over (Decor): it parts the wall into bays."""
        p = Picture(48, 240, (24, 240))
        pts = [(-14, 0), (-16, -60), (-12, -120), (-2, -170), (12, -210), (20, -236)]
        p.limb(pts, [6, 5, 5, 4, 4, 3], 'ndsW', dither=.3)
        for j in range(1, 5):
            x, y = pts[j]
            p.ball((x + 2, y), 7, 4, FLESH, dither=.4)
        return p.outline()


THEME = Flesh()
