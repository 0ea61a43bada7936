"""The subway car's windows as the car rides: the upper wall of the car, dark green panels with a grab rail and
four windows, and through the windows what slides by. Pulling out, the tiled platform with its pillars and lamps
slides away; in the tunnel, black walls with a lamp flashing past; pulling in, the next platform slides up and
stops. The sprites are one car wide (384 px) and drawn from the car's top-left corner.
"""
import math

from mkart import Picture, Sprite, noise

W, H = 384, 72
WINDOWS = [(24 + 96 * k, 12, 64, 36) for k in range(4)]  # left, top, width, height


def outside_platform(pic, offset):
    """The station beyond the glass: tiled wall, pillars every 80 px, a lamp on each, the platform edge."""
    for (wx, wy, ww, wh) in WINDOWS:
        for yy in range(wy, wy + wh):
            for xx in range(wx, wx + ww):
                u = xx - offset
                tile = 'c' if ((u // 8) + (yy // 6)) % 2 else 'b'
                ink = tile
                if (u % 80) < 10:
                    ink = 'd' if (u % 80) < 8 else 'k'          # a pillar
                if yy >= wy + wh - 7:
                    ink = 'Y' if yy == wy + wh - 7 else 's'     # the platform edge, its yellow line
                if (u % 80) in (2, 3, 4, 5) and wy + 4 <= yy <= wy + 6:
                    ink = 'W'                                    # the lamp on the pillar
                pic.dot(xx, yy, ink)


def outside_tunnel(pic, lamp_x, t):
    rnd = noise((W,), 'tunnel')
    for (wx, wy, ww, wh) in WINDOWS:
        for yy in range(wy, wy + wh):
            for xx in range(wx, wx + ww):
                ink = 'k'
                if yy in (wy + 10, wy + 24) and rnd[xx] > .3:
                    ink = 'd'                                    # cables along the tunnel wall
                d = abs(xx - lamp_x)
                if d < 6 and wy + 4 <= yy <= wy + 8:
                    ink = 'W' if d < 3 else 'Y'
                elif d < 14 and wy + 2 <= yy <= wy + 14 and (xx + yy) % 2 == 0:
                    ink = 'n'                                    # its glow on the wall
                pic.dot(xx, yy, ink)


def car_wall(pic):
    """The car's own upper wall over the outside: panels, window frames, rail and ceiling lamps."""
    inside = set()
    for (wx, wy, ww, wh) in WINDOWS:
        inside.update((x, y) for x in range(wx, wx + ww) for y in range(wy, wy + wh))
    for y in range(H):
        for x in range(W):
            if (x, y) in inside:
                continue
            ink = 'd' if y > 4 else 'k'
            if y in (H - 10, H - 9):
                ink = 's'                                        # the grab rail
            elif y < 4:
                ink = 'k' if (x // 48) % 2 else 'b'
            elif (x % 96) in (8, 9) and y > 4:
                ink = 'k'                                        # panel seams
            pic.dot(x, y, ink)
    for (wx, wy, ww, wh) in WINDOWS:
        for x in range(wx - 1, wx + ww + 1):
            pic.dot(x, wy - 1, 'k')
            pic.dot(x, wy + wh, 'k')
        for y in range(wy - 1, wy + wh + 1):
            pic.dot(wx - 1, y, 'k')
            pic.dot(wx + ww, y, 'k')
            pic.dot(wx + ww // 2, y, 'd')                        # the sash
    for k in range(4):
        lx = 56 + 96 * k
        for x in range(lx - 8, lx + 8):
            pic.dot(x, 1, 'W')
            pic.dot(x, 2, 'Y')


def frame(outside):
    pic = Picture(W, H, (0, 0))
    outside(pic)
    car_wall(pic)
    return pic


def sprites():
    n = 12
    # Pulling out (played from its last frame back): the platform slides away. Pulling in: it slides up and stops.
    left = [frame(lambda p, k=k: outside_platform(p, -(n - 1 - k) ** 2 * 3)) for k in range(n)]
    right = [frame(lambda p, k=k: outside_platform(p, (n - 1 - k) ** 2 * 3)) for k in range(n)]
    yield Sprite('spr_street_subway_train_left', left, bleed=True, rate=30)
    yield Sprite('spr_street_subway_train_right', right, bleed=True, rate=30)
    m = 16
    light = [frame(lambda p, k=k: outside_tunnel(p, -40 + k * (W + 80) / (m - 1), k / m)) for k in range(m)]
    yield Sprite('spr_street_subway_train_light', light, bleed=True, rate=30)
