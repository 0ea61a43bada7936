"""The streets' small pieces: a sewer gate set in a back wall, its iron bars drawn up into the arch; a round
sewer grate in the pavement that swings open and stands as a ledge; a stink vent, its slats opening; and a red
balloon on a string, lost from some child long ago; a rusted iron ledge that cranks out of a wall when its
valve is shot, and the valve; a specimen jar behind cracked glass, and its shards; a red candle; and the
socket of a ghost lamp, dark until it is lit with a cold flame."""
import math

from mkart import Picture, Sprite, noise
from mkart.fx import fire


def sewer_gate(i, n=6):
    """Six pictures from shut (0) to open (5): the portcullis rises into the brick arch."""
    pic = Picture(44, 60, (22, 58))
    pic.box(-18, -52, 36, 52, 'k')
    for k in range(5):                                   # the arch's bricks
        a = math.pi * k / 4
        pic.box(-2 + 17 * math.cos(a), -36 - 15 * math.sin(a), 4, 3, 'd')
    pic.box(-18, -36, 3, 36, 'd')
    pic.box(15, -36, 3, 36, 'd')
    lift = 34 * i / (n - 1)
    for bx in range(-13, 14, 5):                         # the bars, rust on their feet
        top = -48
        bottom = -1 - lift
        if bottom > top:
            pic.box(bx, top, 2, bottom - top, 's')
            pic.box(bx, bottom - 3, 2, 3, 'n')
    pic.box(-15, -1 - lift - 2, 30, 2, 'd')
    return pic.outline()


def grate(i, n=6):
    """Six pictures: shut flat in the pavement (0), swinging up (1-4) and open as a ledge (5)."""
    pic = Picture(24, 16, (4, 6))
    t = i / (n - 1)
    w = 16
    h = 2 + 4 * math.sin(t * math.pi / 2)
    pic.box(0, 0, w, h, 'd')
    for k in range(1, 4):
        pic.line((4 * k, 0), (4 * k, h - 1), 'k')
    pic.box(0, 0, w, 1, 's')
    if t > .5:
        pic.box(2, h, 2, 2, 'b')
    return pic.outline()


def vent(i, n=5, horizontal=False):
    """Five pictures: the slats open (0-3) and the stink goes (4)."""
    pic = Picture(24, 24, (4, 12) if horizontal else (12, 16))
    t = min(1, i / (n - 2))
    if horizontal:
        pic.box(0, -6, 4, 12, 'd')
        for k in range(3):
            pic.box(1, -5 + 4 * k, 2 + 2 * t, 2, 's' if t < .5 else 'g')
    else:
        pic.box(-7, -2, 14, 4, 'd')
        for k in range(3):
            pic.box(-6 + 4 * k, -1 - 2 * t, 3, 2, 's' if t < .5 else 'g')
    if i == n - 1:
        pic.dot(4 if horizontal else 0, 0 if horizontal else -5, 'G')
    return pic.outline()


def balloon(i, n=4):
    """A red balloon swaying on its string."""
    pic = Picture(20, 36, (10, 9))
    sway = math.sin(i / n * math.tau)
    pic.ball((sway * .6, 0), 5, 6, 'rRRW')
    pic.dot(sway * .6 - 2, -3, 'W')
    pic.box(sway * .6 - 1, 6, 2, 1, 'r')
    for k in range(16):
        pic.dot(round(sway * .6 + math.sin(k / 3 + i) * .8 * (k / 16)), 7 + k, 's')
    return pic.outline()


def iron_ledge(t):
    """Ten pictures: a riveted iron ledge cranked up on its rusty post, from sunk (0) to level (9)."""
    pic = Picture(34, 30, (1, 16))
    rise = t * 14
    pic.limb([(16, 8), (16, 8 - rise)], [2, 2], 'kdn')                # the post, rust showing through
    pic.box(14.5, 6 - rise * .5, 3, 1, 'n')
    pic.cloth([(1, -rise + 2), (31, -rise + 2), (30, -rise + 5), (2, -rise + 5)], 'kds')
    pic.box(2, -rise + 4, 28, 1, 'n', density=.5)                    # rust along its lip
    for x in (4, 11, 21, 28):
        pic.dot(x, -rise + 3, 'W')                                    # rivets
    pic.limb([(8, -rise + 5), (13, -rise + 10)], [1, 1], 'kd')       # the brace under it
    pic.limb([(24, -rise + 5), (19, -rise + 10)], [1, 1], 'kd')
    return pic.outline()


def valve(glint):
    """The valve that cranks the ledge out: a red iron wheel on a pipe stub, a glint running round its rim."""
    pic = Picture(18, 20, (9, 9))
    pic.box(-2, 3, 4, 6, 'd')                                         # the pipe stub
    pic.ball((0, 0), 6, 6, 'krR')
    pic.ball((0, 0), 3.5, 3.5, 'kk', edge=False)
    for a in range(0, 360, 90):
        pic.line((0, 0), (5 * math.cos(math.radians(a + 45)), 5 * math.sin(math.radians(a + 45))), 'r')
    pic.ball((0, 0), 1.5, 1.5, 'dsW', edge=False)
    if glint is not None:
        a = math.radians(200 + glint * 70)
        pic.ball((4.5 * math.cos(a), 4.5 * math.sin(a)), 1.2, 1.2, 'YW', edge=False)
    return pic.outline()


def specimen_jar(i, n=4, broken=False):
    """A specimen jar from some travelling show: an iron cap and foot, murky cracked glass and a pale curled
    thing turning slowly in it; broken, only the foot, its jagged teeth of glass and a puddle are left."""
    pic = Picture(36, 72, (18, 68))
    pic.box(-12, -6, 24, 6, 'k')
    pic.box(-12, -6, 24, 2, 'd')
    pic.box(-10, -4, 20, 1, 'n', density=.5)
    if broken:
        for x, h in ((-10, 10), (-7, 16), (-3, 7), (1, 12), (5, 5), (8, 14)):
            pic.fill(pic.inside([(x, -6), (x + 3, -6), (x + 1, -6 - h)]), 'c')
            pic.dot(x + 1, -8, 'C')
        pic.box(-16, -2, 32, 2, 'c', density=.4)
        pic.stamp('mm.m', -2, -8)                                     # what spilled of its keeper
        return pic.outline()
    pic.box(-10, -54, 20, 48, 'b')
    pic.box(-9, -50, 18, 44, 'c', density=.35)                        # the murk
    turn = i / n * math.tau
    pic.ball((math.sin(turn) * 1.5, -30 + math.cos(turn)), 5, 8, 'kmM', edge=False)
    pic.ball((math.sin(turn) * 1.5 + 1, -40 + math.cos(turn)), 3, 3, 'mM', edge=False)
    pic.limb([(-3, -24), (-6 + math.sin(turn), -15)], [1.5, 1], 'km', edge=False)
    pic.limb([(3, -24), (5 - math.sin(turn), -17)], [1.5, 1], 'km', edge=False)
    pic.line((-7, -50), (-7, -10), 'C')                               # the glint
    pic.line((4, -48), (7, -41), 'W')                                 # a crack
    pic.line((7, -41), (5, -36), 'W')
    pic.box(-12, -60, 24, 6, 'k')
    pic.box(-12, -60, 24, 2, 'd')
    pic.limb([(0, -60), (0, -64)], [2, 2], 'kd')
    return pic.outline()


def red_candle(i):
    """Five pictures: a fat red candle, unlit (0), its wick catching (1, 2), and its flame guttering (3, 4)."""
    pic = Picture(18, 36, (9, 24))
    pic.limb([(0, 6), (0, -3)], [3, 3], 'krR')
    pic.dot(-2, -1, 'R')
    pic.stamp('r\nr', 2, -2)                                          # wax run down its side
    pic.limb([(-4, 7), (4, 7)], [1.2, 1.2], 'kd')
    pic.line((0, -4), (0, -5), 'k')
    pic.outline()
    if i:
        size = (.35, .6, .8, .7)[i - 1]
        pic.put(fire(size, width=5, height=round(4 + 6 * size), ramp='rRYW', seed=i), 0, -5)
    return pic


def ghost_lamp(flame):
    """The socket of a ghost lamp: an iron lantern on a bracket, dark (0) or lit with a cold green flame that
    flickers between two shapes (1, 2)."""
    pic = Picture(24, 40, (12, 24))
    pic.limb([(-8, -12), (0, -12)], [1, 1], 'kd')                     # the bracket
    pic.cloth([(-5, -8), (5, -8), (4, 6), (-4, 6)], 'kb' if not flame else 'cC')
    for x in (-5, 0, 5):
        pic.line((x * .9, -8), (x * .8, 6), 'k')                      # the cage
    pic.box(-6, -10, 12, 2, 'd')
    pic.box(-5, 6, 10, 2, 'd')
    pic.limb([(0, -10), (0, -12)], [1, 1], 'kd')
    pic.outline()
    if flame:
        pic.put(fire(.5 if flame == 1 else .75, width=6, height=9, ramp='gGCW', seed=flame), 0, 2)
    return pic


def sprites():
    yield Sprite('spr_street_sewer_gate_bg', [sewer_gate(i) for i in range(6)], box=(-16, -48, 16, 0), rate=12)
    yield Sprite('spr_street_temp_platform2', [grate(i) for i in range(6)], box=(0, 0, 16, 8), rate=60)
    yield Sprite('spr_street_toxic_grate_v', [vent(i) for i in range(5)], box=(-7, -4, 7, 2), rate=15)
    yield Sprite('spr_street_toxic_grate_h', [vent(i, horizontal=True) for i in range(5)], box=(0, -6, 6, 6), rate=15)
    yield Sprite('spr_street_balloon', [balloon(i) for i in range(4)], box=(-5, -6, 5, 6), rate=4)
    yield Sprite('spr_street_temp_platform1', [iron_ledge(i / 9) for i in range(10)], box=(0, -15, 32, 8), rate=60)
    yield Sprite('spr_street_temp_platform1_trigger', [valve(None)] + [valve(i) for i in range(3)],
                 box=(-6, -6, 6, 6), rate=8)
    yield Sprite('spr_street_monster_glass', [specimen_jar(i) for i in range(4)], box=(-12, -60, 12, 0), rate=4)
    yield Sprite('spr_street_broken_glass', [specimen_jar(0, broken=True)], box=(-12, -20, 12, 0))
    yield Sprite('spr_candle_red', [red_candle(i) for i in range(5)], box=(-3, -5, 3, 8), rate=60)
    yield Sprite('spr_street_ghost_lamp', [ghost_lamp(i) for i in range(3)], box=(-5, -10, 5, 8))
