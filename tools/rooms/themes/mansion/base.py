"""What every part of the Old Mansion shares: its materials (stone, brick, wood, plaster, carpet, glazed
tiles, iron), the way its terrain is built from them, its flames, and how a theme of it bakes and dresses.

A mansion theme names its materials and paints its props; the terrain is the house's masonry: a floor
surface on top, a moulded ceiling under an overhang, trims on the sides, and masonry that sinks into the dark
further from the air. Backdrops are the far walls of the house, dark and low in contrast, moving at half the
room's pace."""
import random

import numpy as np

from mkart import bolt, fire, noise, Picture
from mkroom.sheet import Sprite, write_sheet
from mkroom.themes import E, N, NE, NW, S, SE, SW, W, Theme

FADE = {1: 1, 2: .5, 3: .25, 4: .12}  # masonry density by tiles from the air
FLAME_FRAMES = 4
FLAME_RATE = 8  # frames a second of every flame and spark


def tile():
    return Picture(16, 16)


# Materials ---------------------------------------------------------------------------------------------
# Each paints a whole 16 x 16 tile over black; seams line up across neighbouring tiles, the variant v moves
# inner seams and adds wear, and `density` dithers it into the dark.

def courses(p, rows, face, density, lit=None, v=0, tone=1):
    """Blocks laid in courses: rows is a list of (top, height, seams); a block's last row and column are mortar.
    `tone` dithers the faces of loud colours (red brick) without losing their lit edges."""
    p.box(0, 0, 16, 16, 'k')
    for top, height, seams in rows:
        edges = list(seams) + [16 + seams[0]]
        for a, b in zip(edges, edges[1:]):
            for x0 in (a - 16, a):
                lo, hi = max(x0, 0), min(x0 + b - a - 1, 16)
                if hi > lo:
                    p.box(lo - .01, top, hi - lo + .02, height - 1, face, density * tone)
                    if lit and density > .45:
                        p.box(lo - .01, top, hi - lo + .02, 1, lit)
    if density > .45 and v == 3:
        p.stamp('k.. .k. .kk', 9, 2)
        p.stamp('.k kk', 3, 11)
    elif density > .45 and v == 2:
        p.stamp('k. .k', 12, 10)


def ashlar(p, density, v, face='d', lit='s'):
    """Dressed stone in two courses."""
    courses(p, [(0, 8, (0, 8) if v == 1 else (0,)), (8, 8, (4, 12) if v != 2 else (4,))], face, density, lit, v)


def rubble(p, density, v, face='d', lit='s', tone=1):
    """Rough stone of the yard's banks and walls: two courses of blocks of uneven length, a lit top on each,
    a crack or a chipped corner in some."""
    seams = (((0, 10), (5,)), ((3,), (8, 13)), ((0, 6, 11), (3,)), ((7,), (1, 12)))[v % 4]
    courses(p, [(0, 8, seams[0]), (8, 8, seams[1])], face, density, lit, v, tone)
    if density > .45 and v == 1:
        p.box(11, 9, 2, 2, 'k')  # a chipped corner


def turf(p, v, m, grass='g', lit='G'):
    """Grass over the top of a bank: a lit crown of blades and a few hanging into the first joint."""
    rng = random.Random(m * 4 + v)
    p.box(-.01, -.01, 16.02, 2.02, grass)
    for x in range(16):
        p.stamp(rng.choice((lit, lit, grass)), x, 0)
        hang = rng.choice((0, 0, 1, 1, 2, 3))
        if hang:
            p.box(x - .01, 1.99, 1.02, hang + .02, grass)
    p.box(-.01, 5, 16.02, 1, 'k', .5)  # the turf's shadow on the coping
    if v == 3:
        p.stamp('.W. WYW .W.', 9, 1)  # a pale flower in the grass


def brick(p, density, v, face='r', lit='R', tone=1):
    """Small bricks, four courses a tile, bonded by halves."""
    courses(p, [(0, 4, (0, 8)), (4, 4, (4, 12)), (8, 4, (0, 8)), (12, 4, (4, 12) if v != 1 else (4,))],
            face, density, lit, v, tone)
    if v == 3 and density > .45:
        p.box(4, 4, 7, 3, 'k', .5)  # a crumbled brick


def glazed(p, density, v, face='d', lit='s', stain='n', size=8):
    """Square glazed tiles with dark grout; some are stained or cracked."""
    p.box(0, 0, 16, 16, 'k')
    for y in range(0, 16, size):
        for x in range(0, 16, size):
            p.box(x - .01, y - .01, size - .98, size - .98, face, density)
            if density > .45:
                p.box(x - .01, y - .01, size - .98, 1, lit)
    if density > .45 and v in (1, 3):
        p.box(1, 9, 6, 6, stain, .5)
        p.stamp(stain, 3, 12)
    if density > .45 and v == 2:
        p.stamp('k.. .k. ..k', 10, 2)


def boards(p, rows, v, face='n', lit='Y', dark='k', density=1):
    """Floorboards along the tile: rows is a list of (top, height); butt joints move with the variant."""
    for i, (top, height) in enumerate(rows):
        p.box(-.01, top, 16.02, height, face, density)
        p.box(-.01, top + height - 1, 16.02, 1, dark)
        joint = (3 + 7 * i + 5 * v) % 16
        p.box(joint, top, 1, height, dark)
        if density > .45:
            p.stamp(lit * 3, (joint + 3) % 13, top)


def plaster(p, density, v, face='d'):
    """A plastered face: flat, dithered, with a crack or two."""
    p.box(0, 0, 16, 16, 'k')
    p.box(-.01, -.01, 16.02, 16.02, face, density * .5)
    if density > .45 and v == 1:
        p.stamp('k.. .k. .k. ..k', 6, 4)


def carpet(p, top, v, ground='r', border='Y', weave='n'):
    """A runner of carpet over the top rows: a border, a woven field, a fringe of wear."""
    p.box(-.01, top - .01, 16.02, 4.02, ground)
    p.box(-.01, top - .01, 16.02, 1.02, border)
    for x in range(0, 16, 4):
        p.stamp(weave, x + (1 if v % 2 else 2), top + 2)
    p.box(-.01, top + 3, 16.02, 1, 'k')


# Shared pieces of props --------------------------------------------------------------------------------

def flames(width=3, height=6, ramp='rRYW', seed=0):
    """A looping flame in FLAME_FRAMES pictures, its root on the origin."""
    return [fire(f / FLAME_FRAMES, width=width, height=height, ramp=ramp, seed=seed) for f in range(FLAME_FRAMES)]


def glow(p, x, y, radius, ink='n', density=.12):
    """Dithered light around a flame or a lamp, two rings fainter outward. It lies only on the air around
    the prop, so call `shine` in place of `outline` to finish a picture that glows."""
    if not hasattr(p, 'glows'):
        p.glows = []
    p.glows.append((x, y, radius, ink, density))


def shine(p):
    """Outlines the picture, then lays its glows on the air around it."""
    p.outline()
    clear = ~p.solid()
    for x, y, radius, ink, density in getattr(p, 'glows', ()):
        d = np.hypot(p.x - x, p.y - y)
        p.fill(clear & (d < radius), ink, density)
        p.fill(clear & (d < radius * .55), ink, density * 2)
    return p


def candle(p, x, y, frame, h=5, ramp='rRYW', seed=0):
    """A wax candle standing on x, y with its flame in one of the frames."""
    p.box(x - 1, y - h, 2, h, 'W')
    p.box(x - 1, y - h, 1, h, 's')
    flame = flames(3, 5, ramp, seed)[frame % FLAME_FRAMES]
    p.put(flame, x, y - h)


def cask(p, length=40, height=28, lift=6):
    """A great cask on its side, seen along its length on a cradle of two chocks: staves bulging to its
    middle, iron hoops round it, its head at the right with a brass tap and a drip. Its belly rests `lift`
    px above the origin's floor."""
    half, cy = length / 2, -lift - height / 2
    for x in (-half + 5, half - 9):
        p.box(x, -lift - 2, 4, lift + 2, 'n')
        p.box(x, -lift - 2, 4, 1, 'Y', .5)
    bulge = height / 2 - 2.5 * (p.x / half) ** 2
    ny = (p.y - cy) / np.maximum(bulge, 1)
    body = (np.abs(p.x) < half) & (np.abs(ny) < 1)
    p.shade(body, p.x / half * .25, ny, 'nnnY', dither=.5)
    p.fill(body & (ny > .45), 'k', .5)                                 # its belly in shadow
    p.fill(body & (((ny + 1) * 3) % 1 < 3 / np.maximum(bulge, 1)) & (np.abs(ny) < .9), 'k')    # the seams of the staves
    for hx in (-half + 3, -half + 10, half - 11, half - 4):         # the hoops
        hoop = body & (np.abs(p.x - hx) < 1.5)
        p.fill(hoop, 'd')
        p.fill(hoop & (ny < -.3), 's')
        p.fill(hoop & (ny > .5), 'k')
    head = (np.abs(p.x - half + .5) < 1.5) & (np.abs(p.y - cy) < height / 2 - 3)
    p.fill(head, 'n')
    p.box(half - 1, cy + 1, 5, 2, 'Y')                              # the tap
    p.box(half + 2, cy + 3, 1, 2, 'n')
    p.dot(half + 2, cy + 7, 'c')                                     # a drip


def frame_box(p, x, y, w, h, wood='n', lit='Y', dark='k'):
    """A carved wooden frame: picture frames, doors of cabinets, window casings."""
    p.box(x, y, w, h, dark)
    p.box(x + 1, y + 1, w - 2, h - 2, wood)
    p.box(x + 1, y + 1, w - 2, 1, lit)
    p.box(x + 1, y + 1, 1, h - 2, lit, .5)
    p.box(x + 3, y + 3, w - 6, h - 6, dark)


def shelf_of(p, x, y, w, rng, items='jars', inks='gcnrb'):
    """One shelf of jars, bottles or books standing on y from x to x + w."""
    p.box(x, y, w, 2, 'n')
    p.box(x, y, w, 1, 'Y', .5)
    i = x + 1
    while i < x + w - 3:
        ink = rng.choice(inks)
        if items == 'books':
            bw, bh = rng.choice((2, 2, 3, 3, 4)), rng.choice((7, 8, 8, 9, 10))
            p.box(i, y - bh, bw, bh, ink)
            p.box(i, y - bh + 2, bw, 1, 'Y' if rng.random() < .3 else 'k', .5)
            i += bw
        else:
            bw, bh = rng.choice((3, 4, 5)), rng.choice((5, 6, 7, 8))
            p.box(i, y - bh + 2, bw, bh - 2, ink)
            p.box(i + 1, y - bh, bw - 2, 2, 'd')
            p.box(i, y - bh + 2, 1, bh - 2, 'C' if ink in 'gcb' else 'W', .5)
            i += bw + 1


def coil(frame, height=40):
    """A spark coil: copper windings on a porcelain foot, a brass ball at its top and an arc crawling over it
    in each frame."""
    p = Picture(32, height + 14, (16, height + 14))
    p.box(-7, -6, 14, 6, 'd')
    p.box(-7, -6, 14, 1, 's')
    for y in range(-height + 4, -6, 2):
        p.box(-5, y, 10, 2, 'n' if y % 4 else 'r')
        p.box(-5, y, 2, 1, 'Y')
    p.box(-1, -height - 2, 2, 6, 'd')
    p.ball((0, -height - 5), 4, 4, 'nYW')
    glow(p, 0, -height - 5, 12, 'c', .12)
    ends = ((-12, -height + 6), (11, -height + 2), (-10, -height - 10), (12, -height - 8))
    end = ends[frame % len(ends)]
    pic = shine(p)
    bolt(pic, (0, -height - 5), end, seed=frame, jag=2, core='C', glow='c')
    return pic


# Ironwork of the plant under the house: the generator room and the laboratory paint it in their own metals.

def grating(p, where, rail, bar):
    """A one-way catwalk of iron grating: a `rail` strip over its slots of `bar`, brackets under its ends."""
    p.box(-.01, -.01, 16.02, 3.02, 'k')
    p.box(-.01, -.01, 16.02, 1.02, rail)
    for x in range(0, 16, 3):
        p.box(x, 1, 2, 2, bar)
    if where in ('left', 'single'):
        p.stamp(f'{bar}k. {bar}k. .{bar}k', 1, 3)
    if where in ('right', 'single'):
        p.stamp(f'.k{bar} .k{bar} k{bar}.', 12, 3)


def iron_ladder(p, rail, rung):
    """An iron ladder: two rails the whole height of the tile and two rungs."""
    for y in range(16):
        p.stamp(f'.k{rail}k........k{rail}k.', 0, y)
    for y in (2, 10):
        p.stamp('.k' + rung * 12 + 'k.', 0, y)
        p.stamp('..kkkkkkkkkkkk..', 0, y + 1)


def ceiling_pipe(p, clamp):
    """A pipe of copper or brass along the top of a back wall, with a clamp on it where `clamp`."""
    p.box(-.01, 2, 16.02, 4, 'k')
    p.box(-.01, 3, 16.02, 2, 'n')
    p.box(-.01, 3, 16.02, 1, 'Y', .5)
    if clamp:
        p.box(6, 2, 3, 4, 'd')


# The theme ---------------------------------------------------------------------------------------------

class MansionTheme(Theme):
    """A part of the house. Subclasses set the materials and paint their props; `PROPS` lists every prop,
    `FLAMES` the ones that play their frames when placed (lights, fire, sparks)."""
    PROPS = ()
    FLAMES = ()
    BACKDROPS = ('wall',)  # bg_<name>_<what>, painted by backdrop_<what>()
    back_variants = 4      # the house's walls are large: four looks of each back tile, so they repeat less

    # materials: override to change the house's make-up here
    def body(self, p, density, v):
        ashlar(p, density, v)

    def top(self, p, v, m):
        """The floor surface over a tile open above: boards by default."""
        boards(p, ((0, 3), (3, 2)), v)
        p.box(-.01, -.01, 16.02, 1.02, 'Y')

    def under(self, p, v):
        """The ceiling under an overhang: a moulded cornice."""
        p.box(-1, 12, 18, 4, 'k')
        p.box(-1, 12, 18, 2, 'n')
        p.box(-1, 12, 18, 1, 'Y', .5)

    def side(self, p, v, right):
        """The trim of a wall face open to one side: a dark edge and a lit quoin."""
        x = 14 if right else 0
        p.box(x - .01, -1, 2.02, 18, 'k')
        p.box((13 if right else 2) - .01, -1, 1.02, 18, 's', .5)

    def tuft(self, p, v):
        """What grows or lies over a floor's top in the air above it (a rug's fringe, grass): nothing here."""

    def plank(self, p, where, v):
        """A one-way wooden gallery: a lit board over a moulded fascia, carved brackets under its ends."""
        boards(p, ((0, 4),), v)
        p.box(-.01, -.01, 16.02, 1.02, 'Y')
        p.box(-.01, 4, 16.02, 3, 'n', .5)
        p.box(-.01, 4, 16.02, 1, 'k')
        p.box(-.01, 7, 16.02, 1, 'k')
        if where in ('left', 'single'):
            p.stamp('knn. knn. .kn. .kn. ..k.', 1, 8)
        if where in ('right', 'single'):
            p.stamp('.nnk .nnk .nk. .nk. .k..', 11, 8)

    def ladder(self, p, top):
        for y in range(16):
            p.stamp('.knk........knk.' if y % 7 else '.kYk........kYk.', 0, y)
        p.stamp('.knnnYnnnnnYnnk. .knnnnnnnnnnnnk. ..kkkkkkkkkkkk..', 0, 0)
        if top:
            p.stamp('.kYk........kYk.', 0, 0)

    def post(self, p, kind):
        for y in range(16):
            p.stamp('kdnk' if y % 6 else 'kdYk', 6, y)
        if kind in ('left', 'right'):
            s = 1 if kind == 'left' else -1
            for i in range(8):
                x = 8 + s * (8 - i) - (1 if s < 0 else 0)
                p.stamp('kn', x - 1, i)

    def back(self, p, m, v):
        """A back wall: plain plaster (back_edges darkens it where the wall ends)."""
        plaster(p, .5, v)

    def back_edges(self, p, m, v):
        """Back walls end in a dark margin, so that they sit behind the terrain."""
        if m & N:
            p.box(-.01, -.01, 16.02, 2.02, 'k')
        if m & S:
            p.box(-.01, 13, 16.02, 3, 'k', .5)
        if m & W:
            p.box(-.01, -.01, 1.02, 16.02, 'k')
        if m & E:
            p.box(15, -.01, 1.02, 16.02, 'k')

    def paint_tile(self, key):
        p = tile()
        kind = key[0]
        if kind in ('edge', 'corner', 'deep'):
            v = key[2]
            self.body(p, FADE[key[1] if kind == 'deep' else 1], v)
            if kind == 'edge':
                m = key[1]
                if m & W:
                    self.side(p, v, False)
                if m & E:
                    self.side(p, v, True)
                if m & S:
                    self.under(p, v)
                if m & N:
                    self.top(p, v, m)
            elif kind == 'corner':
                for bit, (x, y) in ((NE, (15, 0)), (SE, (15, 15)), (SW, (0, 15)), (NW, (0, 0))):
                    if key[1] & bit:
                        p.stamp('k', x, y)
                        p.stamp('k', x + (-1 if x else 1), y)
                        p.stamp('k', x, y + (-1 if y else 1))
        elif kind == 'tuft':
            self.tuft(p, key[1])
        elif kind == 'plank':
            self.plank(p, key[1], key[2])
        elif kind == 'ladder':
            self.ladder(p, key[1] == 'top')
        elif kind == 'post':
            self.post(p, key[1])
        elif kind == 'back':
            self.back(p, key[1], key[2])
            self.back_edges(p, key[1], key[2])
        else:
            raise KeyError(key)
        return p

    # Props ---------------------------------------------------------------------------------------------

    def prop_speed(self, what):
        return 1 if what in self.FLAMES else 0

    def prop(self, what):
        """The frames of a prop: prop_<what>() returns one picture or a list of them."""
        frames = getattr(self, f'prop_{what}')(random.Random(f'{self.name} {what}'))
        return frames if isinstance(frames, list) else [frames]

    # Baking --------------------------------------------------------------------------------------------

    def bake(self, outdir):
        tiles = [self.paint_tile(k) for k in self.keys]
        out = list(write_sheet(outdir, self.tileset, [Sprite(self.tileset, tiles)]))
        backs = [Sprite(f'bg_{self.name}_{what}', [getattr(self, f'backdrop_{what}')()]) for what in self.BACKDROPS]
        out += write_sheet(outdir, self.backdrop_stem, backs)
        props = []
        for what in self.PROPS:
            frames = self.prop(what)
            rate = FLAME_RATE if what in self.FLAMES else 0
            props.append(Sprite(self.prop_sprite(what), frames, frames[0].origin, rate=rate))
        out += write_sheet(outdir, self.props_stem, props)
        return out

    def dress(self, room):
        """The far walls of the house, repeated, moving at half the room's pace."""
        room.backdrop(f'bg_{self.name}_wall', 1000, parallax=(.5, .5), repeat=(True, True), name='wall')


# Backdrop helpers --------------------------------------------------------------------------------------

def far_masonry(p, x0, y0, w, h, face='b', density=.25, course=8, seed=0):
    """Dim stonework for far walls: blocks of random lengths, barely lighter than the dark."""
    rng = random.Random(seed)
    for y in range(y0, y0 + h, course):
        x = x0 - rng.randrange(12)
        while x < x0 + w:
            size = rng.choice((10, 14, 16, 20))
            lo, hi = max(x, x0), min(x + size - 1, x0 + w)
            if hi > lo:
                p.box(lo - .01, y, hi - lo + .02, course - 1, face, density * rng.choice((1, 1, .5)))
            x += size


def arch(p, cx, top, half, bottom):
    """The inside of a round-topped opening: a mask."""
    return ((np.hypot(p.x - cx, np.minimum(p.y - (top + half), 0)) < half) & (p.y > top) & (p.y < bottom))


def speckle(p, mask, ink, share, seed):
    """Scattered pixels over a mask: dust, stains, stars."""
    p.fill(mask & (noise(p.px.shape, seed) < share), ink)

