"""The cheshire: a lean, soot-grey tabby with tall bat-like ears, acid-green eyes and a grin far too wide for
its head. It has no hind legs: its body thins into a curl of smoke, so it floats. To attack it drops its jaw
and lets out a long pink tongue that lashes down and forward.

Every frame is cat(pose). The origin is its chest; the mouth sits 2 px ahead of and 5 px below it, where the
tongue comes out. The box is its body in every look, its bottom the floor it sits on.
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, dissolve, keys, mix, replace, wound

BOX = (-8, -9, 9, 9)


@dataclass(frozen=True)
class Pose:
    front: bool = False    # facing the viewer (the hero above or below)
    bob: float = 0.0
    tail: float = 0.0      # phase of the smoke curling
    jaw: float = 0.0       # 0 shut grin .. 1 gaping
    crouch: float = 0.0    # head pushed down and forward
    blink: float = 0.0
    sit: float = 0.0       # 1 sitting upright on a ledge, the smoke wrapped round like a tail
    wounded: bool = False
    dead: float = 0.0      # 0 alive .. 1 curled up and fading


def ears(pic, hx, hy, front):
    for side in ((-1, 1) if front else (-1, .6)):
        s = side if front else (1 if side > 0 else -1)
        bx = hx + s * (3.2 if front else 2.6) + (0 if front else -.5)
        w = 1 if front or side > 0 else .7
        pic.cloth([(bx - 2 * w, hy - 2), (bx + s * 1.5, hy - 9 * w), (bx + 2 * w, hy - 1.5)], 'kdd', folds=0)
        pic.line((bx, hy - 3), (bx + s * 1, hy - 6.5 * w), 'r')


def head(pic, p, hx, hy):
    ears(pic, hx, hy, p.front)
    pic.ball((hx, hy), 5.2, 4.6, 'ddss', dither=.5)
    for k in (-1.5, 0, 1.5):                             # tabby stripes on the brow
        pic.line((hx + k, hy - 4.2), (hx + k * 1.3, hy - 2.2), 'k')
    if not p.front:
        pic.ball((hx + 2.6, hy + 1.4), 2.6, 1.8, 'ds', edge=False)           # the pale muzzle
    ex = (-2.2, 2.2) if p.front else (0.6, 3.4)
    for e in ex:
        if p.blink > .5:
            pic.line((hx + e - 1, hy - 1), (hx + e + 1, hy - 1), 'k')
        else:   # slit pupils in acid green, a glint in each
            pic.stamp('GkC GkG', hx + e - 1.5, hy - 2.5)
    # The grin: a crescent of teeth from cheek to cheek, wider than the head, opening into a pink maw.
    gx = hx + (0 if p.front else 1.5)
    w = 5.4 if p.front else 4.4
    open_ = p.jaw * 4
    if p.jaw > .25:
        pic.ball((gx, hy + 2.2 + open_ / 2), w - .6, 1 + open_ / 2, 'rrR', edge=False)
        pic.ball((gx, hy + 2.6 + open_ * .8), w * .45, .8, 'RM', edge=False)   # the tongue, coiled
    for i in range(-4, 5):
        u = i / 4
        tx, ty = gx + u * w, hy + 1.6 - u * u * 1.8
        if p.jaw <= .25:   # the teeth between black lips
            pic.dot(tx, ty - 1, 'k')
        pic.dot(tx, ty, 'W')
        pic.dot(tx, ty + 1, 'k' if p.jaw <= .25 else 'r')
        if p.jaw > .25:
            pic.dot(tx, hy + 2.8 + open_ - u * u, 'W')
    for side in (-1, 1):
        pic.dot(gx + side * (w + .8), hy - .6, 'k')                          # the grin's corners curl up


def smoke(pic, p, bx, by):
    """The hind body melting into a curl of smoke."""
    pts = []
    for i in range(7):
        t = i / 6
        if p.sit:
            pts.append((bx - 2 + 8 * t * math.cos(t * 3), by + 6 - 3 * t + math.sin(t * 4 + p.tail) * 1.5))
        else:
            pts.append((bx - 4 - 10 * t, by + 1 + 5 * t + math.sin(t * 5 + p.tail * math.tau) * 2.5))
    radii = [3.4, 3.0, 2.5, 2.0, 1.5, 1.1, .8]
    pic.limb(pts, radii, 'dds', dither=.8)
    for k in range(3):
        x, y = pts[-1]
        pic.dot(x - 1 - 2 * k + math.sin(p.tail * math.tau + k) , y + (k - 1) * 1.5, 'd' if k % 2 else 's')


def cat(p: Pose):
    pic = Picture(56, 44, (30, 22))
    cy = p.bob
    if p.front:
        smoke(pic, replace(p, sit=0), 3, cy - 1)
        pic.ball((0, cy + 2), 5.5, 6, 'ddss', dither=.5)
        pic.ball((0, cy + 3.5), 2.8, 3.5, 'dsW', edge=False)       # the pale belly
        for side in (-1, 1):
            pic.limb([(side * 3, cy + 4), (side * 3.5, cy + 8.5)], [1.5, 1.3], 'kds')
        head(pic, p, 0, cy - 4 + 2 * p.crouch)
    elif p.sit:
        smoke(pic, p, -2, cy + 2)
        pic.ball((-1, cy + 3), 6, 5.5, 'ddss', dither=.5)
        pic.limb([(3, cy + 2), (3.5, cy + 8.5)], [1.6, 1.4], 'kds')
        pic.limb([(1, cy + 2), (1, cy + 8.5)], [1.6, 1.4], 'kds')
        head(pic, p, 2, cy - 3.5)
    else:
        smoke(pic, p, -3, cy)
        pic.ball((-2, cy + 1), 7, 4.8, 'ddss', dither=.5)
        for k in (-6, -3.5, -1, 1.5):                    # tabby bands over the back
            pic.line((-2 + k, cy - 3.8), (-2 + k + 1.2, cy), 'k')
            pic.line((-1 + k, cy - 3.8), (-1 + k + .8, cy - 2), 'd')
        reach = p.crouch * 2.5
        for dx, ramp in ((0, 'kdd'), (3, 'kds')):
            pic.limb([(dx + 1, cy + 3), (dx + 1.5 + reach, cy + 7), (dx + 2.5 + reach, cy + 8.5)], [1.5, 1.3, 1.2], ramp)
        head(pic, p, 3.5 + p.crouch, cy - 2.5 + 3 * p.crouch)
    if p.wounded:
        wound(pic, (-2.5, cy + 1), 2.6, seed=3, drip=2)
        wound(pic, (2 + p.crouch, cy - 5), 1.8, seed=4, drip=1)
    return pic.outline()


STAND = Pose()


def drift(i, n, **more):
    t = i / n
    return replace(STAND, bob=round(math.sin(t * math.tau)), tail=t, blink=1.0 if i == n - 2 else 0, **more)


def lash(**more):
    """Eighteen images: 0-12 it creeps in, head lowering, grin widening; 13-14 the jaw gaping while the tongue
    lashes (the game flickers between them); 15-17 the tongue drawn back in and the grin shutting."""
    calm = replace(STAND, **more)
    low = replace(calm, crouch=1, jaw=.5)
    gape = replace(calm, crouch=1, jaw=1)
    poses = keys((0, calm), (12, low), (13, gape), (14, replace(gape, bob=1, jaw=.85)), (15, replace(gape, jaw=.8)), (17, calm))
    return [replace(q, tail=k / 9) for k, q in enumerate(poses)]


def tongue(i):
    """Image 0 the tip at the lips; 1-5 the lash, flicking out to its full reach; 6-7 drawn back in."""
    pic = Picture(64, 48, (4, 6))
    reach = [0.15, .55, .85, 1, .95, 1, .6, .25][i]
    wave = [0, 1, -1, 1.5, -1.5, 1, .5, 0][i]
    n = 8
    pts, radii = [], []
    for k in range(n + 1):
        t = k / n * reach
        px = 44 * t
        py = 30 * t * t * .9 + 3 * t + wave * math.sin(t * 7) * 2
        pts.append((px, py))
        radii.append(1.8 - 0.7 * k / n)
    pic.limb(pts, radii, 'rRM')
    tip = pts[-1]
    pic.ball(tip, 2.2, 1.8, 'RMW')
    return pic.outline()


def corpse(i, n):
    """Curling up, then the smoke of it blowing away."""
    t = i / (n - 1)
    body = cat(replace(STAND, wounded=True, jaw=.3, blink=1, crouch=t, bob=3 * t, tail=t))
    pic = Picture(56, 44, (30, 32))
    pic.put(body, 0, -10)
    return dissolve(pic, max(0, t - .3) / .7, seed=9, embers='ds', rise=True) if t > .3 else pic


def appear(i, n):
    """The grin comes first, then the rest of the cat fills in around it."""
    t = (i + 1) / n
    whole = cat(STAND)
    out = dissolve(whole, 1 - t, seed=5, embers='Gd', rise=False)
    grin = Picture(56, 44, (30, 22))
    head(grin, STAND, 3.5, -2.5)
    mouth = (grin.y > -1) & (grin.y < 1.5) & (abs(grin.x - 5) < 5) & grin.solid()
    out.px[mouth] = grin.px[mouth]
    return out


def looks(name, poses, rate=10):
    yield Sprite(name, [cat(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [cat(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def sprites():
    yield from looks('spr_cheshire_float', [drift(i, 8) for i in range(8)])
    yield from looks('spr_cheshire_front', [drift(i, 8, front=True) for i in range(8)])
    yield from looks('spr_cheshire_attack', lash())
    yield Sprite('spr_cheshire_sit', [replace(STAND, sit=1, tail=i / 4, blink=1.0 if i == 2 else 0) for i in range(4)]
                 and [cat(replace(STAND, sit=1, tail=i / 4, blink=1.0 if i == 2 else 0)) for i in range(4)], box=BOX)
    rise = [replace(STAND, sit=1 - t, bob=-2 * t) for t in (0, .35, .7, 1)]
    yield from looks('spr_cheshire_rise', [replace(p, sit=1) if p.sit > .5 else replace(p, sit=0) for p in rise])
    yield Sprite('spr_cheshire_tongue', [tongue(i) for i in range(8)], box=(0, -2, 46, 34))
    yield Sprite('spr_cheshire_corpse', [corpse(i, 6) for i in range(6)], box=(-8, -14, 9, 0))
    yield Sprite('spr_cheshire_appear', [appear(i, 8) for i in range(8)], box=BOX)
