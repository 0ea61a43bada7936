"""Chests of the four kinds in each state, their sparkle, and the silver label's coin. A chest's kind lives in its
sprite's name (spr_ + stem + state word), so every kind has its own hidden, shining, opening, full and empty look.
The opening plays at 0.1 frames a step, the shine at 0.2."""
import math

from mkart import Picture, Sprite

ONE = 60  # a rate of 60 frames a second: an image speed is then frames per step

# Wood, bands and lock of each kind.
KINDS = {
    'bonus_chest_': ('knn', 'nYY', 'YW'),
    'bonus_chest_silver_': ('kdd', 'dsW', 'sW'),
    'bonus_chest_item_': ('rrR', 'nYY', 'MW'),
}


def chest(kind, lid=0.0, shine=None, glow=False, empty=False):
    """A chest 24 wide and 16 high standing on its origin; `lid` 0 shut to 1 thrown back."""
    wood, band, lock = KINDS[kind]
    pic = Picture(32, 40, (16, 24))
    # The body.
    pic.box(-11.5, -9.5, 23, 10, wood[1])
    pic.box(-10.5, -8.5, 21, 2, wood[2])
    for bx in (-8, 7):
        pic.box(bx - .5, -9.5, 2, 10, band[1])
        pic.line((bx, -9), (bx, -1), band[2])
    pic.line((-11, -1), (11, -1), wood[0])
    # What lies inside shows as soon as the lid lifts.
    if lid > 0 and not empty:
        pic.box(-10.5, -11.5, 21, 3, 'Y' if kind != 'bonus_chest_silver_' else 'W')
        for gx in range(-9, 10, 3):
            pic.dot(gx, -11, 'W')
    if lid > 0 and empty:
        pic.box(-10.5, -10.5, 21, 2, 'k')
    # The lid: a curved top that swings back about its hinge at the back.
    a = math.radians(100 * lid)
    hx, hy = 0, -10
    depth = 7 * math.cos(a)
    rise = 7 * math.sin(a)
    top = hy - depth
    if lid < 0.5:
        pic.limb([(-10, top + 3), (10, top + 3)], [3.2 * math.cos(a) + .6] * 2, wood)
        pic.box(-11.5, top + 2.5, 23, max(1, depth - 2), wood[1])
        for bx in (-8, 7):
            pic.box(bx - .5, top - .5, 2, max(2, depth), band[1])
    else:
        pic.box(-11.5, hy - rise - 2.5, 23, rise, wood[0])
        pic.box(-10.5, hy - rise - 1.5, 21, rise - 2, wood[1])
    # The lock plate.
    if lid < 0.3:
        pic.ball((0, -8), 2.5, 2.5, lock, edge=False)
        pic.dot(0, -8, 'k')
    pic.outline()
    if shine is not None:
        sx = -12 + shine * 6
        for k in range(12):
            yy = -16 + k
            xx = sx + k * 0.5
            px, py = math.floor(xx) + 16, yy + 24
            if 0 <= px < 32 and pic.px[py, px] not in (0, 255):
                pic.dot(xx, yy, 'W')
    if glow:
        for k, (gx, gy) in enumerate(((-6, -15), (0, -17), (6, -15))):
            pic.dot(gx, gy, 'W')
    return pic


def hidden(kind):
    """Not yet there: a faint dotted ghost of its chest."""
    pic = chest(kind)
    keep = pic.px.copy()
    for j in range(pic.px.shape[0]):
        for i in range(pic.px.shape[1]):
            if keep[j, i] != 255 and (i + j) % 3:
                pic.px[j, i] = 255
    return pic


def sparkle(t):
    """A four-pointed glint swelling and fading."""
    pic = Picture(11, 11, (5, 5))
    r = [1, 2, 3, 4, 3, 2, 1][t]
    pic.line((-r, 0), (r, 0), 'Y' if r > 2 else 'W')
    pic.line((0, -r), (0, r), 'Y' if r > 2 else 'W')
    pic.dot(0, 0, 'W')
    return pic


def coin():
    pic = Picture(12, 12, (6, 6))
    pic.ball((0, 0), 4, 4, 'dsW')
    pic.stamp('W.\n.s', -1, -2)
    return pic.outline()


BOX = (-12, -16, 12, 0)


def sprites():
    for stem in KINDS:
        yield Sprite(f'spr_{stem}inactive', [hidden(stem)], box=BOX)
        shine = [chest(stem)] + [chest(stem, shine=i) for i in range(5)]
        yield Sprite(f'spr_{stem}shine', shine, box=BOX, rate=ONE)
        yield Sprite(f'spr_{stem}open', [chest(stem, lid=i / 5) for i in range(6)], box=BOX, rate=ONE)
        yield Sprite(f'spr_{stem}full', [chest(stem, lid=1, glow=True)], box=BOX)
        yield Sprite(f'spr_ae_{stem[:-1]}', [chest(stem, lid=1, empty=True)], box=BOX)
    # The score chest stands in for a banked spot: hidden, it looks like the gold chest's ghost.
    yield Sprite('spr_bonus_chest_score_inactive', [hidden('bonus_chest_')], box=BOX)
    yield Sprite('spr_bonus_chest_sparkle', [sparkle(t) for t in range(7)], box=(-5, -5, 6, 6), rate=ONE)
    yield Sprite('spr_bonus_silver_up', [coin()], box=(-5, -5, 5, 5))
