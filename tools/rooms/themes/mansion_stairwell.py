"""The Old Mansion's great stairwell: oak treads with brass nosings over stone, walls of oak panelling, and in
the dark beyond a staircase climbing past tall moonlit windows. It shares the halls' candelabra, portraits and
windows, and adds its banisters and potted palms."""
import numpy as np

from mkart import Picture
from mansion.base import ashlar, boards, far_masonry
from mansion_hall import Hall
from mkroom.themes import N, S


class Stairwell(Hall):
    name = 'mansion_stairwell'
    PROPS = ('banister', 'window', 'candelabra', 'portrait', 'plant', 'sconce', 'newel', 'stairs')
    FLAMES = ('candelabra', 'sconce')

    def body(self, p, density, v):
        ashlar(p, density, v, face='d', lit='d')

    def top(self, p, v, m):
        """An oak tread with a brass nosing."""
        boards(p, ((1, 4),), v, face='n', lit='Y')
        p.box(-.01, -.01, 16.02, 1.02, 'Y')
        p.box(-.01, 5, 16.02, 1, 'k')

    def plank(self, p, where, v):
        """A landing of oak with a brass nosing and turned brackets."""
        super().plank(p, where, v)
        p.box(-.01, -.01, 16.02, 1.02, 'Y')

    def back(self, p, m, v):
        """Oak panelling: a recessed panel in each frame, a dado rail at the top of the wall, a skirting below."""
        p.box(0, 0, 16, 16, 'k')
        p.box(-.01, -.01, 16.02, 16.02, 'n', .25)            # stiles and rails
        p.box(2, 2, 12, 12, 'k')                             # the recess
        p.box(3, 3, 10, 10, 'n', .12)                        # the panel, in shadow
        p.box(2, 2, 12, 1, 'n')                              # its lit bevels
        p.box(2, 2, 1, 12, 'n', .5)
        p.box(2, 13, 12, 1, 'k')
        if v == 1:
            p.stamp('n.. .n.', 8, 6)  # the grain
        if m & N:
            p.box(-.01, -.01, 16.02, 2.02, 'n')
        if m & S:
            p.box(-.01, 13, 16.02, 3, 'n')
            p.box(-.01, 13, 16.02, 1, 'Y', .25)

    def backdrop_wall(self):
        """A far staircase climbing across tall windows."""
        p = Picture(256, 216)
        p.box(0, 0, 256, 216, 'k')
        far_masonry(p, 0, 0, 256, 216, 'n', .12, seed=3)
        for cx in (64, 192):
            pane = (abs(p.x - cx) < 12) & (p.y > 30) & (p.y < 110)
            pane |= (np.hypot(p.x - cx, p.y - 30) < 12) & (p.y <= 30)
            p.fill(pane, 'k')
            p.fill(pane, 'b', .25)
            p.fill(pane & ((abs(p.x - cx) < 1) | (p.y % 14 < 1)), 'k')
        stair = p.y > 200 - (p.x % 256) * .6
        steps = (p.y // 6 * 6) > 200 - ((p.x % 256) // 10 * 10) * .6
        p.fill(stair & steps & (p.y < 216), 'd', .12)
        rail = abs(p.y - (170 - (p.x % 256) * .6)) < 1
        p.fill(rail, 'n', .5)
        for x in range(4, 256, 10):
            y0 = 170 - x * .6
            p.box(x, y0, 1, 30, 'n', .25)
        return p

    def prop_banister(self, rng):
        """A run of turned balusters under an oak handrail, 48 px long."""
        p = Picture(50, 26, (25, 26))
        p.box(-25, -24, 50, 3, 'n')
        p.box(-25, -24, 50, 1, 'Y')
        p.box(-25, -2, 50, 2, 'n')
        for x in range(-21, 24, 6):
            p.limb([(x, -3), (x, -8), (x, -13), (x, -20)], [1, 1.8, 1, 1.2], 'nY', edge=False)
        return p.outline()

    def prop_newel(self, rng):
        """The post at the foot of a stair, with a carved finial."""
        p = Picture(14, 40, (7, 40))
        p.box(-4, -30, 8, 30, 'n')
        p.box(-4, -30, 2, 30, 'Y', .5)
        p.box(-5, -32, 10, 3, 'n')
        p.ball((0, -35), 3, 3.5, 'nY')
        p.box(-3, -22, 6, 12, 'k', .5)
        return p.outline()

    def prop_plant(self, rng):
        """A palm in a brass pot."""
        p = Picture(36, 44, (18, 44))
        for a in (-70, -40, -15, 15, 40, 70, -55, 55):
            tip = (np.sin(np.radians(a)) * 16, -22 - np.cos(np.radians(a)) * 16)
            p.limb([(0, -12), ((tip[0]) * .6, -24 - abs(a) / 10), tip], [1.5, 2, .6], 'kg', edge=False)
        p.limb([(0, -1), (0, -7), (0, -11)], [4, 6, 6], 'nY')
        p.box(-6, -12, 12, 2, 'Y')
        return p.outline()


    def prop_stairs(self, rng):
        """A flight of eight steps climbing 64 px to the right over 96 px, with its string and handrail
        (behind the play: the hero climbs the room's own floors and ladders). Flip it to climb left."""
        p = Picture(100, 92, (50, 92))
        for i in range(8):
            x, y = -48 + i * 12, -8 - i * 8
            p.box(x, y, 96 - i * 12, 8, 'k')
            p.box(x, y, 96 - i * 12, 2, 'n')
            p.box(x, y, 96 - i * 12, 1, 'Y', .5)
            p.box(x, y + 2, 96 - i * 12, 6, 'n', .25)
        string = (p.y > -8 - (p.x + 48) * .667) & (p.y < 0) & (p.x > -48) & (p.x < 48)
        under = string & (p.y > -(p.x + 48) * .667 + 4)
        p.fill(under, 'k')
        p.fill(under & (p.x % 16 > 1), 'n', .12)                             # the panelled spandrel
        p.fill(string & (np.abs(p.y + (p.x + 48) * .667 - 2) < 2), 'n')     # the string under the steps
        for i in range(8):                                                   # balusters and the rail
            x = -44 + i * 12
            p.box(x, -34 - i * 8, 2, 26, 'n')
        rail = np.abs(p.y + 36 + (p.x + 44) * .667) < 1.5
        p.fill(rail & (p.x > -46) & (p.x < 46), 'Y')
        p.fill(np.roll(rail, 2, 0) & (p.x > -46) & (p.x < 46), 'n')
        return p.outline()

THEME = Stairwell()
