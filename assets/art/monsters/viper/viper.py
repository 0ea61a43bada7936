"""The viper: a lean green snake with a yellow belly, a flat arrow head, red eyes and a hood of dark scales
that flares when it spits. Standing it rears from a coil; slithering it lies stretched along the floor with its
head at the origin, 8 px ahead of where the standing head is.

The origin is 8 px above the floor; every look's box bottom is the floor.
"""
import math

from mkart import Picture, Sprite, dissolve, mix, wound

FLOOR = 8
STAND_BOX = (-8, -14, 8, FLOOR)
SLITHER_BOX = (-18, -5, 8, FLOOR)


def head(pic, at, tilt, gape=0.0, flare=0.0, wounded=False, tongue=False):
    """A flat arrow head facing right, tilted by `tilt` degrees (up positive), jaws open by `gape`."""
    a = math.radians(-tilt)
    fwd = (math.cos(a), math.sin(a))
    up = (math.sin(a), -math.cos(a))
    p = lambda f, u: (at[0] + fwd[0] * f + up[0] * u, at[1] + fwd[1] * f + up[1] * u)
    if flare:
        pic.cloth([p(-4, 4 + 2 * flare), p(1, 2 + flare), p(1, -2 - flare), p(-4, -4 - 2 * flare)], 'kgg', folds=2)
    if gape:
        pic.limb([p(0, -1), p(5 + gape, -1 - 2.5 * gape)], [1.6, 1.0], 'gG')   # lower jaw
        pic.fill(pic.inside([p(1, -.5), p(5, -1.5 - 2 * gape), p(5, .5)]), 'r')
        pic.dot(*p(4.5, -.5 - 1.2 * gape), 'W')                                # fangs
        pic.dot(*p(4.5, -1.5 - 1.2 * gape), 'W')
        pic.dot(*p(3.2, -.3 - .8 * gape), 'W')
    elif tongue:   # a forked tongue flicking from the snout
        tip = p(9.5, .2)
        pic.line(p(6, .6), tip, 'R')
        pic.dot(tip[0] + .8, tip[1] - .8, 'R')
        pic.dot(tip[0] + .8, tip[1] + .8, 'R')
    pic.ball(p(1.5, .8), 3.4, 2.3, 'gGG')
    pic.limb([p(1, .8), p(5.5, 1.3)], [2.1, 1.2], 'gG', edge=False)            # snout
    pic.line(p(.5, 3.2), p(3.5, 2.9), 'g')                                    # the brow's ridge
    pic.dot(*p(2, 2), 'R' if not wounded else 'Y')                             # eye, a slit pupil
    pic.dot(*p(2.6, 2), 'k')
    if wounded:
        pic.dot(*p(0, 1), 'r')
        pic.dot(*p(-.5, 0), 'r')


def body(pic, pts, wounded=False, seed=0):
    """The scaled tube from tail to neck; the belly stripe shows on its lower side."""
    n = len(pts)
    radii = [0.7 + 1.9 * min(1, i / max(1, n - 3)) for i in range(n)]
    pic.limb(pts, radii, 'kgG')
    for (ax, ay), (bx, by) in zip(pts[2:], pts[3:]):
        pic.line((ax, ay + 1.2), (bx, by + 1.2), 'Y')
    for i, ((ax, ay), (bx, by)) in enumerate(zip(pts[1:-1], pts[2:])):        # dark bands, pale scales between
        if i % 2:
            pic.dot(ax, ay - 1, 'k')
            pic.dot(ax + .8, ay - .2, 'k')
        else:
            pic.dot(mix((ax, ay), (bx, by), .5)[0], mix((ax, ay), (bx, by), .5)[1] - 1.4, 'G')
    if wounded:
        wound(pic, pts[n // 2], 2.2, seed=seed, drip=1)


def coil_points(rear=1.0, back=0.0, sway=0.0):
    """Standing: a loop of body on the floor and an S-shaped neck rising to the head; `rear` lifts it,
    `back` draws the head back."""
    top = (2 - 7 * back, -9 * rear + 1 + sway)
    bend = (5 - 3 * back, mix((0, FLOOR - 4), top, .45)[1])
    return [(-12, FLOOR - 1.5), (-9, FLOOR - 2.5), (-6, FLOOR - 4.5), (-8, FLOOR - 6.5), (-4, FLOOR - 7),
            (-1, FLOOR - 5.5), (1, FLOOR - 4), bend, mix(bend, top, .55), top]


def viper(pts, head_at, tilt, gape=0.0, flare=0.0, wounded=False, gob=0.0, tongue=False):
    pic = Picture(64, 40, (32, 28))
    body(pic, pts, wounded, seed=len(pts))
    head(pic, head_at, tilt, gape, flare, wounded, tongue)
    if gob:
        pic.ball((head_at[0] + 6 + 3 * gob, head_at[1] - 1), 1.4 + gob, 1.4 + gob, 'gGY')
    return pic.outline()


def stand(t, wounded=False):
    s = math.sin(t * math.tau)
    pts = coil_points(rear=1 + .08 * s, sway=.6 * s)
    return viper(pts, (pts[-1][0] + 1, pts[-1][1] - 1), 10 + 6 * s, wounded=wounded, tongue=t > 0)


def slither(t, wounded=False):
    """Stretched along the floor, the origin at its head: the waves travel back along the body."""
    pts = []
    for i in range(9):
        x = -26 + 3.3 * i
        amp = 1.6 * (1 - i / 10)
        pts.append((x, FLOOR - 2.5 - amp * (1 + math.sin((t + i / 4) * math.tau)) / 2))
    pts.append((2, FLOOR - 4))
    return viper(pts, (3, FLOOR - 5), 4 + 3 * math.sin(t * math.tau), wounded=wounded)


def hop(i, wounded=False):
    """Five images: the coil squeezes down (0-2), then the body springs up tall (3-4)."""
    squash = [1, .75, .5, 1.3, 1.6][i]
    pts = coil_points(rear=squash)
    return viper(pts, (pts[-1][0] + 1, pts[-1][1] - 1), [10, 0, -10, 40, 60][i], wounded=wounded)


def spit(i, wounded=False):
    """Ten images: 0-5 it rears back, the hood flaring and the throat swelling; 6 is never shown;
    7-9 the head snaps forward, jaws wide, and the gob leaves."""
    if i <= 6:
        k = min(i, 5) / 5
        pts = coil_points(rear=1 + .5 * k, back=.6 * k)
        return viper(pts, (pts[-1][0] + 1, pts[-1][1] - 1), 10 + 35 * k, gape=.6 * k, flare=k, wounded=wounded)
    k = (i - 7) / 2
    pts = coil_points(rear=1.2 - .2 * k, back=-.6)
    return viper(pts, (pts[-1][0] + 1, pts[-1][1] - 1), 15 - 10 * k, gape=1.2, flare=1 - .5 * k, wounded=wounded,
                 gob=1 - k if i == 7 else 0)


def bite(i, wounded=False):
    """Eleven images: 0-5 the neck draws back into an S, mouth opening; 6 is never shown; 7-10 the strike,
    the head reaching 20 px ahead where the bite's box is, then back."""
    if i <= 6:
        k = min(i, 5) / 5
        pts = coil_points(rear=1 - .1 * k, back=k, sway=k)
        return viper(pts, (pts[-1][0] + 1, pts[-1][1] - 1), 20 * k, gape=.8 * k, wounded=wounded)
    reach = [14, 18, 14, 6][i - 7]
    base = coil_points(rear=.8)[:6]
    pts = base + [mix(base[-1], (reach, -1), .5), (reach - 2, -1)]
    return viper(pts, (reach, -1), -8, gape=[1.5, .4, .4, .8][i - 7], wounded=wounded)


def looks(name, frames_of, n, box, rate=10):
    yield Sprite(name, [frames_of(i, False) for i in range(n)], box=box, rate=rate)
    yield Sprite(name + '_w', [frames_of(i, True) for i in range(n)], box=box, rate=rate)


def sprites():
    yield from looks('spr_viper_stand', lambda i, w: stand(i / 2, w), 2, STAND_BOX)
    yield from looks('spr_viper_slither', lambda i, w: slither(i / 6, w), 6, SLITHER_BOX)
    yield from looks('spr_viper_up', hop, 5, STAND_BOX)
    yield from looks('spr_viper_down', lambda i, w: hop(4 - i, w), 5, STAND_BOX)
    yield from looks('spr_viper_spit', spit, 10, STAND_BOX)
    yield from looks('spr_viper_bite', bite, 11, STAND_BOX)
    yield Sprite('spr_viper_ash', [dissolve(stand(0), i / 6, seed=7) for i in range(6)], box=STAND_BOX, rate=12)
    # The gob: a wobbling ball of acid, four images.
    gobs = []
    for i in range(4):
        pic = Picture(12, 12, (6, 6))
        s = math.sin(i / 4 * math.tau)
        pic.ball((0, 0), 2.6 + .4 * s, 2.6 - .4 * s, 'gGY')
        pic.dot(-1 + (i % 2), -1, 'W')
        gobs.append(pic.outline())
    yield Sprite('spr_viper_shot', gobs, box=(-3, -3, 3, 3), mask='ellipse')
