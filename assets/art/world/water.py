"""Water: a 16 px surface strip of light canal water and of black flood water, each with a rolling crest, and the
splashes made at a surface: the small wading ripple, the big splash of entering or leaving, and the tall column
the kraken throws up."""
import math

from mkart import Palette, Picture, Sprite, ink, splash

ONE = 60


def surface(t, body, crest):
    pic = Picture(16, 16, (0, 0))
    for x in range(16):
        h = 2.5 + 1.2 * math.sin((x / 16 + t) * math.tau)
        top = int(round(4 - h))
        for y in range(top, 16):
            pic.dot(x, y, body[min(len(body) - 1, (y - top) // 5)])
        pic.dot(x, top, crest)
        if (x + int(t * 16)) % 7 == 0:
            pic.dot(x, top + 2, crest)
    return pic


def ripple(t, ramp):
    pic = Picture(28, 10, (14, 6))
    r = 3 + 7 * t
    for k in range(-int(r), int(r) + 1):
        if abs(k) > r * .55:
            pic.dot(k, 0 if abs(k) < r * .8 else 1, ramp[-1] if t < .6 else ramp[0])
    if t < .4:
        pic.ball((0, -1 - 3 * t), 1.3, 1.8, ramp, edge=False)
    return pic


def big(t, ramp, height=20):
    return splash(t, ramp=ramp, drops=12, spread=14, height=height, seed=5, size=2.2)


def column(t, ramp):
    pic = Picture(64, 96, (32, 90))
    rise = math.sin(min(1, t * 1.6) * math.pi / 2) * (1 - max(0, t - .6) / .4)
    top = -80 * rise
    if rise > .05:
        pic.cloth([(-10, 2), (-6, top + 10), (0, top), (6, top + 10), (10, 2)], ramp, folds=2, phase=t * 9)
    pic.put(splash(min(1, t * 1.2), ramp=ramp, drops=16, spread=28, height=40, seed=9, size=3), 0, 0)
    return pic.outline()


def mirror_swatch():
    pic = Picture(16, 16)
    for y in range(16):
        for x in range(16):
            pic.px[x, y] = ink('B' if (x + 2 * y) % 11 == 0 and y % 4 == 1 else 'b' if y % 4 == 1 else 'k')
    return pic


def sprites():
    yield Sprite('spr_water1', [surface(k / 8, 'CBb', 'W') for k in range(8)], box=(0, 4, 16, 16), rate=8,
                 bleed=True)
    yield Sprite('spr_water2', [surface(k / 8, 'bkk', 'd') for k in range(8)], box=(0, 4, 16, 16), rate=6,
                 bleed=True)
    yield Sprite('spr_water1_splash1', [ripple(k / 6, 'CW') for k in range(6)], box=(-8, -4, 8, 2), rate=20)
    yield Sprite('spr_water2_splash1', [ripple(k / 6, 'bd') for k in range(6)], box=(-8, -4, 8, 2), rate=20)
    yield Sprite('spr_water1_splash2', [big(k / 10, 'CW') for k in range(10)], box=(-10, -16, 10, 2), rate=24)
    yield Sprite('spr_water2_splash2', [big(k / 10, 'bd') for k in range(10)], box=(-10, -16, 10, 2), rate=24)
    yield Sprite('spr_water2_splash_big', [column(k / 12, 'kbB') for k in range(12)], box=(-12, -80, 12, 2),
                 rate=15)
    # The dark water's mirror: only its area counts (the room's author scales it over the water). The game draws the
    # scene above into it, seen through the palette below; this swatch of dark ripples is how the rooms show it.
    yield Sprite('spr_water_reflection', [mirror_swatch()], box=(0, 0, 16, 16), rate=1,
                 bleed=True)
    # What the scene above looks like in dark water: every colour cooled to a blue of about its brightness.
    yield Palette('spr_water_palette', 'kbgcrmnsdBGCRMYW', ['kkbbbbbBbBcCBBCC'])
