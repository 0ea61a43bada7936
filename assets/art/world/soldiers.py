"""The hero's allies on the wall: a machine-gunner behind his mounted gun, a sniper lying on sandbags and a radio
operator at his set. Frames 0 and 1 are idle, the rest the action. Each origin is where its logic reads it:
the gunner's and the sniper's at the height of the barrel, the gunner's at his muzzle and the sniper's 48 px
behind his."""
import math

from mkart import Picture, Sprite

UNIFORM, SKIN, HELMET = 'gG', 'nR', 'dg'


def soldier_upper(p, x, y, breath, arm_to, helmet=True):
    """Torso, head and helmet of a soldier whose shoulders are at (x, y); arm_to is where his hands are."""
    p.cloth([(x - 5, y - 1), (x + 4, y - 1), (x + 5, y + 11), (x - 5, y + 11)], UNIFORM, folds=1)
    p.ball((x, y - 5 + breath), 3.3, 3.4, SKIN, edge=False)
    if helmet:
        p.ball((x, y - 7 + breath), 4.2, 2.6, HELMET, edge=False)
        p.box(x - 5, y - 7 + breath, 10, 1.5, 'd')
    p.dot(x + 2, y - 5 + breath, 'k')
    p.limb([(x + 1, y + 1), (x + 4, y + 6), arm_to], [1.7, 1.5, 1.3], UNIFORM)


def legs(p, x, y, kneel=False):
    if kneel:
        p.limb([(x - 2, y), (x - 5, y + 7), (x + 2, y + 8)], [2, 1.8, 1.6], UNIFORM)
        p.limb([(x + 2, y), (x + 6, y + 3), (x + 6, y + 9)], [2, 1.8, 1.6], UNIFORM)
        p.box(x - 6, y + 8, 4, 2, 'k')
    else:
        p.limb([(x - 2, y), (x - 2, y + 9)], [2, 1.7], UNIFORM)
        p.limb([(x + 2, y), (x + 3, y + 9)], [2, 1.7], UNIFORM)
        p.box(x - 4, y + 8, 4, 2, 'k')
        p.box(x + 1, y + 8, 4, 2, 'k')


def minigun(frame):
    """Origin at the muzzle; the gunner kneels behind the gun on its tripod, firing frames shake and flash."""
    p = Picture(72, 52, (62, 28))
    firing = frame >= 2
    kick = (1 if frame % 2 else -1) if firing else 0
    breath = 1 if frame == 1 else 0
    gx = -30 + kick
    p.line((gx + 4, 3), (gx - 2, 17), 'd')                # tripod
    p.line((gx + 4, 3), (gx + 10, 17), 'd')
    legs(p, gx - 16, 4, kneel=True)
    soldier_upper(p, gx - 14, -8, breath, (gx - 1, 0))
    p.box(gx - 4, -3, 34 - kick, 4, 'd')                  # the barrels
    p.box(gx - 4, -2, 34 - kick, 1, 's')
    p.box(gx - 6, -5, 10, 8, 'k')
    p.box(gx - 5, -4, 8, 6, 'd')
    p.box(gx - 2, 2, 5, 5, 'n')                           # ammunition box
    p.outline()
    if firing and frame % 2 == 0:
        for a in (-20, 0, 20):
            r = math.radians(a)
            p.line((0, 0), (3 * math.cos(r), 3 * math.sin(r)), 'Y')
        p.dot(0, 0, 'W')
    return p


def sniper(frame):
    """Prone on sandbags, the rifle's muzzle 48 px ahead of the origin; the shot kicks the rifle back."""
    p = Picture(64, 30, (4, 16))
    recoil = {2: -2, 3: -1}.get(frame, 0)
    breath = 1 if frame == 1 else 0
    for i in range(3):                                     # sandbags
        p.ball((28 + 6 * i, 6), 4, 2.6, 'ns', edge=True)
    p.limb([(2, 8), (12, 7), (22, 6)], [2.2, 2.4, 3.2], UNIFORM)           # legs and hips
    p.cloth([(20, 2), (32, 1), (34, 8), (20, 9)], UNIFORM)
    p.ball((36 + recoil, -1 + breath), 3, 3, SKIN, edge=False)
    p.ball((36 + recoil, -3 + breath), 3.8, 2.2, HELMET, edge=False)
    p.limb([(32, 3), (38 + recoil, 3)], [1.5, 1.3], UNIFORM)
    p.box(30 + recoil, -1, 18, 2, 'd')                     # rifle
    p.box(30 + recoil, -1, 18, 1, 's')
    p.box(36 + recoil, -4, 5, 2, 'k')                      # scope
    p.dot(40 + recoil, -3, 'C')
    p.outline()
    if frame == 2:
        p.line((47, -1), (51, -3), 'Y')
        p.line((47, 0), (52, 0), 'W')
        p.line((47, 0), (51, 2), 'Y')
    return p


def radio(frame):
    """Sitting on a crate, headphones on, writing on a pad beside the set in his frames 2 and on."""
    p = Picture(48, 48, (22, 26))
    writing = frame >= 2
    p.box(-10, 6, 14, 10, 'n')                             # crate
    p.line((-10, 6), (4, 16), 'k')
    p.box(6, 2, 12, 12, 'd')                               # the set
    p.box(8, 4, 8, 3, 'g')
    p.dot(9 + (frame % 3), 5, 'G')
    p.line((15, 2), (17, -12), 's')                        # aerial
    p.dot(17, -13, 'R' if frame % 2 else 'r')
    legs(p, -3, 6, kneel=True)
    hand = (6, 4 + (frame - 2) % 2) if writing else (3, 7)
    soldier_upper(p, -3, -6, 1 if frame == 1 else 0, hand, helmet=False)
    p.limb([(-6, -11), (-3, -13), (0, -11)], [0.6, 0.6, 0.6], 'd')          # headphones
    p.dot(-6, -8, 'k')
    p.outline()
    if writing:
        p.box(4, 6, 4, 1, 'W')
        p.dot(5 + (frame - 2), 5, 'k')
    return p


def sprites():
    yield Sprite('spr_soldier_minigun', [minigun(i) for i in range(6)], rate=1)
    yield Sprite('spr_soldier_sniper', [sniper(i) for i in range(5)], rate=1)
    yield Sprite('spr_soldier_radio', [radio(i) for i in range(5)], rate=1)
