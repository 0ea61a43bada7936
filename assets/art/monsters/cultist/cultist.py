"""The basic cultist: a stooped zealot in a purple robe and a pointed hood, a bone-white mask for a face,
bare fists bound in rope. It shuffles, winds a punch up for a long breath, then lunges.

Every frame is cultist(pose). The origin is 17 px above the floor; the box bottom is the floor in every look.
The wounded twin of each animation is the same poses with wounded=True.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, cycle, dissolve, keys, mix, replace, stride, wound

FLOOR = 17
BOX = (-6, -14, 7, FLOOR)
BODY = BipedBody(thigh=7.5, shin=7.5, spine=10, neck=2.5, upper_arm=5.5, forearm=5.5, shoulder_width=3)
SOLE = FLOOR - 2.9


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 2.0)
    lean: float = 12.0
    nod: float = 10.0
    feet: tuple = ((-3.0, SOLE), (3.0, SOLE))
    hands: tuple = ((4.0, 6.0), (5.0, 5.0))
    sway: float = 0.0        # the robe's hem swinging
    wounded: bool = False
    fall: float = 0.0        # 0 standing .. 1 lying on its back (the corpse)
    blood: float = 0.0       # the pool under a corpse
    glare: float = 0.0       # eyes lit during the wind-up


HOOD = '''
.......mm...
......mmMm..
.....mmmMMm.
....mmmmmMMm
...mmmmkkkmM
...mmmkWWWkm
..mmmmkWkWRk
..mmmmkWWWWk
.mmmmmmkWsk.
.mmmmmmmkk..'''
EYES = '.... .... ..RY.R'


def robe(pic, r, p):
    """The robe hangs from the shoulders to a ragged hem just above the feet."""
    hem = max(r.feet[0][1], r.feet[1][1]) - 2.5
    front = max(max(r.feet[1][0], r.feet[0][0]) + 2.5, r.hip[0] + 5.5)
    back = min(min(r.feet[1][0], r.feet[0][0]) - 3, r.hip[0] - 6.5)
    pts = [(r.chest[0] - 4.5, r.chest[1] + 1), (r.chest[0] + 3.5, r.chest[1]), (r.hip[0] + 4.5, r.hip[1]),
           (front + p.sway, hem), (front - 3, hem - 1.5), (r.hip[0] + 1, hem + .5), (back + 3, hem - 1), (back + p.sway * .5, hem + .5),
           (r.hip[0] - 5.5, r.hip[1] + 1)]
    pic.cloth(pts, 'kmmM', folds=3, phase=p.sway)
    pic.line((r.hip[0] - 4.5, r.hip[1] - 1), (r.hip[0] + 4.5, r.hip[1] - 1.5), 'n')   # rope belt
    end = (r.hip[0] + 1.5, r.hip[1] - 1)
    pic.line(end, (end[0] + .5 + p.sway * .3, end[1] + 5), 'n')
    pic.dot(end[0] + .5 + p.sway * .3, end[1] + 5.5, 'Y')


def arm(pic, shoulder, elbow, hand, ramp):
    pic.limb([shoulder, elbow, mix(elbow, hand, .6)], [2.6, 2.4, 2.7], ramp)      # a wide sleeve
    pic.ball(hand, 1.9, 1.7, 'sW')                                                # the bare fist
    pic.line(mix(elbow, hand, .72), mix(elbow, hand, .8), 'n')                    # rope binding


def cultist(p: Pose):
    if p.fall:
        return corpse(p)
    pic = Picture(64, 60, (28, 34))
    r = biped(p, BODY)
    arm(pic, r.shoulders[0], r.elbows[0], r.hands[0], 'kmm')
    for foot in r.feet:
        pic.limb([(foot[0] - 1, foot[1] - 1.5), (foot[0] + 2.2, foot[1] + .3)], [1.5, 1.2], 'ds')
    robe(pic, r, p)
    hx, hy = r.neck[0] - 7, r.neck[1] - 9
    pic.stamp(HOOD, hx, hy)
    if p.glare:
        pic.stamp(EYES, hx + 4, hy + 4)
    if p.wounded:  # a torn shoulder, a gashed flank and blood spattered over the mask
        wound(pic, (r.chest[0] - 1, r.chest[1] + 3), 3.4, seed=1)
        wound(pic, (r.hip[0] - 2.5, r.hip[1] + 6), 2.8, seed=2, drip=2)
        pic.stamp('.... .... ....r. ....rR .....r', hx + 5, hy + 3)
    arm(pic, r.shoulders[1], r.elbows[1], r.hands[1], 'mmM')
    return pic.outline()


def corpse(p: Pose):
    """Buckling at the knees and toppling backward; the hood comes to rest on the floor. A corpse is
    placed at the dead cultist's bottom edge, so its origin is on the floor."""
    pic = Picture(64, 60, (28, 34))
    f = p.fall
    hip = mix((0, 2), (-2, FLOOR - 6), f ** 1.4)
    angle = -95 * f ** 1.6                          # the body tips back about the hips
    a = math.radians(angle)
    at = lambda x, y: (hip[0] + x * math.cos(a) - y * math.sin(a), hip[1] + x * math.sin(a) + y * math.cos(a))
    knee = (hip[0] + 4 + 3 * f, FLOOR - 7 + 4 * f)
    for dx in (0, 3):
        pic.limb([hip, (knee[0] + dx, knee[1]), (knee[0] + dx + 3 * f, FLOOR - 1.5)], [2.4, 2.0, 1.6], 'kmm')
        pic.limb([(knee[0] + dx + 3 * f - 1, FLOOR - 1.5), (knee[0] + dx + 3 * f + 2, FLOOR - 2 - 2 * f)], [1.4, 1.1], 'ds')
    pic.cloth([at(-4, -11), at(3, -11), at(5, 1), at(6, 6), at(-5, 6), at(-5, 1)], 'kmmM', folds=2)
    pic.ball(at(0, -15), 4.2, 4.6, 'kmmM')
    pic.ball(at(1.5, -14.5), 2.3, 2.5, 'sWW', edge=False)
    pic.dot(*at(1.5, -15.5), 'k')
    for side in (-1, 1):
        hand = at(4 + side * 2 + 5 * f, -6 + side * 2)
        pic.limb([at(0, -10), hand], [2.4, 2.2], 'kmm')
        pic.ball(hand, 1.7, 1.5, 'sW')
    wound(pic, at(.5, -6), 2.8, seed=3)
    if p.blood:
        pool = (pic.y > FLOOR - 1.6) & (pic.y < FLOOR) & (abs(pic.x - hip[0] + 8) < 3 + 8 * p.blood)
        pic.fill(pool & ~pic.solid(), 'r')
        pic.fill(pool & (pic.y < FLOOR - 1) & ~pic.solid(), 'R', .5)
    pic.outline()
    on_floor = Picture(*pic.size, (pic.origin[0], pic.origin[1] + FLOOR))
    on_floor.px = pic.px
    return on_floor


STAND = Pose()


def walk(t, **more):
    """A slow shuffle, hunched forward, the fists hanging ahead."""
    feet = tuple(stride(t + s, 4.5, 2.5, SOLE) for s in (.5, 0))
    bob = abs(math.cos(t * math.tau)) * .8
    swing = math.sin(t * math.tau)
    return replace(STAND, hip=(0, 2 + bob), feet=feet, sway=swing, hands=((4 - 2 * swing, 7), (5 + 2 * swing, 6)), **more)


def attack(**more):
    """Eleven images: 0-6 the wind-up (fist drawn far back, weight on the back foot, eyes lit),
    7-8 the lunge, its fist where the hit box reaches, 9-10 the recovery."""
    ready = replace(STAND, **more)
    coil = replace(ready, lean=-4, nod=-6, hip=(-2, 2.5), feet=((-5, SOLE), (3, SOLE)), hands=((2, 6), (-8, 1)), glare=1, sway=-1)
    lunge = replace(ready, lean=28, nod=8, hip=(3, 3), feet=((-4, SOLE), (7, SOLE)), hands=((-2, 7), (13, 2)), sway=1.5, glare=1)
    return keys((0, ready), (6, coil, 'in'), (7, replace(lunge, hands=((0, 7), (9, 2)))), (8, lunge, 'out'), (10, ready))


def hurt(**more):
    return [replace(STAND, lean=-12, nod=-14, hip=(-2, 2.5), hands=((-1, 6), (1, 7)), sway=-1.5, **more),
            replace(STAND, lean=-4, nod=-6, hip=(-1, 2.2), hands=((2, 6), (3, 6)), sway=-.5, **more)]


def climb(t, down, **more):
    """Hand over hand on a ladder, seen from the side: nine images a 16-px cycle."""
    a = t * math.tau * (-1 if down else 1)
    return replace(STAND, lean=4, nod=-4, hip=(-1, 2), feet=((1, SOLE - 3 - 3 * max(0, math.sin(a))), (2, SOLE - 3 * max(0, -math.sin(a)))),
                   hands=((5, -4 - 4 * max(0, -math.sin(a))), (6, -4 - 4 * max(0, math.sin(a)))), **more)


def worship(t, **more):
    """Arms raised to a totem, swaying."""
    s = math.sin(t * math.tau)
    return replace(STAND, lean=-8 + 3 * s, nod=-18, hands=((4, -9 - s), (6, -10 + s)), sway=s, glare=.5 + .5 * (s > 0), **more)


def looks(name, poses, rate=10):
    """An animation and its wounded twin."""
    yield Sprite(name, [cultist(p) for p in poses], box=BOX, rate=rate)
    yield Sprite(name + '_w', [cultist(replace(p, wounded=True)) for p in poses], box=BOX, rate=rate)


def sprites():
    yield from looks('spr_cultist1_walk', cycle(8, walk), rate=6)
    yield from looks('spr_cultist1_attack', attack())
    yield from looks('spr_cultist1_hurt', hurt(), rate=8)
    yield from looks('spr_cultist1_climb_up', cycle(9, lambda t: climb(t, False)), rate=15)
    yield from looks('spr_cultist1_climb_down', cycle(9, lambda t: climb(t, True)), rate=15)
    yield from looks('spr_cultist1_worship', cycle(4, worship), rate=4)
    # Corpses: two ways to fall, each ending in the still image left on the floor (its "splat").
    falls = [[replace(STAND, fall=f) for f in (.05, .3, .55, .8, 1)],
             [replace(STAND, fall=f, lean=-10) for f in (.1, .45, .75, 1)]]
    for k, fall in enumerate(falls, 1):
        frames = [corpse(p) for p in fall]
        yield Sprite(f'spr_cultist_corpse{k:02}', frames, rate=12)
        yield Sprite(f'spr_cultist_splat{k:02}', [corpse(replace(fall[-1], blood=1))])
    # Fire and shock kills leave ash: the figure burning away from the top.
    yield Sprite('spr_cultist1_ash', [dissolve(cultist(STAND), i / 6, seed=4) for i in range(6)], box=BOX, rate=12)
