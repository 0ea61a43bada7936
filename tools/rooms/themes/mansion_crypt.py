"""The Old Mansion's cellars and crypt: flagstone floors on rough stone, vaulted walls of old rubble with a
plinth of dressed blocks, and beyond them the next bay of the vault in the dark. Torches in iron brackets
light it; vault ribs part it into bays; wine racks, casks, chains and bones say what was kept down here."""
import numpy as np

from mkart import Picture
from mansion.base import cask, FLAME_FRAMES, arch, far_masonry, flames, glow, MansionTheme, rubble, shine
from mkroom.themes import N, S


class Crypt(MansionTheme):
    name = 'mansion_crypt'
    PROPS = ('torch', 'vault', 'wine_rack', 'cask', 'chains', 'bones')
    FLAMES = ('torch',)

    def body(self, p, density, v):
        rubble(p, density, v)

    def top(self, p, v, m):
        """Flagstones: big slabs with a lit lip and dark joints, worn hollow here and there."""
        p.box(-.01, -.01, 16.02, 6.02, 'k')
        joint = (5, 11, 2, 8)[v % 4]
        for a, b in ((joint - 16, joint), (joint, joint + 16)):
            lo, hi = max(a, 0), min(b - 1, 16)
            if hi > lo:
                p.box(lo - .01, -.01, hi - lo + .02, 5.02, 'd')
                p.box(lo - .01, -.01, hi - lo + .02, 1.02, 's')
        if v == 2:
            p.box(3, 2, 5, 2, 'd', .5)  # a hollow worn by feet

    def under(self, p, v):
        """The underside of a vault: the last course in shadow."""
        p.box(-1, 12, 18, 4, 'k')
        p.box(-1, 11, 18, 1, 'k', .5)

    def back(self, p, m, v):
        """Old rubble in the gloom, the vault's springing under the ceiling and a plinth of dressed blocks at
        the foot."""
        rubble(p, 1, v, face='d', lit='d', tone=.25)
        if m & N:
            p.box(-.01, -.01, 16.02, 4.02, 'k')
            p.box(-.01, 4, 16.02, 1, 'd', .5)
        if m & S:
            p.box(-.01, 6, 16.02, 10, 'k')
            for x in (0, 8):
                p.box(x - .01, 7, 7.02, 9, 'd', .5)
                p.box(x - .01, 7, 7.02, 1, 's')

    def backdrop_wall(self):
        """The next bay of the vault: round arches on squat piers, fading into the dark."""
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        far_masonry(p, 0, 0, 192, 216, 'd', .12, seed=4)
        for cx in (48, 144):
            opening = arch(p, cx, 60, 36, 200)
            p.fill(opening, 'k')
            p.fill(arch(p, cx, 54, 42, 200) & ~opening, 'd', .25)
        p.box(0, 200, 192, 16, 'k')
        return p

    # Props ---------------------------------------------------------------------------------------------

    def prop_torch(self, rng):
        """A pitch torch in an iron bracket, hung by its base on the wall (Decor)."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(44, 44, (22, 40))
            glow(p, 0, -24, 20 + f % 2, 'n', .12)
            p.box(-1, -4, 2, 4, 'd')
            p.box(-4, -5, 8, 1, 'd')
            p.line((-3, -5), (-1, -14), 'd')
            p.line((3, -5), (1, -14), 'd')
            p.box(-1.5, -20, 3, 8, 'n')
            p.box(-2.5, -21, 5, 2, 'k')
            p.put(flames(5, 9, seed=f)[f], 0, -21)
            frames.append(shine(p))
        return frames

    def prop_vault(self, rng):
        """A rib of the vault standing on the floor (Decor): two squat piers and the round arch between them,
        96 px across, its crown 200 px up; in a lower cellar the ceiling hides the crown."""
        p = Picture(112, 210, (56, 210))
        rib = arch(p, 0, -202, 52, 0) & ~arch(p, 0, -194, 44, 0)
        p.fill(rib, 'd', .5)
        p.fill(rib & (np.hypot(p.x, np.minimum(p.y + 150, 0)) > 51), 's')
        for y in range(-200, -150, 6):                              # the voussoirs' joints
            p.fill(rib & (np.abs(p.y - y) < .5), 'k')
        for side in (-1, 1):
            x = side * 48
            p.box(x - 4, -150, 8, 150, 'd', .5)
            p.box(x - 4, -150, 1, 150, 's')
            for y in range(-150, 0, 16):
                p.box(x - 4, y, 8, 1, 'k')
            p.box(x - 7, -154, 14, 4, 'd')                          # the impost
            p.box(x - 7, -154, 14, 1, 's')
            p.box(x - 6, -10, 12, 10, 'd')
            p.box(x - 6, -10, 12, 1, 's')
        return p.outline()

    def prop_wine_rack(self, rng):
        """A rack of bottles lying in their cells."""
        p = Picture(44, 44, (22, 44))
        p.box(-20, -42, 40, 42, 'n')
        p.box(-20, -42, 40, 1, 'Y', .5)
        for y in range(-38, -2, 9):
            for x in range(-17, 17, 8):
                p.box(x, y, 6, 7, 'k')
                if rng.random() < .75:
                    p.ball((x + 3, y + 4), 2.5, 2.5, rng.choice(('gG', 'rR', 'gG')), edge=False)
                    p.dot(x + 2, y + 3, 'W')
        return p.outline()

    def prop_cask(self, rng):
        """A great cask on its side in a cradle, its tap in its head."""
        p = Picture(52, 40, (24, 40))
        cask(p)
        return p.outline()

    def prop_chains(self, rng):
        """Shackles on chains, hung from their origin on the ceiling's underside."""
        p = Picture(24, 56, (12, 0))
        for x, n in ((-5, 10), (5, 7)):
            for i in range(n):
                p.ball((x, 2 + i * 4), 1.5, 2, 'ds', edge=False)
            p.box(x - 3, 2 + n * 4, 6, 3, 'd')
            p.box(x - 3, 2 + n * 4, 6, 1, 's')
        return p.outline()

    def prop_bones(self, rng):
        """A heap of bones and a skull by the wall."""
        p = Picture(32, 14, (16, 14))
        for _ in range(6):
            x, y = rng.uniform(-12, 10), rng.uniform(-5, -2)
            p.line((x, y), (x + rng.uniform(4, 7), y + rng.uniform(-2, 2)), 's')
        p.ball((6, -5), 3.5, 3.2, 'dsW', edge=False)
        p.stamp('k.k', 5, -6)
        return p.outline()


THEME = Crypt()
