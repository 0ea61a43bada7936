"""The sewers' stationary monsters and their stink.

The hive: a swollen nest of grey-green flesh grown into the sewer wall, veined and pocked with holes, that digs
itself out of the brickwork, throbs, and bulges open to spit out a maggot. The sewer wall: a slimy brown mound
of filth lodged in a hole, with a gaping wet mouth and two sunken yellow eyes, that heaves itself up and blows;
the background one is darker, half sunk in shadow. The stink: a greenish-yellow puff that swells and thins away.

Hive origin: its centre; its maggots drop from 12 px below. Wall origin: the lip of its hole, the mouth 8 px
ahead and 2 up.
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, dissolve, keys, mix, noise, replace, smoke, wound

HIVE_BOX = (-12, -13, 12, 13)


@dataclass(frozen=True)
class HivePose:
    grow: float = 1.0     # 0 still in the wall .. 1 dug out
    throb: float = 0.0
    bulge: float = 0.0    # the breeding swell, 0..1
    gape: float = 0.0     # the birth hole open
    wounded: bool = False


def hive(p: HivePose):
    pic = Picture(40, 40, (20, 20))
    g = p.grow
    if g <= 0:
        return pic
    r = (11 + .8 * p.throb + 2 * p.bulge) * g
    # Roots of flesh clutching the wall.
    for k in range(6):
        a = k / 6 * math.tau + .4
        tip = (math.cos(a) * (r + 5) * g, math.sin(a) * (r + 4) * g)
        pic.limb([(0, 0), mix((0, 0), tip, .6), tip], [3 * g, 1.8 * g, .6], 'kn', edge=False)
    pic.ball((0, 0), r, r * .92, 'kdgGs', dither=.6)
    pic.ball((-2, -2), r * .6, r * .55, 'dgG', edge=False, dither=.5)
    # Pocks: dark holes in the flesh, a pale rim to each.
    rnd = noise((7, 2), 'pocks')
    for k in range(7):
        a, d = rnd[k, 0] * math.tau, .35 + .45 * rnd[k, 1]
        hx, hy = math.cos(a) * r * d, math.sin(a) * r * d
        pic.ball((hx, hy), 1.5 * g, 1.2 * g, 'k', edge=False)
        pic.dot(hx - .5, hy - 1.2 * g, 'Y' if k % 3 == 0 else 's')
    # Red veins.
    for k in range(3):
        a = k * 2.1 + 1
        pic.line((math.cos(a) * r * .3, math.sin(a) * r * .3), (math.cos(a + .4) * r * .9, math.sin(a + .4) * r * .9), 'r')
    if p.gape:
        pic.ball((0, 6 * g), 3 + 2 * p.gape, 2 + 2 * p.gape, 'krR', edge=True)
        pic.ball((0, 6.5 * g), 1.5 + 1.5 * p.gape, 1 + 1.2 * p.gape, 'k', edge=False)
    if p.wounded:
        wound(pic, (3, -3), 2.5, seed=5, drip=2)
        wound(pic, (-4, 4), 2, seed=6, drip=1)
    return pic.outline()


def hive_splat():
    pic = Picture(50, 28, (25, 16))
    pic.ball((0, 2), 14, 4, 'kdg', dither=.6)
    rnd = noise((9, 3), 'splat')
    for k in range(9):
        pic.ball(((rnd[k, 0] - .5) * 32, 2 + (rnd[k, 1] - .5) * 8), 1 + 2 * rnd[k, 2], 1 + rnd[k, 2], 'dgG', edge=False)
    for k in range(4):
        pic.line(((rnd[k, 0] - .5) * 20, 3), ((rnd[k, 0] - .5) * 20, 6 + 3 * rnd[k, 1]), 'g')
    return pic.outline()


@dataclass(frozen=True)
class WallPose:
    rise: float = 1.0    # 0 sunk in its hole .. 1 up
    breathe: float = 0.0
    puff: float = 0.0    # cheeks blown out
    gape: float = 0.0    # mouth open
    dark: bool = False   # the background one
    wounded: bool = False


def sewer_wall(p: WallPose):
    pic = Picture(40, 44, (14, 24))
    ramp = 'kdnn' if p.dark else 'kdnY'
    lift = (1 - p.rise) * 16
    # The hole's broken brick rim, always there.
    pic.ball((0, 8), 11, 4, 'kd', edge=False)
    pic.box(-11, 9, 22, 6, 'k')
    if p.rise > 0:
        mound = Picture(40, 44, (14, 24))
        r = 8 + .5 * p.breathe + 2.5 * p.puff
        mound.ball((1, -1 + lift), r, r * .95 + 1, ramp, dither=.6)
        # Drips and lumps of filth.
        for k, (lx, ly) in enumerate(((-5, -6), (3, -8), (-1, 3), (6, 1))):
            mound.ball((lx, ly + lift), 2.2, 1.8, 'dn' if p.dark else 'nY', edge=False)
        mound.line((-4, 4 + lift), (-4, 8 + lift), 'n')
        # Sunken eyes.
        for ex in (1, 5):
            mound.ball((ex, -5 + lift), 1.2, 1, 'k', edge=False)
            mound.dot(ex, -5 + lift, 'Y' if not p.dark else 'G')
        # The mouth, ahead at (8, -2).
        mw, mh = 2 + 2 * p.gape, .8 + 2.6 * p.gape
        mound.ball((7, -1 + lift), mw, mh, 'k', edge=False)
        if p.gape > .3:
            mound.ball((7.5, -1 + lift), mw * .6, mh * .5, 'r', edge=False)
            mound.dot(8.5, -1 - mh + 1 + lift, 'G')
        if p.wounded:
            wound(mound, (-2, -3 + lift), 2.2, seed=7, drip=2)
        cut = mound.y > 9                               # what is still down the hole does not show
        mound.px[cut] = 255
        pic.put(mound.outline(), 0, 0)
    pic.box(-11, 9, 22, 2, 'd')
    return pic.outline()


def wall_looks(name, poses, dark, rate=8):
    yield Sprite(name, [sewer_wall(replace(q, dark=dark)) for q in poses], box=(-8, -12, 10, 9), rate=rate)
    yield Sprite(name + '_w', [sewer_wall(replace(q, dark=dark, wounded=True)) for q in poses], box=(-8, -12, 10, 9), rate=rate)


def stink(t, size, seed):
    """A puff that swells from a knot into a cloud and thins away; greener and thicker the nearer the mouth."""
    pic = Picture(28, 28, (14, 14))
    r = size * (.35 + .65 * math.sin(min(1, t * 1.3) * math.pi / 2))
    for k in range(4):
        a = seed + k * 1.7 + t * 2
        c = (r * .45 * math.cos(a), r * .4 * math.sin(a) - t * 3)
        pic.ball(c, r * .65, r * .55, 'ngGY' if size > 6 else 'ngG', edge=False, dither=.7)
    thin = pic.solid() & (noise(pic.px.shape, (seed, round(t * 20))) < t ** 1.6)
    pic.px[thin] = 255
    if t > .7:
        pic.px[pic.solid() & (pic.bayer < (t - .7) * 2.5)] = 255
    return pic


def sprites():
    grow = [replace(HivePose(), grow=g) for g in (.2, .4, .6, .8, .95, 1)]
    yield Sprite('spr_hive_appear', [hive(q) for q in grow], box=HIVE_BOX, rate=12)
    idle = [HivePose(throb=0), HivePose(throb=1)]
    spawn = [HivePose(bulge=b, gape=g) for b, g in ((.3, 0), (.7, 0), (1, .4), (1, 1), (.6, .8), (.2, .2))]
    for name, poses, rate in (('spr_hive_idle', idle, 2), ('spr_hive_spawn', spawn, 10)):
        yield Sprite(name, [hive(q) for q in poses], box=HIVE_BOX, rate=rate)
        yield Sprite(name + '_w', [hive(replace(q, wounded=True)) for q in poses], box=HIVE_BOX, rate=rate)
    yield Sprite('spr_hive_splat01', [hive_splat()])
    up = [WallPose(rise=r) for r in (0, .2, .45, .7, .9, 1)]
    idle = [WallPose(breathe=0), WallPose(breathe=1)]
    blow = [WallPose(puff=.4), WallPose(puff=1), WallPose(puff=1, gape=.3), WallPose(puff=.5, gape=1),
            WallPose(puff=.1, gape=1), WallPose(gape=.4)]
    for k, dark in ((1, False), (2, True)):
        yield from wall_looks(f'spr_poop{k}_up', up, dark)
        yield from wall_looks(f'spr_poop{k}_idle', idle, dark, rate=2)
        yield from wall_looks(f'spr_poop{k}_attack', blow, dark)
    for k, size in enumerate((9, 8, 7, 6), 1):
        yield Sprite(f'spr_poop_stink{k}', [stink(i / 10, size, seed=k) for i in range(10)], box=(-5, -5, 5, 5), rate=15)
