"""The Old Mansion's ballroom floor: a parquet of oak blocks over marble, walls hung with green silk between gilt
mouldings over a marble dado, and tall French windows on the moonlit park. Crystal chandeliers, girandoles and
gilt torchères light it; pier glasses, a grand piano, a harp and settees say what it was for.

The windows are openings in the back wall: lay the wall round a bay and hang a `french_window` over it, and
the night sky, the moon and the park show through it, drifting with the view."""
import math
import random

import numpy as np

from mkart import Picture, polar
from mansion.base import (FLAME_FRAMES, ashlar, candle, flames, frame_box, glow, MansionTheme, shine)
from mkroom.themes import N, S

SILK, GILT, GLINT = 'c', 'n', 'Y'


def night_sky(w, h, seed):
    """A moonlit night over the park: blue banks deepening upward, stars, and long lit clouds."""
    rng = random.Random(seed)
    p = Picture(w, h)
    p.box(0, 0, w, h, 'k')
    p.fill(p.y > 16, 'b', np.clip(np.floor((p.y - 16) / 20) / 6, 0, .75))
    for _ in range(w // 8):
        p.stamp(rng.choice('dsdbBW'), rng.randrange(w), rng.randrange(h * 2 // 3))
    for x, y, length in ((70, 58, 90), (250, 40, 70), (170, 96, 110), (330, 118, 60)):
        for dx in (-w, 0, w):
            band = np.abs(p.y - y) < 3 * (1 - ((p.x - x - dx) / length) ** 2) + .7 * np.sin(p.x * .19)
            p.fill(np.roll(band, 1, 0), 'k', .5)
            p.fill(band, 'b')
            p.fill(band & ~np.roll(band, 1, 0), 'B', .5)   # moonlit upper edges
    return p


class Ballroom(MansionTheme):
    name = 'mansion_ballroom'
    PROPS = ('french_window', 'pier_glass', 'girandole', 'crystal_chandelier', 'torchere', 'piano', 'harp',
             'settee', 'moonlight')
    FLAMES = ('girandole', 'crystal_chandelier', 'torchere')
    BACKDROPS = ('sky', 'moon', 'park')

    # Materials ---------------------------------------------------------------------------------------------

    def body(self, p, density, v):
        """Pale marble in big courses, lit on its top edges, sinking into the dark with depth."""
        ashlar(p, density, v, face='d', lit='s')
        if density > .45 and v in (1, 3):
            p.line((2, 3 + v), (9, 6 + v), 's')    # a vein

    def top(self, p, v, m):
        """Oak blocks laid in a basket weave, waxed to a shine, on a gilt edge."""
        p.box(-.01, -.01, 16.02, 6.02, 'k')
        for i, x in enumerate(range(0, 16, 4)):
            if (i + v) % 2:
                p.box(x - .01, -.01, 3.02, 5.02, 'n')
                p.box(x - .01, 2, 3.02, 1, 'k', .5)
            else:
                p.box(x - .01, -.01, 3.02, 2.02, 'n')
                p.box(x - .01, 2.99, 3.02, 2.02, 'n')
        p.box(-.01, -.01, 16.02, 1.02, GLINT, .5)
        p.stamp('W', (5 + 7 * v) % 16, 1)                   # the wax catching the candles
        p.box(-.01, 5, 16.02, 1, GILT, .5)

    def under(self, p, v):
        """A gilt cornice: egg and dart over a dark band."""
        p.box(-1, 10, 18, 6, 'k')
        p.box(-1, 10, 18, 2, GILT)
        p.box(-1, 10, 18, 1, GLINT, .5)
        for x in range(1, 16, 4):
            p.stamp('.n. nYn .n.', x - 1, 12)

    def back(self, p, m, v):
        """Silk of a deep sea-green in wide stripes between thin gilt beads, a small woven sprig on the broad
        stripe; a frieze under the ceiling and a marble dado on the lowest course. It stays dark and cool, so
        that the green and red of the house's foes stand out before it."""
        p.box(0, 0, 16, 16, 'k')
        p.box(-.01, -.01, 16.02, 16.02, SILK, .06)
        p.box(1, -.01, 6.02, 16.02, SILK, .12)              # the broad stripe
        p.box(11.99, -.01, 1.02, 16.02, GILT, .12)          # a bead of gilt between the panels
        lozenge = np.abs(p.x - 4) + np.abs(p.y - (4 if v % 2 else 12)) < 3.5
        p.fill(lozenge, SILK, .25)                          # the woven sprig
        if v == 3:
            p.box(8.99, -.01, 1.02, 16.02, SILK, .25)       # a seam where the silk was let in
        if m & N:  # the frieze: a gilt rail and a band of shadow under the cornice
            p.box(-.01, -.01, 16.02, 5.02, 'k')
            p.box(-.01, 2, 16.02, 1, GILT)
            p.stamp('n...n...n...n...', 0, 4)
        if m & S:  # the dado: a gilt rail over marble panels
            p.box(-.01, 4, 16.02, 12, 'k')
            p.box(-.01, 4, 16.02, 1, GILT)
            p.box(-.01, 5, 16.02, 1, GLINT, .25)
            p.box(1, 7, 14, 8, 'd', .25)
            p.box(1, 7, 14, 1, 'd', .5)
            if v in (1, 2):
                p.line((3, 13), (8, 9), 'd')

    # The night beyond the windows ----------------------------------------------------------------------------

    def backdrop_sky(self):
        return night_sky(384, 216, 'ballroom night')

    def backdrop_moon(self):
        p = Picture(64, 64)
        d = np.hypot(p.x - 32, p.y - 32)
        p.fill(d < 30, 'b', .5)
        p.fill(d < 22, 'B', .25)
        craters = -.2 * (np.sin(p.x * .5 + 2 * np.sin(p.y * .3)) * np.sin(p.y * .4) > .5)
        p.ball((32, 32), 13, 13, 'BsWW', edge=False, dither=.7, grain=craters + .05)
        return p

    def backdrop_park(self):
        """The park under the windows: black yews and a bare oak against the sky, a lit lodge far off."""
        rng = random.Random('ballroom park')
        w = 512
        p = Picture(w, 216)
        t = p.x / w * math.tau
        for x in range(0, w, 12):
            h = rng.randrange(14, 34)
            p.fill(p.inside([(x - 6, 150), (x + 1, 150 - h), (x + 8, 150)]), 'k')
        p.fill(p.y > 140 + 4 * np.sin(t * 5) + 2 * np.sin(t * 17), 'k')
        for x0 in (120, 380):
            q = Picture(160, 120, (80, 118))

            def branch(root, angle, length, radius):
                tip = polar(root, angle, length)
                q.limb([root, tip], [radius, max(radius * .7, .55)], 'k', edge=False)
                if length > 5:
                    for turn in (rng.uniform(-48, -16), rng.uniform(16, 48)):
                        branch(tip, angle + turn, length * rng.uniform(.6, .75), max(radius * .62, .55))
            branch((0, 0), 180, 34, 4)
            p.put(q, x0, 146)
        p.box(262, 132, 20, 10, 'k')                        # the lodge, one window still lit
        p.fill(p.inside([(258, 133), (272, 122), (286, 133)]), 'k')
        p.box(268, 134, 3, 4, GLINT)
        return p

    def dress(self, room, moon=(250, 30)):
        """The sky fixed to the view, the moon nearly so, the park drifting past: seen only through the windows."""
        room.backdrop(f'bg_{self.name}_sky', 1000, parallax=(0, 0), repeat=(True, True), name='sky')
        room.backdrop(f'bg_{self.name}_moon', 990, x=moon[0], y=moon[1], parallax=(.04, 0), repeat=(True, False),
                      name='moon')
        room.backdrop(f'bg_{self.name}_park', 980, parallax=(.3, 0), repeat=(True, False), name='park')

    # Props -----------------------------------------------------------------------------------------------------

    def prop_french_window(self, rng):
        """The casement of a window bay 48 wide and 96 high, hung by its sill (Decor): gilt glazing bars over the
        opening, so that the night shows between them, green drapes tied back on either side under a pelmet."""
        p = Picture(80, 112, (40, 108))
        opening = (np.abs(p.x) < 24) & (p.y > -96) & (p.y < 0)
        bars = opening & ((np.abs(p.x) < 1) | (np.abs(np.abs(p.x) - 12) < .6) | ((p.y + 96) % 24 < 1))
        p.fill(bars, GILT)
        p.fill(opening & (np.abs(p.y + 48) < 1.5), GILT)               # the transom
        p.box(-24, -98, 48, 3, GILT)                                    # the frame
        p.box(-26, -96, 3, 96, GILT)
        p.box(23, -96, 3, 96, GILT)
        p.box(-26, -96, 1, 96, GLINT, .5)
        p.box(-28, -2, 56, 4, 'd')                                      # the marble sill
        p.box(-28, -2, 56, 1, 's')
        for side in (-1, 1):                                            # the drapes
            outer, inner = side * 38, side * 20
            mask = p.inside([(outer, -100), (inner, -100), (side * 30, -52), (side * 26, -4), (outer, -4)])
            folds = np.sin((p.x - outer) * 1.2 + np.where(p.y < -52, 0, (p.y + 52) * .07)) > .15
            p.fill(mask, 'g')
            p.fill(mask & folds, 'k', .5)
            p.fill(mask & (np.abs(p.x - side * 24) < 1.2) & (p.y < -56), 'G', .25)
            p.box(side * 30 - 2, -55, 4, 3, GLINT)                     # the tie-back
        p.box(-40, -108, 80, 8, GILT)                                   # the pelmet
        p.box(-40, -108, 80, 1, GLINT)
        for x in range(-38, 40, 6):
            p.stamp('Y n', x, -100)                                     # its tassels
        return p.outline()

    def prop_moonlight(self, rng):
        """The light of a French window thrown slanting down the wall and over the floor, from its sill down to
        a floor 48 px lower (Decor)."""
        p = Picture(96, 48, (48, 48))
        shaft = (p.y > -48) & (p.x > -24 + (p.y + 48) * .5) & (p.x < 24 + (p.y + 48) * .5)
        p.fill(shaft, 'b', .12)
        p.fill(shaft & (p.y > -6), 'b', .25)
        return p

    def prop_pier_glass(self, rng):
        """A tall mirror in a carved gilt frame, the room's candlelight caught in its dark glass (Decor)."""
        p = Picture(30, 72, (15, 72))
        frame_box(p, -13, -66, 26, 64, GILT, GLINT)
        glass = (np.abs(p.x) < 10) & (p.y > -63) & (p.y < -5)
        p.fill(glass, 'k')
        p.fill(glass, 'b', .25)
        p.fill(glass & (np.abs(p.x + p.y * .4 + 20) < 2), 'B', .5)     # a streak of reflected moonlight
        p.fill(glass & (np.abs(p.x + p.y * .4 + 26) < .8), 'C', .5)
        p.ball((4, -24), 1.5, 2, 'nY', edge=False)                      # a far candle in the glass
        p.fill(p.inside([(-10, -66), (0, -72), (10, -66)]), GILT)       # the crest
        p.stamp('.Y. YnY', -1, -70)
        p.box(-14, -3, 28, 3, GILT)
        return p.outline()

    def prop_girandole(self, rng):
        """A wall light of three candles on gilt arms before a small oval glass, hung by its base (Decor)."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(32, 36, (16, 36))
            glow(p, 0, -22, 15 + f % 2, 'n')
            p.ball((0, -20), 5, 8, 'kbB', edge=False)
            p.fill((np.hypot((p.x) / 6, (p.y + 20) / 9) < 1) & (np.hypot(p.x / 5, (p.y + 20) / 8) >= 1), GILT)
            for dx in (-10, 10):
                p.limb([(0, -8), (dx * .6, -6), (dx, -12)], [.8, .8, .8], 'nY', edge=False)
                p.box(dx - 2, -13, 4, 1, GLINT)
            p.stamp('.nYn. ..n..', -2, -6)
            for i, dx in enumerate((-10, 0, 10)):
                candle(p, dx, -13 if dx else -29, f + i, h=4, seed=i)
            frames.append(shine(p))
        return frames

    def prop_crystal_chandelier(self, rng):
        """Tiers of candles hung with drops of crystal on a gilt frame, hung from its origin on the ceiling."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(72, 60, (36, 0))
            glow(p, 0, 34, 30 + f % 2, 'n', .1)
            p.line((0, 0), (0, 12), GILT)
            p.ball((0, 14), 3, 3, 'nY', edge=False)
            for y, half in ((24, 14), (38, 28)):
                p.limb([(-half, y - 2), (-half // 2, y + 2), (0, y + 3), (half // 2, y + 2), (half, y - 2)],
                       [1, 1.2, 1.2, 1.2, 1], 'nY', edge=False)
                p.line((0, 16), (-half, y - 2), GILT)
                p.line((0, 16), (half, y - 2), GILT)
            for x in range(-26, 27, 4):                                  # the drops, sparkling in turn
                y = 40 + 4 - abs(x) // 8
                p.line((x, y), (x, y + 4), 's')
                p.dot(x, y + 5, 'W' if (x // 4 + f) % 3 == 0 else 'C')
            p.ball((0, 48), 3, 5, 'sCW', edge=False)
            for i, (dx, y) in enumerate(((-14, 22), (0, 25), (14, 22), (-28, 36), (-18, 40), (18, 40), (28, 36))):
                candle(p, dx, y, f + 2 * i, h=4, seed=i)
            frames.append(shine(p))
        return frames

    def prop_torchere(self, rng):
        """A tall gilt column with a bowl of fire on top, that lights the dance floor."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(32, 72, (16, 72))
            glow(p, 0, -58, 18 + f % 2, 'n')
            p.stamp('..nnnnnnnn.. .nYYYYYYYYn. nnnnnnnnnnnn', -6, -3)
            p.limb([(0, -4), (0, -20), (0, -40), (0, -50)], [2, 3, 1.5, 2], 'nY')
            p.ball((0, -30), 3, 3, 'nY')
            p.fill(p.inside([(-8, -54), (8, -54), (5, -49), (-5, -49)]), GILT)
            p.box(-8, -55, 16, 1, GLINT)
            p.put(flames(9, 11, seed=f)[f], 0, -55)
            frames.append(shine(p))
        return frames

    def prop_piano(self, rng):
        """A grand piano, its lid propped open, black lacquer with the candles caught along its edges."""
        p = Picture(72, 52, (36, 52))
        case = p.inside([(-30, -26), (-30, -16), (30, -16), (30, -20), (18, -24), (6, -30), (-10, -30)])
        p.fill(case, 'k')
        p.fill(case & ~np.roll(case, 1, 0), 'd')
        p.fill(p.inside([(-28, -28), (-4, -50), (-1, -49), (-18, -28)]), 'k')   # the lid
        p.line((-28, -28), (-4, -50), 'd')
        p.line((-10, -29), (-12, -40), 'd')                                  # the prop stick
        p.box(-34, -20, 10, 4, 'W')                                          # the keys
        for x in range(-33, -24, 2):
            p.dot(x, -20, 'k')
        p.box(-34, -16, 10, 1, 'k')
        for x in (-28, 24):                                                  # the legs
            p.limb([(x, -16), (x, -3)], [1.5, 1.2], 'kd', edge=False)
            p.box(x - 2, -2, 4, 2, GILT)
        p.box(-6, -14, 6, 2, GILT)                                           # the pedals' lyre
        p.box(-4, -12, 2, 10, 'k')
        p.stamp('..nnnnnn.. .nYYYYYYn.', -30, -4)                            # the stool
        p.box(-26, -3, 1, 3, GILT)
        return p.outline()

    def prop_harp(self, rng):
        """A gilt concert harp."""
        p = Picture(30, 60, (15, 60))
        column = [(-9, -2), (-9, -40), (-8, -54)]
        p.limb(column, [2, 1.8, 2.5], 'nY')
        neck = [(-8, -54), (-2, -50), (4, -52), (10, -46), (11, -40)]
        p.limb(neck, [2, 1.5, 1.5, 1.5, 2], 'nY')
        p.limb([(11, -40), (4, -20), (-5, -4)], [2.5, 3, 3.5], 'nY')       # the soundboard
        for i in range(7):                                                 # the strings
            t = i / 7
            top = (-7 + 18 * t, -53 + 14 * t * t)
            bottom = (-6 + 17 * t * .55, -6 - 34 * t)
            p.line(top, (top[0], bottom[1]), 's')
        p.box(-12, -2, 18, 2, GILT)
        return p.outline()

    def prop_settee(self, rng):
        """A gilt settee in green silk, buttoned, on curved legs."""
        p = Picture(56, 32, (28, 32))
        p.limb([(-20, -20), (-8, -24), (8, -24), (20, -20)], [5, 6, 6, 5], 'kgg', dither=.5)   # the back
        p.limb([(-22, -10), (22, -10)], [4, 4], 'kgg', dither=.5)                             # the seat
        for x in (-24, 24):
            p.limb([(x, -8), (x, -16)], [2.5, 3], 'kgg', dither=.5)                         # the arms
        p.line((-24, -26), (24, -26), GILT)
        p.fill(p.inside([(-26, -20), (-8, -28), (8, -28), (26, -20), (25, -19), (8, -27), (-8, -27), (-25, -19)]),
               GILT)
        for x in (-12, 0, 12):
            p.dot(x, -21, 'k')
        for x in (-20, 19):
            p.limb([(x, -6), (x + (-2 if x < 0 else 2), -1)], [1.2, 1], 'nY', edge=False)
        return p.outline()


THEME = Ballroom()
