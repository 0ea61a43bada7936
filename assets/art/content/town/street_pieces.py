"""The streets' small pieces: a sewer gate set in a back wall, its iron bars drawn up into the arch; a round
sewer grate in the pavement that swings open and stands as a ledge; a stink vent, its slats opening; and a red
balloon on a string, lost from some child long ago."""
import math

from mkart import Picture, Sprite


def sewer_gate(i, n=6):
    """Six pictures from shut (0) to open (5): the portcullis rises into the brick arch."""
    pic = Picture(44, 60, (22, 58))
    pic.box(-18, -52, 36, 52, 'k')
    for k in range(5):                                   # the arch's bricks
        a = math.pi * k / 4
        pic.box(-2 + 17 * math.cos(a), -36 - 15 * math.sin(a), 4, 3, 'd')
    pic.box(-18, -36, 3, 36, 'd')
    pic.box(15, -36, 3, 36, 'd')
    lift = 34 * i / (n - 1)
    for bx in range(-13, 14, 5):                         # the bars, rust on their feet
        top = -48
        bottom = -1 - lift
        if bottom > top:
            pic.box(bx, top, 2, bottom - top, 's')
            pic.box(bx, bottom - 3, 2, 3, 'n')
    pic.box(-15, -1 - lift - 2, 30, 2, 'd')
    return pic.outline()


def grate(i, n=6):
    """Six pictures: shut flat in the pavement (0), swinging up (1-4) and open as a ledge (5)."""
    pic = Picture(24, 16, (4, 6))
    t = i / (n - 1)
    w = 16
    h = 2 + 4 * math.sin(t * math.pi / 2)
    pic.box(0, 0, w, h, 'd')
    for k in range(1, 4):
        pic.line((4 * k, 0), (4 * k, h - 1), 'k')
    pic.box(0, 0, w, 1, 's')
    if t > .5:
        pic.box(2, h, 2, 2, 'b')
    return pic.outline()


def vent(i, n=5, horizontal=False):
    """Five pictures: the slats open (0-3) and the stink goes (4)."""
    pic = Picture(24, 24, (4, 12) if horizontal else (12, 16))
    t = min(1, i / (n - 2))
    if horizontal:
        pic.box(0, -6, 4, 12, 'd')
        for k in range(3):
            pic.box(1, -5 + 4 * k, 2 + 2 * t, 2, 's' if t < .5 else 'g')
    else:
        pic.box(-7, -2, 14, 4, 'd')
        for k in range(3):
            pic.box(-6 + 4 * k, -1 - 2 * t, 3, 2, 's' if t < .5 else 'g')
    if i == n - 1:
        pic.dot(4 if horizontal else 0, 0 if horizontal else -5, 'G')
    return pic.outline()


def balloon(i, n=4):
    """A red balloon swaying on its string."""
    pic = Picture(20, 36, (10, 9))
    sway = math.sin(i / n * math.tau)
    pic.ball((sway * .6, 0), 5, 6, 'rRRW')
    pic.dot(sway * .6 - 2, -3, 'W')
    pic.box(sway * .6 - 1, 6, 2, 1, 'r')
    for k in range(16):
        pic.dot(round(sway * .6 + math.sin(k / 3 + i) * .8 * (k / 16)), 7 + k, 's')
    return pic.outline()


def sprites():
    yield Sprite('spr_street_sewer_gate_bg', [sewer_gate(i) for i in range(6)], box=(-16, -48, 16, 0), rate=12)
    yield Sprite('spr_street_temp_platform2', [grate(i) for i in range(6)], box=(0, 0, 16, 8), rate=60)
    yield Sprite('spr_street_toxic_grate_v', [vent(i) for i in range(5)], box=(-7, -4, 7, 2), rate=15)
    yield Sprite('spr_street_toxic_grate_h', [vent(i, horizontal=True) for i in range(5)], box=(0, -6, 6, 6), rate=15)
    yield Sprite('spr_street_balloon', [balloon(i) for i in range(4)], box=(-5, -6, 5, 6), rate=4)
