"""The ghost train of the subway tunnel: one long car of a train that stopped running a century ago, its paint
gone to the green of old bone, its windows lit from inside with a sick light and full of the dead riding on, a
single lamp for an eye and a grille of teeth for a mouth at its nose, sparks under its wheels. Drawn heading
right, from the middle of the car; three make a row. Its box is the band of the tunnel it kills in.

The light that comes before it is a soft-edged front, a mask for the palette below: wherever it lies the tunnel
shows in the train's cold colours.
"""
import math

from mkart import Palette, Picture, Sprite, noise

W, H = 402, 120
OX, OY = 201, 64
BODY_TOP, BODY_BOT = 6, 104          # the car's shell, from its roof to its skirt
WINDOWS = [(28 + 62 * k, 24, 42, 30) for k in range(5)]   # left, top, width, height
NOSE = 356                           # where the slope of the front begins


def shell(pic, grain):
    for y in range(BODY_TOP, BODY_BOT):
        for x in range(W):
            front = x - NOSE
            if front > 0 and y < BODY_TOP + front * 0.55:
                continue                                  # the front slopes away from the roof
            if x < 4 and (y < BODY_TOP + 4 or y > BODY_BOT - 4):
                continue                                  # the rounded back corners
            ink = 'k'
            if grain[y % 32, x] > .55:
                ink = 'd'                                 # the shell's rot
            if y in (BODY_TOP, BODY_TOP + 1) or (front > 0 and abs(y - (BODY_TOP + front * 0.55)) < 1.2):
                ink = 'C'                                 # the cold glow along its roof line
            elif y in (BODY_BOT - 14, BODY_BOT - 13):
                ink = 'c'                                 # a rub strip
            elif y == BODY_BOT - 1:
                ink = 'C'
            elif x % 62 == 16 and BODY_TOP + 4 < y < BODY_BOT - 14:
                ink = 'g'                                 # panel seams
            pic.dot(x, y, ink)


def rider(pic, x, y, skull, lean):
    """A dead passenger: a skull or a hooded shadow with two pale eyes, slumped against the glass."""
    cx = x + lean
    for dy in range(-7, 8):
        for dx in range(-5, 6):
            if dx * dx / 25 + dy * dy / 49 <= 1:
                pic.dot(cx + dx, y + dy, 's' if skull else 'k')
    for dy in range(8, 16):
        for dx in range(-8, 9):
            if abs(dx) < 4 + dy - 8:
                pic.dot(cx + dx, y + dy, 'k')             # shoulders
    if skull:
        for ex in (-2, 2):
            pic.dot(cx + ex, y - 1, 'k')
            pic.dot(cx + ex, y, 'k')
        for tx in range(-2, 3):
            pic.dot(cx + tx, y + 4, 'k' if tx % 2 else 's')
    else:
        pic.dot(cx - 2, y - 1, 'W')
        pic.dot(cx + 2, y - 1, 'W')


def windows(pic, flicker):
    glow = noise((H, W), 'ghost_train_glow')
    for k, (wx, wy, ww, wh) in enumerate(WINDOWS):
        for y in range(wy, wy + wh):
            for x in range(wx, wx + ww):
                lit = glow[y, x] + (0.25 if flicker else 0)
                pic.dot(x, y, 'G' if lit > .7 else 'g' if (x + y) % 2 or lit > .45 else 'c')
        for x in range(wx - 1, wx + ww + 1):
            pic.dot(x, wy - 1, 'C')
            pic.dot(x, wy + wh, 'C')
        for y in range(wy - 1, wy + wh + 1):
            pic.dot(wx - 1, y, 'C')
            pic.dot(wx + ww, y, 'C')
        riders = 2 if k % 2 else 3
        for r in range(riders):
            rider(pic, wx + 8 + r * (ww - 16) // max(1, riders - 1), wy + wh - 14, (k + r) % 2 == 0,
                  (1 if flicker else 0) * (1 if r % 2 else -1))
    # The doors between the windows: shut, their glass black, a strip of light at the seam.
    for k in range(4):
        dx = 28 + 62 * k + 46
        for y in range(BODY_TOP + 10, BODY_BOT - 16):
            for x in range(dx, dx + 12):
                pic.dot(x, y, 'k' if 20 < y < 60 else 'd')
            pic.dot(dx + 6, y, 'G' if flicker else 'g')


def nose(pic, flicker):
    # The lamp: one blazing eye with its halo.
    lx, ly = 386, 42
    for dy in range(-9, 10):
        for dx in range(-9, 10):
            d = math.hypot(dx, dy)
            if d < 4:
                pic.dot(lx + dx, ly + dy, 'W')
            elif d < 6.5:
                pic.dot(lx + dx, ly + dy, 'Y')
            elif d < 9.5 and (dx + dy) % 2 == 0 and 0 <= lx + dx < W:
                pic.dot(lx + dx, ly + dy, 'Y' if flicker else 's')
    # The grille: a mouth of long teeth under the lamp.
    for x in range(364, 398):
        for y in range(62, 92):
            if y < 64 or y > 89:
                pic.dot(x, y, 'C')
            elif (x - 364) % 5 in (0, 1):
                tooth = 12 - abs(((x - 364) % 10) - 5)
                pic.dot(x, y, 'W' if y < 64 + tooth or y > 89 - tooth // 2 else 'k')
            else:
                pic.dot(x, y, 'r' if flicker and 70 < y < 84 else 'k')


def running_gear(pic, flicker):
    for bx in (60, 150, 252, 342):
        for y in range(BODY_BOT, BODY_BOT + 6):
            for x in range(bx - 26, bx + 26):
                pic.dot(x, y, 'd')                        # the bogie's frame
        for wx in (bx - 15, bx + 15):
            for dy in range(-8, 9):
                for dx in range(-8, 9):
                    d = math.hypot(dx, dy)
                    if d < 8 and BODY_BOT + 6 + dy < H:
                        ink = 's' if d > 6.5 else 'd' if d > 2 else 'W'
                        pic.dot(wx + dx, BODY_BOT + 7 + dy, ink)
            for k in range(4):                            # sparks off the rail
                sx = wx + (k * 3 if flicker else -k * 3) - 4
                pic.dot(sx, H - 1 - k % 2, 'Y' if k % 2 else 'W')


def trail(pic, grain):
    # Wisps of the dead streaming off the back of the car.
    for y in range(BODY_TOP + 4, BODY_BOT):
        for x in range(0, 34):
            if grain[(y * 3) % 32, x + 200] > .35 + x / 60 and (x + y) % 2 == 0:
                pic.dot(x, y, 'c' if x < 16 else 'C')


def car(flicker):
    pic = Picture(W, H, (0, 0))        # painted from the corner, then given its origin
    grain = noise((32, W), 'ghost_train_rot')
    shell(pic, grain)
    windows(pic, flicker)
    nose(pic, flicker)
    running_gear(pic, flicker)
    trail(pic, grain)
    out = Picture(W, H, (OX, OY))
    out.px[:] = pic.px
    return out


def light_head():
    """The rounded front of the ghost light: solid at its back, breaking up toward its edge."""
    w, h = 48, 160
    pic = Picture(w, h, (0, 0))
    for y in range(h):
        reach = w * math.sqrt(max(0.0, 1 - ((y - h / 2) / (h / 2)) ** 2))
        for x in range(w):
            if x < reach * 0.45 or (x < reach and ((x * 7 + y * 3) % 5) > 4 * x / max(1, reach)):
                pic.dot(x, y, 'W')
    return pic


def sprites():
    yield Sprite('spr_street_subway_train_ghost', [car(False), car(True)], box=(-OX, -OY, W - OX, BODY_BOT - OY),
                 rate=12, bleed=True)
    yield Sprite('spr_street_subway_train_ghost_light', [light_head()], bleed=True, rate=1)
    # The tunnel under the light: its darks gone to deep sea-green, its lights to bone and ice.
    yield Palette('spr_street_subway_train_palette', 'kbgcrmnsdBGCRMYW', ['gcGCgcGWcCWWGCWW'])
