"""Pickups: silver coins and gold pieces that glint, the sparkle over them, loot boxes that shake now and then,
the wandering soul and the map scroll. A loot box's origin is its top-left corner's height at its middle, because
the platform it carries is laid at the height of its origin."""
import math

from mkart import Picture, Sprite

ONE = 60  # a rate of 60 frames a second: an image speed is then frames per step


def coin(turn, glint):
    """A silver coin turning on its edge: `turn` 0..1 is its half-turn, `glint` the column of the shine or None."""
    pic = Picture(14, 14, (7, 7))
    w = max(1.0, 4.0 * abs(math.cos(turn * math.pi)))
    pic.ball((0, 0), w, 4, 'dsW')
    if w > 2:
        pic.ball((0, 0), w - 1.5, 2.5, 's', edge=False)
        pic.dot(0, 0, 'd')
    if glint is not None and w > 1.5:
        pic.line((glint - 1, -2), (glint + 1, 2), 'W')
    return pic.outline()


def gold(size, glint):
    """A gold piece: a cut stone that grows with its worth, with a glint that runs over its face."""
    pic = Picture(16, 16, (8, 8))
    r = 2.5 + size
    pic.ball((0, 0), r, r * 0.9, 'nY')
    pic.line((-r + 1, 0), (0, -r + 1), 'Y')
    pic.dot(-1, -1, 'W')
    if glint is not None:
        pic.line((glint - 1, -r + 1), (glint + 1, r - 1), 'W')
    return pic.outline()


def sparkle(t):
    """A four-pointed star that opens and closes."""
    pic = Picture(11, 11, (5, 5))
    arm = [1, 2, 4, 2][t]
    pic.line((-arm, 0), (arm, 0), 'W')
    pic.line((0, -arm), (0, arm), 'W')
    if arm > 2:
        pic.dot(0, 0, 'Y')
    return pic


def crate(shake, wood='nY', band='ds'):
    """A crate 32 wide and 24 high, nudged `shake` px sideways as it rattles."""
    pic = Picture(38, 28, (19, 1))
    x0 = -16 + shake
    pic.box(x0 + .5, .5, 31, 23, wood[0])
    for yy in (4, 10, 16):
        pic.line((x0 + 2, yy), (x0 + 29, yy), wood[1])
    pic.box(x0 + .5, .5, 31, 3, band[0])
    pic.box(x0 + .5, 20.5, 31, 3, band[0])
    pic.line((x0 + 2, 3), (x0 + 29, 20), band[1])
    pic.line((x0 + 2, 20), (x0 + 29, 3), band[1])
    for cx in (x0 + 2, x0 + 29):
        pic.dot(cx, 2, 'W')
        pic.dot(cx, 21, 'W')
    return pic.outline()


def soul(t):
    """A wisp of a captive soul: a face in a flame that flickers upward."""
    pic = Picture(22, 32, (11, 19))
    sway = math.sin(t * 2 * math.pi) * 1.5
    pic.limb([(0, 4), (sway * .5, -2), (sway, -8), (-sway * .5, -13)], [5, 4, 2.5, 1], 'mMW')
    pic.ball((0, 0), 3.5, 4.5, 'MW', edge=False)
    pic.dot(-1, -1, 'k')
    pic.dot(1, -1, 'k')
    pic.stamp('m', 0, 2)
    return pic.outline()


def scroll(glint):
    """A rolled map with a red seal."""
    pic = Picture(22, 18, (11, 10))
    pic.box(-6.5, -5.5, 13, 9, 'Y')
    pic.limb([(-7, -6), (-7, 4)], [1.6, 1.6], 'nY')
    pic.limb([(7, -6), (7, 4)], [1.6, 1.6], 'nY')
    pic.line((-4, -3), (3, -3), 'n')
    pic.line((-4, 0), (1, 0), 'n')
    pic.ball((2, 2), 1.6, 1.6, 'rR')
    if glint is not None:
        pic.dot(glint, -5, 'W')
    return pic.outline()


def cross(shine):
    """The gunners' heal: a silver cross on a chain; its shine runs down the upright."""
    pic = Picture(20, 24, (10, 12))
    pic.limb([(0, -8), (0, 8)], [1.8, 1.8], 'dsW')
    pic.limb([(-5, -3), (5, -3)], [1.6, 1.6], 'dsW')
    if shine is not None:
        pic.dot(0, -8 + shine * 3, 'W')
        pic.dot(1, -7 + shine * 3, 'W')
    pic.dot(0, -3, 'R')
    return pic.outline()


def ward(t):
    """The mages' heal: a blue shield of light that pulses."""
    pic = Picture(22, 24, (11, 12))
    r = 6 + .8 * math.sin(t * 2 * math.pi)
    pic.cloth([(-r, -7), (r, -7), (r, 1), (0, 8), (-r, 1)], 'bBC')
    pic.stamp('.W. WCW .W.', -1, -3)
    return pic.outline()


def wrath():
    """Wrath: a red flame in a black claw-mark, hot at its heart."""
    pic = Picture(22, 28, (11, 14))
    pic.limb([(0, 7), (-1, 0), (1, -5), (0, -9)], [5, 4, 2.5, .8], 'rRY')
    pic.ball((0, 3), 2, 3, 'YW', edge=False)
    return pic.outline()


def appearing(t):
    """The dispenser's flicker: a ring of sparks closing on the spot where a Wrath pickup forms."""
    pic = Picture(28, 28, (14, 14))
    r = 10 * (1 - t)
    for k in range(8):
        a = k * math.pi / 4 + t * 2
        pic.dot(r * math.cos(a), r * math.sin(a), 'R' if k % 2 else 'Y')
    if t > .5:
        pic.ball((0, 0), 4 * (t - .5) * 2, 5 * (t - .5) * 2, 'rR', edge=False)
    return pic


def holy(kind):
    """The holy pickups, each in a ring of gold light: a grenade with a cross on it, a kite shield, a sword."""
    pic = Picture(24, 28, (12, 14))
    pic.ball((0, 0), 9, 9, 'n', edge=False)
    pic.ball((0, 0), 7.5, 7.5, 'k', edge=False)
    if kind == 'grenade':
        pic.ball((0, 1), 5, 5.5, 'dsW')
        pic.box(-1.5, -7, 3, 3, 's')
        pic.line((0, -1), (0, 4), 'Y')
        pic.line((-2, 1), (2, 1), 'Y')
    elif kind == 'shield':
        pic.cloth([(-5, -6), (5, -6), (5, 1), (0, 7), (-5, 1)], 'sW')
        pic.line((0, -5), (0, 5), 'Y')
        pic.line((-4, -2), (4, -2), 'Y')
    else:
        pic.limb([(0, -9), (0, 4)], [1.2, 1.6], 'sW')
        pic.line((-4, 4), (4, 4), 'Y')
        pic.limb([(0, 5), (0, 9)], [1, 1], 'nY')
    return pic.outline()


def sprites():
    glints = [None] * 4 + [-3, -1, 1, 3]
    yield Sprite('spr_bonus_silver', [coin(i / 8, glints[i]) for i in range(8)], box=(-4, -4, 5, 5), rate=ONE)
    for name, size in (('spr_bonus_score_01', 0), ('spr_bonus_score_09', 1), ('spr_bonus_score_12', 2),
                       ('spr_bonus_score_20', 3)):
        yield Sprite(name, [gold(size, g) for g in [None, None, -2, 0, 2]], box=(-4, -4, 5, 5), rate=ONE)
    yield Sprite('spr_bonus_sparkle', [sparkle(t) for t in range(4)], rate=ONE)
    shakes = [0, 1, -1, 1, -1, 1, 0, 0]
    yield Sprite('spr_lootbox0', [crate(s) for s in shakes], box=(-16, 0, 16, 24), rate=ONE)
    yield Sprite('spr_lootbox1', [crate(s, 'cB', 'sW') for s in shakes], box=(-16, 0, 16, 24), rate=ONE)
    yield Sprite('spr_bonus_hp_cross', [cross(None)] + [cross(k) for k in range(5)], box=(-5, -8, 6, 9), rate=ONE)
    yield Sprite('spr_bonus_hp_shield', [ward(i / 8) for i in range(8)], box=(-6, -7, 7, 8), rate=15)
    yield Sprite('spr_bonus_sp', [wrath()], box=(-5, -8, 6, 9), rate=1)
    yield Sprite('spr_special_appear', [appearing(i / 6) for i in range(7)], box=(-5, -8, 6, 9), rate=ONE)
    for kind in ('grenade', 'shield', 'sword'):
        yield Sprite(f'spr_holy_{kind}', [holy(kind)], box=(-6, -8, 7, 9), rate=1)
    yield Sprite('spr_lootbox3', [crate(s, 'dsW', 'nY') for s in shakes], box=(-16, 0, 16, 24), rate=ONE)
    yield Sprite('spr_bonus_soul', [soul(i / 6) for i in range(6)], box=(-4, -10, 5, 5), rate=10)
    yield Sprite('spr_bonus_scroll_map', [scroll(g) for g in (None, None, -4, 0, 4)], box=(-8, -6, 9, 4), rate=8)
