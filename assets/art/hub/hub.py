"""The hub, home between missions: its doors (the Vault's iron door, the Trading Post's shop front, the training
hall's gate, the range's shutter and the Curator's rift), the mission gate, the furniture that follows the
roster, the Trading Post owner and his bike, the hero choice's card, and the sky and hills seen through the
hall's great windows. Doors are 32 x 48 with their origin at the top-left; frame 0 is shut, the last open."""
import math

import numpy as np

from mkart import Picture, Sprite

ONE = 60  # one image a step at an image speed of 1
W, H = 32, 48


# ---- Doors

def frame_stone(p, lintel='d'):
    """A squared stone frame with a lintel, the jambs worn at the corners."""
    p.box(0, 0, 32, 48, lintel)
    p.fill(((p.x.astype(int) + 5 * (p.y.astype(int) // 6)) % 10 == 0) | (p.y.astype(int) % 6 == 0), 'k')
    p.box(0, 0, 32, 2, 's')
    p.box(3, 5, 26, 43, 'k')


def vault_door(opened):
    """A riveted iron door with a wheel lock; it swings in on its left hinge."""
    p = Picture(W, H)
    frame_stone(p)
    leaf_w = 24 * (1 - opened) + 3 * opened
    p.box(4, 6, leaf_w, 41, 'd')
    p.fill((p.x > 4) & (p.x < 4 + leaf_w) & (p.y > 6) & (p.y < 47) & ((p.x.astype(int) % 6 == 0) & (p.y.astype(int) % 6 == 3)), 's')
    p.box(4, 6, leaf_w, 2, 's')
    if opened < .6:
        cx = 4 + leaf_w * .62
        p.ball((cx, 26), 5 * (1 - opened * .8), 5, 'dsW', edge=False)
        p.ball((cx, 26), 2 * (1 - opened * .8), 2, 'k', edge=False)
        for a in range(0, 360, 90):
            p.line((cx, 26), (cx + 5 * math.cos(math.radians(a + 45)) * (1 - opened * .8), 26 + 5 * math.sin(math.radians(a + 45))), 'W')
    else:
        p.fill((p.x > 9) & (p.x < 28) & (p.y > 30) & (p.y < 46), 'n', density=.2)  # the Vault's lamp-light
        p.fill((p.x > 12) & (p.x < 26) & (p.y > 20) & (p.y < 30), 'Y', density=.12)
    return p


def shop_door(opened):
    """The Trading Post: a green shop door with a lit pane and a hanging sign above."""
    p = Picture(W, H)
    frame_stone(p, 'n')
    p.box(3, 5, 26, 43, 'k')
    p.fill((p.x > 8) & (p.x < 26) & (p.y > 30) & (p.y < 46), 'n', density=.3 * opened)
    leaf_w = 24 * (1 - opened) + 3 * opened
    p.box(4, 6, leaf_w, 41, 'g')
    p.fill((p.x > 4) & (p.x < 4 + leaf_w) & ((p.x - 4) % 6 < 1), 'k')
    if opened < .6:
        p.box(7, 10, leaf_w - 6, 12, 'Y')
        p.box(7, 15, leaf_w - 6, 1, 'n')
        p.dot(4 + leaf_w - 4, 30, 'Y')
    p.box(6, 0, 20, 5, 'n')
    p.stamp('YY.YY.YY', 10, 1)
    return p


def training_gate(opened):
    """The training hall: a heavy oak gate under crossed swords."""
    p = Picture(W, H)
    frame_stone(p)
    p.fill((p.x > 8) & (p.x < 26) & (p.y > 32) & (p.y < 46), 'd', density=.3 * opened)
    half = 12 * (1 - opened) + 2 * opened
    for side in (-1, 1):
        edge = 16 + side * (12 - half)
        leaf = (p.y > 6) & (p.y < 47) & (((p.x > 4) & (p.x < 4 + half)) if side < 0 else ((p.x > 28 - half) & (p.x < 28)))
        p.fill(leaf, 'n')
        p.fill(leaf & ((p.x.astype(int) % 4) == 0), 'k')
        p.fill(leaf & ((np.abs(p.y - 14) < 1) | (np.abs(p.y - 38) < 1)), 'd')
    p.line((9, 1), (23, 4), 's')
    p.line((23, 1), (9, 4), 's')
    p.dot(9, 1, 'Y')
    p.dot(23, 1, 'Y')
    return p


def range_shutter(opened):
    """The shooting range: a rolling iron shutter with a painted target."""
    p = Picture(W, H)
    frame_stone(p)
    p.fill((p.x > 6) & (p.x < 26) & (p.y > 34) & (p.y < 46), 'r', density=.15)
    bottom = 47 - 38 * opened
    shutter = (p.x > 4) & (p.x < 28) & (p.y > 6) & (p.y < bottom)
    p.fill(shutter, 'd')
    p.fill(shutter & (p.y.astype(int) % 3 == 0), 's')
    if opened < .5:
        p.ball((16, 24), 7, 7, 'R', edge=False)
        p.ball((16, 24), 4.5, 4.5, 'W', edge=False)
        p.ball((16, 24), 2, 2, 'R', edge=False)
    return p


def rift(t):
    """The Curator's way in: a tear of violet light in the wall, turning slowly."""
    p = Picture(W, H)
    for r, ramp in ((14, 'm'), (10, 'M'), (6, 'W')):
        wob = 1 + .12 * math.sin(t * 2 * math.pi + r)
        p.ball((16, 26), r * .55 * wob, r * 1.45, ramp, edge=False)
    for k in range(6):
        a = t * 2 * math.pi + k * math.pi / 3
        p.dot(16 + 11 * math.cos(a), 26 + 20 * math.sin(a), 'M')
    p.ball((16, 26), 1.8, 5, 'k', edge=False)
    return p


def temp_door():
    p = Picture(W, H)
    frame_stone(p)
    p.box(4, 6, 24, 41, 'b')
    p.stamp('C.C.C', 13, 20)
    return p


# ---- The mission gate, the jump hint's zone, the lessons' trigger

def mission_gate(lit):
    """The hub's way out to the hunt: two lanterns on the gate posts, lit while the hero stands under them."""
    p = Picture(52, 72, (26, 70))
    for side in (-1, 1):
        x = side * 18
        p.box(x - 3, -52, 6, 52, 'd')
        p.fill((np.abs(p.x - x) < 3) & (p.y.astype(int) % 8 == 0), 'k')
        p.ball((x, -58), 3.5, 4, 'YW' if lit else 'nY', edge=False)
        p.box(x - 3, -63, 6, 2, 'k')
    if lit:
        p.fill((np.abs(p.x) < 15) & (p.y > -10), 'Y', density=.15)
    p.line((-18, -52), (18, -52), 'n')
    p.line((-15, -48), (15, -48), 'n')
    return p


def zone(w=16, h=16):
    return Picture(w, h)


# ---- Furniture

def barbell():
    p = Picture(44, 18, (22, 16))
    p.limb([(-16, -6), (16, -6)], [1, 1], 'ds')
    for x in (-14, -11, 11, 14):
        p.box(x - 1.5, -12, 3, 12, 'd')
        p.box(x - 1.5, -12, 1, 12, 's')
    p.box(-6, -2, 12, 2, 'n')
    return p.outline()


def closet():
    """A tall wardrobe with one door ajar and a faint glow inside: the warlock is still in there."""
    p = Picture(40, 64, (20, 62))
    p.box(-16, -58, 32, 58, 'n')
    p.box(-16, -58, 32, 3, 'Y', density=.4)
    p.box(-14, -54, 13, 52, 'n')
    p.box(1, -54, 13, 52, 'k')
    p.fill((p.x > 2) & (p.x < 13) & (p.y > -52) & (p.y < -4), 'm', density=.2)
    p.dot(6, -30, 'R')
    p.dot(9, -30, 'R')
    p.dot(-3, -28, 'Y')
    return p.outline()


def television(t, still=False):
    """An old set on a crate: snow, or the sorceress's show stopped on one picture."""
    p = Picture(34, 38, (17, 36))
    p.box(-12, -10, 24, 10, 'n')
    p.box(-13, -28, 26, 19, 'd')
    p.box(-10, -25, 18, 13, 'k')
    if still:
        p.ball((-1, -18), 5, 5, 'bB', edge=False)
        p.stamp('.M. MWM .M.', -3, -20)
    else:
        rng = np.random.default_rng(int(t * 97))
        snow = rng.random(p.x.shape) < .45
        p.fill(snow & (p.x > -10) & (p.x < 8) & (p.y > -25) & (p.y < -12), 's')
    p.dot(10, -22, 'R')
    p.dot(10, -17, 's')
    p.line((-4, -28), (-8, -33), 's')
    p.line((2, -28), (6, -33), 's')
    return p.outline()


def horse(ear=0.0, leg=0.0):
    """The cowgirl's horse, standing side-on: flicks an ear or stamps a hoof now and then."""
    p = Picture(80, 66, (40, 62))
    body = 'nY'
    p.limb([(-14, -30), (14, -30)], [9, 9], body)
    p.limb([(14, -32), (22, -46), (26, -48)], [5, 4, 3.5], body)
    p.ball((28, -46), 5, 3.5, body)
    p.line((30, -49), (33, -47), 'k')
    ear_tip = (24 - 2 * ear, -55 + ear)
    p.limb([(23, -50), ear_tip], [1.4, .6], body)
    p.limb([(17, -46), (10, -34)], [2, 1.5], 'k', edge=False)  # the mane
    lift = 6 * math.sin(leg * math.pi)
    for x, up in ((-11, 0), (-6, 0), (8, 0), (13, lift)):
        p.limb([(x, -24), (x, -10 - up * .5), (x, -2 - up)], [2.4, 1.8, 1.6], body)
        p.box(x - 2, -3 - up, 4, 3, 'k')
    p.limb([(-22, -32), (-26, -20), (-25, -12)], [2, 1.6, 1], 'k', edge=False)
    p.dot(29, -47, 'W')
    p.box(-6, -40, 12, 4, 'r')  # the saddle blanket
    return p.outline()


def shop_bike():
    """The owner's motorcycle with its sidecar of crates."""
    p = Picture(60, 34, (30, 32))
    for x in (-16, 14):
        p.ball((x, -7), 7, 7, 'd', edge=False)
        p.ball((x, -7), 4, 4, 'k', edge=False)
        p.dot(x, -7, 's')
    p.limb([(-14, -14), (0, -16), (12, -14)], [3, 3, 3], 'rR')
    p.limb([(10, -16), (16, -24)], [1, 1], 's')
    p.box(-24, -24, 14, 10, 'n')
    p.box(-23, -24, 12, 1, 'Y')
    p.box(-4, -19, 8, 3, 'k')
    return p.outline()


def owner(t, going_in=0.0):
    """The Trading Post's owner: a stout trader in an apron with a pack on his back."""
    p = Picture(40, 54, (20, 32))
    swing = math.sin(t * 2 * math.pi) * 3
    fade = going_in
    for side, ph in ((-1, 0), (1, math.pi)):
        dx = math.sin(t * 2 * math.pi + ph) * 3 * (1 - fade)
        p.limb([(side * 2, 2), (side * 2 + dx, 10), (side * 2 + dx, 15)], [2, 1.8, 1.6], 'nY')
    p.cloth([(-7, -12), (7, -12), (8, 4), (-8, 4)], 'gG', folds=1)
    p.box(-5, -8, 10, 12, 's')
    p.limb([(6, -8), (9, -12), (12, -18)], [4, 4, 3.5], 'nY')  # the pack
    p.ball((0, -18), 5, 5, 'RW')
    p.box(-6, -24, 12, 3, 'n')
    p.box(-4, -27, 8, 3, 'n')
    p.stamp('k.k', -3, -19)
    p.stamp('ddd', -2, -15)
    p.limb([(-6, -9), (-8 - swing, -1)], [1.6, 1.4], 'RW')
    pic = p.outline()
    if fade > 0:
        cut = pic.x > 16 - 32 * fade
        pic.px[cut & (pic.px != 255)] = 255
    return pic


# ---- The lodge's furnishings

def hearth(t):
    """The lodge's great fireplace: a stone mantel over a fire that licks and flickers."""
    p = Picture(64, 56, (32, 52))
    p.box(-28, -48, 56, 6, 'd')
    p.box(-28, -48, 56, 1, 's')
    for side in (-1, 1):
        p.box(side * 22 - 5, -42, 10, 42, 'd')
        p.fill((np.abs(p.x - side * 22) < 5) & (p.y > -42) & (p.y.astype(int) % 7 == 0), 'k')
    p.box(-17, -42, 34, 42, 'k')
    for k, (dx, h) in enumerate(((-9, 16), (-2, 22), (6, 18), (11, 12))):
        sway = 2 * math.sin(t * 2 * math.pi + k * 1.7)
        p.limb([(dx, -5), (dx + sway * .5, -h * .5 - 3), (dx + sway, -h - 3)], [3.5, 3, .8], 'rRY', edge=False)
    p.ball((0, -3), 9, 3, 'YW', edge=False)
    p.box(-15, -3, 30, 3, 'n')
    return p.outline()


def trophy():
    """A horned demon's skull on a shield-shaped board: the lodge's oldest kill."""
    p = Picture(44, 34, (22, 17))
    p.cloth([(-9, -12), (9, -12), (9, 4), (0, 12), (-9, 4)], 'nY')
    p.ball((0, -1), 6, 7, 'sW')
    p.stamp('k.k', -1, -3)
    p.stamp('kkk', -1, 3)
    for side in (-1, 1):
        p.limb([(side * 5, -5), (side * 12, -10), (side * 17, -15)], [2.2, 1.6, .6], 'sW')
    return p.outline()


def banner(crest):
    """A hanging banner of the order, its crest a silver stake (0) or a wolf's head (1)."""
    p = Picture(26, 50, (13, 3))
    p.line((-10, 0), (10, 0), 'n')
    p.cloth([(-8, 1), (8, 1), (8, 38), (0, 44), (-8, 38)], 'rR', folds=1)
    p.fill((np.abs(p.x) > 5) & (np.abs(p.x) < 6.5) & (p.y > 2) & (p.y < 38), 'Y')
    if crest == 0:
        p.limb([(0, 8), (0, 30)], [1.6, .6], 'sW')
        p.line((-4, 12), (4, 12), 'Y')
    else:
        p.ball((0, 18), 4, 4, 'ds')
        p.limb([(-3, 15), (-5, 10)], [1.2, .5], 'ds')
        p.limb([(3, 15), (5, 10)], [1.2, .5], 'ds')
        p.dot(-1, 18, 'R')
        p.dot(1, 18, 'R')
    return p.outline()


def rack():
    """A weapon rack: stakes, a crossbow and a silver-bladed axe, ready for the next hunt."""
    p = Picture(40, 44, (20, 42))
    p.box(-16, -40, 2, 40, 'n')
    p.box(14, -40, 2, 40, 'n')
    p.box(-16, -30, 32, 2, 'n')
    p.box(-16, -6, 32, 2, 'n')
    for x in (-10, -6, -2):
        p.limb([(x, -4), (x, -28)], [1, .5], 'nY')
    p.limb([(6, -4), (6, -34)], [1, 1], 'n')
    p.cloth([(6, -34), (13, -38), (13, -28)], 'sW')
    p.limb([(-12, -20), (12, -20)], [1, 1], 'n')
    return p.outline()


# ---- Backdrops

def sky():
    """The night over the hills, seen above the yard: a wide band that slides as the view moves, its stars above
    a dithered blue haze and the black line of the far hills."""
    p = Picture(640, 216)
    p.box(0, 0, 640, 216, 'k')
    p.fill(p.y > 70, 'b', density=.2)
    p.fill(p.y > 110, 'b', density=.45)
    rng = np.random.default_rng(7)
    for _ in range(90):
        p.dot(rng.integers(0, 640), rng.integers(0, 100), rng.choice(['W', 's', 'C', 'd']))
    for x0 in range(0, 640, 2):
        h = 138 + 10 * math.sin(x0 / 53) + 5 * math.sin(x0 / 17)
        p.box(x0, h, 2, 216 - h, 'k')
    return p


def parallax():
    """Pine woods on the near hills, dark against the haze: a strip that lags behind the view a little."""
    p = Picture(384, 64, (0, 64))
    rng = np.random.default_rng(3)
    for x0 in range(0, 384, 7):
        h = int(rng.integers(28, 60))
        for k in range(h):
            w = (h - k) * .3 + (1.5 if k % 6 < 2 else 0)
            p.box(x0 - w, -k - 1, 2 * w, 1, 'k')
        p.dot(x0, -h, 'b')
    return p


# ---- The hero choice

def panel():
    """The card's panel down the left of the view: dark planks, a gilt frame and a skull crest."""
    p = Picture(128, 216)
    p.box(0, 0, 128, 216, 'k')
    p.fill(p.x.astype(int) % 16 == 0, 'd', density=.5)
    p.box(0, 0, 128, 216, 'n', density=.12)
    p.box(3, 3, 122, 1, 'Y')
    p.box(3, 212, 122, 1, 'Y')
    p.box(3, 3, 1, 210, 'Y')
    p.box(124, 3, 1, 210, 'Y')
    p.box(6, 24, 116, 70, 'd', density=.35)
    # The crest clasps the frame's head, over the name: at the foot it stood on the description's last row,
    # where it read as a full stop.
    p.stamp('.sss. sWsWs sssss .s.s.', 61, 0)
    return p


def class_icon(kind):
    p = Picture(20, 20, (10, 10))
    if kind == 0:   # a cartridge
        p.limb([(-4, 4), (4, -4)], [2.5, 2.5], 'nY')
        p.ball((5, -5), 2, 2, 'sW')
    elif kind == 1:  # claw marks
        for dx in (-4, 0, 4):
            p.line((dx - 2, -6), (dx + 2, 6), 'R')
            p.line((dx - 1, -6), (dx + 3, 6), 'r')
    else:           # a spark
        p.ball((0, 0), 3, 3, 'CW')
        for a in range(0, 360, 45):
            p.dot(6 * math.cos(math.radians(a)), 6 * math.sin(math.radians(a)), 'B')
    return p.outline()


def select_arrow(phase, facing):
    p = Picture(11, 13, (5, 6))
    ramp = 'Y' if phase else 'R'
    for k in range(5):
        x = (-2 + k) * facing
        p.line((x, -4 + k), (x, 4 - k), ramp)
    return p.outline()


def select_glow():
    p = Picture(34, 10, (17, 5))
    p.ball((0, 0), 14, 3, 'Y', edge=False)
    p.ball((0, 0), 9, 2, 'W', edge=False)
    return p


def marker(w=16, h=16):
    """The box of an invisible zone, seen only when zones are drawn for checking a room."""
    p = Picture(w, h)
    p.box(0, 0, w, h, 'M')
    p.fill((p.x > 1) & (p.x < w - 1) & (p.y > 1) & (p.y < h - 1), 'm', density=.5)
    return p


def sprites():
    yield Sprite('spr_hub_door_vault', [vault_door(i / 5) for i in range(6)], box=(0, 0, 32, 48), rate=1, bleed=True)
    yield Sprite('spr_hub_door_vault_closed', [vault_door(min(1, i / 9)) for i in range(10)], box=(0, 0, 32, 48),
                 rate=ONE, bleed=True)
    yield Sprite('spr_hub_door_trading', [shop_door(i / 5) for i in range(6)], box=(0, 0, 32, 48), rate=1, bleed=True)
    yield Sprite('spr_hub_door_training', [training_gate(i / 5) for i in range(6)], box=(0, 0, 32, 48), rate=1,
                 bleed=True)
    yield Sprite('spr_hub_door_range', [range_shutter(i / 5) for i in range(6)], box=(0, 0, 32, 48), rate=1, bleed=True)
    yield Sprite('spr_hub_door_secret_shop', [rift(i / 16) for i in range(16)], box=(0, 0, 32, 48), rate=ONE)
    yield Sprite('spr_hub_door_temp', [temp_door()], box=(0, 0, 32, 48), rate=1, bleed=True)
    yield Sprite('spr_hub_gate', [mission_gate(False)], box=(-24, -64, 24, 0), rate=1)
    yield Sprite('spr_hub_event_mission', [mission_gate(True)], box=(-16, -48, 16, 0), rate=1)
    yield Sprite('spr_hub_event_jump', [marker(32, 16)], box=(0, 0, 32, 16), rate=1, bleed=True)
    yield Sprite('spr_hub_barbell', [barbell()], rate=1)
    yield Sprite('spr_hub_closet', [closet()], rate=1)
    yield Sprite('spr_hub_tv', [television(i / 4) for i in range(4)], rate=ONE)
    yield Sprite('spr_hub_tv_still', [television(0, still=True)], rate=ONE)
    yield Sprite('spr_hub_horse', [horse()], rate=ONE)
    yield Sprite('spr_hub_horse_ear', [horse(ear=math.sin(i / 5 * math.pi)) for i in range(6)], rate=ONE)
    yield Sprite('spr_hub_horse_leg', [horse(leg=i / 9) for i in range(10)], rate=ONE)
    yield Sprite('spr_hub_shop_bike', [shop_bike()], rate=1)
    yield Sprite('spr_hub_shop_owner', [owner(i / 8) for i in range(8)], box=(-6, -26, 6, 16), rate=8)
    yield Sprite('spr_hub_shop_owner_out', [owner(0, going_in=i / 7) for i in range(8)], box=(-6, -26, 6, 16),
                 rate=8)
    yield Sprite('spr_hub_hearth', [hearth(i / 6) for i in range(6)], rate=10)
    yield Sprite('spr_hub_trophy', [trophy()], rate=1)
    yield Sprite('spr_hub_banner', [banner(0), banner(1)], rate=1)
    yield Sprite('spr_hub_rack', [rack()], rate=1)
    yield Sprite('spr_hub_sky', [sky()], rate=1, bleed=True)
    yield Sprite('spr_hub_parallax', [parallax()], rate=1, bleed=True)
    yield Sprite('spr_hub_select_panel', [panel()], rate=1, bleed=True)
    yield Sprite('spr_hub_class_icon', [class_icon(k) for k in range(3)], rate=1)
    yield Sprite('spr_hub_select_arrow_l', [select_arrow(k, -1) for k in range(2)], rate=1)
    yield Sprite('spr_hub_select_arrow_r', [select_arrow(k, 1) for k in range(2)], rate=1)
    yield Sprite('spr_hub_player_select_glow', [select_glow()], rate=1)
