"""The lich: a tall, hunched corpse-king in a ragged grey shroud, a crown of rusted iron spikes on a bare skull,
green witch-light in its eye sockets and between its long finger bones. Its magic is a sickly green.

The origin is 18 px above the floor; the box bottom is the floor in every look. The cast raises the right
hand high while a green flame gathers in it (images 0-13), then thrusts it forward (14, the shot) and lowers
it. The heal cups both hands and lifts them (0-12), flares (13-14) and sinks back.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, cycle, dissolve, fire, mix, replace, smoke, stride, wound

FLOOR = 18
BOX = (-6, -16, 7, FLOOR)
BODY = BipedBody(thigh=7.5, shin=8, spine=11, neck=3, upper_arm=7, forearm=7, shoulder_width=3)
SOLE = FLOOR - 1.5
MAGIC = 'gGGW'


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 2.0)
    lean: float = 14.0
    nod: float = 8.0
    feet: tuple = ((-3.0, SOLE), (3.0, SOLE))
    hands: tuple = ((5.0, 8.0), (7.0, 7.0))
    sway: float = 0.0
    flame: float = 0.0      # 0..1, the green fire in the near hand
    heal: float = 0.0       # 0..1, the glow between both hands
    glow: float = .5        # the eyes
    wounded: bool = False


SKULL = '''
.k.k.k..
kdkskdk.
.kWWWWk.
kWWWWWsk
kWkkWkWk
kWggWgWk
kWWWWWsk
.kWkWkk.
..kkkk..'''


def shroud(pic, r, p):
    hem = SOLE + .5
    front = r.hip[0] + 7 + p.sway
    back = r.hip[0] - 8 + p.sway * .5
    pts = [(r.chest[0] - 5, r.chest[1]), (r.chest[0] + 4, r.chest[1] - 1), (r.hip[0] + 5, r.hip[1] + 2),
           (front, hem), (front - 2, hem - 2), (front - 4, hem), (r.hip[0] - 1, hem - 1.5), (back + 4, hem + .5),
           (back + 2, hem - 2), (back, hem), (r.hip[0] - 6, r.hip[1] + 2)]
    pic.cloth(pts, 'kddds', folds=4, phase=p.sway)
    pic.line((r.hip[0] - 5, r.hip[1] + 1), (r.hip[0] + 5, r.hip[1]), 'g')  # a corroded belt of green bronze


def arm(pic, r, i, ramp):
    sh, el, ha = r.shoulders[i], r.elbows[i], r.hands[i]
    pic.limb([sh, mix(sh, el, .7)], [2.6, 2.2], 'kdd')           # the sleeve
    pic.limb([mix(sh, el, .6), el, ha], [1.1, 1.0, .9], 'dsW')   # the bare bone
    for k in (-1, 0, 1):
        pic.line(ha, (ha[0] + 2.5, ha[1] + k * 1.2 + .5), 'W' if i else 's')


def lich(p: Pose):
    pic = Picture(64, 64, (30, 38))
    r = biped(p, BODY)
    arm(pic, r, 0, 'kdd')
    shroud(pic, r, p)
    hx, hy = r.head[0] - 4, r.head[1] - 6
    pic.stamp(SKULL, hx, hy)
    if p.glow > .7:
        pic.stamp('.... .... .... .... ..GG.G', hx, hy)
    for k in range(3):  # the crown's iron spikes
        pic.line((hx + 1 + 2.5 * k, hy + 1), (hx + 1 + 2.5 * k - .5, hy - 2 - (k == 1)), 'n')
    if p.wounded:
        wound(pic, (r.chest[0], r.chest[1] + 3), 3.2, seed=21)
        pic.stamp('kk. .kk', hx + 4, hy + 2)   # a crack across the skull
        wound(pic, (r.hip[0] + 2, r.hip[1] + 5), 2.2, seed=22, drip=2)
    arm(pic, r, 1, 'kdd')
    if p.flame:
        ha = r.hands[1]
        f = fire(p.flame, width=round(3 + 5 * p.flame), height=round(4 + 8 * p.flame), ramp=MAGIC, seed=round(p.flame * 9))
        pic.put(f, ha[0] + 1, ha[1] + 1)
    if p.heal:
        c = mix(r.hands[0], r.hands[1], .5)
        pic.ball((c[0] + 1, c[1] - 2), 1 + 3 * p.heal, 1 + 3 * p.heal, 'gGW', edge=False, dither=.4)
    return pic.outline()


STAND = Pose()


def idle(t, **more):
    s = math.sin(t * math.tau)
    return replace(STAND, hip=(0, 2 + .5 * s), sway=.7 * s, hands=((5, 8 + s), (7, 7 - s)), glow=.5 + .4 * s, **more)


def walk(t, **more):
    """A slow, dragging step; it gains ground on image 3 only, when the near foot plants."""
    feet = tuple(stride(t + s, 3.5, 1.5, SOLE) for s in (.5, 0))
    return replace(STAND, feet=feet, hip=(0, 2 + abs(math.sin(t * math.tau))), sway=math.sin(t * math.tau), **more)


def turn(**more):
    """Turning about on the spot: it draws its arms in and pivots."""
    return [replace(STAND, lean=14 - 6 * k, hands=((4 - k, 8 - k), (5 - k, 7 - k)), sway=-k, **more) for k in range(4)]


def cast(**more):
    """Sixteen images: 0-13 the hand rises and the flame grows, 14 the thrust (the shot leaves), 15 back."""
    ready = replace(STAND, **more)
    poses = []
    for i in range(14):
        t = i / 13
        poses.append(replace(ready, lean=14 - 18 * t, nod=8 - 20 * t, hands=((3, 8), (2 + 2 * t, 7 - 16 * t)), flame=.2 + .8 * t,
                             glow=.5 + .5 * t, sway=-t))
    poses.append(replace(ready, lean=26, nod=4, hands=((2, 8), (15, 0)), flame=.6, glow=1, sway=1.5))
    poses.append(replace(ready, lean=18, hands=((4, 8), (10, 5)), sway=.5))
    return poses


def heal(**more):
    """Fifteen images: 0-12 both hands cupped and lifted, the glow between them growing; 13-14 the flare."""
    ready = replace(STAND, **more)
    poses = [replace(ready, lean=14 - 14 * (i / 12), nod=8 - 16 * (i / 12), hands=((6, 6 - 8 * i / 12), (8, 5 - 8 * i / 12)),
                     heal=.2 + .6 * i / 12, glow=.6) for i in range(13)]
    poses += [replace(ready, lean=-4, nod=-14, hands=((2, -8), (10, -9)), heal=1, glow=1),
              replace(ready, lean=-2, nod=-10, hands=((0, -9), (12, -10)), heal=.9, glow=1)]
    return poses


def teleport_frames(**more):
    """Six images: image 5 the whole lich, down to a wisp of green fire at image 0."""
    body = lich(replace(STAND, glow=1, **more))
    frames = []
    for i in range(6):
        t = 1 - i / 5
        pic = dissolve(body, t, seed=4, embers='gG') if t > 0 else body.copy()
        if i < 5:
            pic.put(fire(i / 5, width=8, height=round(6 + 5 * (5 - i)), ramp=MAGIC, seed=2), 0, FLOOR)
        frames.append(pic)
    return frames


def corpse(i, n=8):
    """The empty shroud collapsing onto the floor with the crowned skull rolling out of it; the origin is on the floor."""
    t = i / (n - 1)
    pic = Picture(60, 64, (30, 56))
    h = 30 * (1 - t) ** 1.3 + 4
    pic.cloth([(-5 - 6 * t, -h), (5 + 3 * t, -h + 1), (8 + 6 * t, -1), (-10 - 6 * t, -1)], 'kddds', folds=3, phase=t * 3)
    if t < .6:
        pic.stamp(SKULL, -4 + 10 * t, -h - 9 + 4 * t)
    else:
        pic.stamp(SKULL, 6 + 3 * (t - .6), -9)
    if t > .3:
        puff = smoke(t, size=7, ramp='kgG', seed=i)
        pic.put(puff, -2, -8)
    return pic.outline() if t < .9 else pic


def fireball(i, n=4):
    """A green fire-skull with a tail of witch-light."""
    pic = Picture(30, 20, (18, 10))
    pic.limb([(-14, 1 - i % 2), (-7, 0), (0, 0)], [.8, 2.2, 3.5], 'gG', edge=False)
    pic.ball((0, 0), 4, 3.6, MAGIC, edge=False)
    pic.stamp('k.k .k.', 0, -1)
    return pic.outline()


def appear(i, n=8):
    """The lich's own arrival: it rises out of a pool of green fire, shroud first."""
    t = i / (n - 1)
    body = lich(replace(STAND, glow=1))
    cut = Picture(*body.size, body.origin)
    cut.px = body.px.copy()
    cut.px[cut.y < FLOOR - 36 * t] = 255
    pic = dissolve(cut, (1 - t) * .6, seed=6, embers='gG', rise=False) if t < 1 else cut
    pic.put(fire(t, width=16, height=round(8 + 8 * (1 - t)), ramp=MAGIC, seed=5), 0, FLOOR)
    return pic


def looks(name, poses, rate=10):
    yield Sprite(name, [lich(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [lich(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def sprites():
    yield from looks('spr_lich_idle', cycle(4, idle), rate=4)
    yield from looks('spr_lich_walk', cycle(8, walk), rate=8)
    yield from looks('spr_lich_turn', turn())
    yield from looks('spr_lich_cast', cast(), rate=15)
    yield from looks('spr_lich_heal', heal(), rate=15)
    yield Sprite('spr_lich_teleport', teleport_frames(), box=BOX, rate=15)
    yield Sprite('spr_lich_teleport_w', teleport_frames(wounded=True), box=BOX, rate=15)
    yield Sprite('spr_lich_corpse', [corpse(i) for i in range(8)], rate=12)
    yield Sprite('spr_lich_fireball', [fireball(i) for i in range(4)], box=(-4, -4, 4, 4), rate=12)
    yield Sprite('spr_lich_appear1', [appear(i) for i in range(8)], box=BOX, rate=10)
