"""The cultists, one family of robed zealots, each kind known by its robe, its head and what it carries:
- the basic cultist: stooped, purple robe, pointed hood, a bone-white mask, bare fists bound in rope;
- the chain cultist: a rust-brown robe, a round cowl and an iron collar, a heavy chain it whirls and lashes;
- the big cultist: a hulk in a black robe with a red sash, a horned hood and huge bare fists;
- the armoured cultist: a blue robe under steel plates and a slit helmet, a short blade on its fist;
- the mage: a red robe and a tall pointed hat, fire gathering in its hands;
- the wizard: an ice-blue robe, a wide-brimmed hat, a long white beard and a staff tipped with a crystal;
- the host: a bloated body in a sickly green robe, an open hood and a gaping mouth with a tongue.

Every frame is cultist(pose); pose.kind picks the kind. The origin is 17 px above the floor (18 for the
mage); the box bottom is the floor in every look. A wounded twin is the same poses with wounded=True.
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
    kind: str = 'c1'
    chain: float = 0.0       # the chain cultist: 0 hanging, 0..1 whirling (angle), 2 lashed out straight
    reach_px: float = 0.0    # how far ahead a lashed chain or a tongue reaches
    flame: float = 0.0       # fire in the mage's hands, or the wizard's crystal alight
    mouth: float = 0.0       # the host's jaw: 0 shut, 1 agape
    blow: float = 0.0        # a blow's bright streak reaches this far ahead of the origin (0: none)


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


def robe(pic, r, p, k=None):
    """The robe hangs from the shoulders to a ragged hem just above the feet, over a dark cape that
    trails behind; creases fall from the belt, and a trim runs round the hem."""
    g = k.girth if k else 1.0
    ramp = k.robe if k else 'kmmM'
    hem = max(r.feet[0][1], r.feet[1][1]) - 2.5
    front = max(max(r.feet[1][0], r.feet[0][0]) + 2.5, r.hip[0] + 5.5 * g)
    back = min(min(r.feet[1][0], r.feet[0][0]) - 3, r.hip[0] - 6.5 * g)
    cape = [(r.chest[0] - 3 * g, r.chest[1] - 1), (r.chest[0] - 5.5 * g, r.chest[1] + 3), (back - 2 + p.sway * .8, hem + 1),
            (back + 2, hem + .5), (r.hip[0] - 2, r.hip[1])]
    pic.cloth(cape, 'kk' + ramp[1], folds=2, phase=p.sway)
    pts = [(r.chest[0] - 4.5 * g, r.chest[1] + 1), (r.chest[0] + 3.5 * g, r.chest[1]), (r.hip[0] + 4.5 * g, r.hip[1]),
           (front + p.sway, hem), (front - 3, hem - 1.5), (r.hip[0] + 1, hem + .5), (back + 3, hem - 1), (back + p.sway * .5, hem + .5),
           (r.hip[0] - 5.5 * g, r.hip[1] + 1)]
    pic.cloth(pts, ramp, folds=3, phase=p.sway, dither=.35)
    cloth = pic.solid()
    for n, at in enumerate((-2.5 * g, 1.5 * g)):   # creases from the belt to the hem
        top, foot = (r.hip[0] + at, r.hip[1] + 2), (r.hip[0] + at * 1.4 + p.sway * .6, hem - 1 - n)
        pic.line(top, foot, ramp[0] if n else ramp[1])
    rim = pic.inside(pts) & ~pic.inside([(x, y - 1.2) for x, y in pts]) & (pic.y > hem - 3.5) & cloth
    pic.fill(rim, ramp[-1] if k and k.trim is None else (k.trim if k else 'n'))
    pic.line((r.hip[0] - 4.5, r.hip[1] - 1), (r.hip[0] + 4.5, r.hip[1] - 1.5), 'n')   # rope belt
    end = (r.hip[0] + 1.5, r.hip[1] - 1)
    pic.line(end, (end[0] + .5 + p.sway * .3, end[1] + 5), 'n')
    pic.dot(end[0] + .5 + p.sway * .3, end[1] + 5.5, 'Y')


@dataclass(frozen=True)
class Kind:
    robe: str = 'kmmM'
    far: str = 'kmm'          # the far sleeve, in shadow
    near: str = 'mmM'
    hood: str = HOOD
    body: BipedBody = BODY
    fist: float = 1.9
    canvas: tuple = (64, 60, (28, 34))
    lift: int = 0             # px the whole figure sits lower (the mage stands 18 px above the floor)
    hip_y: float = 0          # a taller body carries its hips higher
    girth: float = 1.0        # how broad the robe hangs
    trim: str = None          # the hem's trim (left out, the robe's lightest colour)


HOOD_ROUND = '''
.....nnnn...
....nnnnYn..
...nnnnnnYn.
...nnnkkknn.
..nnnkWWWkn.
..nnnkWkWRk.
..nnnkWWWWk.
..dsdsdkWsk.
..sdsdsdkk..'''
HOOD_HORNS = '''
W..........W
sW........Ws
.sd..kk..ds.
..ddkddkdd..
...dddddddd.
...ddkrrrkd.
..dddkrkrYk.
..dddkrrrrk.
.dddddkrrk..
.ddddddkk...'''
HELMET = '''
.....sss....
....sWWWs...
...sWWWWWs..
...ssssssss.
..dsWWWWWWs.
..dskkkkkkk.
..dsWWWWWWs.
..ddsssssss.
.ddddsssss..'''
HAT_TALL = '''
.......r....
......rR....
......rRR...
.....rrRR...
.....rrrRr..
....rrrrRr..
....rrrrrRr.
...YYYYYYYYY
...rrkkkkrr.
..rrrkWkWYk.
..rrrkWWWWk.
.rrrrrkWsk..
.rrrrrrkk...'''
HAT_WIDE = '''
......bb.....
.....bbCb....
....bbbCb....
....bbbbCb...
...bbbbbbCb..
.bbbbbbbbbbbb
...bbksskbb..
...bbkWkWCk..
...bbWWWWWW..
...bWWWWWWWW.
...WWWWWWWWW.
....WWWWWWW..
.....WWWWW...
......WWW....'''
HOOD_OPEN = '''
.......gg...
......ggGg..
.....gggGGg.
....gggggGGg
...ggggkkkgG
...gggkGGGkg
..ggggkGkGYk
..ggggkGGGGk
.gggggggkGk.
.ggggggggk..'''

KINDS = {
    'c1': Kind(),
    'c2': Kind(robe='knnY', far='knn', near='nnY', hood=HOOD_ROUND, canvas=(112, 60, (28, 34))),
    'c3': Kind(robe='kdds', far='kdd', near='dds', hood=HOOD_HORNS, fist=3.0, canvas=(96, 72, (34, 44)), hip_y=-4, girth=1.6,
               body=BipedBody(thigh=8.5, shin=8.5, spine=15, neck=2.5, upper_arm=7.5, forearm=7.5, shoulder_width=4)),
    'c4': Kind(robe='kbbB', far='kbb', near='bbB', hood=HELMET, canvas=(96, 60, (28, 34))),
    'mage': Kind(robe='krrR', far='krr', near='rrR', hood=HAT_TALL, lift=1, canvas=(64, 64, (28, 38))),
    'wizard': Kind(robe='kbcC', far='kbc', near='bcC', hood=HAT_WIDE, canvas=(64, 64, (28, 38))),
    'host': Kind(robe='kggG', far='kgg', near='ggG', hood=HOOD_OPEN, canvas=(96, 60, (28, 34))),
}


def arm(pic, shoulder, elbow, hand, ramp, fist=1.9):
    cuff = mix(elbow, hand, .6)
    pic.limb([shoulder, elbow, cuff], [2.6, 2.4, 2.7], ramp)                      # a wide sleeve
    pic.limb([mix(elbow, hand, .35), cuff], [2.5, 3.3], ramp)                      # flaring to a bell cuff
    pic.ball(hand, fist, fist * .9, 'sW')                                         # the bare fist
    pic.line(mix(elbow, hand, .72), mix(elbow, hand, .8), 'n')                    # rope binding


def chain(pic, hand, p):
    """Iron links from the fist: hanging, whirled round overhead, or lashed straight out ahead."""
    if p.chain >= 2:
        end = (hand[0] + p.reach_px, hand[1] + 1)
        pts = [mix(hand, end, i / 24) for i in range(25)]
        pts = [(x, y + .8 * math.sin(i * 1.3) * (1 - i / 24)) for i, (x, y) in enumerate(pts)]
    elif p.chain > 0:
        a = p.chain * math.tau * 1.5
        centre = (hand[0] - 1, hand[1] - 7)
        pts = [mix(hand, (centre[0] + 9 * math.cos(a - k * .25), centre[1] + 5 * math.sin(a - k * .25)), min(1, k / 3))
               for k in range(12)]
    else:
        pts = [(hand[0] + .6 * i, hand[1] + 1.4 * i) for i in range(8)]
    for i, (x, y) in enumerate(pts):
        pic.dot(x, y, 'sd'[i % 2])
    tip = pts[-1]
    pic.ball(tip, 1.6, 1.6, 'dsW')                                                # the iron weight


def streak(pic, hand, reach, ramp='CW'):
    """The blur of a blow, bright from the fist or blade out to where it hurts."""
    far = (reach, hand[1] + .5)
    pic.limb([hand, mix(hand, far, .6), far], [1.6, 1.1, .4], ramp, edge=False)
    for dy, start in ((-3, .35), (3, .5)):
        pic.line(mix(hand, far, start), (far[0] - 4, far[1] + dy * .7), ramp[0])


def blade(pic, hand, angle):
    a = math.radians(angle)
    tip = (hand[0] + 9 * math.cos(a), hand[1] + 9 * math.sin(a))
    pic.limb([hand, tip], [1.3, .4], 'dsW', edge=False)


def staff(pic, hand, p):
    top = (hand[0] + 1, hand[1] - 14)
    pic.limb([(hand[0] - .5, hand[1] + 14), top], [1, 1], 'knn')
    pic.ball((top[0], top[1] - 2), 2.2, 2.8, 'bcCW' if p.flame else 'bbcC')
    if p.flame:
        for k in range(6):
            a = k * math.tau / 6 + p.flame * 3
            pic.dot(top[0] + 4 * math.cos(a) * p.flame, top[1] - 2 + 4 * math.sin(a) * p.flame, 'CW'[k % 2])


def plates(pic, r):
    pic.ball((r.chest[0] - 1, r.chest[1] + 4), 4.2, 4.8, 'ddsW')                  # breastplate
    pic.ball(r.shoulders[1], 3.0, 2.4, 'dsW')                                     # pauldron
    pic.line((r.hip[0] - 4, r.hip[1] - 1), (r.hip[0] + 4, r.hip[1] - 1.5), 's')


def flames(pic, at, t):
    if t <= 0:
        return
    for k in range(5):
        a = k * 1.7 + t * 5
        h = 2 + 4 * t * (1 + .4 * math.sin(a))
        pic.limb([(at[0] + 1.5 * math.sin(a), at[1]), (at[0] + .8 * math.sin(a * 2), at[1] - h)], [1.5, .3], 'rRY', edge=False)
    pic.dot(at[0], at[1] - 1, 'W')


def cultist(p: Pose):
    if p.fall:
        return corpse(p)
    k = KINDS[p.kind]
    pic = Picture(*k.canvas)
    r = biped(replace(p, hip=(p.hip[0], p.hip[1] + k.hip_y)), k.body)
    arm(pic, r.shoulders[0], r.elbows[0], r.hands[0], k.far, k.fist)
    if p.kind == 'wizard':
        staff(pic, r.hands[0], p)
    for foot in r.feet:
        pic.limb([(foot[0] - 1, foot[1] - 1.5), (foot[0] + 2.2, foot[1] + .3)], [1.5, 1.2], 'ds')
    robe(pic, r, p, k)
    if p.kind == 'host':  # the parasite swells its belly
        pic.ball((r.hip[0] + 2.5, r.hip[1] - 2), 5, 4.5, 'kggG')
        pic.ball((r.hip[0] + 4, r.hip[1] - 3), 1.6, 1.4, 'rR', edge=False)
    if p.kind == 'c4':
        plates(pic, r)
    if p.kind == 'c3':
        pic.line((r.hip[0] - 7, r.hip[1] - 1), (r.hip[0] + 7, r.hip[1] - 2), 'r')  # the red sash
        pic.line((r.hip[0] - 7, r.hip[1]), (r.hip[0] + 7, r.hip[1] - 1), 'R')
    rows = k.hood.split()
    hx, hy = r.neck[0] - 7, r.neck[1] - len(rows) + 1
    pic.stamp(k.hood, hx, hy)
    if p.glare:
        pic.stamp(EYES, hx + 4, hy + len(rows) - 6)
    if p.kind == 'host' and p.mouth:
        depth = round(1 + 3 * p.mouth)
        pic.stamp('\n'.join(['kkk'] + ['kRk'] * depth + ['.k.']), hx + 8, hy + len(rows) - 3)
    if p.wounded:  # a torn shoulder, a gashed flank and blood spattered over the face
        wound(pic, (r.chest[0] - 1, r.chest[1] + 3), 3.4, seed=1)
        wound(pic, (r.hip[0] - 2.5, r.hip[1] + 6), 2.8, seed=2, drip=2)
        pic.stamp('.... .... ....r. ....rR .....r', hx + 5, hy + len(rows) - 7)
    arm(pic, r.shoulders[1], r.elbows[1], r.hands[1], k.near, k.fist)
    if p.kind == 'c2':
        chain(pic, r.hands[1], p)
    if p.kind == 'c4':
        blade(pic, r.hands[1], -20 + 30 * (p.hands[1][1] > 3))
    if p.blow:
        start = (r.hands[1][0] + 7, r.hands[1][1] + 1) if p.kind == 'c4' else r.hands[1]   # a blade's blur starts at its edge
        streak(pic, start, p.blow, 'CW' if p.kind == 'c4' else 'YW')
    if p.kind == 'mage':
        flames(pic, r.hands[1], p.flame)
        flames(pic, r.hands[0], p.flame * .7)
    pic.outline()
    if k.lift:
        lower = Picture(*pic.size, (pic.origin[0], pic.origin[1] - k.lift))
        lower.px = pic.px
        return lower
    return pic


def corpse(p: Pose, at_floor=True):
    """Buckling at the knees and toppling backward; the hood comes to rest on the floor. A corpse is
    placed at the dead cultist's bottom edge, so its origin is on the floor; each kind falls in its own robe."""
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
    k = KINDS[p.kind]
    if k.robe != 'kmmM':
        body = pic.solid() & ~((pic.y > FLOOR - 1.6) & (pic.y < FLOOR))
        pic.recolour({'m': k.robe[1], 'M': k.robe[3]}, body)
    pic.outline()
    if not at_floor:
        return pic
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
    frames = keys((0, ready), (6, coil, 'in'), (7, replace(lunge, hands=((0, 7), (9, 2)))), (8, lunge, 'out'), (10, ready))
    return frames[:8] + [replace(frames[8], blow=34), replace(frames[9], blow=26)] + frames[10:]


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


def chain_attack(**more):
    """Seventeen images: 0-11 the chain whirled round overhead, faster and faster, 12-13 the lash straight out
    as far as the hit box reaches, 14-16 the chain dragged back in."""
    whirl = [replace(STAND, lean=-6, nod=-8, hip=(-1, 2.3), feet=((-5, SOLE), (3, SOLE)), hands=((3, 6), (1, -10)),
                     chain=min(.999, .08 + i / 12), glare=i > 5, sway=math.sin(i), **more) for i in range(12)]
    lash = [replace(STAND, lean=24, nod=8, hip=(3, 3), feet=((-4, SOLE), (7, SOLE)), hands=((-2, 7), (12, 1)),
                    chain=2, reach_px=r, sway=1.5, glare=1, **more) for r in (36, 56)]
    back = [replace(STAND, lean=12 - 6 * i, hands=((3, 6), (10 - 3 * i, 3 + i)), chain=2, reach_px=r, **more)
            for i, r in enumerate((46, 26, 10))]
    return whirl + lash + back


def big_punch(**more):
    """Twenty images: 0-11 both fists drawn back and the body coiled, 12-15 the blow, 16-19 the recovery."""
    ready = replace(STAND, kind='c3', lean=6, hands=((6, 8), (7, 7)), **more)
    coil = replace(ready, lean=-8, nod=-8, hip=(-2, 3), feet=((-6, SOLE), (4, SOLE)), hands=((-2, 4), (-10, 0)), glare=1, sway=-1)
    blow = replace(ready, lean=26, nod=6, hip=(4, 3.5), feet=((-4, SOLE), (9, SOLE)), hands=((0, 8), (20, -2)), glare=1, sway=1.5)
    frames = keys((0, ready), (11, coil, 'in'), (13, blow, 'out'), (15, blow), (19, ready))
    return [replace(f, blow=(42 if i < 15 else 30)) if 13 <= i <= 15 else f for i, f in enumerate(frames)]


def big_leap(**more):
    """Eighteen images: 0-4 the crouch, 5-6 the spring, 7-8 in flight with both fists raised, 9-17 the slam
    into the floor ahead and rising from it."""
    ready = replace(STAND, kind='c3', lean=6, hands=((6, 8), (7, 7)), **more)
    crouch = replace(ready, lean=20, nod=4, hip=(-1, 7), feet=((-6, SOLE), (5, SOLE)), hands=((-4, 10), (-3, 10)), glare=1)
    spring = replace(ready, lean=-4, hip=(1, -2), feet=((-3, SOLE - 3), (4, SOLE - 4)), hands=((2, -12), (4, -13)), glare=1)
    fly_a = replace(ready, lean=2, hip=(0, -1), feet=((-6, SOLE - 6), (5, SOLE - 5)), hands=((0, -14), (3, -15)), glare=1)
    fly_b = replace(fly_a, feet=((-5, SOLE - 7), (6, SOLE - 4)), hands=((1, -15), (4, -14)))
    slam = replace(ready, lean=40, nod=10, hip=(2, 7), feet=((-6, SOLE), (6, SOLE)), hands=((14, 14), (18, 13)), glare=1, sway=1)
    land = keys((0, slam), (3, slam), (8, ready))
    return keys((0, ready), (4, crouch, 'in'), (6, spring, 'out'))[:7] + [fly_a, fly_b] + land


def strike(**more):
    """Fifteen images: 0-6 the blade drawn back over the shoulder, 7 the hold, 8-14 the lunge and recovery."""
    ready = replace(STAND, kind='c4', lean=8, hands=((4, 6), (5, 4)), **more)
    coil = replace(ready, lean=-6, nod=-6, hip=(-2, 2.5), feet=((-5, SOLE), (3, SOLE)), hands=((2, 6), (-6, -5)), glare=1, sway=-1)
    lunge = replace(ready, lean=30, nod=8, hip=(4, 3), feet=((-5, SOLE), (9, SOLE)), hands=((-2, 7), (14, 5)), sway=1.5, glare=1)
    frames = keys((0, ready), (6, coil, 'in'), (7, coil), (9, lunge, 'out'), (11, lunge), (14, ready))
    return [replace(f, blow=(56 if i < 11 else 44)) if 9 <= i <= 11 else f for i, f in enumerate(frames)]


def cast(**more):
    """The mage's eighteen images: 0-9 the hands rise with the fire in them, 10-13 held high, 14-17 lowered."""
    ready = replace(STAND, kind='mage', lean=4, nod=0, hands=((4, 5), (5, 4)), **more)
    high = replace(ready, lean=-10, nod=-16, hands=((3, -11), (6, -12)), glare=1, sway=-1)
    frames = keys((0, ready), (9, high), (13, high), (17, ready))
    return [replace(f, flame=min(1, i / 8) if i < 15 else (17 - i) / 3) for i, f in enumerate(frames)]


def wizard_cast(**more):
    """The wizard's twelve images: 0-7 the staff raised, 8-11 the crystal ablaze, calling the ice down."""
    ready = replace(STAND, kind='wizard', lean=0, nod=-2, hands=((5, 6), (4, 5)), **more)
    high = replace(ready, lean=-8, nod=-14, hands=((4, -8), (6, -4)), glare=1, sway=-1)
    frames = keys((0, ready), (7, high)) + [replace(high, sway=-1 + .3 * i) for i in range(4)]
    return [replace(f, flame=0 if i < 8 else .5 + .15 * (i - 8)) for i, f in enumerate(frames)]


def host_attack(**more):
    """Ten images: 0-4 it rears back as the jaw opens, 5 agape (the tongue lashes), 6-9 a clawing swipe as
    it closes; the swipe alone plays images 4-9."""
    ready = replace(STAND, kind='host', lean=10, hands=((4, 6), (5, 6)), **more)
    rear = replace(ready, lean=-8, nod=-12, hip=(-2, 2.5), hands=((0, 6), (-3, 2)), mouth=1, glare=1)
    claw = replace(ready, lean=26, nod=8, hip=(3, 3), hands=((-1, 7), (13, 4)), mouth=.5, sway=1.5)
    return keys((0, ready), (4, rear), (5, rear), (7, claw), (9, ready))


def host_waking():
    """The host found asleep on its knees over a carcass: twelve images of chewing (it lifts a scrap, bites,
    grinds, swallows), six of the waking (0 the jaw still, 1-3 it rears and the jaw tears open, 4 and 5 the
    shriek that shakes it), six of getting up onto its feet."""
    kneel = replace(STAND, kind='host', lean=24, nod=22, hip=(0, 7), feet=((-6, SOLE), (4, SOLE)), hands=((7, 6), (8, 7)))
    chew = []
    for i in range(12):
        lift = math.sin(i / 12 * 2 * math.pi)
        chew.append(replace(kneel, nod=22 - 6 * max(lift, 0), hands=((7, 6 - 5 * max(lift, 0)), (8, 7 - 4 * max(lift, 0))),
                            mouth=.5 + .5 * math.sin(i / 12 * 6 * math.pi) if i % 4 else 0, sway=.4 * lift))
    rear = replace(kneel, lean=-6, nod=-18, hands=((-1, 3), (2, 2)), mouth=1, glare=1)
    scream = keys((0, replace(kneel, mouth=0)), (3, rear))
    scream += [replace(rear, hip=(-.8, 7), nod=-20), replace(rear, hip=(.8, 7), nod=-16, sway=1)]
    up = keys((0, rear), (3, replace(STAND, kind='host', lean=18, nod=12, hip=(0, 4.5), hands=((4, 6), (6, 5)), mouth=.5)),
              (5, replace(STAND, kind='host', lean=10)))
    return chew, scream, up


def looks(name, poses, rate=10, box=BOX):
    """An animation and its wounded twin."""
    yield Sprite(name, [cultist(p) for p in poses], box=box, rate=rate)
    yield Sprite(name + '_w', [cultist(replace(p, wounded=True)) for p in poses], box=box, rate=rate)


def corpses(stem, kind):
    """Two ways to fall, each ending in the still image left on the floor (its "splat")."""
    falls = [[replace(STAND, kind=kind, fall=f) for f in (.05, .3, .55, .8, 1)],
             [replace(STAND, kind=kind, fall=f, lean=-10) for f in (.1, .45, .75, 1)]]
    for k, fall in enumerate(falls, 1):
        yield Sprite(f'spr_{stem}_corpse{k:02}', [corpse(p) for p in fall], rate=12)
        yield Sprite(f'spr_{stem}_splat{k:02}', [corpse(replace(fall[-1], blood=1))])


def climbs(stem, kind, box=BOX):
    yield from looks(f'spr_{stem}_climb_up', cycle(9, lambda t: climb(t, False, kind=kind)), rate=15, box=box)
    yield from looks(f'spr_{stem}_climb_down', cycle(9, lambda t: climb(t, True, kind=kind)), rate=15, box=box)


BIG_BOX = (-7, -24, 8, FLOOR)  # narrow enough for a one-tile ladder
MAGE_BOX = (-6, -15, 7, FLOOR + 1)


def ritual():
    """Kneeling at the altar, trembling, struck (image 10, the blood), toppling and lying still."""
    kneel = replace(STAND, lean=10, nod=14, hip=(0, 7), feet=((-6, SOLE), (4, SOLE)), hands=((6, 2), (7, 1)))
    shake = [replace(kneel, hip=(.6 * math.sin(i * 2.1), 7), nod=14 + 4 * math.sin(i)) for i in range(10)]
    struck = replace(kneel, lean=-14, nod=-20, hands=((-2, -2), (1, -3)), glare=1)
    frames = [cultist(p) for p in shake + [struck, struck]]
    frames += [corpse(replace(STAND, fall=f), at_floor=False) for f in (.3, .55, .8, 1)]
    frames.append(corpse(replace(STAND, fall=1, blood=1), at_floor=False))
    return frames


def soul(i, n):
    """A pale wisp in the cultist's shape, rising from the body and thinning away."""
    t = i / (n - 1)
    ghost = cultist(replace(STAND, lean=-6, nod=-14, hands=((3, -8), (5, -9)))).recolour(
        {'m': 'c', 'M': 'C', 'k': 'b', 'n': 'c', 'Y': 'W', 'd': 'c', 's': 'C', 'R': 'C', 'r': 'b'})
    pic = Picture(64, 90, (28, 64))
    pic.put(ghost, 0, -28 * t)
    return dissolve(pic, t * .9, seed=7, embers='CW')


def door():
    """The big cultist's marker: a door that bulges, cracks and bursts into splinters."""
    frames = []
    for i in range(8):
        t = i / 7
        pic = Picture(48, 64, (24, 44))
        pic.box(-12, -28, 24, 45, 'n')
        for x in (-8, -2, 4, 10):
            pic.line((x, -27), (x, 16), 'k')
        pic.line((-11, -14), (11, -14), 'Y')
        pic.line((-11, 6), (11, 6), 'Y')
        if t > .2:
            for k in range(int(10 * t)):
                a = k * 2.4
                pic.line((0, -6), (9 * t * math.cos(a) * 1.5, -6 + 14 * t * math.sin(a)), 'k')
        if t > .5:
            hole = (pic.x ** 2 / 80 + (pic.y + 6) ** 2 / 220) < (t - .4) * 2.2
            pic.fill(hole, 'k')
            pic.fill(hole & (pic.y > -14) & (pic.y < -6) & (abs(pic.x - 3) < 2), 'R')
        frames.append(pic.outline())
    return frames


def sprites():
    yield from looks('spr_cultist1_walk', cycle(8, walk), rate=6)
    yield from looks('spr_cultist1_attack', attack())
    yield from looks('spr_cultist1_hurt', hurt(), rate=8)
    yield from looks('spr_cultist1_climb_up', cycle(9, lambda t: climb(t, False)), rate=15)
    yield from looks('spr_cultist1_climb_down', cycle(9, lambda t: climb(t, True)), rate=15)
    yield from looks('spr_cultist1_worship', cycle(4, worship), rate=4)
    falls = [[replace(STAND, fall=f) for f in (.05, .3, .55, .8, 1)],
             [replace(STAND, fall=f, lean=-10) for f in (.1, .45, .75, 1)]]
    for k, fall in enumerate(falls, 1):
        frames = [corpse(p) for p in fall]
        yield Sprite(f'spr_cultist_corpse{k:02}', frames, rate=12)
        yield Sprite(f'spr_cultist_splat{k:02}', [corpse(replace(fall[-1], blood=1))])
    # Fire and shock kills leave ash: the figure burning away from the top.
    yield Sprite('spr_cultist1_ash', [dissolve(cultist(STAND), i / 6, seed=4) for i in range(6)], box=BOX, rate=12)
    yield Sprite('spr_cultist1_ritual', ritual(), box=BOX, rate=8)
    yield Sprite('spr_cultist1_ritual_soul', [soul(i, 30) for i in range(30)], box=(-9, -29, 7, 17), rate=60)

    # The chain cultist.
    yield from looks('spr_cultist2_walk', cycle(8, lambda t: walk(t, kind='c2')), rate=5)
    yield from looks('spr_cultist2_attack', chain_attack(kind='c2'))
    yield from climbs('cultist2', 'c2')
    yield from looks('spr_cultist2_worship', cycle(4, lambda t: worship(t, kind='c2')), rate=4)
    yield from corpses('cultist2', 'c2')

    # The big cultist, and the door it breaks through.
    yield from looks('spr_cultist3_walk', cycle(8, lambda t: walk(t, kind='c3')), rate=6, box=BIG_BOX)
    yield from looks('spr_cultist3_attack', big_punch(), box=BIG_BOX)
    yield from looks('spr_cultist3_leap', big_leap(), box=BIG_BOX)
    yield from climbs('cultist3', 'c3', box=BIG_BOX)
    yield from looks('spr_cultist3_worship', cycle(4, lambda t: worship(t, kind='c3')), rate=4, box=BIG_BOX)
    yield from corpses('cultist3', 'c3')
    yield Sprite('spr_cultist3_door', door(), box=(-12, -28, 12, FLOOR), rate=10)

    # The armoured cultist: it never worships.
    yield from looks('spr_cultist4_walk', cycle(8, lambda t: walk(t, kind='c4')), rate=6)
    yield from looks('spr_cultist4_attack', strike())
    yield from climbs('cultist4', 'c4')
    yield from corpses('cultist4', 'c4')

    # The mage.
    yield from looks('spr_cultist_mage_walk', cycle(8, lambda t: walk(t, kind='mage')), rate=6, box=MAGE_BOX)
    yield from looks('spr_cultist_mage_cast', cast(), box=MAGE_BOX)
    yield from climbs('cultist_mage', 'mage', box=MAGE_BOX)
    yield from looks('spr_cultist_mage_worship', cycle(4, lambda t: worship(t, kind='mage')), rate=4, box=MAGE_BOX)
    yield from corpses('cultist_mage', 'mage')

    # The wizard: it stands in thought leaning on its staff, and wanders.
    stand = [replace(STAND, kind='wizard', lean=2, nod=4 + 3 * i, hands=((5, 6), (4, 6)), sway=.3 * i) for i in range(3)]
    yield from looks('spr_cultist_wizard_stand', stand, rate=2)
    yield from looks('spr_cultist_wizard_walk', cycle(8, lambda t: walk(t, kind='wizard')), rate=7)
    yield from looks('spr_cultist_wizard_turn', [replace(stand[0], lean=-2, nod=-4)], rate=1)
    yield from looks('spr_cultist_wizard_cast', wizard_cast())
    yield from corpses('cultist_wizard', 'wizard')

    # The host.
    yield from looks('spr_cultist_host_walk', cycle(8, lambda t: walk(t, kind='host')), rate=4)
    yield from looks('spr_cultist_host_attack', host_attack())
    yield from climbs('cultist_host', 'host')
    yield from corpses('cultist_host', 'host')
    chew, scream, up = host_waking()
    yield Sprite('spr_cultist_host_sleep', [cultist(p) for p in chew], box=BOX, rate=15)
    yield Sprite('spr_cultist_host_scream', [cultist(p) for p in scream], box=BOX, rate=5)
    yield Sprite('spr_cultist_host_get_up', [cultist(p) for p in up], box=BOX, rate=10)
