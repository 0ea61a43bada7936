"""The tentacles of the drowned town: a thick, slick limb of the thing under the water, dark violet above and
pale beneath, with a row of pale suckers along its inner curve. It rises straight out of the water, then curls
and lashes from side to side; killed, it hangs limp, bleeding, and slides back under. Also the bubbles that
boil up where something is about to surface, and the red splash where a wounded body goes under.

Tentacle origin: 4 px above the foot of its box, where it leaves the water; the box is its whole standing length.
"""
import math

from mkart import Picture, Sprite, noise, splash, wound

LENGTH = 76
BOX = (-10, -LENGTH, 10, 4)


def spine(curl, phase, length=LENGTH, droop=0.0):
    """Points up the tentacle from its foot: a lash bends it ever more toward its tip."""
    pts, x, y, a = [], 0.0, 2.0, 0.0
    n = 12
    for i in range(n + 1):
        pts.append((x, y))
        t = i / n
        a += curl * (.05 + .22 * t) * math.sin(phase * math.tau - t * 2.2) + droop * .25 * t
        x += math.sin(a) * length / n
        y -= math.cos(a) * length / n
    return pts


def tentacle(curl, phase, wounded=False, droop=0.0, length=LENGTH, seed=0):
    pic = Picture(110, 100, (55, 90))
    pts = spine(curl, phase, length, droop)
    n = len(pts) - 1
    radii = [6.5 - 5.6 * (i / n) ** 1.1 for i in range(n + 1)]
    pic.limb(pts, radii, 'kmmM', dither=.4)
    # The pale underside and its suckers.
    for i in range(1, n):
        (ax, ay), (bx, by) = pts[i], pts[i + 1]
        dx, dy = bx - ax, by - ay
        d = math.hypot(dx, dy) or 1
        nx, ny = dy / d, -dx / d
        r = radii[i] * .62
        sx, sy = ax + nx * r, ay + ny * r
        pic.ball((sx, sy), max(.6, radii[i] * .3), max(.6, radii[i] * .28), 'ds', edge=False)
        if i % 2 == 0 and radii[i] > 1.8:
            pic.dot(sx, sy, 'W')
    # Dark mottling on its back.
    rnd = noise((6, 2), ('mottle', seed))
    for k in range(6):
        i = 1 + int(rnd[k, 0] * (n - 3))
        pic.dot(pts[i][0] - .4 * radii[i], pts[i][1], 'k')
    if wounded:
        for k, i in enumerate((3, 6)):
            wound(pic, pts[i], 2.2, seed=10 + k, drip=3)
    return pic.outline()


def dead(i):
    """Twelve frames: hanging slack and twitching, blood welling from a torn tip."""
    twitch = .5 * math.sin(i / 12 * math.tau * 2)
    pic = tentacle(1.2 + twitch, .15, wounded=True, droop=1.4 + .2 * math.sin(i / 12 * math.tau), length=66, seed=3)
    return pic


def bubbles(i):
    pic = Picture(36, 24, (18, 20))
    rnd = noise((10, 3), 'bubbles')
    for k in range(10):
        life = (i / 6 + rnd[k, 0]) % 1
        bx = (rnd[k, 1] - .5) * 22 + math.sin(life * 6 + k) * 1.2
        by = -life * 14
        r = .6 + 1.6 * rnd[k, 2] * (1 - life * .5)
        if r > .9:
            pic.ball((bx, by), r, r, 'bcC', edge=False)
            pic.dot(bx - r * .4, by - r * .5, 'W')
        else:
            pic.dot(bx, by, 'C')
    # The churned ring on the surface.
    for k in range(-9, 10, 2):
        pic.dot(k + (i % 2), 1, 'C' if (k + i) % 4 else 'W')
    return pic


def blood_splash(i, n=8):
    pic = Picture(40, 30, (20, 24))
    pic.put(splash(i / n, ramp='rR', drops=11, spread=14, height=14, seed=4), 0, 0)
    if i >= 3:
        for k in range(-10 + i, 11 - i, 2):
            pic.dot(k, 1, 'r')
    return pic.outline()


def sprites():
    # Frame 0 rises straight; 1-8 are the lash, a curl swinging from one side to the other and back.
    frames = [tentacle(0, 0)] + [tentacle(1.1, k / 8, seed=k) for k in range(8)]
    wounded = [tentacle(0, 0, True)] + [tentacle(1.1, k / 8, True, seed=k) for k in range(8)]
    yield Sprite('spr_tentacle_attack', frames, box=BOX, rate=30)
    yield Sprite('spr_tentacle_attack_w', wounded, box=BOX, rate=30)
    yield Sprite('spr_tentacle_dead', [dead(i) for i in range(12)], box=(-10, -64, 10, 4), rate=60)
    yield Sprite('spr_tentacle_bubbles', [bubbles(i) for i in range(6)], rate=12)
    yield Sprite('spr_water_blood_splash1', [blood_splash(i) for i in range(8)], rate=15)
