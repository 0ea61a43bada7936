"""The depths under the Burial Grounds: black rock split by cracks that glow red from the fire below, the floor
scorched and strewn with embers, the far cavern lit from beneath. Stalagmites rise from the floor, a brazier
burns before a stone of runes, the chained bones of someone left here hang on the wall, and vents breathe
sparks.

Past the hell portal the same rock hangs over a sea of fire: strata of the cavern's roof with dark mouths in
them, far spires standing black against the glow, chains hung from the roof, and heat rising over the pits."""
import random

import numpy as np

from mkart import Picture, noise
from graveyard.base import FLAME_FRAMES, GraveTheme, flames, glow, shine


def scorched(p, density, v):
    """Black rock, a glowing crack through some of it."""
    p.box(0, 0, 16, 16, 'k')
    p.box(-.01, -.01, 16.02, 16.02, 'd', density * .35)
    if density > .45 and v in (1, 3):
        pts = [(0, 5 + v), (5, 8), (9, 6 + v), (16, 10)]
        for a, b in zip(pts, pts[1:]):
            p.line(a, b, 'r')
        p.dot(5, 8, 'R')


class Depths(GraveTheme):
    name = 'grave_depths'
    PROPS = ('stalagmite', 'brazier', 'chained_bones', 'rune_stone', 'vent', 'strata', 'spires', 'hell_chains',
             'heat')
    FLAMES = ('brazier', 'vent')

    def body(self, p, density, v):
        scorched(p, density, v)

    def top(self, p, v, m):
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's', .5)
        for x in range(v, 16, 6):
            p.stamp('R' if (x + v) % 3 else 'r', x, 2)          # embers in the grit
        p.box(-.01, 4, 16.02, 1, 'k', .5)

    def back(self, p, m, v):
        scorched(p, .25, v)
        if m & 4:
            p.box(-.01, 13, 16.02, 3, 'r', .25)                # the fire's glow along the foot of the wall

    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        p.fill(p.y > 140 - 20 * np.sin(p.x * .05), 'r', np.clip((p.y - 120) / 400, 0, .3))
        for x in (30, 100, 160):
            p.fill(p.inside([(x - 10, 216), (x, 120 + (x % 40)), (x + 10, 216)]), 'k')
        return p

    def prop_stalagmite(self, rng):
        p = Picture(32, 48, (16, 48))
        p.fill(p.inside([(-9, 0), (-2, -40), (2, -44), (8, 0)]), 'd')
        p.fill(p.inside([(-9, 0), (-2, -40), (-1, -40), (-5, 0)]), 's', .5)
        p.line((1, -20), (4, -8), 'r')
        return p.outline()

    def prop_brazier(self, rng):
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 56, (20, 56))
            glow(p, 0, -30, 20 + f % 2, 'r', .15)
            p.line((-6, 0), (0, -16), 'd'), p.line((6, 0), (0, -16), 'd'), p.line((0, 0), (0, -16), 'd')
            p.ball((0, -20), 9, 4, 'kd', edge=False)
            p.put(flames(9, 14, seed=f)[f], 0, -22)
            frames.append(shine(p))
        return frames

    def prop_chained_bones(self, rng):
        """A skeleton hanging in chains on the wall (Decor)."""
        p = Picture(40, 64, (20, 64))
        for x in (-12, 12):
            for y in range(-62, -44, 3):
                p.ball((x, y), 1, 1.3, 'd', edge=False)
        p.limb([(-12, -44), (-5, -38)], [.8, .8], 's', edge=False)
        p.limb([(12, -44), (5, -38)], [.8, .8], 's', edge=False)
        p.ball((0, -40), 3.4, 3.6, 'sW', edge=False)
        p.stamp('k.k', -1, -41)
        for y in range(-34, -22, 3):
            p.line((-4, y), (4, y), 's')
        p.line((0, -36), (0, -18), 's')
        for s in (-1, 1):
            p.limb([(s * 2, -18), (s * 3, -8), (s * 3, 0)], [.8, .7, .6], 's', edge=False)
        return p.outline()

    def prop_rune_stone(self, rng):
        p = Picture(32, 48, (16, 48))
        p.fill(p.inside([(-10, 0), (-9, -34), (-3, -42), (8, -38), (10, 0)]), 'd')
        for y, shape in ((-34, 'r.r .r. r.r'), (-26, '.r. rrr .r.'), (-18, 'r.. rrr ..r')):
            p.stamp(shape, -1, y)
        return p.outline()

    def prop_vent(self, rng):
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(24, 40, (12, 40))
            glow(p, 0, -6, 10, 'r', .2)
            p.box(-6, -2, 12, 2, 'k')
            for k in range(3):
                y = -6 - ((f * 5 + k * 11) % 28)
                p.dot((k - 1) * 3 + (f + k) % 2, y, 'R' if k % 2 else 'Y')
            frames.append(shine(p))
        return frames

    # The hell area's far cavern, hung in front of its sea of lava (Decor): each has looks told apart by frame.

    def prop_strata(self, rng):
        """The roof of the far cavern, hanging from its origin: courses of rock that sink into the black, seams
        glowing where the heat gets in, cave mouths, and a ragged underside of stalactites."""
        looks = []
        for look in range(3):
            rng = random.Random(f'strata {look}')
            p = Picture(128, 112, (64, 0))
            base = 44 + 10 * np.sin(p.x * .07 + look * 2) + 6 * np.sin(p.x * .19 + look)
            for _ in range(7):  # stalactites
                cx, ln, w = rng.uniform(-60, 60), rng.uniform(24, 60), rng.uniform(3, 7)
                base = np.maximum(base, (44 + ln) * (1 - np.abs(p.x - cx) / w) + 20 * (np.abs(p.x - cx) < w))
            rock = p.y < base
            p.fill(rock, 'k')
            bands = np.floor((p.y + 4 * np.sin(p.x * .11 + look * 3)) / 11)
            for b in range(10):  # courses, every other one grained
                course = rock & (bands == b)
                p.fill(course, 'd', (.18, .32, .1, .26)[(b + look) % 4] * (1 - b / 14))
                if b % 3 == look % 3:
                    seam = course & ~np.roll(bands == b, 1, 0) & (noise(p.px.shape, (look, b)) < .55)
                    p.fill(seam, 'r')
            for _ in range(2):  # cave mouths, black, their lips lit from below
                cx, cy, rx, ry = rng.uniform(-44, 44), rng.uniform(14, 30), rng.uniform(8, 14), rng.uniform(5, 9)
                mouth = ((p.x - cx) / rx) ** 2 + ((p.y - cy) / ry) ** 2 < 1
                lip = ((p.x - cx) / (rx + 1.5)) ** 2 + ((p.y - cy - 1.5) / (ry + 1.5)) ** 2 < 1
                p.fill(rock & lip & ~mouth & (p.y > cy), 'r', .6)
                p.fill(rock & mouth, 'k')
            edge = rock & ~np.roll(rock, -1, 0)
            p.fill(edge, 'r', .5)  # the underside catches the fire's light
            looks.append(p)
        return looks

    def prop_spires(self, rng):
        """Far rock spires standing on their origin, black against the fire, an edge of grey rock on each, lit red
        toward the foot; a chain slung between the tallest of each group."""
        looks = []
        for look in range(3):
            rng = random.Random(f'spires {look}')
            p = Picture(144, 176, (72, 176))
            tips = []
            for k in range(3):
                cx = -42 + k * 42 + rng.uniform(-6, 6)
                h = rng.uniform(80, 150) if k != 1 else rng.uniform(130, 170)
                w = rng.uniform(15, 22)
                lean = rng.uniform(-5, 5)
                pts = [(cx - w - 4, 0), (cx - w * .6, -h * .35), (cx - w * .35 + lean * .5, -h * .7), (cx + lean, -h),
                       (cx + w * .3 + lean * .5, -h * .72), (cx + w * .55, -h * .4), (cx + w + 5, 0)]
                body = p.inside(pts)
                p.fill(body, 'k')
                p.fill(body, 'd', .1)
                p.fill(body & (p.x > cx + lean * (-p.y / h) + 1), 'd', .22)
                heat = np.clip((p.y + h * .6) / (h * .6), 0, 1)       # redder toward the foot
                rim = body & ~np.roll(body, 2, 1)
                p.fill(rim, 'd')                                       # the far flank against the fire
                p.fill(body & ~np.roll(body, -2, 1), 'd', .5)
                p.fill(rim & (p.y > -h * .85), 'r', .5 * heat)
                p.fill(body & (p.y > -10), 'r', .2)
                for _ in range(2):  # a ledge or a hollow on the flank
                    y = rng.uniform(-h * .8, -h * .2)
                    p.box(cx - 3, y, 6, 2, 'k')
                    p.box(cx - 2, y + 2, 4, 1, 'r', .5)
                tips.append((cx + lean * .8, -h * .8))
            a, b = sorted(tips, key=lambda t: t[1])[:2]
            for i in range(25):
                t = i / 24
                p.dot(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t + 10 * np.sin(t * np.pi), 'd' if i % 2 else 's')
            looks.append(p)
        return looks

    def prop_hell_chains(self, rng):
        """Heavy chains hung from the roof at the origin: one ends on a hook, one on a spiked cage of bones."""
        looks = []
        for look, length in enumerate((96, 132)):
            p = Picture(40, 176, (20, 0))
            for y in range(0, length, 4):
                if (y // 4) % 2:
                    p.box(-1.5, y, 3, 4, 'd')
                    p.dot(-1, y + 1, 's')
                else:
                    p.box(-2.5, y, 5, 4, 'd')
                    p.box(-1.5, y + 1, 3, 2, 'k')
                    p.dot(-2, y, 's')
            if look == 0:
                p.limb([(0, length), (0, length + 10), (-5, length + 14), (-8, length + 8)], [1.4, 1.4, 1.2, 1],
                       'dsW', edge=False)
            else:
                top = length
                for x in (-10, -4, 4, 10):
                    p.line((x * .4, top), (x, top + 8), 'd')
                    p.line((x, top + 8), (x, top + 30), 'd' if abs(x) == 4 else 's')
                    p.line((x, top + 30), (x * .3, top + 36), 'd')
                p.box(-11, top + 8, 22, 1, 's')
                p.box(-11, top + 29, 22, 1, 'd')
                p.ball((0, top + 22), 3.4, 3.6, 'dsW', edge=False)   # the one left inside
                p.stamp('k.k', -1, top + 21)
                for x in (-8, 0, 8):
                    p.line((x, top + 36), (x, top + 42), 'd')
            looks.append(p.outline())
        return looks

    def prop_heat(self, rng):
        """Heat rising over a lava pit, standing on the pit's lip: a red shimmer fading upward, sparks in it."""
        p = Picture(64, 96, (32, 96))
        d = np.hypot(p.x / 28, (p.y + 8) / 88)
        p.fill(d < 1, 'r', .14)
        p.fill(d < .6, 'r', .3)
        p.fill((d < .32) & (p.y > -30), 'R', .2)
        for _ in range(9):
            p.dot(rng.uniform(-18, 18), rng.uniform(-80, -6), rng.choice('RRY'))
        return p


THEME = Depths()
