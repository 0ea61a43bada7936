"""The works' pump and piston hall: steel decks on concrete, walls of blue-painted riveted plate gone to rust,
great vats of acid whose glass glows green, pumps driving pistons, and runs of corroded pipe everywhere. Caged
sodium lamps and the vats themselves light it."""
import math

import numpy as np

from mkart import Picture
from toxic.base import FLAME_FRAMES, ToxicTheme, glow, hazard, pipe_h, pipe_v, rivets, rust, shine, steel_plate


class Plant(ToxicTheme):
    name = 'toxic_plant'
    PROPS = ToxicTheme.PROPS + ('vat', 'piston', 'pump', 'pipe_bank', 'stanchion', 'drip_pipe')
    FLAMES = ToxicTheme.FLAMES + ('vat', 'piston', 'pump', 'drip_pipe')
    LIGHT, LIGHT_CORE = 'c', 'C'

    def back(self, p, m, v):
        """Riveted plate painted a dull blue, its seams running down; a green tide line where the acid once
        stood, a pipe under the ceiling and a stained kick plate."""
        steel_plate(p, v, face='b', lit='d', seam=8 if v % 2 else 0, density=.25)
        if v == 3:
            p.fill((p.y > 4) & (p.y < 12) & (p.x > 9) & (p.x < 11), 'n', .25)   # a rust run from a rivet
        self.back_trim(p, m, v)

    # Props -------------------------------------------------------------------------------------------------

    def prop_vat(self, rng):
        """A tall steel vat of acid on legs: a riveted shell, a window of glowing green with bubbles rising
        through it, a ladder up its side and a hazard band at its foot. It lights the hall."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(64, 100, (32, 100))
            glow(p, 0, -52, 34, 'g', .12)
            for x in (-20, 18):
                p.box(x, -14, 3, 14, 'd')
                p.box(x, -14, 1, 14, 's')
            p.limb([(0, -20), (0, -80)], [22, 22], 'kdsW')
            p.ball((0, -80), 22, 8, 'kds')
            p.box(-22, -24, 44, 5, 'k')
            hazard(p, -21, -23, 42, 3, f % 2 * 2)
            for y in (-66, -38):
                p.box(-22, y, 44, 1, 'k')
                rivets(p, range(-18, 19, 4), y + 2)
            win = (np.abs(p.x) < 8) & (p.y > -72) & (p.y < -32)
            p.fill(win, 'k')
            level = -62 + math.sin(f * math.pi / 2)
            p.fill(win & (p.y > level), 'g')
            p.fill(win & (p.y > level) & (p.x < -4), 'G')
            p.fill(win & (np.abs(p.y - level) < 1), 'G')
            for i in range(4):
                p.dot(-3 + 4 * (i % 2) + (i == 2), -36 - ((f * 6 + i * 11) % 24), 'W')
            p.box(-9, -73, 18, 2, 'd')
            p.box(-9, -32, 18, 2, 'd')
            for y in range(-86, -20, 6):                       # the ladder up its right side
                p.box(22, y, 5, 1, 'd')
            p.box(22, -88, 1, 66, 'd')
            p.box(26, -88, 1, 66, 'd')
            pic = shine(p)
            frames.append(pic)
        return frames

    def prop_piston(self, rng):
        """A pump's great piston in its frame: a polished rod rising and falling out of a riveted cylinder,
        the crosshead on guides, oil on the rod."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 96, (20, 96))
            lift = (0, 10, 20, 10)[f]
            p.box(-16, -96, 3, 96, 'd')
            p.box(13, -96, 3, 96, 'd')
            p.box(-16, -96, 1, 96, 's')
            p.box(-18, -96, 36, 4, 'd')
            p.box(-18, -96, 36, 1, 's')
            p.limb([(0, -36 - lift), (0, -88)], [3, 3], 'dsWW', edge=False)        # the rod
            p.box(-13, -40 - lift, 26, 6, 'k')                                     # the crosshead
            p.box(-12, -39 - lift, 24, 4, 'n')
            p.box(-12, -39 - lift, 24, 1, 'Y', .5)
            p.limb([(0, -4), (0, -30)], [11, 11], 'kdsW')                           # the cylinder
            p.box(-13, -32, 26, 3, 'd')
            p.box(-13, -32, 26, 1, 's')
            rivets(p, range(-9, 10, 4), -24)
            p.box(-16, -4, 32, 4, 'd')
            p.box(-16, -4, 32, 1, 's')
            p.dot(1, -50 - lift // 2, 'k')
            frames.append(p.outline())
        return frames

    def prop_pump(self, rng):
        """An electric pump: a ribbed motor on a bed plate, its shaft turning a flywheel, pipes out of its
        side; a green pilot lamp blinks on it."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(64, 44, (32, 44))
            p.box(-30, -6, 60, 6, 'd')
            p.box(-30, -6, 60, 1, 's')
            p.limb([(-22, -20), (6, -20)], [12, 12], 'kdsW')
            for x in range(-20, 6, 4):
                p.box(x, -32, 1, 24, 'k')
            p.ball((18, -20), 11, 11, 'kds')
            for a in range(0, 360, 60):
                t = math.radians(a + f * 15)
                p.line((18, -20), (18 + 9 * math.cos(t), -20 + 9 * math.sin(t)), 'k')
            p.ball((18, -20), 3, 3, 'sW')
            pipe_v(p, -26, -42, -30, 3)
            if f % 2 == 0:
                p.ball((-8, -34), 2, 2, 'gGW', edge=False)
            else:
                p.ball((-8, -34), 2, 2, 'kg', edge=False)
            frames.append(p.outline())
        return frames

    def prop_pipe_bank(self, rng):
        """A bank of pipes along the wall (Decor), hung by its lowest bracket: three runs of corroded pipe, their
        flanges, a valve and a leak that has stained the wall green below it."""
        p = Picture(112, 40, (56, 40))
        for y, r in ((-30, 4), (-18, 3), (-9, 2)):
            pipe_h(p, y, -54, 54, r, 'kdsW', flanges=range(-40, 50, 28))
        rust(p, p.solid(), .15, 'bank')
        for x in (-44, 0, 44):
            p.box(x - 1, -36, 3, 36, 'k')
            p.box(x, -36, 1, 36, 'd')
        p.ball((20, -30), 5, 5, 'rR')
        p.ball((20, -30), 3, 3, 'k', edge=False)
        p.fill((np.abs(p.x + 22) < 2) & (p.y > -15), 'g', .5)
        return p.outline()

    def prop_stanchion(self, rng):
        """A riveted steel column painted in hazard stripes at its foot, standing on the floor (Decor) and taller
        than the hall, so that the ceiling hides its top: it parts the wall into bays."""
        p = Picture(24, 400, (12, 400))
        p.box(-6, -400, 12, 392, 'd', .5)
        p.box(-6, -400, 2, 392, 'd')
        p.box(4, -400, 2, 392, 'k')
        p.box(-5, -400, 1, 392, 's')
        for y in range(-392, -8, 24):
            p.box(-4, y, 8, 1, 'k')
            p.stamp('s.s', -1, y + 3)
        rust(p, p.solid() & (p.y > -120), .12, 'stanchion')
        hazard(p, -6, -40, 12, 32)
        p.box(-9, -8, 18, 8, 'd')
        p.box(-9, -8, 18, 1, 's')
        p.stamp('s......s', -4, -4)
        return p.outline()

    def prop_drip_pipe(self, rng):
        """A cracked pipe along the ceiling, hung from its origin (the underside of the ceiling) across 64 px,
        a green drop gathering at the crack and falling."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(72, 40, (4, 0))
            pipe_h(p, 5, -2, 66, 4, 'kdsW', flanges=(14, 50))
            for x in (6, 58):
                p.box(x - 1, 0, 3, 2, 'd')
            rust(p, p.solid(), .2, 'drip')
            p.stamp('k. .k', 31, 3)
            p.fill((np.abs(p.x - 32) < 1.5) & (p.y > 8) & (p.y < 10 + f), 'g')
            if f == 3:
                p.ball((32, 22), 1.2, 2, 'gG', edge=False)
            elif f == 2:
                p.dot(32, 16, 'G')
            p.dot(31, 9, 'G')
            frames.append(p.outline())
        return frames


THEME = Plant()
