"""The attic's parallax backdrop and the storm sky over the mansion's open roofs.

spr_mansion_attic1 is the far gable wall of the attic, planked, with a round window whose pane is
spr_mansion_attic_rain (drawn 218 px right of and 109 px below the wall's origin): rain running down the glass,
then three frames of lightning behind it. The trusses in front of the wall are three more pictures the game
slides at their own rates: the king post (attic2), and two pairs of rafters (attic3, attic4), each drawn once
and mirrored. The storm sky travels with the camera: long moonlit banks of cloud, the moon breaking through, and the park's
firs faint along the bottom.
"""
import math

import numpy as np

from mkart import Picture, Sprite
from mkart.paint import noise

W, H = 448, 216
WIN = (218, 109)   # the pane's place on the wall
R = 22             # the pane's radius


def wall():
    pic = Picture(W, H, (0, 0))
    grain = noise(pic.px.shape, 'attic-planks')
    for x in range(0, W, 16):                               # vertical planks, each its own shade
        pic.box(x, 0, 16, H, 'k')
        pic.box(x, 0, 16, H, 'n' if (x // 16) % 3 else 'd', density=.12 + .08 * ((x // 16) % 2))
        pic.box(x, 0, 1, H, 'k')
    for y in range(20, H, 48):                              # the nail rows
        for x in range(6, W, 16):
            pic.dot(x, y, 'd')
    pic.px[(grain < .03) & (pic.px != 255)] = 0
    cx, cy = WIN[0] + R, WIN[1] + R
    d = np.hypot(pic.x - cx, pic.y - cy)
    pic.px[(d < R + 5) & (d >= R + 2)] = 6                 # the window's wooden frame
    pic.px[(d < R + 2) & (d >= R)] = 0
    pic.px[d < R] = 255                                     # the pane is its own picture
    for a in range(0, 360, 90):                             # the cross bars
        t = math.radians(a)
        for k in range(R):
            pic.dot(cx + k * math.cos(t), cy + k * math.sin(t), 'n')
    pic.box(0, H - 8, W, 8, 'k')                            # the floor's shadow
    return pic


def pane(frame, frames):
    pic = Picture(2 * R, 2 * R, (0, 0))
    d = np.hypot(pic.x - R + .5, pic.y - R + .5)
    inside = d < R
    flash = frame >= frames - 3
    pic.px[inside] = 11 if flash and frame == frames - 2 else (7 if flash else 1)
    if not flash:
        rnd = noise(pic.px.shape, ('rain', frame % 2))
        streak = np.roll(rnd < .05, frame * 3, axis=0) | np.roll(rnd < .05, frame * 3 + 1, axis=0)
        pic.px[inside & streak] = 9
        pic.px[inside & (pic.y > R + 10) & (rnd > .6)] = 0   # the dark line of the far roofs
    else:
        pic.px[inside & (pic.y > R + 8)] = 8
        x = R - 6 + 4 * (frame % 2)
        for y in range(2, R + 8):                           # the bolt itself
            x += (-1) ** (y // 3)
            if 0 <= x < 2 * R:
                pic.px[y, x] = 15
    for a in range(0, 360, 90):
        t = math.radians(a)
        for k in range(R):
            pic.dot(R + k * math.cos(t), R + k * math.sin(t), 'n')
    return pic


def king_post():
    pic = Picture(20, H, (10, 0))
    pic.limb([(0, 0), (0, H)], [6, 6], 'knn', dither=.4)
    pic.limb([(-9, 40), (9, 40)], [3, 3], 'kn')
    return pic.outline()


def rafter(length, tilt):
    pic = Picture(length + 16, H, (8, 0))
    top = 0
    pic.limb([(0, top), (length, top + tilt)], [4, 4], 'kn', dither=.4)
    pic.limb([(4, top + 6), (4, H)], [3, 3], 'kn', dither=.3)
    for k in range(3):
        pic.dot(length * (k + 1) / 4, top + tilt * (k + 1) / 4, 'd')
    return pic.outline()


def sky():
    """The storm over the open roofs: blue thickening from black to a full blue low down, long banks of cloud
    crowned by the moon, the moon itself breaking through, and the park's firs faint along the bottom."""
    pic = Picture(384, 176, (0, 0))
    rnd = noise(pic.px.shape, 'storm')
    x, y = pic.x, pic.y
    pic.px[:, :] = 0
    pic.fill(y > 0, 'b', np.clip(np.floor((y - 20) / 14) / 6, 0, 1))
    for i in range(40):
        pic.dot((i * 97) % 384, (i * 37) % 64, 'dsdB'[i % 4])
    d = np.hypot(x - 236, y - 96)
    pic.fill(d < 40, 'B', .06)
    pic.fill(d < 28, 'B', .13)
    seas = -.22 * (np.sin(x * .33 + 2 * np.sin(y * .2)) * np.sin(y * .29 + np.sin(x * .2)) > .55)
    pic.ball((236, 96), 17, 17, 'BsWW', edge=False, dither=.7, grain=seas + .1)
    for cx, cy, length in ((80, 66, 110), (260, 112, 90), (150, 128, 130), (330, 84, 70)):
        for dx in (-384, 0, 384):
            band = np.abs(y - cy) < 3.5 * (1 - ((x - cx - dx) / length) ** 2) + .8 * np.sin(x * .19) + (rnd - .5) * .6
            pic.fill(np.roll(band, 1, 0) & ~band, 'k', .5)            # the rain-heavy underside
            pic.fill(band, 'b')
            pic.fill(band & (y < cy), 'B', .25)
            pic.fill(band & ~np.roll(band, 1, 0), 'B')                 # crowned by the moon
    firs = 152 + 6 * (np.abs(x % 8 - 4) / 4 + .7 * np.abs(x % 16 - 8) / 8) + 3 * np.sin(x * math.tau / 384 * 3)
    pic.fill(y > firs, 'k', .5)
    return pic


def sprites():
    frames = 8
    yield Sprite('spr_mansion_attic1', [wall()], box=(0, 0, W, H), bleed=True)
    yield Sprite('spr_mansion_attic_rain', [pane(f, frames) for f in range(frames)], box=(0, 0, 2 * R, 2 * R), bleed=True)
    yield Sprite('spr_mansion_attic2', [king_post()], box=(-6, 0, 6, H), bleed=True)
    yield Sprite('spr_mansion_attic3', [rafter(60, 30)], box=(0, 0, 60, H), bleed=True)
    yield Sprite('spr_mansion_attic4', [rafter(90, 40)], box=(0, 0, 90, H), bleed=True)
    yield Sprite('spr_mansion_storm_sky', [sky()], box=(0, 0, 384, 176), bleed=True)
