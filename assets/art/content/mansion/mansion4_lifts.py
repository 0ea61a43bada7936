"""The lower floors' lifts that come up from below, and the lift arena's walls lit by the storm.

The upward cabin is the hero's lift seen from the floor it rises to: its winding gear sits in a pit under the
sill and a green lamp over the door shows the way up; frame 0 is open, the last shut, as the game plays the
down cabin. The monster lift rises out of its pit with a cultist in it: frame 0 stands at the floor, the last
is sunk out of sight; it plays from the last frame to 0 as it comes up, and back as it sinks."""
import numpy as np

from mkart import Picture, Sprite

W, H = 32, 48
ARENA_W, ARENA_H = 448, 272


def frame_and_lamp(p):
    """The iron frame of the shaft, rivets on the jambs, and the lamp with its up arrow."""
    p.box(0, 0, W, H, 'k')
    p.fill((p.x < 3) | (p.x > 29) | (p.y < 5) | (p.y > 45), 'd')
    p.fill(((p.x < 2) | (p.x > 30)) & (p.y % 7 < 1), 's')
    p.box(12, 0, 8, 4, 'd')
    p.stamp('.g.\nGGG\n.G.', 14.5, 0.5)
    p.box(3, 45, 26, 3, 'n')
    p.fill((p.y > 45) & (p.x % 4 < 1), 'k')


def leaves(p, shut):
    """Two barred leaves that meet in the middle."""
    gap = 13 * (1 - shut)
    for side in (-1, 1):
        edge = 16 + side * gap
        leaf = (p.y > 5) & (p.y < 45) & ((p.x > edge) if side > 0 else (p.x < edge)) & (p.x > 3) & (p.x < 29)
        p.fill(leaf & (((p.x - edge) % 4 < 1) | (p.y % 8 < 1)), 's')
        p.fill(leaf & ((p.x - edge) % 4 < 1) & (p.y % 8 > 6), 'd')
        p.fill(leaf & (np.abs(p.x - edge) < 1), 'W')


def rider(p):
    """The hero's shape seen through the bars."""
    p.ball((16, 18), 3.2, 3.6, 'dd', edge=False)
    p.limb([(16, 22), (16, 33)], [4, 3.5], 'dd', edge=False)
    p.limb([(14, 32), (13, 44)], [1.6, 1.4], 'dd', edge=False)
    p.limb([(18, 32), (19, 44)], [1.6, 1.4], 'dd', edge=False)
    p.dot(17, 17, 'R')


def cabin(shut, full=False):
    p = Picture(W, H)
    frame_and_lamp(p)
    p.box(4, 6, 24, 38, 'k')
    p.fill((p.x > 4) & (p.x < 28) & (p.y > 36) & (p.y < 44), 'd', density=.3)
    if full:
        rider(p)
    leaves(p, shut)
    return p


def cultist_shape(p, top):
    """A hooded cultist standing in the rising cage: robe, hood and eyes."""
    p.cloth([(10, top + 14), (22, top + 14), (24, top + 40), (8, top + 40)], 'rrR', edge=False)
    p.ball((16, top + 10), 4.5, 5, 'rrR', edge=False)
    p.box(13.5, top + 8, 5, 4, 'k')
    p.dot(15, top + 10, 'Y')
    p.dot(17, top + 10, 'Y')


def rising_cage(t, full):
    """t 0: the cage stands at the floor; t 1: sunk out of sight into its pit."""
    p = Picture(W, H)
    p.fill((p.x < 3) | (p.x > 29), 'd')
    p.fill(((p.x < 2) | (p.x > 30)) & (p.y % 7 < 1), 's')
    p.fill((p.x >= 3) & (p.x <= 29) & (p.y < 44), 'k', density=.75)
    top = 2 + 42 * t
    if top < 44:
        body = (p.x > 4) & (p.x < 28) & (p.y > top) & (p.y < 44)
        p.fill(body, 'k')
        if full:
            cultist_shape(p, top)
        p.fill(body & (((p.x - 4) % 4 < 1) | (np.abs(p.y - top - 1) < 1)), 's')
        p.fill(body & ((p.x - 4) % 4 < 1) & ((p.y - top) % 9 < 1), 'W')
    p.box(0, 44, W, 4, 'n')                 # the sill over the pit
    p.fill((p.y > 44) & (p.x % 4 < 1), 'k')
    return p


def arena_lit(k):
    """The arena's back wall lit by the storm: a faint glow in the mortar round the middle, where the storm
    gathers, and the coils at the two lifts alight. Layer 1 is the steady light, layer 2 the flare of the
    sparks; both are see-through elsewhere, and dark enough to keep the figures clear."""
    p = Picture(ARENA_W, ARENA_H)
    x, y = p.x, p.y
    seams = ((y.astype(int) % 16 == 0) | (((x.astype(int) + 8 * (y.astype(int) // 16 % 2)) % 32) == 0))
    glow = np.exp(-((x - ARENA_W / 2) ** 2) / (2 * 90 ** 2) - ((y - 112) ** 2) / (2 * 50 ** 2))
    wall = (y > 24) & (y < 200) & (x > 24) & (x < ARENA_W - 24)
    lit = wall & seams & (p.bayer < glow * (.9 if k == 0 else 1.3))
    p.fill(lit, 'b')
    if k == 1:
        p.fill(lit & (glow > .7) & (p.bayer < .2), 'c')
    for cx in (48, ARENA_W - 48):
        coil = (np.abs(x - cx) < 4) & (y > 160) & (y < 200)
        p.fill(coil & (y.astype(int) % 4 < 2), 'c' if k == 0 else 'C')
        p.fill(coil & (y.astype(int) % 4 >= 2), 'b')
    return p


def sprites():
    yield Sprite('spr_elevator_up_empty', [cabin(i / 9) for i in range(10)], box=(0, 0, W, H), rate=1, bleed=True)
    yield Sprite('spr_elevator_up_full', [cabin(i / 9, full=i >= 2) for i in range(10)], box=(0, 0, W, H), rate=1,
                 bleed=True)
    n = 12
    yield Sprite('spr_elevator1_up_empty', [rising_cage(i / (n - 1), False) for i in range(n)], box=(0, 0, W, H),
                 rate=30, bleed=True)
    yield Sprite('spr_elevator1_up_full', [rising_cage(i / (n - 1), True) for i in range(n)], box=(0, 0, W, H),
                 rate=30, bleed=True)
    yield Sprite('spr_mansion4_arena_lit', [arena_lit(0), arena_lit(1)], box=(0, 0, ARENA_W, ARENA_H), rate=1,
                 bleed=True)
