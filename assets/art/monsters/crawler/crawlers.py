"""The egg-born crawlers. The leech: a floating magenta worm, a ring of teeth for a head, its body rippling.
The grey maggot: a pale segmented grub with black pincers. The green maggot: a bloated grub studded with
yellow thorns that swells and bursts. The spider: a black body with a red hourglass, eight hairy legs, seen
from above as it crawls over walls and ceilings, drawn facing down and down-right (the game turns them).

Maggots have their origin 7 px above the floor; the leech and the spider float, their origin at their middle.
"""
import math

from mkart import Picture, Sprite, mix


# ---- leech

def leech(t, turn=0.0):
    """t: the ripple 0..1; turn: 0 facing right .. 1 facing left (the turn squeezes it end-on)."""
    pic = Picture(32, 24, (16, 12))
    squeeze = 1 - .7 * math.sin(turn * math.pi)
    pts = []
    for i in range(6):
        u = (i / 5 - .5) * 14 * squeeze
        pts.append((-u if turn > .5 else u, 1.5 * math.sin((t + i / 5) * math.tau)))
    pts.sort(key=lambda p: p[0] * (-1 if turn > .5 else 1))
    pic.limb(pts, [1.5, 2.4, 3.2, 3.4, 3.6, 3.4], 'kmMM')
    for (ax, ay) in pts[1:-1]:
        pic.dot(ax, ay - 2, 'k')
    head = pts[-1]
    d = -1 if turn > .5 else 1
    pic.ball((head[0] + d * 1.5, head[1]), 2.6, 3.0, 'krR', edge=False)
    for k in range(5):
        a = k / 5 * math.tau
        pic.dot(head[0] + d * 1.5 + 1.8 * math.cos(a), head[1] + 2.2 * math.sin(a), 'W')
    return pic.outline()


# ---- maggots

def grub(pic, length, arch, ramp, stripe, head_ramp='kd', thorns=False, swell=0.0, reach=0.0, jaw=0.0):
    """A segmented grub lying on the floor (7 px below the origin), head to the right."""
    n = 5
    segs = []
    for i in range(n):
        u = -length / 2 + length * i / (n - 1) + reach * (i / (n - 1))
        segs.append((u, 3.5 - arch * math.sin(i / (n - 1) * math.pi)))
    for i, (sx, sy) in enumerate(segs):
        r = (2.4 + .8 * math.sin(i / (n - 1) * math.pi)) * (1 + swell)
        pic.ball((sx, sy - r * .2), r, r * .85, ramp)
        pic.line((sx - r * .3, sy - r * .9), (sx - r * .3, sy + r * .5), stripe)
        if thorns:
            pic.dot(sx, sy - r - .5, 'Y')
            pic.dot(sx + r * .6, sy - r * .7, 'Y')
    hx, hy = segs[-1]
    pic.ball((hx + 2.5, hy), 2, 1.8, head_ramp)
    for side in (-1, 1):
        pic.limb([(hx + 3.5, hy + side * .6), (hx + 5.5 + jaw, hy + side * (1.2 + jaw))], [.7, .5], 'kd')
    pic.dot(hx + 3, hy - 1, 'R')


def maggot1(length=11, arch=0.0, reach=0.0, jaw=0.0, drop=0.0, swell=0.0):
    pic = Picture(48, 32, (20, 20))
    grub(pic, length, arch, 'dsW', 'd', reach=reach, jaw=jaw, swell=swell)
    if drop:
        pic = rotated(pic, drop)
    return pic.outline()


def maggot2(length=11, arch=0.0, reach=0.0, jaw=0.0, drop=0.0, swell=0.0, burst=0.0):
    pic = Picture(48, 40, (22, 26))
    if burst:
        for k in range(10):
            a = k / 10 * math.tau
            r = 4 + 10 * burst
            pic.limb([(0, 2), (r * math.cos(a), 2 + r * math.sin(a) * .7)], [1, .5], 'gY')
        pic.ball((0, 2), 5 * (1 - burst) + 1, 4 * (1 - burst) + 1, 'gGY')
    else:
        grub(pic, length, arch, 'gGG', 'g', thorns=True, reach=reach, jaw=jaw, swell=swell)
        if drop:
            pic = rotated(pic, drop)
    return pic.outline()


def rotated(pic, t):
    """Curling as it falls: the grub tips head down by t of a quarter turn, kept within its box."""
    out = Picture(*pic.size, pic.origin)
    a = -t * math.pi / 2
    ys, xs = (pic.px != 255).nonzero()
    for y, x in zip(ys, xs):
        dx, dy = x - pic.origin[0], y - pic.origin[1] - 3
        nx = dx * math.cos(a) - dy * math.sin(a)
        ny = dx * math.sin(a) + dy * math.cos(a)
        px, py = round(nx + pic.origin[0]), round(ny + pic.origin[1] + 3 - 3 * t)
        if 0 <= px < pic.size[0] and 0 <= py < pic.size[1]:
            out.px[py, px] = pic.px[y, x]
    return out


def maggot_looks(prefix, make, burst_frames):
    box = (-7, -3, 7, 7)
    yield Sprite(f'spr_{prefix}_crawl', [make(length=10 + 2 * math.sin(i / 4 * math.tau), arch=1 + math.cos(i / 4 * math.tau))
                                        for i in range(4)], box=box)
    yield Sprite(f'spr_{prefix}_turn', [make(length=l) for l in (8, 5, 8)], box=box)
    yield Sprite(f'spr_{prefix}_land', [make(length=l, swell=s) for l, s in ((8, .15), (10, .05), (12, 0), (11, 0))], box=box)
    yield Sprite(f'spr_{prefix}_climb', [make(arch=a, length=l) for a, l in ((2, 9), (5, 7), (7, 6), (3, 9))], box=box)
    yield Sprite(f'spr_{prefix}_fall', [make(drop=min(1, i / 5), arch=2 * (i % 2)) for i in range(8)], box=box)
    yield Sprite(f'spr_{prefix}_attack', burst_frames, box=box)


# ---- spider

def spider(diagonal=False, t=0.0):
    """Seen from above, head toward the bottom (or the bottom right)."""
    pic = Picture(32, 32, (16, 16))
    turn = math.radians(-45 if diagonal else 0)
    rot = lambda p: (p[0] * math.cos(turn) - p[1] * math.sin(turn), p[0] * math.sin(turn) + p[1] * math.cos(turn))
    for side in (-1, 1):
        for k in range(4):
            phase = math.sin((t + k / 4 + (side > 0) * .5) * math.tau)
            base = rot((side * 2, -2 + k * 1.5))
            knee = rot((side * 7, -7 + k * 4 + phase))
            foot = rot((side * 9, -8 + k * 5.5 + phase))
            pic.limb([base, knee, foot], [1.2, 1, .5], 'dss')
            x, y = mix(knee, foot, .8)
            pic.dot(x + side * .8, y - 1, 'k')                                # a bristle on the shin
            pic.ball(knee, 1.3, 1.3, 'dsW', edge=False)                       # the raised joint
    pic.ball(rot((0, -3.5)), 4.6, 5.6, 'kdds')                                # the glossy abdomen
    pic.dot(*rot((-1.8, -6.5)), 'W')
    pic.stamp('RRR .R. RRR', *rot((-1, -5.5)))                                # the red hourglass
    pic.ball(rot((0, 3.5)), 2.8, 2.6, 'kds')
    for dx in (-1, 1):
        pic.dot(*rot((dx * 1.2, 4)), 'R')                                     # its eyes
        pic.dot(*rot((dx * .6, 3.2)), 'R')
        pic.dot(*rot((dx * 1, 6.4)), 'W')                                     # the fangs
    return pic.outline()


# ---- egg splats: two images on the ground, then two on a wall or ceiling

def splat(ramp, i):
    pic = Picture(26, 22, (13, 10))
    grounded = i < 2
    if grounded:
        pic.ball((0, 5), 7 + i, 2, ramp, edge=False)
        for dx in (-5, 2, 6):
            pic.ball((dx, 4 - abs(dx) * .1), 1.6, 1.2, 'sW', edge=False)
    else:
        pic.ball((0, 0), 5 + i - 2, 5, ramp, edge=False)
        for k in range(3):
            pic.line((-3 + 3 * k, 2), (-3 + 3 * k, 5 + k), ramp[0])
    return pic


def sprites():
    yield Sprite('spr_leech_move', [leech(i / 6) for i in range(6)], box=(-8, -6, 8, 6))
    yield Sprite('spr_leech_turn', [leech(0, k / 3) for k in range(4)], box=(-8, -6, 8, 6))
    bite = [maggot1(length=11 - k, arch=k * .8, jaw=.5 * k) for k in range(4)]
    bite += [maggot1(length=8 + 3 * k, reach=3 * k, jaw=1.5 - .5 * k) for k in range(1, 4)]
    bite += [maggot1(length=11)]
    yield from maggot_looks('maggot1', maggot1, bite)
    swell = [maggot2(length=11, swell=.12 * k) for k in range(6)] + [maggot2(burst=.4), maggot2(burst=1)]
    yield from maggot_looks('maggot2', maggot2, swell)
    yield Sprite('spr_spider1_down', [spider(False, i / 4) for i in range(4)], box=(-7, -7, 7, 7))
    yield Sprite('spr_spider1_down_right', [spider(True, i / 4) for i in range(4)], box=(-7, -7, 7, 7))
    for k, ramp in enumerate(('ds', 'gG', 'mM', 'kd'), 1):
        yield Sprite(f'spr_egg_splat{k}', [splat(ramp, i) for i in range(4)])
