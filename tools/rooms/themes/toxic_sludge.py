"""The works' flooded basement: concrete sweating in the damp, floors under a film of green sludge, walls of
cast block with the tide line of the flood on them, rusted tanks weeping at their seams, outfalls dribbling
sludge and pipes dripping from the roof. Bulkhead lamps behind green-fouled glass light it."""
import math

import numpy as np

from mkart import noise, Picture
from toxic.base import FLAME_FRAMES, ToxicTheme, cage_lamp, concrete, hazard, pipe_h, rust, tile_face
from mkroom.themes import N, S


class Sludge(ToxicTheme):
    name = 'toxic_sludge'
    PROPS = ToxicTheme.PROPS + ('rusted_tank', 'outfall', 'sludge_heap', 'column', 'bulkhead_lamp', 'drip',
                                'sunk_drums')
    FLAMES = ToxicTheme.FLAMES + ('outfall', 'bulkhead_lamp', 'drip')
    LIGHT, LIGHT_CORE = 'g', 'G'

    def body(self, p, density, v):
        concrete(p, density, v, face='d')
        if density > .45 and v == 3:
            p.fill((p.x > 3) & (p.x < 5) & (noise(p.px.shape, 'seep') < .3), 'g')   # a seep of sludge

    def top(self, p, v, m):
        """Concrete under a film of sludge: a lit green skin on top, drips running into the first joint."""
        p.box(-.01, -.01, 16.02, 3.02, 'k')
        p.box(-.01, -.01, 16.02, 3.02, 'g', .5)
        p.box(-.01, -.01, 16.02, 1.02, 'g')
        p.box(-.01, -.01, 16.02, 1.02, 's', .12)
        for x in range(16):
            run = (x * 7 + v * 5) % 9
            if run > 5:
                p.box(x - .01, 2.99, 1.02, run - 4, 'g', .5)
        p.box(-.01, 6, 16.02, 1, 'k', .5)
        if v == 3:
            p.stamp('.s. s.s', 9, 0)   # a bubble on the film

    def tuft(self, p, v):
        """Lumps of sludge heaped on the floor's top, some with a bubble."""
        if v in (1, 3):
            p.ball((5 + 4 * (v == 3), 15), 4, 2, 'kg', edge=False)
            p.dot(6, 14, 's' if v == 3 else 'g')

    def back(self, p, m, v):
        """Cast blocks, dark and wet; the flood's tide line across some and green-black slime at the foot."""
        concrete(p, .5, v)
        p.box(-.01, 7, 16.02, 1, 'k')
        p.box((4 if v % 2 else 12) - .01, -.01, 1.02, 7.02, 'k')
        p.box((12 if v % 2 else 4) - .01, 7.99, 1.02, 7.02, 'k')
        if v == 1:
            p.box(-.01, 10, 16.02, 1, 'g', .12)
        self.back_trim(p, m, v)

    def back_alt(self, p, m, v):
        """The bays of the old wash rooms: small glazed tiles gone dark, stained by the flood to its tide line."""
        tile_face(p, .12 if v % 2 else .25, v, face='c', lit='b', stain='g')
        p.box(-.01, 10, 16.02, 1, 'g', .25)
        self.back_trim(p, m, v)

    def back_trim(self, p, m, v):
        """A basement wall's top drips from the roof; green-black slime lies along its foot."""
        if m & N:
            p.box(-.01, -.01, 16.02, 4.02, 'k')
            p.box(-.01, 2, 16.02, 1, 'd', .5)
            p.fill((p.y < 8) & (noise(p.px.shape, ('roof drips', v)) < .04), 'g')
        if m & S:
            p.box(-.01, 8, 16.02, 8, 'k')
            p.box(-.01, 9, 16.02, 7, 'g', .12)
            p.box(-.01, 9, 16.02, 1, 'g', .5)

    def backdrop_wall(self):
        """The far end of the basement: a row of arches on squat columns lit at their edges, sludge glowing
        in the bays where it lies, a bulkhead lamp over each bay throwing its pool down the far wall and a
        run of pipe over them."""
        p = Picture(256, 216)
        p.box(0, 0, 256, 216, 'k')
        p.fill((p.x % 24 < 23) & (p.y % 12 < 11), 'b', .12)          # the cast blocks of the far wall
        for x in range(0, 256, 64):
            cx = x + 32
            bay = (np.abs(p.x - cx) < 24) & (p.y > 60) & (p.y < 196)
            bay |= (np.hypot(p.x - cx, p.y - 60) < 24) & (p.y <= 60)
            ring = (np.hypot(p.x - cx, p.y - 60) < 27) & (p.y <= 60) & ~bay
            p.fill(bay, 'k')
            p.fill(ring, 'd', .25)
            p.fill((np.abs(np.abs(p.x - cx) - 25.5) < 1.5) & (p.y > 60) & (p.y < 196), 'd', .25)
            pool = bay & (np.hypot((p.x - cx) / 18, (p.y - 84) / 44) < 1)
            p.fill(pool, 'g', .06)                                     # the lamp's light down the bay
            p.box(cx - 3, 62, 6, 4, 'd')
            p.box(cx - 2, 63, 4, 2, 'G')
            p.fill(bay & (p.y > 172), 'g', .25)
            p.fill(bay & (np.abs(p.y - 172) < 1), 'g', .5)
        p.fill(np.abs(p.y - 26) < 4, 'b', .25)
        p.fill(np.abs(p.y - 23) < 1, 'd', .5)
        p.box(0, 196, 256, 20, 'k')
        p.box(0, 196, 256, 1, 'g', .25)
        p.box(0, 197, 256, 19, 'b', .12)
        return p

    # Props -------------------------------------------------------------------------------------------------

    def prop_rusted_tank(self, rng):
        """A great rusted tank lying on saddles, its riveted seams weeping green, a manhole on its end and a
        hazard plate gone brown."""
        p = Picture(96, 60, (48, 60))
        for x in (-30, 26):
            p.box(x, -14, 6, 14, 'd')
            p.box(x, -14, 6, 1, 's')
        p.limb([(-36, -30), (36, -30)], [24, 24], 'kkndn', dither=.5)
        p.ball((-36, -30), 8, 24, 'kknd', dither=.5)
        for x in (-18, 4, 26):
            p.box(x, -54, 1, 48, 'k')
            for y in range(-50, -10, 6):
                p.dot(x + 2, y, 'n')
            p.fill((np.abs(p.x - x - 1) < 1) & (p.y > -26) & (p.y < -8), 'g')
        rust(p, p.solid(), .2, 'tank')
        p.ball((-38, -30), 5, 8, 'kd')
        p.stamp('kkk kdk kkk', 8, -38)
        p.fill((p.y > -10) & (np.abs(p.x) < 30), 'g', .5)
        return p.outline()

    def prop_outfall(self, rng):
        """An outfall in the wall (Decor), hung by its lip: a pipe mouth in a cast collar, dribbling sludge down
        the wall in a stream that wavers, a stain fanning out under it."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 80, (20, 24))
            p.fill((np.abs(p.x) < 10 + p.y * .2) & (p.y > 0) & (p.y < 56), 'g', .12)
            p.box(-14, -22, 28, 22, 'd')
            p.box(-14, -22, 28, 1, 's')
            p.ball((0, -11), 9, 9, 'kdsW')
            p.ball((0, -11), 6, 6, 'k', edge=False)
            p.fill((np.hypot(p.x, p.y + 11) < 6) & (p.y > -8), 'g')
            wave = 1.2 * np.sin(p.y * .4 + f * math.pi / 2)
            stream = (np.abs(p.x - wave) < 2 - p.y * .01) & (p.y > -6) & (p.y < 54)
            p.fill(stream, 'g')
            p.fill(stream & (p.x - wave < 0), 'G')
            p.ball((0, 54), 6, 2, 'gG', edge=False)
            p.dot(-4 + f * 2, 51 - f % 2, 'G')
            frames.append(p.outline())
        return frames

    def prop_sludge_heap(self, rng):
        """A heap of settled sludge and rubbish on the floor, a drum lid and a bone sticking out of it, a bubble."""
        p = Picture(48, 20, (24, 20))
        p.ball((0, 0), 22, 12, 'kkgg', dither=.5)
        p.ball((-10, -4), 4, 1.5, 'ds')
        p.line((6, -6), (12, -12), 'W')
        p.stamp('W.W', 11, -13)
        p.ball((2, -8), 2, 2, 'gGW', edge=False)
        return p.outline()

    def prop_column(self, rng):
        """A squat concrete column standing on the floor (Decor), taller than the basement so that the ceiling
        hides its top: its face stained by the flood to a tide line, a hazard band at its foot. It parts the wall
        into bays."""
        p = Picture(32, 400, (16, 400))
        p.box(-12, -400, 24, 392, 'd', .25)
        p.box(-12, -400, 2, 392, 'd', .5)
        p.box(10, -400, 2, 392, 'k')
        p.fill((np.abs(p.x) < 12) & (p.y > -72) & (p.y < -8), 'g', .12)
        p.fill((np.abs(p.x) < 12) & (np.abs(p.y + 72) < 1), 'g', .5)
        for y in range(-392, -8, 48):
            p.box(-12, y, 24, 1, 'k')
        rust(p, p.solid() & (p.y > -200), .05, 'column')
        hazard(p, -12, -24, 24, 8)
        p.box(-14, -8, 28, 8, 'd')
        p.box(-14, -8, 28, 1, 's', .5)
        return p.outline()

    def prop_bulkhead_lamp(self, rng):
        """A bulkhead lamp on the wall (Decor): a cage over glass fouled green, its light green and unsteady."""
        return [cage_lamp(f, 'G', 'W', flicker=1) for f in range(FLAME_FRAMES)]

    def prop_drip(self, rng):
        """A pipe along the roof, hung from its origin (the ceiling's underside) across 48 px, its joint dripping
        sludge: a drop swells, falls and splashes."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(56, 96, (4, 0))
            pipe_h(p, 5, -2, 50, 3, 'kdnY', flanges=(24,))
            for x in (4, 44):
                p.box(x - 1, 0, 3, 2, 'd')
            rust(p, p.solid(), .25, 'roof drip')
            p.ball((24, 10 + f % 2), 1.5, 1.5 + f % 2, 'gG', edge=False)
            if f >= 1:
                y = (0, 30, 60, 88)[f]
                p.ball((24, y), 1.2, 2, 'gG', edge=False)
            frames.append(p.outline())
        return frames

    def prop_sunk_drums(self, rng):
        """Drums half sunk in the sludge, one fallen on its side, their paint gone to rust."""
        p = Picture(56, 28, (28, 28))
        p.limb([(-14, -4), (-14, -22)], [8, 8], 'knY')
        p.ball((-14, -22), 8, 2, 'nY')
        p.limb([(4, -8), (22, -8)], [7, 7], 'kbdB')
        p.ball((22, -8), 2, 7, 'dB')
        for y in (-16, -10):
            p.box(-22, y, 16, 1, 'k')
        rust(p, p.solid(), .2, 'sunk')
        p.ball((0, 0), 28, 5, 'kkgg', dither=.5)
        return p.outline()


THEME = Sludge()
