"""The cerberus: a hulking black hound with three heads on three necks, one carried high, one level and one
low, each with a furnace in its throat. An iron plate with rivets is strapped over its chest and shoulders;
its tail ends in a tongue of flame.

Every frame is hound(pose), facing right. The origin sits at the base of the three necks; the mouths open
16 px ahead of it at the heights the shots leave from (high -20, middle -8, low +8), and the floor is 31 px
below it. The chest plate is drawn with the body; the game's plate box covers it (28 px behind the origin).
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, dissolve, fire, keys, mix, replace, wound

FLOOR = 31
BOX = (-80, -30, 22, FLOOR)
# Where each head's mouth opens, by shot: low, middle, high.
MOUTHS = {'low': (16, 8), 'middle': (16, -8), 'high': (16, -20)}


@dataclass(frozen=True)
class Pose:
    breath: float = 0.0       # -1..1 the chest rising and falling
    bob: tuple = (0.0, 0.0, 0.0)   # each head's nod (low, middle, high)
    draw_back: tuple = (0.0, 0.0, 0.0)  # a head reared back to spit, 0..1
    jaw: tuple = (0.0, 0.0, 0.0)   # each mouth open, 0..1
    glow: tuple = (0.0, 0.0, 0.0)  # fire in each throat, 0..1
    tail: float = 0.0         # phase of the tail's flame
    sink: float = 0.0         # 0 standing .. 1 lying on its belly
    limp: float = 0.0         # heads dropped to the floor, 0..1
    wounded: int = 0          # 0 whole, 1 cut, 2 torn, 3 dying
    dead: float = 0.0         # the last slump of the corpse


FUR = 'kddn'
SKIN = 'kdn'


def head(pic, base, mouth, jaw, glow, limp, eye=True):
    """One head on its neck: a heavy skull, a square muzzle with fangs, a red eye and a fire-lit throat."""
    mx, my = mouth
    hx, hy = mx - 9, my - 2
    pic.limb([base, mix(base, (hx, hy), .55), (hx - 2, hy + 1)], [6, 4.6, 4.4], 'kdd', dither=.5)
    for k in range(3):                                        # the spiked collar
        sx, sy = mix(base, (hx, hy), .32 + .05 * k)
        pic.dot(sx, sy - 4.5 - k % 2, 'W' if k == 1 else 's')
    pic.line(mix(base, (hx, hy), .25), mix(base, (hx, hy), .45), 'n')
    pic.ball((hx, hy), 7, 5.8, FUR, dither=.5)
    pic.cloth([(hx - 5, hy - 4), (hx - 2, hy - 10 + limp * 4), (hx + 1, hy - 4)], 'kdd')   # the ear
    open_ = jaw * 4
    pic.limb([(hx + 2, hy - 1), (mx + 1, my - 1.5)], [3.6, 2.9], FUR)                     # the upper jaw
    pic.limb([(hx + 1, hy + 2 + open_ * .6), (mx, my + 1 + open_)], [2.4, 1.9], SKIN)     # the lower jaw
    if jaw > .1:
        pic.limb([(hx + 3, hy + 1.5), (mx - 1, my + open_ * .5)], [1.8, 1.4], 'rRY' if glow > .3 else 'krr', edge=False)
    for f in range(3):                                        # fangs over the lip
        pic.dot(mx - 4 + 2 * f, my + .5, 'W')
        if jaw > .2:
            pic.dot(mx - 3 + 2 * f, my + open_, 'W')
    pic.dot(mx + 1.5, my - 2.5, 'k')                         # the nose
    if eye:
        pic.box(hx + 1, hy - 3.5, 3, 2, 'R' if limp < .5 else 'r')
        pic.dot(hx + 2, hy - 3.5, 'Y' if glow > .5 else 'W')
    if glow > .4:                                             # the fire climbing out of the throat
        r = 1 + 2.5 * glow
        pic.ball((mx + 2, my + open_ * .5), r, r * .8, 'rRYW', edge=False)


def hound(p: Pose):
    pic = Picture(128, 80, (90, 44))
    s = p.sink
    lift = 10 * s                                             # the body drops toward the floor
    b = p.breath
    # The tail: a whip of dark vertebrae ending in a flame.
    tail = [(-72, -4 + lift)]
    for i in range(1, 7):
        a = math.radians(15 + 11 * i + 12 * math.sin(p.tail * math.tau + i * .9))
        x, y = tail[-1]
        tail.append((x - 3.4 * math.cos(a), y - 3.4 * math.sin(a) * (1 - .7 * s)))
    pic.limb(tail, [2.6, 2.2, 1.9, 1.6, 1.3, 1.1, .9], FUR)
    flame = fire((p.tail * 7) % 1, width=7, height=10, seed=4)
    pic.put(flame, tail[-1][0], tail[-1][1] + 2)
    # Far legs first, a shade darker.
    def leg(top, foot, knee_dir, ramp, r=(4.2, 3.4, 2.8)):
        tx, ty = top
        fx, fy = foot
        if s > 0:   # folding under the body
            fx, fy = mix((fx, fy), (tx + 9 * knee_dir, FLOOR - 1), s)
        kx, ky = mix((tx, ty), (fx, fy), .5)
        kx += 4 * knee_dir * (1 + s)
        pic.limb([(tx, ty), (kx, ky), (fx, fy - 1)], list(r), ramp)
        pic.box(fx - 2 + knee_dir, fy - 2, 5, 2, 'k')         # the paw
        pic.dot(fx + 2 + knee_dir, fy - 1, 's')               # a claw
    leg((-62, 2 + lift), (-66, FLOOR), -1, 'kkd')
    leg((-24, 2 + lift), (-20, FLOOR), 1, 'kkd')
    # The body: a deep chest tapering to lean haunches.
    pic.ball((-64, -1 + lift), 12, 11 + b * .4, FUR, dither=.6)
    pic.limb([(-64, -2 + lift), (-44, -4 + lift - b * .5), (-26, -4 + lift)], [10, 12 + b * .5, 13], FUR, dither=.6)
    for k in range(5):                                        # ribs showing through the pelt
        rx = -56 + 5 * k
        pic.line((rx, 2 + lift), (rx + 2, 7 + lift), 'k')
    leg((-60, 4 + lift), (-56, FLOOR), -1, 'kdd', (4.6, 3.6, 3.0))
    # The three necks and heads: low first, the high one in front.
    base = (-6, -2 + lift)
    order = (('low', 0), ('middle', 1), ('high', 2))
    for name, i in order:
        mx, my = MOUTHS[name]
        back = p.draw_back[i]
        mx -= 6 * back
        my += p.bob[i] - 3 * back * (1 if name != 'low' else -.3)
        if p.limp:
            drop = (FLOOR - 4 - my) * p.limp
            my += drop
            mx -= 4 * p.limp * (2 - i)
        my += lift * (1 - p.limp)
        head(pic, (base[0] - 4 * (i == 2), base[1] + (i - 1) * 7), (mx - 3 * (i == 2) + 2 * (i == 0), my), p.jaw[i], p.glow[i], p.limp, eye=p.dead < .6)
    # The near foreleg over the plate's lower edge.
    leg((-18, 6 + lift), (-12, FLOOR), 1, 'kdd', (4.6, 3.6, 3.0))
    # The iron plate strapped over chest and shoulders.
    plate = [(-46, -12 + lift), (-22, -15 + lift), (-10, -8 + lift), (-12, 10 + lift), (-30, 14 + lift), (-46, 10 + lift)]
    pic.cloth(plate, 'kdds', folds=2)
    pic.line(plate[0], plate[1], 'n')
    pic.line(plate[4], plate[5], 'n')
    for rx, ry in ((-40, -8), (-28, -10), (-16, -5), (-40, 6), (-28, 9), (-15, 6)):
        pic.dot(rx, ry + lift, 'W')
    pic.line((-44, 0 + lift), (-12, 0 + lift), 'd')
    pic.line((-47, -2 + lift), (-50, 12 + lift), 'n')         # the strap
    if p.wounded:
        for k, at in enumerate(((-60, -4), (-36, 14), (-66, 6), (4, -4))[:1 + p.wounded]):
            wound(pic, (at[0], at[1] + lift), 2.8, seed=11 + k, drip=2 + p.wounded)
    return pic.outline()


STAND = Pose()
SHOTS = ('low', 'middle', 'high')


def idle(i, n, **more):
    t = i / n
    bob = tuple(round(math.sin(t * math.tau + k * 2.1)) for k in range(3))
    return replace(STAND, breath=math.sin(t * math.tau), bob=bob, tail=t, **more)


def spit(k, i, **more):
    """Fourteen images of one head's shot: 0-10 it rears back as the fire climbs its throat, 11 it lunges and
    the fireball leaves, 12-13 it settles back."""
    if i <= 10:
        back, jaw, glow = i / 10, .3 * i / 10, i / 10
    elif i == 11:
        back, jaw, glow = -.4, 1, 1
    else:
        back, jaw, glow = -.2 + .1 * (i - 12), .5 - .25 * (i - 12), .2
    base = idle(i % 8, 8, **more)
    def one(v, w=0):
        return tuple(v if j == k else w for j in range(3))
    return replace(base, draw_back=one(back), jaw=one(jaw), glow=one(glow))


def lying(i, wounded):
    """The down poses: 0-1 slumping, then four of heavy breathing."""
    if i < 2:
        return replace(STAND, sink=.5 + .5 * i, limp=.3 * i, wounded=wounded)
    t = (i - 2) / 4
    return replace(STAND, sink=1, limp=.35 + .1 * wounded, breath=math.sin(t * math.tau) * 1.5,
                   tail=t * .3, wounded=wounded, jaw=(.3, .3, .3))


def fireball(i):
    pic = Picture(14, 14, (7, 7))
    r = 3.6 + .4 * (i % 2)
    pic.ball((0, 0), r + 1, r + .6, 'rR', edge=False)
    pic.ball((-.5 + .5 * (i % 2), -.5), r * .6, r * .6, 'YW', edge=False)
    for k in range(3):
        a = (i * 90 + k * 120) * math.pi / 180
        pic.dot(2 * r * math.cos(a) * .6, 2 * r * math.sin(a) * .6, 'Y')
    return pic.outline()


def plate():
    pic = Picture(16, 16, (8, 8))
    pic.box(-8, -8, 16, 16, 's')
    return pic


def sprites():
    yield Sprite('spr_cerberus_idle', [hound(idle(i, 8)) for i in range(8)], box=BOX)
    yield Sprite('spr_cerberus_idle_w', [hound(idle(i, 8, wounded=2)) for i in range(8)], box=BOX)
    for k, name in enumerate(SHOTS):
        yield Sprite(f'spr_cerberus_attack{k + 1}', [hound(spit(k, i)) for i in range(14)], box=BOX)
        yield Sprite(f'spr_cerberus_attack{k + 1}_w', [hound(spit(k, i, wounded=2)) for i in range(14)], box=BOX)
    down = [lying(i, 1) for i in range(6)] + [lying(2 + i, 2) for i in range(4)] + [lying(2 + i, 3) for i in range(4)]
    yield Sprite('spr_cerberus_down', [hound(p) for p in down], box=BOX)
    corpse = [hound(replace(STAND, sink=min(1, .5 + i / 4), limp=min(1, i / 6), wounded=3, dead=i / 9,
                            tail=.1 * i)) for i in range(10)]
    yield Sprite('spr_cerberus_corpse', corpse, box=BOX)
    rise = [dissolve(hound(idle(0, 8)), 1 - i / 11, seed=21) for i in range(12)]
    yield Sprite('spr_cerberus_appear1', rise, box=BOX)
    yield Sprite('spr_cerberus_fireball', [fireball(i) for i in range(4)], box=(-4, -4, 4, 4))
    yield Sprite('spr_cerberus_armor', [plate()], box=(-8, -8, 8, 8), bleed=True)
