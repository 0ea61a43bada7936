"""The zombies and their coffins. A zombie is a stooped, rotting man in a torn burial shirt: grey-green skin
stretched over a skull with one glowing eye, a slack jaw, bare ribs where the shirt has rotted through, and long
arms held out in front. It lurches when it runs, sags when it stops, and grabs a hero with both hands before it
sinks its teeth in. Its coffins are of dark, warped boards with a tarnished cross on the lid.

The zombie's origin is 14 px above the floor; its box bottom is the floor in every look. The coffin markers
stand, as the zombie does, with their origin 14 px above the floor; their last two images are the coffin fully risen.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, cycle, keys, mix, replace, stride, wound

FLOOR = 14
BOX = (-5, -16, 5, FLOOR)
BODY = BipedBody(thigh=6.5, shin=6.5, spine=10, neck=2, upper_arm=5.5, forearm=5.5, shoulder_width=2)
SOLE = FLOOR - 1.5
SKIN = 'dgs'


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 1.0)
    lean: float = 18.0
    nod: float = 25.0
    feet: tuple = ((-3.0, SOLE), (3.0, SOLE))
    hands: tuple = ((8.0, 3.0), (9.0, 4.0))
    jaw: float = 0.3        # 0 shut, 1 gaping
    wounded: bool = False


def head(pic, at, nod, jaw, wounded):
    hx, hy = at
    pic.ball((hx, hy), 3.4, 3.6, SKIN, dither=.3)
    pic.dot(hx + 1.5, hy - .5, 'Y')                # the one glowing eye
    pic.dot(hx - .5, hy - .5, 'k')                 # the sunken socket
    drop = 1 + 2.2 * jaw
    pic.limb([(hx + .5, hy + 1.8), (hx + 2.8, hy + 1.5 + drop)], [1.1, .9], 'dg', edge=False)
    if jaw > .4:
        pic.line((hx + 1.2, hy + 2.2), (hx + 2.4, hy + 1.8 + drop * .7), 'k')
        pic.dot(hx + 2, hy + 2, 'W')               # a broken tooth
    pic.line((hx - 2.5, hy - 3.5), (hx - .5, hy - 3.8), 'n')   # lank hair
    pic.dot(hx - 3, hy - 2.5, 'n')
    if wounded:
        pic.dot(hx - 1.5, hy - 2, 'r')
        pic.dot(hx - 1, hy - 1, 'R')


def zombie(p: Pose):
    pic = Picture(48, 44, (22, 28))
    r = biped(p, BODY)
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [1.6, 1.3, 1.2], 'dg')
    for k in (0, 1):
        pic.limb([r.hip, r.knees[k], r.feet[k]], [2.2, 1.8, 1.5], 'bb' if k == 0 else 'bB')   # rotten breeches
        f = r.feet[k]
        pic.limb([(f[0] - 1, f[1] + .3), (f[0] + 2, f[1] + .6)], [1.2, 1.0], 'dg')       # bare grey feet
    # The torso in a torn burial shirt, the ribs showing through its holes.
    pic.limb([r.hip, mix(r.hip, r.chest, .5), r.chest], [3.2, 3.6, 3.8], 'ddss', dither=.3)
    mid = mix(r.hip, r.chest, .55)
    for k in range(3):
        pic.line((mid[0] - 1.5, mid[1] - 2 + k * 1.6), (mid[0] + 2, mid[1] - 1.5 + k * 1.6), 'g')
    pic.dot(mid[0], mid[1] - 2.5, 'k')
    pic.stamp('nnn.nn', r.hip[0] - 3, r.hip[1] - .5)
    if p.wounded:
        wound(pic, (mid[0] - 1, mid[1] + 1), 2.2, seed=31)
        wound(pic, (r.chest[0] + 1, r.chest[1] + 1), 1.8, seed=32, drip=2)
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [1.8, 1.5, 1.3], 'dgs')
    for hnd in r.hands:                            # long grasping fingers
        pic.line(hnd, (hnd[0] + 2, hnd[1] + 1), 'g')
    head(pic, (r.head[0] + .5, r.head[1] - .5), p.nod, p.jaw, p.wounded)
    return pic.outline()


STAND = Pose()


def idle(t):
    s = math.sin(t * math.tau)
    return replace(STAND, hip=(0, 1 + .5 * s), lean=18 + 4 * s, nod=25 + 8 * s,
                   hands=((7, 5 + s), (8, 6 + s)), jaw=.3 + .3 * (s > .5))


def run(t):
    feet = tuple(stride(t + s, 5, 3, SOLE) for s in (.5, 0))
    bob = abs(math.cos(t * math.tau)) * 1.4
    sway = math.sin(t * math.tau)
    return replace(STAND, hip=(1, 1 + bob), lean=28 + 4 * sway, nod=20 - 6 * sway, feet=feet,
                   hands=((9 + 2 * sway, 1 + sway), (10 - 2 * sway, 2 - sway)), jaw=.5 + .4 * sway)


SAG = replace(STAND, hip=(-1, 3), lean=40, nod=55, feet=((-4, SOLE), (3, SOLE)), hands=((3, 11), (4, 12)), jaw=.8)


def stop():
    """Six images: from the run it sags, arms hanging, head lolling; played backwards it lurches off again."""
    return keys((0, STAND), (5, SAG, 'out'))


def bite():
    """Eight images, five steps each: it seizes the hero with both hands, draws him in, rears back, and the bite
    lands on the last image (the hit comes at its 40th step)."""
    grab = replace(STAND, lean=25, hands=((12, 0), (13, 1)), jaw=.6)
    hold = replace(STAND, lean=20, hands=((9, 1), (10, 2)), jaw=.9, nod=5)
    rear = replace(STAND, lean=0, nod=-20, hands=((8, 1), (9, 2)), jaw=1)
    chomp = replace(STAND, hip=(2, 1), lean=40, nod=45, hands=((8, 2), (9, 3)), jaw=0)
    return keys((0, STAND), (2, grab), (4, hold), (6, rear, 'in'), (7, chomp))


def board(pic, x0, y0, w, h, ramp='nn'):
    pic.box(x0, y0, w, h, ramp[0])
    for k in range(0, w, 3):
        pic.line((x0 + k, y0 + 1), (x0 + k, y0 + h - 2), 'k' if k % 6 == 0 else ramp[-1])


def coffin_lid(pic, cx, top, h, cracked=False, cross='s'):
    """A coffin standing upright, its lid facing out: wider at the shoulders, a cross on the lid."""
    w_top, w_mid, w_low = 8, 11, 7
    pts = [(cx - w_top / 2, top), (cx + w_top / 2, top), (cx + w_mid / 2, top + h * .3),
           (cx + w_low / 2, top + h), (cx - w_low / 2, top + h), (cx - w_mid / 2, top + h * .3)]
    pic.cloth(pts, 'knn', folds=3)
    pic.line((cx, top + 3), (cx, top + h * .6), cross)
    pic.line((cx - 2.5, top + h * .25), (cx + 2.5, top + h * .25), cross)
    if cracked:
        pic.line((cx - 3, top + h * .5), (cx + 1, top + h * .7), 'k')
        pic.line((cx + 1, top + h * .7), (cx - 1, top + h * .9), 'k')
        pic.dot(cx + 2, top + h * .45, 'k')


def coffin1(t, variant):
    """The bursting coffin rising out of the earth, lid first; t is 0 buried to 1 risen."""
    pic = Picture(32, 44, (16, 24))
    top = FLOOR - 26 * t
    coffin_lid(pic, 0, top, 26, cross='s' if variant == 1 else 'n')
    if variant == 2:
        pic.line((-4, top + 8), (4, top + 6), 'k')       # a board sprung loose
    pic.px[pic.y >= FLOOR] = 255
    pic.outline()
    # Turned earth heaped at its foot.
    for k in range(-7, 8):
        pic.dot(k, FLOOR - 1 - (abs(k) < 5) * (t > .1), 'n' if k % 2 else 'k')
    return pic


def coffin1_dead(t):
    """The broken coffin: the lid torn off, planks lying; then they sink and scatter away."""
    pic = Picture(32, 44, (16, 24))
    sink = 3 * t
    for k, (dx, dy, ang) in enumerate(((-6, 10, 0), (-1, 11, 0), (4, 9, 0), (8, 12, 0))):
        if k >= 4 - 3 * t:
            continue                                   # the planks crumble away one by one
        y = dy + sink * (1 + k * .2)
        pic.limb([(dx - 3, y), (dx + 3, y - 1 + k % 2)], [1.1, 1.0], 'nn')
    if t < .5:
        pic.limb([(-7, 3 + sink), (-5, 11)], [1.2, 1.1], 'nn')                        # a shard stuck upright
    pic.px[pic.y >= FLOOR] = 255
    return pic.outline()


def splinters(t):
    """Boards and splinters flying out of a burst coffin and tumbling down."""
    pic = Picture(56, 56, (28, 40))
    for k in range(7):
        a = math.radians(30 + k * 20)
        d = 6 + 16 * t
        x, y = math.cos(a) * d * (1 if k % 2 else -1), -math.sin(a) * d + 18 * t * t - 4
        ang = k + t * 8
        pic.limb([(x, y), (x + 3 * math.cos(ang), y + 3 * math.sin(ang))], [.9, .7], 'nn', edge=False)
    return pic.outline() if t < .9 else pic


def coffin2(lid, cracked=False):
    """The standing coffin; lid 0 shut to 1 swung wide open on its hinge, the dark inside showing."""
    pic = Picture(36, 44, (18, 24))
    top, h = FLOOR - 26, 26
    if lid > 0:
        pic.cloth([(-4, top), (4, top), (5.5, top + h * .3), (3.5, top + h), (-3.5, top + h), (-5.5, top + h * .3)],
                  'kk')
        pic.box(-2, top + 4, 4, 12, 'b', .3)     # something moving in the dark
        if lid > .5:
            pic.dot(0.5, top + 6, 'Y')
    off = -lid * 9
    squeeze = 1 - lid * .55
    pts = [(off - 4 * squeeze, top), (off + 4 * squeeze, top), (off + 5.5 * squeeze, top + h * .3),
           (off + 3.5 * squeeze, top + h), (off - 3.5 * squeeze, top + h), (off - 5.5 * squeeze, top + h * .3)]
    pic.cloth(pts, 'knn', folds=2)
    pic.line((off, top + 3), (off, top + h * .6), 's')
    if cracked:
        pic.line((off - 2, top + 10), (off + 1, top + 14), 'k')
        pic.line((off + 1, top + 14), (off - 1, top + 19), 'k')
    return pic.outline()


def putrid(t, open_=False):
    """The putrid coffin: rotten boards stained green, acid weeping from the joints; open, its lid is gone and a
    bubbling green pool fills it to the brim. t is 0 buried to 1 risen."""
    pic = Picture(32, 44, (16, 24))
    top = FLOOR - 26 * t
    if open_:
        pts = [(-4, top), (4, top), (5.5, top + 8), (3.5, top + 26), (-3.5, top + 26), (-5.5, top + 8)]
        pic.cloth(pts, 'kn', folds=2)
        pic.ball((0, top + 13), 3.6, 10, 'gGY', edge=False, dither=.5)   # the acid inside
        for k in range(3):
            pic.dot(-1 + k, top + 4 + 5 * k, 'Y')                          # bubbles
        pic.line((-5, top + 2), (-2, top - 3), 'n')                        # splintered edge of the lid
        pic.line((4, top + 1), (6, top - 2), 'n')
    else:
        coffin_lid(pic, 0, top, 26, cross='g')
        for k, (dx, dy) in enumerate(((-3, 6), (2, 12), (-1, 19), (3, 22))):
            pic.dot(dx, top + dy, 'G' if k % 2 else 'g')                   # acid weeping from the joints
            pic.dot(dx, top + dy + 1, 'g')
    pic.px[pic.y >= FLOOR] = 255
    pic.outline()
    for k in range(-7, 8):
        pic.dot(k, FLOOR - 1 - (abs(k) < 5) * (t > .1), 'g' if k % 3 == 0 else 'n')
    return pic


def sprites():
    looks = {'': False, '_w': True}
    for suffix, w in looks.items():
        yield Sprite('spr_zombie_idle' + suffix, [zombie(replace(idle(t), wounded=w)) for t in (i / 6 for i in range(6))],
                     box=BOX, rate=10)
        yield Sprite('spr_zombie_run' + suffix, [zombie(replace(p, wounded=w)) for p in cycle(8, run)], box=BOX, rate=10)
        yield Sprite('spr_zombie_stop' + suffix, [zombie(replace(p, wounded=w)) for p in stop()], box=BOX, rate=10)
        yield Sprite('spr_zombie_bite' + suffix, [zombie(replace(p, wounded=w)) for p in bite()], box=BOX, rate=10)
    for v in (1, 2):
        yield Sprite(f'spr_zombie_coffin1{v}', [coffin1(min(1, i / 5), v) for i in range(8)], box=(-6, -12, 6, FLOOR),
                     rate=10)
    yield Sprite('spr_zombie_coffin1_dead', [coffin1_dead(i / 5) for i in range(6)], box=(-8, -2, 8, FLOOR), rate=10)
    yield Sprite('spr_zombie_coffin_splinter', [splinters(i / 6) for i in range(7)], box=(-8, -8, 8, 8), rate=10)
    yield Sprite('spr_zombie_coffin2_appear', [coffin1(min(1, i / 5), 1) for i in range(8)], box=(-6, -12, 6, FLOOR),
                 rate=10)
    yield Sprite('spr_putrid_coffin_appear', [putrid(min(1, i / 5)) for i in range(8)], box=(-6, -12, 6, FLOOR),
                 rate=10)
    yield Sprite('spr_putrid_coffin', [putrid(1), putrid(1, True)], box=(-6, -12, 6, FLOOR), rate=10)
    lid = [0, .25, .5, .8, 1]
    yield Sprite('spr_zombie_coffin2_spawn', [coffin2(t) for t in lid], box=(-6, -12, 6, FLOOR), rate=10)
    yield Sprite('spr_zombie_coffin2_spawn_w', [coffin2(t, True) for t in lid], box=(-6, -12, 6, FLOOR), rate=10)
    yield Sprite('spr_zombie_coffin2_dead', [coffin1_dead(i / 5) for i in range(6)], box=(-8, -2, 8, FLOOR), rate=10)
