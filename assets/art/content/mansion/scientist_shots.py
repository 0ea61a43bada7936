"""What the scientist throws: green and red orbs of glowing fluid in glass skins, the cluster (a knot of both),
its bombs, the tall burst of a bomb, the green cluster and its crawling fire, the homing cluster, the red
cluster of the end, and the stomp's shock wave along the floor. What hurts is bright."""
import math

from mkart import Picture, Sprite, blast, bolt, fire


def orb(i, ramp):
    pic = Picture(20, 20, (10, 10))
    s = math.sin(i / 4 * math.tau)
    pic.ball((0, 0), 5 + .5 * s, 5 - .5 * s, ramp)
    pic.ball((-1.5, -1.5), 1.5, 1.5, 'W', edge=False)
    return pic.outline()


def knot(i, ramps, r=6.0, n=3, spin=0.0):
    pic = Picture(28, 28, (14, 14))
    for k in range(n):
        a = (k / n + i / 8 + spin) * math.tau
        pic.ball((math.cos(a) * r * .45, math.sin(a) * r * .45), r * .6, r * .6, ramps[k % len(ramps)])
    pic.ball((0, 0), 2, 2, 'W', edge=False)
    return pic.outline()


def bomb(i):
    pic = Picture(14, 14, (7, 7))
    pic.ball((0, 0), 4, 4, 'dsW' if i == 0 else 'YWW')
    pic.ball((0, 0), 2, 2, 'rR' if i == 0 else 'W', edge=False)
    return pic.outline()


def column(i, n=8):
    """A bomb's burst: a pillar of grey-green fire 24 px wide and 96 px tall, up from the floor."""
    t = i / (n - 1)
    pic = Picture(40, 112, (20, 104))
    h = 96 * min(1, t * 3) * (1 - .3 * max(0, t - .6))
    w = 10 * (1 - .6 * t)
    for k in range(6):
        y = -h * k / 6
        pic.ball((math.sin(k + t * 9) * 2, y - 6), w + 2 * math.sin(k * 1.7), 9, 'dsW' if t > .5 else 'GYW',
                 edge=False)
    pic.put(blast(min(1, t * 1.5), radius=12, ramp='gGYW'), 0, -6)
    return pic.outline()


def wave(i, n=8):
    t = i / (n - 1)
    pic = Picture(40, 32, (20, 28))
    h = 20 * (1 - t) + 4
    pic.cloth([(-14, 0), (-4, -h), (2, -h * .8), (12, 0)], 'gGYW', folds=2)
    for k in range(3):
        pic.line((-10 + 6 * k, 0), (-6 + 6 * k, -h * .6), 'W')
    return pic.outline()


def green_fire(i, n=20):
    """Twenty images: 0-3 it flares up, 4-8 it burns (repeated by the game), 9-15 it burns on, 16-19 it
    gutters out and no longer hurts."""
    pic = Picture(40, 44, (20, 34))
    if i < 4:
        t = .2 + .2 * i
    elif i < 16:
        t = .5 + .05 * ((i - 4) % 5)
    else:
        t = .9 + .03 * (i - 16)
    size = 1 if i < 16 else 1 - (i - 15) / 5
    f = fire(t, width=int(14 * size) + 2, height=int(22 * size) + 2, ramp='gGYW', seed=i % 5)
    pic.put(f, 0, 0)
    return pic.outline()


def red_cluster(i):
    pic = Picture(32, 32, (16, 16))
    s = math.sin(i / 4 * math.tau)
    pic.ball((0, 0), 9 + s, 9 - s, 'rRYW')
    for k in range(4):
        a = (k / 4 + i / 16) * math.tau
        pic.ball((math.cos(a) * 6, math.sin(a) * 6), 2.5, 2.5, 'rR')
    bolt(pic, (-7, -3), (7, 3), seed=i, jag=1.5, core='W', glow='R')
    return pic.outline()


def sprites():
    yield Sprite('spr_scientist_orb_green', [orb(i, 'gGGW') for i in range(4)], box=(-5, -5, 5, 5), mask='ellipse')
    yield Sprite('spr_scientist_orb_red', [orb(i, 'rRRW') for i in range(4)], box=(-5, -5, 5, 5), mask='ellipse')
    yield Sprite('spr_scientist_cluster', [knot(i, ['gG', 'rR', 'dsW']) for i in range(4)], box=(-6, -6, 6, 6),
                 mask='ellipse')
    yield Sprite('spr_scientist_cluster_bomb', [bomb(i) for i in range(2)], box=(-4, -4, 4, 4))
    yield Sprite('spr_scientist_cluster_explosion', [column(i) for i in range(8)], box=(-12, -96, 12, 0))
    yield Sprite('spr_scientist_cluster_green', [knot(i, ['gGW', 'gG'], r=7, n=4) for i in range(4)],
                 box=(-6, -6, 6, 6), mask='ellipse')
    yield Sprite('spr_scientist_fire', [green_fire(i) for i in range(20)], box=(-7, -16, 7, 0))
    yield Sprite('spr_scientist_cluster_homing', [knot(i, ['gGW', 'rRW'], r=7, n=2) for i in range(4)],
                 box=(-6, -6, 6, 6), mask='ellipse')
    yield Sprite('spr_scientist_cluster_red', [red_cluster(i) for i in range(4)], box=(-10, -10, 10, 10),
                 mask='ellipse')
    yield Sprite('spr_scientist_wave_blast', [wave(i) for i in range(8)], box=(-10, -20, 10, 0))
