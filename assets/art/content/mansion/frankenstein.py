"""The Prototype: a stitched giant twice a man's height, hunched under its own weight. Grey-green hide sewn
together in patches, a heavy brow over small cyan eyes, an iron jaw-brace riveted to the skull, and on its
back a yoke of two copper conductor rods that spark when the armour is on. A leather harness crosses the
chest, a tattered apron hangs to the knees, the fists are huge and the boots are iron-shod.

Every frame is giant(pose). The origin is 36 px above the floor; the box (-14, -34, 14, 36) is the same in
every standing look, its bottom the floor.
"""
import math
from dataclasses import dataclass

from mkart import (BipedBody, BipedPose, Palette, Picture, Sprite, biped, bolt, cycle, keys, mirrored, mix, replace, stride,
                   turned, wound)

FLOOR = 36
BOX = (-14, -34, 14, FLOOR)
BODY = BipedBody(thigh=13, shin=12.5, spine=22, neck=3, upper_arm=12, forearm=12, shoulder_width=7)
SOLE = FLOOR - 3.5
W, H, ORIGIN = 96, 104, (48, 60)

SKIN = 'kdgsG'
SKIN_FAR = 'kdg'
HIDE = 'knnY'
LEGS_FAR = 'kbd'
LEGS = 'kbdB'


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 9.0)
    lean: float = 14.0
    nod: float = 14.0
    feet: tuple = ((-7.0, SOLE), (7.0, SOLE))
    hands: tuple = ((-2.0, 20.0), (6.0, 20.0))
    shake: float = 0.0      # shuddering with current: 0..1
    glow: float = 0.0       # the eyes and rods lit
    mouth: float = 0.0      # the jaw hanging open
    burst: float = 0.0      # the last stand: the chest torn open and pouring light
    sway: float = 0.0       # the apron swinging


def rod(pic, base, tip, glow):
    pic.limb([base, tip], [1.8, 1.1], 'knY')
    for t in (.3, .55):
        c = mix(base, tip, t)
        pic.line((c[0] - 2.5, c[1]), (c[0] + 2.5, c[1] - .5), 'Y')
    pic.ball(tip, 1.8, 1.8, 'CW' if glow > .5 else 'nY', edge=True)


def head(pic, r, p):
    hx, hy = r.head[0] + 7, r.head[1] + 3
    pic.ball((hx, hy), 7.2, 6.4, SKIN, dither=.7)
    pic.box(hx - 7.5, hy - 7.5, 14.5, 4.2, 'k')                          # flat crown, black hair cropped short
    pic.line((hx - 5, hy - 4), (hx + 3, hy - 5), 'd')
    pic.line((hx - 4, hy - 1), (hx + 5.5, hy - 2), 'k')                   # the heavy brow
    eye = 'W' if p.glow > .5 else 'C'
    pic.dot(hx + 3, hy - .5, eye)
    pic.dot(hx + 4, hy - .5, 'C')
    pic.dot(hx - 1, hy - .5, 'c')
    # The iron jaw-brace and its rivets.
    jaw = hy + 3 + 1.5 * p.mouth
    pic.box(hx - 3, jaw - 1.5, 9.5, 3, 'd')
    pic.line((hx - 2.5, jaw - 1.5), (hx + 6, jaw - 1.5), 's')
    pic.dot(hx - 2, jaw, 'W')
    pic.dot(hx + 5, jaw, 'W')
    if p.mouth > .3:
        pic.box(hx + 1, hy + 1.5, 4.5, 1.5 * p.mouth, 'k')
    # A stitched seam across the temple.
    for i in range(4):
        pic.dot(hx - 4 + 2 * i, hy + 1 - .4 * i, 'k')
        pic.dot(hx - 4 + 2 * i, hy + 2 - .4 * i, 'R' if i % 2 else 'k')


def arm(pic, s, e, h, ramp, fist):
    pic.limb([s, e, h], [5.2, 4.4, 3.8], ramp, dither=.7)
    pic.ball(h, fist, fist * .9, ramp, dither=.7)


def giant(p: Pose):
    pic = Picture(W, H, ORIGIN)
    jitter = (math.sin(p.shake * 37) * 1.5 * (p.shake > 0), math.cos(p.shake * 23) * 1 * (p.shake > 0))
    q = replace(p, hip=(p.hip[0] + jitter[0], p.hip[1] + jitter[1]))
    r = biped(q, BODY)
    glow = p.glow
    # The conductor rods on the back of the yoke.
    back = (r.chest[0] - 6, r.chest[1] + 2)
    rod(pic, back, (back[0] - 7, back[1] - 16), glow)
    rod(pic, (back[0] + 3, back[1] - 1), (back[0] - 1, back[1] - 19), glow)
    # Far arm and far leg in shadow.
    arm(pic, r.shoulders[0], r.elbows[0], r.hands[0], SKIN_FAR, 4.2)
    pic.limb([r.hip, r.knees[0], r.feet[0]], [5.5, 4.6, 3.8], LEGS_FAR)
    pic.ball((r.feet[0][0] + 2, r.feet[0][1] + 1.2), 5, 2.6, 'kd')
    # The trunk: a barrel of a chest on narrow hips, hunched forward.
    mid = mix(r.hip, r.chest, .55)
    pic.limb([r.hip, mid, (r.chest[0], r.chest[1] + 2)], [9, 12.5, 14], SKIN, dither=.7)
    # Harness straps and the chest plate with its bolt.
    c = r.chest
    pic.line((c[0] - 9, c[1] - 2), (r.hip[0] + 7, r.hip[1] - 3), 'n')
    pic.line((c[0] - 8, c[1] - 1), (r.hip[0] + 8, r.hip[1] - 2), 'n')
    pic.line((c[0] + 8, c[1]), (r.hip[0] - 6, r.hip[1] - 2), 'n')
    pic.ball((c[0] + 1, c[1] + 6), 3, 3, 'dsW')
    # Stitches over the belly and a patch of darker hide.
    pic.ball((mid[0] - 3, mid[1] + 2), 4.5, 3.5, 'kdg', dither=.6)
    for i in range(6):
        sx, sy = mid[0] - 7 + 2.6 * i, mid[1] - 4 + 1.1 * i
        pic.dot(sx, sy, 'k')
        pic.dot(sx + .8, sy - 1, 'R' if i % 2 else 'k')
    if p.burst:
        o = (c[0] + 1, c[1] + 7)
        pic.ball(o, 4 + 3 * p.burst, 5 + 3 * p.burst, 'rRYW')
        pic.ball(o, 2 + 2 * p.burst, 3 + 2 * p.burst, 'CW', edge=False)
    # The apron over the hips, to the knees.
    knee = max(r.knees[0][1], r.knees[1][1]) + 2
    pic.cloth([(r.hip[0] - 8, r.hip[1] - 4), (r.hip[0] + 9, r.hip[1] - 4), (r.hip[0] + 10 + p.sway, knee),
               (r.hip[0] + 2, knee + 2), (r.hip[0] - 7 + p.sway, knee)], HIDE, folds=2, phase=p.sway)
    pic.box(r.hip[0] - 8, r.hip[1] - 5.5, 17, 2.5, 'k')                   # the belt
    pic.box(r.hip[0] + 1, r.hip[1] - 5.5, 3, 2.5, 'Y')
    # Near leg and its iron boot.
    pic.limb([r.hip, r.knees[1], r.feet[1]], [6.2, 5.2, 4.2], LEGS)
    pic.ball((r.feet[1][0] + 2.2, r.feet[1][1] + 1.2), 5.4, 2.8, 'kds')
    # Shoulders like boulders, the head thrust forward between them, then the near arm.
    pic.ball(r.shoulders[1], 7.5, 6.5, SKIN, dither=.7)
    head(pic, r, p)
    arm(pic, r.shoulders[1], r.elbows[1], r.hands[1], SKIN, 5.2)
    pic.line((r.shoulders[1][0] - 3, r.shoulders[1][1] + 3), (r.elbows[1][0] - 1, r.elbows[1][1]), 'k')  # seam
    return pic


def finish(pic):
    return pic.outline()


def stand(**kw):
    return Pose(**kw)


# ---- Walking: 28 pictures, 4 steps each; the two held strides (13-15, 25-27) are where it stops to breathe.

def walk_pose(i):
    t = (i % 28) / 28
    step = t * 2 % 1
    lead = 1 if t < .5 else -1
    reach = 9 * math.sin(step * math.pi) * (1 if i % 14 < 13 else 0.2)
    lift = 3.5 * max(0, math.sin(step * math.pi))
    f_far = (-7 + lead * (reach - 4.5), SOLE - (lift if lead < 0 else 0))
    f_near = (7 - lead * (reach - 4.5), SOLE - (lift if lead > 0 else 0))
    bob = 1.2 * abs(math.sin(step * math.pi))
    swing = 5 * math.sin(t * math.tau)
    return Pose(hip=(0, 9 + bob), feet=(f_far, f_near), hands=((-3 + swing, 20), (5 - swing, 20)),
                sway=1.5 * math.sin(t * math.tau))


# ---- Lying and rising: picture 0 flat on its back; 1-7 it heaves itself up.

def lying(i):
    """i 0..7: 0 flat, 7 standing. The poses between roll it onto an elbow, a knee, and up."""
    if i >= 7:
        return finish(giant(Pose()))
    if i == 0:  # flat on its back, head to the rear, arms at its sides, the rods in the air
        flat = giant(Pose(lean=0, nod=0, hands=((-1, 22), (3, 22)), feet=((-3, SOLE), (3, SOLE)), mouth=.5))
        return finish(settle_on_floor(turned(flat, quarter=1, floor=FLOOR)))
    spin = [-88, -70, -52, -36, -22, -12, -5][i]
    hip = [(6, 30), (4, 28), (2, 24), (0, 20), (0, 16), (0, 13), (0, 10)][i]
    feet = ((-7, SOLE), (9, SOLE - 1)) if i >= 3 else ((14, SOLE - 1), (18, SOLE - 2))
    pose = Pose(hip=hip, spin=spin, pivot=hip, feet=feet, hands=((-6, 18), (8, 14 - 2 * i)), lean=20, nod=20,
                glow=1 if i in (1, 3, 4) else 0)
    pic = giant(pose)
    return finish(settle_on_floor(pic))


def settle_on_floor(pic):
    rows = [y for y in range(pic.px.shape[0]) if (pic.px[y] != 255).any()]
    if not rows:
        return pic
    drop = (ORIGIN[1] + FLOOR - 1) - rows[-1]
    out = Picture(W, H, ORIGIN)
    out.put(pic, 0, drop)
    return out


# ---- The electrocuted shudder: 0-2 the first half, 3-5 the second, more violent.

def shock(i):
    hard = i >= 3
    k = i % 3
    arms = [((-12, 2), (14, 0)), ((-14, -6), (16, -8)), ((-10, 6), (12, 4))][k]
    pose = Pose(shake=(k + 1) * (2 if hard else 1), hands=arms, lean=4 + 3 * k, nod=-10 - 8 * k, glow=1,
                mouth=1 if hard else .5)
    return finish(giant(pose))


# ---- The ball lightning: 16 pictures. 0-4 the rear arm winds up over the shoulder (4-6: held, shaking),
# 7-15 the throw, the release at picture 9.

def throw(i):
    if i <= 4:
        u = i / 4
        hands = ((-3 - 9 * u, 20 - 42 * u), (5 + 2 * u, 18 - 6 * u))
        return finish(giant(Pose(hands=hands, lean=14 - 10 * u, glow=u)))
    if i <= 6:
        s = i - 4
        return finish(giant(Pose(hands=((-12, -22), (7, 12)), lean=4, glow=1, shake=s * .5)))
    u = (i - 7) / 8
    a = min(1, u * 2.5)
    far = mix((-12, -22), (18, 8), a)
    return finish(giant(Pose(hands=(far, (5 - 6 * u, 18)), lean=4 + 22 * a - 12 * max(0, u - .5), glow=1 - u,
                             feet=((-9, SOLE), (9 + 3 * a, SOLE)))))


# ---- The beam: five aims (0 low .. 4 high), three crackles each; the near arm points down the beam.

def beam(i):
    aim, crackle = divmod(i, 3)
    angle = math.radians(-40 + 18 * aim)
    hand = (7 + 15 * math.cos(angle), -2 - 15 * math.sin(angle) - aim)
    return finish(giant(Pose(hands=((-6, 10), hand), lean=6 - 2 * aim, nod=-4 * aim, glow=1, shake=.3 * crackle,
                             feet=((-10, SOLE), (9, SOLE)))))


# ---- The last stand: 0 sagging between volleys, 1 lit, 2 straining.

def final(i):
    spread = [.2, .8, 1][i]
    hands = ((-14 * spread - 2, 18 - 24 * spread), (14 * spread + 4, 18 - 24 * spread))
    return finish(giant(Pose(hands=hands, lean=10 - 8 * spread, nod=-6 * spread, burst=.5 + .5 * spread,
                             glow=spread, mouth=spread, shake=.2 * i)))


# ---- The corpse: origin on the floor. 0-2 shaking on its feet, then it topples forward and lies smoking.

def corpse(i, alt=False):
    out = Picture(W, H + 8, (ORIGIN[0], ORIGIN[1] + FLOOR))
    if i <= 3:
        pic = shock(i % 3 + (3 if alt else 0)) if i < 3 else finish(giant(Pose(lean=30, nod=30, hands=((-2, 24), (6, 24)))))
        out.put(pic, 0, -FLOOR)
        return out
    k = i - 3
    n = 10
    u = min(1, k / (n - 3))
    if u < .5:
        pose = Pose(hip=(0, 9 + 14 * u), lean=30 + 40 * u, nod=30, hands=((-2, 26), (8, 26)),
                    feet=((-8, SOLE), (8, SOLE)))
        pic = settle_on_floor(giant(pose))
    else:
        # Down: a last twitch of the arms, the jaw falling slack, the rods going dark.
        s = min(1, (k - n / 2) / (n / 2))
        pose = Pose(hip=(0, 9), lean=20, nod=20 + 6 * s, hands=((12 - 6 * s, 8 + 10 * s), (16 - 4 * s, 6 + 12 * s)),
                    mouth=1 - .6 * s, glow=1 if k % 3 == 0 and s < .6 else 0)
        pic = settle_on_floor(turned(giant(pose), quarter=-1 if not alt else 1, floor=FLOOR))
    out.put(finish(pic), 0, -FLOOR)
    if k >= n - 4:
        spread = 12 + 4 * (k - (n - 4))
        out.box(-spread, -2, 2 * spread, 2, 'r', density=.5)
    return out


SLAB_TOP = 20  # the slab of the awakening, below that scene's origin


def body(i):
    """0-7 lying on the slab, twitching; 8-19 it sits up, the rods on its back catching the current."""
    u = 0 if i < 8 else (i - 8) / 11
    spin = -86 + 76 * u
    twitch = (i % 2) * .6 if i < 8 else 0
    pose = Pose(hip=(0, 9), lean=10, nod=10 - 20 * u, feet=((14, 30), (18, 28)), hands=((-4 + 8 * u, 16), (10, 14 - 10 * u)),
                     spin=spin, pivot=(0, 9), glow=1 if i % 3 == 0 else 0, shake=twitch)
    pic = Picture(120, 120, (60, 80))
    if i < 8:  # flat on its back on the slab, a hand twitching with the current
        flat = giant(Pose(lean=0, nod=0, hands=((-1, 22), (3 + 4 * (i % 2), 22 - 6 * (i % 2))),
                          feet=((-3, SOLE), (3, SOLE)), glow=1 if i % 3 == 0 else 0, mouth=.5 * (i % 2)))
        pic.put(finish(settle_on_floor(turned(flat, quarter=1, floor=FLOOR))), 0, SLAB_TOP - FLOOR)
        return pic
    fig = finish(giant(pose))
    # The giant's hip rests on the slab.
    pic.put(fig, -6 + 4 * u, SLAB_TOP - 18 + 6 * (1 - u))
    return pic



# The enhanced prototype's own colours, for every look of the giant: the hide bleached to a cold grey-white with
# blue shadows, iron-grey breeches, a red leather apron and harness, the brass rods and the cyan eyes kept. So it
# is told from the green giant at a glance and keeps every part of its figure, where the lightning elites' common
# colours would wash the whole of it into one blue.
ELITE_SOURCES = 'bgrmndcsBGRMCYW'
ELITE_COLOURS = 'dsrmrbcWsWRMCYW'


def sprites():
    yield Palette('spr_frank_elite_palette', ELITE_SOURCES, [ELITE_COLOURS])
    yield Sprite('spr_frank_walk', [finish(giant(walk_pose(i))) for i in range(28)], box=BOX, rate=15)
    yield Sprite('spr_frank_up', [lying(i) for i in range(8)], box=BOX, rate=4)
    yield Sprite('spr_frank_hit', [shock(i) for i in range(6)], box=BOX, rate=12)
    yield Sprite('spr_frank_attack1', [throw(i) for i in range(16)], box=BOX, rate=12)
    yield Sprite('spr_frank_attack2', [beam(i) for i in range(15)], box=BOX, rate=12)
    yield Sprite('spr_frank_death', [final(i) for i in range(3)], box=BOX, rate=12)
    yield Sprite('spr_frank_corpse', [corpse(i) for i in range(14)], box=(-16, -70, 16, 0), rate=6)
    yield Sprite('spr_frank_intro_body', [body(i) for i in range(20)], box=(-30, -30, 30, SLAB_TOP))
    yield Sprite('spr_frank_death_alt', [corpse(i, alt=True) for i in range(14)], box=(-16, -70, 16, 0), rate=6)
