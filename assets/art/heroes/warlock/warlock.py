"""The warlock: a tall, gaunt spirit-binder in a long dark-green greatcoat with a tattered cape, his face
hidden under a ram-horned skull helm with two cyan eye-lights. He leans on a crooked staff whose cage
holds a captive ghost-flame, and his spells are spirits of that cold fire.

Every frame is warlock(pose). The box is 14 x 30 with the feet 16 px below the origin in every pose.
"""
import math
from dataclasses import dataclass

import numpy as np

from mkart import (BipedBody, BipedPose, Picture, Sprite, biped, blast, cycle, fire, keys, mix, noise, polar, replace,
                   settle, stride, turned, walk_in)

BOX = (-7, -14, 7, 16)
BODY = BipedBody(thigh=7.4, shin=7.4, spine=9.5, neck=1.6, upper_arm=5.0, forearm=5.0, shoulder_width=2.2)
SOLE = 13.2
COAT, CAPE = 'kgg', 'kkg'
GHOST = 'bBCW'


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, .6)
    lean: float = 4.0
    nod: float = 6.0
    feet: tuple = ((-3.5, SOLE), (3.0, SOLE))
    hands: tuple = ((6.0, 3.0), (4.0, 7.0))   # far hand holds the staff
    staff: float = 0.0         # the staff's tilt, degrees from upright (positive leans it forward)
    staff_at: tuple = None     # where the staff's foot is (None: under the far hand)
    cape: float = 0.0          # the cape blown back, 0..1
    wave: float = 0.0
    flame: float = 0.0         # a ghost-flame in the near hand, 0..1 (size)
    flame_at: tuple = (0.0, 0.0)  # that flame's offset from the hand
    glow: float = 0.0          # the staff's cage flaring, 0..1
    eyes: float = 1.0          # the eye-lights, 0 dark .. 1 lit
    smear: float = 0.0
    wince: bool = False
    fade: float = 0.0          # torn into ghost-fire (the blink), 0..1
    phase: float = 0.0


HELM = '''
..ssss.......
.sWWWWs......
sWsddsWsss...
sWdssdWWWWs..
sWsWWsWWWWWs.
.sWWsWkkWWkk.
..ss.WkCWkCk.
.....dWWWWWs.
.....dWkWkWk.
......dsss...'''
DARK_EYES = '.. .. .. .. .. .. .......k..k'


def cape(pic, r, p):
    top = (r.chest[0] - 3, r.chest[1])
    blow = p.cape
    pts = [top, (r.chest[0] + 1, r.chest[1] - 1)]
    hem = SOLE + .5 - 5 * blow
    for k in range(6):  # a ragged, tattered edge
        x = r.hip[0] - 3 - 6 * blow - k * (1.4 + .8 * blow)
        y = hem - (k % 2) * 2.5 + k * .3 - blow * k * .6 + math.sin(p.wave * math.tau + k) * .6
        pts.append((x + 6, y) if k == 0 else (x, y))
    pts.append((top[0] - 3 - 2 * blow, top[1] + 4))
    pic.cloth(pts, CAPE, folds=2, phase=p.wave)


def staff(pic, hand, p):
    foot = p.staff_at if p.staff_at is not None else polar(hand, 180 - p.staff + 180, 8)
    top = polar(hand, 180 - p.staff, 11)
    pic.limb([foot, mix(foot, top, .55), top], [.8, .9, .8], 'knn')
    head = polar(top, 180 - p.staff, 2.5)
    pic.ball(head, 2.4 + .8 * p.glow, 2.6 + .8 * p.glow, 'bCW', edge=False)     # the captive flame
    for k in (-1, 1):  # the iron cage round it
        pic.line(polar(top, 180 - p.staff + 90 * k, 1.5), polar(head, 180 - p.staff + 40 * k, 2.8), 'k')
    pic.dot(*polar(head, 180 - p.staff, 3), 'k')
    return top


def ghost_flame(pic, at, size, phase, seed=0):
    if size <= 0:
        return
    f = fire(phase, max(3, round(6 * size)), max(5, round(10 * size)), GHOST, seed=seed)
    pic.put(f, at[0], at[1] + 1)


def warlock(p: Pose):
    pic = Picture(80, 72, (36, 44))
    r = biped(p, BODY)
    hip, chest = r.hip, r.chest
    cape(pic, r, p)
    # The far arm with the staff behind the body.
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [1.8, 1.5, 1.2], 'kg')
    staff(pic, r.hands[0], p)
    pic.ball(r.hands[0], 1.3, 1.2, 'ds', edge=False)
    for i, ramp in ((0, 'kd'), (1, 'kdd')):
        knee, foot = r.knees[i], r.feet[i]
        pic.limb([hip, knee, foot], [2.0, 1.6, 1.4], ramp)
        pic.limb([mix(knee, foot, .6), foot, (foot[0] + 2.8, foot[1] + .4)], [1.6, 1.6, 1.0], 'kd', edge=i == 1)
    # The greatcoat: long skirts split at the front, a high collar, gold clasps.
    pic.cloth([(chest[0] - 3.2, chest[1] + .5), (chest[0] + 3, chest[1] + .5), (hip[0] + 3.2, hip[1]),
               (hip[0] + 4 + p.lean * .08, SOLE - 2), (hip[0] + 1, SOLE - 1), (hip[0] - 3.5, SOLE - 1.5), (hip[0] - 3.6, hip[1])],
              COAT, folds=2)
    pic.line((hip[0] + 2.5, hip[1] + 1), (hip[0] + 3.5, SOLE - 2.5), 'k')
    pic.limb([(hip[0], hip[1] - .5), chest], [2.7, 3.3], COAT)
    for k in (.25, .55, .85):
        pic.dot(*polar(mix(hip, chest, k), 90 + p.lean, 2.4), 'Y')
    pic.limb([(chest[0] - 2.5, chest[1] - .5), (chest[0] + 2, chest[1] - 2)], [1.5, 1.2], 'kgG')   # the collar
    hx, hy = r.neck[0] - 6, r.neck[1] - 10
    pic.stamp(HELM, hx, hy)
    if p.eyes < .5 or p.wince:
        pic.stamp(DARK_EYES, hx, hy)
    # The near arm, and whatever burns in its hand.
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [2.0, 1.7, 1.4], COAT)
    pic.ball(r.hands[1], 1.3, 1.2, 'ds', edge=False)
    for k in (-30, 30):
        pic.line(r.hands[1], polar(r.hands[1], 90 + k, 2), 's')    # bony fingers
    ghost_flame(pic, (r.hands[1][0] + p.flame_at[0], r.hands[1][1] + p.flame_at[1] - 1), p.flame, p.phase)
    if p.smear > 0:
        for k in range(3):
            pic.line(polar(r.hands[0], 0, k * 1.5 - 3), polar(polar(r.hands[0], 0, k * 1.5 - 3), 270, 6 * p.smear), 'C' if k == 1 else 'b')
    pic.outline()
    if p.fade > 0:
        solid = pic.solid()
        gone = noise(pic.px.shape, 'war_blink') * .6 + np.clip((pic.y + 14) / 30, 0, 1) * .4 < p.fade
        pic.px[solid & gone] = 255
        pic.fill(solid & ~gone & (np.roll(gone, -1, 0) | np.roll(gone, 1, 1)), 'C')
    return pic


STAND = Pose()


def stand(aim=0, **more):
    """aim 1 the staff swung up and ahead, -1 levelled down."""
    if aim == 0:
        return replace(STAND, **more)
    return replace(STAND, hands=((6, 3 - 5 * aim), (5, 5 - 4 * aim)), staff=50 * aim + (20 if aim < 0 else 0), nod=6 - 14 * aim,
                   lean=4 - 4 * aim, glow=.5, **more)


def breathe(t, **more):
    s = .5 * (1 - math.cos(t * math.tau))
    return replace(STAND, hip=(0, .6 + .4 * s), wave=t, **more)


def move(t, **more):
    """A long, stalking stride, the staff planted every other step, the cape dragging."""
    feet = tuple(stride(t + s, 5.5, 3, SOLE) for s in (.5, 0))
    return replace(STAND, hip=(0, .6 + .8 * abs(math.cos(t * math.tau))), lean=8, feet=feet, cape=.35, wave=t * 2,
                   staff=10 * math.sin(t * math.tau), hands=((6 + 2 * math.sin(t * math.tau), 3), (4, 7)), **more)


def air(rise, **more):
    tuck = max(0, rise)
    return replace(STAND, hip=(0, .5 - 2 * tuck), feet=((-4, SOLE - 3 - 2 * tuck), (3, SOLE - 5 - 3 * tuck + 2 * min(rise, 0))),
                   cape=.8 - .3 * rise, wave=rise, staff=-15, **more)


def float_pose(t):
    return replace(air(0), cape=.5 + .3 * math.sin(t * math.tau), wave=t, glow=.6, hands=((6, 2), (6, 4)), flame=.4, phase=t)


def melee(aim):
    """Eight frames: 0-3 the staff drawn back overhead, its flame flaring; 4-5 swung down through the
    strike; 6-7 brought back to rest."""
    tilt = {0: 70, 1: 120, -1: 30}[aim]
    back = replace(STAND, hands=((1, -5), (4, 5)), staff=-40, lean=-6, glow=.6, cape=.2, nod=-4)
    hit = replace(STAND, hands=((8, 1 - 4 * aim), (5, 5)), staff=tilt, lean=12, glow=1, smear=1, cape=.8,
                  feet=((-5, SOLE), (4.5, SOLE)), hip=(1, 1))
    return keys((0, STAND), (3, back)) + [hit, replace(hit, smear=.4, staff=tilt + 10)] + keys((0, hit), (2, STAND))[1:]


def charging(t, aim=0, moving=False):
    """A spirit kindled behind him in the raised hand, a loop of five frames."""
    base = move(t) if moving else breathe(t)
    return replace(base, hands=(base.hands[0], (-2, -3 - 3 * aim)), flame=.6 + .2 * math.sin(t * math.tau), phase=t, glow=.5,
                   nod=6 - 12 * aim, cape=.3)


def cast(aim, second):
    """Four frames after a release: the spirit flung from the hand (or from the staff on the second cast)."""
    if second:
        out = replace(STAND, hands=((9, 1 - 5 * aim), (3, 6)), staff=70 + 40 * aim, glow=1, lean=10 - 6 * aim, cape=.6)
    else:
        out = replace(STAND, hands=((6, 3), polar((0, 0), 90 + 45 * aim, 10)), lean=10 - 6 * aim, nod=6 - 12 * aim, cape=.6)
    return keys((0, out), (3, STAND))


def blink(i):
    crouch = replace(STAND, hip=(0, 2), lean=14, cape=1, glow=1, staff=30)
    if i < 4:
        return replace(crouch, fade=i / 3.4, phase=i / 4)
    return replace(crouch, fade=max(0, (7 - i) / 3.2 - .1), lean=14 - (i - 4) * 3)


def streak(i):
    """The blink in flight: a rush of ghost-fire the height of a man."""
    pic = Picture(80, 72, (36, 44))
    for k in range(3):
        f = turned(fire((i / 8 + k * .3) % 1, 10, 22, GHOST, seed=k), 1)
        pic.put(f, -8 + k * 5, -8 + k * 7)
    return pic


def shield(i, n):
    t = i / (n - 1)
    pic = warlock(replace(STAND, hands=((7, -2), (6, 2)), staff=60, glow=.5 + .5 * t, lean=-2, cape=.3 * t, flame=.3, phase=t))
    ring = np.abs(np.hypot(pic.x, (pic.y - 1) / 1.5) - (8 + 4 * (1 - t))) < .6
    pic.fill(ring & (pic.bayer < .3 + .7 * t) & ~pic.solid() & (pic.y < 15.5), 'C')
    return pic


def summon():
    """Ten frames of six steps: he lifts the staff high (0-4), tears the spectre out of its cage while the
    flame roars (5-8, which the game repeats until the spectre has formed), and lowers it (9)."""
    s = STAND
    high = replace(s, hands=((4, -9), (2, 5)), staff=0, glow=1, lean=-6, nod=-10, cape=.6)
    roar = [replace(high, flame=.5 + .3 * math.sin(k / 4 * math.tau), flame_at=(0, -3), phase=k / 4, cape=.7 + .2 * math.sin(k / 4 * math.tau),
                    hands=((4, -9 - .6 * math.sin(k / 4 * math.tau)), (2, 5))) for k in range(4)]
    return keys((0, s), (4, high)) + roar + [replace(s, glow=.5)]


def spectre(claw=0.0, lean=0.0, phase=0.0, fade=0.0, reach=0.0, turn=0.0):
    """The spectre he calls: a hunched wraith of ghost-fire taller than a man, a peaked cowl over a bare
    skull with burning eyes, two long arms of claws, its robe tearing into flame below."""
    pic = Picture(72, 72, (30, 40))
    w = 1 - abs(turn) * .6
    sway = math.sin(phase * math.tau)
    # The far arm, reaching a little behind the near one.
    far_hand = (4 + 10 * reach + lean, -2 + 3 * claw)
    pic.limb([(-2 * w + lean, -9), (2 + 5 * reach, -3), far_hand], [2.2, 1.7, 1.4], 'bbB')
    # The robe: wide at the shoulders, ragged and flaring into tongues of fire.
    hem = []
    for k in range(7):
        x = 8 * w - k * (17 * w / 6)
        hem.append((x + sway * (k % 2), 10 + 5 * (k % 2) + 2 * math.sin(phase * math.tau + k)))
    pic.cloth([(-7 * w + lean, -15), (6 * w + lean, -16), (9 * w + lean * .5, -4)] + hem + [(-11 * w, 2)], 'bBBC', folds=3,
              phase=phase * 6, dither=.4)
    for k, (x, y) in enumerate(hem[::2]):   # the tongues of flame off the hem
        pic.limb([(x, y - 2), (x - 1 - sway, y + 4), (x - 2, y + 8 + (k % 2) * 2)], [1.6, 1.0, .3], 'BCW', edge=False)
    # The cowl, peaked forward, and the skull in its dark.
    hood = (2 * w + lean * 1.2, -18)
    pic.cloth([(hood[0] - 7 * w, hood[1] + 7), (hood[0] - 6 * w, hood[1] - 3), (hood[0] + 1, hood[1] - 7), (hood[0] + 9 * w, hood[1] - 4),
               (hood[0] + 7 * w, hood[1] + 6)], 'kbbB', folds=1)
    pic.ball((hood[0] + 2 * w, hood[1] + 1), 4 * w + .6, 4.4, 'k', edge=False)
    pic.stamp('.WWW. WWWWW CkWCk .WWWW ..W.W', hood[0] + 2 * w - 2, hood[1] - 2)
    # The near arm and its claws.
    hand = (8 + 16 * reach + lean, -6 + 4 * claw)
    pic.limb([(4 * w + lean, -10), (6 + 8 * reach, -5), hand], [2.6, 2.0, 1.6], 'bBC')
    for k in (-35, 0, 35):
        pic.line(hand, polar(hand, 90 + k + 40 * claw, 5), 'W')
    if claw > 0:
        for k in range(3):
            start = (hand[0] + 2, hand[1] - 6 + k * 4)
            pic.line(start, (start[0] + 8 * claw, start[1] + 10 * claw), 'W' if k == 1 else 'C')
    pic.outline()
    if fade > 0:
        pic.px[pic.solid() & (noise(pic.px.shape, 'spectre') * .6 + pic.bayer * .4 < fade)] = 255
    return pic


def blur(angle, full):
    """The spectre blinking across the screen, its form smeared back along its heading."""
    pic = Picture(128, 128, (64, 64))
    a = math.radians(angle)
    for k in range(4 if full else 2, 0, -1):
        ghost = spectre(phase=k / 4, fade=.45 + .12 * k)
        pic.put(ghost, -math.cos(a) * k * 6, math.sin(a) * k * 6)
    pic.put(spectre(phase=.5, fade=.3 if full else .1), 0, 0)
    return pic


def idle_frames():
    """Fifty-six frames of six steps: he plants the staff and leans on it (0-4, resting on 5-6), kindles a
    ghost-flame on his palm (7-14, watching it on 14-15), sets it circling the staff (16-26), blows it up to
    a blaze (27-34), tosses it (35-40), catches and crushes it (41-47) and lets the smoke go (48-55)."""
    lean = replace(STAND, hands=((5, 1), (3, 7)), staff=0, nod=14, lean=8)
    rest = [replace(lean, hip=(0, .6 + .4 * k)) for k in (0, 1)]
    palm = replace(lean, hands=((5, 1), (6, 1)), nod=20, flame=.35)
    frames = keys((0, STAND), (4, lean)) + rest                                     # 0-6
    frames += keys((0, replace(palm, flame=0)), (7, palm))                          # 7-14
    frames += [replace(palm, flame=.4, phase=.5)]                                   # 15
    circ = [replace(palm, hands=((5, 1), (6, 4)), flame=.4, flame_at=(math.cos(k / 9 * math.tau) * 6 - 5, math.sin(k / 9 * math.tau) * 4 - 6),
                    phase=k / 9, nod=8) for k in range(11)]                        # 16-26
    frames += circ
    blow = [replace(palm, flame=.35 + .4 * k / 7, phase=k / 4, nod=16, flame_at=(1, -1)) for k in range(8)]   # 27-34
    frames += blow
    toss = [replace(palm, hands=((5, 1), (6, 1 - 4 * min(1, k / 3))), flame=.7, flame_at=(0, -3 - 10 * math.sin(min(1, k / 4) * math.pi / 2)),
                    phase=k / 4, nod=-10) for k in range(6)]                       # 35-40
    frames += toss
    catch = [replace(palm, hands=((5, 1), (6, 1 - 4 * (1 - k / 6))), flame=.7 * (1 - k / 5) if k < 5 else 0,
                     flame_at=(0, -13 + 13 * min(1, k / 2)), phase=k / 4, nod=-10 + 3 * k) for k in range(7)]   # 41-47
    frames += catch
    frames += keys((0, replace(lean, hands=((5, 1), (6, 1)))), (7, lean))          # 48-55
    return frames


def rising():
    """The unlock scene: frozen and hunched in the ice-dark (0), he stirs, lifts his head, the helm's eyes
    light and he straightens, staff in hand (1-11)."""
    slump = replace(STAND, hip=(0, 5), lean=30, nod=30, eyes=0, hands=((4, 8), (3, 9)), staff=-10,
                    feet=((-5, SOLE), (4, SOLE)))
    return [slump] + keys((0, slump), (5, replace(slump, eyes=.6, nod=0, hip=(0, 3))), (10, replace(STAND, glow=1, cape=.5)))[1:] + [STAND]


def dying():
    hit = replace(STAND, hip=(-2, 1), lean=-14, nod=-18, wince=True, staff=-40, cape=-.2)
    kneel = replace(STAND, hip=(0, 6), lean=24, nod=30, wince=True, feet=((-6, SOLE), (5, SOLE)), staff=30, hands=((7, 5), (4, 8)))
    flat = turned(warlock(replace(STAND, wince=True, staff=80, hands=((6, 6), (4, 7)))), -1, floor=16)
    return [warlock(hit), warlock(replace(hit, lean=-4, hip=(-1, 3))), warlock(kneel), warlock(replace(kneel, hip=(1, 7), lean=40)),
            warlock(replace(kneel, hip=(1, 8), lean=60, eyes=0)), flat, flat, flat]


def spirit(t, size, vertical, seed):
    """A fire spirit: a ghostly skull-faced flame streaming a tail behind it."""
    pic = Picture(40, 40, (20, 20))
    f = fire(t, round(6 + 4 * size), round(12 + 8 * size), GHOST, seed=seed)
    f = turned(f, 1 if not vertical else 2)      # the tail streams back along the flight
    pic.put(f, -3 if not vertical else 0, 0 if not vertical else 4 + 2 * size)
    head = (2, 0) if not vertical else (0, -2)
    pic.ball(head, 2 + size, 1.8 + size, 'CWW', edge=False)
    eyes = '.k.k' if not vertical else 'k.k'
    pic.stamp(eyes, head[0] - 1 + (1 if not vertical else 0), head[1] - .5)
    return pic.outline()


def wave(i, n, direction):
    """The slow charge-four wave: a wall of ghost-fire rolling forward: 0-2 it rises, 2-5 loop, 6+ it sinks."""
    pic = Picture(56, 56, (28, 28))
    rise = min(1, i / 2) if i < 6 else max(0, 1 - (i - 5) / (n - 5))
    for k in range(4):
        f = fire((i / 4 + k * .27) % 1, 8, round(8 + 20 * rise), GHOST, seed=k + 3)
        pic.put(f, -6 + k * 4, 12)
    if direction != 'h':
        pic = turned(pic, 1 if direction == 'u' else -1)
    return pic.outline()


def pip(t):
    pic = Picture(10, 12, (5, 6))
    pic.put(fire(t, 3, 6, GHOST, seed=9), 0, 2)
    return pic


def flash(t, size):
    pic = Picture(int(size * 3 + 10), int(size * 3 + 10), (int(size * 1.5 + 5), int(size * 1.5 + 5)))
    for k in range(6):
        a = k * 60 + 30 * t
        pic.limb([polar((0, 0), a, 2 + size * t * .5), polar((0, 0), a, 3 + size * (.4 + t))], [1.2 * (1 - t) + .4, .3], 'BC', edge=False)
    pic.ball((0, 0), 2.5 * (1 - t) + .5, 2.5 * (1 - t) + .5, 'bCW', edge=False)
    pic.px[pic.solid() & (pic.bayer < t * .85)] = 255
    return pic


def dust(t):
    pic = Picture(16, 10, (8, 8))
    for k in (-1, 1):
        pic.ball((k * (1 + 4 * t), -1 - t), 1.6 - t, 1.2 - t * .6, 'kg', edge=False)
    pic.px[pic.solid() & (pic.bayer < t)] = 255
    return pic


def burst(t):
    pic = Picture(70, 70, (35, 35))
    pic.put(blast(t, 20, GHOST, seed=8, smoke_ramp='kbb'), 0, 0)
    return pic


def familiar(state, t):
    """His familiar: a small horned skull wreathed in ghost-fire. 1 calm, 2 blazing while he strikes,
    3 guttering when his mana runs low."""
    pic = Picture(22, 24, (11, 14))
    pic.put(fire(t, 8, {1: 10, 2: 14, 3: 5}[state], {1: 'bBC', 2: 'BCW', 3: 'kbB'}[state], seed=state), 0, 3)
    pic.stamp('s...s .sWs. sWWWs WkWkW .WWW. .W.W.', -2, -3)
    if state == 3:
        pic.recolour({'W': 's', 's': 'd'})
    return pic.outline()


def jar(i):
    """A burial urn of blue glaze, sealed with wax, a ghost-flame trapped in it glowing through a window:
    0-1 whole (the flame flickers), 2-3 cracked."""
    pic = Picture(24, 28, (12, 14))
    pic.ball((0, 2), 5.5, 5.5, 'bBBC')
    pic.limb([(0, -3), (0, -6)], [3, 2.4], 'bBC')
    pic.limb([(-3, -7), (3, -7)], [1.2, 1.2], 'rR')                                   # the wax seal
    pic.limb([(-2.5, 7), (2.5, 7)], [1.5, 1.5], 'kb')
    pic.ball((.5, 2), 2.4, 2.8, 'k', edge=False)                                      # the window onto the flame
    pic.ball((.5, 2.5), 1.5, 2.0, 'CW' if i % 2 == 0 else 'BC', edge=False)
    if i >= 2:
        pic.line((-3, -2), (-1, 1), 'k'), pic.line((-1, 1), (-2, 4), 'k'), pic.line((2, 4), (4, 0), 'k')
        pic.dot(-4, -1, 'C')
    return pic.outline()


def loose_flame(i):
    """A freed flame: 0 flying, 1-2 hovering where it waits."""
    pic = Picture(32, 32, (16, 18))
    f = fire((i * .37) % 1, 6, 12 if i else 9, GHOST, seed=11 + i)
    pic.put(turned(f, 1) if i == 0 else f, 2 if i == 0 else 0, 4 if i == 0 else 6)
    return pic.outline()


def decoy(i):
    """The decoy a blink leaves behind, a hollow copy of him burning in witch-fire: 0-4 it gathers, 5 it stands and waits (the game holds that
    frame while it bobs), 6-7 it gutters as it is about to burst."""
    whole = breathe(.25)
    p = replace(whole, fade=max(0.0, .85 - .2 * i)) if i < 5 else replace(whole, fade=.12 * (i - 5))
    pic = warlock(replace(p, phase=i / 8))
    pic.recolour({'r': 'g', 'R': 'G', 'm': 'g', 'M': 'G', 'n': 'g', 's': 'G', 'd': 'g', 'Y': 'W', 'b': 'g', 'B': 'G', 'c': 'g', 'C': 'G'})
    inside = pic.solid() & (pic.px != 0)
    pic.px[inside & (pic.bayer < .18 + .04 * i) & (noise(pic.px.shape, ('decoy', i)) < .5)] = 255
    return pic


def sprite(name, poses, rate=10):
    return Sprite(name, [p if isinstance(p, Picture) else warlock(p) for p in poses], box=BOX, rate=rate)


def loop(n, pose_at):
    return cycle(n, pose_at) + [pose_at(0)]


def sprites():
    yield sprite('spr_war_stand', [breathe(t) for t in (0, .5)])
    yield sprite('spr_war_stand_up', [stand(1)])
    yield sprite('spr_war_stand_down', [stand(-1)])
    yield sprite('spr_war_jump', [air(r) for r in (1, 0, -1)])
    yield sprite('spr_war_float', [float_pose(i / 4) for i in range(4)])
    yield sprite('spr_war_move', loop(8, move), rate=12)
    yield sprite('spr_war_tp', [blink(i) for i in range(8)], rate=20)
    yield sprite('spr_war_tp_se1', [streak(i) for i in range(8)], rate=20)
    for aim, suffix in ((0, ''), (1, '_up'), (-1, '_down')):
        yield sprite(f'spr_war_melee{suffix}', melee(aim))
        yield sprite(f'spr_war_charge{suffix}', loop(4, lambda t: charging(t, aim)), rate=12)
        for k in (1, 2):
            yield sprite(f'spr_war_attack{suffix}{k}', cast(aim, k == 2), rate=20)
    yield sprite('spr_war_charge_moving', loop(4, lambda t: charging(t, 0, True)), rate=12)
    yield sprite('spr_war_shield', [shield(i, 8) for i in range(8)])
    yield sprite('spr_war_ult_start', summon())
    # The spectre of his Retribution. Its strike falls on frames 5 and 10 of the attack.
    yield Sprite('spr_war_ghost', [spectre(fade=1 - i / 7, phase=i / 8) for i in range(8)], box=(-10, -16, 10, 16), rate=12)
    yield Sprite('spr_war_ghost_idle', [spectre(phase=i / 2) for i in range(2)], box=(-10, -16, 10, 16), rate=2)
    yield Sprite('spr_war_ghost_turn', [spectre(turn=t, phase=t) for t in (1, .5)], box=(-10, -16, 10, 16), rate=15)
    yield Sprite('spr_war_ghost_move', [spectre(lean=3, phase=.25)], box=(-10, -16, 10, 16))
    # Blur pairs by heading: pair k (frames 2k, 2k + 1) flies at 90 - 22.5k degrees, counter-clockwise from
    # ahead; the first of a pair is the spectre setting off, the second the full streak.
    yield Sprite('spr_war_ghost_blur', [blur(90 - 22.5 * k, j) for k in range(8) for j in (0, 1)], box=(-10, -16, 10, 16), rate=30)
    attack = [(0, 0), (-.25, .1), (-.5, .15), (-.75, .2), (-1, .3), (1, 1), (0, .4), (-.3, .2), (-.6, .2), (-1, .3), (1, 1), (0, .3)]
    yield Sprite('spr_war_ghost_attack', [spectre(reach=max(0, r), claw=c, lean=-2 * (r < 0), phase=i / 6) for i, (r, c) in enumerate(attack)],
                 box=(-10, -16, 10, 16), rate=10)
    yield Sprite('spr_war_ghost_out', [spectre(fade=i / 6, phase=i / 6) for i in range(7)], box=(-10, -16, 10, 16), rate=12)
    yield sprite('spr_war_idle', idle_frames())
    yield sprite('spr_war_unlock', rising(), rate=8)
    yield sprite('spr_war_behold', keys((0, STAND), (2, replace(stand(1), glow=1, cape=.5)), (5, STAND)), rate=3)
    # Through a door: a hand on it, the staff held close, and he stalks on into the dark.
    reaching = dict(hands=((5, 2), (8, 1)), lean=8, nod=12)
    yield sprite('spr_war_out', walk_in(warlock, replace(STAND, **reaching), lambda u: replace(move(u), **reaching)))
    yield Sprite('spr_war_game_over', [settle(f, 16) for f in dying()], box=BOX, rate=12)
    # Spells. Spirits fly right (_h) or straight up (_v); the game turns them.
    for name, size, seed in (('spr_war_spirit1', 0, 1), ('spr_war_spirit2', .5, 2), ('spr_war_spirit4', 1, 4)):
        yield Sprite(f'{name}_h', [spirit(i / 4, size, False, seed) for i in range(4)], mask='ellipse', rate=15)
        yield Sprite(f'{name}_v', [spirit(i / 4, size, True, seed) for i in range(4)], mask='ellipse', rate=15)
    yield Sprite('spr_war_spirit3_charge', [spirit(i / 4, 1.5, True, 7) for i in range(4)], mask='ellipse', rate=15)
    for d in 'hud':
        yield Sprite(f'spr_war_spirit3_attack_{d}', [wave(i, 10, d) for i in range(10)], rate=15)
    yield Sprite('spr_war_gui_charge', [pip(i / 4) for i in range(4)], rate=15)
    yield Sprite('spr_war_blink_se', [flash(i / 6, 12) for i in range(6)], rate=15)
    yield Sprite('spr_war_jump_se', [flash(i / 4, 6) for i in range(4)], rate=30)
    yield Sprite('spr_war_move_se', [dust(i / 4) for i in range(4)], rate=15)
    yield Sprite('spr_war_attack_hit_se', [burst(i / 9) for i in range(10)], mask='ellipse', rate=30)
    for state in (1, 2, 3):
        yield Sprite(f'spr_war_familiar{state}', [familiar(state, i / 4) for i in range(4)], rate=12)
    yield Sprite('spr_war_unlock_jar', [jar(i) for i in range(4)], box=(-6, -9, 7, 9), rate=1.5)
    yield Sprite('spr_war_unlock_flame', [loose_flame(i) for i in range(3)], mask='ellipse', rate=1.5)
    yield sprite('spr_war_decoy', [decoy(i) for i in range(8)])
