"""The graveyard's bone works: a wall of skulls and long bones packed in grave earth, the boneguard turrets (a
great horned skull on a stack of vertebrae, its jaw gaping to spit) and the heap of bones they rise out of, and
the slow green fireball that the turrets and the wall wards spit.

A boneguard's origin is the middle of its skull; its mouth opens 10 px ahead and 5 px below it, where the shot
leaves, and the stack stands 14 px below. Each of the four kinds tilts its skull toward the height it aims at.
"""
import math

from mkart import Picture, Sprite, ink, noise

BONE = 'dsW'
OLD_BONE = 'nsW'


def skull(pic, cx, cy, tilt, jaw, glow=0.0):
    """A horned skull seen from the side, looking ahead and tilted by `tilt` degrees (up positive)."""
    a = math.radians(-tilt)
    rot = lambda px, py: (cx + px * math.cos(a) - py * math.sin(a), cy + px * math.sin(a) + py * math.cos(a))
    pic.limb([rot(-4, -5), rot(-8, -9), rot(-7, -12)], [1.6, 1.1, .5], 'nsW')          # the horn
    pic.ball(rot(0, -1), 6, 5, BONE, dither=.3)
    pic.limb([rot(3, 1), rot(8, 2)], [3, 2.4], BONE)                                     # the snout
    eye = rot(2, -2)
    pic.ball(eye, 1.8, 1.6, 'k', edge=False)
    pic.dot(*eye, 'G' if glow > .3 else 'g')
    pic.dot(*rot(7, 0), 'k')                                                             # the nose
    open_ = 1 + 4 * jaw
    pic.limb([rot(1, 3 + open_ * .4), rot(8, 4 + open_)], [1.6, 1.2], 'dsW')              # the lower jaw
    for i in range(3):
        pic.dot(*rot(4 + 1.6 * i, 3.2), 'W')
    if jaw > .3:
        pic.limb([rot(3, 3.5), rot(8, 3.5 + open_ * .6)], [1.2, 1], 'gGW', edge=False)   # fire in the throat
    pic.dot(*rot(-3, -4), 'W')


def boneguard(tilt, jaw, glow=0.0):
    pic = Picture(36, 36, (16, 16))
    for i in range(4):                                                                  # the vertebrae
        y = 4 + 3 * i
        pic.ball((-1 + (i % 2) * .5, y), 3.6 - i * .1, 1.5, OLD_BONE)
        pic.dot(-4, y, 'k')
    pic.ball((-1, 13), 6, 1.8, 'kdn', dither=.5)                                       # its footing of earth
    skull(pic, 0, 0, tilt, jaw, glow)
    return pic.outline()


def attack(tilt):
    """Six images: the jaw gapes wider and the eyes kindle; the shot leaves on the last."""
    return [boneguard(tilt, i / 5, glow=i / 5) for i in range(6)]


def heap(t):
    """The heap of bones: it stirs and heaves, its loose bones tumbling off, the stack of vertebrae pushes up
    out of it and the skull comes up on top."""
    pic = Picture(36, 36, (16, 16))
    pic.ball((-1, 13), 7 + t, 2.2 + 1.4 * min(1, 2 * t), 'kdn', dither=.5)
    for i in range(5):
        # The loose bones on top roll and slide off as the heap heaves under them.
        a = i * 1.3 + t * 5
        rise = (i % 2) + 1.5 * math.sin(t * math.pi * 3 + i)
        x0 = -6 + 3 * i + (i - 2) * 1.5 * t
        pic.limb([(x0, 13 - rise), (x0 + 2 + math.cos(a) * 2, 11 - (i % 3) - rise + math.sin(a))], [.8, .8], 'sW')
    n = int(2 + 3 * t)
    for i in range(n):
        y = 13 - 3 * i * t
        if y < 11:
            pic.ball((-1 + (i % 2), y), 3.6, 1.5, OLD_BONE)
    if t > .35:
        skull(pic, 0, 13 - 13 * (t - .35) / .65, 0, 0)
    return pic.outline()


def wall(variant):
    """Two tiles wide, three high: skulls and long bones laid in courses and packed in dark grave earth, the
    skulls' sockets black, a lip of bone along the top. Each course is set off from the one below it."""
    pic = Picture(32, 48, (0, 0))
    pic.box(-1, -1, 34, 50, 'k')
    pic.box(-1, -1, 34, 50, 'd', density=.15)
    rnd = noise((48, 32), 11 + variant)
    for row, y in enumerate(range(5, 48, 8)):
        shift = (row * 5 + variant * 3) % 10
        for k, x in enumerate(range(-6 + shift, 34, 10)):
            kind = (row * 2 + k + variant) % 3
            ramp = OLD_BONE if (row + k) % 4 == 0 else BONE
            if kind == 0:
                # A skull, face out: the brow lit, two sockets and the nose hole black, the jaw a shade darker.
                pic.ball((x + 4, y), 3.6, 3.2, 'sW' if ramp == BONE else 'ns', edge=False)
                pic.box(x + 2, y + 3, 5, 1, 'd')
                pic.box(x + 1.5, y - 1, 2, 2, 'k'), pic.box(x + 4.5, y - 1, 2, 2, 'k')
                pic.dot(x + 4, y + 1.5, 'k')
            else:
                # Long bones laid end on, their knobbed ends toward us, two to a course.
                for dy in (-2, 1.5):
                    pic.limb([(x, y + dy), (x + 8, y + dy)], [1.2, 1.0], ramp)
                    pic.ball((x, y + dy), 1.4, 1.3, ramp, edge=False)
                    pic.ball((x + 8, y + dy), 1.4, 1.3, ramp, edge=False)
    pic.outline()
    pic.box(-1, -1, 34, 3, 's')
    pic.box(-1, -1, 34, 1, 'W', density=.5)
    pic.box(-1, 2, 34, 1, 'd')
    pic.px[(rnd < .03) & (pic.px == 0)] = ink('g')  # a few dim embers of grave-light between the bones
    return pic


def fireball(i):
    """A green fireball heading right (the game turns it along its heading), its tail flickering."""
    pic = Picture(20, 14, (12, 7))
    a = i / 4 * math.tau
    pic.limb([(-8, math.sin(a)), (-4, 0), (0, 0)], [.8, 1.8, 2.6], 'gGW', edge=False)
    pic.ball((0, 0), 2.8, 2.6, 'GW')
    pic.dot(1, -1, 'W')
    return pic.outline()


def sprites():
    for name, tilt in (('h', 28), ('l', -28), ('mh', 10), ('ml', -10)):
        yield Sprite(f'spr_boneguard_{name}', attack(tilt), box=(-7, -7, 9, 15), rate=12)
    yield Sprite('spr_boneguard_appear', [heap(i / 7) for i in range(8)], box=(-7, -7, 9, 15), rate=12)
    yield Sprite('spr_bone_wall', [wall(0), wall(1)], box=(0, 0, 32, 48), mask='box', rate=1, bleed=True)
    yield Sprite('spr_skull_ward_fireball', [fireball(i) for i in range(4)], box=(-3, -3, 3, 3), mask='ellipse', rate=15)
