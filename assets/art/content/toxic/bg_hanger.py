"""The works' hanger: a flayed, swollen carcass hung from a rusted meat hook on the wall over a door. Its ribs
show through grey-pink hide, its arms dangle in strips, and its head, pulled out of the chest on a long neck,
ends in a lipless jaw full of teeth. Facing right it looks right; its left looks are its mirror. It winds back its
arm to tear a bone out of its own chest and hurl it (12 images at 5 steps), and it lunges to bite (6 images).

Its origin is the middle of its body, 16 px below the hook. The bone is a spinning femur; the remains are torn
hide, hook and blood left on the wall, with their bottom on the origin line.
"""
import math

from mkart import Picture, Sprite, mirrored, wound


def hanger(sway=0.0, wind=0.0, throw=0.0, jaw=0.0, lunge=0.0, turn=1.0, wounded=False):
    """Facing right. sway -1..1 the idle swing; wind 0..1 the arm drawn back; throw 0..1 the arm flung forward;
    jaw 0..1 open; lunge 0..1 the head thrust forward; turn 0..1 from facing away (0) to facing right (1)."""
    pic = Picture(44, 48, (22, 24))
    s = sway
    pic.line((0, -22), (0, -17), 'd')                                        # the chain
    pic.limb([(0, -17), (1.5, -14), (0, -12)], [1.2, 1.2, 1], 'nds')          # the hook through its back
    body = (s * .8, -1)
    pic.ball(body, 7.5, 10, 'krrM')                                          # the swollen torso
    for k in range(4):                                                       # ribs through the hide
        yy = -6 + 3 * k
        pic.line((body[0] - 5, yy), (body[0] + 4, yy + 1), 's' if k % 2 else 'M')
    pic.ball((body[0] - 1, 8), 5, 3.5, 'krM')                                # the belly sac
    face = 2 * turn - 1
    # The far arm hangs behind; the near one winds back and throws.
    pic.limb([(body[0] - 4, -5), (body[0] - 6 + s, 4), (body[0] - 5 + s, 13)], [1.6, 1.3, 1], 'krM')
    a = math.radians(-40 - 120 * wind + 200 * throw)
    shoulder = (body[0] + 4, -6)
    elbow = (shoulder[0] + 6 * math.sin(a + .6), shoulder[1] + 6 * math.cos(a + .6))
    hand = (elbow[0] + 6 * math.sin(a), elbow[1] + 6 * math.cos(a))
    pic.limb([shoulder, elbow, hand], [1.8, 1.4, 1.1], 'krM')
    if wind > .3 and throw < .5:
        pic.limb([hand, (hand[0] + 2, hand[1] - 3)], [1, 1], 'sW')          # the bone in its fist
    for dx in (-1, 1, 3):                                                    # claws
        pic.dot(hand[0] + dx * .6, hand[1] + 1.5, 'W')
    # The neck and head, thrust towards the hero.
    reach = 4 + 6 * lunge
    neck = (body[0] + face * 2, -10)
    head = (body[0] + face * reach, -12 + 3 * lunge)
    pic.limb([neck, head], [2.4, 3], 'krM')
    pic.ball(head, 4.2, 3.6, 'krrM')
    jx = head[0] + face * 3
    pic.ball((jx, head[1] + 1.5), 2.5, 1 + 2.5 * jaw, 'kr', edge=False)      # the gaping maw
    for i in range(3):
        pic.dot(jx - 1.5 + i * 1.2, head[1] + .5, 'W')
        pic.dot(jx - 1.5 + i * 1.2, head[1] + 2 + 2.5 * jaw, 'W')
    if turn > .3:
        pic.dot(head[0] + face * .5, head[1] - 2, 'Y')                       # its one milky eye
    pic.limb([(body[0] - 2, 9), (body[0] - 3 + s, 18)], [1.2, .6], 'kr')     # a strip of hide hanging loose
    pic.limb([(body[0] + 2, 10), (body[0] + 3 + s * 1.2, 21)], [1.1, .5], 'kr')
    if wounded:
        wound(pic, (body[0] + 1, -2), 3, seed=2, drip=4)
        wound(pic, (head[0], head[1] - 1), 1.6, seed=5, drip=2)
    return pic.outline()


def left(pic):
    return mirrored(pic)


def idle(i, w=False):
    return hanger(sway=math.sin(i / 4 * math.tau), wounded=w)


def throwing(i, w=False):
    # 12 images: winding back over 7, the fling at image 10 (the bones leave at step 55), then the recoil.
    wind = min(1, i / 7)
    throw = 0 if i < 9 else min(1, (i - 8) / 2)
    return hanger(wind=wind, throw=throw, jaw=.8 if 8 <= i <= 10 else .2, lunge=.3 if i >= 9 else 0, wounded=w)


def biting(i, w=False):
    jaw = [.3, .8, 1, .1, .4, .1][i]
    lunge = [.3, .8, 1, 1, .5, .2][i]
    return hanger(jaw=jaw, lunge=lunge, wounded=w)


def bone(i):
    pic = Picture(14, 14, (7, 7))
    a = i / 4 * math.pi
    d = (3.5 * math.cos(a), 3.5 * math.sin(a))
    pic.limb([(-d[0], -d[1]), (d[0], d[1])], [1, 1], 'sW')
    for e in (-1, 1):
        pic.ball((e * d[0], e * d[1]), 1.6, 1.6, 'sW', edge=False)
    pic.dot(d[0], d[1], 'r')
    return pic.outline()


def remains():
    pic = Picture(28, 42, (14, 37))
    pic.line((0, -35), (0, -30), 'd')
    pic.limb([(0, -30), (1.5, -27), (0, -25)], [1.2, 1.2, 1], 'nds')
    pic.ball((0, -22), 6, 4, 'kr', edge=False)                               # the torn hide left on the hook
    for dx, n in ((-4, 14), (-1, 20), (2, 10), (5, 17)):
        pic.line((dx, -20), (dx + .5, -20 + n), 'r')                          # blood runs down the wall
    pic.fill((abs(pic.x) < 7) & (pic.y > -2) & (pic.y < 0), 'r', .7)
    return pic


def sprites():
    box = (-10, -14, 10, 14)
    yield Sprite('spr_bg_hanger_idle', [idle(i) for i in range(4)], box=box, rate=2.5)
    yield Sprite('spr_bg_hanger_idle_w', [idle(i, True) for i in range(4)], box=box, rate=2.5)
    yield Sprite('spr_bg_hanger_idle_l', [left(idle(i)) for i in range(4)], box=box, rate=2.5)
    yield Sprite('spr_bg_hanger_idle_lw', [left(idle(i, True)) for i in range(4)], box=box, rate=2.5)
    yield Sprite('spr_bg_hanger_throw', [throwing(i) for i in range(12)], box=box, rate=12)
    yield Sprite('spr_bg_hanger_throw_w', [throwing(i, True) for i in range(12)], box=box, rate=12)
    yield Sprite('spr_bg_hanger_throw_l', [left(throwing(i)) for i in range(12)], box=box, rate=12)
    yield Sprite('spr_bg_hanger_throw_lw', [left(throwing(i, True)) for i in range(12)], box=box, rate=12)
    # Image 0 half turned to the left, image 1 half turned to the right.
    yield Sprite('spr_bg_hanger_turn', [left(hanger(turn=.6)), hanger(turn=.6)], box=box, rate=7.5)
    yield Sprite('spr_bg_hanger_turn_w', [left(hanger(turn=.6, wounded=True)), hanger(turn=.6, wounded=True)],
                 box=box, rate=7.5)
    yield Sprite('spr_bg_hanger_bite', [biting(i) for i in range(6)], box=box, rate=12)
    yield Sprite('spr_bg_hanger_bite_w', [biting(i, True) for i in range(6)], box=box, rate=12)
    yield Sprite('spr_bg_hanger_shot', [bone(i) for i in range(4)], box=(-4, -4, 4, 4), rate=7.5)
    yield Sprite('spr_bg_hanger_corpse', [remains()], box=(-10, -30, 10, 0))
