"""The works' wall monitors: a green-glass tube screen in a riveted steel housing bolted to the wall, a cable
hanging from its bottom. Three pictures play on it:

- the standby picture: the plant's pipe diagram in dim green, a scan line rolling down over it and a cursor
  blinking in the corner (eight images);
- the alarm (`spr_toxic_monitor1`): a tank on the diagram filling with acid, its level rising to the brim
  while a warning triangle flashes red over it (twelve images);
- the all clear (`spr_toxic_monitor2`): the tank draining, its level falling away to the floor, and a green
  tick that lights when it is empty (twelve images).

The origin is the housing's top-left corner; the box is the whole housing, 48 x 28, with the cable below it.
"""
import math

from mkart import Picture, Sprite, noise

W, H, CASE = 48, 32, 28
SX, SY, SW, SH = 4, 3, 40, 21   # the glass, inside the housing


def housing():
    pic = Picture(W, H, (0, 0))
    pic.box(0, 0, W, CASE, 'd')                                                        # the steel case
    pic.box(1, 1, W - 2, 1, 's'), pic.box(1, 1, 1, CASE - 3, 's', .5)                  # lit from the top left
    pic.box(0, 0, W, 1, 'k'), pic.box(0, CASE - 1, W, 1, 'k')
    pic.box(0, 0, 1, CASE, 'k'), pic.box(W - 1, 0, 1, CASE, 'k'), pic.box(W - 2, 1, 1, CASE - 2, 'k', .5)
    for rx, ry in ((1.5, 1.5), (W - 2.5, 1.5), (1.5, CASE - 2.5), (W - 2.5, CASE - 2.5)):
        pic.dot(rx, ry, 'W'), pic.dot(rx + 1, ry + 1, 'k')
    pic.fill((noise(pic.px.shape, 21) > .8) & (pic.y < CASE - 1) & (pic.y > SY + SH), 'n', .7)   # rust
    pic.box(SX - 1, SY - 1, SW + 2, SH + 2, 'k')                                       # the bezel
    pic.box(SX - 1, SY + SH, SW + 2, 1, 's', .5)
    for gx in range(SX + 2, SX + 14, 3):                                              # a vent grille
        pic.box(gx, SY + SH + 2, 2, 1, 'k')
    pic.box(W // 2 - 2, CASE, 4, 1, 'd')                                               # the cable
    pic.line((W // 2, CASE), (W // 2 - 1, H - 1), 'k')
    pic.dot(W // 2, CASE + 1, 'd'), pic.dot(W // 2 - 1, CASE + 2, 'd')
    pic.dot(W - 6, SY + SH + 2.5, 'R')                                                 # the power lamp
    return pic


def glass(pic, ink='k'):
    pic.box(SX, SY, SW, SH, ink)
    for cx, cy in ((SX, SY), (SX + SW - 1, SY), (SX, SY + SH - 1), (SX + SW - 1, SY + SH - 1)):
        pic.dot(cx, cy, 'k')                                                           # the tube's round corners
    pic.dot(SX + 1, SY + 1, 'd')                                                       # a glint on the glass
    return pic


def diagram(pic, ink='g'):
    """The pipe diagram: a tank in the middle, pipes to either side, valves as dots."""
    tx, ty, tw, th = SX + 15, SY + 5, 10, 14
    pic.box(tx, ty, 1, th, ink), pic.box(tx + tw - 1, ty, 1, th, ink), pic.box(tx, ty + th - 1, tw, 1, ink)
    pic.box(SX + 1, SY + 8, 14, 1, ink), pic.box(tx + tw, SY + 14, SW - 16 - tw, 1, ink)
    pic.box(SX + 5, SY + 2, 1, 6, ink), pic.box(SX + SW - 6, SY + 14, 1, 5, ink)
    pic.dot(SX + 9, SY + 8, 'G'), pic.dot(SX + 31, SY + 14, 'G')
    return tx, ty, tw, th


def scanline(pic, t):
    y = SY + (t % 1) * SH
    pic.fill((pic.x > SX) & (pic.x < SX + SW) & (abs(pic.y - y) < 1), 'g', .5)


def standby(i):
    pic = glass(housing())
    diagram(pic, 'g')
    scanline(pic, i / 8)
    if i % 4 < 2:
        pic.box(SX + SW - 5, SY + 1, 3, 2, 'G')                                        # the cursor
    return pic


def level(pic, tank, fill, ink):
    tx, ty, tw, th = tank
    top = ty + th - 1 - fill * (th - 1)
    pic.fill((pic.x > tx + 1) & (pic.x < tx + tw - 1) & (pic.y > top) & (pic.y < ty + th - 1), ink)
    pic.fill((pic.x > tx + 1) & (pic.x < tx + tw - 1) & (abs(pic.y - top - .5) < .6), 'W', .5)


def alarm(i):
    pic = glass(housing())
    tank = diagram(pic, 'g')
    level(pic, tank, min(1, (i + 1) / 9), 'G')
    if i % 4 < 2:                                                                      # the flashing warning
        cx, cy = SX + SW - 7.5, SY + 6
        pic.fill((pic.y > cy - 3) & (pic.y < cy + 4) & (abs(pic.x - cx) < (pic.y - cy + 3) * .65), 'R')
        pic.box(cx - .5, cy - 1, 1, 3, 'k'), pic.dot(cx, cy + 2.5, 'k')
        pic.box(SX, SY, SW, 1, 'r'), pic.box(SX, SY + SH - 1, SW, 1, 'r')
    scanline(pic, i / 12)
    return pic


def clear(i):
    pic = glass(housing())
    tank = diagram(pic, 'g')
    fill = max(0, 1 - (i + 1) / 9)
    level(pic, tank, fill, 'G')
    if fill == 0:
        for (ax, ay), (bx, by) in (((SX + 30, SY + 5), (SX + 32, SY + 7)), ((SX + 32, SY + 7), (SX + 36, SY + 2))):
            pic.line((ax, ay), (bx, by), 'G')
            pic.line((ax, ay + 1), (bx, by + 1), 'G')
    scanline(pic, i / 12)
    return pic


def sprites():
    box = (0, 0, W, CASE)
    yield Sprite('spr_toxic_monitor', [standby(i) for i in range(8)], box=box, rate=6, bleed=True)
    yield Sprite('spr_toxic_monitor1', [alarm(i) for i in range(12)], box=box, rate=8, bleed=True)
    yield Sprite('spr_toxic_monitor2', [clear(i) for i in range(12)], box=box, rate=8, bleed=True)
