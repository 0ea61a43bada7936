"""Doors and lifts of the levels: an oak door in a stone arch that swings inward, and an iron lift cage whose
two leaves slide shut. Frame 0 is closed for the door and open for the lift, as the game plays them."""
import numpy as np

from mkart import Picture, Sprite

W, H = 32, 48


def arch(p):
    """The stone frame: two jambs, a round head, a worn threshold."""
    stone = (np.abs(p.x - 16) < 16) & (p.y > 0)
    inner = (np.abs(p.x - 16) < 11) & (p.y > 5) & (((p.x - 16) ** 2 + (p.y - 16) ** 2 < 121) | (p.y > 16))
    p.fill(stone & ~inner, 'd')
    p.fill(stone & ~inner & ((p.y.astype(int) % 8 == 0) | (((p.x.astype(int) + 4 * (p.y.astype(int) // 8)) % 8) == 0)), 'k')
    p.fill(stone & ~inner & (p.x < 3), 's', density=.4)
    p.box(4, 45, 24, 3, 's')
    return inner


def door(opened):
    """opened 0..1: the leaf turns on its left hinge and shows the dark hall behind."""
    p = Picture(W, H)
    inner = arch(p)
    p.fill(inner, 'k')
    p.fill(inner & (p.y > 38), 'd', density=.25)
    leaf_w = 22 * (1 - opened) + 3 * opened
    leaf = inner & (p.x < 5 + leaf_w)
    p.fill(leaf, 'n')
    p.fill(leaf & ((p.x - 5) % 5.5 < 1), 'k')          # planks
    p.fill(leaf & (p.x > 4 + leaf_w - 1.2), 'k')      # the leaf's edge
    for band in (13, 33):                              # iron straps
        p.fill(leaf & (np.abs(p.y - band) < 1.2), 'd')
        p.fill(leaf & (np.abs(p.y - band) < 0.5) & (p.x < 8), 's')
    if opened < .5:
        p.dot(5 + leaf_w - 4, 25, 'Y')                 # the ring pull
        p.dot(5 + leaf_w - 4, 26, 'n')
    else:
        p.fill(inner & (p.x > 10) & (p.y > 30) & (p.y < 44), 'd', density=.15)  # light on the hall floor
    return p


def cage(shut, rider=False):
    """shut 0..1: the two leaves meet in the middle. The rider is the hero's shape seen through the bars."""
    p = Picture(W, H)
    p.box(0, 0, 32, 48, 'k')
    p.fill((p.x < 3) | (p.x > 29) | (p.y < 4) | (p.y > 45), 'd')
    p.fill(((p.x < 2) | (p.x > 30)) & (p.y % 6 < 1), 's')
    p.box(8, 0, 16, 3, 'n')                            # the winding drum over the door
    p.fill((np.abs(p.x - 16) < 1) & (p.y < 4), 's')
    p.box(3, 41, 26, 4, 'd', density=.5)
    if rider:
        p.ball((16, 17), 3.2, 3.6, 'dd', edge=False)
        p.limb([(16, 21), (16, 33)], [4, 3.5], 'dd', edge=False)
        p.limb([(14, 32), (13, 44)], [1.6, 1.4], 'dd', edge=False)
        p.limb([(18, 32), (19, 44)], [1.6, 1.4], 'dd', edge=False)
        p.dot(17, 16, 'R')
    gap = 13 * (1 - shut)
    for side in (-1, 1):
        edge = 16 + side * gap
        leaf = (p.y > 4) & (p.y < 45) & ((p.x > edge) if side > 0 else (p.x < edge)) & (p.x > 3) & (p.x < 29)
        bars = leaf & (((p.x - edge) % 4 < 1) | (p.y % 10 < 1))
        p.fill(bars, 's')
        p.fill(leaf & ((p.x - edge) % 4 < 1) & (p.y % 10 > 8), 'd')
        p.fill(leaf & (np.abs(p.x - edge) < 1), 'W')
    return p


def trigger():
    p = Picture(16, 16)
    p.box(0, 0, 16, 16, 'M')
    p.fill((p.x > 1) & (p.x < 15) & (p.y > 1) & (p.y < 15), 'm', density=.5)
    return p


def sprites():
    yield Sprite('spr_exit_door', [door(i / 5) for i in range(6)], box=(0, 0, 32, 48), rate=1, bleed=True)
    yield Sprite('spr_elevator_down_empty', [cage(i / 9) for i in range(10)], box=(0, 0, 32, 48), rate=1, bleed=True)
    yield Sprite('spr_elevator_down_full', [cage(i / 9, rider=i >= 2) for i in range(10)], box=(0, 0, 32, 48),
                 rate=1, bleed=True)
    yield Sprite('spr_trigger_box', [trigger()], box=(0, 0, 16, 16), rate=1, bleed=True)
