"""A gothic courtyard at night: grassy flagstone ground, a ruined chapel wall with lit windows, wooden
scaffolds, iron fences, lamps and graves, under a moonlit sky with hills and dead woods behind."""
import math
import random

import numpy as np

from mkart import Picture, polar
from mkroom.sheet import Sprite, write_sheet
from mkroom.themes import DEPTHS, E, N, NE, NW, S, SE, SW, W, Theme

FADE = {1: 1, 2: .5, 3: .25, 4: .12}  # brick density by tiles from the air: deep rock sinks into the dark


def tile():
    return Picture(16, 16)


def bricks(p, density, v, face='d', lit='s', rng=None):
    """Two courses of flagstones; seams line up across tiles, variants move the inner seams and add cracks."""
    p.box(0, 0, 16, 16, 'k')
    courses = ((0, (0, 8) if v == 1 else (0,)), (8, (4, 12) if v != 2 else (4,)))
    for y, seams in courses:
        edges = list(seams) + [16 + seams[0]]
        for a, b in zip(edges, edges[1:]):
            for x0 in (a - 16, a):  # a stone may start in the tile before
                x1 = x0 + (b - a)
                lo, hi = max(x0, 0), min(x1 - 1, 16)
                if hi > lo:
                    p.box(lo - .01, y, hi - lo + .02, 7, face, density)
                    if density > .45:
                        p.box(lo - .01, y, hi - lo + .02, 1, lit)
    if density > .45 and v == 3:
        p.stamp('k.. .k. .kk ..k', 9, 2)
        p.stamp('.k kk', 3, 11)
    elif density > .45 and v == 2:
        p.stamp('k. .k', 12, 10)


def lodge_wall(p, v):
    """A far wall of big blue blocks in two courses: each block a flat half-tone under one lit row, so that the
    wall reads as stone and not as noise; variants move the joints and crack a block."""
    p.box(0, 0, 16, 16, 'k')
    seams = (((0, 10), (5,)), ((4,), (0, 12)), ((0, 7), (11,)), ((2, 13), (8,)))[v % 4]
    for y, row in zip((0, 8), seams):
        edges = list(row) + [16 + row[0]]
        for a, b in zip(edges, edges[1:]):
            for x0 in (a - 16, a):
                lo, hi = max(x0, 0), min(x0 + b - a - 1, 16)
                if hi > lo:
                    p.box(lo - .01, y, hi - lo + .02, 7, 'b', .5)
                    p.box(lo - .01, y, hi - lo + .02, 1, 'b')
    if v == 1:
        p.stamp('k. .k .k', 7, 2)
    elif v == 3:
        p.stamp('.k kk k.', 3, 10)


def grass_top(p, v, seed):
    rng = random.Random(seed)
    for x in range(16):
        depth = rng.choice((1, 2, 2, 3))
        p.box(x - .01, -.01, 1.02, depth + .02, 'g')
        p.stamp(rng.choice('GGg'), x, 0)
    if v == 3:
        p.stamp('..n.. .nnn.', 5, 1)


class Courtyard(Theme):
    name = 'courtyard'
    back_variants = 4
    PROPS = ('fence', 'lamp', 'crate', 'crates', 'grave', 'cross', 'slab', 'window', 'bush', 'skulls', 'urn')

    def paint_tile(self, key):
        p = tile()
        kind = key[0]
        if kind in ('edge', 'corner', 'deep'):
            v = key[2]
            depth = 1 if kind != 'deep' else key[1]
            bricks(p, FADE[depth], v)
            if kind == 'edge':
                m = key[1]
                if m & W:
                    p.box(-1, -1, 1.5, 18, 'k')
                    p.box(.5, -1, 1, 18, 'd', .5)
                if m & E:
                    p.box(15.5, -1, 2, 18, 'k')
                if m & S:
                    p.box(-1, 14.5, 18, 2, 'k')
                    p.box(-1, 12.5, 18, 2, 'k', .5)
                    if v in (1, 3):
                        p.stamp('n k n', 4 + v, 15)  # roots poke out under an overhang
                if m & N:
                    grass_top(p, v, m * 4 + v)
                    if m & W:
                        p.stamp('k k', 0, 0)
                    if m & E:
                        p.stamp('k k', 15, 0)
            elif kind == 'corner':
                d = key[1]
                for bit, (x, y) in ((NE, (15, 0)), (SE, (15, 15)), (SW, (0, 15)), (NW, (0, 0))):
                    if d & bit:
                        p.stamp('k', x, y)
                        p.stamp('k', x + (-1 if x else 1), y)
                        p.stamp('k', x, y + (-1 if y else 1))
                        if bit in (NE, NW):
                            p.stamp('g', x, y)
            return p
        if kind == 'tuft':
            rng = random.Random(key[1] * 31 + 5)
            for x in range(16):
                h = rng.choice((0, 0, 1, 1, 2, 3)) if key[1] != 3 else rng.choice((0, 1, 2, 3, 4))
                if h:
                    p.box(x - .01, 16 - h - .01, 1.02, h + .02, 'g')
                    if h > 2:
                        p.stamp('G', x, 16 - h)
            if key[1] == 2:
                p.stamp('.R. RYR .R. .g.', 9, 12)  # a red flower
            return p
        if kind == 'plank':
            where, v = key[1], key[2]
            rows = ('YnnYnnnYnnYnnnYn', 'nnnnnnnnnnnnnnnn', 'nknnnnnnnnknnnnn', 'kkkkkkkkkkkkkkkk') if v == 0 else \
                   ('nYnnnYnnnnYnnYnn', 'nnnnnnnnnnnnnnnn', 'nnnnnknnnnnnnnkn', 'kkkkkkkkkkkkkkkk')
            p.stamp(' '.join(rows), 0, 0)
            if where in ('left', 'single'):
                p.stamp('k k k k', 0, 0)
                p.stamp('s d', 3, 1)  # a nail head
            if where in ('right', 'single'):
                p.stamp('k k k k', 15, 0)
                p.stamp('s d', 12, 1)
            return p
        if kind == 'ladder':
            for y in range(16):
                p.stamp('.knk........knk.' if y % 7 else '.kYk........knk.', 0, y)
            p.stamp('.knnnYnnnnnYnnk. .knnnnnnnnnnnnk. ..kkkkkkkkkkkk..', 0, 0)
            if key[1] == 'top':
                p.stamp('.kYk........kYk.', 0, 0)
            return p
        if kind == 'post':
            for y in range(16):
                p.stamp('kdnk' if y % 6 else 'kdYk', 6, y)
            if key[1] in ('left', 'right'):  # a brace from the plank to the leg
                s = 1 if key[1] == 'left' else -1
                for i in range(8):
                    x = 8 + s * (8 - i) - (1 if s < 0 else 0)
                    p.stamp('kn', x - 1, i)
            return p
        if kind == 'back':
            m, v = key[1], key[2]
            lodge_wall(p, v)
            if m & N:  # the broken top of the wall
                rng = random.Random(v * 7 + m)
                x = 0
                while x < 16:
                    w, h = rng.choice((2, 3, 4, 5)), rng.choice((0, 2, 4, 7, 9))
                    p.px[:h, x:x + w] = 255
                    if h:
                        p.px[h:h + 1, x:x + w] = 0
                    x += w
            if m & S:
                p.box(-.01, 12, 16.02, 4, 'k', .5)
            if m & W:
                p.px[:, 0] = np.where(p.px[:, 0] == 255, 255, 0)
            if m & E:
                p.px[:, 15] = np.where(p.px[:, 15] == 255, 255, 0)
            return p
        raise KeyError(key)

    # Backdrop ------------------------------------------------------------------------------------------

    def sky(self):
        rng = random.Random(11)
        p = Picture(384, 216)
        p.box(0, 0, 384, 216, 'k')
        p.fill(p.y > 20, 'b', np.clip(np.floor((p.y - 20) / 22) / 7, 0, .5))
        for _ in range(40):
            p.stamp(rng.choice('dsdbB'), rng.randrange(384), rng.randrange(80))
        for x, y in ((40, 14), (300, 30), (222, 8)):
            p.stamp('.d. dsd .d.', x, y)
        for x, y, w in ((250, 60, 70), (60, 86, 50), (330, 96, 40)):  # thin cloud strands, wrapped to tile
            for dx in (-384, 0, 384):
                band = abs(p.y - y) < 2.5 * (1 - ((p.x - x - dx) / w) ** 2) + .6 * np.sin(p.x * .25)
                p.fill(np.roll(band, 1, 0), 'k', .5)
                p.fill(band, 'b', .75)
        return p

    def moon(self):
        p = Picture(96, 96)
        p.fill(np.hypot(p.x - 48, p.y - 48) < 40, 'b', .35)
        p.fill(np.hypot(p.x - 48, p.y - 48) < 30, 'B', .12)
        craters = -.22 * (np.sin(p.x * .33 + 2 * np.sin(p.y * .2)) * np.sin(p.y * .29 + np.sin(p.x * .2)) > .55)
        p.ball((48, 48), 19, 19, 'BsWW', edge=False, dither=.7, grain=craters + .05)
        for y, x, w in ((56, 40, 30), (38, 62, 22)):
            cloud = abs(p.y - y) < 3.5 * (1 - ((p.x - x) / w) ** 2) + np.sin(p.x * .3)
            p.fill(np.roll(cloud, -1, 0), 'B')
            p.fill(cloud, 'b')
        return p

    def hills(self):
        """Far hills with a ruined abbey on a crest, dithered into the sky."""
        w = 768
        p = Picture(w, 110)
        t = p.x / w * math.tau
        crest = 50 + 12 * np.sin(t * 2 + 1) + 7 * np.sin(t * 5) + 3 * np.sin(t * 13)
        p.fill(p.y > crest, 'k', .5)
        crest2 = 74 + 8 * np.sin(t * 3 + 2) + 4 * np.sin(t * 9 + 1)
        p.fill(p.y > crest2, 'k', .75)
        for x0 in (180, 560):  # a far abbey: thin towers with spires and one lit window
            top = int(50 + 12 * math.sin(x0 / w * math.tau * 2 + 1) + 7 * math.sin(x0 / w * math.tau * 5))
            for dx, tw, th in ((0, 6, 22), (20, 4, 14), (-12, 4, 12)):
                p.box(x0 + dx, top - th, tw, th + 6, 'k', .75)
                p.fill(p.inside([(x0 + dx - 1, top - th), (x0 + dx + tw / 2, top - th - 3 * tw), (x0 + dx + tw + 1, top - th)]), 'k', .75)
            p.box(x0 + 4, top - 6, 18, 10, 'k', .75)
            p.stamp('n', x0 + 2, top - 14)
        return p

    def trees(self):
        """Near woods: pines and bare trees, black against the hills; solid below so nothing shows through."""
        rng = random.Random(5)
        w = 768
        p = Picture(w, 150)
        t = p.x / w * math.tau
        for x in range(0, w, 9):
            h = rng.randrange(18, 36)
            base = 104
            pts = [(x - 6, base), (x + 2, base - h), (x + 10, base)]
            p.fill(p.inside(pts), 'k')
        p.fill(p.y > 98 + 4 * np.sin(t * 7) + 2 * np.sin(t * 23), 'k')

        for x, h in ((60, 38), (300, 30), (470, 44), (690, 28)):
            q = Picture(200, 150, (100, 112))

            def branch(root, angle, length, radius):
                tip = polar(root, angle, length)
                q.limb([root, tip], [radius, max(radius * .7, .55)], 'k', edge=False)
                if length > 5:
                    for turn in (rng.uniform(-48, -12), rng.uniform(12, 48)):
                        branch(tip, angle + turn, length * rng.uniform(.6, .78), max(radius * .62, .55))
            branch((0, 0), 180, h, 4.5)
            p.put(q, x, 112)
        return p

    # Props ---------------------------------------------------------------------------------------------

    def prop(self, what):
        """Each prop stands with its origin at the middle of its base."""
        rng = random.Random(what)
        if what == 'fence':
            p = Picture(48, 28, (24, 28))
            for y in (-20, -8):
                p.box(-24, y, 48, 1.5, 'd')
            for x in range(-22, 24, 6):
                p.box(x - .5, -24, 1.5, 24, 'd')
                p.stamp('.s. sds', x - 1, -27)
            for x in (-24, 21):
                p.box(x, -22, 3, 22, 'd')
                p.stamp('.s. sss', x, -25)
            return [p.outline()]
        if what == 'lamp':
            frames = []
            for f in range(4):
                p = Picture(40, 64, (20, 64))
                glow = np.hypot(p.x, p.y + 50)
                p.fill(glow < 18 + (f % 2), 'n', .1)
                p.fill(glow < 11, 'n', .22 + .06 * (f == 2))
                p.box(-1.5, -44, 3, 44, 'd')
                p.box(-3.5, -6, 7, 6, 'd')
                p.box(-4.5, -2, 9, 2, 's')
                p.stamp('kk.kk', -2, -44)
                p.stamp('.kkkkk. kdssssk kdYYYdk kdYWYdk kdYWYdk kdYYYdk kkkkkkk .kdddk.', -3, -57)
                flame = ('.YY.', 'YWY.', '.YWY', 'YWWY')[f]
                p.stamp(flame.replace('.', 'Y'), -2, -54)
                p.stamp('...s... ..sss..', -3, -59)
                frames.append(p.outline())
            return frames
        if what in ('crate', 'crates'):
            p = Picture(34, 34, (17, 34))

            def box(x, y, s):
                p.box(x, y, s, s, 'n')
                p.box(x + 1, y + 1, s - 2, 1, 'Y', .5)
                for i in range(2, s - 2):
                    p.stamp('k', x + i, y + i)
                p.box(x, y, s, 1.5, 'k')
                p.box(x, y + s - 1.5, s, 1.5, 'k')
                p.box(x, y, 1.5, s, 'k')
                p.box(x + s - 1.5, y, 1.5, s, 'k')
            box(-16, -16, 16)
            if what == 'crates':
                box(0, -12, 12)
                box(-11, -29, 13)
            return [p.outline()]
        if what in ('grave', 'cross', 'slab'):
            p = Picture(30, 36, (15, 36))
            if what == 'grave':
                p.fill(p.inside([(-9, 0), (-9, -18), (-6, -24), (0, -27), (6, -24), (9, -18), (9, 0)]), 'd')
                p.fill(p.inside([(-9, 0), (-9, -18), (-6, -24), (0, -27), (0, 0)]), 's', .25)
                p.stamp('.k. kkk .k. .k.', -1, -20)
                p.stamp('.kkk. ..... .kkk.', -2, -12)
            elif what == 'cross':
                p.box(-2, -30, 4, 30, 'd')
                p.box(-8, -24, 16, 4, 'd')
                p.box(-2, -30, 2, 30, 's', .35)
                p.box(-8, -24, 16, 1, 's', .5)
            else:
                p.fill(p.inside([(-11, 0), (-10, -13), (9, -17), (11, 0)]), 'd')
                p.stamp('kk...k ..kk..', -6, -10)
            for x in range(-10, 11):
                h = rng.choice((0, 1, 2, 3))
                if h:
                    p.box(x - .01, -h - .01, 1.02, h + .02, 'g')
            p.stamp('g.g gg.', -9, -6)
            return [p.outline()]
        if what == 'window':
            p = Picture(34, 52, (17, 52))
            arch = lambda r: (np.hypot(abs(p.x) + 0, np.minimum(p.y + 36, 0)) < r) & (p.y < 0) & (p.y > -52 + 15 - r)
            for r, ink in ((15, 'k'), (14, 'd'), (11, 'k'), (10, 'n')):
                p.fill(arch(r) & (p.y < -r + 16 - 4 + 4), ink)
            inner = arch(10) & (p.y < -6)
            p.fill(inner, 'Y', (p.y + 46) / 50)
            p.fill(inner & ((abs(p.x) < 1) | ((p.y + 52) % 10 < 1)), 'k')
            p.box(-15, -6, 30, 6, 'd')
            p.box(-15, -6, 30, 1, 's')
            return [p.outline()]
        if what == 'bush':
            p = Picture(40, 26, (20, 26))
            for _ in range(18):
                a = rng.uniform(-70, 70)
                p.limb([(rng.uniform(-4, 4), 0), polar((0, 0), 180 + a, rng.uniform(10, 22))], [1.2, .55], 'k', edge=False)
            return [p]
        if what == 'skulls':
            p = Picture(28, 14, (14, 14))
            for x, y in ((-8, -5), (2, -5), (-3, -10)):
                p.ball((x + 3, y + 1), 3.6, 3.2, 'dsW', edge=False)
                p.stamp('k.k .k.', x + 2, y + 1)
            return [p.outline()]
        if what == 'urn':
            p = Picture(22, 30, (11, 30))
            p.limb([(0, -2), (0, -14), (0, -20)], [4, 7, 4], 'dds')
            p.box(-5, -24, 10, 3, 'd')
            p.box(-6, -3, 12, 3, 'd')
            p.stamp('g..g .gg.', -3, -27)
            return [p.outline()]
        raise KeyError(what)

    def bake(self, outdir):
        tiles = [self.paint_tile(k) for k in self.keys]
        out = list(write_sheet(outdir, self.tileset, [Sprite(self.tileset, tiles)]))
        backs = [Sprite(f'bg_{self.name}_sky', [self.sky()]), Sprite(f'bg_{self.name}_moon', [self.moon()]),
                 Sprite(f'bg_{self.name}_hills', [self.hills()]), Sprite(f'bg_{self.name}_trees', [self.trees()])]
        out += write_sheet(outdir, self.backdrop_stem, backs)
        props = []
        for what in self.PROPS:
            frames = self.prop(what)
            ox, oy = frames[0].origin
            props.append(Sprite(self.prop_sprite(what), frames, (ox, oy), rate=.1 if len(frames) > 1 else 0))
        out += write_sheet(outdir, self.props_stem, props)
        return out

    def dress(self, room, moon=(300, 18)):
        """Sky fixed to the view, the moon nearly so, hills and woods drifting slower than the room."""
        room.backdrop(f'bg_{self.name}_sky', 1000, parallax=(0, 0), repeat=(True, False), name='sky')
        room.backdrop(f'bg_{self.name}_moon', 990, x=moon[0], y=moon[1], parallax=(.03, .03), repeat=(False, False),
                      name='moon')
        room.backdrop(f'bg_{self.name}_hills', 980, y=70, parallax=(.2, .1), repeat=(True, False), name='hills')
        room.backdrop(f'bg_{self.name}_trees', 970, y=86, parallax=(.45, .25), repeat=(True, False), name='woods')


THEME = Courtyard()
