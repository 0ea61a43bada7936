"""The town's drowned underground railway: platforms of grey paving with a pale line along their edges, walls of
glazed tiles gone grey and cracked over a band of green ones, riveted steel columns and footbridges, enamel
name boards and torn posters, clocks stopped, lamps under enamel shades that still flicker, benches, the rails
and the black mouths of the tunnels."""
import numpy as np

from mkart import Picture, noise
from mkroom.themes import E, N, S, W
from town.base import FLAME_FRAMES, TownTheme, brackets, glow, iron_ladder, shine


def concrete(p, density, v):
    """Cast concrete: dithered grey with a scatter of aggregate, a crack in some."""
    p.box(0, 0, 16, 16, 'k')
    p.box(-.01, -.01, 16.02, 16.02, 'd', density * .5)
    if density > .45:
        for x, y in ((3 + v, 4), (11 - v, 9), (6, 13 - v)):
            p.stamp('s', x, y)
        if v == 2:
            p.stamp('k.. .k. .kk', 9, 3)


def wall_tiles(p, v, face='d', lit='s', density=.5):
    """Glazed tiles twice as wide as high in running bond, black grout between them, each lit along its top;
    a crack across one in some."""
    p.box(0, 0, 16, 16, 'k')
    for row, y in enumerate(range(0, 16, 4)):
        for x in range(-4 * (row % 2), 16, 8):
            lo, hi = max(x, 0), min(x + 7, 16)
            p.box(lo - .01, y + .01, hi - lo + .02, 2.98, face, density)
            p.box(lo - .01, y + .01, hi - lo + .02, 1, lit, density * .5)
    if v == 2:
        p.stamp('k.. .k. ..k', 9, 5)


def rivets(p, xs, y, ink='s'):
    for x in xs:
        p.stamp(ink, x, y)


class Subway(TownTheme):
    name = 'town_subway'
    NIGHT = False
    PROPS = ('pillar', 'name_board', 'rails', 'bench', 'clock', 'platform_lamp', 'poster', 'tunnel_mouth',
             'refuge', 'signal_lamp', 'warning_strip', 'car_interior', 'route_map', 'ticket_booth', 'buffer_stop',
             'station_band', 'cable_run')
    FLAMES = ('platform_lamp', 'signal_lamp')

    def body(self, p, density, v):
        concrete(p, density, v)

    def top(self, p, v, m):
        """Platform paving in squares, a lit coping at the lip and a pale line a step in from it."""
        p.box(-.01, -.01, 16.02, 8.02, 'k')
        p.box(-.01, -.01, 16.02, 2.02, 's')
        p.box(-.01, 1, 16.02, 1, 'd')
        for x in range(0, 16, 8):
            p.box(x + .01, 3, 6.98, 4, 'd')
            p.box(x + .01, 3, 6.98, 1, 's', .5)
        p.box(-.01, 4, 16.02, 1, 'Y', .5)                   # the line that keeps you back from the edge
        if v == 3:
            p.stamp('k.. .kk', 4, 5)

    def under(self, p, v):
        """The platform's overhang: a dark lip with rust weeping from its bolts."""
        p.box(-1, 11, 18, 5, 'k')
        p.box(-1, 11, 18, 2, 'd', .5)
        if v % 2:
            p.box(5 + v * 2, 13, 1, 3, 'n', .5)

    def side(self, p, v, right):
        """A bullnose of glazed tiles down the edge."""
        x = 13 if right else 0
        p.box(x - .01, -1, 3.02, 18, 'k')
        p.box((13 if right else 1) - .01, -1, 2.02, 18, 's', .25)
        for y in range(0, 16, 4):
            p.box(x - .01, y, 3.02, 1, 'k')

    def plank(self, p, where, v):
        """A steel footbridge: a deck plate lit along its edge over a riveted girder."""
        p.box(-.01, -.01, 16.02, 8.02, 'k')
        p.box(-.01, -.01, 16.02, 2.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        p.box(-.01, 3, 16.02, 4, 'd', .5)
        p.box(-.01, 3, 16.02, 1, 'd')
        rivets(p, (2 + v * 4, 10 + v * 4), 5)
        brackets(p, where, 8)

    def post(self, p, kind):
        """A riveted steel column: flanges lit on one side, the web dark, a cap plate where it meets the deck."""
        p.box(4, -1, 8, 18, 'k')
        p.box(5, -1, 2, 18, 'd')
        p.box(5, -1, 1, 18, 's', .5)
        p.box(9, -1, 2, 18, 'd', .5)
        for y in (3, 11):
            p.stamp('s', 6, y)
        if kind != 'mid':
            p.box(3, 0, 10, 2, 'd')
            p.box(3, 0, 10, 1, 's')

    def ladder(self, p, top):
        iron_ladder(p, 'd', 's')

    def back(self, p, m, v):
        """Glazed tiles gone grey in the dark, a crack or a lost tile here and there; along the foot of a wall a
        band of green tiles, topped by a course of dark ones."""
        if m & S:
            wall_tiles(p, v, face='g', lit='G', density=.5)
            p.box(-.01, -.01, 16.02, 1.02, 'k')
            p.box(-.01, 1, 16.02, 2, 'd', .5)
        else:
            wall_tiles(p, v, face='d', lit='s', density=.5)
        if m & N:                                            # a frieze of brown tiles under the vault
            p.box(-.01, 4, 16.02, 7, 'k')
            for x in range(0, 16, 4):
                p.box(x + .01, 5, 2.98, 5, 'n', .5)
                p.box(x + .01, 5, 2.98, 1, 'Y', .25)
        if v == 1 and not m & (E | W):
            p.box(8.5, 4.5, 7, 3.5, 'k')                     # a tile fallen off

    def backdrop_wall(self):
        """The far side of the line: tiled vaults receding in the dark, the rails catching a signal's red."""
        p = Picture(256, 216)
        p.box(0, 0, 256, 216, 'k')
        for cx in (64, 192):
            for k, r in enumerate((56, 44, 34, 26)):
                ring = (np.abs(np.hypot(p.x - cx, (p.y - 150) * 1.1) - r) < 1.5) & (p.y < 150)
                p.fill(ring, 'd', .25 - k * .04)
            p.fill((np.hypot(p.x - cx, (p.y - 150) * 1.1) < 56) & (p.y < 150) & ((p.x + p.y) % 8 < 1), 'b', .12)
        p.fill((p.y > 100) & (p.y < 150) & (np.abs(p.x - 128) < 8), 'd', .12)
        p.box(126, 120, 4, 4, 'r', .5)                        # a signal far down the line
        p.box(0, 150, 256, 66, 'b', .06)
        for y in (176, 180):
            p.box(0, y, 256, 1, 'd', .25)
        p.fill((p.y > 175) & (p.y < 181) & (np.abs(p.x - 128) < 30), 'r', .12)
        return p

    # Props -------------------------------------------------------------------------------------------------

    def prop_pillar(self, rng):
        """A tiled column from floor to vault (Decor), taller than a storey: its tiles grey, a green band at its
        foot, a riveted steel capital at its top."""
        p = Picture(28, 224, (14, 224))
        body = np.abs(p.x) < 10
        p.fill(body, 'k')
        tile = body & (p.y % 4 > 1) & ((p.x + 10 + (p.y // 4) % 2 * 4) % 8 > 1)
        p.fill(tile, 'd', .5)
        p.fill(tile & (p.y % 4 < 2.5), 's', .25)
        p.fill(tile & (p.x < -6), 's', .5)                                 # its lit side
        p.fill(tile & (p.y > -24), 'g', .75)
        p.box(-10, -26, 20, 2, 'k')
        p.box(-12, -224, 24, 12, 'd')
        p.box(-12, -212, 24, 2, 'k')
        p.box(-12, -224, 24, 1, 's')
        rivets(p, (-9, -3, 3, 9), -218)
        p.fill(body & (p.y > -150) & (p.y < -146) & (p.x > -2), 'k')     # a crack across it
        return p.outline()

    def prop_name_board(self, rng):
        """A station's enamel name board on the wall (Decor), standing on its lower edge: a dark blue field in a
        white border, the letters worn to ghosts, chipped to the iron at its corners. Two looks."""
        frames = []
        for look in range(2):
            p = Picture(88, 24, (44, 24))
            p.box(-42, -22, 84, 20, 'W')
            p.box(-40, -20, 80, 16, 'b')
            p.box(-40, -20, 80, 16, 'k', .25)
            x = -34
            for k in range(7 - look):
                w = (6, 8, 6, 7, 5, 8, 6)[(k + look * 3) % 7]
                p.box(x, -16, w, 8, 's', .5)
                x += w + 3
            for cx, cy in ((-41, -21), (38, -6)):
                p.ball((cx + look * 3, cy), 3, 2, 'kd', edge=False)
            frames.append(p.outline())
        return frames

    def prop_rails(self, rng):
        """The rails down in the bed of the line (Props), seen from the platform's side: a rail on its chairs,
        sleepers under it, ballast between; 64 px of track standing on its origin."""
        p = Picture(64, 10, (32, 10))
        p.box(-32, -4, 64, 4, 'k')
        p.fill((p.y > -4) & (noise(p.px.shape, 'ballast') < .35), 'd')
        for x in range(-30, 32, 12):
            p.box(x, -4, 8, 3, 'n', .5)
            p.box(x + 2, -6, 4, 2, 'd')
        p.box(-32, -9, 64, 3, 'd')
        p.box(-32, -9, 64, 1, 's')
        p.box(-32, -7, 64, 1, 'k')
        return p

    def prop_bench(self, rng):
        """A long platform bench: slats on an iron frame, a high back, its paint gone."""
        p = Picture(72, 32, (36, 32))
        for x in (-30, 0, 30):
            p.box(x - 1.5, -14, 3, 14, 'd')
            p.box(x - 1.5, -30, 2, 16, 'd')
        for y in (-14, -11):
            p.box(-34, y, 68, 2, 'n', .75)
            p.box(-34, y, 68, 1, 'Y', .25)
        for y in (-28, -24, -20):
            p.box(-33, y, 66, 2, 'n', .5)
        p.box(-34, -30, 68, 1, 'd')
        return p.outline()

    def prop_clock(self, rng):
        """A platform clock on its bracket, hung from its origin: its face gone yellow, stopped."""
        p = Picture(36, 44, (18, 0))
        p.box(-1.5, 0, 3, 8, 'd')
        p.box(-8, 0, 16, 2, 'd')
        p.ball((0, 22), 14, 14, 'kdd', edge=False)
        p.fill(np.hypot(p.x, p.y - 22) < 11.5, 'W')
        p.fill(np.hypot(p.x, p.y - 22) < 11.5, 'Y', .25)
        for k in range(12):
            a = k * np.pi / 6
            p.dot(9.5 * np.sin(a), 22 - 9.5 * np.cos(a), 'k')
        p.line((0, 22), (5, 18), 'k')
        p.line((0, 22), (-2, 14), 'k')
        p.dot(0, 22, 'r')
        return p.outline()

    def prop_platform_lamp(self, rng):
        """A lamp under an enamel shade on a stem, hung from its origin: the failing light flickers, bright,
        dim, out, bright."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(56, 56, (28, 0))
            p.box(-.5, 0, 1, 20, 'd')
            shade = p.inside([(-4, 20), (4, 20), (12, 28), (-12, 28)])
            p.fill(shade, 'g')
            p.fill(shade & (p.x < -2), 'G', .5)
            p.box(-12, 27, 24, 1, 'W', .5)
            level = (1, .6, 0, .9)[f]
            if level:
                glow(p, 0, 34, 26, 'Y', .12 * level)
                p.ball((0, 30), 3, 2, 'YW' if level > .8 else 'nY', edge=False)
            else:
                p.ball((0, 30), 3, 2, 'kd', edge=False)
            frames.append(shine(p))
        return frames

    def prop_poster(self, rng):
        """A poster on the tiles (Decor), standing on its lower edge, torn and peeling: three looks."""
        frames = []
        for look in range(3):
            p = Picture(40, 52, (20, 52))
            p.box(-17, -50, 34, 48, 'k')
            p.box(-16, -49, 32, 46, ('r', 'b', 'n')[look], .5)
            p.box(-16, -49, 32, 1, 'W', .25)
            if look == 0:                                                # a face, smiling, gone to shreds
                p.ball((0, -32), 8, 9, 'nY', edge=False, dither=.5)
                p.box(-4, -34, 2, 2, 'k')
                p.box(2, -34, 2, 2, 'k')
                p.box(-3, -28, 6, 1, 'k')
            elif look == 1:                                              # a ship on a sea
                p.fill(p.inside([(-10, -20), (10, -20), (7, -15), (-7, -15)]), 'W')
                p.box(-1, -38, 2, 18, 'd')
                p.fill(p.inside([(1, -38), (9, -24), (1, -24)]), 'W', .75)
                p.box(-16, -15, 32, 8, 'B', .5)
            else:                                                        # a bottle and its letters
                p.box(-3, -42, 6, 22, 'g')
                p.box(-1.5, -46, 3, 4, 'g')
                p.box(-3, -38, 6, 1, 'G')
                for y in (-14, -10):
                    p.box(-12, y, 24, 2, 'Y', .5)
            peel = p.inside([(16, -50), (16, -30 - look * 4), (6, -50)])
            p.px[peel & p.solid()] = 255
            p.fill(p.inside([(6, -50), (16, -30 - look * 4), (10, -44)]), 'W', .5)   # the flap curling over
            paper = (p.x > -16) & (p.x < 16) & (p.y > -49) & (p.y < -3)
            p.fill(paper & (noise(p.px.shape, ('poster', look)) < .06), 'k')                 # mould spots
            frames.append(p.outline())
        return frames

    def prop_tunnel_mouth(self, rng):
        """The mouth of a tunnel (Decor), standing on its origin: a black arch in a ring of brick, cables along
        its side and a signal beside it showing red."""
        p = Picture(160, 136, (80, 136))
        ring = (np.hypot(p.x, (p.y + 64)) < 72) & (p.y < -64) | (np.abs(p.x) < 72) & (p.y >= -64)
        hole = (np.hypot(p.x, (p.y + 64)) < 60) & (p.y < -64) | (np.abs(p.x) < 60) & (p.y >= -64)
        p.fill(ring, 'k')
        p.fill(ring & ~hole & ((p.y // 4) % 2 == 0) & ((p.x + (p.y // 4) * 4) % 8 > 0), 'n', .5)
        p.fill(ring & ~hole & (np.hypot(p.x, p.y + 64) > 70) & (p.y < -64), 's', .25)
        p.fill(hole, 'k')
        p.fill(hole & (np.hypot(p.x, (p.y + 40)) < 30), 'b', .06)
        for y in (-74, -70):
            p.fill(hole & (np.abs(p.y - y - np.abs(p.x) * .05) < .6) & (p.x < -20), 'd')   # cables
        p.box(62, -60, 6, 22, 'k')
        p.box(63, -59, 4, 20, 'd')
        p.ball((65, -54), 1.5, 1.5, 'rR', edge=False)
        p.ball((65, -46), 1.5, 1.5, 'kg', edge=False)
        glow(p, 65, -54, 10, 'r', .12)
        p.box(64, -38, 2, 38, 'd')
        return shine(p)

    def prop_refuge(self, rng):
        """A platelayers' refuge sunk in the track bed (Decor), standing on the bed's line: its mouth framed in
        white-painted brick with a black and yellow sill, a hand-rail down into it, the rails' ends cut back."""
        p = Picture(64, 60, (32, 28))
        p.box(-28, -28, 56, 4, 'W', .75)                                 # the painted lintel on the wall above
        p.box(-28, -24, 4, 24, 'W', .75)
        p.box(24, -24, 4, 24, 'W', .75)
        for x in range(-28, 28, 8):                                      # the sill: black and yellow
            p.box(x, -3, 4, 3, 'Y')
            p.box(x + 4, -3, 4, 3, 'k')
        p.box(-24, 0, 48, 31, 'k')                                       # the pit's dark
        p.fill((p.y > 0) & (np.abs(p.x) < 24) & ((p.x + p.y) % 4 == 0), 'b', .5)
        p.box(-26, 0, 2, 30, 'd')
        p.box(24, 0, 2, 30, 'd')
        p.box(-20, 0, 1.5, 28, 's')                                      # the hand-rail
        p.box(-20, 0, 6, 1.5, 's')
        return p.outline()

    def prop_signal_lamp(self, rng):
        """A signal on the tunnel wall (Decor), standing on its bracket: a black head with a red lamp over a dead
        green one, its red beating slowly, and its glow on the tiles."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 48, (20, 48))
            p.box(-1, -12, 2, 12, 'd')
            p.box(-8, -12, 16, 2, 'd')
            p.box(-6, -40, 12, 28, 'k')
            p.box(-5, -39, 10, 26, 'd', .25)
            p.box(-7, -41, 14, 2, 'd')
            level = (1, .8, .5, .8)[f]
            p.ball((0, -32), 3.5, 3.5, 'rR' if level > .6 else 'kr', edge=False)
            p.ball((0, -21), 3.5, 3.5, 'kg', edge=False)
            glow(p, 0, -32, 16, 'r', .14 * level)
            frames.append(shine(p))
        return frames

    def prop_warning_strip(self, rng):
        """A stretch of track painted in warning (Decor), standing on the bed's line: black and yellow chevrons
        on the sleepers, a white hand on the wall above."""
        p = Picture(68, 72, (34, 72))
        for x in range(-32, 32, 8):
            p.fill(p.inside([(x, -3), (x + 4, -3), (x + 8, 0), (x + 4, 0)]), 'Y')
            p.fill(p.inside([(x + 4, -3), (x + 8, -3), (x + 12, 0), (x + 8, 0)]) & (p.x < 32), 'k')
        p.box(-6, -68, 12, 14, 'W', .75)                                 # the hand, held up to stop
        for k in range(4):
            p.box(-6 + 3 * k, -72, 2, 5, 'W', .75)
        p.box(-8, -54, 16, 3, 'r')
        return p.outline()


    def prop_car_interior(self, rng):
        """The inside of a car, one view wide (Decor), standing on the car's floor: tube lamps down the roof, a
        strip of cards over the windows and the tunnel black behind them, bench seats under them in the line's
        moquette, grab poles and straps; its ends left bare for the sliding doors. Four looks, one a car."""
        frames = []
        for look, cloth in enumerate('rbgn'):
            p = Picture(384, 144, (192, 144))
            p.box(-192, -144, 384, 144, 'k')
            p.box(-192, -144, 384, 144, 'd', .25)                     # the panelling
            for x in range(-190, 192, 24):
                p.box(x, -118, 1, 100, 'k')
            p.box(-192, -144, 384, 14, 'd', .5)                       # the roof, its lamps in a row
            p.box(-192, -131, 384, 1, 'k')
            for x in range(-160, 161, 64):
                p.box(x - 14, -140, 28, 4, 'W', .75)
                p.box(x - 14, -136, 28, 1, 'Y', .5)
                glow(p, x, -132, 22, 'Y', .1)
            for k, x in enumerate(range(-124, 125, 32)):              # the cards over the windows
                p.box(x + 2, -126, 28, 7, ('r', 'b', 'n', 'g')[(k + look) % 4], .5)
                p.box(x + 2, -126, 28, 1, 'W', .25)
            for x in range(-128, 125, 52):                            # the windows on the tunnel
                p.box(x, -114, 48, 40, 'd')
                p.box(x + 2, -112, 44, 36, 'k')
                p.fill((p.x > x + 2) & (p.x < x + 46) & (p.y > -112) & (p.y < -76)
                       & (np.abs(p.x - x - 10 - (p.y + 112) * .4) < 2), 'b', .25)   # a lamp's streak on the glass
                p.box(x + 2, -112, 44, 1, 's', .25)
            for side in (-1, 1):                                      # the long seats, each end of the car
                l, r = (-128, -4) if side < 0 else (4, 128)
                p.box(l, -56, r - l, 20, cloth, .25)                  # the back, its moquette worn
                p.fill((p.x > l) & (p.x < r) & (p.y > -56) & (p.y < -36) & ((p.x + p.y) % 6 == 0), 'k')
                p.box(l, -56, r - l, 1, cloth)
                p.box(l, -36, r - l, 6, cloth, .5)                    # the cushion
                p.box(l, -36, r - l, 1, 'W', .25)
                p.box(l, -30, r - l, 30, 'k')
                p.box(l, -30, r - l, 2, 'd')
            for x in (-132, 0, 132):                                  # the poles and the rail along the roof
                p.box(x - 1, -130, 2, 130, 's', .75)
                p.box(x - 1, -130, 1, 130, 'W', .25)
            p.box(-150, -128, 300, 1, 's', .5)
            for x in range(-112, 113, 32):                            # the straps
                p.line((x, -128), (x, -120), 'd')
                p.ball((x, -117), 2.5, 2.5, 'ds', edge=False)
            for x in (-176, 176):                                     # the door pockets at its ends
                p.box(x - 16, -112, 32, 112, 'k')
                p.box(x - 14, -110, 28, 108, 'd', .25)
            frames.append(shine(p))
        return frames

    def prop_route_map(self, rng):
        """The line's map in its frame on the tiles (Decor), standing on its lower edge: the lines in their
        colours over a pale field, their stations as rings, one line scored out."""
        p = Picture(72, 44, (36, 44))
        p.box(-35, -43, 70, 42, 'd')
        p.box(-33, -41, 66, 38, 's', .5)
        for y, ink, bend in ((-32, 'r', 6), (-22, 'b', -8), (-12, 'g', 4)):
            pts = [(-28, y), (-6, y), (4, y + bend), (28, y + bend)]
            for a, b in zip(pts, pts[1:]):
                p.line(a, b, ink)
                p.line((a[0], a[1] + 1), (b[0], b[1] + 1), ink)
            for x, yy in pts:
                p.ball((x, yy), 2, 2, 'kW', edge=False)
        p.line((-20, -24), (-8, -18), 'k')                            # the line that does not run
        p.line((-20, -18), (-8, -24), 'k')
        p.fill((p.y > -41) & (p.y < -3) & (p.x > 8) & (p.x < 33) & ((p.x + p.y) % 5 == 0), 'k')   # the damp
        return p.outline()

    def prop_ticket_booth(self, rng):
        """The ticket office's booth (Decor), standing on the floor: panelled wood under a glazed front, its
        grille and the slot for the coins, a sign over it, one lamp still lit inside."""
        p = Picture(96, 96, (48, 96))
        p.box(-44, -92, 88, 92, 'k')
        p.box(-42, -90, 84, 14, 'b', .5)                             # the sign
        for k, x in enumerate(range(-34, 34, 9)):
            p.box(x, -86, 6, 6, 'W', .5 if k % 3 else .25)
        p.box(-42, -74, 84, 34, 'k')                                 # the glazing, lit from within
        glow(p, 0, -58, 60, 'Y', .08)
        p.box(-40, -72, 80, 30, 'n', .25)
        p.ball((16, -66), 3, 3, 'YW', edge=False)
        for x in range(-38, 40, 6):
            p.box(x, -72, 1, 30, 'd')
        p.box(-8, -44, 16, 4, 'k')                                   # the slot
        p.box(-42, -40, 84, 40, 'n', .5)                             # the panelled wood under it
        for x in (-38, -10, 18):
            p.box(x, -34, 20, 28, 'k', .5)
            p.box(x, -34, 20, 1, 'Y', .25)
        p.box(-44, -40, 88, 2, 'd')
        return shine(p)

    def prop_buffer_stop(self, rng):
        """The buffer stop at the siding's end (Props), standing on the floor: a beam striped red and white on
        a frame of old rail, its lamp dead."""
        p = Picture(48, 40, (24, 40))
        p.line((-16, 0), (-4, -26), 'd')
        p.line((16, 0), (4, -26), 'd')
        p.line((-15, 0), (-3, -26), 's')
        p.box(-22, -30, 44, 8, 'W', .75)
        for x in range(-22, 22, 8):
            p.box(x, -30, 4, 8, 'r')
        p.box(-22, -30, 44, 1, 'W', .5)
        for x in (-18, 18):
            p.ball((x, -26), 4, 4, 'kds', edge=False)
        p.ball((0, -35), 3, 3, 'kr', edge=False)
        return p.outline()


    def prop_station_band(self, rng):
        """A stretch of a station's own colour along its wall (Decor, laid under the wall's other pieces),
        standing on its lower edge: a course of glazed tiles in the line's colour between two dark courses,
        64 px of it, so that a run of them bands a whole platform. Six colours, one a station."""
        frames = []
        for look, ink in enumerate('rbgncY'):
            p = Picture(64, 20, (32, 20))
            p.box(-32, -20, 64, 3, 'k')
            p.box(-32, -19, 64, 1, 'd', .5)
            for row, y in enumerate((-16, -10)):
                for x in range(-32 - 4 * row, 32, 8):
                    lo, hi = max(x, -32), min(x + 7, 32)
                    p.box(lo, y, hi - lo, 5, ink, .5 if ink in 'rbgn' else .25)
                    p.box(lo, y, hi - lo, 1, 'W' if ink in 'cY' else ink, .25)
            p.box(-32, -4, 64, 4, 'k')
            p.box(-32, -3, 64, 1, 'd', .5)
            frames.append(p)
        return frames

    def prop_cable_run(self, rng):
        """The line's cables along a tunnel's wall (Decor, laid under the wall's other pieces), standing on the
        foot of their brackets: three of them slung from iron brackets every 32 px, sagging between, the lowest
        lagged in black; 128 px of them, so that a run of them follows a whole tunnel. Two looks, sagging by
        more and by less, for a run that does not repeat itself."""
        frames = []
        for look in range(2):
            p = Picture(128, 18, (64, 18))
            for bx in range(-64, 64, 32):
                p.box(bx + 15, -18, 2, 16, 'd')
                p.box(bx + 14, -3, 4, 2, 'k')
            span = np.abs(np.sin(np.pi * ((p.x + 48) % 32) / 32))
            for k, (y0, ink) in enumerate(((-15, 'n'), (-11, 'd'), (-7, 'k'))):
                sag = (2 + k + look) * span
                p.fill(np.abs(p.y - (y0 + sag)) < .7, ink)
                p.fill(np.abs(p.y - (y0 + sag - 1)) < .5, 's' if ink != 'k' else 'd', .25)
            frames.append(p.outline())
        return frames


THEME = Subway()
