"""The works' control room: a floor of worn tiles, walls of stained glazed tile over a steel dado, banks of
consoles with their lamps and dials, green screens, a relay cabinet, an alarm beacon, and a long window on the
works below. Strip lights hang from the ceiling.

Its rooms take it as the room's theme: it dresses them with the night, which shows through every
`works_window`."""
import math

import numpy as np

from mkart import Picture
from toxic.base import FLAME_FRAMES, ToxicTheme, glow, hazard, rivets, shine, tile_face
from mkroom.themes import N, S


class Control(ToxicTheme):
    name = 'toxic_control'
    PROPS = ToxicTheme.PROPS + ('console', 'screens', 'gauge_panel', 'strip_light', 'cabinet',
                                'beacon', 'chair', 'cable_trunk')
    FLAMES = ToxicTheme.FLAMES + ('console', 'screens', 'gauge_panel', 'strip_light', 'cabinet', 'beacon')
    LIGHT, LIGHT_CORE = 'n', 'Y'   # warm lamps over the cold tiles
    NIGHT = True

    def top(self, p, v, m):
        """Worn floor tiles, lit along their front, one cracked or stained."""
        p.box(-.01, -.01, 16.02, 6.02, 'k')
        p.box(-.01, -.01, 7.02, 4.02, 'd', .5)
        p.box(8 - .01, -.01, 8.02, 4.02, 'd', .5)
        p.box(-.01, -.01, 16.02, 1.02, 's')
        p.box(-.01, 4, 16.02, 1, 'd')
        if v == 2:
            p.box(9, 1, 4, 2, 'n', .5)
        elif v == 3:
            p.stamp('k. .k', 3, 1)

    def back(self, p, m, v):
        """Glazed tile gone grey with the fumes, a brown stain run down from a leak; a steel dado along the foot."""
        tile_face(p, .12 if v % 2 else .25, v, face='c', lit='d', stain='n')
        if m & N:
            p.box(-.01, -.01, 16.02, 4.02, 'k')
            p.box(-.01, 2, 16.02, 1, 'd', .5)
        if m & S:
            p.box(-.01, 6, 16.02, 10, 'k')
            p.box(-.01, 7, 16.02, 9, 'd', .25)
            p.box(-.01, 7, 16.02, 1, 'd')
            rivets(p, (3, 12), 10, 'd')

    # Props -------------------------------------------------------------------------------------------------

    def prop_console(self, rng):
        """A sloped control desk: rows of push buttons and lamps that blink in turn, two dials, a big red
        stop button under its guard, a hazard strip along its kick plate."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(72, 40, (36, 40))
            p.fill(p.inside([(-34, -20), (-28, -34), (28, -34), (34, -20), (34, 0), (-34, 0)]), 'd')
            p.fill(p.inside([(-32, -21), (-27, -32), (27, -32), (32, -21)]), 'k')
            p.box(-34, -20, 68, 1, 's')
            p.box(-28, -34, 56, 1, 's')
            for i, x in enumerate(range(-24, 4, 4)):
                on = (i + f) % 3 == 0
                p.stamp('gG'[on] if i % 2 else 'rR'[on], x, -29)
                p.stamp('Yn'[(i + f) % 2], x + 1, -25)
            for x in (10, 22):
                p.ball((x, -27), 4, 3, 'sW', edge=False)
                p.line((x, -27), (x + 2, -29 + (f % 2)), 'k')
            p.ball((-26, -25), 2, 1.5, 'rR', edge=False)
            p.box(-28, -16, 56, 8, 'k')
            p.box(-27, -15, 54, 6, 'd', .5)
            hazard(p, -34, -4, 68, 3)
            frames.append(shine(p))
        return frames

    def prop_screens(self, rng):
        """A bank of green screens in a steel frame on the wall (Decor): graphs of the tanks' levels, a line of
        text that scrolls; they light the wall in front."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(72, 44, (36, 44))
            glow(p, 0, -22, 36, 'g', .06)
            p.box(-34, -42, 68, 38, 'd')
            p.box(-34, -42, 68, 1, 's')
            for i, x in enumerate((-31, -9, 13)):
                p.box(x, -39, 19, 14, 'k')
                p.box(x, -22, 19, 14, 'k')
                for k in range(17):
                    h = 3 + int(4 + 4 * math.sin(k * .7 + i * 2 + f * .8))
                    p.dot(x + 1 + k, -26 - h, 'g')
                for row in range(3):
                    n = (7 + 5 * ((row + f + i) % 3))
                    p.box(x + 1, -20 + row * 4, n, 1, 'G' if row == f % 3 else 'g')
            p.box(-30, -4, 60, 4, 'd')
            p.box(-30, -4, 60, 1, 's')
            frames.append(shine(p))
        return frames

    def prop_gauge_panel(self, rng):
        """A panel of four gauges in a row (Decor), their needles hunting; one creeps into the red."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(72, 24, (36, 24))
            p.box(-34, -22, 68, 20, 'd')
            p.box(-34, -22, 68, 1, 's')
            for i, x in enumerate((-24, -8, 8, 24)):
                p.ball((x, -12), 7, 7, 'ds')
                p.ball((x, -12), 5, 5, 'sW', edge=False)
                if i == 3:
                    p.fill((np.hypot(p.x - x, p.y + 12) < 5) & (p.x > x + 1) & (p.y < -12), 'R', .5)
                a = math.radians(-60 + 30 * i + 12 * math.sin(f * math.pi / 2 + i) + (f * 8 if i == 3 else 0))
                p.line((x, -12), (x + 4 * math.sin(a), -12 - 4 * math.cos(a)), 'k')
            frames.append(p.outline())
        return frames

    def prop_strip_light(self, rng):
        """A strip light hung on two chains from the ceiling (its origin the left chain's hook): a steel hood
        over a pale tube that stutters."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(60, 60, (6, 0))
            on = f != 1
            p.fill(p.inside([(4, 14), (44, 14), (60, 60), (-12, 60)]) if on else np.zeros(p.x.shape, bool),
                   'd', .06)
            p.line((2, 0), (2, 10), 'd')
            p.line((46, 0), (46, 10), 'd')
            p.box(-2, 10, 52, 3, 'd')
            p.box(-2, 10, 52, 1, 's')
            p.box(0, 13, 48, 2, 'W' if on else 's')
            p.box(0, 14, 48, 1, 'C' if on else 'd')
            frames.append(p)
        return frames

    def prop_cabinet(self, rng):
        """A tall relay cabinet: a steel door with its vents and handle, a column of lamps that blink as the
        relays click, a warning label."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(32, 68, (16, 68))
            p.box(-14, -66, 28, 64, 'd')
            p.box(-14, -66, 28, 1, 's')
            p.box(-14, -66, 1, 64, 's', .5)
            p.box(-1, -64, 1, 60, 'k')
            for y in range(-60, -40, 3):
                p.box(-11, y, 8, 1, 'k')
            for i, y in enumerate(range(-60, -20, 6)):
                p.stamp('gGrRYn'[((i + f) % 3) * 2 + (i + f) % 2], 6, y)
            p.box(-4, -36, 2, 6, 's')
            p.stamp('kkk kYk kkk', -10, -20)
            p.box(-15, -3, 30, 3, 'k')
            frames.append(p.outline())
        return frames

    def prop_beacon(self, rng):
        """An alarm beacon on a wall bracket (Decor): a red dome whose mirror turns, throwing its light round."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 24, (20, 24))
            side = (-1, 0, 1, 0)[f]
            glow(p, side * 8, -12, 14 if side else 8, 'r', .12)
            p.box(-5, -4, 10, 4, 'd')
            p.box(-5, -4, 10, 1, 's')
            p.ball((0, -8), 4, 5, 'rR', edge=False)
            p.box(-1 + side * 2, -11, 2, 4, 'W')
            frames.append(shine(p))
        return frames

    def prop_chair(self, rng):
        """An operator's swivel chair, its cushion split."""
        p = Picture(20, 30, (10, 30))
        p.box(-6, -28, 3, 14, 'k')
        p.box(-5, -27, 2, 12, 'd')
        p.box(-6, -16, 12, 3, 'n')
        p.box(-6, -16, 12, 1, 'Y', .5)
        p.box(-1, -13, 2, 9, 'd')
        p.box(-6, -4, 12, 1, 'd')
        for x in (-6, 5):
            p.ball((x, -2), 1.5, 1.5, 'ds', edge=False)
        p.dot(2, -15, 'W')
        return p.outline()


    def prop_cable_trunk(self, rng):
        """A steel cable trunk standing on the floor (Decor) and running up past the ceiling, so the ceiling hides
        its top: a grey duct with its cover plates and a bundle of cables spilling from a missing one into a
        junction box. It parts the tiled wall into bays."""
        p = Picture(28, 400, (14, 400))
        p.box(-8, -400, 16, 392, 'd', .5)
        p.box(-8, -400, 1, 392, 's', .5)
        p.box(7, -400, 1, 392, 'k')
        for y in range(-392, -8, 32):
            p.box(-8, y, 16, 1, 'k')
            p.stamp('s..........s', -6, y + 2)
        p.box(-7, -104, 14, 20, 'k')                       # the missing cover
        for i, ink in enumerate('rbgn'):
            p.line((-5 + 3 * i, -104), (-5 + 3 * i + (i - 1.5) * 2, -84), ink)
        p.box(-10, -84, 20, 14, 'd')
        p.box(-10, -84, 20, 1, 's')
        p.stamp('kkk kYk kkk', -1, -80)
        p.box(-10, -8, 20, 8, 'd')
        p.box(-10, -8, 20, 1, 's')
        return p.outline()


THEME = Control()
