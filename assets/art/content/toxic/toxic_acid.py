"""The chemical works' acid: a 16 px surface strip of glowing green sludge with a rolling, frothy crest and scum
floating on it; the ripple at a wading hero's feet; the big splash of anything plunging in; the cracked pipe's
acid fall, which spits, lengthens, runs full and thins out; and the rusted drum that bobs on a pool behind.

The strip's box starts at its surface row, so a pool's y is its surface; its bottom rows are the plain green of
the deep fill below it, which the game draws as one rectangle.
"""
import math

from mkart import Picture, Sprite, splash

BODY = 'g'      # the deep fill's colour, into which the strip's bottom rows run
CREST = 'G'


def surface(t):
    pic = Picture(16, 16, (0, 0))
    for x in range(16):
        h = 1.2 + 1.0 * math.sin((x / 16 + t) * math.tau) + .5 * math.sin((x / 8 - 2 * t) * math.tau)
        top = max(0, int(round(2 - h)))
        for y in range(top, 16):
            # A dithered band of light green just under the froth, then the plain body.
            light = y - top < 3 and (x + y) % 2 == 0
            pic.dot(x, y, CREST if light else BODY)
        pic.dot(x, top, 'Y' if (x + int(t * 16)) % 9 == 0 else CREST)
        if (x * 5 + int(t * 16) * 3) % 13 == 0:
            pic.dot(x, top + 5, 'G')            # a bubble rising through
        if (x + int(t * 8)) % 11 == 3:
            pic.dot(x, top + 1, 'k')            # scum on the surface
    return pic


def ripple(t):
    pic = Picture(28, 10, (14, 6))
    r = 3 + 7 * t
    for k in range(-int(r), int(r) + 1):
        if abs(k) > r * .55:
            pic.dot(k, 0 if abs(k) < r * .8 else 1, 'Y' if t < .3 else 'G' if t < .7 else 'g')
    if t < .5:
        pic.ball((0, -1 - 4 * t), 1.3, 1.6, 'gG', edge=False)
    return pic


def big(t):
    return splash(t, ramp='gGY', drops=12, spread=14, height=22, seed=11, size=2.2)


# The fall: LENGTH px of stream under the pipe's mouth at the top of the sprite.
LENGTH = 96
FALLING, FULL, TAIL = 7, 2, 7


def stream(top, bottom, width, phase, pic):
    """A column of acid between two heights, wobbling, lit on the left, with bright streaks running down."""
    for y in range(int(top), int(bottom)):
        wob = .6 * math.sin(y / 5 + phase * math.tau)
        half = width * (.8 + .2 * math.sin(y / 9 - phase * math.tau))
        for x in range(-int(half + 1), int(half + 1) + 1):
            u = (x - wob) / max(half, .5)
            if abs(u) > 1:
                continue
            streak = (y + int(phase * 16) * 4 + x * 7) % 12 < 3
            c = 'Y' if u < -.3 and streak else 'G' if u < .2 else 'g'
            if u > .6 and (x + y) % 2:
                c = 'g'
            pic.dot(x, y, c)


def fall(i):
    pic = Picture(24, LENGTH + 10, (12, 3))
    if i < FALLING:                     # the stream's head falls from the mouth to the floor
        head = LENGTH * (i + 1) / FALLING
        stream(0, head, 2.2 + .3 * i / FALLING, i / 4, pic)
        pic.ball((0, head - 1), 3, 2.5, 'gGY', edge=False)
    elif i < FALLING + FULL:            # full: the loop of frames 7 and 8
        stream(0, LENGTH, 3.2, (i - FALLING) / 2, pic)
        for k in (-1, 1):               # the spatter where it meets the floor
            pic.ball((k * (4 + 2 * (i - FALLING)), LENGTH - 2), 2, 1.5, 'gG', edge=False)
    else:                               # the tail: the flow stops at the mouth and the rest falls away
        k = i - FALLING - FULL + 1
        top = LENGTH * k / (TAIL + 1)
        stream(top, LENGTH, 3.2 - 2.2 * k / TAIL, k / 3, pic)
        pic.dot(0, max(0, top - 6), 'G')
    # The pipe's mouth drips at the top in every frame.
    pic.ball((0, 1), 3.5, 1.5, 'gG', edge=False)
    return pic.outline()


def drum(t):
    pic = Picture(22, 28, (11, 14))
    tilt = math.sin(t * math.tau) * .8
    pic.cloth([(-7, -10 + tilt), (7, -10 - tilt), (7, 9 - tilt), (-7, 9 + tilt)], 'kdn', folds=0)
    for ry in (-6, 0, 5):                 # the hoops
        pic.line((-7, ry + tilt), (7, ry - tilt), 'k')
    pic.box(-6, -5 + tilt - 1, 12, 4, 'Y', .5)   # a faded warning band
    pic.ball((0, -10), 7, 1.6, 'dns', edge=False)  # the lid
    pic.dot(3, -10, 'k')                 # the bung
    for x, y in ((-5, 3), (-4, 4), (4, -2), (5, 6)):
        pic.dot(x, y, 'r')               # rust
    pic.outline()
    # The lower third is under the sludge.
    for y in range(6, 13):
        for x in range(-10, 10):
            if pic.px[y + 14, x + 11] != 255:
                pic.dot(x, y, 'g' if (x + y) % 3 else 'G')
    return pic


def sprites():
    yield Sprite('spr_toxic_acid', [surface(k / 8) for k in range(8)], box=(0, 0, 16, 16), rate=8, bleed=True)
    yield Sprite('spr_toxic_acid_splash1', [ripple(k / 6) for k in range(6)], box=(-8, -4, 8, 2), rate=20)
    yield Sprite('spr_toxic_acid_splash2', [big(k / 10) for k in range(10)], box=(-10, -16, 10, 2), rate=24)
    yield Sprite('spr_toxic_fall', [fall(i) for i in range(FALLING + FULL + TAIL)], box=(-4, 0, 4, LENGTH), rate=1)
    yield Sprite('spr_toxic_bg_floating_barrel1', [drum(k / 12) for k in range(12)], box=(-7, -11, 7, 10), rate=6)
