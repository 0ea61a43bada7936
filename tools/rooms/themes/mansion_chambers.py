"""The Old Mansion's cursed chambers, its third floor: the oldest part of the house, walls of blue-grey brick
over flagstones, pointed lancets of leaded glass open on the storm, iron torches in their brackets and faded
tapestries. It keeps the halls' furniture (portraits, armour, clocks, candelabra) in its own paint.

Like the ballroom's windows, a lancet is an opening in the back wall: lay the wall round a bay 32 px wide and
hang a `lancet` over it, and the storm shows through it, drifting with the view."""
import numpy as np

from mkart import INK, Picture
from mansion.base import FLAME_FRAMES, ashlar, courses, flames, glow, shine
from mansion_ballroom import night_sky
from mansion_hall import Hall
from mkroom.themes import N, S


class Chambers(Hall):
    name = 'mansion_chambers'
    PROPS = Hall.PROPS + ('lancet', 'torch', 'tapestry')
    FLAMES = Hall.FLAMES + ('torch',)
    BACKDROPS = ('storm',)

    def body(self, p, density, v):
        ashlar(p, density, v, face='d', lit='s')

    def top(self, p, v, m):
        """Worn flagstones, lit along their edge, a crack or a hollow where feet have gone for centuries."""
        p.box(-.01, -.01, 16.02, 6.02, 'k')
        joint = 5 + 6 * (v % 2)
        p.box(-.01, -.01, joint - .98, 5.02, 's', .5)
        p.box(joint + .01, -.01, 16 - joint, 5.02, 's', .5)
        p.box(-.01, -.01, 16.02, 1.02, 's')
        p.box(-.01, 4, 16.02, 1, 'd')
        if v == 2:
            p.stamp('k. .k', 2, 2)
        elif v == 3:
            p.box(9, 2, 4, 2, 'd')

    def back(self, p, m, v):
        """Blue-grey brick in the gloom: faces barely lit, their top edges catching the storm; a string course
        under the vault and a plinth of dressed stone at the foot."""
        courses(p, [(0, 5, (0, 8)), (5, 5, (4, 12)), (10, 6, (0, 8) if v != 1 else (0,))], 'b', .5)
        if v == 3:
            p.box(4, 4, 7, 3, 'd', .25)  # a brick of another stone
        if m & N:
            p.box(-.01, -.01, 16.02, 4.02, 'k')
            p.box(-.01, 1, 16.02, 2, 'd', .5)
        if m & S:
            p.box(-.01, 6, 16.02, 10, 'k')
            p.box(-.01, 6, 16.02, 1, 'd')
            p.box(-.01, 7, 16.02, 8, 'd', .25)
            p.box(7.99, 7, 1.02, 8, 'k')

    def backdrop_storm(self):
        """The storm over the grounds, seen through the lancets and from the balcony: the sky lit to a full blue
        low down, the moon in its halo between long banks of cloud, and the park's firs against it."""
        p = night_sky(384, 216, 'chambers storm')
        p.fill((p.px == INK['k']) & (p.y > 84), 'b', np.clip(np.floor((p.y - 84) / 14) / 4, 0, 1))
        d = np.hypot(p.x - 300, p.y - 70)
        p.fill(d < 40, 'B', .06)
        p.fill(d < 28, 'B', .13)
        seas = -.22 * (np.sin(p.x * .33 + 2 * np.sin(p.y * .2)) * np.sin(p.y * .29 + np.sin(p.x * .2)) > .55)
        p.ball((300, 70), 16, 16, 'BsWW', edge=False, dither=.7, grain=seas + .1)
        teeth = 3 * np.abs(p.x % 9 - 4.5) + 4 * np.sin(p.x * .4)
        p.fill(p.y > 150 + 8 * np.sin(p.x * .021) + teeth, 'k', .5)                # the far firs
        p.fill(p.y > 178 + 5 * np.sin(p.x * .03 + 2) + 3 * np.abs(p.x % 13 - 6.5), 'k')  # the park's edge
        return p

    def dress(self, room):
        room.backdrop(f'bg_{self.name}_storm', 1000, parallax=(0, 0), repeat=(True, True), name='storm')

    # Props -------------------------------------------------------------------------------------------------

    def prop_lancet(self, rng):
        """The stone frame of a lancet bay 32 wide and 80 high, hung by its sill (Decor): a pointed head,
        lead cames across the opening so that the storm shows between them, and a few lit panes of old glass."""
        p = Picture(48, 96, (24, 90))
        spring = -52                                                            # where the head begins
        head = (np.hypot(p.x + 16, p.y - spring) < 32) & (np.hypot(p.x - 16, p.y - spring) < 32) & (p.y < spring)
        opening = ((np.abs(p.x) < 16) & (p.y > spring) & (p.y < 0)) | head
        outer = (np.hypot(p.x + 21, p.y - spring) < 42) & (np.hypot(p.x - 21, p.y - spring) < 42) & (p.y <= spring)
        outer |= (np.abs(p.x) < 21) & (p.y > spring) & (p.y < 2)
        frame = outer & ~opening
        frame |= (np.abs(p.x) < 17) & (p.y > -81) & (p.y < 0) & ~opening   # the bay's corners, filled in stone
        p.fill(frame, 'd')
        p.fill(frame & (p.x < 0), 's', .5)
        came = opening & ((np.abs((p.x + p.y * .5) % 8) < .7) | (np.abs((p.x - p.y * .5) % 8) < .7))
        p.fill(came, 'k')
        p.fill(opening & (np.abs(p.x) < .9), 'd')                              # the mullion
        for x, y, ink in ((-9, -50, 'r'), (7, -30, 'Y'), (-5, -14, 'g'), (9, -58, 'b')):
            p.fill(opening & ~came & (np.abs(p.x - x) < 3) & (np.abs(p.y - y) < 3), ink, .5)
        p.box(-22, -2, 44, 4, 'd')                                              # the sill
        p.box(-22, -2, 44, 1, 's')
        return p.outline()

    def prop_torch(self, rng):
        """A pitch torch in an iron bracket on the wall, hung by its bracket's foot (Decor): the chambers'
        own light."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(32, 44, (16, 44))
            glow(p, 0, -30, 16 + f % 2, 'n', .12)
            p.stamp('.dsd. ..d.. ..d..', -2, -5)
            p.line((0, -6), (0, -16), 'd')
            p.line((-4, -16), (4, -16), 's')
            p.limb([(0, -16), (1, -24)], [1.5, 2.2], 'kn', edge=False)
            p.put(flames(7, 12, seed=f)[f], 1, -24)
            frames.append(shine(p))
        return frames

    def prop_tapestry(self, rng):
        """A faded hunting tapestry on a pole, hung by its lower edge (Decor): a stag fleeing hounds under dark
        trees, all gone to the colour of dust."""
        p = Picture(56, 72, (28, 72))
        cloth = (np.abs(p.x) < 26) & (p.y > -68) & (p.y < -4)
        p.fill(cloth, 'k')
        p.fill(cloth, 'n', .25)
        p.fill(cloth & ((np.abs(p.x) > 22) | (p.y > -9) | (p.y < -63)), 'r', .5)     # the border
        for x in (-14, 2, 16):                                                       # the trees
            p.fill(cloth & (np.hypot(p.x - x, p.y + 46) < 8), 'g', .25)
            p.box(x - 1, -40, 2, 18, 'n', .5)
        p.fill(cloth & (np.hypot((p.x + 6) / 6, (p.y + 20) / 3) < 1), 's', .5)      # the stag
        p.stamp('s.s .s.', -12, -26)
        for x in (8, 16):
            p.fill(cloth & (np.hypot((p.x - x) / 4, (p.y + 17) / 2) < 1), 'd')       # the hounds
        p.box(-28, -70, 56, 3, 'n')
        p.box(-28, -70, 56, 1, 'Y', .5)
        for x in range(-24, 26, 5):
            p.stamp('r r', x, -4)                                                    # the fringe
        return p.outline()


THEME = Chambers()
