"""The water serpent: a great sea serpent risen out of the floodwater, seen face-on. A thick teal neck banded
with pale belly plates sways under a broad, finned head; two burning yellow eyes, a crest of ragged fins and a
fanged mouth that opens wide on a glowing throat to spit arcing fireballs. Killed, its head lolls, its eyes go
dark and it sinks back, bleeding.

The origin is where the head sits on the neck; the neck reaches BODY px below it, into the water.
"""
import math

from mkart import Picture, Sprite, fire, mix, wound

BODY = 112
W = 80
ORIGIN = (40, 40)
HEAD_BOX = (-15, -26, 15, BODY)


def canvas():
    return Picture(W, BODY + 64, ORIGIN)


def neck(pic, sway, length=BODY, wounded=False):
    """The neck from the head down: an S of scales, plates down its front."""
    n = 10
    pts = [(4 * sway * math.sin(i / n * math.pi * 1.3) + (1.5 * sway * (i / n)), i / n * length + 4) for i in range(n + 1)]
    radii = [9 + 4 * (i / n) for i in range(n + 1)]
    pic.limb(pts, radii, 'kbcC', dither=.5)
    # The belly plates: pale bands down the front.
    for i in range(1, n):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        for k in range(2):
            cx, cy = mix((x0, y0), (x1, y1), k / 2)
            w = radii[i] * .45
            pic.line((cx - w, cy), (cx + w, cy + .5), 'c' if k else 's')
    # Fin spines along its sides.
    for i in range(1, n, 2):
        x, y = pts[i]
        for side in (-1, 1):
            pic.limb([(x + side * radii[i] * .9, y), (x + side * (radii[i] + 4), y - 4)], [1.2, .3], 'bc', edge=False)
    if wounded:
        wound(pic, pts[3], 3, seed=21, drip=4)
        wound(pic, pts[6], 2.5, seed=22, drip=3)
    return pts


def head(pic, open_=0.0, rear=0.0, glow=0.0, eyes=1.0, droop=0.0, wounded=False):
    """The head face-on: open_ 0 shut .. 1 wide; rear lifts it back; droop lolls it to one side."""
    hx, hy = 3 * droop, -4 - 3 * rear + 6 * droop
    # The crest of ragged fins behind the head.
    for k in range(-3, 4):
        a = math.radians(k * 24 + 12 * droop)
        base = (hx + math.sin(a) * 8, hy - 8 + abs(k) * 1.5)
        tip = (hx + math.sin(a) * 17, hy - 12 - math.cos(a) * 10 + abs(k) * 2)
        pic.limb([base, tip], [2.6, .5], 'kbc', edge=False)
    # Side frills.
    for side in (-1, 1):
        pic.cloth([(hx + side * 10, hy - 6), (hx + side * 20, hy - 2 + 2 * droop), (hx + side * 17, hy + 6), (hx + side * 10, hy + 4)],
                  'kbc', folds=2)
    # The skull and the upper jaw.
    pic.ball((hx, hy - 2), 12, 10, 'kbcC', dither=.5)
    pic.ball((hx, hy + 4), 9, 6, 'kbc', edge=False, dither=.5)
    # Brow ridges and eyes.
    for side in (-1, 1):
        ex = hx + side * 6
        pic.limb([(ex - 4 * side, hy - 8), (ex + 3 * side, hy - 6)], [1.4, 1], 'kb', edge=False)
        if eyes > 0:
            pic.ball((ex, hy - 4), 2.3, 1.7, 'RYY' if eyes > .5 else 'rR', edge=False)
            pic.dot(ex, hy - 4, 'W' if eyes > .5 else 'r')
        else:
            pic.line((ex - 2, hy - 4), (ex + 2, hy - 3.5), 'k')
    # Nostrils.
    pic.dot(hx - 2, hy + 1, 'k')
    pic.dot(hx + 2, hy + 1, 'k')
    # The mouth: the lower jaw drops, showing fangs and a throat that glows as it fills with fire.
    gap = 1 + 10 * open_
    jaw_y = hy + 6 + gap
    if open_ > .05:
        pic.ball((hx, hy + 6 + gap / 2), 7, gap / 2 + 1, 'krr' if glow < .3 else 'rRY', edge=False)
        if glow > .3:
            pic.ball((hx, hy + 6 + gap / 2 + 1), 3 + 3 * glow, gap / 3 + glow, 'RYW', edge=False)
        for k in (-5, -2.5, 2.5, 5):
            pic.limb([(hx + k, hy + 6), (hx + k * .9, hy + 8.5)], [.9, .3], 'sW', edge=False)
    pic.ball((hx, jaw_y + 1), 8, 3.5, 'kbc', dither=.5)
    if open_ > .05:
        for k in (-4, 0, 4):
            pic.limb([(hx + k, jaw_y - 1), (hx + k * .9, jaw_y - 3.5)], [.8, .3], 'sW', edge=False)
    if droop > .5:
        pic.limb([(hx + 1, jaw_y + 2), (hx + 3, jaw_y + 7)], [1.2, .6], 'rR', edge=False)  # the tongue lolls
    if wounded:
        wound(pic, (hx - 5, hy - 1), 2.2, seed=23, drip=3)
        wound(pic, (hx + 6, hy + 3), 1.6, seed=24, drip=2)


def serpent_head(**pose):
    pic = canvas()
    head(pic, **pose)
    return pic.outline()


def serpent_body(sway, length=BODY, wounded=False):
    pic = canvas()
    neck(pic, sway, length, wounded)
    return pic.outline()


def fireball(i):
    pic = Picture(24, 24, (12, 12))
    flame = fire((i / 4) % 1, width=8, height=10, ramp='rRYW', seed=i)
    pic.put(flame, 0, 4)
    pic.ball((0, 0), 3.6, 3.4, 'RYW', edge=False)
    pic.dot(-1, -1, 'W')
    return pic.outline()


def sprites():
    sways = [math.sin(k / 4 * math.tau) for k in range(4)]
    yield Sprite('spr_serpent_body', [serpent_body(s) for s in sways], box=(-14, 0, 14, BODY), rate=3)
    yield Sprite('spr_serpent_body_appear', [serpent_body(.3 * k, BODY * (.35 + .13 * k)) for k in range(6)],
                 box=(-14, 0, 14, BODY), rate=8)
    yield Sprite('spr_serpent_head_appear',
                 [serpent_head(open_=o, rear=r, eyes=e) for o, r, e in
                  ((0, 0, 0), (0, .3, .3), (.2, .8, 1), (.8, 1, 1), (1, 1, 1), (.2, .3, 1))], box=HEAD_BOX, rate=10)
    idle = [dict(), dict(rear=.3)]
    # 0-3 rearing back with the throat filling, 4 the fire rising, 5 the throw with the jaw wide open.
    attack = [dict(rear=.4), dict(rear=.8, open_=.2, glow=.2), dict(rear=1, open_=.5, glow=.5),
              dict(rear=1, open_=.7, glow=.8), dict(rear=.6, open_=.8, glow=1), dict(rear=0, open_=1, glow=.6)]
    for tag, wounded in (('', False), ('_w', True)):
        yield Sprite(f'spr_serpent_head_idle{tag}', [serpent_head(wounded=wounded, **p) for p in idle], box=HEAD_BOX, rate=3)
        yield Sprite(f'spr_serpent_head_attack{tag}', [serpent_head(wounded=wounded, **p) for p in attack], box=HEAD_BOX,
                     rate=10)
    death = [dict(open_=1, rear=1, wounded=True), dict(open_=.8, rear=.6, wounded=True, eyes=.4),
             dict(open_=.6, droop=.3, wounded=True, eyes=.4), dict(open_=.5, droop=.6, wounded=True, eyes=.3),
             dict(open_=.4, droop=.8, wounded=True, eyes=0), dict(open_=.35, droop=1, wounded=True, eyes=0),
             dict(open_=.3, droop=1, wounded=True, eyes=0), dict(open_=.3, droop=1, wounded=True, eyes=0)]
    yield Sprite('spr_serpent_head_death', [serpent_head(**p) for p in death], box=HEAD_BOX, rate=10)
    yield Sprite('spr_serpent_fireball', [fireball(i) for i in range(4)], box=(-4, -4, 4, 4), rate=12)
