"""The drowned town's houses from within: floors of worn boards, walls of grey plaster on lath gone to damp and
falling away in patches, a skirting board along the foot with the flood's mark over it, beams under the floors
above. What the families left: a kitchen dresser with its plates, an iron bedstead, a hearth gone cold."""
import numpy as np

from mkart import Picture
from mkroom.themes import S
from town.base import TownTheme, brackets, flood_stain


def boards(p, v, y0=0, h=16):
    """Floorboards seen end on, in courses: dark brown, a lit edge on each, a nail head here and there."""
    for row, y in enumerate(range(y0, y0 + h, 4)):
        p.box(-.01, y + .01, 16.02, 3.98, 'n', .5 if row else .75)
        p.box(-.01, y + .01, 16.02, 1, 'R' if row == 0 else 'n', .5 if row == 0 else 1)
        p.box(((5 + 7 * row + 3 * v) % 14) + .01, y + .01, 1, 3.98, 'k')     # the butt joint between boards


class House(TownTheme):
    name = 'town_house'
    NIGHT = False
    PROPS = ('dresser', 'bedstead', 'hearth', 'rack')

    def top(self, p, v, m):
        """The floor: a course of boards over its joist, the top one lit and scuffed."""
        p.box(-.01, -.01, 16.02, 8.02, 'k')
        boards(p, v, 0, 8)
        p.box(-.01, -.01, 16.02, 1.02, 's', .5)
        if v == 1:
            p.box(9, 2, 3, 1, 'k')                      # a knot worn into a hole

    def under(self, p, v):
        """The ceiling under a floor: lath and plaster sagging between the joists, a joist's end in some."""
        p.box(-1, 10, 18, 6, 'k')
        p.box(-1, 10, 18, 2, 'd', .5)
        p.box(-1, 12, 18, 1, 's', .25)
        if v % 2 == 0:
            p.box(6, 10, 4, 6, 'n', .75)
            p.box(6, 10, 4, 1, 'R', .5)

    def side(self, p, v, right):
        """A timber corner post down the wall's edge, its face lit."""
        x = 12 if right else 0
        p.box(x - .01, -1, 4.02, 18, 'k')
        p.box((13 if right else 1) - .01, -1, 2.02, 18, 'n', .75)
        p.box((13 if right else 1) - .01, (4 + 5 * v) % 16, 2.02, 1, 'k')

    def plank(self, p, where, v):
        """A shelf or a landing of boards on iron brackets."""
        p.box(-.01, -.01, 16.02, 6.02, 'k')
        boards(p, v, 0, 4)
        p.box(-.01, -.01, 16.02, 1.02, 's', .5)
        if where != 'mid':
            brackets(p, where, 6)

    def back(self, p, m, v):
        """Grey plaster over the lath, damp and dim; in some tiles it has fallen away to the laths, in some a
        brown stain has run down from the floor above; along the foot a skirting board with the flood's mark."""
        p.box(0, 0, 16, 16, 'k')
        p.box(-.01, -.01, 16.02, 16.02, 'd', .25)
        if v == 1:                                       # the plaster fallen: the laths behind
            for y in range(3, 13, 3):
                p.box(2, y, 11, 1.5, 'n', .5)
        elif v == 2:                                     # a damp run
            p.fill(np.abs(p.x - 8 - np.sin(p.y * .5) * 1.5) < 2, 'n', .25)
        elif v == 3:
            p.box(4, 5, 1, 1, 's', .5)                   # a nail left where a picture hung
        if m & S:
            p.box(-.01, 12, 16.02, 4.02, 'n', .5)
            p.box(-.01, 12, 16.02, 1, 'n')
            flood_stain(p, 8)

    # Props -------------------------------------------------------------------------------------------------

    def prop_dresser(self, rng):
        """A kitchen dresser against the wall: a cupboard below with two doors, shelves of plates above, one
        plate fallen and broken at its foot."""
        p = Picture(48, 64, (24, 64))
        p.box(-20, -40, 40, 40, 'k')
        p.box(-19, -39, 38, 38, 'n', .75)
        p.box(-18, -26, 17, 24, 'n')                     # the cupboard's doors
        p.box(1, -26, 17, 24, 'n')
        p.box(-18, -26, 17, 1, 'R', .5)
        p.box(1, -26, 17, 1, 'R', .5)
        p.box(-3, -15, 1, 2, 's')
        p.box(2, -15, 1, 2, 's')
        p.box(-22, -28, 44, 3, 'n')                      # the worktop
        p.box(-22, -28, 44, 1, 'R')
        p.box(-18, -62, 36, 34, 'k')                     # the rack of shelves over it
        p.box(-17, -61, 34, 32, 'n', .25)
        for y in (-54, -43, -32):
            p.box(-18, y, 36, 2, 'n')
            for k, x in enumerate(range(-14, 16, 8)):
                if (k + y) % 5 == 0:
                    continue                             # a plate gone
                plate = np.hypot(p.x - x, (p.y - (y - 4)) * 1.2) < 3.5
                p.fill(plate, 'B' if k % 2 else 's')
                p.fill(np.hypot(p.x - x, (p.y - (y - 4)) * 1.2) < 1.5, 'b')
        p.box(-20, -64, 40, 2, 'n')
        p.box(10, -2, 4, 2, 's')                         # the broken plate
        p.box(15, -1, 2, 1, 'B')
        return [p.outline()]

    def prop_bedstead(self, rng):
        """An iron bedstead, its brass knobs dull, the mattress sagging and the blanket thrown back."""
        p = Picture(64, 40, (32, 40))
        for x in (-28, 27):                              # the head and the foot
            p.box(x - 1, -34 if x < 0 else -26, 2, 34 if x < 0 else 26, 'd')
            p.box(x - 2, -36 if x < 0 else -28, 4, 3, 'Y', .5)
        for x in range(-25, -16, 3):
            p.box(x, -32, 1, 18, 'd', .75)
        p.box(-28, -33, 8, 1, 'd')
        p.box(-27, -15, 54, 3, 'd')                      # the frame
        p.fill((p.y > -21 - np.sin((p.x + 27) / 54 * np.pi) * -2) & (p.y < -14) & (np.abs(p.x) < 26), 's', .5)
        p.box(-24, -22, 10, 4, 'W', .5)                  # the pillow
        p.fill((p.y > -22 + (p.x + 4) * .1) & (p.y < -15) & (p.x > -4) & (p.x < 26), 'r', .75)  # the blanket
        p.box(-4, -21, 30, 1, 'R', .5)
        for x in (-26, 25):
            p.box(x - 1, -12, 2, 12, 'd')                # the legs
        return [p.outline()]

    def prop_rack(self, rng):
        """A warehouse rack of rough timber against the wall, standing on its feet: three shelves of what was
        never fetched, crates, sacks gone slack and a coil of rope, the middle shelf sagging. Two loads."""
        frames = []
        for look in range(2):
            p = Picture(64, 88, (32, 88))
            for x in (-30, 27):                          # the uprights
                p.box(x, -86, 3, 86, 'n')
                p.box(x, -86, 1, 86, 'R', .5)
            p.line((-27, -84), (26, -44), 'k')           # the brace across its back
            for k, y in enumerate((-60, -32, -4)):
                sag = 2 if k == 1 else 0
                p.fill((np.abs(p.x) < 29) & (p.y >= y - 3 + sag * np.cos(p.x / 29 * np.pi / 2)) &
                       (p.y < y + sag * np.cos(p.x / 29 * np.pi / 2)), 'n')
                p.box(-29, y - 3, 58, 1, 'R', .5)
            for k, (x, y, what) in enumerate(((-24, -63, 'crate'), (0, -63, 'sack'), (16, -63, 'rope'),
                                              (-20, -35, 'sack'), (2, -35, 'crate'), (-24, -7, 'crate'),
                                              (-2, -7, 'crate'), (18, -7, 'sack'))):
                if (k + look) % 4 == 3:
                    continue                             # a space cleared
                if what == 'crate':
                    p.box(x, y - 18, 18, 18, 'k')
                    p.box(x + 1, y - 17, 16, 16, 'n', .75)
                    p.line((x + 1, y - 17), (x + 16, y - 2), 'n')
                    p.box(x + 1, y - 17, 16, 1, 'R', .5)
                elif what == 'sack':
                    p.ball((x + 6, y - 8), 7, 8, 'ns', edge=False, dither=.5)
                    p.box(x + 5, y - 17, 3, 2, 'd')
                else:
                    ring = np.hypot(p.x - x - 5, p.y - y + 6)
                    p.fill((ring > 2.5) & (ring < 5.5), 'Y', .5)
            frames.append(p.outline())
        return frames

    def prop_hearth(self, rng):
        """A brick chimney breast with a cold hearth: a black iron grate of dead coals under a mantel shelf that
        still holds a clock and a candlestick."""
        p = Picture(64, 96, (32, 96))
        for y in range(-96, 0, 4):                       # the breast's brick, lit down its edges
            shift = 4 if (y // 4) % 2 else 0
            for x in range(-28 + shift - 8, 28, 8):
                lo, hi = max(x, -28), min(x + 7, 28)
                if hi > lo:
                    p.box(lo, y + .01, hi - lo, 2.98, 'r' if abs(x) > 20 else 'n', .5)
        p.box(-32, -46, 64, 4, 'n')                      # the mantel
        p.box(-32, -46, 64, 1, 'R')
        p.box(-18, -40, 36, 40, 'k')                     # the opening
        p.fill(p.inside([(-18, -40), (18, -40), (14, -34), (-14, -34)]), 'd', .5)
        p.box(-12, -12, 24, 8, 'd')                      # the grate
        for x in range(-11, 12, 3):
            p.box(x, -12, 1, 8, 'k')
        p.box(-10, -14, 20, 3, 'd', .5)                  # cold coals, a last ember in them
        p.box(2, -13, 1, 1, 'r')
        p.box(-26, -58, 10, 12, 'n')                     # the clock, stopped
        p.fill(np.hypot(p.x + 21, p.y + 53) < 3.5, 's')
        p.box(-21, -56, 1, 3, 'k')
        p.box(-21, -53, 3, 1, 'k')
        p.box(18, -56, 4, 2, 'd')                        # the candlestick
        p.box(19, -64, 2, 8, 'd')
        p.box(19, -70, 2, 6, 'W', .75)
        return [p.outline()]


THEME = House()
