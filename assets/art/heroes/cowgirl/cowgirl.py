"""The cowgirl: a lean ranger in a short fringed teal jacket, leather chaps and a tall black hat, a long
yellow braid swinging behind her. She carries a lever carbine, and two revolvers that come out for her
Retribution. She moves light and low, where the hunter plods.

Every frame is cowgirl(pose). The box is 14 x 30 with the feet 16 px below the origin (14 x 15 rolling).
Muzzles: the carbine's at (18, -6) sideways, (10, -17) up, (10, 4) down; the revolvers' at (14, -4),
(10, -14) and (10, 4). Attack sheets hold three frames per aim: sideways 0-2, up 3-5, down 6-8.
"""
import math
from dataclasses import dataclass

import numpy as np

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, cycle, keys, mirrored, mix, polar, replace, settle, stride, turned, walk_in

BOX = (-7, -14, 7, 16)
ROLL_BOX = (-7, 1, 7, 16)
BODY = BipedBody(thigh=7.4, shin=7.2, spine=9.0, neck=2.0, upper_arm=4.8, forearm=4.8, shoulder_width=2.0)
SIDE, UP, DOWN = 90, 135, 45
SOLE = 13.1
CARBINE = 20
MUZZLE = {('rifle', SIDE): (18, -6), ('rifle', UP): (10, -17), ('rifle', DOWN): (10, 4),
          ('colt', SIDE): (14, -4), ('colt', UP): (10, -14), ('colt', DOWN): (10, 4)}


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, .6)
    feet: tuple = ((-3.5, SOLE), (3.5, SOLE))
    lean: float = 2.0
    gun: str = 'rifle'         # 'rifle' (the carbine), 'colt' (both revolvers out) or 'none'
    aim: float = SIDE          # degrees, 0 down, 90 ahead, 180 up
    reach: float = 1.0         # how far the arms are stretched toward the aim, 0..1
    spread: float = 0.0        # the far revolver's aim apart from the near one's
    flash: float = 0.0
    glow: float = 0.0
    smear: float = 0.0
    braid: float = 0.0         # how far the braid is thrown back, -1..1
    wave: float = 0.0          # phase of the braid's swing
    hat: float = 0.0           # hat lifted off (a hit, a greeting)
    wince: bool = False
    free: tuple = None         # the far hand's place when it lets go of the guns (a hat tip, a stretch)
    free_near: tuple = None    # the near hand's, when it has no gun
    twirl: float = -1.0        # a revolver spun on the near finger: its angle in turns, -1 none
    shift: tuple = (0.0, 0.0)  # the gun hand moved so that the muzzle lies where the game fires from


HEAD = '''
.....kkkkk....
....kddddk....
....kddddd....
..k.kdddddk.k.
.kkssssssssskk
...kkkkkkkkk..
..YYYYYYRRR...
..YYYYYRRkR...
..YYYYYRRRRR..
..YYY.nRRrR...
...Y...nRR....'''
WINCE = '''
..YYYYYRkkk...
..YYYYYRRRRR..
..YYY.nRkkk...'''


def braid(pic, neck, p):
    """The braid hangs from under the hat and swings behind her."""
    base = (neck[0] - 3.5, neck[1] - 5)
    pts = [base]
    for i in range(1, 6):
        x = base[0] - i * (.5 + 1.3 * max(p.braid, 0)) + min(p.braid, 0) * i * .3
        y = base[1] + i * (2.1 - 1.2 * max(p.braid, 0)) + math.sin(p.wave * math.tau + i * 1.2) * i * .25
        pts.append((x, y))
    pic.limb(pts, [1.6, 1.5, 1.4, 1.2, 1.1, .9], 'nYY')
    pic.dot(*pts[3], 'r')   # the tie


def revolver(pic, hand, aim, flash=0.0, far=False):
    """A long-barrelled revolver in a fist: grip, cylinder, barrel."""
    grip = polar(hand, aim - 60, 1.8)
    pic.limb([grip, hand], [1.0, 1.2], 'nn' if not far else 'kn')
    cyl = polar(hand, aim, 1.5)
    muzzle = polar(hand, aim, 6.5)
    pic.limb([polar(hand, aim, -.5), muzzle], [1.0, .7], 'dsW' if not far else 'kds')
    pic.ball(cyl, 1.3, 1.2, 'dsW' if not far else 'kds')
    if flash > 0:
        pic.limb([muzzle, polar(muzzle, aim, 2 + 3 * flash)], [1.4 * flash + .5, .3], 'YW', edge=False)
        pic.ball(polar(muzzle, aim, 1), 1 + 1.5 * flash, 1 + flash, 'RYW', edge=False)
    return muzzle


def carbine(pic, butt, muzzle, p):
    at = lambda t: mix(butt, muzzle, t)
    pic.limb([at(0), at(.08), at(.32)], [1.9, 1.5, 1.0], 'rnn')           # stock
    pic.limb([at(.3), at(.45)], [1.4, 1.3], 'nYY')                        # brass receiver
    pic.limb([at(.42), at(1)], [.9, .8], 'dsW')                           # barrel
    pic.limb([at(.47), at(.78)], [1.1, 1.0], 'rn', edge=False)            # fore-end
    pic.dot(*polar(at(.36), p.aim - 90, 1.8), 'Y')                        # the lever's loop
    if p.flash > 0:
        pic.limb([muzzle, polar(muzzle, p.aim, 2 + 3 * p.flash)], [1.5 * p.flash + .6, .4], 'YW', edge=False)
        pic.ball(polar(muzzle, p.aim, 1), 1.3 + 1.3 * p.flash, 1.1 + p.flash, 'RYW', edge=False)
    if p.glow > 0:
        r = 1 + 2.2 * p.glow
        pic.ball(polar(muzzle, p.aim, 1), r, r, 'MW', edge=False)


def tucked(p: Pose):
    """Rolling: tucked tight about the middle of the short box, hat held on, braid whipping behind."""
    pic = Picture(48, 48, (24, 28))
    c = (0.0, 8.0)
    a = math.radians(p.spin)
    at = lambda x, y: (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))
    tail = [at(-1, -4)] + [(c[0] - 3 - i * 2.3, c[1] - 3 + math.sin(p.spin / 50 + i) * 1.2 + i * .5) for i in range(5)]
    pic.limb(tail, [1.5, 1.4, 1.3, 1.2, 1.0, .8], 'nYY')
    pic.ball(c, 5.8, 5.6, 'bcC', dither=.3)
    pic.limb([at(-1, 1), at(3, 3)], [2.3, 2.0], 'rn')                    # knees up, chaps
    pic.limb([at(3, 3), at(-.5, 4.8)], [1.7, 1.5], 'kd')                 # boots
    pic.ball(at(2.6, -2.6), 2.6, 2.6, 'rRR')                            # face
    pic.limb([at(-1.5, -5.2), at(5.5, -2.4)], [1.0, .8], 'kd')            # brim
    pic.ball(at(.8, -5.4), 2.2, 2.0, 'kd', edge=False)                   # crown
    pic.ball(at(1.8, .5), 1.4, 1.4, 'rR')                               # fist
    return pic.outline()


def cowgirl(p: Pose):
    if p.spin:
        return tucked(p)
    pic = Picture(72, 64, (30, 38))
    chest = biped(replace(p, hands=((0, 0), (0, 0))), BODY).chest
    shoulder = (chest[0], chest[1] + .5)
    if p.gun == 'rifle':
        hand = (chest[0] + 3 + 2 * p.reach * math.sin(math.radians(p.aim)) + p.shift[0],
                chest[1] + 2.5 - 2 * math.cos(math.radians(p.aim)) * p.reach + p.shift[1])
        butt = polar(hand, p.aim, -CARBINE * .3)
        muzzle = polar(butt, p.aim, CARBINE)
        fore = mix(butt, muzzle, .62)
        hands = (fore, hand)
    elif p.gun == 'colt':
        near = polar((shoulder[0] + p.shift[0], shoulder[1] + p.shift[1]), p.aim, 4 + 5.5 * p.reach)
        far = polar((shoulder[0] - 1.5 + p.shift[0], shoulder[1] + 1 + p.shift[1]), p.aim - p.spread, 3.5 + 5 * p.reach)
        hands = (far, near)
    else:
        hands = ((chest[0] + 1, chest[1] + 8), (chest[0] + 2.5, chest[1] + 8))
    if p.free is not None:
        hands = ((chest[0] + p.free[0], chest[1] + p.free[1]), hands[1])
    if p.free_near is not None and p.gun == 'none':
        hands = (hands[0], (chest[0] + p.free_near[0], chest[1] + p.free_near[1]))
    rel = lambda q: (q[0] - chest[0], q[1] - chest[1])
    r = biped(replace(p, hands=(rel(hands[0]), rel(hands[1]))), BODY)
    hip = r.hip

    if p.gun != 'rifle':   # the carbine slung across her back
        sling = replace(p, aim=160, flash=0, glow=0)
        carbine(pic, (hip[0] + 1, hip[1] + 3), (r.neck[0] - 5, r.neck[1] - 9), sling)
    braid(pic, r.neck, p)
    # The far arm and far revolver behind the body.
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [1.7, 1.5, 1.3], 'bc')
    if p.gun == 'colt' and p.free is None:
        revolver(pic, r.hands[0], p.aim - p.spread, p.flash * .6, far=True)
    pic.ball(r.hands[0], 1.3, 1.3, 'rR', edge=False)
    for i, chap, boot in ((0, 'kn', 'kd'), (1, 'rnn', 'kdd')):
        knee, foot = r.knees[i], r.feet[i]
        pic.limb([hip, knee, foot], [2.3, 1.8, 1.5], chap)
        pic.limb([mix(knee, foot, .35), foot, (foot[0] + 2.6, foot[1] + .3)], [1.7, 1.7, 1.2], boot, edge=i == 1)
        pic.dot(foot[0] - 1.8, foot[1] + .5, 's')                          # spur
    # The holsters ride the hips; empty while the revolvers are out.
    full = p.gun != 'colt' and p.twirl < 0
    pic.limb([(hip[0] + 1.5, hip[1] + .5), (hip[0] + 2.5, hip[1] + 4.5)], [1.5, 1.3], 'kn')
    if full:
        pic.limb([(hip[0] + 1, hip[1] - 1), (hip[0] + 2.2, hip[1] + .5)], [.9, .9], 'dW')
    # The short jacket with its fringe, and the belt.
    pic.limb([(hip[0], hip[1] - .5), r.chest], [3.0, 3.8], 'bccC')
    pic.cloth([(r.chest[0] - 3.5, r.chest[1] + 1.5), (r.chest[0] + 3, r.chest[1] + 1.5), (hip[0] + 3.5, hip[1] - 1),
               (hip[0] - 3.5, hip[1] - .5)], 'bccC', folds=1)
    for k in range(-3, 4, 3):
        pic.line((hip[0] + k, hip[1] - 1), (hip[0] + k - .5 - p.braid * .5, hip[1] + 1.5), 'c')
    pic.line((hip[0] - 3.5, hip[1] - 1.5), (hip[0] + 3.5, hip[1] - 1.5), 'k')
    pic.dot(hip[0] + 1.5, hip[1] - 1.5, 'Y')
    pic.line((r.chest[0] + 1.5, r.chest[1] - 1), (hip[0] + 2, hip[1] - 2.5), 'C')  # the jacket's open edge
    # The head; the hat can be lifted.
    hx, hy = r.neck[0] - 6, r.neck[1] - 10
    rows = HEAD.split()
    pic.stamp(' '.join(rows[5:]), hx, hy + 5)
    pic.stamp(' '.join(rows[:5]), hx, hy - p.hat)
    if p.wince:
        pic.stamp(WINCE, hx, hy + 7)
    # Weapons and the near arm.
    if p.gun == 'rifle':
        carbine(pic, butt, muzzle, p)
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [1.9, 1.6, 1.4], 'bccC')
    if p.gun == 'colt':
        revolver(pic, r.hands[1], p.aim, p.flash)
    if p.twirl >= 0:   # a revolver spinning round the trigger finger
        a = p.twirl * 360
        pic.limb([polar(r.hands[1], a, -2), polar(r.hands[1], a, 5)], [1.0, .7], 'dsW')
        pic.ball(polar(r.hands[1], a, 1), 1.2, 1.2, 'dsW')
    pic.ball(r.hands[1], 1.4, 1.4, 'rR', edge=False)
    if p.smear > 0:
        for k in range(3):
            a0 = polar(r.hands[1], p.aim + 90, 1.5 - k * 1.5)
            pic.line(polar(a0, p.aim, 2 + 5 * p.smear), polar(a0, p.aim, 2), 'W' if k == 1 else 's')
    return pic.outline()


STAND = Pose()


def muzzle_of(p):
    chest = biped(replace(p, hands=((0, 0), (0, 0))), BODY).chest
    if p.gun == 'rifle':
        hand = (chest[0] + 3 + 2 * p.reach * math.sin(math.radians(p.aim)), chest[1] + 2.5 - 2 * math.cos(math.radians(p.aim)) * p.reach)
        return polar(hand, p.aim, CARBINE * .7)
    return polar(polar((chest[0], chest[1] + .5), p.aim, 4 + 5.5 * p.reach), p.aim, 6.5)


def stand(aim=SIDE, gun='rifle', **more):
    """Standing with the carbine or the revolvers levelled at an aim, the muzzle where the game fires from."""
    lean = {SIDE: 2, UP: -5, DOWN: 8}.get(aim, 2)
    pose = replace(STAND, aim=aim, gun=gun, lean=lean, spread=6 if gun == 'colt' else 0)
    if (gun, aim) in MUZZLE:
        at = muzzle_of(pose)
        pose = replace(pose, shift=(MUZZLE[gun, aim][0] - at[0], MUZZLE[gun, aim][1] - at[1]))
    return replace(pose, **more)


def breathe(t, aim=SIDE, gun='rifle', **more):
    return replace(stand(aim, gun), hip=(0, .6 + .5 * (1 - math.cos(t * math.tau))), wave=t, **more)


def walk(t, aim=SIDE, gun='rifle', **more):
    """A quick, light stride, longer than the hunter's, the braid bouncing."""
    bob = abs(math.cos(t * math.tau)) * 1.1
    feet = tuple(stride(t + s, 6.2, 4, SOLE) for s in (.5, 0))
    return replace(stand(aim, gun), hip=(.5, .4 + bob), lean=6, feet=feet, braid=.4 + .2 * math.sin(t * math.tau * 2),
                   wave=t * 2, **more)


def air(rise, gun='rifle'):
    tuck = max(0, rise)
    return replace(stand(gun=gun), hip=(0, .6 - 2 * tuck), lean=8,
                   feet=((-6 + tuck, SOLE - 3 - 2 * tuck), (4.5, SOLE - 6 - 3 * tuck + 2 * min(rise, 0))),
                   braid=.8 + .4 * min(0, -rise), wave=rise)


def rolling(t):
    return replace(STAND, spin=360 * t + 1e-3)


def strike(aim, gun):
    """A pistol-whip or carbine-butt jab, six frames; frame 1 lands as far as the blow's box."""
    lean = {SIDE: 2, UP: -6, DOWN: 10}[aim]
    back = replace(stand(aim, gun), aim=aim + 150 if gun == 'rifle' else aim - 60, reach=0, lean=lean - 10,
                   feet=((-5, SOLE), (2.5, SOLE)), hip=(-1.5, .8), braid=-.3)
    hit = replace(stand(aim, gun), reach=1.6, lean=lean + 14, smear=1, feet=((-7, SOLE), (6.5, SOLE)), hip=(1.5, 1.6), braid=1,
                  aim=aim + (180 if gun == 'rifle' else 0))
    if gun == 'rifle':  # the butt leads: the carbine is held reversed for the jab
        hit = replace(hit, reach=2.6)
    turn = 360 if gun == 'rifle' else 0    # the carbine comes round low, not overhead
    return keys((0, back), (1, hit, 'out'), (2, replace(hit, smear=.4)), (3, replace(hit, smear=0, lean=lean, hip=(0, 1), reach=1)),
                (5, replace(stand(aim, gun), aim=aim + turn, feet=((-4, SOLE), (3.5, SOLE)))))


def shoot(aim):
    s = stand(aim)
    kick = polar((0, 0), aim, -1.5)
    return [s, replace(s, glow=1), replace(s, hip=(kick[0] * .5, .6), flash=1, lean=s.lean - 4, braid=.3)]


def colts(aim):
    """The revolvers: drawing up (0), aimed (1), recoil (2); the far gun alternates."""
    s = stand(aim, 'colt')
    return [replace(s, reach=.5, aim=aim - 25), s, replace(s, flash=1, reach=.7, lean=s.lean - 4, aim=aim + 8)]


def aimed():
    """The crosshair shots: level, diagonal up, steep up, diagonal down, steep down; then the stance
    with the crosshair held, the far hand steadying the near one."""
    frames = []
    for aim, lean in ((90, 2), (135, -4), (172, -9), (45, 8), (12, 10)):
        frames.append(replace(stand(SIDE, 'colt'), aim=aim, lean=lean, spread=0, flash=.7, reach=1))
    frames.append(replace(stand(SIDE, 'colt'), aim=100, spread=-4, reach=.8, lean=0, nod=4))
    return frames


def reloading(base, t):
    """The lever worked and rounds fed through the gate, the carbine tipped up."""
    return replace(base, aim=140 - 12 * math.sin(t * math.tau), reach=.2 + .2 * math.sin(t * math.tau), lean=6, nod=10)


def ult_start():
    """Eight frames: the carbine slung back, both revolvers drawn and spun, then levelled. The game tints
    her gold meanwhile."""
    s = stand(gun='rifle')
    grab = replace(stand(gun='none'), lean=0, nod=6)
    frames = keys((0, s), (2, grab), (3, replace(grab, gun='colt', aim=10, reach=.3, spread=0)),
                  (5, replace(stand(UP, 'colt'), aim=170, spread=20, reach=.7, lean=-8, hat=1)),
                  (7, stand(gun='colt')))
    return frames


def idle_twirl():
    """Forty frames of twelve steps: she draws a revolver (0-5), flips it into the air and catches it
    (6-13), twirls it (14-26, which the game may repeat), spins it once more (27-28) and holsters it with
    a tip of the hat (29-39)."""
    base = replace(stand(gun='none'), lean=0)
    frames = []
    for i in range(6):
        frames.append(replace(base, twirl=.75 - i * .05 if i > 2 else -1, nod=4 * (i > 2)))
    for i in range(8):
        t = i / 7
        frames.append(replace(base, twirl=(t * 3) % 1, free=(2, -2), nod=-14 * math.sin(t * math.pi), hip=(0, .6 + .6 * math.sin(t * math.pi))))
    for i in range(13):
        frames.append(replace(base, twirl=(i / 4.33) % 1, nod=6))
    for i in range(2):
        frames.append(replace(base, twirl=(i / 2) % 1, nod=2))
    for i in range(11):
        tip = math.sin(min(1, i / 8) * math.pi)
        frames.append(replace(base, twirl=-1, free=(4, -9 * tip) if i > 3 else None, hat=1.5 * tip if i > 3 else 0, nod=-4 * tip))
    return frames


def dying():
    hit = replace(stand(), hip=(-2, 1), lean=-18, nod=-16, aim=50, reach=0, hat=3, wince=True, feet=((-6.5, SOLE), (3, SOLE)), braid=-1)
    knees = replace(hit, hip=(0, 6), lean=20, nod=20, aim=20, hat=0, feet=((-7, SOLE), (5, SOLE - .5)), braid=.2)
    frames = [cowgirl(hit), cowgirl(replace(hit, lean=-8, hip=(-1, 2), hat=6)), cowgirl(knees),
              cowgirl(replace(knees, hip=(1, 7.5), lean=36, nod=26))]
    lying = turned(cowgirl(replace(STAND, gun='none', lean=0, wince=True, hat=-1, braid=-1)), -1, floor=16)
    for k in (0, 1):
        pic = lying.copy()
        pic.stamp('..kkk.. .kddk.. kssssk.', 13 + 3 * k, 13 - k)
        frames.append(pic)
    return frames


def muzzle_flash(t, kind):
    """The revolver's flash: a short hot star, h ahead, v straight up, d diagonal up."""
    pic = Picture(24, 24, (12, 12))
    aim = {'h': 90, 'v': 180, 'd': 135}[kind]
    size = 1 - t
    if t < .7:
        pic.limb([(0, 0), polar((0, 0), aim, 7 * size + 2)], [2 * size + .5, .3], 'CW', edge=False)
        for side in (-60, 60):
            pic.limb([(0, 0), polar((0, 0), aim + side, 3 * size + 1)], [.9, .3], 'W', edge=False)
        pic.ball((0, 0), 2 * size + .8, 2 * size + .8, 'CWW', edge=False)
    else:
        pic.ball(polar((0, 0), aim, 3), 1.5, 1.3, 'dds', edge=False, dither=.5)
    return pic.outline()


def crosshair(t):
    """The aimed shot's crosshair, closing in on its target: four frames, played back and forth."""
    pic = Picture(28, 28, (14, 14))
    r = 9 - 3 * t
    ring = np.abs(np.hypot(pic.x, pic.y) - r) < .7
    cut = (np.abs(pic.x) < 2) | (np.abs(pic.y) < 2)
    pic.fill(ring & ~cut, 'R')
    for a in (0, 90, 180, 270):
        pic.line(polar((0, 0), a, r - 3), polar((0, 0), a, r + 2.5), 'W')
    pic.dot(0, 0, 'R')
    return pic.outline()


def caged():
    """Her unlock scene, facing left as the game shows it: a fidget (0-24: she paces, checks a revolver and
    spins its cylinder, tips her hat back), a breathing pose (25-26, held on 27-29 as well), then the draw
    and the aim at the wall that bars her way (30-39, the shot leaving from 11 px ahead and 5 px up) and the
    smoking gun after it (40)."""
    rest = replace(stand(gun='none'), lean=0, nod=4)
    fidget = keys((0, rest), (4, replace(rest, feet=((-5, SOLE), (2, SOLE)), nod=-8)), (8, replace(rest, feet=((-2, SOLE), (5, SOLE)), nod=-6)),
                  (10, replace(rest, twirl=.25, nod=10)), (16, replace(rest, twirl=.25 + 2, nod=12)), (20, replace(rest, free=(4, -9), hat=1.5, nod=-4)),
                  (24, rest))
    breath = [replace(rest, hip=(0, .6 + .5 * k)) for k in (0, 1)]
    draw = stand(gun='colt', spread=0)
    at = muzzle_of(replace(draw, shift=(0, 0)))
    aim = replace(draw, shift=(11 - at[0], -5 - at[1]))
    shot = keys((0, rest), (4, replace(aim, reach=.3, aim=20)), (9, aim))
    after = replace(aim, flash=.4, aim=100, lean=-2, hat=.5)
    return [mirrored(cowgirl(p)) for p in fidget + breath + breath[1:] * 3 + shot + [after]]


def sprite(name, poses, box=BOX, rate=10):
    return Sprite(name, [cowgirl(p) for p in poses], box=box, rate=rate)


def loop(n, pose_at):
    return cycle(n, pose_at) + [pose_at(0)]


def sprites():
    for gun in ('rifle', 'colt'):
        yield sprite(f'spr_cow_stand_{gun}', [breathe(0, gun=gun), breathe(.5, gun=gun)])
        yield sprite(f'spr_cow_stand_{gun}_up', [stand(UP, gun)])
        yield sprite(f'spr_cow_stand_{gun}_down', [stand(DOWN, gun)])
        yield sprite(f'spr_cow_jump_{gun}', [air(r, gun) for r in (1, 0, -1)])
        yield sprite(f'spr_cow_walk_{gun}', loop(8, lambda t: walk(t, gun=gun)), rate=15)
        for aim, suffix in ((SIDE, ''), (UP, '_up'), (DOWN, '_down')):
            yield sprite(f'spr_cow_melee_{gun}{suffix}', strike(aim, gun))
    yield sprite('spr_cow_attack_rifle', [f for aim in (SIDE, UP, DOWN) for f in shoot(aim)])
    yield sprite('spr_cow_attack_colt', [f for aim in (SIDE, UP, DOWN) for f in colts(aim)])
    yield sprite('spr_cow_attack_ult', aimed())
    yield sprite('spr_cow_roll', [rolling(i / 8) for i in range(8)], box=ROLL_BOX, rate=15)
    yield sprite('spr_cow_reload', [reloading(stand(), i / 8) for i in range(9)])
    yield sprite('spr_cow_walk_reload', loop(8, lambda t: reloading(walk(t), .25)), rate=15)
    yield sprite('spr_cow_ult_start', ult_start())
    yield sprite('spr_cow_ult_end', keys((0, stand(gun='colt')), (2, replace(stand(gun='none'), nod=8)), (5, stand())))
    # Idles: settling (0), breathing (1), leaning back, hat pushed up, to watch the sky (2), back (3), the twirl (4).
    yield sprite('spr_cow_idle0', keys((0, stand()), (2, replace(stand(DOWN), aim=30, lean=2))))
    rest = replace(stand(DOWN), aim=30, lean=2)
    yield sprite('spr_cow_idle1', [replace(breathe(t, DOWN), aim=30, lean=2) for t in (0, .5)])
    stretch = replace(stand(gun='none'), lean=-9, nod=-20, free=(-1, 6), free_near=(1.5, 6.5), hip=(.5, .4), hat=1, feet=((-5, SOLE), (4.5, SOLE)))
    yield sprite('spr_cow_idle2', keys((0, rest), (3, replace(stretch, nod=0)), (5, stretch)))
    yield sprite('spr_cow_idle3', keys((0, stretch), (2, rest)))
    yield sprite('spr_cow_idle4', idle_twirl(), rate=5)
    for suffix, gun in (('', 'rifle'), ('_ult', 'colt')):
        s = stand(gun=gun)
        yield sprite(f'spr_cow_behold{suffix}', keys((0, s), (2, replace(s, free=(4, -9), hat=1.5, nod=-6) if gun == 'rifle'
                                                             else replace(s, aim=170, spread=30, lean=-6)), (5, replace(s, lean=6))))
    # Through a door: a hand on it, and she steps on into the dark.
    reaching = dict(lean=10, nod=12, free=(7, 2))
    yield Sprite('spr_cow_exit', walk_in(cowgirl, replace(stand(gun='none'), **reaching),
                                         lambda u: replace(walk(u, gun='none'), **reaching)), box=BOX)
    yield Sprite('spr_cow_game_over', [settle(f, 16) for f in dying()], box=BOX, rate=6)
    for kind in 'hvd':
        yield Sprite(f'spr_colt_shot_{kind}', [muzzle_flash(i / 4, kind) for i in range(4)], rate=30)
    yield Sprite('spr_cow_ult_aim', [crosshair(i / 3) for i in range(4)], rate=15)
    yield Sprite('spr_cow_unlock', caged(), box=(-7, -14, 7, 16))
