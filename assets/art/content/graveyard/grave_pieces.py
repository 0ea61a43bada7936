"""The graveyard's cult totem and ghost torch, the ghost world's colours, and the lord's bats.

The totem is a post of black wood crowned with a horned goat's skull, hung with bone charms; it stands with its
origin 16 px above the floor, where the worshippers' zone is centred. The torch is a stone post with a skull
sconce, its top-left corner at the origin; its green flame stands on the point 8 px in and 10 px above it.
"""
import math

from mkart import Palette, Picture, Sprite, fire, noise

ALL = 'kbgcrmnsdBGCRMYW'


def totem(glow, phase=0.0):
    pic = Picture(36, 64, (18, 42))
    pic.limb([(0, 15), (0, -14)], [3.6, 3.0], 'kdn', dither=.4)                         # the post
    for k in range(3):                                                                  # carved rings
        pic.line((-3, -2 + 7 * k), (3, -3 + 7 * k), 'k')
    pic.ball((0, 14), 7, 2.5, 'kdn', dither=.5)                                        # the mound at its foot
    pic.limb([(-3, -22), (-8, -26), (-9, -30)], [1.6, 1.1, .6], 'nsW')                  # horns
    pic.limb([(3, -22), (8, -26), (9, -30)], [1.6, 1.1, .6], 'nsW')
    pic.ball((0, -19), 4.6, 5.2, 'dsW')                                                 # the goat skull
    pic.limb([(0, -16), (0, -11)], [2.6, 1.8], 'dsW')
    eye = 'R' if glow > .6 else ('r' if glow > .2 else 'k')
    pic.box(-3, -21, 2, 2, eye)
    pic.box(1, -21, 2, 2, eye)
    for k, dx in enumerate((-6, 6)):                                                    # bone charms on cords
        pic.line((dx * .5, -12), (dx, -6 + k), 'n')
        pic.limb([(dx, -6 + k), (dx, -2 + k)], [.8, .8], 'sW')
    if glow > 0:
        for k in range(4):                                                              # runes kindling up the post
            y = 10 - 7 * k
            lit = (k / 4 + phase) % 1 < glow
            pic.dot(0, y, 'R' if lit else 'r')
            pic.dot(0, y - 1, 'r' if lit else 'k')
    pic.px[pic.y > 16] = 255
    return pic.outline()


def torch(look):
    """A squat stone post of three blocks, narrowing to a bowl, a skull carved into its face."""
    pic = Picture(28, 50, (6, 6))
    pic.cloth([(2, 8), (14, 8), (15, 40), (1, 40)], 'kdds', folds=1)                    # the post, rounded
    for y in (18, 29):                                                                  # the joints of its blocks
        pic.line((2, y), (14, y), 'k')
    pic.line((8, 30), (8, 39), 'k')
    pic.line((6, 19), (6, 28), 'k')
    pic.box(-1, 37, 18, 4, 'd')                                                         # the plinth
    pic.line((-1, 37), (16, 37), 's')
    pic.cloth([(0, 3), (16, 3), (13, 8), (3, 8)], 'dds')                                # the bowl
    pic.line((0, 3), (16, 3), 'W' if look == 2 else 's')
    pic.ball((8, 13), 3.6, 3.4, 'dsW')                                                  # the skull sconce
    glow = {0: 'k', 1: 'g', 2: 'G'}[look]
    pic.box(6, 11, 2, 2, glow)
    pic.box(9, 11, 2, 2, glow)
    pic.line((7, 16), (9, 16), 'k')
    if look:
        pic.ball((8, 2), 5, 1.5, 'gG' if look == 2 else 'kg', edge=False)
    return pic.outline()


def flame(i):
    """The green flame, its root 12 px below the point it is placed at: down in the bowl."""
    f = fire(i / 8, width=10, height=18, ramp='gGCW', seed=3)
    out = Picture(f.size[0], f.size[1] + 14, f.origin)
    out.put(f, 0, 12)
    return out


def flame_start(i):
    """Green sparks bursting from the bowl as it catches or dies."""
    pic = Picture(44, 48, (22, 28))  # drawn from the bowl, 12 px under the flame's point
    t = (i + 1) / 6
    for k in range(10):
        a = math.radians(20 + 140 * k / 9)
        r = 3 + 14 * t
        pic.dot(r * math.cos(a), 12 - r * math.sin(a) * .8, 'W' if t < .4 else ('G' if t < .8 else 'g'))
    if t < .5:
        pic.ball((0, 12), 4 * (1 - t), 3 * (1 - t), 'GW', edge=False)
    return pic


def sprites():
    yield Sprite('spr_buff_totem_inactive', [totem(0), totem(.5)], box=(-6, -28, 6, 16), rate=1)
    yield Sprite('spr_buff_totem', [totem(1, phase=i / 4) for i in range(4)], box=(-6, -28, 6, 16), rate=15)
    yield Sprite('spr_ghost_torch', [torch(k) for k in range(3)], box=(0, 0, 16, 40), rate=1)
    yield Sprite('spr_ghost_torch_flame', [flame(i) for i in range(8)], box=(-5, -6, 5, 12), rate=15)
    yield Sprite('spr_ghost_torch_flame_start', [flame_start(i) for i in range(6)], box=(-8, 4, 8, 12), rate=20)
    # The spot where the lord's bats meet: it is never drawn, its box is what they fly into.
    spot = Picture(32, 32, (0, 16))
    spot.box(-1, -17, 34, 34, 'k')
    yield Sprite('spr_elite_vamp_appear_spot', [spot], box=(0, -16, 32, 16), mask='box', rate=1, bleed=True)
    # The ghost world's colours for a room without a ghost backdrop of its own: every colour turned to a cold
    # green or blue of the same weight.
    yield Palette('spr_ghost_world_palette', ALL, ['kbgcbbgcbcGCcCCW'])
    # The lord's bats: blood red.
    yield Palette('spr_elite_vamp_bat_palette', ALL, ['krrRrRrRrRRRRRYW'])
