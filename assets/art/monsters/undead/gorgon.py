"""The gorgon: a severed head that floats, sealed in a dented bronze helm with a slit visor, a nest of green
serpents writhing out of its crown. Calm, its eyes smoulder yellow behind the visor. The first blow that gets
through cracks the helm open and leaves it reeling; after that the bare grey-green face glares red, jaw agape,
and the snakes lash.

Every frame is head(pose). The origin is the middle of the head; the box is the head in every look.
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, mix, replace, wound

BOX = (-9, -9, 10, 10)


@dataclass(frozen=True)
class Pose:
    side: float = 1.0      # 0 front, 1 side (facing right)
    t: float = 0.0         # the phase of the snakes and the bob
    anger: int = 0         # 0 calm, 1 stunned, 2 enraged
    dead: float = 0.0      # the corpse: 0 falling .. 1 lying


def snakes(pic, p, cx, cy, behind):
    n = 5
    fury = 1 + 1.2 * (p.anger == 2)
    for k in range(n):
        if (k % 2 == 0) != behind:
            continue
        a = math.radians(200 - 220 * k / (n - 1) + 25 * p.side)
        base = (cx + 5 * math.cos(a) - 2 * p.side, cy - 6 * abs(math.sin(a)) - 1)
        wig = math.sin(p.t * math.tau * fury + k * 1.7) * (1.5 + p.anger * .7)
        mid = (base[0] + 4 * math.cos(a) + wig, base[1] - 4 - abs(math.cos(a)) * 2)
        tip = (mid[0] + 3 * math.cos(a) - wig * .6, mid[1] - 3 + wig * .4)
        if p.anger == 1:  # dazed: the snakes droop
            mid, tip = (mid[0], base[1] - 1), (tip[0] + 2 * math.cos(a), base[1] + 2)
        pic.limb([base, mid, tip], [1.2, 1.0, .8], 'gG')
        pic.dot(tip[0] + math.cos(a), tip[1], 'Y' if p.anger < 2 else 'R')


def helm(pic, p, cx, cy, cracked):
    pic.ball((cx, cy), 8.5, 8.5, 'ddsW', dither=.6)                      # the iron dome
    pic.line((cx - 8, cy + 1), (cx + 8, cy + 1), 'Y')                    # the bronze rim
    pic.line((cx + 2 * p.side, cy - 8), (cx + 2 * p.side, cy - 3), 'n')   # and crest band
    vx = cx + 3 * p.side
    pic.box(vx - 5 + 2 * p.side, cy - 3, 9 - 3 * p.side, 3, 'k')     # the visor slit
    eye = 'Y' if not cracked else 'n'
    for e in ((-2.5, 2) if p.side < .5 else (2.5, 5.5)):
        pic.dot(cx + e, cy - 1.5, eye)
    for k in range(3):                                                   # rivets
        pic.dot(cx - 5 + k * 4 + p.side * 2, cy + 3, 'n')
    if cracked:  # split open down the brow, a plate sprung loose
        pic.line((vx - 1, cy - 8), (vx + 1, cy - 3), 'k')
        pic.line((vx + 1, cy - 3), (vx - .5, cy + 1), 'k')
        pic.ball((cx - 6 + 10 * p.side, cy + 6), 2.2, 1.6, 'dsW')


def face(pic, p, cx, cy):
    """The bare head: grey-green skin, red eyes, the jaw hanging open on fangs."""
    pic.ball((cx, cy), 7.5, 8, 'dgGs', dither=.5)
    vx = cx + 3 * p.side
    for e in ((-2.5, 2.5) if p.side < .5 else (1.5, 4.5)):
        pic.box(vx + e - 4 + 1.5 * (p.side < .5) * 1.5 - 1, cy - 3, 2, 1.6, 'R')
    pic.ball((vx + 1 * p.side, cy + 3.5), 3.5 - p.side, 2.5, 'kkr', edge=False)
    for f in (-1.5, 1.5):
        pic.dot(vx + f + p.side, cy + 1.8, 'W')
        pic.dot(vx + f + p.side, cy + 5, 'W')
    pic.line((cx - 6, cy - 5), (cx - 3, cy - 3.5), 'k')   # scar lines of the stripped helm
    wound(pic, (cx - 4 - 2 * p.side, cy + 3), 2.2, seed=6, drip=2)


def head(p: Pose):
    pic = Picture(48, 48, (24, 26))
    bob = round(math.sin(p.t * math.tau) * (1 if p.anger != 1 else .5))
    cx, cy = 0, bob
    if p.dead:
        cy = bob
    snakes(pic, p, cx, cy, behind=True)
    if p.anger == 2:
        face(pic, p, cx, cy)
    else:
        helm(pic, p, cx, cy, cracked=p.anger == 1)
    snakes(pic, p, cx, cy, behind=False)
    if p.anger == 1:  # reeling: sparks circling the crown
        for k in range(3):
            a = p.t * math.tau + k * math.tau / 3
            pic.dot(cx + 9 * math.cos(a), cy - 11 + 2 * math.sin(a), 'W' if k else 'Y')
    return pic.outline()


def corpse(f, still=False):
    """The head drops to the floor and topples on its side; the snakes go limp. Origin on the floor."""
    body = head(replace(Pose(), anger=2, t=.25, side=1))
    pic = Picture(48, 48, (24, 38))
    if f > .6:
        body = turned_quarter(body)
    pic.put(body, 0, -9)
    pic.recolour({'G': 'g', 'R': 'r'})
    if still:
        pool = (pic.y > -1.5) & (pic.y < 0) & (abs(pic.x + 3) < 12) & ~pic.solid()
        pic.fill(pool, 'r')
    return pic


def turned_quarter(pic):
    from mkart import turned
    return turned(pic, -1)


def looks(anger):
    names = {0: '', 1: '_stun', 2: '_rage'}
    tag = names[anger]
    frames = 6 if anger != 2 else 8
    yield Sprite(f'spr_gorgon{tag}_front', [head(Pose(side=0, t=i / frames, anger=anger)) for i in range(frames)], box=BOX,
                 mask='ellipse')
    yield Sprite(f'spr_gorgon{tag}_side', [head(Pose(side=1, t=i / frames, anger=anger)) for i in range(frames)], box=BOX,
                 mask='ellipse')


def appear(i, n):
    """Snakes first, uncoiling out of nothing, then the helm closes round them."""
    t = (i + 1) / n
    pic = Picture(48, 48, (24, 26))
    snakes(pic, Pose(t=t), 0, 0, behind=True)
    snakes(pic, Pose(t=t), 0, 0, behind=False)
    if t > .4:
        full = head(Pose(t=t))
        keep = (full.y > 9 - 18 * (t - .4) / .6) & full.solid()
        pic.px[keep] = full.px[keep]
    return pic.outline()


def sprites():
    for anger in (0, 1, 2):
        yield from looks(anger)
    yield Sprite('spr_gorgon_appear', [appear(i, 8) for i in range(8)], box=BOX)
    yield Sprite('spr_gorgon_corpse01', [corpse(f) for f in (0, .3, .6, .8, 1)], box=(-10, -18, 10, 0), rate=12)
    yield Sprite('spr_gorgon_splat01', [corpse(1, still=True)])
