"""The Baphometh's lightning, in 16 px tiles that the game stacks sixteen high into a 256 px column: the warning
is a thin, flickering green thread with sparks crawling down it; the strike is a jagged white bolt in a green
glow, thickest on its first frame and fading out over the rest.

Both looks have their origin at the tile's top-left corner: the column's left edge is the hero's 16 px column.
"""
import math

from mkart import Picture, Sprite, noise


def wiggle(y, t, amp):
    return 8 + amp * math.sin(y * .9 + t * 2.3) + amp * .6 * math.sin(y * .37 - t * 1.7)


def prepare(i):
    pic = Picture(16, 16)
    n = noise((16,), ('prepare', i))
    for y in range(16):
        x = wiggle(y, i, 1.2)
        if n[y] < .7:
            pic.dot(x, y, 'g' if i % 2 else 'G')
        if n[y] > .9:
            pic.dot(x + (1 if n[y] > .95 else -1), y, 'Y')
    spark = (i * 5) % 16
    pic.dot(wiggle(spark, i, 1.2), spark, 'W')
    return pic


def strike(i):
    pic = Picture(16, 16)
    width = [4, 3, 2, 1][min(i, 3)]
    glow = 'GGgg'[min(i, 3)]
    for y in range(16):
        x = wiggle(y, i * 3 + 1, 2.5)
        for k in range(-width - 1, width + 2):
            pic.dot(x + k, y, glow)
        for k in range(-width // 2, width // 2 + 1):
            pic.dot(x + k, y, 'W' if i < 3 else 'C')
    return pic


def sprites():
    yield Sprite('spr_baph_lightning_prepare', [prepare(i) for i in range(6)], box=(0, 0, 16, 16), bleed=True)
    yield Sprite('spr_baph_lightning', [strike(i) for i in range(4)], box=(0, 0, 16, 16), bleed=True)
