"""Collision shapes. The game scales them by their users; the pictures only show in the editor and in
debug drawing, so each is tinted by what it does: grey stone stops, red hurts the hero, yellow is charged."""
import numpy as np

from mkart import Picture, Sprite


def tile(ink, edge, w=16, h=16, hatch=None):
    """A flat block filling its whole canvas, its rim one shade darker; hatch adds diagonal warning stripes."""
    p = Picture(w, h)
    p.box(0, 0, w, h, ink)
    if hatch:
        p.fill(((p.x + p.y) % 6) < 2, hatch)
    p.fill((p.x < 1) | (p.y < 1) | (p.x > w - 1) | (p.y > h - 1), edge)
    return p


def disc():
    p = Picture(16, 16, (8, 8))
    p.fill(np.hypot(p.x, p.y) < 8, 'r')
    p.fill((np.hypot(p.x, p.y) < 8) & (np.hypot(p.x, p.y) > 6.6), 'R')
    return p


def sprites():
    yield Sprite('spr_wall', [tile('d', 's')], bleed=True)
    yield Sprite('spr_hazard', [tile('r', 'R', hatch='Y')], bleed=True)
    yield Sprite('spr_monster_hitbox', [tile('r', 'R')], bleed=True)
    yield Sprite('spr_charged_hitbox', [tile('n', 'Y')], bleed=True)
    yield Sprite('spr_platform', [tile('n', 'Y', h=2)], box=(0, 0, 16, 2), bleed=True)
    # Hit shapes of attacks: a disc about its centre, and squares placed by their centre or by the
    # middle of their back edge, so that a turned side shape reaches ahead of whoever made it.
    yield Sprite('spr_empty_hitbox_center_round', [disc()], box=(-8, -8, 8, 8), mask='ellipse', bleed=True)
    yield Sprite('spr_empty_hitbox_center_square', [moved(tile('r', 'R'), (8, 8))], box=(-8, -8, 8, 8), bleed=True)
    yield Sprite('spr_empty_hitbox_side_square', [moved(tile('r', 'R'), (0, 8))], box=(0, -8, 16, 8), bleed=True)


def moved(p, origin):
    """The same pixels about another origin."""
    out = Picture(*p.size, origin)
    out.px = p.px.copy()
    return out
