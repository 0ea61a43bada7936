"""The Old Mansion's grounds at night: lawns gone to seed over dark earth and old stone, an ivied garden wall,
and beyond it the house itself, black against a cloudy sky, a window or two still lit. Lamp posts light the
drive; hedges, statues, urns, a well, a cart and dead trees stand about the yard."""
import math
import random

import numpy as np

from mkart import noise, Picture, polar
from mansion.base import FLAME_FRAMES, ashlar, brick, flames, glow, MansionTheme, rubble, shine, turf
from mkroom.themes import N


class Grounds(MansionTheme):
    name = 'mansion_grounds'
    PROPS = ('lamp_post', 'hedge', 'statue', 'fence', 'well', 'cart', 'urn', 'bench', 'dead_tree', 'gate_pillar',
             'gravestones', 'fountain', 'topiary')
    FLAMES = ('lamp_post',)
    BACKDROPS = ('sky', 'moon', 'house', 'trees')

    def body(self, p, density, v):
        """The yard's bank of old stone: courses of grey rubble, lit along their tops, sinking into the dark
        further from the air."""
        rubble(p, density, v)

    def top(self, p, v, m):
        """Turf over a kerb of dressed stone: blades of grass over a lit coping, roots in its joints."""
        turf(p, v, m)

    def under(self, p, v):
        """The underside of an overhang: the last course in shadow, a root hanging from a joint."""
        p.box(-1, 13, 18, 3, 'k')
        p.box(-1, 12, 18, 1, 'k', .5)
        if v in (1, 3):
            p.stamp('n. .n n.', 4 + v, 13)

    def side(self, p, v, right):
        """A bank's face open to one side: a black seam and a lit quoin."""
        x = 15 if right else 0
        p.box(x - .01, -1, 1.02, 18, 'k')
        p.box((13 if right else 1) - .01, -1, 2.02, 18, 's' if not right else 'd', .5)

    def tuft(self, p, v):
        rng = random.Random(v * 31 + 5)
        for x in range(16):
            h = rng.choice((0, 0, 1, 1, 2, 3)) if v != 3 else rng.choice((0, 1, 2, 3, 4))
            if h:
                p.box(x - .01, 16 - h - .01, 1.02, h + .02, 'g')
                if h > 2:
                    p.stamp('G', x, 16 - h)
        if v == 2:
            p.stamp('.W. WYW .W. .g.', 9, 12)  # a pale flower

    def plank(self, p, where, v):
        """A stone ledge: a coping of dressed stone."""
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        p.box(7 + v, 0, 1, 4, 'k')
        if where in ('left', 'single'):
            p.box(-.01, -.01, 1.02, 5.02, 'k')
        if where in ('right', 'single'):
            p.box(15, -.01, 1.02, 5.02, 'k')

    def post(self, p, kind):
        """A stone pier under a coping."""
        ashlar(p, .5, 0)
        p.px[:, :4] = 255
        p.px[:, 12:] = 255

    def back(self, p, m, v):
        """An old garden wall of brick, ivy over its top."""
        brick(p, .25, v, face='d', lit='d')
        if m & N:
            rng = random.Random(v * 3 + m)
            p.box(-.01, -.01, 16.02, 2.02, 'd', .5)
            for x in range(16):
                h = rng.choice((1, 2, 3, 5, 7))
                p.box(x - .01, 1, 1.02, h, 'g', .5)

    # The night behind ------------------------------------------------------------------------------------

    def backdrop_sky(self):
        rng = random.Random(12)
        p = Picture(384, 216)
        p.box(0, 0, 384, 216, 'k')
        p.fill(p.y > 24, 'b', np.clip(np.floor((p.y - 24) / 24) / 7, 0, .5))
        for _ in range(36):
            p.stamp(rng.choice('dsdbB'), rng.randrange(384), rng.randrange(90))
        for x, y, w in ((90, 50, 80), (280, 72, 60), (200, 30, 40)):
            for dx in (-384, 0, 384):
                band = abs(p.y - y) < 2.5 * (1 - ((p.x - x - dx) / w) ** 2) + .6 * np.sin(p.x * .21)
                p.fill(np.roll(band, 1, 0), 'k', .5)
                p.fill(band, 'b', .75)
        return p

    def backdrop_moon(self):
        p = Picture(80, 80)
        p.fill(np.hypot(p.x - 40, p.y - 40) < 34, 'b', .35)
        p.fill(np.hypot(p.x - 40, p.y - 40) < 25, 'B', .12)
        craters = -.2 * (np.sin(p.x * .41 + 2 * np.sin(p.y * .23)) * np.sin(p.y * .31 + np.sin(p.x * .2)) > .5)
        p.ball((40, 40), 15, 15, 'BsWW', edge=False, dither=.7, grain=craters + .05)
        cloud = abs(p.y - 46) < 3 * (1 - ((p.x - 34) / 26) ** 2) + np.sin(p.x * .3)
        p.fill(np.roll(cloud, -1, 0), 'B')
        p.fill(cloud, 'b')
        return p

    def backdrop_house(self):
        """The mansion on its rise: wings, gables, chimneys and a tower, black against the sky, its roofs
        edged by the moon and a few windows still lit."""
        w = 768
        p = Picture(w, 160)
        t = p.x / w * math.tau
        p.fill(p.y > 130 + 6 * np.sin(t * 2) + 3 * np.sin(t * 7), 'k', .5)
        for x0 in (150, 540):
            base = 134
            house = np.zeros(p.px.shape, bool)
            house |= (np.abs(p.x - x0) < 96) & (p.y > base - 50) & (p.y < base + 4)            # the wings
            for gx in (-72, 0, 72):                                                             # gables
                house |= p.inside([(x0 + gx - 26, base - 49), (x0 + gx, base - 76), (x0 + gx + 26, base - 49)])
            house |= (np.abs(p.x - x0 - 42) < 12) & (p.y > base - 104) & (p.y < base)           # the tower
            house |= p.inside([(x0 + 28, base - 103), (x0 + 42, base - 130), (x0 + 56, base - 103)])
            for cx in (x0 - 52, x0 - 14, x0 + 84):                                              # chimneys
                house |= (p.x > cx) & (p.x < cx + 6) & (p.y > base - 84) & (p.y < base - 50)
            roofline = house & ~np.roll(house, 1, 0)
            p.fill(house, 'k')
            course = np.floor((p.y - base) / 8)
            stone = (p.y > base - 49) & ((p.y - base) % 8 < 7) & ((p.x + 8 * (course % 2)) % 16 >= 1)
            p.fill(house & stone, 'b', .25)                                                     # its dim stone
            p.fill(roofline, 'b')
            for wx in range(int(x0 - 84), int(x0 + 90), 14):                                  # dark panes
                for wy in (base - 40, base - 22):
                    p.box(wx, wy, 4, 7, 'k')
            for wx, wy in ((x0 - 56, base - 22), (x0 + 40, base - 92), (x0 + 70, base - 40), (x0 - 14, base - 40)):
                p.box(wx, wy, 4, 7, 'n')                                                        # lit ones
                p.box(wx + 1, wy + 1, 2, 5, 'Y', .5)
        return p

    def backdrop_trees(self):
        """The park's edge: black yews and bare oaks, solid below."""
        rng = random.Random(8)
        w = 768
        p = Picture(w, 150)
        t = p.x / w * math.tau
        for x in range(0, w, 14):
            h = rng.randrange(16, 30)
            p.fill(p.inside([(x - 5, 106), (x + 2, 106 - h), (x + 9, 106)]), 'k')
        p.fill(p.y > 100 + 4 * np.sin(t * 6) + 2 * np.sin(t * 19), 'k')
        p.fill(p.y > 112, 'b', .25)  # moonlit mist between the trunks, so that the park is no wall of black
        for x, h in ((90, 40), (340, 34), (610, 44)):
            q = Picture(200, 150, (100, 112))

            def branch(root, angle, length, radius):
                tip = polar(root, angle, length)
                q.limb([root, tip], [radius, max(radius * .7, .55)], 'k', edge=False)
                if length > 5:
                    for turn in (rng.uniform(-50, -14), rng.uniform(14, 50)):
                        branch(tip, angle + turn, length * rng.uniform(.6, .76), max(radius * .62, .55))
            branch((0, 0), 180, h, 4.5)
            p.put(q, x, 112)
        return p

    def dress(self, room, moon=(60, 14)):
        """The sky fixed to the view, the moon nearly so, the house and the park's trees drifting behind."""
        room.backdrop(f'bg_{self.name}_sky', 1000, parallax=(0, 0), repeat=(True, False), name='sky')
        room.backdrop(f'bg_{self.name}_moon', 990, x=moon[0], y=moon[1], parallax=(.03, .03), repeat=(False, False),
                      name='moon')
        room.backdrop(f'bg_{self.name}_house', 980, y=40, parallax=(.2, .1), repeat=(True, False), name='house')
        room.backdrop(f'bg_{self.name}_trees', 970, y=86, parallax=(.45, .25), repeat=(True, False), name='park')

    # Props ---------------------------------------------------------------------------------------------

    def prop_lamp_post(self, rng):
        """A cast-iron lamp post with a gas flame in its lantern."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(44, 76, (22, 76))
            glow(p, 0, -60, 20 + f % 2, 'n', .12)
            p.box(-1.5, -50, 3, 50, 'd')
            p.box(-1.5, -50, 1, 50, 's', .5)
            p.box(-4, -8, 8, 8, 'd')
            p.box(-4, -8, 2, 8, 's', .5)
            p.box(-5, -2, 10, 2, 's')
            p.box(-7, -51, 14, 2, 'd')
            p.fill(p.inside([(-6, -52), (-8, -68), (8, -68), (6, -52)]), 'k')     # the lantern's frame
            p.fill(p.inside([(-5, -53), (-6, -67), (6, -67), (5, -53)]), 'Y', .5)  # its glass, lit
            p.fill(p.inside([(-5, -53), (-6, -67), (6, -67), (5, -53)]) & (p.bayer >= .5), 'n')
            p.box(-.5, -67, 1, 14, 'k')
            p.put(flames(4, 7, seed=f)[f], 0, -55)
            p.fill(p.inside([(-9, -68), (0, -75), (9, -68)]), 'd')
            p.box(-1, -76, 2, 2, 'd')
            frames.append(shine(p))
        return frames

    def prop_hedge(self, rng):
        """A clipped box hedge, 48 px long, gone shaggy: a dark mass, lit leaves along its top."""
        p = Picture(52, 32, (26, 32))
        top = -22 + 1.5 * np.sin(p.x * .7) + np.sin(p.x * 1.9 + 1) + np.sin(p.x * .23)
        body = (p.y > top) & (np.abs(p.x) < 24) & (p.y < 0)
        leaves = noise(p.px.shape, 'hedge leaves')
        p.fill(body, 'k')
        p.fill(body & (p.y < -3), 'g', .25)
        p.fill(body & (p.y < top + 10), 'g', .5)
        p.fill(body & (p.y < top + 4), 'g')
        p.fill(body & (p.y < top + 6) & (leaves < .25), 'G')
        p.fill(body & (p.y > top + 6) & (leaves < .06), 'G')
        p.fill(body & (leaves > .9), 'k')
        return p.outline()

    def prop_statue(self, rng):
        """A weathered angel on a carved plinth, wings half open and one arm raised to the house, moss in the
        folds of her robe and a dark plaque on the stone."""
        p = Picture(40, 64, (20, 64))
        p.box(-10, -14, 20, 14, 'd')                                   # the plinth, its mouldings and plaque
        p.box(-10, -14, 20, 1, 's')
        p.box(-12, -3, 24, 3, 'd')
        p.box(-12, -3, 24, 1, 's')
        p.box(-11, -16, 22, 2, 's')
        p.box(-5, -11, 10, 6, 'k')
        p.box(-4, -10, 8, 1, 'd', .5)
        p.box(-4, -8, 6, 1, 'd', .5)
        for side in (-1, 1):                                            # the wings, behind her
            p.cloth([(side * 2, -44), (side * 15, -52), (side * 13, -38), (side * 6, -26)], 'kdsW', folds=3)
        p.cloth([(-6, -16), (-4, -40), (4, -40), (7, -16)], 'kdsW', folds=2)
        p.limb([(4, -38), (9, -46), (8, -55)], [1.6, 1.5, 1.3], 'dsW')
        p.limb([(-4, -38), (-2, -30)], [1.5, 1.3], 'dsW')
        p.ball((0, -44), 3.5, 4, 'dsW')
        p.stamp('.k. ...', -2, -45)
        moss = noise(p.px.shape, 'statue moss')
        p.fill(p.solid() & (moss < .06) & (p.y > -40), 'g')
        p.stamp('g..g .gg. ...g', -5, -18)
        return p.outline()

    def prop_gravestones(self, rng):
        """An old family plot: a cross, a rounded headstone leaning and a small one sunk in the grass, their
        faces lit by the moon, lichen on them."""
        p = Picture(56, 36, (28, 36))
        p.box(-25, -14, 6, 14, 'd')                                      # the cross
        p.box(-29, -26, 14, 5, 'd')
        p.box(-24, -32, 4, 18, 'd')
        p.box(-24, -32, 1, 32, 's')
        p.box(-29, -26, 14, 1, 's')
        stone = p.inside([(-6, 0), (-8, -20), (0, -28), (10, -22), (10, 0)])
        p.fill(stone, 'd')
        p.fill(stone & ~np.roll(stone, 2, 1), 's')
        p.fill(stone & ~np.roll(stone, 1, 0), 's')
        for y in (-18, -14, -10):
            p.box(-3, y, 8, 1, 'k', .5)
        small = (np.hypot(p.x - 20, np.minimum(p.y + 8, 0)) < 6) & (np.abs(p.x - 20) < 6) & (p.y < 0)
        p.fill(small, 'd', .5)
        p.fill(small & ~np.roll(small, 1, 0), 's')
        lichen = noise(p.px.shape, 'lichen')
        p.fill(p.solid() & (lichen < .08), 'g')
        for x in range(-28, 28, 2):
            p.box(x, -rng.choice((1, 2, 3)), 1, 3, 'g')
        return p.outline()

    def prop_fountain(self, rng):
        """A dry fountain: a wide stone basin on a foot, a fluted bowl raised in its middle and a stone fish on
        top, moss round its rim and black water standing in the basin."""
        p = Picture(64, 48, (32, 48))
        p.box(-26, -14, 52, 14, 'd')
        p.box(-26, -14, 52, 2, 's')
        for x in range(-24, 26, 8):
            p.box(x, -11, 1, 11, 'k', .5)
        p.box(-24, -16, 48, 2, 'b', .5)                                  # the dark water, the sky in it
        p.box(-3, -30, 6, 16, 'd')
        p.box(-3, -30, 2, 16, 's', .5)
        p.limb([(-12, -30), (12, -30)], [3, 3], 'kds')
        p.limb([(0, -33), (0, -40), (3, -43)], [3, 2, 1.2], 'dsW')
        p.stamp('k', 1, -39)
        moss = noise(p.px.shape, 'fountain moss')
        p.fill(p.solid() & (moss < .07), 'g')
        return p.outline()

    def prop_topiary(self, rng):
        """A yew clipped into a cone of tiers, gone ragged, in a stone tub."""
        p = Picture(28, 56, (14, 56))
        p.box(-8, -10, 16, 10, 'd')
        p.box(-9, -10, 18, 2, 's')
        leaves = noise(p.px.shape, 'topiary')
        for i, (top, w) in enumerate(((-52, 4), (-42, 7), (-30, 10))):
            tier = (np.abs(p.x) < w + (p.y - top) * .5) & (p.y > top) & (p.y < top + 14 + 2 * i)
            p.fill(tier, 'k')
            p.fill(tier, 'g', .5)
            p.fill(tier & (p.x < 2) & (p.y < top + 5), 'g', .75)
            p.fill(tier & (leaves < .05) & (p.x < 0) & (p.y < top + 8), 'G')
        p.box(-1, -12, 2, 4, 'n')
        return p.outline()

    def prop_fence(self, rng):
        """Iron railings with spear tips, 48 px long."""
        p = Picture(48, 30, (24, 30))
        for y in (-22, -8):
            p.box(-24, y, 48, 1.5, 'd')
        for x in range(-22, 24, 5):
            p.box(x - .5, -26, 1.5, 26, 'd')
            p.stamp('.s. sds', x - 1, -29)
        return p.outline()

    def prop_well(self, rng):
        """A stone well with a roof, a windlass and a bucket."""
        p = Picture(40, 56, (20, 56))
        p.limb([(-14, -8), (14, -8)], [8, 8], 'kds')
        for x in range(-16, 16, 6):
            p.box(x, -16, 1, 14, 'k')
        p.box(-16, -17, 32, 2, 's')
        for x in (-14, 12):
            p.box(x, -44, 2, 28, 'n')
        p.fill(p.inside([(-19, -42), (0, -54), (19, -42)]), 'n')
        p.box(-19, -43, 38, 2, 'k')
        p.box(-12, -36, 24, 2, 'n')
        p.line((0, -35), (0, -26), 's')
        p.box(-3, -26, 6, 5, 'd')
        return p.outline()

    def prop_cart(self, rng):
        """A broken farm cart, tipped on its shafts."""
        p = Picture(60, 36, (30, 36))
        p.line((14, -12), (29, -1), 'n')                                      # the shafts, down on the ground
        p.line((14, -14), (29, -3), 'n')
        p.fill(p.inside([(-26, -24), (16, -20), (14, -10), (-24, -12)]), 'n')  # the bed
        for i in range(6):
            x = -22 + i * 7
            p.line((x, -23 + i * .6), (x + .5, -12 + i * .3), 'k')
        p.line((-26, -25), (16, -21), 'Y')
        p.ball((-6, -11), 10, 10, 'kn')                                        # the wheel
        p.ball((-6, -11), 7.5, 7.5, 'k', edge=False)
        for a in range(0, 180, 30):
            t = math.radians(a)
            p.line((-6 - 8 * math.cos(t), -11 - 8 * math.sin(t)), (-6 + 8 * math.cos(t), -11 + 8 * math.sin(t)), 'n')
        p.ball((-6, -11), 2, 2, 'dsW', edge=False)
        return p.outline()

    def prop_urn(self, rng):
        """A fluted stone urn on a pedestal, ivy trailing over its lip."""
        p = Picture(28, 38, (14, 38))
        p.box(-6, -8, 12, 8, 'd')
        p.box(-7, -8, 14, 1, 's')
        p.box(-8, -2, 16, 2, 'd')
        p.limb([(0, -10), (0, -18), (0, -26)], [3, 7, 5.5], 'kdsW')
        for x in (-4, -1, 2, 5):                                        # its flutes
            p.line((x, -24), (x * .7, -13), 'd')
        p.box(-7, -30, 14, 3, 'd')
        p.box(-7, -30, 14, 1, 's')
        for side in (-1, 1):
            p.limb([(side * 6, -27), (side * 10, -24), (side * 7, -19)], [1, 1, 1], 'ds')  # handles
        for x, l in ((-5, 12), (-1, 6), (4, 16)):                          # ivy over the lip
            for i in range(l):
                p.dot(x + .8 * math.sin(i * .9 + x), -30 + i, 'g' if i % 3 else 'G')
        p.stamp('gGg.g .g.gG', -5, -33)
        return p.outline()

    def prop_bench(self, rng):
        """A garden bench of stone and wood."""
        p = Picture(40, 22, (20, 22))
        for x in (-15, 11):
            p.box(x, -10, 4, 10, 'd')
        p.box(-18, -12, 36, 3, 'n')
        p.box(-18, -12, 36, 1, 'Y', .5)
        p.box(-17, -20, 34, 2, 'n')
        for x in (-15, 13):
            p.box(x, -20, 2, 8, 'n')
        return p.outline()

    def prop_dead_tree(self, rng):
        """A dead oak, black and clawing, 80 px tall."""
        p = Picture(90, 90, (45, 90))

        def branch(root, angle, length, radius):
            tip = polar(root, angle, length)
            p.limb([root, tip], [radius, max(radius * .7, .55)], 'kd', edge=False)
            if length > 6:
                for turn in (rng.uniform(-46, -12), rng.uniform(12, 46)):
                    branch(tip, angle + turn, length * rng.uniform(.62, .75), max(radius * .6, .55))
        branch((0, 0), 180, 30, 5)
        p.limb([(-8, -1), (0, -8)], [2, 3], 'kd', edge=False)
        p.limb([(9, -1), (0, -8)], [2, 3], 'kd', edge=False)
        return p.outline()

    def prop_gate_pillar(self, rng):
        """A stone gate pillar with a ball on top."""
        p = Picture(24, 60, (12, 60))
        p.box(-8, -48, 16, 48, 'd')
        for y in range(-48, 0, 8):
            p.box(-8, y, 16, 1, 'k')
        p.box(-8, -48, 3, 48, 's', .5)
        p.box(-10, -52, 20, 4, 'd')
        p.box(-10, -52, 20, 1, 's')
        p.ball((0, -56), 4, 4, 'dsW')
        return p.outline()


THEME = Grounds()
