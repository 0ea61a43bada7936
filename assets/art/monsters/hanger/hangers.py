"""The hangers. The ceiling hanger is a swollen red sac hanging from the ceiling by a knot of roots, a ring of
teeth at its bottom; from its belly it lowers a bone claw on a grey hose. The wall hanger is an ochre barnacle of
plates on a wall, with one yellow eye and a round maw from which its long pink tongue shoots.

The ceiling hanger's origin is where it meets the ceiling; its teeth hang 16 to 22 px below. The wall hanger's
origin is its maw; its body lies behind it, against the wall.
"""
import math

from mkart import Picture, Sprite, mix, wound


def c_hanger(t=0.0, squeeze=0.0, wounded=False):
    """t: the idle sway 0..1; squeeze: 0..1 as the sac clenches to push the claw out."""
    pic = Picture(32, 40, (16, 6))
    s = math.sin(t * math.tau)
    for dx in (-5, -2, 2, 5):                                              # roots into the ceiling
        pic.limb([(dx, -3), (dx * .6 + s * .4, 3)], [1.0, 1.4], 'kn')
    w = 6.5 - 1.8 * squeeze
    pic.ball((s * .5, 9), w, 8 + squeeze, 'krRR')                          # the sac
    for k, dy in enumerate((5, 9, 13)):                                    # veins
        pic.line((-w + 1.5, dy), (-w + 3 + k, dy + 2), 'r')
    pic.ball((s * .5, 17), 4.2 - squeeze, 2.6, 'kr')                        # the mouth rim
    for dx in (-3, -1, 1, 3):                                              # teeth
        pic.dot(s * .5 + dx * (1 - .3 * squeeze), 19 + abs(dx) * .3, 'W')
    pic.dot(s * .5 - 2, 7, 'Y')
    pic.dot(s * .5 + 2, 7.5, 'Y')
    if wounded:
        wound(pic, (-2, 10), 2.4, seed=5, drip=3)
    return pic.outline()


def claw(i):
    """Three bone fingers that open and close, 4 images."""
    pic = Picture(20, 20, (10, 4))
    spread = [0, .5, 1, .5][i]
    pic.ball((0, 1), 2.5, 2.2, 'dsW')
    for side in (-1, 0, 1):
        a = math.radians(90 + side * (20 + 25 * spread))
        tip = (math.cos(a) * 8, math.sin(a) * 8)
        knuckle = mix((0, 2), tip, .5)
        pic.limb([(0, 2), knuckle, tip], [1.2, 1.0, .6], 'dsW')
    return pic.outline()


def hose():
    pic = Picture(7, 1, (3, 0))
    for dx, c in zip(range(-2, 3), 'kdsdk'):
        pic.dot(dx, 0, c)
    return pic


def ceiling_splat():
    """Torn roots and blood left on the ceiling, 22 px above the splat's origin (the hanger's teeth line)."""
    pic = Picture(28, 36, (14, 33))
    pic.fill((abs(pic.x) < 7) & (pic.y > -24) & (pic.y < -21), 'r')
    pic.fill((abs(pic.x) < 5) & (pic.y > -22) & (pic.y < -20), 'R', .5)
    for dx, n in ((-4, 5), (-1, 8), (3, 4), (5, 6)):
        pic.line((dx, -21), (dx + .5, -21 + n), 'r')
    pic.dot(-1, -12, 'R')
    return pic


def wall_hanger(open_=0.0, t=0.0, wounded=False, tongue=False):
    """Facing right, its back on a wall to its left; open_: 0..1 the maw opening."""
    pic = Picture(36, 36, (20, 18))
    s = math.sin(t * math.tau)
    for k, (dy, r) in enumerate(((-7, 5), (0, 7), (7, 5))):                 # armour plates
        pic.ball((-9 + abs(dy) * .15, dy), 4 + k % 2, r, 'knnY')
    pic.ball((-4, 0), 5.5 + .6 * open_, 6 + .5 * s, 'nnY')                   # the fleshy neck
    pic.ball((0, 0), 3.2, 2.2 + 2.8 * open_, 'kr')                           # the maw
    n = 6
    for i in range(n):
        a = i / n * math.tau
        pic.dot(.8 + 2.6 * math.cos(a), (1.6 + 2.6 * open_) * math.sin(a), 'W')
    if tongue:
        pic.ball((1.5, 0), 2, 1.4, 'RM')
    eye = (-6, -6 + .5 * s)
    pic.ball(eye, 2, 2, 'kY', edge=False)
    pic.dot(eye[0] + .5 + open_, eye[1], 'k')
    if wounded:
        wound(pic, (-8, 3), 2.4, seed=9, drip=2)
        pic.dot(eye[0] - 1, eye[1] + 1, 'r')
    return pic.outline()


def wall_splat():
    """Plates and blood left on the wall behind where the hanger sat; the origin is its old feet line."""
    pic = Picture(32, 34, (20, 30))
    pic.fill(((pic.x + 12) ** 2 / 16 + (pic.y + 10) ** 2 / 60 < 1), 'r')
    pic.fill(((pic.x + 12) ** 2 / 8 + (pic.y + 10) ** 2 / 30 < 1), 'n', .5)
    for dy, n in ((-8, 5), (-5, 6), (-3, 2)):
        pic.line((-9, dy), (-9, dy + n), 'r')
    return pic


def tongue_start(i):
    pic = Picture(20, 10, (4, 5))
    pic.limb([(0, 0), (2 + 3 * i, 0)], [1.6, 1.3], 'rRM')
    return pic.outline()


def tongue():
    """One px long: the game stretches it to the tongue's length."""
    pic = Picture(1, 5, (0, 2))
    for dy, c in zip(range(-2, 3), 'kRMRk'):
        pic.dot(0, dy, c)
    return pic


def tongue_tip():
    pic = Picture(14, 14, (4, 7))
    pic.limb([(0, 0), (3, -2), (6, -3)], [1.4, 1.0, .6], 'RM')
    pic.limb([(0, 0), (3, 2), (6, 3)], [1.4, 1.0, .6], 'RM')
    return pic.outline()


C_BOX = (-7, 0, 7, 22)
W_BOX = (-14, -11, 2, 11)


def sprites():
    for w in (False, True):
        sfx = '_w' if w else ''
        yield Sprite('spr_c_hanger_idle' + sfx, [c_hanger(i / 4, 0, w) for i in range(4)], box=C_BOX)
        yield Sprite('spr_c_hanger_attack' + sfx, [c_hanger(0, k, w) for k in (.3, .8, 1, .9, .6, .2)], box=C_BOX)
        yield Sprite('spr_wall_hanger_idle' + sfx, [wall_hanger(0, i / 2, w) for i in range(2)], box=W_BOX)
        # Seven images: the maw gapes wider and wider; the last holds it open round the tongue.
        yield Sprite('spr_wall_hanger_attack' + sfx,
                     [wall_hanger(k / 6, 0, w, tongue=k == 6) for k in range(7)], box=W_BOX)
    yield Sprite('spr_c_hanger_claw', [claw(i) for i in range(4)], box=(-6, -2, 6, 8))
    yield Sprite('spr_c_hanger_hose', [hose()], bleed=True)
    yield Sprite('spr_c_hanger_splat', [ceiling_splat()], box=(-8, -26, 8, 0))
    yield Sprite('spr_wall_hanger_splat', [wall_splat()], box=(-16, -20, 0, 0))
    yield Sprite('spr_wall_hanger_tongue_start', [tongue_start(i) for i in range(3)], box=(0, -2, 8, 2))
    yield Sprite('spr_wall_hanger_tongue', [tongue()], box=(0, -2, 1, 3), bleed=True)
    yield Sprite('spr_wall_hanger_tongue_tip', [tongue_tip()])
