"""The Old Mansion's generator room, under the laboratory: riveted iron floors on brick, brick walls hung with
copper pipes, and beyond them the dark bulk of boilers and flues. Spark coils and caged bulbs light it; the
dynamo, gauges and the switchboard feed the laboratory above."""
import numpy as np

from mkart import bolt, grow, Picture
from mansion.base import (FLAME_FRAMES, brick, ceiling_pipe, rubble, coil, far_masonry, glow, grating, iron_ladder,
                          MansionTheme, shine)
from mkroom.themes import N, S


class Generator(MansionTheme):
    name = 'mansion_generator'
    PROPS = ('dynamo', 'pipe', 'gauge', 'cable', 'coil', 'switchboard', 'bulb', 'boiler', 'stanchion')
    FLAMES = ('coil', 'bulb', 'dynamo')

    def body(self, p, density, v):
        brick(p, density, v, face='r', lit='r', tone=.5)

    def top(self, p, v, m):
        """A deck of riveted iron plate."""
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        for x in (3, 11):
            p.stamp('s', x + (v % 2) * 2, 2)
        if v == 2:
            p.box(6, 1, 4, 2, 'n', .5)

    def under(self, p, v):
        """An iron girder under the deck."""
        p.box(-1, 11, 18, 5, 'k')
        p.box(-1, 12, 18, 3, 'd')
        p.box(-1, 12, 18, 1, 's', .5)
        for x in (2, 10):
            p.stamp('s', x, 13)

    def plank(self, p, where, v):
        """An iron grating on brackets."""
        grating(p, where, rail='s', bar='d')

    def ladder(self, p, top):
        """An iron ladder."""
        iron_ladder(p, rail='d', rung='s')

    def post(self, p, kind):
        for y in range(16):
            p.stamp('kdsk' if y % 8 else 'kssk', 6, y)

    def back(self, p, m, v):
        """Sooty blocks in courses, each a dim face under its lit top row, a copper pipe along the top of the
        wall and a skirting of riveted iron plate along its foot."""
        rubble(p, 1, v, face='n', lit='n', tone=.25)
        if v == 2:
            p.box(4, 4, 7, 3, 'r', .25)  # a brick that kept its colour
        if m & N:
            ceiling_pipe(p, clamp=v == 1)
        if m & S:
            p.box(-.01, 6, 16.02, 10, 'k')
            p.box(-.01, 7, 16.02, 9, 'd', .5)
            p.box(-.01, 7, 16.02, 1, 's')
            p.box(15, 7, 1, 9, 'k')
            for x in (3, 12):
                p.stamp('s', x, 9)

    def backdrop_wall(self):
        """The plant in the dark: a great flywheel, runs of copper pipe with their flanges and elbows, and a row
        of dim gauges over sooty brick."""
        p = Picture(256, 216)
        p.box(0, 0, 256, 216, 'k')
        far_masonry(p, 0, 0, 256, 216, 'r', .06, course=5, seed=5)
        d = np.hypot(p.x - 80, p.y - 120)
        p.fill(d < 62, 'k')                                               # the flywheel
        p.fill((d < 62) & (d > 54), 'd', .25)
        p.fill((d < 10), 'd', .25)
        for a in range(0, 180, 30):
            t = np.radians(a)
            p.fill((np.abs((p.x - 80) * np.sin(t) - (p.y - 120) * np.cos(t)) < 2.5) & (d < 55), 'd', .12)

        run = (np.abs(p.y - 36) < 5) | ((np.abs(p.x - 180) < 5) & (p.y > 36)) | ((np.abs(p.x - 236) < 4) & (p.y < 200))
        p.fill(grow(run) & ~run, 'k')
        p.fill(run, 'n', .25)
        p.fill(run & ((np.abs(p.y - 34) < 1) | (np.abs(p.x - 178) < 1)), 'n', .5)  # their lit sides
        for x in range(20, 256, 48):                                       # flanges
            p.box(x - 1, 29, 3, 15, 'd', .25)
        for y in (90, 150):
            p.box(173, y - 1, 15, 3, 'd', .25)
        for x in (132, 156, 208):                                          # gauges
            g = np.hypot(p.x - x, p.y - 70)
            p.fill(g < 6, 'k')
            p.fill((g < 5) & (g > 3.5), 'd', .5)
            p.fill(g < 3, 'n', .25)
        p.box(0, 200, 256, 16, 'k')
        p.box(0, 200, 256, 1, 'd', .25)
        return p

    def prop_dynamo(self, rng):
        """A great dynamo: a drum of copper windings between iron frames, a belt to its flywheel, sparking."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(72, 52, (36, 52))
            p.box(-34, -6, 68, 6, 'd')
            p.box(-34, -6, 68, 1, 's')
            p.ball((-16, -24), 16, 16, 'kdsW')
            p.ball((-16, -24), 11, 11, 'nrRY')
            for a in range(0, 360, 30):
                t = np.radians(a + f * 7.5)
                p.line((-16, -24), (-16 + 11 * np.cos(t), -24 + 11 * np.sin(t)), 'n')
            p.ball((-16, -24), 3, 3, 'dsW')
            p.ball((20, -22), 12, 12, 'kds')
            for a in range(f * 22, 360 + f * 22, 90):
                t = np.radians(a)
                p.line((20, -22), (20 + 10 * np.cos(t), -22 + 10 * np.sin(t)), 'k')
            p.ball((20, -22), 3, 3, 'sW')
            p.line((-16, -40), (20, -34), 'k')
            p.line((-16, -8), (20, -10), 'k')
            pic = p.outline()
            if f % 2 == 0:
                bolt(pic, (-4, -38), (2, -44 - f), seed=f, jag=1.5, core='C', glow='c')
            frames.append(pic)
        return frames

    def prop_pipe(self, rng):
        """A copper pipe with a wheel valve, standing from the floor up 64 px and bending into the wall."""
        p = Picture(24, 68, (12, 68))
        p.box(-3, -62, 6, 62, 'n')
        p.box(-2, -62, 1, 62, 'Y')
        p.box(-3, -62, 12, 6, 'n')
        p.box(-4, -4, 8, 4, 'd')
        for y in (-48, -20):
            p.box(-4, y, 8, 3, 'd')
        p.ball((0, -34), 6, 6, 'r')
        p.ball((0, -34), 4, 4, 'k', edge=False)
        p.line((-6, -34), (6, -34), 'r')
        p.line((0, -40), (0, -28), 'r')
        return p.outline()

    def prop_gauge(self, rng):
        """A pressure gauge on a stub of pipe, hung by its base on the wall (Decor)."""
        p = Picture(20, 24, (10, 24))
        p.box(-1, -6, 2, 6, 'n')
        p.ball((0, -14), 8, 8, 'nY')
        p.ball((0, -14), 6, 6, 'sW', edge=False)
        for a in range(-120, 121, 40):
            t = np.radians(a)
            p.dot(5 * np.sin(t), -14 - 5 * np.cos(t), 'k')
        p.line((0, -14), (3, -18), 'r')
        return p.outline()

    def prop_cable(self, rng):
        """Cables sagging from hooks, hung from their origin (the left hook) along 64 px of ceiling."""
        p = Picture(70, 24, (2, 0))
        for sag, ink in ((14, 'k'), (10, 'd'), (18, 'r')):
            pts = [(x, sag * np.sin(np.pi * x / 64) + 1) for x in range(0, 65, 4)]
            for a, b in zip(pts, pts[1:]):
                p.line(a, b, ink)
        p.box(-1, 0, 3, 3, 'd')
        p.box(63, 0, 3, 3, 'd')
        return p

    def prop_coil(self, rng):
        return [coil(f) for f in range(FLAME_FRAMES)]

    def prop_switchboard(self, rng):
        """A slate switchboard with knife switches, dials and a warning lamp."""
        p = Picture(44, 52, (22, 52))
        p.box(-20, -50, 40, 44, 'k')
        p.box(-19, -49, 38, 42, 'd', .5)
        p.box(-20, -50, 40, 1, 's')
        p.box(-18, -6, 2, 6, 'd')
        p.box(16, -6, 2, 6, 'd')
        for x in (-12, 0, 12):
            p.ball((x, -40), 4, 4, 'sW')
            p.line((x, -40), (x + 2, -42), 'k')
            p.box(x - 2, -28, 4, 2, 'n')
            p.line((x, -28), (x + 3, -20), 's')
            p.box(x - 2, -18, 4, 2, 'n')
        p.ball((-14, -12), 2, 2, 'rR', edge=False)
        p.ball((14, -12), 2, 2, 'gG', edge=False)
        return p.outline()

    def prop_bulb(self, rng):
        """A caged electric bulb on a bracket, hung by its base on the wall (Decor); it flickers."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(24, 26, (12, 26))
            glow(p, 0, -12, 12, 'n', .12 if f != 2 else .05)
            p.box(-1, -4, 2, 4, 'd')
            p.box(-4, -5, 8, 2, 'd')
            p.ball((0, -12), 4, 5, 'nYW' if f != 2 else 'nnY', edge=False)
            for dx in (-4, 0, 4):
                p.line((dx, -18), (dx * 1.2, -6), 'd')
            p.line((-4, -12), (4, -12), 'd')
            frames.append(shine(p))
        return frames

    def prop_stanchion(self, rng):
        """A riveted iron column standing on the floor (Decor), taller than the plant's highest hall, so that the
        ceiling hides its top: it parts the brick into bays and carries the bulbs."""
        p = Picture(24, 400, (12, 400))
        p.box(-6, -400, 12, 392, 'd', .5)
        p.box(-6, -400, 2, 392, 'd')                               # the flanges, lit on the left
        p.box(4, -400, 2, 392, 'k')
        p.box(-5, -400, 1, 392, 's')
        for y in range(-392, -8, 24):                               # rivets and the plates' joints
            p.box(-4, y, 8, 1, 'k')
            p.stamp('s.s', -1, y + 3)
        p.box(-9, -8, 18, 8, 'd')                                   # the foot plate, bolted down
        p.box(-9, -8, 18, 1, 's')
        p.stamp('s......s', -4, -4)
        return p.outline()

    def prop_boiler(self, rng):
        """A riveted boiler with a fire door and a flue."""
        p = Picture(48, 60, (24, 60))
        p.limb([(0, -4), (0, -40)], [18, 18], 'kdsW')
        p.box(-4, -60, 8, 14, 'd')
        for y in (-36, -18):
            p.box(-18, y, 36, 1, 'k')
            for x in range(-16, 17, 4):
                p.dot(x, y - 2, 's')
        p.box(-7, -14, 14, 10, 'k')
        p.box(-6, -13, 12, 8, 'r', .25)
        return p.outline()


THEME = Generator()
