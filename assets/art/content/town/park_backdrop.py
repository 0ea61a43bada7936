"""The park behind the creature's arena, far off in the night: a blue haze over the flooded town, the roofs and
a leaning church tower black against it, and nearer a row of bare park trees, gas lamps long dead and an iron
railing. The strip tiles side by side and stays low in contrast behind the figures."""
import math
import random

import numpy as np

from mkart import Picture, Sprite, noise, polar

W, H = 384, 160


def bare_tree(pic, root, height, rng, depth=0, angle=180, radius=3.0, ink='k'):
    tip = polar(root, angle, height)
    pic.limb([root, tip], [radius, max(radius * .65, .55)], ink, edge=False)
    if height > 4 and depth < 6:
        for turn in (rng.uniform(-55, -15), rng.uniform(15, 55)):
            bare_tree(pic, tip, height * rng.uniform(.55, .75), rng, depth + 1, angle + turn,
                      max(radius * .6, .55), ink)


def park():
    pic = Picture(W, H)
    t = pic.x * math.tau / W
    # The haze that rises off the water, thickest along the ground.
    pic.fill(pic.y > 40, 'b', np.clip((pic.y - 40) / 180, 0, .5))
    # The far town: roofs of two heights and a leaning tower, in dark blue so that the trees stand before it.
    roofs = 96 + 6 * np.floor(2 * np.sin(t * 7) + 2 * np.sin(t * 3 + 1))
    pic.fill(pic.y > roofs, 'b')
    rng = random.Random(7)
    for x in range(8, W - 8, 23):
        top = 96 + 6 * math.floor(2 * math.sin(x * math.tau / W * 7) + 2 * math.sin(x * math.tau / W * 3 + 1))
        pic.fill(pic.inside([(x - 8, top + 1), (x, top - 7), (x + 8, top + 1)]), 'b')
        if rng.random() < .45:                                       # a window still lit by someone
            pic.box(x - 2 + rng.randrange(-3, 4), top + 5 + rng.randrange(0, 6), 2, 2, 'Y' if rng.random() < .3 else 'n')
    lean = lambda y: (132 - y) * .08
    pic.fill(pic.inside([(250, 132), (264, 132), (264 + lean(60), 60), (250 + lean(60), 60)]), 'b')
    pic.fill(pic.inside([(249 + lean(60), 61), (257 + lean(32), 32), (265 + lean(60), 61)]), 'b')
    pic.box(254 + lean(74), 70, 5, 7, 'k')
    # The ground of the park and its railing.
    ground = 140 + 2 * np.sin(t * 2)
    pic.fill(pic.y > ground, 'k')
    for x in range(0, W, 6):
        pic.line((x, 126), (x, 141), 'k')
        pic.dot(x, 125, 'B')
    pic.line((0, 129), (W - 1, 129), 'k')
    pic.line((0, 136), (W - 1, 136), 'k')
    # Bare trees, black against the haze, and dead gas lamps between them.
    rng = random.Random(23)
    for x in (30, 118, 196, 300, 358):
        h = rng.uniform(26, 36)
        bare_tree(pic, (x, 142), h, rng, radius=3.2)
    for x in (76, 250, 336):
        pic.limb([(x, 142), (x, 104)], [1.2, .9], 'k', edge=False)
        pic.box(x - 3, 98, 6, 7, 'k')
        pic.box(x - 2, 100, 4, 3, 'd')
    # Leaves drifting down and lying along the foot of the railing.
    r = noise((H, W), 'park leaves')
    pic.fill((pic.y > 138) & (r > .97), 'n')
    pic.fill((pic.y > 60) & (pic.y < 138) & (r > .9985), 'n')
    return pic


def sprites():
    yield Sprite('spr_park_parallax', [park()], bleed=True, rate=1)
