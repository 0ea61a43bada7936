"""The Old Mansion's cellars and wine vaults, under the third floor's stair: the kitchen's quarry-tiled floors and
brick, but walls of old vaulting brick, sweating and black with damp, racks of bottles in their bays and casks
on their cradles. Oil lamps on hooks light the way between them; the kitchens' barrels, sacks and fires are here
too."""
import numpy as np

from mkart import Picture
from mansion.base import cask, FLAME_FRAMES, brick, flames, glow, shine
from mansion_kitchen import Kitchen
from mkroom.themes import N, S


class Cellar(Kitchen):
    name = 'mansion_cellar'
    PROPS = Kitchen.PROPS + ('wine_rack', 'cask', 'oil_lamp')
    FLAMES = Kitchen.FLAMES + ('oil_lamp',)

    def back(self, p, m, v):
        """Vaulting brick gone dark with damp: dull red faces, the lit top of each course, a white bloom of
        salt here and there; a brick arch's springing under the ceiling and a step of stone at the foot."""
        brick(p, .5, v, face='n', lit=None, tone=.5)
        p.fill((p.y % 4 < 1) & (p.x % 8 > 1) & (p.bayer < .25), 'r')   # the tops of the courses, barely lit
        if v == 2:
            p.box(2, 9, 5, 2, 's', .25)    # salt come out of the mortar
        if v == 1:
            p.box(9, 0, 2, 16, 'k', .5)    # a damp streak
        if m & N:
            p.box(-.01, -.01, 16.02, 4.02, 'k')
            p.box(-.01, 2, 16.02, 2, 'r', .5)
            p.box(-.01, 2, 16.02, 1, 'R', .25)
        if m & S:
            p.box(-.01, 10, 16.02, 6, 'k')
            p.box(-.01, 10, 16.02, 1, 'd')
            p.box(-.01, 11, 16.02, 5, 'd', .25)

    def prop_wine_rack(self, rng):
        """A bay of the wine vault: a rack of bottles lying on their sides, dust on their shoulders (Decor)."""
        p = Picture(48, 56, (24, 56))
        p.box(-24, -56, 48, 56, 'k')
        p.box(-24, -56, 2, 56, 'n')
        p.box(22, -56, 2, 56, 'n')
        for y in range(-52, -2, 10):
            p.box(-22, y + 8, 44, 1, 'n', .5)
            for x in range(-20, 20, 6):
                ink = rng.choice('ggnr')
                p.ball((x + 2.5, y + 5), 2.5, 2.5, 'k' + ink + ink, edge=False)
                p.dot(x + 1, y + 4, 'W' if rng.random() < .3 else 'd')
        p.box(-24, -56, 48, 2, 'n')
        p.box(-24, -56, 48, 1, 'Y', .25)
        return p.outline()

    def prop_cask(self, rng):
        """A great cask on its side in a cradle, its tap in its head."""
        p = Picture(52, 40, (24, 40))
        cask(p)
        return p.outline()

    def prop_oil_lamp(self, rng):
        """A tin oil lamp on a hook in the wall, hung by its base (Decor), its flame lighting the damp brick."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(28, 32, (14, 32))
            glow(p, 0, -16, 13 + f % 2, 'n')
            p.stamp('.ddd. ..d..', -2, -3)
            p.line((0, -4), (0, -8), 'd')
            p.ball((0, -10), 4, 2.5, 'kds', edge=False)
            p.line((3, -11), (5, -13), 'd')
            p.put(flames(3, 6, seed=f)[f], 5, -13)
            frames.append(shine(p))
        return frames


THEME = Cellar()
