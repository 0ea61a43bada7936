"""The hunter: an old rifleman in a long brown coat, a wide hat and a red scarf that trails behind him.

Every frame is hunter(pose). The box is 14 x 30 with the feet 16 px below the origin (14 x 15 rolling);
the rifle attack holds three frames per aim (aim, charged, recovery), sideways, up and down.
"""
import math

import numpy as np
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, blast, cycle, keys, mix, polar, replace, settle, smoke, stride, turned, walk_in

BOX = (-7, -14, 7, 16)
ROLL_BOX = (-7, 1, 7, 16)
BODY = BipedBody(thigh=7.2, shin=7.0, spine=9.5, neck=2.0, upper_arm=4.6, forearm=4.6, shoulder_width=2.5)
SIDE, UP, DOWN = 90, 135, 45   # aims: ahead, up and ahead, down and ahead
SOLE = 13.1                    # foot height that puts the soles on the box's last row


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (-.5, .6)
    feet: tuple = ((-4.0, SOLE), (3.5, SOLE))
    aim: float = SIDE          # the gun, from stock to muzzle
    grip: tuple = (3.0, 2.0)   # the trigger hand, from the chest
    hold: float = .28          # where along the gun the trigger hand is, 0 the butt, 1 the muzzle
    gun: str = 'rifle'         # or 'mgun', the Retribution weapon
    flash: float = 0.0         # muzzle fire, 0..1
    glow: float = 0.0          # a charged shot's gathering light, 0..1
    smear: float = 0.0         # the streak of a strike
    flap: float = 0.0          # coat tails and scarf thrown back
    wave: float = 0.0          # phase of the scarf's ripple
    hat: float = 0.0           # hat lifted off the head (a hit)
    wince: bool = False


HEAD = '''
....dddddd....
...ddsssddd...
...drrrrrrd...
.dddddddddddd.
ddssssssssssdd
...kkkkkkkkk..
....nRRRRkRR..
....nRRRRRRRR.
....ndWWWWsk..
.....dsWWWs...
.......sss....'''
WINCE = '''
....kRRRkkR...
....nRRRRRRRR.
....ndWkkWsk..'''
RIFLE = 23        # stock to muzzle
MGUN = 21


def gun_points(chest, p):
    """Stock and muzzle of the gun, placed by the trigger hand."""
    hand = (chest[0] + p.grip[0], chest[1] + p.grip[1])
    length = RIFLE if p.gun == 'rifle' else MGUN
    butt = polar(hand, p.aim, -length * p.hold)
    return butt, polar(butt, p.aim, length), hand


def paint_gun(pic, butt, muzzle, p):
    at = lambda t: mix(butt, muzzle, t)
    if p.gun == 'rifle':
        pic.limb([at(0), at(.1), at(.42)], [2.1, 1.6, 1.1], 'rnn')            # stock and grip
        pic.limb([at(.38), at(1)], [1.0, .9], 'dsW')                            # barrel
        pic.limb([at(.4), at(.7)], [1.3, 1.1], 'rn', edge=False)               # fore-end
        pic.dot(*at(.98), 'W')
    else:
        pic.limb([at(0), at(.12), at(.3)], [2.2, 2.0, 1.6], 'kdd')             # shoulder stock
        pic.limb([at(.28), at(.82)], [2.2, 2.0], 'kds')                       # cooling jacket
        for t in (.4, .5, .6, .7):
            pic.dot(*at(t), 'k')
        pic.limb([at(.8), at(1)], [1.0, 1.0], 'dsW')
        pic.ball(polar(at(.36), p.aim + 90, 2.5), 2.6, 2.6, 'rnY')            # drum magazine
        pic.dot(*polar(at(.36), p.aim + 90, 2.5), 'k')
    if p.flash > 0:
        tip = polar(muzzle, p.aim, 2 + 3 * p.flash)
        pic.limb([muzzle, tip], [1.6 * p.flash + .6, .4], 'YW', edge=False)
        pic.ball(polar(muzzle, p.aim, 1), 1.4 + 1.4 * p.flash, 1.2 + p.flash, 'RYW', edge=False)
    if p.glow > 0:
        r = 1 + 2.2 * p.glow
        pic.ball(polar(muzzle, p.aim, 1), r, r, 'CW', edge=False)


def scarf(pic, neck, p):
    """Tied at the throat, its two ends blown back over the shoulder."""
    base = (neck[0] - 1.5, neck[1] + 1.5)
    pts = [base] + [(base[0] - i * (1.3 + .9 * p.flap), base[1] + i * (1.5 - .8 * p.flap)
                     + math.sin(p.wave * math.tau + i * 1.4) * i * .3) for i in range(1, 4)]
    pic.limb(pts, [1.7, 1.5, 1.3, 1.0], 'rR')


def tucked(p: Pose):
    """Rolling: a bundle of coat turning about the middle of the short box, the scarf streaming behind."""
    pic = Picture(48, 48, (24, 28))
    c = (0.0, 8.5)
    a = math.radians(p.spin)
    at = lambda x, y: (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))
    tail = [(c[0] - 2 - i * 2.2, c[1] - 3.5 + math.sin(p.spin / 57 + i) * .8 + i * .4) for i in range(5)]
    pic.limb(tail, [1.8, 1.7, 1.5, 1.3, 1.1], 'rR')
    pic.ball(c, 6.3, 6.0, 'krnn', dither=.3)
    pic.limb([at(-1, 1), at(3, 3.2)], [2.6, 2.2], 'dds')                  # knees drawn up
    pic.limb([at(3, 3.2), at(0, 4.6)], [1.9, 1.6], 'rnn')                 # boots
    pic.limb([at(-3.8, -2.5), at(4.2, -3)], [1.0, .9], 'dsW')             # the rifle clutched along the back
    pic.ball(at(2.8, -3.0), 2.9, 2.9, 'rRR')                            # face
    pic.limb([at(-.6, -5.6), at(5.2, -2.6)], [1.1, .9], 'dds')             # hat brim
    pic.ball(at(1.2, -5.2), 2.2, 1.8, 'dds', edge=False)                 # crown
    pic.ball(at(1.5, 0.5), 1.5, 1.5, 'rR')                              # fist
    return pic.outline()


def hunter(p: Pose):
    if p.spin:
        return tucked(p)
    pic = Picture(72, 64, (30, 38))
    chest = biped(replace(p, hands=((0, 0), (0, 0))), BODY).chest
    butt, muzzle, hand = gun_points(chest, p)
    fore = mix(butt, muzzle, min(p.hold + .3, .62) if p.hold < .5 else p.hold - .35)
    rel = lambda q: (q[0] - chest[0], q[1] - chest[1])
    r = biped(replace(p, hands=(rel(fore), rel(hand))), BODY)
    hip = r.hip

    # Behind the body: scarf ends, far arm, the coat's long back tail, far leg.
    scarf(pic, r.neck, p)
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [2.0, 1.7, 1.5], 'rn')
    hem = hip[1] + 10
    pic.cloth([(chest[0] - 3.5, chest[1] + 1), (hip[0] - 2.5, hip[1] - 1), (hip[0] - 5.5 - 5 * p.flap, hem - 2.5 * p.flap),
               (hip[0] - 1.5 - 2 * p.flap, hem + .5 - p.flap), (hip[0] + 1, hip[1] + 2)], 'krn', folds=2)
    for i, leg, boot in ((0, 'dd', 'kd'), (1, 'dss', 'kdd')):
        knee, foot = r.knees[i], r.feet[i]
        pic.limb([hip, knee, foot], [2.6, 2.0, 1.7], leg)
        pic.limb([mix(knee, foot, .5), foot, (foot[0] + 2.6, foot[1] + .3)], [1.9, 1.8, 1.3], boot, edge=i == 1)
    # The open coat front, belt and bandolier.
    pic.cloth([(hip[0] - 3, hip[1] - 1), (hip[0] + 1.5, hip[1]), (hip[0] - .5 - p.flap, hem - 1.5), (hip[0] - 4 - 2 * p.flap, hem - 1 - p.flap)],
              'rnnn', folds=1)
    pic.limb([(hip[0], hip[1] - .5), r.chest], [3.5, 4.3], 'rnnnY')
    pic.line((hip[0] - 3.5, hip[1] - .5), (hip[0] + 3.5, hip[1] - .5), 'k')
    pic.dot(hip[0] + 2, hip[1] - .5, 'Y')
    strap = ((chest[0] - 2.5, chest[1] - .5), (hip[0] + 3, hip[1] - 1.5))
    pic.line(*strap, 'k')
    for t in (.25, .5, .75):
        pic.dot(*mix(*strap, t), 'Y')
    # Head: the hat can be knocked up off it.
    hx, hy = r.neck[0] - 6, r.neck[1] - 10
    rows = HEAD.split()
    pic.stamp(' '.join(rows[5:]), hx, hy + 5)
    pic.stamp(' '.join(rows[:5]), hx, hy - p.hat)
    if p.wince:
        pic.stamp(WINCE, hx, hy + 6)
    # The gun and the near arm over everything.
    paint_gun(pic, butt, muzzle, p)
    if p.smear > 0:
        for k in range(3):
            a0 = polar(butt, p.aim + 270, 1.5 - k * 1.5)
            pic.line(polar(a0, p.aim, 3 + 6 * p.smear), polar(a0, p.aim, 3 + p.smear), 'W' if k == 1 else 's')
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [2.3, 1.9, 1.6], 'rnnY')
    pic.ball(r.hands[1], 1.6, 1.6, 'rR', edge=False)
    return pic.outline()


STAND = Pose()


MUZZLE = {SIDE: (18, -6), UP: (10, -17), DOWN: (10, 4)}   # where the game puts the rifle's flash


def stand(aim=SIDE, gun='rifle', **more):
    """Standing with the gun levelled at an aim: the hands and lean follow the aim. The rifle's muzzle
    lies where the game makes the shot."""
    lean = {SIDE: 4, UP: -4, DOWN: 10}.get(aim, 4)
    grip = {SIDE: (3.5, 2.5), UP: (3.0, 1.0), DOWN: (3.0, 3.0)}.get(aim, (3.5, 2.5))
    if gun == 'rifle' and aim in MUZZLE:
        chest = biped(replace(STAND, lean=lean), BODY).chest
        ahead = polar((0, 0), aim, RIFLE * (1 - STAND.hold))
        grip = (MUZZLE[aim][0] - chest[0] - ahead[0], MUZZLE[aim][1] - chest[1] - ahead[1])
    return replace(STAND, aim=aim, gun=gun, lean=lean, grip=grip, **more)


def walk(t, aim=SIDE, gun='rifle', **more):
    bob = abs(math.cos(t * math.tau)) * .9
    feet = tuple(stride(t + s, 5.5, 3.5, SOLE) for s in (.5, 0))
    return replace(stand(aim, gun), hip=(-.5, .6 + bob), feet=feet, flap=.35 + .2 * math.sin(t * math.tau * 2),
                   wave=t * 2, **more)


def breathe(t, **more):
    return replace(stand(), hip=(-.5, .6 + .5 * (1 - math.cos(t * math.tau))), wave=t, **more)


def air(rise, gun='rifle'):
    """rise 1 leaving the ground, 0 at the top, -1 falling: knees tuck going up, legs reach down falling."""
    tuck = max(0, rise)
    return replace(stand(gun=gun), hip=(-.5, .6 - 2 * tuck), lean=6,
                   feet=((-5 + tuck, SOLE - 4 - 2 * tuck), (4, SOLE - 6 - 3 * tuck + 2 * min(rise, 0))),
                   flap=.7 + .3 * min(0, -rise), wave=rise)


def rolling(t):
    return replace(STAND, spin=360 * t + 1e-3)


def strike(aim, gun='rifle'):
    """A butt jab, six frames: 0 pulled back (the wind-up), 1 the stock driven home as far as the blow's box
    reaches, 2 held, 3 the step back, 4-5 the gun swung round to the aim again."""
    lean = {SIDE: 4, UP: -6, DOWN: 12}[aim]
    back = replace(stand(aim, gun), aim=aim + 180, hold=.62, grip=(-3.5, 1.5), lean=lean - 10, nod=-4,
                   feet=((-5.5, SOLE), (2.5, SOLE)), hip=(-1.5, .8), flap=-.2)
    hit = replace(back, grip=polar((1, 1.5), aim, 9.5), lean=lean + 10, nod=6, smear=1, feet=((-6.5, SOLE), (6, SOLE)),
                  hip=(1, 1.4), flap=.8)
    return keys((0, back), (1, hit, 'out'), (2, replace(hit, smear=.4, grip=polar((1, 1.5), aim, 8.5))),
                (3, replace(hit, smear=0, grip=polar((1, 1.5), aim, 5), lean=lean, hip=(0, 1))),
                (5, replace(stand(aim, gun), aim=aim + 360, feet=((-4.5, SOLE), (3.5, SOLE)))))   # swung round low, not overhead


def shoot(aim):
    """Aim, charged (the muzzle gathers light), recovery (the kick of the shot)."""
    s = stand(aim)
    kick = polar((0, 0), aim, -1.5)
    return [s, replace(s, glow=1), replace(s, grip=(s.grip[0] + kick[0], s.grip[1] + kick[1]), flash=1, lean=s.lean - 3)]


def burst(aim):
    s = stand(aim, 'mgun')
    frames = []
    for k in range(4):
        kick = polar((0, 0), aim, -1 if k % 2 == 0 else 0)
        frames.append(replace(s, grip=(s.grip[0] + kick[0], s.grip[1] + kick[1]), flash=(1, .4, .8, 0)[k]))
    return frames


def hurt():
    return [replace(stand(), hip=(-2, 1), lean=-14, nod=-12, grip=(1, 4), aim=70, hat=2, wince=True,
                    feet=((-6, SOLE), (3, SOLE)), flap=-.2),
            replace(stand(), hip=(-1.5, 1), lean=-8, nod=-6, grip=(2, 3.5), aim=80, hat=1, wince=True,
                    feet=((-5.5, SOLE), (3, SOLE)))]


def reloading(base, t):
    """The rifle tipped up, a round thumbed into the breech."""
    return replace(base, aim=150 - 10 * math.sin(t * math.pi), grip=(1.5, 3), hold=.3, lean=8, nod=12)


def dying():
    """Six frames: thrown back by the blow, the knees give, he sinks and pitches forward onto his face;
    the hat rolls away in front of him."""
    hit = replace(stand(), hip=(-2, 1), lean=-16, nod=-14, grip=(0, 5), aim=40, hat=3, wince=True, feet=((-6, SOLE), (3, SOLE)), flap=-.3)
    knees = replace(hit, hip=(0, 5.5), lean=18, nod=20, grip=(2, 7), aim=15, hat=0, feet=((-7, SOLE), (5, SOLE - .5)), flap=.2)
    frames = [hunter(hit), hunter(replace(hit, lean=-6, hip=(-1, 2), hat=5)), hunter(knees),
              hunter(replace(knees, hip=(1, 7), lean=34, nod=26, aim=5))]
    lying = turned(hunter(replace(STAND, lean=0, grip=(3, 6), aim=10, hip=(-.5, .6), wince=True, hat=-1)), -1, floor=16)
    for k in (0, 1):
        pic = lying.copy()
        pic.stamp('..dddd.. .dsssdd. dddddddd', 14 + 3 * k, 13 - k)   # the hat, rolled away
        frames.append(pic)
    return frames


def grenade(t):
    """A fused shell tumbling end over end, its fuse spitting sparks."""
    pic = Picture(16, 16, (8, 8))
    a = t * 360
    pic.limb([polar((0, 0), a + 90, -3), polar((0, 0), a + 90, 3)], [2.6, 2.4], 'kdds')
    pic.line(polar((0, 0), a + 90, -1.5), polar((0, 0), a + 90 + 180, 1.5), 'k')
    tip = polar((0, 0), a + 90, 4.6)
    pic.dot(*tip, 'Y')
    pic.dot(*polar(tip, a + 90, 1.2), 'W' if round(t * 4) % 2 else 'R')
    return pic.outline()


def explosion(t):
    """The grenade's blast: nine frames of three steps; its hit boxes come on frame 3, the fireball's fullest."""
    pic = Picture(64, 64, (32, 32))
    if t > .35:
        pic.put(smoke(min(1, (t - .35) * 1.5), 10, 'kdd', seed=2, rise=14), -3, -6)
    pic.put(blast(t, 22, 'rRYW', seed=3), 0, 0)
    return pic


def sprite(name, poses, box=BOX, rate=10):
    return Sprite(name, [hunter(p) for p in poses], box=box, rate=rate)


def loop(n, pose_at):
    """A walking loop as the game plays it: frames 0 to n-1, then frame 0 again, which it never shows."""
    return cycle(n, pose_at) + [pose_at(0)]


def sprites():
    for gun in ('rifle', 'mgun'):
        yield sprite(f'spr_hunter_stand_{gun}', [stand(gun=gun), replace(stand(gun=gun), hip=(-.5, 1.1), wave=.5)])
        yield sprite(f'spr_hunter_stand_{gun}_up', [stand(UP, gun)])
        yield sprite(f'spr_hunter_stand_{gun}_down', [stand(DOWN, gun)])
        yield sprite(f'spr_hunter_jump_{gun}', [air(r, gun) for r in (1, 0, -1)])
        yield sprite(f'spr_hunter_walk_{gun}', loop(8, lambda t: walk(t, gun=gun)), rate=15)
        for aim, suffix in ((SIDE, ''), (UP, '_up'), (DOWN, '_down')):
            yield sprite(f'spr_hunter_melee_{gun}{suffix}', strike(aim, gun))
    yield sprite('spr_hunter_attack_rifle', [f for aim in (SIDE, UP, DOWN) for f in shoot(aim)])
    yield sprite('spr_hunter_attack_mgun', [f for aim in (SIDE, UP, DOWN) for f in burst(aim)], rate=30)
    yield sprite('spr_hunter_walk_mgun_attack', cycle(8, lambda t: walk(t, gun='mgun', flash=(1, 0)[round(t * 8) % 2])), rate=60)
    yield sprite('spr_hunter_roll', [rolling(i / 8) for i in range(8)], box=ROLL_BOX, rate=15)
    yield sprite('spr_hunter_hurt', hurt(), rate=8)
    yield sprite('spr_hunter_reload', [reloading(stand(), i / 6) for i in range(7)])
    yield sprite('spr_hunter_walk_reload', loop(8, lambda t: reloading(walk(t), .5)), rate=15)
    yield sprite('spr_hunter_idle0', [breathe(i / 3) for i in range(3)])
    yield sprite('spr_hunter_idle1', [breathe(0), breathe(.5)], rate=1)
    look = lambda i: math.sin(i / 13 * math.pi)  # lowers the rifle and peers about, then levels it again
    yield sprite('spr_hunter_idle2', [breathe(i / 14, aim=SIDE - 40 * look(i), nod=-8 * look(i), grip=(3, 2.5 + 2 * look(i)))
                                      for i in range(14)], rate=7.5)
    yield sprite('spr_hunter_ult_start', [replace(stand(UP, 'mgun'), glow=i / 7, lean=-4 - i * .6, hip=(-.5, .6 + (i % 2) * .5))
                                          for i in range(8)])
    # Boss intros: he looks the thing over, thumbs his hat up and levels the gun at it.
    for gun, suffix in (('rifle', ''), ('mgun', '_ult')):
        s = stand(gun=gun)
        port = replace(s, aim=150, grip=(1.5, 2), hold=.35, lean=-2, nod=-6)
        yield sprite(f'spr_hunter_behold{suffix}', keys((0, s), (2, replace(port, hat=1)), (3, replace(port, hat=2, nod=-10)),
                                                       (5, replace(s, lean=8, nod=2, glow=.6 if gun == 'mgun' else 0))))
    # Through a door: the rifle lowered, he steps on into the dark.
    lowered = dict(aim=20, grip=(2, 5), lean=10, nod=14, hold=.5)
    yield Sprite('spr_hunter_exit', walk_in(hunter, replace(stand(DOWN), **lowered),
                                            lambda u: replace(walk(u, DOWN), **lowered)), box=BOX)
    yield Sprite('spr_hunter_game_over', [settle(f, 16) for f in dying()], box=BOX, rate=6)
    yield Sprite('spr_grenade', [grenade(i / 8) for i in range(8)], box=(-3, -3, 3, 3), mask='ellipse', rate=20)
    yield Sprite('spr_grenade_explosion', [explosion(i / 8) for i in range(9)], box=(-16, -16, 16, 16), mask='ellipse', rate=20)
