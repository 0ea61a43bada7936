"""The ghostly wall: a curtain of pale blue mist, 32 px wide and 112 high, in which faces swim up, wail and sink
again. Its box is solid while it stands."""
import math

import numpy as np

from mkart import Picture, Sprite

FACE = '''
.sss.
sksks
sssss
.sks.
..s..'''


def wall(i, n=8):
    pic = Picture(32, 112)
    t = i / n
    wave = np.sin(pic.y * .18 + t * math.tau) * 3 + np.sin(pic.y * .05 - t * math.tau * 2) * 2
    body = np.abs(pic.x - 16 + wave) < 12 + 2 * np.sin(pic.y * .3 + t * math.tau * 3)
    pic.fill(body, 'b', .45)
    pic.fill(body & (np.abs(pic.x - 16 + wave) < 7), 'B', .35)
    pic.fill(body & (np.abs(pic.x - 16 + wave) < 3), 'C', .25)
    for k, fy in enumerate((18, 52, 86)):
        y = fy + 6 * math.sin((t + k / 3) * math.tau)
        x = 13 + 3 * math.sin((t * 2 + k) * math.tau)
        pic.stamp(FACE, x, y)
    return pic


def sprites():
    yield Sprite('spr_mansion_ghost_wall', [wall(i) for i in range(8)], box=(0, 0, 32, 112), rate=8, bleed=True)
