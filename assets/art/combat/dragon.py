"""The Fire Drake of the egg artifact: a small red dragon with amber wings that floats behind the hero, seen from the
side and from the front, rearing back to spit its fireball."""
import math

from mkart import Picture, Sprite


def drake(flap, pose='side', spit=0.0):
    """flap 0..1 the wing beat; spit 0..1 the attack: rear back, lunge, jaw open, recover."""
    p = Picture(40, 30, (19, 16))
    bob = math.sin(flap * 2 * math.pi) * 1.0
    up = math.cos(flap * 2 * math.pi)
    if pose == 'front':
        for s in (-1, 1):
            p.cloth([(s * 2, -2 + bob), (s * 11, -8 - 3 * up + bob), (s * 9, 2 + bob), (s * 4, 3 + bob)], 'nYY', folds=2)
        p.ball((0, 1 + bob), 4, 5, 'rRY')
        p.ball((0, -4 + bob), 3.5, 3.2, 'rRR')
        p.stamp('Y.Y', -1.5, -5 + bob)
        p.limb([(0, 5 + bob), (1, 9 + bob), (3, 10 + bob)], [1.6, 1, .5], 'rR')
        return p.outline()
    lean = {0: 0, 1: -2}.get(0, 0)
    lunge = 0
    jaw = 0
    if spit:
        lean = -2 * math.sin(min(1, spit / .45) * math.pi / 2) if spit < .45 else 3 * math.sin((spit - .45) / .55 * math.pi)
        lunge = lean
        jaw = 1 if .45 <= spit < .8 else 0
    # far wing, tail, body, near wing, neck and head
    p.cloth([(-1, -3 + bob), (-9, -10 - 3 * up + bob), (-11, -2 + bob), (-4, 1 + bob)], 'nnY', folds=2)
    p.limb([(-3, 3 + bob), (-8, 5 + bob), (-11, 3 + bob), (-12, 0 + bob)], [2.2, 1.5, 1, .6], 'rRR')
    p.dot(-12.5, -0.5 + bob, 'Y')
    p.ball((0 + lunge * .3, 2 + bob), 5, 3.6, 'rRY')
    p.limb([(1, 5 + bob), (2, 8 + bob)], [1.2, .8], 'rR')
    p.limb([(-2, 5 + bob), (-2, 8 + bob)], [1.2, .8], 'rR')
    p.limb([(3 + lunge * .5, 0 + bob), (6 + lunge, -4 + bob)], [2.2, 1.8], 'rRY')
    hx, hy = 8 + lunge, -5 + bob
    p.ball((hx, hy), 3.4, 2.6, 'rRR')
    p.limb([(hx + 1, hy), (hx + 5, hy + .5 + jaw)], [1.6, 1.0], 'rRR')
    if jaw:
        p.limb([(hx + 1, hy + 2), (hx + 5, hy + 3.5)], [1.0, .6], 'rR')
        p.dot(hx + 5, hy + 2, 'Y')
    p.limb([(hx - 1, hy - 2), (hx - 4, hy - 5)], [.9, .4], 'sW')
    p.cloth([(1, -2 + bob), (-5, -11 - 4 * up + bob), (-8, -3 + bob), (-2, 1 + bob)], 'nYY', folds=2)
    p.dot(hx + 1, hy - 1, 'Y')
    p.outline()
    p.dot(hx + 1, hy - 1, 'Y')
    return p


def fireball(i):
    """A spat fireball flying right (the game turns it): a white-hot core trailing flame."""
    p = Picture(16, 12, (9, 6))
    wob = math.sin(i * math.pi / 2)
    p.limb([(0, 0), (-4, wob * .8), (-7, -wob)], [3, 2, .6], 'rRY', edge=False)
    p.ball((0.5, 0), 3, 2.8, 'RYW', edge=False)
    p.dot(1, -1, 'W')
    p.dot(-5, 2 - wob, 'R')
    return p.outline()


def sprites():
    yield Sprite('spr_dragon_side', [drake(i / 4) for i in range(4)], box=(-6, -6, 6, 6), rate=10)
    yield Sprite('spr_dragon_front', [drake(i / 4, 'front') for i in range(4)], box=(-6, -6, 6, 6), rate=10)
    yield Sprite('spr_dragon_attack', [drake(i / 6, spit=i / 6 + .05) for i in range(6)], box=(-6, -6, 6, 6), rate=12)
    yield Sprite('spr_dragon_fireball', [fireball(i) for i in range(4)], box=(-3, -3, 3, 3), mask='ellipse', rate=15)
