"""The graveyard's level pieces. A wall face is a grim stone mask set in the masonry: heavy brows, hollow eyes
that glow when it wakes, and a jaw that drops open to spit fire; its sideways twin looks along the floor. Its
flames are fat orange tongues that thin into smoke. A floor fire is an iron grate in the flagstones that smoulders,
then roars up into a column of flame; a green fire column is a pillar of witch-fire that kindles, burns and dies
away in wisps. A crumbling ledge is a slab of cracked, mossy stone.

Frames the game reads: the face's last image is its open mouth; the flame's last three are harmless smoke; the
floor fire's first image is the idle grate and its last two the full flame; the green fire has seven images (two
kindling, one burning, four dying).
"""
import math

from mkart import Picture, Sprite, fire, mix, smoke

STONE = 'kdds'


def face(open_, glow):
    """The mask, facing the viewer; open_ 0 shut to 1 gaping. Origin at the top centre of its mouth."""
    pic = Picture(32, 36, (16, 18))
    pic.ball((0, -5), 9, 9, STONE, dither=.4)                     # the brow and skull of the mask
    pic.box(-8, -14, 16, 2, 'd')
    for sx in (-1, 1):
        pic.ball((sx * 4, -6), 2.4, 2, 'kk', edge=False)          # hollow eyes
        if glow:
            pic.dot(sx * 4, -6, 'Y' if glow > .5 else 'r')
        pic.line((sx * 7, -10), (sx * 2, -8.5), 'k')              # the scowl
    pic.limb([(0, -4), (0, -1)], [1.2, 1.6], 'ds')                # the nose
    drop = 2 + 7 * open_
    pic.ball((0, 1 + drop / 2), 5.5, 1 + drop / 2, 'kk', edge=False)   # the mouth's dark
    if open_ > .6:
        pic.ball((0, 1 + drop / 2), 3, drop / 3, 'rR', edge=False)       # the fire inside
    pic.ball((0, 3 + drop), 6, 2.6, STONE)                        # the jaw
    for k in (-3, -1, 1, 3):
        pic.dot(k, 1, 'W')                                         # teeth
        pic.dot(k, 1 + drop, 's')
    return pic.outline()


def face_h(open_, glow):
    """The sideways face: the mask in profile, snout out to the right. Origin at its mouth."""
    pic = Picture(34, 32, (16, 16))
    pic.ball((-5, -4), 8, 9, STONE, dither=.4)
    pic.ball((-3, -7), 2.2, 2, 'kk', edge=False)
    if glow:
        pic.dot(-3, -7, 'Y' if glow > .5 else 'r')
    pic.line((-8, -10), (0, -9), 'k')
    pic.limb([(-1, -5), (4, -3)], [2.4, 1.6], STONE)              # the snout
    drop = 1 + 6 * open_
    pic.ball((1, 1 + drop / 2), 4.5, 1 + drop / 2, 'kk', edge=False)
    if open_ > .6:
        pic.ball((2, 1 + drop / 2), 2.5, drop / 3, 'rR', edge=False)
    pic.limb([(-6, 3 + drop), (4, 2 + drop)], [2.6, 1.8], STONE)  # the lower jaw hanging open
    for k in (-1, 1, 3):
        pic.dot(k, 1, 'W')
    return pic.outline()


FACE_OPENING = [0, .25, .6, 1]


def flame(i, n):
    """A flame of the stream: fierce at first, thinning into smoke over its last three images."""
    pic = Picture(26, 26, (13, 15))
    if i < n - 3:
        pic.put(fire(i / (n - 3), width=7, height=9, ramp='rRYW', seed=i), 0, 4)
    else:
        pic.put(smoke((i - (n - 4)) / 3, size=4, rise=4, seed=i), 0, 0)
    return pic


def floor_fire(i, n):
    """The grate and, above it, the flame rising to a column: 0 idle, up to n - 3 rising, the last two full."""
    pic = Picture(24, 56, (12, 52))
    if i > 0:
        k = min(1.0, i / (n - 2))
        f = fire((i % 2) * .5 + k * .3, width=10, height=int(8 + 36 * k), ramp='rRYW', seed=i)
        pic.put(f, 0, 0)
    pic.box(-8, -1, 16, 2, 'k')                                    # the grate in the floor
    for k in range(-7, 8, 3):
        pic.box(k, -1, 1, 2, 'd')
    if i == 0:
        pic.dot(-2, -2, 'r')                                       # embers glowing under it
        pic.dot(3, -2, 'r')
    return pic


def green_fire(i):
    """The column of witch-fire: 0 and 1 kindle, 2 burns, 3 to 6 die into wisps."""
    height = [14, 30, 44, 40, 30, 18, 8][i]
    width = [6, 10, 12, 11, 9, 6, 4][i]
    pic = Picture(28, 60, (14, 56))
    f = fire(i / 7, width=width, height=height, ramp='gGCW' if i < 3 else 'ggG', seed=i + 3)
    pic.put(f, 0, 0)
    if i >= 3:
        for k in range(i - 1):                                     # the wisps it leaves
            pic.dot(-4 + 3 * k, -height - 4 - 3 * k, 'G')
    return pic


def ledge(t):
    """The crumbling slab, 32 px wide: whole, cracking, breaking into falling chunks."""
    pic = Picture(44, 36, (6, 4))
    if t == 0:
        pic.box(0, 0, 32, 8, 'd')
        pic.box(0, 0, 32, 2, 's')
        pic.line((9, 2), (12, 7), 'k')
        for x in (3, 17, 26):
            pic.dot(x, 0, 'g')                                     # moss on its lip
        return pic.outline()
    for k in range(5):
        drop = t * t * 10 * (1 + (k % 3) * .4)
        x = 2 + k * 6 + (k - 2) * t * 2
        pic.box(x, drop, 5, max(2, 7 - int(t * 4)), 'd')
        pic.box(x, drop, 5, 1, 's')
    return pic.outline()


def lid(width):
    """A sarcophagus lid that rides on the timed levers' word: cracked slate with a carved skull, iron rings at
    its ends where its chains hang. Origin at the top left of its walking face."""
    pic = Picture(width + 8, 26, (4, 12))
    for sx in (3, width - 5):
        pic.line((sx + 1, -9), (sx + 1, -2), 'd')                  # the chains it hangs from
        pic.ball((sx + 1, -1), 1.6, 1.4, 'ds', edge=False)        # their rings
    pic.box(0, 0, width, 8, 'd')
    pic.box(0, 0, width, 2, 's')
    pic.box(1, 7, width - 2, 2, 'k')
    mid = width // 2
    pic.ball((mid, 4), 2.6, 2.2, 'sW', edge=False)                # the carved skull
    for ex in (-1, 1):
        pic.dot(mid + ex, 4, 'k')
    for cx in (5, width - 9):
        pic.line((cx, 2), (cx + 3, 6), 'k')                       # cracks in the slate
    pic.dot(2, 0, 'g')
    pic.dot(width - 3, 0, 'g')                                    # moss on its lip
    return pic.outline()


def sprites():
    yield Sprite('spr_grave_bg_face', [face(o, g) for o, g in zip(FACE_OPENING, (0, .3, .7, 1))],
                 box=(-8, -14, 8, 10), rate=10)
    yield Sprite('spr_grave_bg_face_h', [face_h(o, g) for o, g in zip(FACE_OPENING, (0, .3, .7, 1))],
                 box=(-10, -12, 6, 10), rate=10)
    n = 8
    yield Sprite('spr_grave_bg_face_flame', [flame(i, n) for i in range(n)], box=(-4, -8, 4, 2), rate=20)
    m = 8
    yield Sprite('spr_grave_floor_fire', [floor_fire(i, m) for i in range(m)], box=(-6, -40, 6, 0), rate=15)
    yield Sprite('spr_grave_green_fire', [green_fire(i) for i in range(7)], box=(-6, -44, 6, 0), rate=8)
    yield Sprite('spr_grave_platform_movable1', [lid(32)], box=(0, 0, 32, 2))
    yield Sprite('spr_grave_platform_movable2', [lid(48)], box=(0, 0, 48, 2))
    yield Sprite('spr_grave_platform_destructible1', [ledge(i / 5) for i in range(6)], box=(0, 0, 32, 8), rate=15)
