"""What lies beyond the drowned streets: the night sky with its moon, held to the view, and three rows of the town
in front of it, each wider than the view so that it can wrap: the far roofs and spires (strip 1), the houses across
the flooded square (strip 2, its top 59 px under strip 1's) and the near broken fronts standing in the floodwater
(strip 3, 91 px under strip 1's). Dark and low in contrast, and kept off the figures' colours."""
import random

import numpy as np

from mkart import Picture, Sprite, noise


def sky():
    """The sky: black at the top deepening to blue toward the horizon, where the drowned town's glow lifts it to
    light blue under the cloud; a few stars up high, a low moon behind thin cloud."""
    p = Picture(384, 216, (0, 0))
    p.box(-1, -1, 386, 218, 'k')
    p.fill(p.y > 0, 'b', np.clip((p.y - 8) / 170, 0, 1) ** 1.6)
    p.fill(p.y > 150, 'B', np.clip((p.y - 150) / 400, 0, .14))
    rng = random.Random(41)
    for _ in range(46):
        sx, sy = rng.randrange(384), rng.randrange(110)
        p.dot(sx, sy, rng.choice('dddsW' if sy < 60 else 'dsB'))
    mx, my = 296, 52
    r = np.hypot(p.x - mx, p.y - my)
    p.fill(r < 30, 'b', .5)                                    # the halo
    p.fill((r < 22) & (r >= 17), 'B', .25)
    p.fill(r < 17, 'd', .5)
    p.fill(r < 13, 's')
    p.fill((r < 13) & (np.hypot(p.x - mx - 4, p.y - my + 3) < 4), 'd', .5)   # its seas
    p.fill((r < 13) & (np.hypot(p.x - mx + 5, p.y - my - 4) < 3), 'd', .5)
    p.fill((r < 13) & (p.x - mx > 6), 'd', .25)
    p.fill((r < 11) & (p.x - mx < -6), 'W', .5)                # the lit limb
    for cy, amp, thick in ((60, 8, 5), (100, 5, 4)):           # two long bands of cloud, across the moon and lower
        mid = cy + amp * np.sin(p.x / 47 + cy)
        reach = thick * (.6 + .4 * np.sin(p.x / 23 + cy) * np.sin(p.x / 61))
        cloud = np.abs(p.y - mid) < reach
        p.fill(cloud, 'k', .75)
        p.fill(cloud & (r < 44), 'b')                          # lit from behind near the moon
        p.fill(cloud & (np.abs(p.y - (mid - reach)) < 1) & (r < 70), 'B', .75)   # the rim the moon catches
    return p


def skyline(w, h, seed, ink, floor, lit, density):
    """A row of roofs against the sky: gables, flat tops and now and then a spire or a water tower, with a few
    dim windows, filled solid below `floor` so that nothing shows through under the row."""
    p = Picture(w, h, (0, 0))
    rng = random.Random(seed)
    top = np.full(w, float(h))
    x = 0
    while x < w:
        bw = rng.randrange(28, 72)
        roof = rng.randrange(h // 5, h // 2)
        kind = rng.random()
        for i in range(x, min(w, x + bw)):
            u = (i - x) / bw
            if kind < .45:                                     # a gable
                t = roof + abs(u - .5) * bw * .7
            elif kind < .8:                                    # a flat roof with a cornice
                t = roof + 6
            else:                                              # a hipped roof leaning with age
                t = roof + abs(u - .35) * bw * .45
            top[i] = min(top[i], t)
        if rng.random() < .25:                                 # a spire or a chimney stack
            sx = x + rng.randrange(4, max(5, bw - 4))
            sh = rng.randrange(10, 30)
            for i in range(max(0, sx - 3), min(w, sx + 4)):
                top[i] = min(top[i], roof - sh + abs(i - sx) * sh / 4)
        x += bw - rng.randrange(0, 8)
    body = (p.y > top[None, :].repeat(h, 0)) | (p.y > floor)
    p.fill(body, 'k')
    p.fill(body, ink, density)
    edge = body & ~np.roll(body, 2, axis=0)                   # the moon catches the roof lines
    p.fill(edge, ink)
    for _ in range(w // 24):                                   # windows, most of them dark
        wx, wy = rng.randrange(2, w - 4), rng.randrange(h // 3, floor)
        if body[min(h - 1, wy + 3), wx] and body[wy, wx]:
            p.box(wx - 1, wy - 1, 3, 4, 'k')
            if rng.random() < lit:
                p.box(wx - 1, wy, 2, 2, rng.choice('nnY'))
    return p


def near_row():
    """The near row: broken house fronts standing up to their sills in the floodwater, black against the town
    behind, rafters showing through the roofs, the water's skin catching the moon in short strokes."""
    w, h = 512, 125
    p = skyline(w, h, 47, 'd', 96, .35, 0)
    water = p.y > 101
    p.fill(water, 'k')
    p.fill(water, 'b', .25)
    n = noise((h, w), ('street near ripples',))
    for y in range(103, h, 3):
        row = (np.abs(p.y - y - .5) < .6) & (n < .22 - (y - 103) / 150)
        p.fill(row, 'B' if y < 109 else 'b')
    return p


def sprites():
    yield Sprite('spr_street_lvl1_bg_parallax0', [sky()], box=(0, 0, 384, 216), bleed=True)
    yield Sprite('spr_street_lvl1_bg_parallax1', [skyline(768, 150, 31, 'b', 130, .15, .5)], box=(0, 0, 768, 150),
                 bleed=True)
    # The sewers' street: a lower, sparser line of warehouses and cranes over the outfall.
    yield Sprite('spr_street_lvl5_bg_parallax1', [skyline(768, 150, 53, 'b', 124, .08, .45)], box=(0, 0, 768, 150),
                 bleed=True)
    yield Sprite('spr_street_lvl1_bg_parallax2', [skyline(640, 130, 37, 'b', 110, .25, .3)], box=(0, 0, 640, 130),
                 bleed=True)
    yield Sprite('spr_street_lvl1_bg_parallax3', [near_row()], box=(0, 0, 512, 125), bleed=True)
