"""The works' second level: what the shaft's floors show of the rising acid.

The contamination display is a hazard sign on a steel plate (its origin the sign's middle), its trefoil
pulsing; under it hangs the gauge (its origin the gauge's top-left): four images of its frame lighting up, then
sixteen of the level climbing from green to red. The lamp by each hatch is red while the floor is held and
green once it is clear (origin its middle). The loose panel is a rusted plate of the shaft's wall with a
sprung corner and a gap of light under it, 16 x 48, its origin the top-left.
"""
import math

from mkart import Picture, Sprite, noise

GAUGE_W, GAUGE_H = 44, 10
REVEAL, LEVELS = 4, 16


def sign(t):
    pic = Picture(28, 28, (14, 14))
    pic.cloth([(-12, -12), (12, -12), (12, 12), (-12, 12)], 'kdds', edge=False)
    pic.box(-10, -10, 20, 20, 'Y')
    glow = 'r' if math.sin(t * math.tau) > 0 else 'k'
    pic.ball((0, 0), 2.2, 2.2, glow, edge=False)
    for a in (90, 210, 330):                                            # the trefoil's blades
        r = math.radians(a)
        for d in (4, 5, 6, 7):
            pic.ball((d * math.cos(r), -d * math.sin(r)), 1.6 + d * .25, 1.6 + d * .25, glow, edge=False)
    for rx, ry in ((-11, -11), (10, -11), (-11, 10), (10, 10)):
        pic.dot(rx, ry, 's')
    return pic.outline()


def gauge(image):
    pic = Picture(GAUGE_W + 4, GAUGE_H + 4, (2, 2))
    if image < REVEAL:                                                  # the frame lights up from the left
        reach = GAUGE_W * (image + 1) / REVEAL
        pic.box(0, 0, reach, GAUGE_H, 'k')
        pic.box(0, 0, reach, 1, 'd')
        pic.box(0, GAUGE_H - 1, reach, 1, 'd')
        return pic
    level = (image - REVEAL + 1) / LEVELS
    pic.box(0, 0, GAUGE_W, GAUGE_H, 'k')
    pic.box(0, 0, GAUGE_W, 1, 's'), pic.box(0, GAUGE_H - 1, GAUGE_W, 1, 's')
    pic.box(0, 0, 1, GAUGE_H, 's'), pic.box(GAUGE_W - 1, 0, 1, GAUGE_H, 's')
    fill = (GAUGE_W - 4) * level
    ink = 'G' if level < .5 else 'Y' if level < .8 else 'R'
    pic.box(2, 2, fill, GAUGE_H - 4, ink)
    for tx in range(6, GAUGE_W - 2, 6):                                 # the scale's ticks
        pic.box(tx, 1, 1, 2, 'd')
    return pic


def lamp(clear):
    pic = Picture(16, 16, (8, 8))
    pic.box(-4, -5, 8, 2, 'd')
    pic.ball((0, 0), 3.5, 3.5, 'kgG' if clear else 'krR', edge=False)
    pic.dot(-1, -1, 'W')
    return pic.outline()


def panel():
    pic = Picture(16, 48, (0, 0))
    pic.box(0, 0, 16, 48, 'k')
    pic.box(1, 1, 14, 46, 'd', .55)
    pic.fill((noise(pic.px.shape, 31) > .7) & (pic.px != 0), 'n', .6)   # rust
    for ry in (3, 22, 43):
        pic.dot(2, ry, 's'), pic.dot(13, ry, 's')
    pic.line((11, 0), (15, 5), 's')                                      # the sprung corner
    pic.box(12, 0, 4, 3, 'k')
    pic.box(2, 46, 12, 1, 'Y', .5)                                       # light through the gap under it
    return pic


def sprites():
    yield Sprite('spr_toxic2_contamination_sign', [sign(k / 8) for k in range(8)], box=(-12, -12, 12, 12), rate=6)
    yield Sprite('spr_toxic_text_contamination_level', [gauge(i) for i in range(REVEAL + LEVELS)],
                 box=(0, 0, GAUGE_W, GAUGE_H), rate=1)
    yield Sprite('spr_toxic_light_rg', [lamp(False), lamp(True)], box=(-4, -4, 4, 4), rate=1)
    yield Sprite('spr_toxic_fake_wall', [panel()], box=(0, 0, 16, 48), bleed=True)
