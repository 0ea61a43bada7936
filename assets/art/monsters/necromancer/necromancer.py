"""The necromancer: a hunched, floating grave-caller in a heavy black cowl and a cloak of grey burial
cloth, a ribcage of bones strung across its chest, a deer skull for a face and cyan soul-fire in its eyes
and its raised claw. Below the hem hang rags, never feet. Its summons: a rotting corpse that claws its way
up out of the floor, and a flying skull in cyan flame.

Two views: front (hood square on, both arms out) and three-quarter (turned along the facing). The cast is
twelve images; the summon comes at image 7. Brought down, it falls (one image) and lies in a heap.
The origin is the centre of its chest; the box covers the body, not the rags.
"""
import math

from mkart import Picture, Sprite, fire, smoke, turned

BOX = (-7, -13, 8, 10)
CLOAK = 'kdds'
SOUL = 'cCW'

SKULL_FRONT = '''
s.....s
.s...s.
.kWWWk.
kWcWcWk
kWkWkWk
.kWWWk.
..kWk..'''

SKULL_SIDE = '''
..s....
...s...
.kWWWk.
kWWcWWk
kWWkWWWk
.kWWWkk.
..kWk...'''


def figure(pic, t, side, raise_=0.0, glow=0.0):
    bob = math.sin(t * math.tau) * 1.2
    sway = math.sin(t * math.tau + .7)
    # Rags below the hem.
    for k, dx in enumerate((-5, -1, 3, 6)):
        pic.limb([(dx, 7 + bob), (dx + sway * .8 - side * 2, 12 + bob), (dx + sway * 1.5 - side * 4, 15 + 2 * math.sin(t * math.tau * 2 + k))],
                 [2.0, 1.4, .5], 'kd')
    # The cloak: broad at the shoulders, hunched.
    pts = [(-7, -7 + bob), (7 + side, -8 + bob), (9 + side, 3 + bob), (7, 9 + bob), (-7 - side * 2, 9 + bob), (-9 - side * 2, 1 + bob)]
    pic.cloth(pts, CLOAK, folds=3, phase=sway)
    # The strung ribs across the chest.
    for k in range(3):
        y = -4 + 2.5 * k + bob
        pic.line((-3 + side, y), (3 + side, y + .5), 'W')
    pic.line((side, -5 + bob), (side, 3 + bob), 's')
    # Arms: the casting claw rises.
    if not side:
        for s in (-1, 1):
            ha = (s * (9 + 2 * raise_), -1 + bob - 10 * raise_)
            pic.limb([(s * 6, -5 + bob), (s * 8, -1 + bob - 3 * raise_), ha], [2.3, 1.8, 1.2], 'kdd')
            pic.line(ha, (ha[0] + s * 2, ha[1] - 1.5), 'W')
            if glow:
                pic.ball((ha[0] + s, ha[1] - 2), 1 + 2.5 * glow, 1 + 2.5 * glow, SOUL, edge=False)
    else:
        pic.limb([(-4, -5 + bob), (-7, 0 + bob), (-5, 4 + bob)], [2.2, 1.8, 1.4], 'kd')
        ha = (10 + 2 * raise_, 1 + bob - 12 * raise_)
        pic.limb([(5, -5 + bob), (8, -1 + bob - 4 * raise_), ha], [2.3, 1.8, 1.2], 'kdd')
        pic.line(ha, (ha[0] + 2.5, ha[1] - 1), 'W')
        if glow:
            pic.ball((ha[0] + 1, ha[1] - 2), 1 + 2.5 * glow, 1 + 2.5 * glow, SOUL, edge=False)
    # The cowl and the deer skull peering from it.
    hx = 0 if not side else 3
    pic.ball((hx, -11 + bob), 5.5, 5, 'kkd')
    pic.stamp(SKULL_FRONT if not side else SKULL_SIDE, hx - 3, -15 + bob)
    for s in (-1, 1):  # antlers out of the cowl
        base = (hx + s * 3, -15 + bob)
        pic.line(base, (base[0] + s * 3, base[1] - 4), 's')
        pic.line((base[0] + s * 2, base[1] - 3), (base[0] + s * 1, base[1] - 6), 's')
        pic.line((base[0] + s * 3, base[1] - 4), (base[0] + s * 5, base[1] - 6), 'W')
    if glow > .5:
        pic.stamp('..C.C..', hx - 3, -13 + bob)
    return pic


def necro(t, side, **pose):
    pic = Picture(56, 56, (28, 30))
    figure(pic, t, side, **pose)
    return pic.outline()


def cast(side, n=12):
    frames = []
    for i in range(n):
        if i < 7:
            r = i / 6
            frames.append(necro(i / 12, side, raise_=r, glow=.3 + .5 * r))
        elif i == 7:
            frames.append(necro(.6, side, raise_=.6, glow=1))
        else:
            r = 1 - (i - 7) / 4
            frames.append(necro(.6 + i / 24, side, raise_=.5 * r, glow=.5 * r))
    return frames


def fall():
    """Knocked out of the air: tilted back, arms flung up."""
    return tilt(necro(.25, 1, raise_=.8))


def tilt(pic):
    """The whole figure leaning back: each row shifted back the more, the higher it lies."""
    out = Picture(*pic.size, pic.origin)
    out.px = pic.px.copy()
    h = pic.px.shape[0]
    for row in range(h):
        shift = int((pic.origin[1] - row) * .35)
        out.px[row] = 255
        src = pic.px[row]
        if shift > 0:
            out.px[row, :-shift] = src[shift:]
        elif shift < 0:
            out.px[row, -shift:] = src[:shift]
        else:
            out.px[row] = src
    return out


def heap(t):
    """Brought down: slumped on the floor in a pool of its cloak, hunched over, the antlered skull bowed to
    the ground and one claw propped on the floor, the soul-fire in its eyes guttering. The origin stays where
    it was in flight; the floor is 10 px below it."""
    pic = Picture(56, 56, (28, 30))
    breathe = math.sin(t * math.tau) * .6
    pic.cloth([(-12, 10), (-9, 3), (-5, -3 + breathe), (3, -6 + breathe), (9, -2), (12, 4), (13, 10)], CLOAK, folds=3, phase=t * 6)
    for k in range(3):  # the ribs, sagging
        pic.line((-2 + k * 2, -2 + k * 2 + breathe), (2 + k * 2, k * 2 + breathe), 'W')
    pic.limb([(7, 0), (11, 5), (13, 9)], [2.0, 1.6, 1.2], 'kdd')
    pic.line((13, 9), (16, 9), 'W')
    pic.ball((8, -4 + breathe), 4.5, 4, 'kkd')
    pic.stamp(SKULL_SIDE, 6, -6 + breathe)
    for s in (-1, 1):
        base = (9 + s * 2, -7 + breathe)
        pic.line(base, (base[0] + s * 2 - 2, base[1] - 3), 's')
        pic.line((base[0] + s * 2 - 2, base[1] - 3), (base[0] + s * 3 - 3, base[1] - 5), 'W')
    pic.dot(10, -3 + breathe, 'C' if t < .5 else 'c')
    return pic.outline()


def corpse_walk(t, rising=None):
    """The summoned walker, feet 16 px below its origin: green rotten skin, torn brown rags, arms out."""
    pic = Picture(40, 52, (20, 30))
    a = t * math.tau
    for s, ph in ((-1, .5), (1, 0)):
        fx = 3 * math.cos(a + ph * math.tau)
        lift = max(0, math.sin(a + ph * math.tau)) * 2
        pic.limb([(0, 4), (fx * .5 + 1, 10), (fx, 16 - .7 - lift)], [2.0, 1.6, 1.3], 'kgg' if s < 0 else 'gGG')
    pic.cloth([(-4, -6), (4, -7), (5, 4), (2, 6), (-1, 4), (-4, 6)], 'knn', folds=2)
    for s in (-1, 1):
        pic.limb([(1, -5), (5, -4 + s), (10, -5 + s * .5 + math.sin(a) * .6)], [1.6, 1.3, 1.0], 'gG' if s > 0 else 'kg')
    pic.ball((2, -10), 3.3, 3.5, 'kgG')
    pic.stamp('k.k .r.', 2, -11)
    pic.stamp('kWk', 3, -8)
    return pic.outline()


def corpse_rise(i, n=8):
    """Clawing up out of the floor: a hand, an arm, the head, the shoulders, the whole body."""
    t = (i + 1) / n
    body = corpse_walk(0)
    out = Picture(*body.size, body.origin)
    out.px = body.px.copy()
    # the body sunk into the floor, coming up a little more each image
    drop = int(round(30 * (1 - t)))
    if drop:
        out.px[drop:] = out.px[:-drop].copy()
        out.px[:drop] = 255
    out.px[out.y > 16.5] = 255
    dirt = Picture(*body.size, body.origin)
    for k in range(5):
        dirt.dot(-6 + 3 * k, 15 - (k % 2), 'n')
        dirt.dot(-5 + 3 * k, 16 - ((k + 1) % 2), 'd')
    dirt.put(out, 0, 0)
    return dirt


def skull_fly(t):
    pic = Picture(40, 32, (24, 16))
    flame = fire(t, width=8, height=12, ramp='bcCW', seed=3)
    pic.put(turned(flame, 1), -8, 1)
    pic.ball((0, 0), 4.2, 3.8, 'sWW')
    pic.stamp('kc.kc .kkk. ..k.k', -2, -1)
    return pic.outline()


def skull_rise(i, n=6):
    t = (i + 1) / n
    pic = Picture(40, 32, (24, 16))
    pic.put(smoke(1 - t, size=6, ramp='bcC', seed=i), 0, 4)
    if t > .3:
        sk = skull_fly(i / n)
        sk.px[(sk.solid()) & (sk.bayer > t)] = 255
        pic.put(sk, 0, 0)
    return pic


def sprites():
    for side, tag in ((0, ''), (1, '34')):
        yield Sprite(f'spr_necromancer_hover{tag}', [necro(i / 8, side) for i in range(8)], box=BOX, rate=8)
        yield Sprite(f'spr_necromancer_cast{tag}', cast(side), box=BOX, rate=10)
    yield Sprite('spr_necromancer_fall', [fall()], box=BOX)
    yield Sprite('spr_necromancer_lie', [heap(i / 4) for i in range(4)], box=(-11, -8, 13, 10), rate=4)
    yield Sprite('spr_necro_summon_appear', [corpse_rise(i) for i in range(8)], box=(-5, -13, 6, 16), rate=6)
    yield Sprite('spr_necro_summon_move', [corpse_walk(i / 8) for i in range(8)], box=(-5, -13, 6, 16), rate=8)
    yield Sprite('spr_necro_summon2_appear', [skull_rise(i) for i in range(6)], box=(-5, -5, 5, 5), rate=8)
    yield Sprite('spr_necro_summon2_move', [skull_fly(i / 6) for i in range(6)], box=(-5, -5, 5, 5), rate=8)
