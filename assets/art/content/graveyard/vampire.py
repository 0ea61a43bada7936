"""The vampire: a tall, lean noble of the old graveyards in a black tailcoat and a blood-red waistcoat, a
high-collared cape black outside and red within, a bone-white face under slicked black hair that comes to a
point, red eyes and two white fangs. It stands with its cape drawn round it; to throw its bats it flings the
cape wide and the red lining blazes; to fly it wraps itself in the cape, shrinks into it and bursts out as a
great black bat with a red-veined wingspan twice a common bat's.

The vampire's origin is 18 px above the floor and its box bottom is the floor in every standing look. The bat's
origin is the middle of its body, drawn 8 px ahead of and 16 px above where the vampire stood; the last image
of the change is the bat at that place, so that the change and the flight join.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, dissolve, keys, mix, replace, settle, turned, wound

FLOOR = 18
BOX = (-6, -16, 6, FLOOR)
BAT_BOX = (-8, -6, 8, 6)
BODY = BipedBody(thigh=9.0, shin=9.0, spine=12.5, neck=2, upper_arm=6.4, forearm=6.4, shoulder_width=3.6)
SOLE = FLOOR - 1.5
COAT, CAPE, LINING, SKIN = 'kdd', 'kdds', 'rrR', 'sW'


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 0.5)
    lean: float = -3.0
    nod: float = -4.0
    feet: tuple = ((-2.5, SOLE), (2.5, SOLE))
    hands: tuple = ((2.0, 10.0), (3.0, 10.0))
    spread: float = 0.0        # the cape flung wide, 0 drawn round him .. 1 wide as his arms
    wrap: float = 0.0          # wrapped up in the cape (the change into a bat), 0..1
    wave: float = 0.0
    grin: float = 0.0          # the fangs bared
    front: float = 0.0         # turned toward the viewer (the turn)
    wounded: bool = False


FACE = '''
..kkkk..
.kkdkkk.
kkdWWkdk
kWWWWWWk
kRRkWRRs
kWWWWWWs
.sWkkWs.
..sWWs..'''
GRIN = '''
..WkkW..
..W..W..'''


def head(pic, at, p):
    hx, hy = round(at[0]) - 4, round(at[1]) - 5
    pic.stamp(FACE, hx + (0 if p.front > .5 else 1), hy)
    if p.grin > .5:
        pic.stamp(GRIN, hx + (0 if p.front > .5 else 1), hy + 5)
    if p.wounded:
        pic.dot(hx + 6, hy + 3, 'r')


def cape(pic, r, p, inside):
    """The cape hangs from both shoulders. Drawn round him it is a black column to his calves; spread, its edges
    follow his arms out and the red lining faces the viewer; wrapped, it closes over him from both sides."""
    neck = r.neck
    sway = math.sin(p.wave * math.tau) * .8
    hem = SOLE - 2 - 3 * p.spread
    if p.spread > 0:
        left = mix((neck[0] - 5, hem), (r.hands[0][0] - 2, r.hands[0][1] + 3), p.spread)
        right = mix((neck[0] + 5, hem), (r.hands[1][0] + 2, r.hands[1][1] + 3), p.spread)
    else:
        left, right = (neck[0] - 10 - sway, hem), (neck[0] + 8 + sway, hem)
    if inside:
        pts = [(neck[0] - 4, neck[1] - 1), (neck[0] + 4, neck[1] - 1), (neck[0] + 6.5, neck[1] + 4), right,
               (r.hip[0] + 4, hem + 1.5), (r.hip[0] - 4, hem + 1 + sway), left, (neck[0] - 7.5, neck[1] + 4)]
        pic.cloth(pts, LINING if p.spread > .2 else CAPE, folds=3, phase=p.wave)
        if p.spread <= .2:
            pic.line(right, (neck[0] + 2, neck[1] + 1), 'r')          # the red lining at the cape's open front
    else:
        # The high collar, stiff and pointed, red inside, standing up behind his head.
        for s in (-1, 1):
            pic.cloth([(neck[0] + 2 * s, neck[1] + 2), (neck[0] + 7 * s, neck[1] - 7), (neck[0] + 4.5 * s, neck[1] - 8),
                       (neck[0] + 1 * s, neck[1] - 2)], 'rrR', folds=1)
            pic.line((neck[0] + 2 * s, neck[1] + 2), (neck[0] + 7 * s, neck[1] - 7), 'k')


def vampire(p: Pose):
    pic = Picture(64, 64, (32, 38))
    r = biped(p, BODY)
    cape(pic, r, p, inside=True)
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [1.6, 1.4, 1.2], 'kd')
    pic.ball(r.hands[0], 1.2, 1.2, SKIN, edge=False)
    for i, ramp in ((0, 'kk'), (1, 'kd')):
        pic.limb([r.hip, r.knees[i], r.feet[i]], [2.0, 1.7, 1.4], ramp)
        f = r.feet[i]
        pic.limb([(f[0] - .5, f[1]), (f[0] + 2.5, f[1] + .5)], [1.2, 1.0], 'kds')          # polished shoes
    # The tailcoat, the red waistcoat and the white shirt front under the chin.
    pic.limb([r.hip, mix(r.hip, r.chest, .5), r.chest], [3.0, 3.4, 4.0], COAT)
    pic.cloth([(r.hip[0] - 2.5, r.hip[1]), (r.hip[0] + 1, r.hip[1]), (r.hip[0] - 3.5, r.hip[1] + 7),
               (r.hip[0] - 5, r.hip[1] + 6)], 'kd')                                         # the coat's tails
    mid = mix(r.hip, r.chest, .55)
    pic.limb([(mid[0] + .8, mid[1] + 3), (r.chest[0] + 1, r.chest[1] + 1)], [1.8, 2.0], 'rR', edge=False)
    pic.limb([(r.chest[0] + 1, r.chest[1] + .5), r.neck], [1.5, 1.2], 'sW', edge=False)
    pic.dot(r.chest[0] + 1.5, r.chest[1] + 2.5, 'R')                                         # a ruby pin
    if p.wounded:
        wound(pic, (mid[0] + 1, mid[1]), 2.8, seed=41)
        wound(pic, (r.chest[0], r.chest[1] + 2), 1.6, seed=42, drip=2)
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [1.8, 1.6, 1.3], COAT)
    pic.ball(r.hands[1], .9, .9, SKIN, edge=False)
    if p.spread > .5:                                                                        # long white fingers, open
        for k in (-40, 0, 40):
            pic.line(r.hands[1], (r.hands[1][0] + 2 * math.sin(math.radians(k)), r.hands[1][1] - 2 * math.cos(math.radians(k))), 's')
    cape(pic, r, p, inside=False)
    head(pic, (r.head[0], r.head[1]), p)
    pic.outline()
    if p.wrap > 0:
        # The cape closes over him from both sides and draws him down into itself.
        w = 8 * (1 - .55 * p.wrap)
        top = r.neck[1] - 6 + 18 * max(0, p.wrap - .4)
        pts = [(-w * .4, top), (w * .4, top), (w, top + 8), (w * .8, SOLE - 1), (-w * .8, SOLE - 1), (-w, top + 8)]
        shroud = Picture(64, 64, (32, 38))
        shroud.cloth(pts, CAPE, folds=3, phase=p.wave)
        shroud.line((0, top + 2), (0, SOLE - 2), 'r')
        if p.wrap > .6:
            shroud.dot(-1.5, top + 3, 'R'), shroud.dot(1.5, top + 3, 'R')   # only the eyes show
        shroud.outline()
        keep = shroud.solid()
        if p.wrap >= .8:
            pic.px[:] = 255
        pic.px[keep] = shroud.px[keep]
    return pic


@dataclass(frozen=True)
class BatPose:
    flap: float = 0.0          # -1 wings up .. 1 wings down
    front: bool = False
    size: float = 1.0


def bat_wing(pic, root, side, reach, lift, k):
    """A wing of black membrane stretched on three long fingers fanned down from the wrist, scalloped between
    them, its veins red against the light. `lift` is the arm's angle above level, in degrees."""
    def at(origin, deg, length):
        a = math.radians(deg)
        return (origin[0] + side * length * math.cos(a), origin[1] - length * math.sin(a))
    wrist = at(root, lift, reach * .42)
    tip = at(wrist, lift + 12, reach * .6)
    f1 = at(wrist, lift - 30, reach * .55)
    f2 = at(wrist, lift - 70, reach * .45)
    low = (root[0] + side * 1.5, root[1] + reach * .3)
    def sag(a, b):
        m = mix(a, b, .5)
        return mix(m, wrist, .25)
    pts = [root, wrist, tip, sag(tip, f1), f1, sag(f1, f2), f2, sag(f2, low), low]
    pic.cloth(pts, 'kkd', folds=2, phase=k)
    for f in (f1, f2):
        pic.line(wrist, f, 'r')
    pic.line(root, wrist, 'd'), pic.line(wrist, tip, 'd')
    pic.dot(round(wrist[0]), round(wrist[1]) - 1, 's')                                      # the thumb's claw


def vamp_bat(b: BatPose, at=(0.0, 0.0)):
    pic = Picture(64, 64, (32, 38))
    ox, oy = at
    s = b.size * 1.2
    for side in (-1, 1):
        # Seen three-quarters, the far wing is foreshortened but still spreads well past the body.
        reach = (17 if b.front else (12 if side < 0 else 18)) * s
        bat_wing(pic, (ox + side * 1.5 * s, oy - 1.5 * s), side, reach, -b.flap * 45, side)
    pic.ball((ox, oy + .5), 3.8 * s, 4.8 * s, 'kdd', dither=.4)
    pic.limb([(ox - .5, oy - 1), (ox + .5, oy + 3)], [1.2, 1.0], 'rR', edge=False)           # the red breast
    hx, hy = ox + (0 if b.front else 1.2), oy - 4.2 * s
    for e in (-1, 1):                                                                       # tall pointed ears
        pic.cloth([(hx + e * 1, hy - 1), (hx + e * 2.8, hy - 5.5 * s), (hx + e * 3, hy)], 'kr')
    pic.ball((hx, hy), 2.8 * s, 2.3 * s, 'kd', edge=False)
    pic.box(hx - 2, hy - 1, 1.6, 1.6, 'R'), pic.box(hx + .6, hy - 1, 1.6, 1.6, 'R')          # burning eyes
    pic.dot(hx - .7, hy + 2, 's'), pic.dot(hx + .9, hy + 2, 's')                           # and small fangs
    pic.limb([(ox - 1, oy + 4.5 * s), (ox - 1.8, oy + 7 * s)], [.7, .5], 'd')
    pic.limb([(ox + 1, oy + 4.5 * s), (ox + 1.8, oy + 7 * s)], [.7, .5], 'd')
    return pic.outline()


STAND = Pose()


def idle(t, **more):
    s = math.sin(t * math.tau)
    return replace(STAND, hip=(0, .5 + .4 * s), nod=-4 + 2 * s, wave=t, hands=((2, 10 + .5 * s), (3, 10 + .5 * s)), **more)


def turn(k, **more):
    return replace(STAND, front=1, hands=((1, 7), (2, 7)), nod=0, wave=k / 2, **more)


def transform(wounded):
    """Six images, five steps each: he lifts the cape about himself, it closes over him and draws him down into
    it, the dark knot of it, and the bat bursting out of it where it will fly from."""
    lift = replace(STAND, hands=((-2, -4), (3, -5)), spread=.4, grin=1, wounded=wounded)
    frames = [vampire(replace(STAND, wounded=wounded)), vampire(lift)]
    frames += [vampire(replace(lift, wrap=w, spread=0, wave=w)) for w in (.45, .75, 1)]
    frames.append(vamp_bat(BatPose(flap=-1, size=1), at=(8, -16)))
    return frames


def attack(wounded):
    """Six images, six steps each: he raises both arms and flings the cape wide (0-3), the red lining blazing;
    on the last two, held, his hands are high and open, and a bat leaves them on each throw."""
    raised = replace(STAND, lean=-6, nod=-10, hands=((-7, -6), (8, -6)), spread=1, grin=1, wounded=wounded)
    high = replace(raised, hands=((-8, -8), (9, -8)), wave=.5)
    return [vampire(p) for p in keys((0, replace(STAND, wounded=wounded)), (3, raised, 'out'))] + [vampire(raised), vampire(high)]


def dying():
    """Eight images: he reels, clutching at his chest, sinks to his knees, and crumbles to dust from the head
    down; the cape is all that falls."""
    reel = replace(STAND, lean=-16, nod=-30, hands=((2, 2), (3, 1)), grin=1, wounded=True)
    kneel = replace(reel, hip=(-1, 7), lean=10, nod=20, feet=((-5, SOLE), (4, SOLE)), hands=((4, 6), (5, 7)))
    poses = keys((0, reel), (3, kneel, 'in'))
    frames = [vampire(p) for p in poses]
    for k in range(4):
        frames.append(dissolve(vampire(kneel), .25 + .2 * k, seed=7, embers='rR'))
    return frames


def remains():
    """What he leaves: his cape in a heap of grey dust, the collar still standing, a ruby glinting in it."""
    pic = Picture(64, 64, (32, 38))
    pic.ball((0, FLOOR - 1.5), 10, 2.2, 'dss', dither=.5)
    pic.cloth([(-8, FLOOR - 1), (-3, FLOOR - 4), (5, FLOOR - 3.5), (9, FLOOR - 1)], 'kkd', folds=2)
    pic.cloth([(-2, FLOOR - 3), (0, FLOOR - 6), (1, FLOOR - 3)], 'kr')
    pic.dot(3, FLOOR - 3, 'R')
    return pic.outline()


def looks(wounded):
    w = '_w' if wounded else ''
    yield Sprite(f'spr_vampire_idle{w}', [vampire(idle(i / 4, wounded=wounded)) for i in range(4)], box=BOX, rate=3)
    yield Sprite(f'spr_vampire_turn{w}', [vampire(turn(k, wounded=wounded)) for k in range(2)], box=BOX, rate=8)
    yield Sprite(f'spr_vampire_transform{w}', transform(wounded), box=BOX, rate=12)
    yield Sprite(f'spr_vampire_attack{w}', attack(wounded), box=BOX, rate=10)


def sprites():
    yield from looks(False)
    yield from looks(True)
    flaps = [math.cos(i / 4 * math.tau) for i in range(4)]
    yield Sprite('spr_vamp_bat_34', [vamp_bat(BatPose(flap=f)) for f in flaps], box=BAT_BOX, rate=8)
    yield Sprite('spr_vamp_bat_f', [vamp_bat(BatPose(flap=f, front=True)) for f in flaps], box=BAT_BOX, rate=8)
    yield Sprite('spr_vampire_dying', dying(), box=BOX, rate=10)
    yield Sprite('spr_vampire_corpse', [remains()], box=BOX, rate=1)
