"""The drowned town's streets at night: terraces of dark red brick and jettied timber houses, most windows
dark, a few still lit behind their curtains; shop signs on their brackets, doors up a step, torn awnings,
balconies and fire escapes; gas lamps along wet setts, the flood's high-water mark on every wall; fences,
crates, bins and dead trees. Ledges read as slate eaves on iron brackets, their legs as builders' scaffold."""
import random

import numpy as np

from mkart import Picture
from mkroom.themes import S
from town.base import (FLAME_FRAMES, TownTheme, bare_branches, brackets, flood_stain, iron_ladder, lantern_head,
                       night_sky, red_brick, roofline, shine, tube_post, window)


class Street(TownTheme):
    name = 'town_street'
    BACKDROPS = ('wall', 'sky', 'far', 'near')
    PROPS = ('brick_house', 'timber_house', 'window', 'shop_sign', 'door', 'awning', 'balcony', 'street_lamp',
             'fire_escape', 'puddle', 'flood_line', 'fence', 'crates', 'bins', 'dead_tree')
    FLAMES = ('street_lamp',)

    def plank(self, p, where, v):
        """Slate eaves: a lead flashing lit along the top, two rows of slates, a gutter under them, an iron
        bracket under each end."""
        p.box(-.01, -.01, 16.02, 9.02, 'k')
        p.box(-.01, -.01, 16.02, 2.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        for row, y in enumerate((2, 5)):
            for x in range(-4 + (row * 3 + v * 2) % 6, 16, 6):
                p.box(x + .5, y + .01, 5, 2.5, 'b')
                p.box(x + .5, y + .01, 5, 1, 'B', .25)
        p.box(-.01, 7.5, 16.02, 1.5, 'd')
        brackets(p, where, 9)

    def post(self, p, kind):
        """A scaffold pole of iron tube, a clamp every few feet, a brace off to the side under each end."""
        tube_post(p)
        if kind != 'mid':
            p.box(5, 1, 6, 3, 'k')
            p.box(6, 1.5, 4, 2, 's')
            s = 1 if kind == 'left' else -1
            p.fill((np.abs(p.y - 4 - (p.x - 8) * s * 1.2) < .8) & (p.x * s > 8 * s), 'd')

    def ladder(self, p, top):
        iron_ladder(p, 'd', 's')

    def back(self, p, m, v):
        """A house front far behind the play: brick sunk into the dark, the flood's mark along its foot."""
        red_brick(p, .25, v)
        if m & S:
            flood_stain(p, 10)

    def backdrop_sky(self):
        return night_sky(384, 216, 'town sky')

    def backdrop_far(self):
        return roofline(448, 216, 'town far', 160, 'b', 'b', .06, scale=.7)

    def backdrop_near(self):
        return roofline(576, 216, 'town near', 182, 'b', 'B', .14)

    # Props -------------------------------------------------------------------------------------------------

    def prop_brick_house(self, rng):
        """A brick house front standing on the street (Decor), its stone quoins and cornice, a parapet over
        it; in look 0 a shop on the ground floor, its window lit and its sign board over it, in look 1 a
        terrace of two storeys over a door; the flood's mark a man's height up."""
        looks = []
        for look in range(2):
            rng = random.Random(f'brick house {look}')
            p = Picture(112, 160, (56, 160))
            brickwork = p.inside([(-52, 0), (-52, -148), (52, -148), (52, 0)])
            p.fill(brickwork, 'k')
            for y in range(-148, 0, 4):
                shift = 4 if (y // 4) % 2 else 0
                for x in range(-52 + shift - 8, 52, 8):
                    p.box(max(x, -52) + .01, y + .01, min(7, 52 - x), 3, 'r', .5)
                    p.box(max(x, -52) + .01, y + .01, min(7, 52 - x), 1, 'n', .5)
            for qx in (-52, 46):                                          # quoins up both corners
                for i, y in enumerate(range(-148, 0, 8)):
                    w = 6 if i % 2 else 4
                    p.box(qx if qx < 0 else 52 - w, y, w, 7, 'd')
                    p.box(qx if qx < 0 else 52 - w, y, w, 1, 's', .5)
            p.box(-55, -154, 110, 6, 'd')                                # cornice and parapet
            p.box(-55, -154, 110, 1, 's')
            p.box(-55, -149, 110, 1, 'k')
            for y, row in ((-136, ('dark', 'lit', 'dark')), (-96, ('dark', 'boarded', 'lit'))):
                for k, x in enumerate((-38, -10, 18)):
                    window(p, x, y, 20, 28, row[(k + look) % 3], seed=(look, x, y))
            if look == 0:                                                 # the shop front
                p.box(-48, -62, 96, 10, 'k')
                p.box(-47, -61, 94, 8, 'g', .5)                           # its board, paint gone green
                p.box(-47, -61, 94, 1, 'G', .25)
                for x in range(-40, 44, 8):
                    p.box(x, -59, 4, 4, 'Y', .25)                         # the letters, gone to ghosts
                p.box(-48, -50, 60, 42, 'k')
                p.box(-46, -48, 56, 38, 'n')
                p.box(-46, -48, 56, 38, 'Y', .5)
                for x in (-32, -18, -4):
                    p.box(x, -48, 1, 38, 'k')
                for x in (-42, -28, -14, 0):                              # goods left on the shelves
                    p.box(x, -24, 6, 6, rng.choice('dnr'))
                p.box(-46, -20, 56, 1, 'k')
                p.box(18, -50, 26, 50, 'k')                              # the shop's door
                p.box(20, -48, 22, 48, 'g', .5)
                p.box(20, -48, 22, 1, 'G', .25)
                p.box(22, -44, 18, 16, 'b', .25)
                p.box(37, -24, 2, 2, 'Y')
            else:
                p.box(-14, -56, 28, 56, 'k')                              # a front door up a step, a fanlight
                p.box(-12, -54, 24, 54, 'r', .75)
                p.box(-12, -54, 24, 1, 'R', .25)
                for y in (-50, -30):
                    p.box(-9, y, 8, 16, 'k', .5)
                    p.box(1, y, 8, 16, 'k', .5)
                p.ball((0, -58), 12, 7, 'kn', edge=False)
                p.fill((np.hypot(p.x, (p.y + 58) * 1.7) < 10) & (p.y < -58), 'Y', .5)
                p.box(-18, -4, 36, 4, 'd')
                p.box(-18, -4, 36, 1, 's')
                for x in (-38, 18):
                    window(p, x, -50, 20, 28, 'dark' if x < 0 else 'lit', seed=(look, x))
            flood_stain(p, -40, 'g', .75)
            p.fill((p.y > -40) & (p.bayer < .12) & brickwork, 'g')       # slime below the mark
            looks.append(p.outline())
        return looks

    def prop_timber_house(self, rng):
        """A jettied timber house (Decor): a brick ground floor, two storeys of black beams and pale plaster
        over it, each jutting out over the one below, under a steep gable of slates. Look 1 is leaning and
        its windows all dark."""
        looks = []
        for look in range(2):
            p = Picture(104, 184, (52, 184))
            lean = .04 * look
            floors = ((40, 0, 40), (44, -40, 48), (48, -88, 50))          # (half width, bottom, height)
            for i, (half, bottom, height) in enumerate(floors):
                top = bottom - height
                dx = lean * top
                face = p.inside([(-half + dx, bottom), (-half + dx, top), (half + dx, top), (half + dx, bottom)])
                p.fill(face, 'k')
                if i == 0:
                    for y in range(int(top), bottom, 4):
                        for x in range(-half - 8 + (4 if (y // 4) % 2 else 0), half, 8):
                            p.box(max(x, -half) + dx, y + .01, min(7, half - x), 3, 'r', .5)
                            p.box(max(x, -half) + dx, y + .01, min(7, half - x), 1, 'n', .5)
                    p.box(-10 + dx, top + 6, 20, 34, 'k')                 # its door, boarded
                    for y in range(int(top) + 8, bottom, 6):
                        p.box(-9 + dx, y, 18, 4, 'n')
                        p.box(-9 + dx, y, 18, 1, 'Y', .25)
                    window(p, -34 + dx, top + 10, 16, 20, 'dark', seed=(look, i))
                    window(p, 18 + dx, top + 10, 16, 20, 'lit' if look == 0 else 'dark', seed=(look, i, 1))
                    continue
                p.fill(face, 'd', .5)                                   # plaster, blue in the moonlight
                p.fill(face & (p.x > dx), 'b', .25)
                beams = np.zeros(p.px.shape, bool)
                for x in range(-half, half + 1, 12):                    # studs
                    beams |= face & (np.abs(p.x - x - dx - 1) < 1.6)
                for y in (top, bottom - 3):
                    beams |= face & (p.y > y) & (p.y < y + 3)
                for x in range(-half, half - 11, 24):                   # braces
                    beams |= face & (np.abs((p.y - top) - (p.x - x - dx) * height / 12) < 2) & (p.x > x + dx) \
                        & (p.x < x + 12 + dx)
                p.fill(beams, 'k')
                p.fill(beams, 'n', .5)
                p.fill(beams & ~np.roll(beams, 1, 1), 'n')              # the moon on each beam's edge
                for k, x in enumerate((-30, 10)):
                    lit = look == 0 and (i + k) % 2 == 1
                    window(p, x + dx, top + 10, 20, height - 20, 'lit' if lit else 'dark', seed=(look, i, k))
                p.box(-half - 2 + dx, bottom - 1, 2 * half + 4, 3, 'k')  # the jetty's shadow
            dx = lean * -138
            roof = p.inside([(-52 + dx, -138), (dx, -182), (52 + dx, -138)])
            p.fill(roof, 'k')
            p.fill(roof & ((p.y + 138) % 4 < 3) & ((p.x + (p.y // 4) % 2 * 3) % 6 < 5), 'b', .5)
            p.fill(roof & (p.x > dx) & ((p.y + 138) % 4 < 1), 'B', .5)      # the moon on the slates' lips
            p.fill(roof & ~np.roll(roof, 1, 0), 's', .5)
            p.box(14 + dx, -172, 8, 18, 'd')                             # a chimney stack
            p.box(13 + dx, -174, 10, 3, 's')
            flood_stain(p, -30, 'g', .75)
            looks.append(p.outline())
        return looks

    def prop_window(self, rng):
        """A window on its own (Decor), standing on its sill: lit, dark or boarded."""
        frames = []
        for look in ('lit', 'dark', 'boarded'):
            p = Picture(28, 40, (14, 40))
            window(p, -10, -34, 20, 30, look, seed=look)
            frames.append(p.outline())
        return frames

    def prop_shop_sign(self, rng):
        """A painted sign hung from a scrolled iron bracket, hung from its origin on the wall (Decor): a boot,
        a key, a tankard or a pair of shears in gilt on a flaking board."""
        marks = ('..YYY. ..YYY. ..YYY. ..YYY. YYYYY. YYYYYY',
                 '.YYY.... Y...YYYY Y.Y.Y.Y. .YYY....',
                 '.YYYY. YYYYYY Y.YYY.Y Y.YYY.Y Y.YYY.Y .YYYY.',
                 'Y....Y .Y..Y. ..YY.. .Y..Y. YY..YY')
        frames = []
        for mark in marks:
            p = Picture(40, 36, (4, 0))
            p.box(-2, 0, 3, 6, 'k')
            p.box(-1, 1, 30, 2, 'd')
            p.box(-1, 1, 30, 1, 's')
            p.limb([(0, 3), (6, 10), (14, 4)], [1, .8, .6], 'kd', edge=False)
            for x in (6, 24):
                p.line((x, 3), (x, 9), 'd')
            p.box(2, 9, 26, 20, 'k')
            p.box(3, 10, 24, 18, rng.choice('rgb'), .75)
            p.box(3, 10, 24, 1, 's', .5)
            p.stamp(mark, 10, 14)
            p.fill((p.x > 3) & (p.x < 27) & (p.y > 10) & (p.y < 28) & (p.bayer > .85), 'k')   # the paint flaking
            frames.append(p.outline())
        return frames

    def prop_door(self, rng):
        """A front door up a stone step (Decor): panelled, under a fanlight; in look 1 boarded up."""
        frames = []
        for look in range(2):
            p = Picture(36, 60, (18, 60))
            p.box(-15, -58, 30, 58, 'd')
            p.box(-15, -58, 30, 1, 's')
            p.box(-12, -48, 24, 46, 'k')
            p.box(-11, -47, 22, 45, 'g' if look else 'r', .75)
            p.box(-11, -47, 22, 1, 'G' if look else 'R', .25)
            p.box(-11, -56, 22, 7, 'k')
            p.fill((p.y > -56) & (p.y < -49) & (np.abs(p.x) < 10) & (p.x % 4 < 1), 'd')
            p.box(-10, -55, 20, 5, 'Y' if not look else 'b', .25)
            for y in (-43, -24):
                p.box(-8, y, 6, 15, 'k', .5)
                p.box(2, y, 6, 15, 'k', .5)
            p.box(6, -26, 2, 2, 'Y')
            if look:
                for k, y in enumerate((-44, -30, -16)):
                    p.fill((np.abs(p.y - y - p.x * (.15 if k % 2 else -.12)) < 2) & (np.abs(p.x) < 14), 'n')
            p.box(-17, -3, 34, 3, 'd')
            p.box(-17, -3, 34, 1, 's')
            frames.append(p.outline())
        return frames

    def prop_awning(self, rng):
        """A shop's canvas awning hung from its origin under a fascia (Decor): red and cream stripes, torn
        along its scalloped edge and sagging where a stay has gone."""
        p = Picture(72, 28, (36, 0))
        p.box(-34, 0, 68, 3, 'd')
        p.box(-34, 0, 68, 1, 's')
        sag = 3 * np.exp(-((p.x - 14) / 12) ** 2)
        canvas = (np.abs(p.x) < 33) & (p.y > 2) & (p.y < 16 + sag + (p.x + 33) * .04)
        p.fill(canvas, 'r')
        p.fill(canvas & ((p.x + 34) % 12 < 6), 's', .5)
        p.fill(canvas & (p.y < 6), 'k', .25)
        scallop = (np.abs(p.x) < 33) & (p.y >= 16 + sag + (p.x + 33) * .04) & \
            (p.y < 19 + sag + (p.x + 33) * .04 - np.abs((p.x + 34) % 6 - 3) * .6)
        p.fill(scallop, 'r')
        p.fill(scallop & ((p.x + 34) % 12 < 6), 's', .5)
        tear = (np.abs(p.x + 12) < 4 - (p.y - 8) * .3) & (p.y > 8)
        p.px[tear & p.solid()] = 255
        for x in (-30, 30):
            p.line((x, 2), (x * .9, 16), 'k')
        return p.outline()

    def prop_balcony(self, rng):
        """An iron balcony on its slab (Decor), standing on its origin: railings with a scroll in each panel,
        two brackets under the slab, a pot with a dead plant."""
        p = Picture(64, 40, (32, 28))
        p.box(-30, -2, 60, 4, 'd')
        p.box(-30, -2, 60, 1, 's')
        p.box(-30, -22, 60, 2, 'd')
        p.box(-30, -22, 60, 1, 's', .5)
        for x in range(-28, 30, 4):
            p.box(x, -20, 1, 18, 'd')
        for x in (-20, 0, 20):
            p.fill(np.abs(np.hypot(p.x - x, p.y + 11) - 4) < .7, 'd')
        for x in (-22, 22):
            p.limb([(x, 2), (x - 2 * np.sign(x), 8), (x - 8 * np.sign(x), 10)], [1.2, 1, .7], 'kd', edge=False)
        p.box(14, -30, 8, 8, 'n')
        p.box(14, -30, 8, 1, 'Y', .25)
        p.limb([(18, -30), (16, -36), (12, -38)], [.8, .6, .5], 'kn', edge=False)
        return p.outline()

    def prop_street_lamp(self, rng):
        """A gas lamp on a cast-iron post by the kerb, its flame trembling, a ladder bar under its head."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(48, 92, (24, 92))
            p.box(-5, -6, 10, 6, 'd')
            p.box(-5, -6, 10, 1, 's')
            p.box(-3, -10, 6, 4, 'd')
            p.box(-1.5, -68, 3, 58, 'd')
            p.box(-1.5, -68, 1, 58, 's', .5)
            p.box(-3, -40, 6, 2, 'd')
            p.box(-7, -67, 14, 2, 'd')
            lantern_head(p, 0, -68, f)
            frames.append(shine(p))
        return frames

    def prop_fire_escape(self, rng):
        """An iron fire escape (Decor), standing on its origin: two landings on brackets with their rails,
        flights of steps zig-zagging between them, the lowest ladder drawn up."""
        p = Picture(72, 152, (36, 152))
        for y in (-148, -84):
            p.box(-32, y, 64, 3, 'd')
            p.box(-32, y, 64, 1, 's')
            p.box(-32, y - 14, 64, 1, 'd')
            for x in range(-32, 33, 8):
                p.box(x, y - 14, 1, 14, 'd')
            for x in (-26, 26):
                p.line((x, y + 3), (x + (6 if x < 0 else -6), y + 10), 'd')
        for top, bottom, left in ((-148, -84, True), (-84, -20, False)):
            a, b = (-28, 28) if left else (28, -28)
            for k in range(0, 9):
                t = k / 8
                x, y = a + (b - a) * t, top + 3 + (bottom - top - 3) * t
                p.box(x - 3, y, 6, 1.5, 'd')
                p.dot(x - 2, y, 's')
            p.line((a, top + 3), (b, bottom), 'd')
            p.line((a, top - 10), (b, bottom - 13), 'd')
        for x in (-24, -14):
            p.box(x, -20, 1, 16, 'd')
        for y in range(-20, -4, 4):
            p.box(-24, y, 11, 1, 'd')
        return p.outline()

    def prop_puddle(self, rng):
        """Water standing on the setts (Props), lying over the street's top from its origin: black water with
        the moon's glints and a ring where a drip falls."""
        p = Picture(56, 6, (28, 0))
        water = np.hypot(p.x / 26, (p.y - 2) / 2.5) < 1
        p.fill(water, 'b')
        p.fill(water & (p.bayer < .25), 'k')
        p.fill(water & (np.abs(p.y - 1.5) < .6) & (np.sin(p.x * .5) > .3), 'B')
        p.fill(water & (np.abs(p.y - 2.5) < .6) & (np.sin(p.x * .5 + 2) > .7), 'C')
        p.fill(np.abs(np.hypot((p.x - 10) / 2, p.y - 2) - 2) < .5, 'C')     # a ring where a drip falls
        return p

    def prop_flood_line(self, rng):
        """The flood's high-water mark along a wall (Decor), 128 px of slime and tidewrack."""
        p = Picture(128, 14, (64, 14))
        band = np.abs(p.y + 7 - 1.2 * np.sin(p.x * .11) - .6 * np.sin(p.x * .37)) < 2
        p.fill(band, 'g', .5)
        p.fill(band & (p.bayer < .2), 'G')
        p.fill((p.y > -7 + 1.2 * np.sin(p.x * .11)) & (p.y < 0), 'g', .12)
        for x in range(-60, 60, 13):
            p.dot(x, -7 + 1.2 * np.sin(x * .11) + 2, 'n')
        return p

    def prop_fence(self, rng):
        """A paling fence of weathered boards on two rails, boards missing and one hanging by a nail."""
        p = Picture(72, 40, (36, 40))
        p.box(-34, -28, 68, 3, 'n')
        p.box(-34, -10, 68, 3, 'n')
        p.box(-34, -28, 68, 1, 'Y', .25)
        for i, x in enumerate(range(-34, 34, 6)):
            if i in (4, 9):
                continue
            h = 32 + (i * 7) % 5
            tilt = 4 if i == 6 else 0
            board = p.inside([(x, 0), (x + tilt, -h), (x + 2 + tilt, -h - 2), (x + 5 + tilt, -h), (x + 5, 0)])
            p.fill(board, 'k')
            p.fill(board, 'n', .75)                                      # weathered dark in the wet
            p.box(x, -h, 1, h, 'Y', .25)
            p.box(x + 4, -h, 1, h, 'k', .5)
        p.fill((p.y > -6) & (p.bayer < .5), 'g')
        return p.outline()

    def prop_crates(self, rng):
        """Crates washed up and stacked where they lay: two below, one tipped over them."""
        p = Picture(56, 44, (28, 44))

        def crate(x, y, s, tilt=0):
            body = p.inside([(x, y), (x + s + tilt, y - tilt * .4), (x + s + tilt * .6, y - s),
                             (x - tilt * .4, y - s + tilt * .4)])
            p.fill(body, 'k')
            p.fill(body, 'n', .75)
            p.fill(body & ((p.y - y) % 6 < 1), 'k', .5)
            p.fill(body & ((np.abs(p.x - x - 1) < 1.5) | (np.abs(p.x - x - s + 1) < 1.5)), 'n')
            p.fill(body & (np.abs(p.y - y + s / 2 - (p.x - x - s / 2) * .9) < 1.3), 'n')
            p.fill(body & (np.abs(p.x - x - 1) < .5), 'Y', .5)

        crate(-26, 0, 24)
        crate(1, 0, 22)
        crate(-13, -24, 18, 3)
        p.fill((p.y > -5) & p.solid() & (p.bayer < .25), 'g')
        return p.outline()

    def prop_bins(self, rng):
        """Two dustbins of ribbed zinc, one lid off and leaning, a sack slumped against them."""
        p = Picture(48, 32, (24, 32))
        for x, h in ((-12, 24), (6, 22)):
            body = (np.abs(p.x - x) < 7 - (p.y + h) * -.02) & (p.y > -h) & (p.y < 0)
            p.shade(body, (p.x - x) / 8, np.zeros_like(p.x), 'kdds', edge=False)
            p.fill(body & ((p.y + h) % 5 < 1), 'k')
        p.box(-20, -27, 16, 3, 'd')
        p.box(-20, -27, 16, 1, 's')
        p.box(-13, -29, 2, 2, 'd')
        p.ball((18, -5), 7, 5, 'kgg', edge=False, dither=.5)
        p.fill(p.inside([(10, -8), (14, -18), (17, -10)]), 'd')               # the lid off, against the bin
        return p.outline()

    def prop_dead_tree(self, rng):
        """A street tree drowned and dead, its bark black, a ring of iron railing round its foot."""
        p = Picture(80, 112, (40, 112))
        bare_branches(p, (0, 0), 88, 28, 'street tree')
        p.box(-10, -8, 20, 1, 'd')
        for x in range(-10, 11, 4):
            p.box(x, -10, 1, 10, 'd')
        return p.outline()


THEME = Street()
