"""The kitchen's fires. The stove: a low fire in the iron range, four idle images, then a burst of sparks as
it flares. The blaze: the hearth roaring up into a wall of flame (images 4-6 loop) and dying back to embers.
A shelf fire: a tongue of flame catching on a wooden shelf (images 2-4 loop), then guttering out. The
kitchen's wall while it burns, and its soot after.
"""
import math

from mkart import Picture, Sprite, fire


def stove(i):
    pic = Picture(32, 40, (16, 32))
    pic.box(-12, -8, 24, 8, 'k')                     # the range's iron box, its grate
    pic.box(-11, -7, 22, 6, 'd', density=.4)
    for gx in range(-9, 10, 4):
        pic.line((gx, -7), (gx, -2), 'k')
    t = i / 8
    height = 10 if i < 4 else 10 + 8 * math.sin(min(1, (i - 3) / 3) * math.pi)
    flame = fire(t, width=16, height=int(height), seed=i % 4)
    pic.put(flame, 0, -6)
    return pic.outline()


def blaze(i, n=10):
    """Ten images: 0-3 the flames climb, 4-6 the wall of fire, 7-9 it sinks to embers."""
    pic = Picture(144, 96, (72, 80))
    grow = min(1, (i + 1) / 4) if i < 7 else max(0.15, 1 - (i - 6) / 3.5)
    for k, dx in enumerate(range(-56, 57, 16)):
        h = int(18 + 44 * grow * (0.75 + 0.25 * math.sin(k * 1.7 + i)))
        pic.put(fire((i + k) / 10 % 1, width=20, height=h, seed=k + 3 * i), dx, 0)
    if i >= 7:
        for dx in range(-60, 61, 6):
            pic.dot(dx, -1, 'R' if (dx + i) % 12 else 'Y')
    return pic


def shelf_fire(i):
    """Eight images: 0-1 it catches, 2-4 it burns, 5-7 it gutters out."""
    pic = Picture(32, 40, (16, 32))
    size = [.35, .7, 1, 1, 1, .7, .45, .2][i]
    pic.put(fire(i / 8, width=int(10 + 6 * size), height=int(6 + 14 * size), seed=20 + i), 0, 0)
    return pic


def flames(i):
    pic = Picture(64, 64, (32, 48))
    for k, dx in enumerate((-20, -4, 12, 26)):
        pic.put(fire((i + k * 2) / 6 % 1, width=14, height=34 + 6 * (k % 2), seed=40 + k), dx, 16)
    return pic


def soot():
    pic = Picture(64, 64, (32, 48))
    for y in range(-40, 16):
        for x in range(-28, 28):
            if (x * 7 + y * 13) % 5 == 0 and abs(x) < 28 - (y + 40) * .2:
                pic.dot(x, y, 'k')
    for x in range(-24, 25, 8):
        pic.line((x, 14), (x + 2, 4), 'k')
    return pic


def shelf():
    """A plank of the kitchen's shelves with a jar or two on it, 16 px of it a piece."""
    pic = Picture(16, 16, (0, 10))
    pic.box(-1, -1, 17, 4, 'n')
    pic.box(-1, -1, 17, 1, 'R', density=.3)
    pic.line((0, 3), (15, 3), 'k')
    pic.box(3, -7, 4, 6, 'd')
    pic.box(4, -6, 2, 4, 'g', density=.6)
    pic.box(10, -5, 3, 4, 'n')
    return pic


def sprites():
    yield Sprite('spr_mansion2_kitchen_shelf', [shelf()], box=(0, 0, 16, 2), bleed=True)
    yield Sprite('spr_mansion2_fire_small', [stove(i) for i in range(8)], box=(-12, -16, 12, 0), rate=12)
    yield Sprite('spr_mansion2_fire_big', [blaze(i) for i in range(10)], box=(-48, -40, 48, 0), rate=12)
    yield Sprite('spr_mansion2_fire_platform', [shelf_fire(i) for i in range(8)], box=(-8, -16, 8, 0), rate=12)
    yield Sprite('spr_mansion2_kitchen_flames', [flames(i) for i in range(6)], box=(-32, -48, 32, 16), rate=10, bleed=True)
    yield Sprite('spr_mansion2_kitchen_soot', [soot()], box=(-32, -48, 32, 16), bleed=True)
