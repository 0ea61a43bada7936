"""The sea mine of the flooded streets: a rusted iron ball studded with firing horns, a band of rivets round its
middle and a small red lamp on its face that glows when it charges, hung on a heavy chain. Seen three-quarters
on as it floats, face-on while it turns. Also the chain link, the shell's mask and the dark shape of a mine
rising under the water.

The origin is the ball's centre.
"""
import math

from mkart import Picture, Sprite, wound

R = 7


def mine(turn, bob=0.0, lamp=0, wounded=False):
    """turn 0 three-quarters on, 1 face on; lamp 0 dark, 1 lit, 2 blazing."""
    pic = Picture(32, 32, (16, 16))
    cy = bob
    # The horns, back ones first: rods with a dark cap, round the ball.
    horns = [(a, 1 if math.cos(math.radians(a - 30 * (1 - turn))) < 0 else 0) for a in range(0, 360, 45)]
    for back in (1, 0):
        for a, b in horns:
            if b != back:
                continue
            ra = math.radians(a - 20 * (1 - turn))
            root = (math.sin(ra) * (R - 1), cy - math.cos(ra) * (R - 1))
            tip = (math.sin(ra) * (R + 3.2), cy - math.cos(ra) * (R + 3.2))
            pic.limb([root, tip], [1.3, 1.0], 'kd' if back else 'ds', edge=False)
            pic.dot(tip[0], tip[1], 'k' if back else 'n')
    pic.ball((0, cy), R, R, 'kkdds', dither=.5)
    # Rust streaks.
    for k, (x0, y0, y1) in enumerate(((-4, 1, 4), (3, 2, 5), (0, 3, 6))):
        pic.line((x0, cy + y0), (x0 - .5, cy + y1), 'n' if k != 2 else 'k')
    # The rivet band, seen at a slant three-quarters on.
    for k in range(-3, 4):
        bx = k * 2 - 1.5 * (1 - turn)
        by = cy + 1 + .25 * k * (1 - turn)
        if abs(bx) < R - .5:
            pic.dot(bx, by, 's' if k % 2 else 'd')
    # The lamp: on the face, toward the viewer's side three-quarters on.
    lx = 2.5 * (1 - turn)
    pic.ball((lx, cy - 2.5), 1.6, 1.4, ['kr', 'rR', 'RY'][lamp], edge=False)
    if lamp == 2:
        pic.dot(lx, cy - 3, 'W')
    if wounded:
        wound(pic, (-2, cy + 2), 1.8, seed=8, drip=1)
        pic.line((-4, cy - 3), (-1, cy), 'k')
    return pic.outline()


def chain():
    pic = Picture(10, 12, (5, 1))
    pic.ball((0, 4), 1.6, 3.2, 'kds', edge=False)
    pic.box(-.5, 2, 1, 4, 'k')
    return pic.outline()


def shadow(i):
    """The mine deep under the water: a blurred dark shape that sharpens as it nears the surface."""
    pic = Picture(32, 32, (16, 16))
    t = i / 13
    pic.ball((0, 0), R + 1, R + 1, 'bb' if t < .5 else 'kb', edge=False, dither=.8 - .6 * t)
    for a in range(0, 360, 45):
        ra = math.radians(a)
        pic.dot(math.sin(ra) * (R + 2.5), -math.cos(ra) * (R + 2.5), 'b')
    if t > .6:
        pic.put(mine(0), 0, 0)
    return pic


def sprites():
    box = (-7, -7, 7, 7)
    for view, turn in (('34', 0), ('f', 1)):
        for wounded, tag in ((False, ''), (True, '_w')):
            idle = [mine(turn, bob, lamp, wounded) for bob, lamp in ((0, 0), (-.5, 0), (-1, 1), (-.5, 0))]
            yield Sprite(f'spr_mine_{view}_idle{tag}', idle, box=box, rate=4)
            yield Sprite(f'spr_mine_{view}_attack{tag}', [mine(turn, 0, 2, wounded), mine(turn, -.5, 1, wounded)], box=box, rate=8)
    yield Sprite('spr_mine_chain', [chain()])
    yield Sprite('spr_mine_armor', [mine(0)], box=(-6, -6, 6, 6))
    yield Sprite('spr_mine_appear', [shadow(i) for i in range(14)], box=box, rate=10)
