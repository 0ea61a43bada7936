"""The works' machinery. The belt is a black rubber band over iron rollers in a rusted frame, its treads
creeping along (five images to each of the left end, the middle and the right end; the fast look
carries yellow warning slats). The press is a riveted iron ram head, 32 x 16, striped yellow and black at its
cheeks, with a toothed crushing plate under it; each crushing landing leaves it bloodier (four images, clean to
caked). Its shaft is a greased steel rod in a guide of dark rails, one 16-px segment repeated up the stroke.
The crane arm is a yellow jib with a hook
block that swings in from the left and slams down. The sliding walls are a riveted steel bulkhead and a barred
sluice shutter, each drawn in 16-px plates (a top plate with a lip, a body plate and a body plate with a gauge
or a stencil).

The belt's origin is its top-left (the top of the band); the press head's and its shaft's their top-left; the crane's its
pivot, at the top-left of its box; the walls' the top-left of a plate.
"""
import math

from mkart import Picture, Sprite, noise


def belt_segment(part, phase, fast):
    """part 0 left end, 1 middle, 2 right end; phase 0..4 the treads' step."""
    pic = Picture(16, 16, (0, 0))
    pic.box(0, 3, 16, 13, 'k')                                         # the pit the belt runs in
    pic.box(0, 9, 16, 5, 'n', .5)                                      # the rusted frame
    pic.box(0, 13, 16, 3, 'd')
    for rx in (4, 12):                                                 # rollers
        pic.ball((rx, 7), 3, 3, 'kds', edge=False)
        a = (phase / 5 * math.tau) * (1 if part != 3 else -1)
        pic.dot(rx + 2 * math.cos(a), 7 + 2 * math.sin(a), 'k')
    pic.box(0, 0, 16, 3, 'k')                                          # the band
    pic.box(0, 0, 16, 1, 'd')
    for tx in range(-4, 20, 4):                                        # treads
        x = tx + phase * 0.8
        ink = 'Y' if fast and (tx // 4) % 2 else 's'
        pic.box(x, 0, 1.2, 2, ink)
    if part == 0:
        pic.ball((2, 3), 2.5, 3, 'kd')
        pic.box(0, 0, 2, 16, 'k')
    if part == 2:
        pic.ball((14, 3), 2.5, 3, 'kd')
        pic.box(14, 0, 2, 16, 'k')
    return pic


def belt(part, mirror, fast=False):
    return [belt_segment(part, phase if not mirror else (5 - phase) % 5, fast) for phase in range(5)]


def crane(t):
    """t 0..1: the jib swings from raised to slammed down across its box."""
    pic = Picture(72, 72, (4, 4))
    u = min(1, t * 1.25)
    a = math.radians(-25 + 60 * u * u)                                 # jib angle below the horizontal, speeding up
    pivot = (4, 24)
    tip = (pivot[0] + 50 * math.cos(a), pivot[1] + 50 * math.sin(a))
    pic.ball(pivot, 4, 4, 'kds')
    pic.limb([pivot, tip], [3.2, 2.2], 'nYY')                          # the jib
    for k in range(1, 6):                                              # its lattice
        p = (pivot[0] + (tip[0] - pivot[0]) * k / 6, pivot[1] + (tip[1] - pivot[1]) * k / 6)
        pic.dot(p[0], p[1], 'k')
    sway = 3 * math.sin(t * 7) * (1 - t)
    hook_top = (tip[0], tip[1] + 2)
    hook = (tip[0] + sway, min(58, tip[1] + 9))
    pic.line(hook_top, hook, 'd')
    pic.ball((hook[0], hook[1]), 3.5, 3, 'kds')                        # the hook block
    pic.dot(hook[0] - 1, hook[1] + 3, 'd'), pic.dot(hook[0] - 2, hook[1] + 4, 'd')
    return pic.outline()


def press_head(gore):
    """gore 0..3: from clean iron to a crushing plate caked with blood and meat."""
    pic = Picture(32, 16, (0, 0))
    pic.cloth([(0, 0), (32, 0), (32, 12), (0, 12)], 'kdds', edge=False)     # the ram's iron block
    pic.box(0, 0, 32, 1.5, 'k')
    pic.box(2, 1, 28, 1, 's', .5)                                      # the top lip catching the light
    for side in (0, 26):                                               # striped cheeks
        pic.box(side, 2, 6, 9, 'Y')
        for k in range(-2, 4):
            pic.line((side + 2 * k, 10), (side + 2 * k + 6, 3), 'k')
        pic.box(side - 1 if side else 5, 2, 1.5, 9, 'k')
    pic.box(7, 3, 18, 7, 'd', .5)                                      # the face plate
    for rx in (8, 23):
        for ry in (3, 8):
            pic.dot(rx, ry, 'W'), pic.dot(rx + 1, ry + 1, 'k')
    pic.stamp('k.kk.k', 13, 6)                                         # a stencilled mark
    pic.box(0, 12, 32, 4, 'k')                                         # the crushing plate
    for tx in range(1, 32, 4):
        pic.box(tx, 12, 2, 3, 'd')
        pic.dot(tx, 12, 's')
    if gore:
        rng = noise((16, 32), 40 + gore)
        low = (pic.y > 11) & (rng > 1 - .22 * gore)
        pic.fill(low, 'r')
        pic.fill(low & (rng > 1 - .07 * gore), 'R')
        for k in range(gore * 2):                                      # runs of blood up the block
            cx = 3 + (k * 11 + gore * 5) % 27
            pic.line((cx, 12), (cx, 12 - 2 - (k * 3 + gore) % 5), 'r')
        if gore >= 2:
            pic.ball((9 + gore, 14), 2, 1.2, 'rR', edge=False)          # a gobbet stuck to the teeth
        if gore >= 3:
            pic.ball((22, 14), 2.5, 1.4, 'rRM', edge=False)
            pic.fill((pic.y > 14) & (rng > .5), 'r')
    return pic


def press_shaft():
    pic = Picture(32, 16, (0, 0))
    for gx in (0, 27):                                                 # the guide rails
        pic.cloth([(gx, 0), (gx + 5, 0), (gx + 5, 16), (gx, 16)], 'kdd', edge=False)
        pic.box(gx + 1, 6, 3, 2, 'k')                                  # their bolts
        pic.dot(gx + 2, 6, 's')
    pic.box(5, 0, 22, 16, 'k')
    pic.cloth([(9, 0), (23, 0), (23, 16), (9, 16)], 'kdsW', edge=False)    # the greased rod
    pic.box(11, 3, 1, 3, 'n', .6), pic.box(19, 11, 1, 2, 'n', .6)      # grease and rust on it
    pic.box(5, 15, 22, 1, 'k')                                         # a seam every segment
    return pic


def bulkhead(look):
    pic = Picture(16, 16, (0, 0))
    pic.cloth([(0, 0), (16, 0), (16, 16), (0, 16)], 'kdds', edge=False)
    pic.fill(noise(pic.px.shape, 4 + look) > .8, 'n', .5)              # rust
    pic.box(0, 15, 16, 1, 'k'), pic.box(15, 0, 1, 16, 'k')             # the plate seams
    for rx, ry in ((2, 2), (13, 2), (2, 13), (13, 13)):
        pic.dot(rx, ry, 'W'), pic.dot(rx + 1, ry + 1, 'k')
    if look == 0:
        pic.box(0, 0, 16, 3, 'k')
        pic.box(0, 0, 16, 2, 'Y')                                      # the lip, striped
        for tx in range(0, 16, 4):
            pic.line((tx, 1), (tx + 1, 0), 'k')
    if look == 2:
        pic.ball((8, 8), 3.5, 3.5, 'kW', edge=False)                   # a pressure gauge
        pic.line((8, 8), (10, 6), 'r')
    return pic


def shutter(look):
    pic = Picture(16, 16, (0, 0))
    pic.box(0, 0, 16, 16, 'k')
    for bx in (1, 5, 9, 13):
        pic.cloth([(bx, 0), (bx + 3, 0), (bx + 3, 16), (bx, 16)], 'kdds', edge=False)  # the bars
    pic.box(0, 7, 16, 2, 'd')                                          # a cross brace
    if look == 0:
        pic.box(0, 0, 16, 3, 'd')
        pic.box(0, 0, 16, 1, 's')
    if look == 2:
        pic.box(3, 10, 10, 4, 'Y')                                     # a stencilled number plate
        pic.stamp('k.kk.k k.k..k kk.k.k', 4, 10)
    pic.fill((noise(pic.px.shape, 7 + look) > .85) & (pic.px != 0), 'g', .5)  # acid stains on the bars
    return pic


def sprites():
    for look, mirror, fast in (('left', True, False), ('right', False, False), ('fast', False, True)):
        for k, part in enumerate(('start', 'mid', 'end')):
            yield Sprite(f'spr_conveyor_{look}_{part}', belt(k, mirror, fast), box=(0, 0, 16, 16), rate=1, bleed=True)
    yield Sprite('spr_factory_press', [press_head(g) for g in range(4)], box=(0, 0, 32, 16), rate=1, bleed=True)
    yield Sprite('spr_factory_press_shaft', [press_shaft()], box=(0, 0, 32, 16), bleed=True)
    yield Sprite('spr_toxic_crane_arm', [crane(i / 15) for i in range(16)], box=(0, 0, 64, 64), rate=60)
    yield Sprite('spr_toxic_wall_movable1', [bulkhead(k) for k in range(3)], box=(0, 0, 16, 16), rate=1, bleed=True)
    yield Sprite('spr_toxic_wall_movable2', [shutter(k) for k in range(3)], box=(0, 0, 16, 16), rate=1, bleed=True)
