"""The scientist's own wing of the laboratory: the same white tiles and brass as the rest of it, but lit by
surgical lamps hung over his tables, and with observation windows in its walls onto the vat hall beyond,
where the green of a hundred specimens glows through the glass.

An observation window is an opening in the back wall 64 wide and 48 high: hang an `observation_window` by its
sill at the opening's foot, and the vat hall shows through it, drifting with the view."""
import numpy as np

from mkart import Picture
from mansion.base import FLAME_FRAMES, glow, shine
from mansion_lab import Lab


class Surgery(Lab):
    name = 'mansion_surgery'
    PROPS = Lab.PROPS + ('surgical_lamp', 'observation_window', 'bulb_cage')
    FLAMES = Lab.FLAMES + ('surgical_lamp', 'bulb_cage')
    BACKDROPS = ('vats',)

    def backdrop_vats(self):
        """The vat hall: rows of lit tanks of green fluid, things curled in them, bubbles, brass rails, a dim
        tiled wall behind. Brighter than a far wall should be: it is seen only through small windows."""
        w, h = 192, 216
        p = Picture(w, h)
        p.box(0, 0, w, h, 'k')
        p.fill((p.x % 12 < 11) & (p.y % 12 < 11), 'd', .12)
        for row, top in enumerate(range(8, h, 54)):
            bottom = top + 36
            for i, x in enumerate(range(2 + 14 * (row % 2), w, 28)):
                glass = (np.abs(p.x - x - 10) < 8) & (p.y > top) & (p.y < bottom)
                p.fill(glass, 'k')
                p.fill(glass & (p.y > top + 4), 'g')
                p.fill(glass & (p.y > top + 4) & (np.abs(p.x - x - 5) < 1), 'G')
                p.fill(np.hypot((p.x - x - 10) / 3, (p.y - top - 20) / 7) < 1, 'k', .5)   # what floats in it
                for j in range(2):
                    p.dot(x + 8 + 4 * j, top + 8 + (11 * (i + j + row)) % 24, 'G')
                p.box(x + 1, top - 3, 18, 3, 'n')
                p.box(x + 1, top - 3, 18, 1, 'Y', .5)
                p.box(x + 1, bottom, 18, 4, 'n')
            p.box(0, bottom + 4, w, 2, 'n', .5)
        return p

    def dress(self, room):
        """The lab's far wall where a room shows it, and the vat hall behind the observation windows."""
        room.backdrop(f'bg_{self.name}_vats', 1000, parallax=(.5, .5), repeat=(True, True), name='vats')

    def prop_observation_window(self, rng):
        """A thick glass window in a riveted brass frame over an opening 64 x 48, hung by its sill (Decor): a
        wired pane and two rivets a side, so the vats beyond read as glass and not as open air."""
        p = Picture(76, 60, (38, 54))
        frame = (np.abs(p.x) < 38) & (p.y > -54) & (p.y < 4)
        pane = (np.abs(p.x) < 32) & (p.y > -48) & (p.y < 0)
        p.fill(frame & ~pane, 'n')
        p.fill(frame & ~pane & (p.y < -50), 'Y', .5)
        for x in (-35, 34):
            for y in (-44, -26, -8):
                p.dot(x, y, 'Y')
        p.fill(pane & ((p.x + p.y) % 12 < .8), 'd', .25)                  # the wire in the glass
        p.fill(pane & (np.abs(p.x + p.y * .8 + 10) < 1.5), 'W', .25)      # a glint across it
        p.box(-38, 0, 76, 4, 'd')
        p.box(-38, 0, 76, 1, 's')
        return p.outline()

    def prop_surgical_lamp(self, rng):
        """A great enamelled lamp on a chain over a table, its cone of hard white light thrown down (hung from
        its origin on the ceiling). The light flickers with the current."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(72, 160, (36, 0))
            cone = p.inside([(-9, 40), (9, 40), (34, 160), (-34, 160)])
            dim = .5 if f == 2 else 1                                    # the current dips
            near = np.clip(1 - (p.y - 40) / 120, 0, 1)
            p.fill(cone, 'W', dim * (.06 + .24 * np.floor(near * 4) / 4))    # brightest under the lens
            p.fill(cone & (np.abs(p.x) < 5 + (p.y - 40) * .13), 'W', dim * (.12 + .24 * np.floor(near * 4) / 4))
            edge = cone & ~p.inside([(-8, 41), (8, 41), (32, 161), (-32, 161)])
            p.fill(edge, 'W', dim * .25)                                 # the cone's hard rim
            for y in range(0, 28, 3):
                p.stamp('d' if y % 6 else 's', 0, y)
            p.fill(p.inside([(-4, 28), (4, 28), (14, 40), (-14, 40)]), 'd')
            p.box(-14, 28, 28, 1, 's')
            p.box(-14, 39, 28, 2, 's')
            p.box(-8, 40, 16, 2, 'W' if f != 2 else 's')
            frames.append(p.outline())
        return frames

    def prop_bulb_cage(self, rng):
        """A bare bulb in a wire cage on a bracket, hung by its base on the wall (Decor), humming."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(24, 28, (12, 28))
            glow(p, 0, -14, 11 + (f % 2), 'Y', .12)
            p.box(-2, -4, 4, 4, 'd')
            p.box(-1, -8, 2, 4, 'n')
            p.ball((0, -14), 4, 5, 'YWW' if f != 3 else 'nYW', edge=False)
            for x in (-5, 0, 5):
                p.line((x, -20), (x * 1.1, -8), 'd')
            p.line((-5, -20), (5, -20), 'd')
            frames.append(shine(p))
        return frames


THEME = Surgery()
