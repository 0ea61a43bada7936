"""The chemical works' props. The acid drum is a dented green steel drum with two iron hoops, a yellow band of
black warning chevrons and a lid crusted with bright ooze. The waste cube is a block of packed green sludge in a
rusted cage of iron straps, glinting as the acid creeps across it; under the chute it first forms as a dripping
blob that swells into the cage. The cracked wall is a plate of factory brick split open from a blast scar, laid
over a door. The chute is a rusted hopper mouth on the ceiling.

The drum's origin is its bottom-left corner (it stands 16 px up from it); the cube's, the chute's and the crack's
are their top-left corners.
"""
import math

from mkart import Picture, Sprite, noise


def drum():
    pic = Picture(18, 21, (1, 19))
    pic.cloth([(1, -15), (15, -15), (15, 0), (1, 0)], 'kggG')                # the steel body, round from side to side
    pic.cloth([(1, -10), (15, -10), (15, -6), (1, -6)], 'nYY')               # the warning band
    for cx in (3, 7, 11):
        pic.line((cx, -6), (cx + 2, -9), 'k')                               # chevrons
        pic.line((cx + 1, -6), (cx + 3, -9), 'k')
    for hy in (-13, -3):
        pic.cloth([(1, hy - 1), (15, hy - 1), (15, hy + 1), (1, hy + 1)], 'dds', edge=False)  # hoops
    pic.ball((8, -15), 7, 1.6, 'gG')                                        # the lid
    pic.dot(5, -16, 'G'), pic.dot(10, -15, 'G'), pic.dot(12, -16, 'W')
    pic.line((4, -14), (4, -11), 'G')                                       # ooze run down the side
    pic.dot(4, -10, 'G')
    pic.dot(12, -2, 'k'), pic.dot(13, -4, 'k')                              # a dent
    pic.dot(2, -12, 'W')
    return pic.outline()


def cube(shine):
    """shine 0..1: a glint creeping down the sludge from the top-left."""
    pic = Picture(16, 16, (0, 0))
    sludge = (pic.x > 0) & (pic.x < 16) & (pic.y > 0) & (pic.y < 16)
    pic.fill(sludge, 'g')
    grain = noise(pic.px.shape, 3) > .55
    pic.fill(sludge & grain, 'G', .5)
    pic.fill(sludge & (noise(pic.px.shape, 9) > .8), 'c', .6)
    band = abs((pic.x + pic.y) - (4 + 26 * shine)) < 1.5
    pic.fill(sludge & band, 'G')
    pic.fill(sludge & (abs((pic.x + pic.y) - (4 + 26 * shine)) < .6), 'W', .6)
    for s in (1, 15):
        pic.box(s - 1, 0, 1.5, 16, 'n')                                      # the cage's straps
        pic.box(0, s - 1, 16, 1.5, 'n')
    pic.box(7, 0, 1.5, 16, 'n', .6)
    for cx, cy in ((1, 1), (14, 1), (1, 14), (14, 14)):
        pic.dot(cx, cy, 'd')                                               # rivets
    pic.dot(4, 15, 'G'), pic.dot(11, 15, 'G')                              # drips at the bottom edge
    return pic


def forming(t):
    """t 0..1: a blob of sludge drips from the chute and swells into the caged cube."""
    pic = Picture(18, 18, (1, 1))
    if t < .7:
        u = t / .7
        r = 2 + 6 * u
        pic.limb([(8, 0), (8, 2 + 4 * u)], [1.2, 1 + u], 'gG')
        pic.ball((8, 16 - r), r, r * (1 - .2 * math.sin(u * 9)), 'kgG')
        pic.dot(8 - r * .4, 16 - r * 1.4, 'W')
    else:
        done = Picture(18, 18, (1, 1))
        done.px[1:17, 1:17] = cube(0).px
        u = (t - .7) / .3
        keep = ((pic.y > 16 - 16 * u) | (abs(pic.x - 8) < 8 * u)) & done.solid()
        pic.px[keep] = done.px[keep]
        pic.ball((8, 10), 7 * (1 - u) + 1, 6 * (1 - u) + 1, 'gG', edge=False)
    return pic.outline()


def crack():
    """A brick plate over a 32 x 48 door, burst from a blast scar in its middle."""
    pic = Picture(32, 48, (0, 0))
    rough = noise(pic.px.shape, 11)
    pic.fill((pic.x > 0) & (pic.y > 0), 'k')                                 # the mortar
    for row in range(12):
        for k in range(3):
            x0 = (k * 12 - (row % 2) * 6)
            brick = (pic.x > x0 + .5) & (pic.x < x0 + 11.5) & (pic.y > row * 4 + .5) & (pic.y < row * 4 + 3.5)
            pic.fill(brick & (pic.x > 0) & (pic.x < 32), 'n')
            pic.fill(brick & (rough > .6), 'r', .5)
            pic.fill(brick & (rough < .2), 'd', .5)
    # The mortar stays dark; the crack runs out from the middle.
    for a, b in (((16, 24), (10, 14)), ((10, 14), (7, 4)), ((16, 24), (24, 16)), ((24, 16), (27, 6)),
                 ((16, 24), (12, 36)), ((12, 36), (14, 46)), ((16, 24), (23, 33)), ((23, 33), (29, 40))):
        pic.line(a, b, 'k')
        pic.line((a[0] + 1, a[1]), (b[0] + 1, b[1]), 'd')
    pic.ball((16, 24), 4, 3, 'kk', edge=False)
    pic.ball((16, 24), 2, 1.5, 'g', edge=False)                              # a glow of acid behind
    pic.dot(15, 23, 'G')
    return pic


def chute():
    pic = Picture(22, 11, (3, 1))
    pic.cloth([(-2, 0), (18, 0), (15, 7), (1, 7)], 'kndn')
    pic.box(1, 6, 14, 2, 'k')
    pic.line((0, 2), (16, 2), 'd')
    pic.dot(4, 8, 'G'), pic.dot(11, 9, 'g')
    return pic.outline()


def sprites():
    yield Sprite('spr_exploding_barrel', [drum()], box=(0, -16, 16, 0))
    yield Sprite('spr_waste_cube', [cube(i / 5) for i in range(6)], box=(0, 0, 16, 16), rate=4, bleed=True)
    yield Sprite('spr_waste_cube_appear', [forming(i / 6) for i in range(7)], box=(0, 0, 16, 16), rate=8, bleed=True)
    yield Sprite('spr_toxic_wall_crack', [crack()], box=(0, 0, 32, 48), bleed=True)
    yield Sprite('spr_waste_generator', [chute()], box=(0, 0, 16, 8), bleed=True)
