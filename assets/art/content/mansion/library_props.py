"""The library's bell and its striker, the burning book in the pits, and the two halves of the book cover that
slide apart over the bell's niche.

The bell hangs from its origin (the top of its yoke); it rings by swinging, and rests on its last frame. The
striker is a wooden handle with an iron knob, hanging from the bell's origin; it rests on frame 0 and then
swings. The burning book lies open with its origin at the middle of its lower edge: frames 0-3 are pages
turning, 4-7 the flare-up, 8-11 the burning loop whose flames reach 24 px up.
"""
import math

from mkart import Picture, Sprite, fire


def bell(swing):
    pic = Picture(56, 48, (28, 4))
    a = math.radians(swing)
    pic.box(-14, -2, 28, 3, 'n')                      # the yoke beam
    pic.line((-14, -2), (13, -2), 'N' if False else 's')
    cx, cy = 18 * math.sin(a), 18 * math.cos(a)
    # The body: a flared bronze cup turned about the yoke.
    pts = []
    for t in (-1, -.6, .6, 1):
        pass
    def at(u, v):  # u across (-1..1), v down (0..1) in the bell's own frame
        w = 5 + 9 * v ** 1.6
        x, y = u * w, 3 + 28 * v
        return x * math.cos(a) + y * math.sin(a), -x * math.sin(a) + y * math.cos(a)
    outline = [at(-1, 0), at(-1, .5), at(-1.05, 1), at(1.05, 1), at(1, .5), at(1, 0)]
    pic.cloth(outline, 'knYW', folds=1)
    lip = [at(-1.1, .94), at(-1.1, 1.02), at(1.1, 1.02), at(1.1, .94)]
    pic.cloth(lip, 'knY')
    pic.line(at(-.9, .35), at(.9, .35), 'n')
    clap = at(0, 1.08)
    pic.ball(clap, 2, 2, 'kds')
    return pic.outline()


def lever(k):
    pic = Picture(32, 44, (12, 4))
    a = math.radians([0, 20, 35, 20, 0, -15][k])
    end = (14 * math.sin(a) + 3, 30 * math.cos(a) + 4)
    pic.limb([(3, 4), end], [1.6, 1.6], 'nnY')
    pic.ball(end, 3.2, 3.2, 'kdsW')
    pic.dot(end[0] - 1, end[1] - 1, 'W')
    pic.box(1, 2, 4, 3, 'd')
    return pic.outline()


def book(frame):
    pic = Picture(40, 40, (20, 36))
    pic.cloth([(-12, 0), (-11, -5), (0, -3), (11, -5), (12, 0), (0, 1)], 'kn', folds=0)      # the cover
    pic.cloth([(-10, -3), (-9, -7), (0, -5), (9, -7), (10, -3), (0, -2)], 'sW', folds=1)    # the pages
    pic.line((0, -5), (0, 0), 'n')
    if frame < 4:  # a page lifting and turning over
        t = frame / 4
        x = -8 + 16 * t
        pic.line((0, -5), (x, -9 + 4 * abs(t - .5)), 'W')
        pic.line((0, -4), (x, -8 + 4 * abs(t - .5)), 's')
        return pic.outline()
    if frame < 8:   # the flare-up
        t = (frame - 4 + 1) / 5
        flame = fire(t * .7, width=round(10 + 10 * t), height=round(6 + 14 * t), seed=frame)
    else:           # the burning loop
        flame = fire(((frame - 8) / 4) % 1, width=20, height=26, seed=3)
    pic.put(flame, 0, -4)
    return pic.outline()


def cover(side):
    """One half of the great book whose covers close the bell's niche: frame 0 the left, 1 the right. Each half
    is 58 px wide about its origin, so that two drawn 29 px either side of a point meet there."""
    pic = Picture(64, 90, (32, 84))
    s = -1 if side == 0 else 1
    spine = 29 * s                                         # the inner edge, where the halves meet
    outer = [(spine, 0), (spine, -76), (-spine, -78), (-spine, 0)]
    pic.cloth(outer, 'knr', folds=0)
    pic.cloth([(spine - 3 * s, -4), (spine - 3 * s, -72), (-spine + 3 * s, -74), (-spine + 3 * s, -4)], 'rn', folds=2)
    for y in (-66, -40, -14):                             # brass bosses
        pic.ball((0, y), 3, 3, 'nYW')
    pic.line((-24, -70), (24, -70), 'Y')
    pic.line((-24, -8), (24, -8), 'Y')
    for k in range(8):                                    # the clasp studs along the meeting edge
        pic.dot(spine - s, -6 - 9 * k, 'W')
    return pic.outline()


def sprites():
    swings = [22, 12, -14, -20, -6, 10, 14, 4, -8, -10, -2, 4, 4, 1, 0]
    yield Sprite('spr_mansion_bell', [bell(a) for a in swings], box=(-16, -2, 16, 36), rate=60)
    yield Sprite('spr_mansion_bell_lever', [lever(k) for k in range(6)], box=(-2, 0, 10, 38))
    yield Sprite('spr_mansion_burning_book', [book(f) for f in range(12)], box=(-8, -24, 8, 0))
    yield Sprite('spr_mansion_book_cover', [cover(0), cover(1)], box=(-29, -78, 29, 0))
    yield Sprite('spr_mansion3_wooden_cover1', [boards()], box=(-8, -48, 8, 0))


def boards():
    """The wooden cover nailed over the reading rooms' door into the west wing: three planks and two battens."""
    pic = Picture(24, 56, (12, 52))
    for k, x in enumerate((-8, -3, 2)):
        pic.box(x, -48, 6, 48, 'n')
        pic.line((x, -48), (x, -1), 'k')
        pic.dot(x + 2, -40 + 9 * k, 'k')
    for y in (-40, -14):
        pic.box(-9, y, 18, 4, 'n')
        pic.line((-9, y), (8, y), 'Y')
        pic.dot(-6, y + 2, 's')
        pic.dot(5, y + 2, 's')
    return pic.outline()
