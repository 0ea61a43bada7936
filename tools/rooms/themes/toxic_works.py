"""The works' production floor: belts carrying drums between hydraulic presses, crane rails along the roof with
their trolleys and hooks, a gantry of steel truss over it all. Walls of corrugated sheet on steel frames, the
decks edged in hazard stripes; floodlights on the gantry light it."""
import math

import numpy as np

from mkart import Picture
from toxic.base import FLAME_FRAMES, ToxicTheme, far_hall, hazard, rivets, rust, steel_plate
from mkroom.themes import E, W


class Works(ToxicTheme):
    name = 'toxic_works'
    PROPS = ToxicTheme.PROPS + ('conveyor', 'press', 'crane', 'gantry', 'crates', 'floodlight', 'drum')
    FLAMES = ToxicTheme.FLAMES + ('conveyor', 'press', 'floodlight')

    def top(self, p, v, m):
        """Diamond-plate steel with a hazard stripe along every lip."""
        p.box(-.01, -.01, 16.02, 6.02, 'k')
        p.box(-.01, -.01, 16.02, 3.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        for x in range(1 + v % 2, 16, 4):
            p.stamp('s', x, 1)
            p.stamp('s', (x + 2) % 16, 2)
        p.box(-.01, 3, 16.02, 2, 'd', .5)
        if m & (E | W):
            hazard(p, 0, 3, 16, 3, v * 2)

    def back(self, p, m, v):
        """Corrugated sheet: dim ribs lit on one side, a steel frame member every so often, a streak of rust
        under a bolt."""
        p.box(0, 0, 16, 16, 'k')
        p.fill(p.x % 4 < 2, 'd', .25)
        p.fill(p.x % 4 < 1, 'd', .5)
        if v == 1:
            p.box(-.01, 7, 16.02, 3, 'k')
            p.box(-.01, 7, 16.02, 1, 'd', .5)
            rivets(p, (3, 11), 8, 'd')
        if v == 2:
            p.fill((p.x > 5) & (p.x < 8) & (p.y > 3), 'n', .25)
        if v == 3:
            p.box(6, -.01, 4, 16.02, 'k')
            p.box(6, -.01, 1, 16.02, 'd', .5)
        self.back_trim(p, m, v)

    def back_alt(self, p, m, v):
        """The bays lined with riveted plate instead of sheet: lit along their top rows, a seam down the middle."""
        steel_plate(p, v, face='d', lit='s', seam=8, density=.25)
        self.back_trim(p, m, v)

    def backdrop_wall(self):
        """The far end of the production floor: a flue and tanks before a wall of lit windows, the gantry and
        its lamps, a travelling crane's hook hung over a belt that runs across the floor."""
        p = far_hall(256, 216, f'{self.name} wall', self.LIGHT, 'g', tanks=1, stacks=3)
        p.fill((np.abs(p.x - 196) < .6) & (p.y > 44) & (p.y < 118), 'd', .5)     # the crane's hook on its cable
        p.box(191, 118, 10, 5, 'n', .5)
        p.fill((p.y > 168) & (p.y < 176), 'k')                        # a belt on its legs
        p.fill((p.y > 168) & (p.y < 169), 'd', .5)
        p.fill((p.y >= 176) & (p.y < 192) & (p.x % 32 < 2), 'd', .25)
        return p

    # Props -------------------------------------------------------------------------------------------------

    def prop_conveyor(self, rng):
        """A belt 96 px long on its rollers and legs, the belt's cleats moving along it, a guard over each
        drum roller striped in hazard."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(100, 28, (50, 28))
            for x in (-40, -8, 24, 40):
                p.box(x - 1, -14, 3, 14, 'd')
                p.box(x - 1, -14, 1, 14, 's')
            p.box(-44, -3, 88, 1, 'd')
            p.limb([(-42, -18), (42, -18)], [5, 5], 'kdds')
            p.box(-42, -24, 84, 2, 'k')
            p.box(-42, -23, 84, 1, 'd')
            for x in range(-42 + f * 2, 42, 8):
                p.box(x, -24, 2, 2, 's')
            for cx in (-42, 42):
                p.ball((cx, -18), 5, 5, 'kdsW')
                t = math.radians(f * 22.5)
                p.line((cx, -18), (cx + 4 * math.cos(t), -18 + 4 * math.sin(t)), 'k')
            hazard(p, -47, -16, 5, 6, f * 2)
            hazard(p, 42, -16, 5, 6, f * 2)
            frames.append(p.outline())
        return frames

    def prop_press(self, rng):
        """A hydraulic press: two columns, a crown with its ram cylinder, a ram and platen working up and
        down over a die stained with what it stamps; hazard stripes on the platen's edge."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(60, 112, (30, 112))
            drop = (0, 8, 22, 8)[f]
            for x in (-24, 18):
                p.box(x, -104, 6, 104, 'd')
                p.box(x, -104, 2, 104, 's')
                p.box(x + 5, -104, 1, 104, 'k')
            p.box(-28, -112, 56, 12, 'd')
            p.box(-28, -112, 56, 1, 's')
            rivets(p, range(-24, 25, 6), -106)
            p.limb([(0, -100), (0, -88)], [9, 9], 'kdsW')
            p.limb([(0, -88), (0, -62 + drop)], [3, 3], 'dsWW', edge=False)
            p.box(-17, -62 + drop, 34, 10, 'k')
            p.box(-16, -61 + drop, 32, 8, 'd')
            p.box(-16, -61 + drop, 32, 1, 's')
            hazard(p, -16, -56 + drop, 32, 3)
            p.box(-18, -18, 36, 18, 'd')
            p.box(-18, -18, 36, 1, 's')
            p.box(-14, -24, 28, 6, 'n')
            p.box(-14, -24, 28, 1, 'Y', .5)
            p.fill((p.y > -18) & (p.y < -10) & (np.abs(p.x) < 10), 'g', .5)
            if f == 2:
                p.stamp('W.W', -12, -27)
                p.stamp('W.W', 10, -27)
            frames.append(p.outline())
        return frames

    def prop_crane(self, rng):
        """A crane rail along the roof, hung from its origin at the left end (the ceiling's underside) across
        128 px: an I-beam on brackets, a trolley on it and a hook lowered on its cable."""
        p = Picture(136, 96, (4, 0))
        for x in (4, 60, 116):
            p.box(x, 0, 4, 4, 'd')
        p.box(-2, 4, 132, 2, 's')
        p.box(-2, 6, 132, 5, 'd', .5)
        p.box(-2, 11, 132, 2, 'd')
        rivets(p, range(4, 128, 8), 8, 's')
        hazard(p, -2, 4, 8, 9)
        hazard(p, 122, 4, 8, 9)
        p.box(70, 12, 24, 10, 'd')                 # the trolley
        p.box(70, 12, 24, 1, 's')
        for x in (74, 90):
            p.ball((x, 12), 3, 3, 'kds')
        p.line((80, 22), (80, 70), 'd')
        p.line((84, 22), (84, 70), 'd')
        p.box(76, 70, 12, 6, 'Y')                  # the hook block, painted yellow
        p.box(76, 70, 12, 1, 'W')
        p.stamp('.kk. kddk k..k ...k ..k.', 80, 76)
        p.line((82, 76), (82, 82), 's')
        p.stamp('s...s s...s .sss.', 79, 82)
        return p.outline()

    def prop_gantry(self, rng):
        """A gantry tower of steel truss standing on the floor (Decor), taller than the hall so the ceiling
        hides its top; floodlights are hung on it. It parts the wall into bays."""
        p = Picture(40, 400, (20, 400))
        for x in (-16, 12):
            p.box(x, -400, 4, 394, 'd')
            p.box(x, -400, 1, 394, 's')
        for y in range(-392, -8, 28):
            p.box(-14, y, 28, 2, 'd')
            p.line((-13, y + 2), (13, y + 27), 'd')
            p.line((13, y + 2), (-13, y + 27), 'd')
        rust(p, p.solid(), .1, 'gantry')
        p.box(-19, -8, 38, 8, 'd')
        p.box(-19, -8, 38, 1, 's')
        hazard(p, -19, -6, 38, 4)
        return p.outline()

    def prop_crates(self, rng):
        """Steel-strapped crates stacked two high, a hazard label on one."""
        p = Picture(48, 44, (24, 44))
        for x, y, w, h in ((-22, -22, 24, 22), (2, -20, 20, 20), (-14, -42, 22, 20)):
            p.box(x, y, w, h, 'n')
            p.box(x, y, w, 1, 'Y', .5)
            p.box(x, y, 1, h, 'Y', .25)
            p.line((x + 1, y + 1), (x + w - 2, y + h - 2), 'k')
            p.box(x - .01, y + 3, w, 1, 'd')
            p.box(x - .01, y + h - 4, w, 1, 'd')
        p.stamp('kkk kYk kkk', 8, -13)
        return p.outline()

    def prop_floodlight(self, rng):
        """A floodlight on a bracket (Decor), hung by its bracket's foot: a square lamp throwing a cone of
        pale light down; it hums and flickers."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(48, 56, (24, 56))
            cone = p.inside([(-6, -38), (6, -38), (20, 0), (-20, 0)])
            p.fill(cone, 'n', .06 if f == 2 else .12)
            p.fill(cone & (p.y < -20), 'Y', .06 if f == 2 else .12)
            p.box(-1, -48, 2, 8, 'd')
            p.box(-8, -44, 16, 6, 'k')
            p.box(-7, -43, 14, 4, 'd')
            p.box(-6, -39, 12, 2, 'Y' if f != 2 else 'n')
            p.box(-5, -39, 10, 1, 'W' if f != 2 else 'Y')
            p.box(-4, -50, 8, 3, 'd')
            p.box(-4, -50, 8, 1, 's')
            frames.append(p)
        return frames

    def prop_drum(self, rng):
        """A steel drum of chemicals, its lid stained green with what slopped over it."""
        p = Picture(20, 26, (10, 26))
        p.limb([(0, -3), (0, -20)], [8, 8], 'kbdB')
        p.ball((0, -21), 8, 2, 'ds')
        for y in (-16, -8):
            p.box(-8, y, 16, 1, 'k')
        p.fill((p.y < -19) & (p.x > -2) & (p.x < 5), 'g')
        p.dot(1, -18, 'g')
        p.stamp('kYk YkY kYk', -1, -14)
        return p.outline()


THEME = Works()
