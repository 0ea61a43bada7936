"""The sewers under the drowned town: tunnels of old brown brick sweating green slime, walkways along the
channels, iron grating catwalks on pipe legs, barred culverts and outflows pouring sludge, pipes and valves
along the walls, caged lamps, and the grey light falling through a grate from the street far above."""
import random

import numpy as np

from mkart import Picture
from mkroom.themes import S
from town.base import FLAME_FRAMES, TownTheme, brick, flood_stain, glow, grating, shine, tube_post


def sewer_brick(p, density, v):
    """Old brown brick in the dark, slime gathering in the joints near the air."""
    brick(p, density, v, face='n', lit='n', tone=.5)
    if density > .45:
        rng = random.Random(v * 3 + 7)
        for _ in range(3):
            p.stamp(rng.choice(('g', 'gg', 'g g')), rng.randrange(0, 15), rng.choice((3, 7, 11, 15)))


def pool(p, half_width, ink, dark):
    """A pool lying over the walkway's top from the picture's origin, `half_width` px either side and 3 px deep,
    its `ink` dithered with black at the share `dark`; its mask, for what stirs in it."""
    mask = np.hypot(p.x / half_width, (p.y - 1) / 3) < 1
    p.fill(mask, ink)
    p.fill(mask & (p.bayer < dark), 'k')
    return mask


class Sewer(TownTheme):
    name = 'town_sewer'
    NIGHT = False
    PROPS = ('rib', 'grate', 'pipes', 'outflow', 'sludge', 'valve', 'cage_lamp', 'slime', 'light_shaft',
             'filter_tank', 'gantry', 'flood_lamp', 'spring')
    FLAMES = ('outflow', 'sludge', 'cage_lamp', 'flood_lamp', 'spring')

    def body(self, p, density, v):
        sewer_brick(p, density, v)

    def top(self, p, v, m):
        """The walkway's kerb of blue engineering brick, slick with slime along its lip."""
        p.box(-.01, -.01, 16.02, 6.02, 'k')
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's', .5)
        p.box((3, 11, 7, 14)[v % 4], 0, 1, 4, 'k')
        p.fill((p.y < 1.5) & (np.sin(p.x * 1.3 + v) > .3), 'g')
        if v == 2:
            p.box(5, 1, 5, 2, 'g', .5)

    def under(self, p, v):
        """The tunnel's crown: a course of bricks on end, slime hanging off it in drops."""
        p.box(-1, 10, 18, 6, 'k')
        for x in range(0, 16, 4):
            p.box(x + .01, 10, 3, 4, 'n', .5)
        p.box(-1, 14, 18, 1, 'g', .5)
        if v % 2:
            p.stamp('g g c', 3 + v * 3, 15)

    def side(self, p, v, right):
        x = 14 if right else 0
        p.box(x - .01, -1, 2.02, 18, 'k')
        p.box((12 if right else 2) - .01, -1, 2.02, 18, 'g', .25)

    def plank(self, p, where, v):
        grating(p, where, 's', 'd')

    def post(self, p, kind):
        """A leg of iron pipe under the catwalk, a flange at its top."""
        tube_post(p)
        if kind != 'mid':
            p.box(4, 0, 8, 2, 'd')
            p.box(4, 0, 8, 1, 's')

    def ladder(self, p, top):
        """Iron rungs set into the brick, rusted."""
        for y in (2, 10):
            p.stamp('..kkkkkkkkkkkk..', 0, y - 1)
            p.stamp('..kddddddddddnk.', 0, y)
            p.stamp('..kkkkkkkkkkkk..', 0, y + 1)
            p.stamp('..k..........k..', 0, y + 2)

    def back(self, p, m, v):
        """The tunnel's wall sunk into the dark, slime thick along its foot."""
        p.box(0, 0, 16, 16, 'k')
        for row, y in enumerate(range(0, 16, 4)):
            for x in range(-4 * (row % 2), 16, 8):
                lo, hi = max(x, 0), min(x + 7, 16)
                p.box(lo - .01, y + .01, hi - lo + .02, 2.98, 'n', .12 if (x + y + v) % 3 else .25)
                p.box(lo + .99, y + .01, hi - lo - 1.98, 1, 'n', .75 if (x // 8 + row + v) % 3 == 0 else .25)
        if v == 3:
            p.fill((np.abs(p.x - 6 - np.sin(p.y * .4)) < 1.2), 'g', .25)     # slime run down from a joint
        if m & S:
            flood_stain(p, 9)
            p.box(-.01, 11, 16.02, 5, 'g', .25)

    def backdrop_wall(self):
        """The tunnel running on into the dark: brick rings closer and dimmer, the channel's sludge glinting
        down its middle."""
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        for k, r in enumerate((92, 70, 52, 38, 28)):
            ring = (np.abs(np.hypot(p.x - 96, (p.y - 150) * 1.2) - r) < 3 - k * .4) & (p.y < 150)
            p.fill(ring, 'n', .25 - k * .04)
            wall = (np.abs(np.abs(p.x - 96) - r) < 1.5) & (p.y >= 150) & (p.y < 190 - k * 6)
            p.fill(wall, 'n', .2 - k * .03)
        p.fill((p.y > 172) & (np.abs(p.x - 96) < 70 - (p.y - 172) * -1.2), 'g', .12)
        p.fill((np.abs(p.y - 176) < .6) & (np.abs(p.x - 96) < 40), 'G', .12)
        return p

    # Props -------------------------------------------------------------------------------------------------

    def prop_rib(self, rng):
        """A rib of the tunnel's vault (Decor), standing on the floor and taller than a storey, so that the
        ceiling in front hides its top: a pier of blue engineering brick with its quoins lit, slime climbing
        it from the foot and a lamp's soot above. One every few bays parts a tunnel's wall."""
        p = Picture(32, 224, (16, 224))
        body = np.abs(p.x) < 12
        p.fill(body, 'k')
        for row, y in enumerate(range(-224, 0, 4)):
            for x in range(-12 - 4 * (row % 2), 12, 8):
                lo, hi = max(x, -12), min(x + 7, 12)
                p.box(lo, y + .01, hi - lo, 2.98, 'd', .5)
                p.box(lo, y + .01, hi - lo, 1, 's', .25)
        p.fill(body & (p.x < -9), 's', .25)                           # the lit quoin
        p.fill(body & (p.x > 9), 'k', .5)
        p.fill(body & (p.y > -40 + 6 * np.sin(p.x * .5)), 'g', .5)    # slime climbing from the foot
        p.fill(body & (p.y > -12), 'g', .25)
        return p.outline()

    def prop_grate(self, rng):
        """A culvert in the wall behind its iron bars (Decor), standing on its origin, sludge trickling out of
        its foot."""
        p = Picture(56, 56, (28, 56))
        p.ball((0, -26), 26, 26, 'kddn', edge=False, dither=.5)
        p.fill(np.hypot(p.x, p.y + 26) < 20, 'k')
        p.fill((np.hypot(p.x, p.y + 26) < 20) & (p.y > -14), 'g', .25)
        for x in range(-16, 17, 6):
            p.fill((np.abs(p.x - x) < 1.2) & (np.hypot(p.x, p.y + 26) < 21), 'd')
            p.fill((np.abs(p.x - x + .5) < .5) & (np.hypot(p.x, p.y + 26) < 21), 's')
        p.box(-20, -28, 40, 2, 'd')
        p.fill((np.abs(p.x) < 6) & (p.y > -8), 'g', .75)
        return p.outline()

    def prop_pipes(self, rng):
        """Two pipes along the wall (Decor), standing on their lower bracket: flanged joints, a clamp, rust and
        a drip from a joint."""
        p = Picture(112, 24, (56, 24))
        for y, r, ramp in ((-16, 4, 'kdds'), (-6, 3, 'knnY')):
            p.limb([(-56, y), (56, y)], [r, r], ramp)
            for x in (-40, 8, 44):
                p.box(x, y - r - 1, 3, 2 * r + 2, 'd')
                p.box(x, y - r - 1, 1, 2 * r + 2, 's')
        for x in (-24, 28):
            p.box(x, -22, 2, 22, 'k')
        p.dot(9, -10, 'c')
        p.dot(9, -1, 'c')
        return p.outline()

    def prop_outflow(self, rng):
        """An outflow pipe in the wall (Decor) pouring sludge, the stream swelling and thinning as it falls."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 72, (20, 20))
            p.ball((0, -8), 12, 12, 'kdns', edge=False)
            p.ball((0, -8), 8, 8, 'kk', edge=False)
            for y in range(0, 50):
                w = 2.5 + .8 * np.sin(y * .4 - f * 1.6)
                p.fill((np.abs(p.x - .4 * np.sin(y * .2)) < w) & (np.abs(p.y - y) < .6), 'g')
                p.fill((np.abs(p.x - .4 * np.sin(y * .2) + w * .5) < .6) & (np.abs(p.y - y) < .6)
                       & ((y + f * 2) % 5 < 2), 'G')
            for k in range(5):
                a = (k * 1.3 + f) % 3
                p.dot(-7 + k * 3.5, 48 - a * 2, 'G')
            frames.append(p.outline())
        return frames

    def prop_sludge(self, rng):
        """Sludge pooled on the walkway (Props), lying over its top from its origin, a bubble rising and
        bursting in it."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(64, 10, (32, 2))
            sludge = pool(p, 30, 'g', .25)
            p.fill(sludge & (p.y < 0), 'G', .5)
            for x, phase in ((-14, 0), (9, 2)):
                size = (f + phase) % FLAME_FRAMES
                if size < 3:
                    p.ball((x, -1 - size), 1 + size * .7, 1 + size * .6, 'gG', edge=False)
            frames.append(p.outline())
        return frames

    def prop_valve(self, rng):
        """A wheel valve on its pipe stub (Decor), standing on its origin, its spokes rusted."""
        p = Picture(32, 36, (16, 36))
        p.box(-3, -14, 6, 14, 'd')
        p.box(-3, -14, 1, 14, 's')
        p.box(-6, -4, 12, 4, 'd')
        p.fill(np.abs(np.hypot(p.x, p.y + 22) - 10) < 1.5, 'n')
        p.fill(np.abs(np.hypot(p.x, p.y + 22) - 10.5) < .6, 'Y', .5)
        for a in (0, np.pi / 2, np.pi / 4, 3 * np.pi / 4):
            p.line((-9 * np.cos(a), -22 - 9 * np.sin(a)), (9 * np.cos(a), -22 + 9 * np.sin(a)), 'n')
        p.ball((0, -22), 2.5, 2.5, 'ds')
        return p.outline()

    def prop_cage_lamp(self, rng):
        """A bulb in a wire cage on a bracket (Decor), humming and flickering yellow-green."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 40, (20, 36))
            level = (1, .8, 1, .4)[f]
            glow(p, 0, -16, 18, 'Y' if level > .5 else 'n', .12)
            p.box(-3, -34, 6, 4, 'd')
            p.ball((0, -18), 5, 7, 'nYW' if level > .5 else 'knY', edge=False)
            for x in (-5, 0, 5):
                p.line((x * .6, -28), (x, -12), 'd')
            p.box(-6, -12, 12, 2, 'd')
            p.box(-6, -26, 12, 1, 'd')
            frames.append(shine(p))
        return frames

    def prop_spring(self, rng):
        """Water welling up out of a crack in the floor, lying over its top from its origin: a dark pool
        whose middle heaves as the spring pushes up, a ring running out from it to the lip."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(32, 12, (16, 4))
            water = pool(p, 14, 'b', .3)
            ring = 4 + 3.5 * f                                       # the ring, wider every picture
            p.fill(water & (np.abs(np.hypot(p.x / ring, (p.y - 1) * 3 / ring) - 1) < .12), 'B')
            heave = 1.5 + (f % 2)                                   # the spring's dome over the crack
            p.ball((0, 1 - heave), 4, heave, 'bBC', edge=False)
            p.fill(water & (np.abs(p.y - 3) < .6) & (np.sin(p.x * .6 + f) > .6), 'C')
            frames.append(p)
        return frames

    def prop_slime(self, rng):
        """Slime hanging from the tunnel's crown in strands, hung from its origin."""
        p = Picture(40, 32, (20, 0))
        for x, h in ((-14, 12), (-8, 22), (-1, 9), (5, 26), (11, 14), (15, 7)):
            p.limb([(x, 0), (x + .5, h)], [1.4, .6], 'gG', edge=False)
            p.dot(x + .5, h + 2, 'G')
        return p.outline()

    def prop_light_shaft(self, rng):
        """The grey light of the street falling through a grate in the roof, hung from its origin: the grate's
        bars in it and the drips they shed."""
        p = Picture(64, 144, (32, 0))
        beam = (np.abs(p.x) < 12 + p.y * .12) & (p.y > 2)
        p.fill(beam & (p.y < 100), 'b', .25)
        p.fill(beam, 'b', .12)
        p.fill(beam & (np.abs(p.x) < 6 + p.y * .06) & (p.y < 60), 'd', .25)
        p.box(-13, 0, 26, 3, 'k')                                   # the grate's frame
        for x in range(-11, 12, 4):
            p.box(x, 0, 2, 3, 'd')
        for k in range(10):                                         # dust and drips falling through it
            x, y = rng.uniform(-10, 10), rng.uniform(8, 130)
            p.dot(x * (1 + y / 100), y, rng.choice('dcs'))
        return p


    def prop_filter_tank(self, rng):
        """A filter tank of the works (Decor), standing on the floor: a riveted iron drum on its plinth, its
        sight glass lit by the green water churning in it, a gauge, and the pipe out of its dome up the wall."""
        p = Picture(64, 128, (32, 128))
        p.box(-4, -128, 8, 30, 'd')                                  # the pipe up the wall
        p.box(-4, -128, 2, 30, 's', .5)
        p.box(-28, -8, 56, 8, 'd')                                   # the plinth
        p.box(-28, -8, 56, 1, 's', .5)
        drum = (np.abs(p.x) < 24) & (p.y > -96) & (p.y < -8)
        dome = np.hypot(p.x / 24, (p.y + 96) / 10) < 1
        p.fill(drum | dome, 'k')
        p.fill((drum | dome) & (p.x < -10), 'd', .5)
        p.fill((drum | dome) & (p.x < -18), 's', .25)
        p.fill((drum | dome) & (p.x > 12), 'd', .25)
        for y in (-88, -56, -24):                                    # the hoops and their rivets
            p.box(-24, y, 48, 2, 'd')
            for x in range(-20, 21, 8):
                p.dot(x, y, 's')
        p.box(-6, -80, 12, 44, 'd')                                  # the sight glass
        glass = (np.abs(p.x) < 4) & (p.y > -78) & (p.y < -38)
        p.fill(glass, 'g')
        p.fill(glass & (p.y > -62), 'G', .5)
        p.fill(glass & (p.x < -2), 'C', .25)
        glow(p, 0, -58, 20, 'g', .1)
        p.ball((14, -70), 5, 5, 'kdsW', edge=False)                  # the gauge
        p.line((14, -70), (17, -73), 'r')
        p.fill((drum) & (p.y > -20) & (np.sin(p.x * .7) > .4), 'n', .5)   # rust weeping to its foot
        return shine(p)

    def prop_gantry(self, rng):
        """A steel gantry across the hall's roof (Decor), hung from its origin: a lattice girder on its hangers,
        the rail of a hoist under it and the hoist's hook, its chain run out."""
        p = Picture(160, 56, (80, 0))
        for x in (-60, 60):                                          # the hangers
            p.box(x - 1, 0, 2, 8, 'd')
        p.box(-80, 8, 160, 3, 'd')
        p.box(-80, 8, 160, 1, 's')
        p.box(-80, 24, 160, 3, 'd')
        for x in range(-80, 80, 16):                                 # the lattice between its chords
            p.line((x, 11), (x + 8, 24), 'd')
            p.line((x + 8, 24), (x + 16, 11), 'd')
        for x in range(-76, 80, 8):
            p.dot(x, 9, 's')
        p.box(-80, 30, 160, 2, 'k')                                  # the hoist's rail
        p.box(-80, 29, 160, 1, 'd')
        p.box(14, 27, 16, 8, 'n')                                    # the trolley, its chain and hook
        p.box(14, 27, 16, 1, 'Y', .5)
        for y in range(35, 50, 3):
            p.box(21, y, 2, 2, 'd')
        p.line((22, 50), (22, 54), 's')
        p.line((22, 54), (18, 52), 's')
        return p.outline()

    def prop_flood_lamp(self, rng):
        """A work lamp clamped under the roof, hung from its origin: a drum lamp throwing a wide cone of pale
        light down the wall, the cone breathing as the current wavers."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(128, 128, (64, 0))
            level = (1, .85, 1, .7)[f]
            cone = (np.abs(p.x) < 8 + (p.y - 14) * .42) & (p.y > 14) & (p.y < 124)
            p.fill(cone, 'Y', .12 * level)
            p.fill(cone & (p.y < 64) & (np.abs(p.x) < 6 + (p.y - 14) * .25), 'W', .12 * level)
            p.box(-1, 0, 2, 6, 'd')                                  # the clamp and the drum
            p.box(-10, 4, 20, 2, 'd')
            p.fill(p.inside([(-7, 6), (7, 6), (10, 14), (-10, 14)]), 'd')
            p.box(-10, 13, 20, 2, 'W' if level > .8 else 'Y')
            frames.append(p)
        return frames


THEME = Sewer()
