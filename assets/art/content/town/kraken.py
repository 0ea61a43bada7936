"""The kraken of the drowned waterway: a purple, slick-skinned thing of many heads, mottled, scaled on its snouts,
wet light running on its domes and pale cups down its arms. Each front head is a
bulbous mantle over a ring of hooked lips, with one great eye under a heavy lid just above the mouth; the big
head is three times their size, a two-eyed dome that opens a maw ringed with teeth. The side heads are long
eel-like snouts that rise from the near water. Beams are pale cyan, fire yellow and red.

Front heads stand with their origin on the face, the neck running down into the far water 40 px below it.
"""
import math

import numpy as np

from mkart import Palette, Picture, Sprite, blast, fire, mix, noise, wound

SKIN = 'kbmM'
DARK = 'kbm'
BELLY = 'bmsW'
ALL = 'kbgcrmnsdBGCRMYW'


def clip_below(pic, cut):
    """Hides what lies under the water line (cut, relative to the origin)."""
    pic.recolour({c: '.' for c in ALL}, mask=pic.y > cut)
    return pic


def grain(pic, ax, ay, seed):
    """A value in 0..1 for each pixel that moves with a body anchored at (ax, ay), so its skin does not swim."""
    u, v = np.floor(pic.x - ax), np.floor(pic.y - ay)
    h = np.sin(u * 12.9898 + v * 78.233 + seed * 37.719) * 43758.5453
    return h - np.floor(h)


def oval(pic, centre, rx, ry):
    return ((pic.x - centre[0]) / rx) ** 2 + ((pic.y - centre[1]) / ry) ** 2 <= 1


def mottle(pic, mask, anchor, seed, dark=.09, light=.04):
    """Blotches of shadow and pale flecks over slick skin."""
    g = grain(pic, anchor[0], anchor[1], seed)
    coarse = grain(pic, anchor[0] + .5, anchor[1] + .5, seed + 1)
    pic.recolour({'M': 'm', 'm': 'b'}, mask=mask & (g < dark))
    pic.recolour({'m': 'M'}, mask=mask & (coarse > 1 - light))


def scales(pic, mask, anchor, w=4, h=3):
    """Rows of overlapping scales: each scale's lower rim a shade darker."""
    v = (pic.y - anchor[1]) / h
    row = np.floor(v)
    u = (pic.x - anchor[0]) / w + (row % 2) * .5
    fu, fv = u - np.floor(u), v - row
    rim = (fv > .66) & (np.abs(fu - .5) < .38)
    pic.recolour({'W': 'M', 'M': 'm', 'm': 'b'}, mask=mask & rim)


def sucker(pic, x, y, r=1.4):
    pic.ball((x, y), r, r * .9, 'msW', edge=False)
    pic.dot(x, y, 'b' if r < 1.6 else 'm')


def suckers(pic, pts, side, every=2, r=1.4):
    """A row of suckers down the underside of an arm, smaller toward its tip."""
    for i in range(1, len(pts) - 1, every):
        (x0, y0), (x1, y1) = pts[i - 1], pts[i + 1]
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d  # across the arm
        x, y = pts[i]
        k = r * (1 - .5 * i / len(pts))
        sucker(pic, x + nx * side, y + ny * side, max(.8, k))


def glints(pic, pts):
    """Wet light on the skin: a white pixel with a pale tail."""
    for x, y in pts:
        pic.dot(x, y, 'W')
        pic.dot(x - 1, y + 1, 'M')


def foam(pic, x0, x1, y, seed, t=0.0):
    """The churned water where a body leaves the surface."""
    rng = noise((int(abs(x1 - x0)) + 4,), (seed, round(t * 8)))
    for k, x in enumerate(np.arange(x0, x1, 1.0)):
        if rng[k] < .7:
            pic.dot(x, y - (rng[k] > .45), 'W' if rng[k] < .25 else 's')
        if rng[k] < .2:
            pic.dot(x + 1, y - 2, 'C')


def arm(pic, base, side, length, curl, phase, thick=5.0, ramp=DARK, cups=True, n=8):
    """A tentacle from its base: it hangs, then its tip curls inward by `curl` (radians)."""
    pts, (x, y), a = [], base, 0.0
    step = length / (n - 1)
    for k in range(n):
        pts.append((x, y))
        a = side * (.15 + curl * (k / (n - 1)) ** 1.6) + .25 * math.sin(phase + k * .8)
        x, y = x + side * math.sin(abs(a)) * step * (1 if a * side >= 0 else -1), y + math.cos(a) * step
    radii = [thick * (1 - .8 * k / (n - 1)) + .6 for k in range(n)]
    pic.limb(pts, radii, ramp, dither=.4)
    if cups:
        suckers(pic, pts, -side * thick * .6, every=2, r=1.3)
    return pts


# ---- Front heads

FW, FH, FO = 72, 112, (36, 52)
WATER_F = 40  # the far water line under a front head's face


def front(rise=1.0, mouth=0.0, lid=0.0, sway=0.0, glow=0.0, fire_kind=None, wounded=False, breath=0.0):
    """rise 0 under water .. 1 up; mouth 0 shut .. 1 wide; lid 0 shut .. 1 open (the eye itself is its own sprite)."""
    pic = Picture(FW, FH, FO)
    dy = (1 - rise) * 70
    s = sway
    # Two arms each side trailing into the water behind the neck, swaying out of step.
    for side in (-1, 1):
        for j in (1, 0):
            base = (side * (6 + 5 * j) + s, 14 + dy - 3 * j)
            arm(pic, base, side, 34 - 4 * j, .4 + .3 * j, s * 1.3 + j * 1.7 + side, thick=4.5 - j, cups=j == 0)
    # The neck, thick and leaning with the sway.
    neck = [(s, 8 + dy), (s * 2, 30 + dy), (s * 3, 60 + dy)]
    pic.limb(neck, [13, 12, 11], SKIN, dither=.5)
    # The mantle: a tall sac swept back over the face, breathing.
    mx, my = s * 1.5, -24 + dy - breath * .5
    pic.ball((mx, my), 19 + breath * .5, 24 + breath * .5, SKIN, dither=.5)
    pic.ball((mx + s * .5 - 3, my - 11), 13, 12, SKIN, edge=False, dither=.4)
    sac = oval(pic, (mx, my), 19, 24) | oval(pic, (mx - 3, my - 11), 13, 12)
    mottle(pic, sac, (mx, my), 1, dark=.12, light=.06)
    # Folds where the mantle meets the brow.
    for k in (-1, 1):
        pic.line((mx + k * 10, my + 12), (mx + k * 14, my + 4), 'b')
        pic.line((mx + k * 6, my + 16), (mx + k * 9, my + 11), 'b')
    glints(pic, [(mx + 9, my - 14), (mx + 5, my - 20), (mx + 12, my - 4), (mx - 4, my - 18)])
    # The brow, heavy over the eye socket.
    pic.limb([(-12, -6 + dy), (-5, -11 + dy), (5, -11 + dy), (12, -6 + dy)], [2, 2.6, 2.6, 2], 'kbmM', dither=.3)
    pic.dot(4, -14 + dy, 'W')
    pic.ball((0, -4 + dy), 9, 7, 'kkb', edge=False)
    if lid < .99:
        shut = 1 - lid
        top = -4 + dy - 6 * lid
        pic.ball((0, top), 9, 6 * shut + .5, 'bmM', edge=False)
        pic.line((-8, top + 6 * shut + 1), (8, top + 6 * shut + 1), 'k')
        pic.dot(3, top - 2 * shut, 'W')
    # The mouth: a beak ringed with hooked feelers that fan out as it opens.
    gap = 1 + 6 * mouth
    for k in (-3, -2, -1, 1, 2, 3):
        side = 1 if k > 0 else -1
        bx, by = k * 2.5, 9 + dy
        spread = (.3 + .9 * mouth) * abs(k) / 3
        tip = (bx + side * (3 + 7 * spread), by + 10 - 4 * spread + math.sin(s + k) * 1.5)
        mid = mix((bx, by), tip, .5)
        pic.limb([(bx, by), (mid[0] - side, mid[1] + 2), tip], [2.2, 1.6, .7], 'kbmM')
        pic.dot(tip[0], tip[1] - 1, 'M')
    pic.ball((0, 7 + dy), 9, 3.5 + gap / 2, 'kbmM', edge=False)
    pic.ball((0, 7 + dy), 7, 1.5 + gap / 2, 'kk', edge=False)
    if mouth > .05:
        throat = 'krR' if fire_kind != 'beam' else 'kbC'
        pic.ball((0, 7 + dy), 5, gap / 2 + 1, throat, edge=False)
        if glow > 0:
            pic.ball((0, 7 + dy), 2 + 3 * glow, 1 + gap / 3, 'RYW' if fire_kind != 'beam' else 'BCW', edge=False)
        for k in (-5, -2, 2, 5):
            pic.limb([(k, 6 + dy - gap / 2), (k * .8, 8 + dy - gap / 2)], [.9, .3], 'sW', edge=False)
            pic.limb([(k, 8 + dy + gap / 2), (k * .8, 6 + dy + gap / 2)], [.8, .3], 'sW', edge=False)
    else:
        pic.line((-6, 7 + dy), (6, 7 + dy), 'M')
        pic.line((-4, 8 + dy), (4, 8 + dy), 'k')
    if wounded:
        wound(pic, (-8, -20 + dy), 2.5, seed=3, drip=4)
        wound(pic, (9, -10 + dy), 2, seed=4, drip=3)
    pic.outline()
    clip_below(pic, WATER_F)
    foam(pic, s * 3 - 13, s * 3 + 14, WATER_F, 5, sway + rise)
    return pic


def front_eye(i, n=7):
    """0..4 the eye opening under the lid, 5 and 6 the open eye glancing."""
    pic = Picture(24, 18, (12, 9))
    o = min(1, i / 4)
    look = (-1.5, 1.5)[i - 5] if i >= 5 else 0
    pic.ball((0, 0), 8, 1 + 5 * o, 'nYYW' if o > .3 else 'bm', edge=False)
    if o > .3:
        # A goat's slot of a pupil in a burning iris, veined at the rim.
        pic.ball((look, 0), 4, 4 * o, 'rRY', edge=False)
        pic.ball((look, 0), 1, 3.5 * o, 'k', edge=False)
        for vx in (-7, 6):
            pic.dot(vx, 0, 'r')
        pic.dot(look + 2, -2 * o, 'W')
        pic.dot(look + 1, -2 * o, 'W')
    pic.line((-8, -5 * o - 1), (8, -5 * o - 1), 'b')
    pic.line((-6, -5 * o - 2), (6, -5 * o - 2), 'm')
    return pic.outline()


def beam(i, n=34, length=176, across=22, vertical=True):
    """A ray from the mouth: it shoots out over the first images, burns, and thins away over the last four."""
    w, h = (across + 12, length + 24) if vertical else (length + 24, across + 12)
    pic = Picture(w, h, (w // 2, 12) if vertical else (12, h // 2))
    grow_t = min(1, (i + 1) / 4)
    fade = max(0.0, (i - (n - 5)) / 4)
    thick = across / 2 * (1 - fade) * (0.85 + 0.15 * math.sin(i * 1.7))
    reach = length * grow_t
    if thick < .5:
        pic.dot(0, 0, 'B')
        return pic
    for ramp, k in (('bB', 1.0), ('BC', .6), ('CW', .28)):
        r = max(.6, thick * k)
        if vertical:
            pic.limb([(0, 0), (0, reach)], [r * .6, r], ramp, edge=False)
        else:
            pic.limb([(0, 0), (reach, 0)], [r * .6, r], ramp, edge=False)
    # Sparks crawling along the ray.
    for k in range(6):
        t = ((k * 0.17 + i * 0.07) % 1) * reach
        off = math.sin(i + k * 2.3) * thick * .9
        pic.dot(off if vertical else t, t if vertical else off, 'W')
    return pic


def fireball(i):
    pic = Picture(20, 20, (10, 10))
    pic.put(fire((i / 4) % 1, width=7, height=9, ramp='rRYW', seed=i + 40), 0, 3)
    pic.ball((0, 0), 3.4, 3.2, 'RYW', edge=False)
    return pic.outline()


def explosion(i, n=6):
    pic = Picture(40, 40, (20, 28))
    pic.put(blast(i / (n - 1), radius=14, seed=7), 0, -8)
    return pic


# ---- The big head

BW, BH, BO = 224, 200, (112, 88)


def big(rise=1.0, mouth=0.0, pulse=0.0, dead=0.0, wounded=False, wave=0.0):
    pic = Picture(BW, BH, BO)
    sink = 10 * dead
    # Six great arms spread over the water, each curling at its tip, cups turned up to the light.
    for side in (-1, 1):
        for k in range(3):
            base = (side * (30 + 14 * k), 52)
            tip = (side * (60 + 16 * k), 100 - 8 * k)
            ph = wave * math.tau + k * 1.3 + side
            pts = [mix(base, tip, t / 5) for t in range(6)]
            pts = [(x + side * 3 * math.sin(ph + t) * t / 5, y - 6 * math.sin(t / 5 * math.pi) - 3 * pulse + sink * .3)
                   for t, (x, y) in enumerate(pts)]
            hx, hy = pts[-1]
            pts.append((hx + side * 5, hy - 6 - 2 * math.sin(ph)))
            pts.append((hx + side * 2, hy - 10 - 2 * math.sin(ph)))
            pic.limb(pts, [9 - k, 8 - k, 7 - k, 6 - k, 5 - k, 3.5, 2.2, 1.2], DARK, dither=.4)
            suckers(pic, pts[:-1], -side * (6 - k) * .7, every=1, r=1.8 - .3 * k)
    # The dome: vast and slick, mottled, ribbed with folds, streaming wet.
    cy = -12 - 2 * pulse + sink
    pic.ball((0, cy), 62, 58, 'kbmmM', dither=.5)
    pic.ball((0, cy - 26), 40, 26, 'bmmM', edge=False, dither=.5)
    dome = oval(pic, (0, cy), 62, 58)
    mottle(pic, dome, (0, cy), 7, dark=.1, light=.05)
    for wx, wy in ((-34, -30), (-18, -44), (20, -40), (38, -22), (-46, -8), (6, -54), (-4, -30), (30, -6)):
        pic.ball((wx, cy + wy), 2.6, 2, 'bmM', edge=False)  # warts, slick on top
        pic.dot(wx + 1, cy + wy - 1, 'W')
    for k in (-1, 1):  # the creases that run down from the crown
        for x0, x1 in ((14, 22), (32, 44), (48, 58)):
            pic.line((k * x0, cy - 50 + x0 * .5), (k * x1, cy - 20 + x1 * .4), 'b')
    for x, y in ((30, -46), (18, -56), (44, -30), (-20, -50), (36, -40), (8, -60)):
        pic.limb([(x, cy + y), (x + 2, cy + y + 5)], [1, .5], 'MW', edge=False)
    glints(pic, [(26, cy - 44), (40, cy - 24), (14, cy - 52), (-30, cy - 36), (50, cy - 8)])
    # Drips of water running off the rim of the dome.
    for k, x in enumerate((-46, -30, 22, 38, 52)):
        length = 3 + (k * 3 + round(pulse * 4)) % 5
        pic.line((x, cy + 44 - abs(x) * .3), (x, cy + 44 - abs(x) * .3 + length), 'C')
    # The eye sockets beside the face, under heavy brows (its eyes are their own sprite).
    for side in (-1, 1):
        pic.limb([(side * 44, 5 + sink), (side * 56, 1 + sink), (side * 67, 6 + sink)], [2, 2.8, 1.8], 'kbmM', dither=.3)
        pic.ball((side * 56, 15), 13, 10, 'kkb', edge=False)
        if dead > 0:
            pic.line((side * 56 - 8, 15), (side * 56 + 8, 17), 'k')
            pic.line((side * 56 - 6, 13), (side * 56 + 7, 19), 'r')
    # The maw: a ring of lips and hooked teeth around a throat that goes down into the dark.
    gap = 2 + 34 * mouth
    pic.ball((0, 30), 32, 7 + gap / 2, 'kbmM', edge=False, dither=.3)
    for k in range(-26, 27, 6):
        pic.dot(k, 30 - 6 - gap / 2 + abs(k) * .08, 'W')
    if mouth > .05:
        pic.ball((0, 30), 25, gap / 2 + 2, 'krk', edge=False)
        pic.ball((0, 32), 17, gap / 2.5 + 1, 'kr', edge=False)
        pic.ball((0, 33), 9, gap / 4 + 1, 'kk', edge=False)
        for k in range(-21, 22, 6):
            lng = 5 + 2 * (abs(k) < 10)
            pic.limb([(k, 30 - gap / 2 - 2), (k * .9, 30 - gap / 2 + lng)], [1.8, .4], 'nsW', edge=False)
            pic.limb([(k + 3, 30 + gap / 2 + 2), (k * .9 + 3, 30 + gap / 2 - lng + 1)], [1.8, .4], 'nsW', edge=False)
        for k in range(-12, 13, 8):  # a second ring deeper in
            pic.limb([(k, 30 - gap / 3), (k * .8, 30 - gap / 3 + 3)], [1, .3], 'sW', edge=False)
    else:
        pic.line((-26, 30), (26, 30), 'k')
        for k in range(-22, 23, 7):
            pic.limb([(k, 29), (k, 33)], [1.1, .3], 'sW', edge=False)
    if wounded or dead > 0:
        for n_, (wx, wy) in enumerate(((-30, -30), (24, -44), (40, 0), (-44, 4))):
            wound(pic, (wx, wy + sink), 3.5, seed=20 + n_, drip=6)
    pic.outline()
    return pic


def big_eye(i, n=7):
    pic = Picture(32, 24, (16, 12))
    o = min(1, i / 4)
    look = (-2, 2)[i - 5] if i >= 5 else 0
    pic.ball((0, 0), 11, 1 + 8 * o, 'nYYW' if o > .3 else 'bm', edge=False)
    if o > .3:
        pic.ball((look, 0), 6, 6 * o, 'rRRY', edge=False)
        pic.ball((look, 0), 1.5, 5.5 * o, 'k', edge=False)
        for vx, vy in ((-9, -1), (-8, 2), (9, 1), (8, -2)):
            pic.dot(vx, vy * o, 'r')
        pic.dot(look + 2, -3 * o, 'W')
        pic.dot(look + 3, -3 * o, 'W')
        pic.dot(look + 2, -2 * o, 'W')
    pic.line((-10, -8 * o - 1), (10, -8 * o - 1), 'b')
    return pic.outline()


# ---- Side heads

SW, SH, SO = 120, 128, (44, 56)


def side(rise=1.0, jaw=0.0, lunge=0.0, glow=0.0, arch=0.0):
    """Facing right. rise 0 under .. 1 up; jaw opens the snout; lunge stretches it forward, the full lunge
    bringing the snout's tip 64 px ahead of the origin and its jaws 36 to 18 px above it, into the bite's box
    (16 to 64 px ahead, 48 px above to 16 below)."""
    pic = Picture(SW, SH, SO)
    dy = (1 - rise) * 60
    neck = [(-14 + k * 3, 56 + dy - k * (14 + 3.5 * lunge) - arch * 4 * math.sin(k)) for k in range(5)]
    # A crest of spines down the back of the neck, webbed with skin.
    for k, (nx, ny) in enumerate(neck[1:], 1):
        pic.limb([(nx - 10, ny + 2), (nx - 16 - k, ny - 4)], [2.2, .5], 'kbm', dither=.3)
    pic.limb(neck, [14, 13, 12, 11, 10], SKIN, dither=.5)
    pic.limb([(x + 9, y) for x, y in neck[:4]], [4, 4, 3.5, 3], BELLY, edge=False, dither=.4)  # the pale throat
    for x, y in neck[:4]:
        pic.line((x + 6, y), (x + 12, y + 1), 'b')
    hx, hy = -2 + 10 * lunge, -14 + dy - 4 * arch - 14 * lunge  # the lunge rears up over the rafts' edge
    pic.ball((hx, hy), 18, 13, SKIN, dither=.5)
    skin = oval(pic, (hx, hy), 18, 13) | (np.abs(pic.x - (-14 + 6)) < 14)
    # The snout, its upper and lower jaw.
    up = [(hx + 8, hy - 8), (hx + 46 + 10 * lunge, hy - 4 - 8 * jaw), (hx + 44 + 10 * lunge, hy + 1 - 6 * jaw),
          (hx + 8, hy + 2)]
    lo = [(hx + 8, hy + 4), (hx + 40 + 10 * lunge, hy + 4 + 10 * jaw), (hx + 38 + 10 * lunge, hy + 9 + 10 * jaw),
          (hx + 6, hy + 10)]
    if jaw > .1:  # the gullet behind the teeth
        pic.cloth([up[0], up[2], lo[1], lo[0]], 'kr', folds=0)
    pic.cloth(lo, 'kbm', folds=1)
    pic.cloth(up, 'kbmM', folds=2)
    mottle(pic, skin, (hx, hy), 11, dark=.1, light=.05)
    scales(pic, skin & (pic.y < hy + 6), (hx, hy), w=4, h=3)
    for x, y in neck[1:]:
        scales(pic, oval(pic, (x, y), 9, 7), (hx, hy), w=4, h=3)
    # Teeth down both jaws, the long fangs at the front.
    for k in range(5):
        t = (k + .5) / 5
        ux = hx + 12 + (34 + 10 * lunge) * t
        uy = hy + 1 - 6 * jaw * t + (1 - t) * 1
        pic.limb([(ux, uy), (ux + .5, uy + 2 + 2 * jaw + (k == 4) * 2)], [1, .3], 'sW', edge=False)
        lx = hx + 12 + (28 + 10 * lunge) * t
        ly = hy + 4 + 10 * jaw * t
        pic.limb([(lx, ly), (lx + .5, ly - 1.5 - 2 * jaw)], [.9, .3], 'sW', edge=False)
    if jaw > .1 and glow > 0:
        pic.ball((hx + 36 + 10 * lunge, hy + 2), 3 + 4 * glow, 2 + 3 * glow, 'BCW', edge=False)
    # Nostrils, the wet light on the snout, and the little red eye under its ridge.
    pic.dot(hx + 42 + 10 * lunge, hy - 5 - 8 * jaw, 'k')
    glints(pic, [(hx + 22, hy - 8 - 3 * jaw), (hx + 6, hy - 11), (hx + 32, hy - 6 - 5 * jaw)])
    pic.limb([(hx + 4, hy - 10), (hx + 14, hy - 10)], [1.8, 1.2], 'kbM')
    pic.ball((hx + 10, hy - 7), 2.5, 2, 'rRY', edge=False)
    pic.dot(hx + 10, hy - 7, 'k')
    # The socket on the back of the head, where the hidden eye opens.
    pic.ball((-15, -15 + dy), 5, 3.5, 'kkb', edge=False)
    pic.line((-19, -17 + dy), (-11, -17 + dy), 'M')
    pic.outline()
    clip_below(pic, 56)
    foam(pic, -28, 2, 56, 9, rise + arch + jaw)
    return pic


def side_eye(i, n=6):
    pic = Picture(20, 16, (10, 8))
    o = min(1, i / 3)
    pic.ball((0, 0), 7, 1 + 4 * o, 'sYW' if o > .3 else 'dm', edge=False)
    if o > .3:
        pic.ball((0, 0), 2.5, 3 * o, 'rRY', edge=False)
        pic.ball((0, 0), .8, 2.5 * o, 'k', edge=False)
    return pic.outline()


# ---- Tentacle, platforms

TW, TH, TO = 64, 144, (16, 120)  # the tentacle stands on its left edge, its body over the next 32 px


def tentacle(i, n=15):
    """0..11 rising and curling up over its column, 12..14 the blow down on it."""
    pic = Picture(TW, TH, TO)
    if i <= 11:
        t = i / 11
        height = 20 + 90 * t
        curl = math.sin(t * math.pi) * 10
        pts = [(16 + curl * (k / 6) ** 2 * (1 if k % 2 else .8), 4 - height * k / 6) for k in range(7)]
        hook = (1 - t) * 1.2 + .5
    else:
        t = (i - 11) / 3
        height = 110 * (1 - .6 * t)
        pts = [(16 + 12 * t * (k / 6) ** 1.5, 4 - height * k / 6 * (1 - .3 * t * k / 6)) for k in range(7)]
        hook = .5 + t
    # The tip curls over into a hook.
    (ax, ay), (bx, by) = pts[-2], pts[-1]
    d = math.hypot(bx - ax, by - ay) or 1
    ux, uy = (bx - ax) / d, (by - ay) / d
    seg = min(8, d * .6)
    a = math.atan2(uy, ux)
    for k in range(2):
        a += hook
        bx, by = bx + math.cos(a) * seg * (.8 - .3 * k), by + math.sin(a) * seg * (.8 - .3 * k)
        pts.append((bx, by))
    radii = [10, 9, 8, 6, 5, 3.5, 2.2, 1.5, 1]
    pic.limb(pts, radii, SKIN, dither=.5)
    # The pale underside with its cups, and a back mottled and wet.
    inner = [(x - 4 * (1 - k / 8), y) for k, (x, y) in enumerate(pts[:7])]
    pic.limb(inner, [4, 3.6, 3.2, 2.4, 2, 1.4, 1], BELLY, edge=False, dither=.4)
    body = pic.solid()
    mottle(pic, body, (16, 0), 13 + i % 3 * 0, dark=.1, light=.05)
    suckers(pic, pts[:8], -4, every=1, r=2)
    glints(pic, [(x + r * .5, y) for (x, y), r in list(zip(pts, radii))[1:6:2]])
    pic.outline()
    clip_below(pic, 4)
    foam(pic, 2, 30, 4, 17, t + i)
    return pic


def platform():
    """A raft of bones and skulls lashed together, 32 wide and 16 deep."""
    pic = Picture(32, 24, (0, 0))
    for k in range(3):
        pic.limb([(1, 3 + 4 * k), (31, 2 + 4 * k + (k % 2))], [2.2, 2.2], 'dsW', edge=False)
        for end in (1.5, 30.5):
            pic.ball((end, 3 + 4 * k), 2.6, 2.2, 'sW', edge=False)
    for sx in (8, 23):
        pic.ball((sx, 12), 4.5, 4, 'dsW', edge=False)
        pic.dot(sx - 1.5, 12, 'k')
        pic.dot(sx + 1.5, 12, 'k')
        pic.line((sx - 1, 15), (sx + 1, 15), 'k')
    return pic.outline()


def skull(i):
    pic = Picture(12, 12, (6, 6))
    a = i * math.pi / 2
    dx, dy = math.cos(a) * .8, math.sin(a) * .8
    pic.ball((0, 0), 4, 3.6, 'dsW', edge=False)
    pic.dot(-1.5 + dx, dy, 'k')
    pic.dot(1.5 + dx, dy, 'k')
    return pic.outline()


# ---- The waterway at night

def backdrop():
    """The far side of the drowned town: a night sky over roofs and a church spire half under the water."""
    pic = Picture(384, 216, (0, 0))
    pic.box(0, 0, 384, 216, 'k')
    for y0, band in ((0, 'k'), (40, 'b'), (90, 'b')):
        pic.box(0, y0, 384, 216 - y0, band, density=.35 if band == 'b' and y0 == 40 else (.6 if y0 == 90 else 1))
    pic.ball((300, 34), 14, 14, 'sWW', edge=False)
    pic.ball((306, 30), 12, 12, 'k', edge=False)
    for k in range(40):
        pic.dot((k * 97) % 384, (k * 53) % 90, 'W' if k % 5 == 0 else 's')
    # Roofs, a water tower and a spire along the far water.
    roofs = [(0, 96, 40), (36, 88, 34), (66, 100, 30), (94, 84, 26), (118, 94, 40), (214, 90, 30), (240, 98, 46),
             (282, 86, 30), (310, 96, 40), (346, 90, 38)]
    for x0, top, w in roofs:
        pic.cloth([(x0, 124), (x0, top + 8), (x0 + w / 2, top), (x0 + w, top + 8), (x0 + w, 124)], 'kd', folds=0)
        for wx in range(x0 + 6, x0 + w - 4, 10):
            if (wx * 7 + top) % 3 == 0:
                pic.box(wx, top + 14, 3, 4, 'n')
    pic.cloth([(168, 124), (168, 60), (180, 30), (192, 60), (192, 124)], 'kd', folds=0)
    pic.line((180, 30), (180, 20), 'd')
    pic.line((176, 24), (184, 24), 'd')
    pic.box(176, 70, 8, 10, 'n')
    # The far water, streaked with the moon's light.
    pic.box(0, 120, 384, 96, 'k')
    for row in range(122, 216, 3):
        for k in range(6):
            x0 = (row * 37 + k * 71) % 384
            pic.line((x0, row), (x0 + 6 + (row % 9), row), 'b' if (row + k) % 4 else 'd')
    # The moon's road on the water: broken glints that spread and thin out toward the near side.
    rng = noise((100, 4), 'moonroad')
    for j, row in enumerate(range(123, 214, 2)):
        depth = (row - 120) / 94
        spread = 6 + 30 * depth
        for k in range(2 + int(3 * (1 - depth))):
            r = rng[j, k]
            if r > .85 - .25 * depth:
                continue
            x0 = 301 + (r - .5) * 2 * spread + math.sin(row * .7 + k) * 3
            length = 1 + int((1 - depth) * 5 * rng[j, (k + 1) % 4])
            colour = 'W' if depth < .25 and r < .3 else ('s' if r < .55 else 'd')
            pic.line((x0, row), (x0 + length, row), colour)
    return pic


def sprites():
    yield Sprite('spr_kraken_backdrop', [backdrop()], bleed=True)
    # The heads far off in the murk: dark blue shapes, only their reds still glowing dimly.
    yield Palette('spr_kraken_darken_palette', 'kbgcrmnsdBGCRMYW', ['kkkbkbkdkbbbrbrd'])
    fbox = (-18, -44, 18, 20)
    yield Sprite('spr_kraken_head_f_up', [front(rise=(k + 1) / 10, lid=0) for k in range(10)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_idle', [front(sway=math.sin(k / 4 * math.tau), breath=1.5 * math.cos(k / 4 * math.tau)) for k in range(4)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_attack', [front(mouth=k / 4, glow=k / 8) for k in range(5)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_fire1',
                 [front(mouth=1, glow=g, fire_kind='fan') for g in (.6, .8, 1, .4)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_fire2',
                 [front(mouth=1, glow=g, fire_kind='beam') for g in (.5, .8, 1, .9)], box=fbox, rate=1)
    yield Sprite('spr_kraken_head_f_eye', [front(lid=k / 4) for k in range(5)], box=fbox, rate=1)
    yield Sprite('spr_kraken_eye_f', [front_eye(i) for i in range(7)], box=(-8, -6, 8, 6), rate=1)
    yield Sprite('spr_kraken_lazer_v', [beam(i) for i in range(34)], box=(-8, 0, 8, 176), rate=1)
    yield Sprite('spr_kraken_lazer_h', [beam(i, vertical=False) for i in range(34)], box=(0, -8, 176, 8), rate=1)
    yield Sprite('spr_kraken_fireball', [fireball(i) for i in range(4)], box=(-4, -4, 4, 4), rate=6)
    yield Sprite('spr_kraken_explosion', [explosion(i) for i in range(6)], box=(-12, -20, 12, 0), rate=1)
    bbox = (-44, -64, 44, 56)  # the face only: the eyes at 56 either side must stand clear of it
    yield Sprite('spr_kraken_head_big_up', [big(mouth=0, pulse=k / 8) for k in range(8)], box=bbox, rate=1)
    yield Sprite('spr_kraken_head_big_idle', [big(pulse=math.sin(k / 4 * math.tau), wave=k / 4) for k in range(4)], box=bbox, rate=1)
    yield Sprite('spr_kraken_head_big_open', [big(mouth=min(1, k / 7), pulse=(k % 2) * .5, wave=k / 9) for k in range(9)],
                 box=bbox, rate=1)
    yield Sprite('spr_kraken_head_big_dead',
                 [big(mouth=.4 + .1 * (k % 2), dead=min(1, k / 5), pulse=k % 2) for k in range(8)], box=bbox, rate=1)
    yield Sprite('spr_kraken_eye_big', [big_eye(i) for i in range(7)], box=(-10, -8, 10, 8), rate=1)
    sbox = (-24, -30, 44, 16)
    yield Sprite('spr_kraken_head_side_up', [side(rise=(k + 1) / 8) for k in range(8)], box=sbox, rate=1)
    yield Sprite('spr_kraken_head_side_idle', [side(arch=math.sin(k / 4 * math.tau)) for k in range(4)], box=sbox,
                 rate=1)
    bite = [dict(jaw=.2), dict(jaw=.5, arch=.5), dict(jaw=.9, arch=1), dict(jaw=1, arch=1), dict(jaw=1, lunge=.4),
            dict(jaw=.8, lunge=.8), dict(jaw=.3, lunge=1), dict(jaw=0, lunge=1)]
    yield Sprite('spr_kraken_head_side_attack', [side(**p) for p in bite], box=sbox, rate=1)
    yield Sprite('spr_kraken_head_side_attack2',
                 [side(jaw=min(1, k / 6), glow=min(1, k / 9)) for k in range(11)], box=sbox, rate=1)
    yield Sprite('spr_kraken_eye_side', [side_eye(i) for i in range(6)], box=(-6, -5, 6, 5), rate=1)
    yield Sprite('spr_kraken_tentacle', [tentacle(i) for i in range(15)], box=(4, -46, 28, 2), rate=1)
    yield Sprite('spr_kraken_platform1', [platform()], box=(0, 0, 32, 16), rate=1, bleed=True)
    yield Sprite('spr_kraken_platform_skull', [skull(i) for i in range(4)], box=(-4, -4, 4, 4), rate=4)
