"""The catacombs under the graveyard: passages hewn in soft brown tuff, their walls cut into rows of burial
niches where the dead lie wrapped, a skull looking out here and there. Sarcophagi stand in the wider bays;
torches in the rock light the way; cobwebs hang from the low roof. Deeper bays are cut into the walls, where
candles burn for the family's dead; the cult has hung its banners here, the yews' roots break through the vault,
coffins wait to be shelved, and here and there a grating lets the moon down into the dark."""
import numpy as np

from mkart import Picture
from graveyard.base import FLAME_FRAMES, GraveTheme, candle, earth, far_masonry, flames, glow, shine
from mansion.base import arch


def tuff(p, density, v):
    """Soft brown rock hewn smooth, pick marks in rows, a darker seam through it."""
    p.box(0, 0, 16, 16, 'k')
    p.box(-.01, -.01, 16.02, 16.02, 'n', density * .5)
    if density > .45:
        for y in range(2 + v % 3, 16, 5):
            p.box((y * 3 + v) % 11, y, 4, 1, 'k', .7)
        if v == 1:
            p.box(-.01, 9, 16.02, 1, 'd', .5)


class Catacombs(GraveTheme):
    name = 'grave_catacombs'
    PROPS = ('niches', 'sarcophagus', 'skull_niche', 'torch', 'cobweb', 'burial_bay', 'great_bay', 'banner',
             'candles', 'roots', 'coffin', 'carving', 'moonbeam')
    FLAMES = ('torch', 'burial_bay', 'great_bay', 'candles')

    def body(self, p, density, v):
        tuff(p, density, v)

    def top(self, p, v, m):
        """The trodden floor: packed earth worn smooth, grit along the lip."""
        p.box(-.01, -.01, 16.02, 4.02, 'n')
        p.box(-.01, -.01, 16.02, 1.02, 'd')
        for x in range(v, 16, 5):
            p.stamp('d', x, 2)
        p.box(-.01, 4, 16.02, 1, 'k', .5)

    def back(self, p, m, v):
        """The passage wall cut into burial loculi, two rows a tile, the wrapped dead dim inside; here and there
        a skull looks out, a stretch is left plain with the pick marks showing, or a crack runs through."""
        tuff(p, .25, v)
        if v == 2:                                                     # hewn and left plain
            p.box(-.01, 7, 16.02, 1, 'k', .5)
            return
        for y in (1, 9):
            p.box(1, y, 14, 6, 'k')
            p.box(1, y + 6, 14, 1, 'n', .5)                           # the loculus's worn sill
            if (v + y) % 3:
                p.box(2, y + 2, 12, 3, 'd', .35)
            elif v == 1:
                p.stamp('.dd. dkkd .dd.', 6, y + 1)                    # a skull looking out
        if v == 3:
            p.line((3, 0), (6, 8), 'k'), p.line((6, 8), (4, 16), 'k')
    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        for y in range(20, 200, 24):
            for x in range((y // 24) % 2 * 16, 192, 32):
                p.box(x + 2, y, 26, 14, 'n', .12)
                p.box(x + 4, y + 2, 22, 10, 'k')
        return p

    def prop_niches(self, rng):
        """A stack of three open niches in the wall (Decor), a wrapped body in each, one fallen open."""
        p = Picture(48, 64, (24, 64))
        p.box(-22, -62, 44, 62, 'n', .5)
        for k, y in enumerate((-58, -38, -18)):
            p.box(-18, y, 36, 14, 'k')
            p.cloth([(-16, y + 11), (-14, y + 6), (14, y + 5), (16, y + 11)], 'dds', folds=4)
            if k == 1:
                p.ball((12, y + 7), 3, 2.6, 'sW', edge=False)
                p.stamp('k.k', 11, y + 6)
        return p.outline()

    def prop_sarcophagus(self, rng):
        p = Picture(64, 32, (32, 32))
        p.box(-26, -16, 52, 16, 'd')
        p.box(-26, -16, 52, 1, 's')
        p.box(-28, -22, 56, 6, 'd')
        p.box(-28, -22, 56, 1, 's')
        p.cloth([(-20, -22), (-14, -28), (14, -28), (20, -22)], 'dds', folds=2)   # the effigy on the lid
        p.ball((-16, -26), 3, 2.5, 'ds', edge=False)
        for x in (-18, 0, 18):
            p.box(x - 4, -12, 8, 8, 'k', .5)
        return p.outline()

    def prop_skull_niche(self, rng):
        """A small niche with a skull looking out (Decor)."""
        p = Picture(24, 24, (12, 24))
        p.box(-9, -20, 18, 16, 'k')
        p.ball((0, -11), 5, 4.5, 'dsW', edge=False)
        p.stamp('kk.kk kk.kk ..k..', -3, -12)
        p.box(-3, -7, 6, 2, 's')
        return p.outline()

    def prop_torch(self, rng):
        """A torch in an iron ring on the wall (Decor); its light lies in a wide pool on the rock round it."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(80, 76, (40, 56))
            glow(p, 0, -24, 36 + f % 2, 'n', .2)
            p.box(-1.5, -20, 3, 12, 'n')
            p.box(-3, -9, 6, 2, 'd')
            p.put(flames(5, 9, seed=f + 3)[f], 0, -21)
            frames.append(shine(p))
        return frames

    def prop_cobweb(self, rng):
        """A cobweb in a corner of the roof, hung from its origin."""
        p = Picture(32, 24, (16, 0))
        for a in np.linspace(0, np.pi, 6):
            p.line((0, 0), (14 * np.cos(a), 20 * np.sin(a)), 's')
        for r in (6, 11, 16):
            pts = [(r * np.cos(a) * .9, r * 1.25 * np.sin(a)) for a in np.linspace(0, np.pi, 6)]
            for a, b in zip(pts, pts[1:]):
                p.line(a, b, 'd')
        return p


    def _bay(self, w, h, f, body):
        """A round-headed bay cut deep into the tuff, framed in dressed stone, its candles lighting the dead
        laid on its shelf (Decor, standing on its sill)."""
        p = Picture(w + 8, h + 4, (w // 2 + 4, h + 4))
        half = w / 2
        frame = arch(p, 0, -h, half, 0)
        hollow = arch(p, 0, -h + 5, half - 5, -4)
        p.fill(frame, 'd')
        p.fill(frame & ~np.roll(frame, 1, 1), 's')                  # the lit jamb
        for y in range(-h + 10, 0, 8):                               # the voussoirs' and jambs' joints
            p.box(-half, y, 5, 1, 'k', .7)
            p.box(half - 5, y + 4, 5, 1, 'k', .7)
        p.fill(hollow, 'k')
        p.fill(hollow & (p.y < -h + half), 'n', .12)                 # the candlelight on the vault of the bay
        p.box(-half + 5, -h * .45, w - 10, 3, 'd')                   # the shelf
        p.box(-half + 5, -h * .45, w - 10, 1, 's')
        if body:
            p.cloth([(-half + 7, -h * .45), (-half + 9, -h * .45 - 6), (half - 9, -h * .45 - 7),
                     (half - 7, -h * .45)], 'dds', folds=4)
            p.ball((half - 11, -h * .45 - 5), 3, 2.6, 'sW', edge=False)
        for k, x in enumerate((-half + 9, -half + 14, half - 10)):   # candles on the sill, stuck in their wax
            candle(p, x, -2, f + k, h=(5, 3, 6)[k], seed=k + 7)
            p.box(x - 2, -2, 4, 2, 's')
        p.box(-half - 2, -3, w + 4, 3, 'd')                          # the sill
        p.box(-half - 2, -3, w + 4, 1, 's')
        glow(p, 0, -8, half + 6, 'n', .12)
        return shine(p)

    def prop_burial_bay(self, rng):
        return [self._bay(48, 80, f, True) for f in range(FLAME_FRAMES)]

    def prop_great_bay(self, rng):
        return [self._bay(64, 96, f, True) for f in range(FLAME_FRAMES)]

    def prop_banner(self, rng):
        """The cult's banner, hung from its rod at the origin: dark red cloth, tattered at the foot, the horned
        eye of the cult stitched on it in tarnished gold."""
        p = Picture(32, 72, (16, 0))
        p.box(-14, 0, 28, 2, 'd')
        p.box(-14, 0, 28, 1, 's')
        p.stamp('dd', -16, 0), p.stamp('dd', 14, 0)
        p.cloth([(-10, 2), (10, 2), (10, 58), (6, 64), (3, 57), (0, 66), (-4, 58), (-7, 63), (-10, 56)], 'kr',
                folds=3)
        p.box(-10, 4, 20, 1, 'n')
        p.box(-10, 52, 20, 1, 'n', .5)
        p.stamp('n.......n .n.....n. ..n...n.. ...nYn... ..nYkYn.. ...nYn... ....n....', -4, 18)
        p.stamp('n.n .n. n.n', -1, 36)
        return p.outline()

    def prop_candles(self, rng):
        """A crowd of candles on the floor before the dead, old wax run down into one mound."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(40, 28, (20, 28))
            glow(p, 0, -12, 18 + f % 2, 'n', .15)
            p.ball((0, -1), 14, 3, 'ds', edge=False)
            for k, (x, h) in enumerate(((-10, 4), (-5, 9), (0, 6), (5, 11), (10, 5), (-2, 3))):
                candle(p, x, -2, f + k, h=h, seed=k)
                p.box(x - 1.5, -3, 3, 1, 's')
            frames.append(shine(p))
        return frames

    def prop_roots(self, rng):
        """The yews' roots broken through the vault, hung from the origin on the roof."""
        p = Picture(64, 56, (32, 0))
        for k in range(6):
            x0 = rng.uniform(-26, 26)
            pts = [(x0, 0)]
            for j in range(3):
                x0 += rng.uniform(-6, 6)
                pts.append((x0, pts[-1][1] + rng.uniform(8, 16)))
            p.limb(pts, [2.2, 1.6, 1, .4], 'kn', edge=False)
        p.box(-30, 0, 60, 3, 'n', .5)
        return p.outline()

    def prop_coffin(self, rng):
        """A plain coffin stood on its foot against the wall, waiting for its shelf, a cross on its lid."""
        p = Picture(28, 48, (14, 48))
        body = p.inside([(-5, -46), (5, -46), (10, -34), (6, 0), (-6, 0), (-10, -34)])
        p.cloth([(-5, -46), (5, -46), (10, -34), (6, 0), (-6, 0), (-10, -34)], 'knn', folds=1)
        p.fill(body & ~np.roll(body, 1, 1), 'Y', .5)                # the lit edge of the lid
        p.box(-1, -40, 2, 16, 'd')
        p.box(-5, -35, 10, 2, 'd')
        p.box(-1, -40, 1, 16, 's')
        for y in (-44, -30, -4):
            p.dot(-3, y, 'k'), p.dot(2, y, 'k')
        return p.outline()

    def prop_carving(self, rng):
        """A relief cut into a dressed panel of the wall: a winged skull over the family's name (Decor)."""
        p = Picture(48, 40, (24, 40))
        p.box(-22, -38, 44, 36, 'd', .75)
        p.box(-22, -38, 44, 1, 's')
        p.box(-22, -38, 1, 36, 's', .5)
        p.box(-22, -3, 44, 3, 'k')
        for s in (-1, 1):
            p.cloth([(s * 4, -28), (s * 19, -34), (s * 18, -26), (s * 15, -22), (s * 4, -22)], 'ds', folds=2)
        p.ball((0, -26), 6, 6, 'dsW', edge=False)
        p.stamp('kk.kk kk.kk ..k..', -3, -28)
        p.box(-3, -20, 6, 2, 's')
        for x in range(-16, 16, 4):
            p.box(x, -12, 3, 2, 'k', .7)
        p.box(-18, -8, 36, 1, 'k', .5)
        return p.outline()

    def prop_moonbeam(self, rng):
        """Moonlight let down through a grating in the vault, a pale shaft that pools on the floor, hung from
        the origin on the roof (Decor)."""
        p = Picture(64, 176, (32, 0))
        beam = (np.abs(p.x) < 9 + p.y * .09) & (p.y > 3)
        p.fill(beam, 'b', .12)
        p.fill(beam & (np.abs(p.x) < 4 + p.y * .05), 'b', .25)
        p.fill((np.abs(p.x) < 24) & (p.y > 168), 'b', .25)
        p.box(-12, 0, 24, 4, 'd')
        for x in range(-10, 12, 4):
            p.box(x, 0, 2, 4, 'k')
        return p


THEME = Catacombs()
