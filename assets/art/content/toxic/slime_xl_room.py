"""The vat hall's pieces. A tank is a riveted glass column on a steel stand, full of green sludge that drains away
frame by frame, leaving streaks down the glass. In the sludge of a full tank an eye of the giant slime opens and
follows the hero, or a toothed maw chews. The sealed tank in the arena is a squat glass vat ringed with iron, its
lid a bolted steel disc that buckles at every blow. A locked lever is the works' lever with a
padlock on its chain.

The tanks' origins are their top-left corners, the vat's the middle of its foot, the lid's the
middle of its top, the eye's and the maw's their middles.
"""
import math

import numpy as np

from mkart import Picture, Sprite, noise

TANK_W, TANK_H = 40, 128
TANK_FRAMES = 24
VAT_W, VAT_H = 32, 104


def glass_column(w, h, level, seed, stand=True):
    """A glass column w x h from its top-left corner; `level` 0..1 how full of sludge it is."""
    pic = Picture(w + 4, h + 4, (2, 2))
    body_h = h - (24 if stand else 0)
    glass = (pic.x > 2) & (pic.x < w - 3) & (pic.y > 4) & (pic.y < body_h - 4)
    pic.fill(glass, 'k')
    pic.fill(glass & (noise(pic.px.shape, seed) > .8), 'd', .5)
    top = 4 + (body_h - 8) * (1 - level)
    sludge = glass & (pic.y > top)
    pic.fill(sludge, 'g', .6)
    pic.fill(sludge & (noise(pic.px.shape, seed + 1) > .7), 'g')
    pic.fill(sludge & (noise(pic.px.shape, seed + 3) > .9), 'G', .5)
    pic.fill(sludge & (pic.y < top + 2), 'G')
    # Streaks left on the glass as it drains.
    streak = glass & ~sludge & (((pic.x * 7 + seed) % 9) < 1.2) & (noise(pic.px.shape, seed + 2) > .35)
    pic.fill(streak, 'g', .5)
    pic.box(2, 4, 1.5, body_h - 8, 'C', .5)                               # the glint down the glass
    for yy in (0, body_h - 6):
        pic.box(-.01, yy, w + .02, 6, 'd')                                # the iron caps
        pic.box(-.01, yy, w + .02, 1, 's')
        for rx in range(4, w - 2, 6):
            pic.dot(rx, yy + 3, 'k')
    for rx in (0, w - 3):
        pic.box(rx - .01, 4, 3.02, body_h - 8, 'd')                       # the uprights
        pic.box(rx + .99, 4, 1, body_h - 8, 's', .5)
    if stand:
        for lx in (4, w - 10):
            pic.box(lx, body_h, 6, 24, 'd')                               # the legs
            pic.box(lx, body_h, 1, 24, 's')
        pic.box(2, body_h + 10, w - 4, 3, 'n')                           # the brace
        pic.line((6, body_h + 4), (w - 8, body_h + 18), 'n')
        pic.limb([(w // 2, body_h), (w // 2, body_h + 12)], [3, 3], 'kdn')  # the drain pipe
    return pic.outline()


def tank(f):
    return glass_column(TANK_W, TANK_H, 1 - f / (TANK_FRAMES - 1), 11)


def arena_vat(f):
    return glass_column(VAT_W, VAT_H, 1 - f / (TANK_FRAMES - 1), 23, stand=False)


def tank_eye(f):
    """Frames 0-4 the eye opens; 5 looks up or down, 6 half left, 7 left, 8 half right, 9 right."""
    pic = Picture(20, 16, (10, 8))
    opening = min(f, 4) / 4
    if f == 0:
        pic.ball((0, 0), 6, 1, 'kg', edge=False)
        return pic
    pic.ball((0, 0), 7, max(1, 5 * opening), 'nsW', edge=False)
    pic.fill((np.hypot(pic.x / 7, pic.y / max(1, 5 * opening)) > .75) & (np.hypot(pic.x / 7, pic.y / max(1, 5 * opening)) < 1), 'R', .4)
    look = {5: 0, 6: -2, 7: -3, 8: 2, 9: 3}.get(f, 0)
    if opening > .4:
        pic.ball((look, 0), 3, min(3, 5 * opening - 1), 'rR', edge=False)
        pic.ball((look, 0), 1.2, min(1.5, 5 * opening - 2), 'k', edge=False)
        pic.dot(look - 1, -1, 'W')
    pic.line((-7, 0), (7, 0), 'k') if opening < .3 else None
    return pic.outline()


def tank_mouth(f):
    """Frames 0-5 the maw opens; 6 and 7 it chews, shut and open."""
    pic = Picture(24, 18, (12, 9))
    gape = [0, 1, 2, 3, 4, 5, 2, 5][f]
    if gape == 0:
        pic.line((-8, 0), (8, 0), 'k')
        return pic
    pic.ball((0, 0), 9, 1 + gape, 'krR', edge=False)
    pic.ball((0, 0), 7, max(.5, gape - .5), 'k', edge=False)
    for tx in range(-6, 7, 3):
        pic.line((tx, -gape), (tx + 1, -gape + 2), 'W')                     # the teeth
        pic.line((tx + 1, gape), (tx + 2, gape - 2), 'W')
    return pic.outline()


def vat():
    """The sealed tank: a squat glass vat ringed with iron on a plinth, full of churning murk."""
    pic = Picture(100, 128, (50, 126))
    pic.box(-48, -12, 96, 12, 'd')
    pic.box(-48, -12, 96, 1, 's')
    body = (np.abs(pic.x) < 42) & (pic.y > -112) & (pic.y < -12)
    pic.fill(body, 'k')
    pic.fill(body & (noise(pic.px.shape, 5) > .5), 'g', .5)
    pic.fill(body & (noise(pic.px.shape, 6) > .92), 'G', .5)
    for ry in (-108, -62, -18):
        pic.box(-45, ry, 90, 5, 'd')
        pic.box(-45, ry, 90, 1, 's')
        for rx in range(-42, 43, 7):
            pic.dot(rx, ry + 2, 'k')
    pic.box(-40, -104, 2, 84, 'C', .5)
    pic.stamp('YYkYYkYY YkYYkYYk', -12, -40)                              # the hazard band
    return pic.outline()


def lid(dent):
    """The bolted lid, buckled up a little more at each blow."""
    pic = Picture(104, 24, (52, 12))
    pic.limb([(-46, 0), (0, -2 * dent), (46, 0)], [4, 4, 4], 'kdsW')
    for bx in range(-42, 43, 12):
        pic.dot(bx, -1, 'k')
    if dent:
        pic.line((-10 * dent, -2 * dent + 2), (6 * dent, -2 * dent + 1), 'k')  # a split seam
        pic.dot(0, -2 * dent + 3, 'G')
    return pic.outline()



def locked_lever():
    pic = Picture(20, 28, (10, 18))
    pic.box(-6.5, 4.5, 13, 4, 'd')
    pic.line((-6, 5), (6, 5), 's')
    pic.limb([(0, 5), (3, 0), (6, -5)], [1, 1, 1], 'dsW')
    pic.ball((6, -5), 2.4, 2.4, 'dds')
    pic.ball((0, 5), 2.5, 2, 'ds')
    pic.box(-5, -4, 7, 6, 'Y')                                              # the padlock
    pic.box(-4, -3, 5, 4, 'n')
    pic.limb([(-4, -4), (-2, -7), (1, -4)], [.8, .8, .8], 's')
    pic.dot(-2, -1, 'k')
    return pic.outline()


def sprites():
    yield Sprite('spr_toxics_container', [tank(f) for f in range(TANK_FRAMES)], box=(0, 0, TANK_W, TANK_H - 24))
    yield Sprite('spr_toxics_arena_vat', [arena_vat(f) for f in range(TANK_FRAMES)], box=(0, 0, VAT_W, VAT_H))
    yield Sprite('spr_toxics_container_eye', [tank_eye(f) for f in range(10)], box=(-8, -6, 8, 6))
    yield Sprite('spr_toxics_container_mouth', [tank_mouth(f) for f in range(8)], box=(-9, -6, 9, 6))
    yield Sprite('spr_toxics_vat', [vat()], box=(-48, -124, 48, 0))
    yield Sprite('spr_toxics_lid', [lid(d) for d in range(3)], box=(-48, -4, 48, 6))
    yield Sprite('spr_toxics_lever_locked', [locked_lever()], box=(-7, -8, 8, 8))
