"""The wyrm: a thick blue serpent with a yellow belly, lying in heavy coils with its head reared in front and its
iron-plated tail raised high behind it like a scorpion's; its coiled back is plated too. To attack it tucks its
head in and rolls itself into a spiked blue ball.

Every frame is wyrm(pose). The origin is 14 px above the floor; the box bottom is the floor in every look.
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, cycle, dissolve, mix, replace, wound

FLOOR = 14
COIL_BOX = (-11, -12, 11, FLOOR)
BALL_BOX = (-9, -4, 9, FLOOR)


@dataclass(frozen=True)
class Pose:
    sway: float = 0.0      # the head swaying
    tongue: float = 0.0    # the forked tongue out, 0..1
    tuck: float = 0.0      # 0 coiled .. 1 a ball
    spin: float = 0.0      # the ball's turn, 0..1
    lie: float = 0.0       # 0 coiled .. 1 lying dead and slack
    wounded: bool = False


def plate(pic, a, b, r):
    """A run of overlapping iron scales along a tube, each with a spike."""
    n = 7
    for k in range(n):
        c = mix(a, b, k / (n - 1))
        pic.ball(c, r, r * .8, 'kdsW', edge=True)
        pic.dot(c[0] - .5, c[1] - r * .8 - .5, 'W')


def coiled(p: Pose):
    pic = Picture(64, 64, (32, 42))
    t = p.tuck
    # The coils: three rings stacked on the floor, narrower toward the top.
    for k, (cy, rx, ry) in enumerate(((FLOOR - 4, 10.5, 4.2), (FLOOR - 10, 9.0, 4.0), (FLOOR - 15.5, 7.0, 3.6))):
        cy = mix((0, cy), (0, FLOOR - 9), t)[1]
        pic.ball(((-2, 1, -1)[k], cy), rx * (1 - .15 * t), ry, 'bbBc', dither=.5)
        pic.line((-rx + 2, cy + ry - 1.5), (rx - 3, cy + ry - 1), 'Y')                      # the belly scales
    # The plated tail, rising behind.
    tail_top = mix((-13, -30), (-6, -2), t)
    pic.limb([(-9, FLOOR - 8), mix((-11, FLOOR - 12), tail_top, .5), tail_top], [3.4, 2.8, 2.0], 'bbBc')
    plate(pic, (-11, FLOOR - 14), tail_top, 2.4 - t)
    pic.limb([tail_top, (tail_top[0] + 2.5, tail_top[1] - 3)], [1.4, .5], 'dsW')               # the sting
    # The plated back across the top coil.
    plate(pic, (-12, -7 + 6 * t), (0, -10 + 7 * t), 2.2)
    # The neck and the reared head, swaying, tucked in as it rolls.
    base = (6, FLOOR - 11)
    head = mix((9 + p.sway, -11), (3, -2), t)
    pic.limb([base, mix(base, head, .5), head], [3.6, 3.2, 3.0], 'bbBc')
    pic.limb([(base[0] + 2, base[1] + 1), (head[0] + 1.5, head[1] + 2)], [.8, .7], 'Y', edge=False)
    pic.ball((head[0] + 2.5, head[1]), 4.0, 3.0, 'bBBc')
    pic.dot(head[0] + 3.5, head[1] - 1.5, 'R')                                                  # eye
    pic.dot(head[0] + 4.5, head[1] - 1.5, 'Y')
    pic.line((head[0] + 5.5, head[1] + 1), (head[0] + 6.5, head[1] + 1.5), 'k')                 # mouth line
    if p.tongue:
        tip = (head[0] + 7 + 3 * p.tongue, head[1] + 1.5)
        pic.line((head[0] + 6.5, head[1] + 1.5), tip, 'R')
        pic.dot(tip[0] + 1, tip[1] - 1, 'R')
        pic.dot(tip[0] + 1, tip[1] + 1, 'R')
    if p.wounded:
        wound(pic, (0, FLOOR - 10), 3.0, seed=31)
        wound(pic, (head[0] + 1, head[1] + 1), 2.0, seed=32, drip=1)
    return pic.outline()


def ball(p: Pose):
    """The rolled wyrm: a blue ball of coils with iron spikes, turning."""
    pic = Picture(64, 64, (32, 42))
    c = (0, FLOOR - 9)
    pic.ball(c, 9, 9, 'bbBc', dither=.5)
    for k in range(3):
        a = p.spin * math.tau + k * math.tau / 3
        pic.line((c[0] + 7 * math.cos(a), c[1] + 7 * math.sin(a)), (c[0] - 7 * math.cos(a + .8), c[1] - 7 * math.sin(a + .8)), 'Y')
    for k in range(6):
        a = p.spin * math.tau / 2 + k * math.tau / 6
        base = (c[0] + 8 * math.cos(a), c[1] + 8 * math.sin(a))
        pic.limb([base, (c[0] + 11.5 * math.cos(a), c[1] + 11.5 * math.sin(a))], [1.5, .4], 'dsW')
    if p.wounded:
        wound(pic, (c[0] - 2, c[1] + 1), 2.6, seed=33)
    return pic.outline()


def corpse(p: Pose):
    """Slack, the coils fallen open along the floor; placed on the floor line."""
    pic = Picture(64, 48, (32, 40))
    f = p.lie
    pts = [(-18 * f - 6 * (1 - f), -2 - 10 * (1 - f)), (-8, -4 + 2 * f), (0, -6 + 4 * f), (8, -3 + 2 * f), (16 * f + 6, -2 - 6 * (1 - f))]
    pic.limb(pts, [1.5, 3.2, 3.6, 3.4, 2.8], 'bbBc')
    pic.ball((pts[-1][0] + 2, pts[-1][1]), 3.6, 2.6, 'bBBc')
    pic.dot(pts[-1][0] + 3, pts[-1][1] - 1, 'k')
    plate(pic, (-10, -6 + 3 * f), (2, -8 + 5 * f), 2.0)
    wound(pic, (0, -5 + 4 * f), 2.6, seed=34)
    if p.wounded:
        pool = (pic.y > -1.6) & (pic.y < 0) & (abs(pic.x) < 4 + 9 * f)
        pic.fill(pool & ~pic.solid(), 'r')
    return pic.outline()


REST = Pose()


def idle(t):
    s = math.sin(t * math.tau)
    return replace(REST, sway=1.5 * s, tongue=1.0 if t in (.25, .75) else 0)


def roll_look(**more):
    """Six images: 0-3 it tucks its head and tail in and curls up; 4 and 5, the rolling ball (they alternate)."""
    curl = [coiled(replace(REST, tuck=k / 4, **more)) for k in range(3)]
    return curl + [ball(replace(REST, spin=0, **more)), ball(replace(REST, spin=.25, **more)), ball(replace(REST, spin=.5, **more))]


def sprites():
    yield Sprite('spr_wyrm_coiled', [coiled(p) for p in cycle(4, idle)], box=COIL_BOX, rate=1.5)
    yield Sprite('spr_wyrm_coiled_w', [coiled(replace(p, wounded=True)) for p in cycle(4, idle)], box=COIL_BOX, rate=1.5)
    yield Sprite('spr_wyrm_turn', [coiled(replace(REST, sway=-3))], box=COIL_BOX)
    yield Sprite('spr_wyrm_turn_w', [coiled(replace(REST, sway=-3, wounded=True))], box=COIL_BOX)
    yield Sprite('spr_wyrm_roll', roll_look(), box=BALL_BOX, rate=15)
    yield Sprite('spr_wyrm_roll_w', roll_look(wounded=True), box=BALL_BOX, rate=15)
    yield Sprite('spr_wyrm_appear', [dissolve(coiled(REST), 1 - i / 7, seed=35) for i in range(8)], box=COIL_BOX)
    for k, bend in ((1, .8), (2, 1.0)):
        frames = [corpse(replace(REST, lie=bend * f)) for f in (.2, .5, .8, 1)]
        yield Sprite(f'spr_snake_corpse{k:02}', frames, rate=12)
        yield Sprite(f'spr_snake_splat{k:02}', [corpse(replace(REST, lie=bend, wounded=True))])
