"""What every part of the Burial Grounds shares: its materials (weathered stone, grave earth, bone, wet slate,
scorched rock), its grave furniture (headstones, coffins, skulls, candles), and a theme class on the house's
build and bake, so that the graveyard's terrain has a surface on top, a shadowed underside, trims at the sides
and depth that sinks into the dark. A theme names its materials, paints its far wall and its props.

Out of doors (the cemetery) the sky is the graveyard's own parallax sky, placed by the theme's dressing; under
ground every theme shows its own far wall, dark and low in contrast."""
import random

import numpy as np

from mkart import Picture, noise
from mansion.base import FLAME_FRAMES, MansionTheme, candle, courses, far_masonry, flames, glow, rubble, shine  # noqa: F401


# Materials ---------------------------------------------------------------------------------------------

def earth(p, density, v, face='n', stone='d'):
    """Grave earth: dark soil dithered into the black, with buried stones and a root or a bone in it."""
    p.box(0, 0, 16, 16, 'k')
    p.box(-.01, -.01, 16.02, 16.02, face, density * .5)
    rng = random.Random(v * 7 + 3)
    if density > .45:
        for _ in range(2):
            x, y = rng.randrange(1, 13), rng.randrange(2, 13)
            p.box(x, y, 3, 2, stone)
            p.box(x, y, 3, 1, 's', .5)
        if v == 3:
            p.stamp('W.W .W. W.W', 9, 9)    # a knuckle of bone


def slabs(p, density, v, face='d', lit='s', moss=None):
    """Big weathered slabs in one course, cracked, moss in some joints."""
    courses(p, [(0, 16, ((0, 10), (6,), (3, 12), (9,))[v % 4])], face, density, lit, v)
    if moss and density > .45:
        for x in range(0, 16, 3 + v):
            p.box(x, 14, 2, 2, moss, .5)


def bones_wall(p, density, v, bone='s', lit='W'):
    """Skulls and long bones stacked in courses, the skulls' sockets black. Away from the air, and on back
    walls, the bones sink to dark grey and then into the black."""
    p.box(0, 0, 16, 16, 'k')
    if density < .45:
        bone, lit = 'd', 'd'
    elif density < .9:
        bone, lit = 'd', 's'
    for row, y in enumerate((1, 9)):
        shift = (row * 4 + v * 3) % 8
        for x in range(-8 + shift, 16, 8):
            if (x // 8 + row + v) % 3 == 0:
                p.box(x, y + 2, 8, 2, bone, max(density, .5))          # long bones end on
                p.box(x, y + 2, 8, 1, lit, density * .5)
                p.box(x + 1, y + 5, 6, 1, bone, max(density, .5))
            else:
                p.ball((x + 3.5, y + 3), 3.2, 3, 'k' + bone + lit if density >= .45 else 'kd', edge=False, dither=.5)
                if density > .3:
                    p.box(x + 1.5, y + 2, 1.5, 1.5, 'k')
                    p.box(x + 4, y + 2, 1.5, 1.5, 'k')
                    p.box(x + 3, y + 5, 1, 1, 'k')


def headstone(p, x, base, h, w, rng, face='d', lit='s', kind='round'):
    """A headstone standing on `base`: rounded, pointed or a cross; weathered, with a dark inscription."""
    if kind == 'cross':
        p.box(x - 1.5, base - h, 3, h, face)
        p.box(x - w / 2, base - h + 3, w, 3, face)
        p.box(x - 1.5, base - h, 1, h, lit, .5)
        p.box(x - w / 2, base - h + 3, w, 1, lit)
        return
    body = (np.abs(p.x - x) < w / 2) & (p.y > base - h) & (p.y < base)
    if kind == 'round':
        body &= np.hypot(p.x - x, np.minimum(p.y - (base - h + w / 2), 0)) < w / 2
    else:
        body &= p.y > base - h + np.abs(p.x - x) * .8
    p.fill(body, face)
    p.fill(body & (p.x < x - w / 2 + 1.5), lit, .5)
    p.fill(body & ~np.roll(body, 1, 0), lit)
    for k in range(2):
        p.box(x - w / 2 + 2, base - h + w / 2 + 2 + 3 * k, w - 4, 1, 'k', .7)
    p.fill(body & (noise(p.px.shape, rng.random()) < .08), 'k')


class GraveTheme(MansionTheme):
    """A part of the Burial Grounds. The house's machinery paints and bakes it; a graveyard theme sets its
    materials and paints its far wall and props."""
    back_variants = 4

    def body(self, p, density, v):
        rubble(p, density, v)

    def top(self, p, v, m):
        """Worn stone paving, lit at its lip."""
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        joint = (4, 11, 1, 8)[v % 4]
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        p.box(joint, 0, 1, 4, 'k')

    def under(self, p, v):
        p.box(-1, 12, 18, 4, 'k')
        p.box(-1, 11, 18, 1, 'k', .5)

    def side(self, p, v, right):
        x = 15 if right else 0
        p.box(x - .01, -1, 1.02, 18, 'k')
        p.box((13 if right else 1) - .01, -1, 2.02, 18, 'd', .5)

    def plank(self, p, where, v):
        """A stone shelf: a slab on corbels."""
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        p.box(7 + v, 0, 1, 4, 'k')
        if where in ('left', 'single'):
            p.stamp('kdk. kdk. .kk.', 1, 5)
        if where in ('right', 'single'):
            p.stamp('.kdk .kdk .kk.', 11, 5)

    def post(self, p, kind):
        """A stone pier under a shelf's end, laid in courses, a capital where it meets the shelf: the
        graveyard builds its galleries, it does not prop them on sticks."""
        p.box(3, -1, 10, 18, 'k')
        for y in range(0, 16, 8):
            p.box(4, y, 8, 7, 'd')
            p.box(4, y, 2, 7, 's', .5)
            p.box(4, y, 8, 1, 's', .5)
        if kind != 'mid':
            p.box(1, -.01, 14, 4.02, 'k')
            p.box(2, -.01, 12, 3.02, 'd')
            p.box(2, -.01, 12, 1.02, 's')

    def back(self, p, m, v):
        rubble(p, .25, v, face='d', lit='d')
