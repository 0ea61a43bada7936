"""The flying book: a heavy tome bound in red leather with brass corners, hovering on its own, its pages
stirring. Rung awake by the bell, it swings open flat, its pages glowing with pale runes, and a hero can stand
on it; just before it shuts, the runes flicker.

Images 0-3 the closed book bobbing (0 to 3 and round again); 3-9 it opens, 9 lies flat and open. The origin
is the left end of the open pages' top: the ledge it makes runs 16 px right of it.
"""
import math

from mkart import Picture, Sprite

W, H, OX, OY = 32, 28, 8, 16


def closed(bob, flutter):
    pic = Picture(W, H, (OX, OY))
    y = -8 + bob
    pic.box(0, y, 16, 10, 'r')                      # the cover
    pic.box(1, y + 1, 14, 8, 'R', density=.35)
    pic.box(13, y + 1, 2, 8, 'n')                   # the spine
    pic.box(0, y + 8, 15, 2, 'W', density=.8)       # the page edges
    for cx, cy in ((0, y), (14, y), (0, y + 8), (14, y + 8)):
        pic.box(cx, cy, 2, 2, 'Y')                  # brass corners
    pic.dot(7, y + 4, 'Y')                          # the clasp
    if flutter:
        pic.line((2, y + 10), (8 + flutter, y + 12 + flutter), 'W')
    shadow_y = 6
    pic.box(2, shadow_y, 12, 1, 'k', density=.5)
    return pic.outline()


def opening(t, glow):
    """t 0..1: the front cover swings from shut to flat on the left, the pages spread."""
    pic = Picture(W, H, (OX, OY))
    a = math.pi * (1 - t)
    hinge = (8, -1)
    # Back cover and its pages stay flat on the right half.
    pic.box(7, -2, 10, 3, 'r')
    pic.box(7, -3, 9, 2, 'W')
    # The front cover and its pages swing about the hinge.
    tip = (hinge[0] + 9 * math.cos(a), hinge[1] - 9 * math.sin(a))
    pic.limb([hinge, tip], [1.6, 1.4], 'rR')
    page = (hinge[0] + 8 * math.cos(a * .9), hinge[1] - 1 - 8 * math.sin(a * .9))
    pic.line(hinge, page, 'W')
    if t >= 1:
        pic.box(-1, -2, 18, 3, 'r')
        pic.box(0, -3, 16, 2, 'W')
        pic.line((8, -3), (8, -1), 's')             # the gutter
        for i, gx in enumerate((2, 4, 11, 13)):
            if glow:
                pic.dot(gx, -3 + (i % 2), 'C')
        pic.box(-1, -2, 2, 2, 'Y')
        pic.box(15, -2, 2, 2, 'Y')
    return pic.outline()


def frames():
    out = [closed(b, f) for b, f in ((0, 0), (-1, 1), (-2, 2), (-1, 0))]
    out += [opening(t / 5, True) for t in range(1, 6)]
    out[-1] = opening(1, True)
    out.append(opening(1, False))                   # the blink's other image is the one before the last
    out[-2], out[-1] = out[-1], out[-2]
    return out


def sprites():
    yield Sprite('spr_book_platform', frames(), box=(0, -4, 16, 2))
