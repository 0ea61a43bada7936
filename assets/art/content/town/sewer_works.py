"""The sewers' machinery: the slimed iron gates that close the tunnels, the sluice lever that swings between its
two throws, and the drain valve whose wheel, turned, lets the flooded passage run away. Frame counts are gameplay:
a gate opens over (frames - 1) / 0.2 steps and the valve turns one picture a step."""
import math

from mkart import Picture, Sprite

ONE = 60  # a rate of 60 frames a second: an image speed is then frames per step


def sewer_portcullis(lift, wide=True):
    """Rusted bars in a brick frame, green with slime at the foot, raised `lift` px of their 96."""
    pic = Picture(24, 96, (4, 80))
    pic.box(-4.5, -80.5, 24, 8, 'n')
    pic.box(-4.5, -80.5, 24, 2, 'd')
    for k in range(4):
        pic.line((-4 + 6 * k, -78), (-4 + 6 * k, -74), 'k')
    bars = (-1, 3, 7, 11, 15) if wide else (1, 7, 13)
    for bx in bars:
        top, bottom = -72, 16 - lift
        if bottom > top:
            pic.limb([(bx + .5, top), (bx + .5, bottom - 2)], [1.2, 1.2], 'kns')
            pic.stamp('g\ng', bx, bottom - 3)
            pic.stamp('G', bx, bottom - 4)
    for cy in range(-60, 16 - lift, 28):
        pic.box(-3.5, cy - .5, 20, 2, 'n')
        pic.line((-3, cy), (15, cy), 'd')
    return pic.outline()


def sluice_lever(throw, lit):
    """A long iron handle on a geared hub, thrown to the left (-1) or the right (+1); its knob glows when lit."""
    pic = Picture(32, 28, (16, 18))
    pic.box(-7.5, 4.5, 15, 4, 'd')
    pic.line((-7, 5), (7, 5), 'n')
    for k in (-5, 0, 5):
        pic.dot(k, 7, 'k')
    a = math.radians(90 - 40 * throw)
    hx, hy = math.cos(a) * 13, -math.sin(a) * 13
    pic.limb([(0, 4), (hx * .5, 4 + hy * .5), (hx, 4 + hy)], [1.2, 1.2, 1], 'kds')
    pic.ball((hx, 4 + hy), 2.4, 2.4, 'gGW' if lit else 'kgG')
    pic.ball((0, 4), 3, 2.5, 'dns')
    return pic.outline()


def drain_valve(turn):
    """The valve wheel on its pipe, `turn` of a whole turn round; six spokes and a rust-red rim."""
    pic = Picture(32, 34, (16, 16))
    pic.box(-3.5, 6.5, 7, 8, 'd')
    pic.line((-3, 7), (-3, 13), 's')
    pic.ball((0, 0), 11, 11, 'knr', edge=False)
    pic.ball((0, 0), 8.5, 8.5, 'k', edge=False)
    for k in range(6):
        a = 2 * math.pi * (k / 6 + turn / 6)
        pic.line((0, 0), (math.cos(a) * 9, math.sin(a) * 9), 'n')
    pic.ball((0, 0), 2.5, 2.5, 'ds')
    return pic.outline()


def sprites():
    yield Sprite('spr_street_sewer_gate1', [sewer_portcullis(l) for l in range(0, 96, 12)], box=(-4, -80, 20, 16),
                 rate=ONE, bleed=True)
    yield Sprite('spr_street_sewer_gate2', [sewer_portcullis(l, wide=False) for l in range(0, 96, 12)],
                 box=(-4, -80, 20, 16), rate=ONE, bleed=True)
    yield Sprite('spr_lever_active5', [sluice_lever(-1, False), sluice_lever(-1, True)], box=(-7, -8, 8, 8))
    yield Sprite('spr_lever_active5_1', [sluice_lever(1, False), sluice_lever(1, True)], box=(-7, -8, 8, 8))
    yield Sprite('spr_lever_inactive5', [sluice_lever(0, False)], box=(-7, -8, 8, 8))
    yield Sprite('spr_street5_event_water', [drain_valve(i / 12) for i in range(12)], box=(-11, -11, 11, 14),
                 rate=ONE)
