"""What every part of the Ghost Town shares: its materials (dark red brick, stone setts), the floodwater's marks
on them, its windows and lamps, and the night over the drowned town.

Out of doors a town theme dresses the room with the night: a sky fixed to the view with the moon behind thin
cloud, and two rows of the town's roofs, far and near, standing in the flood and drifting across it at their own
paces, a few windows still lit. Under ground a theme shows its own far wall, dark and low in contrast."""
import random

import numpy as np

from mkart import Picture
from mansion.base import (FLAME_FRAMES, MansionTheme, brick, courses, far_masonry, flames, glow,  # noqa: F401
                          glazed, grating, iron_ladder, shine)


# Materials ---------------------------------------------------------------------------------------------

def red_brick(p, density, v):
    """The town's brick: dark red, its lit top rows dithered so that a house front does not shout; away from
    the air it darkens to a brown that sinks into the black."""
    if density < 1:
        brick(p, density, v, face='n', lit='r', tone=.5)
    else:
        brick(p, density, v, face='r', lit='n', tone=.5)


def setts(p, v, face='d', lit='s', wet='c'):
    """Stone setts laid down the whole face of a street: rounded stones in staggered rows, black between them,
    lit on their tops near the surface and sinking into the dark below; water standing in the hollows
    between the top ones catches the lamplight."""
    p.box(-.01, -.01, 16.02, 16.02, 'k')
    for row, y in enumerate(range(2, 16, 4)):
        shift = (row * 3 + v * 5) % 6
        density = (1, .75, .5, .25)[row]
        for x in range(-6 + shift, 16, 6):
            p.box(x + .5, y + .5, 5, 3, face, density)
            if row < 2:
                p.box(x + 1.5, y + .5, 3, 1, lit, density)
    if v in (1, 3):
        p.box(3 + 2 * v, 2.5, 5, 2, wet, .5)     # a puddle between the stones
        p.stamp('C', 5 + 2 * v, 3)


def kerb(p):
    """A lit kerb at the top of a street's edge, the setts' first row under it."""
    p.box(-.01, -.01, 16.02, 2.02, 'd')
    p.box(-.01, -.01, 16.02, 1.02, 's')


def flood_stain(p, y, ink='g', density=.5):
    """The flood's high-water mark along a wall: a wavering band of slime with a paler rim over it."""
    band = np.abs(p.y - y - np.sin(p.x * .3) * .8) < 1.2
    p.fill(band, ink, density)
    p.fill(np.abs(p.y - y + 2 - np.sin(p.x * .3) * .8) < .5, 'G' if ink == 'g' else 's', .25)


def brackets(p, where, y, iron='d'):
    """A cast-iron bracket under each open end of a ledge, its arm at row y."""
    if where in ('left', 'single'):
        p.stamp(f'k{iron}k. k{iron}k. .k{iron}k ..kk', 2, y)
    if where in ('right', 'single'):
        p.stamp(f'.k{iron}k .k{iron}k k{iron}k. kk..', 10, y)


def tube_post(p):
    """A post of iron tube up the middle of a tile, a glint down its lit side."""
    p.box(6, -1, 4, 18, 'k')
    p.box(7, -1, 2, 18, 'd')
    p.box(7, -1, 1, 18, 's', .5)


# Shared pieces of props --------------------------------------------------------------------------------

def window(p, x, y, w, h, look='lit', frame='d', seed=0):
    """A sash window with its top-left at x, y: a stone sill and lintel, panes parted by a cross of glazing
    bars. Lit, its panes glow yellow behind a drawn curtain; dark, they hold the night's blue and one glint of
    the moon; boarded, planks are nailed over the hole."""
    rng = random.Random(repr(seed))
    p.box(x - 2, y - 3, w + 4, 3, frame)                  # the lintel
    p.box(x - 2, y - 3, w + 4, 1, 's', .5)
    p.box(x - 3, y + h, w + 6, 3, frame)                  # the sill
    p.box(x - 3, y + h, w + 6, 1, 's')
    p.box(x, y, w, h, 'k')
    if look == 'lit':
        p.box(x + 1, y + 1, w - 2, h - 2, 'n')
        p.box(x + 1, y + 1, w - 2, h - 2, 'Y', .5)
        p.box(x + 2, y + 2, w / 2 - 2, h / 2 - 2, 'Y')
        side = rng.choice((0, 1))                         # a curtain drawn to one side
        cx = x + 1 if side == 0 else x + w - 1 - w / 3
        p.box(cx, y + 1, w / 3, h - 2, 'r', .75)
        p.box(cx, y + 1, w / 3, 1, 'n')
    elif look == 'dark':
        p.box(x + 1, y + 1, w - 2, h - 2, 'b', .25)
        p.fill((p.x - x + p.y - y > w * .4) & (p.x - x + p.y - y < w * .4 + 2) & (p.x > x) & (p.x < x + w)
               & (p.y > y) & (p.y < y + h), 'B', .5)
    else:
        for k in range(3):
            yy = y + 2 + k * (h - 4) / 3
            lean = rng.uniform(-1.5, 1.5)
            p.fill((np.abs(p.y - yy - (p.x - x) * lean / w) < 2) & (p.x > x - 2) & (p.x < x + w + 2), 'n')
            p.fill((np.abs(p.y - yy - 1.5 - (p.x - x) * lean / w) < .5) & (p.x > x - 2) & (p.x < x + w + 2), 'k')
    if look != 'boarded':
        p.box(x + w / 2 - .5, y, 1, h, 'k')
        p.box(x, y + h / 2 - .5, w, 1, 'k')


def lantern_head(p, x, y, f, ink='Y', glass='n'):
    """A four-sided gas lantern whose base is at x, y: a cap, glass panes lit round a flame, a glow."""
    glow(p, x, y - 7, 22, glass, .12)
    p.fill(p.inside([(x - 6, y - 13), (x + 6, y - 13), (x + 4, y), (x - 4, y)]), 'k')
    p.fill(p.inside([(x - 5, y - 12), (x + 5, y - 12), (x + 3, y - 1), (x - 3, y - 1)]), glass)
    p.fill(p.inside([(x - 4, y - 11), (x + 4, y - 11), (x + 2, y - 2), (x - 2, y - 2)]), ink, .5)
    p.put(flames(3, 6, 'nYYW', seed=f)[f], x, y - 3)
    p.box(x - .5, y - 12, 1, 11, 'k')
    p.fill(p.inside([(x - 7, y - 13), (x, y - 18), (x + 7, y - 13)]), 'd')
    p.box(x - 1, y - 21, 2, 3, 'd')


def bare_branches(p, root, height, spread, seed, ramp='kkd'):
    """A dead tree's trunk from `root` and its forks, thinning to twigs."""
    rng = random.Random(seed)
    x0, y0 = root
    top = (x0 + rng.uniform(-4, 4), y0 - height)
    p.limb([(x0, y0), (x0 + 1, y0 - height * .5), top], [4, 3, 1.5], ramp, edge=False)
    for k in range(5):
        t = .35 + k * .12
        sx, sy = x0 + (top[0] - x0) * t, y0 - height * t
        side = -1 if k % 2 else 1
        ex, ey = sx + side * spread * rng.uniform(.5, 1), sy - rng.uniform(10, 24)
        p.limb([(sx, sy), ((sx + ex) / 2, (sy + ey) / 2 + 3), (ex, ey)], [2 - t, 1.2 - t * .5, .6], ramp, edge=False)
        p.limb([((sx + ex) / 2, (sy + ey) / 2 + 3), ((sx + ex) / 2 + side * 6, ey - 8)], [.9, .5], ramp, edge=False)
    for a, b in (((x0, y0), (x0 - 8, y0 + 1)), ((x0, y0), (x0 + 7, y0 + 1))):   # roots over the ground
        p.limb([a, b], [2.5, .8], ramp, edge=False)


# The night over the town -------------------------------------------------------------------------------

def night_sky(w, h, seed):
    """A clear night over the flood: deep blue paling toward the rooftops, stars, a full moon behind a rag of
    cloud, long thin banks of cloud lit on their bellies by the moon."""
    rng = random.Random(seed)
    p = Picture(w, h)
    p.box(0, 0, w, h, 'k')
    p.fill(p.y > -1, 'b', np.clip(.1 + p.y / h * .45, 0, .55))
    for _ in range(w // 5):
        p.stamp(rng.choice('bbdsBW'), rng.randrange(w), rng.randrange(h * 3 // 5))
    mx, my, r = w * .72, 44, 18
    halo = np.hypot(p.x - mx, p.y - my)
    p.fill(halo < r * 2.2, 'b', .5)
    p.fill(halo < r * 1.5, 'B', .25)
    p.ball((mx, my), r, r, 'BsWW', edge=False, dither=.5)
    for cx, cy, cr in ((mx - 6, my - 5, 4), (mx + 7, my + 4, 3), (mx - 2, my + 8, 2.5)):
        p.fill(np.hypot(p.x - cx, p.y - cy) < cr, 's', .5)     # the moon's seas
    for base, size in ((30, 3), (54, 4), (82, 5)):               # banks of cloud, far to near, each a row of puffs
        bank = np.zeros(p.px.shape, bool)
        x = rng.randrange(40)
        while x < w:
            rx, ry = rng.uniform(5, 12) * size, rng.uniform(1.2, 2) * size
            cy = base + rng.uniform(-5, 5)
            for wrap in (-w, 0, w):                                # the sky repeats: its puffs run on across the seam
                bank |= np.hypot((p.x - x - wrap) / rx, (p.y - cy) / ry) < 1
            x += rx * rng.uniform(1.2, 3)
        p.fill(bank, 'k')
        p.fill(bank, 'b', .5)
        p.fill(bank & ~np.roll(bank, 2, 0), 'B', .25)              # lit from above by the moon
        p.fill(bank & ~np.roll(bank, -2, 0), 'k', .5)
    return p


def roofline(w, h, seed, ground, tone, lit, windows, scale=1.0, spire=True):
    """A row of the drowned town's houses against the night, standing in the flood: gables, roofs with
    chimney stacks, a tower with a water tank, a church spire. Faces dithered `tone`, the moon's side of each
    roof caught in `lit`, a share `windows` of the windows lit; under `ground` the flood, black, the lit
    windows' reflections wavering in it. Transparent above the roofs; it repeats side by side."""
    rng = random.Random(seed)
    p = Picture(w, h)
    shape = p.y > ground
    rims = np.zeros(p.px.shape, bool)
    lights = []
    x = 0
    kinds = ['gable', 'flat', 'gable', 'tower', 'gable', 'flat'] + (['spire'] if spire else [])
    i = 0
    while x < w - 16:
        kind = kinds[i % len(kinds)]
        i += 1
        bw = int(rng.randrange(28, 48) * scale)
        if x + bw > w:
            bw = w - x
        top = ground - int(rng.randrange(36, 64) * scale)
        body = (p.x > x) & (p.x < x + bw) & (p.y > top)
        if kind == 'gable':
            peak = top - bw * .45
            roof = (p.x > x - 2) & (p.x < x + bw + 2) & (p.y > peak + np.abs(p.x - x - bw / 2) * .9) & (p.y <= top)
            body |= roof
            rims |= roof & (p.x > x + bw / 2) & (p.y < peak + np.abs(p.x - x - bw / 2) * .9 + 2)
        elif kind == 'flat':
            cx = x + rng.randrange(4, max(bw - 8, 5))
            body |= (p.x > cx) & (p.x < cx + 5 * scale) & (p.y > top - 12 * scale)    # a chimney stack
            body |= (p.x > x - 1) & (p.x < x + bw + 1) & (np.abs(p.y - top - 1) < 1.5)  # the parapet
            rims |= (p.x > cx + 3 * scale) & (p.x < cx + 5 * scale) & (p.y > top - 12 * scale) & (p.y < top)
        elif kind == 'tower':
            bw = int(24 * scale)
            top = ground - int(90 * scale)
            body = (p.x > x) & (p.x < x + bw) & (p.y > top)
            tank = (np.abs(p.x - x - bw / 2) < 9 * scale) & (p.y > top - 16 * scale) & (p.y < top - 4 * scale)
            body |= tank | (np.hypot((p.x - x - bw / 2) / (10 * scale), (p.y - top + 16 * scale) / 4) < 1)
            for dx in (-7, 6):
                body |= (np.abs(p.x - x - bw / 2 - dx * scale) < .8) & (p.y > top - 4 * scale) & (p.y < top + 1)
            rims |= tank & (p.x > x + bw / 2 + 4 * scale)
        else:
            bw = int(30 * scale)
            top = ground - int(70 * scale)
            tip = top - 60 * scale
            across = np.abs(p.x - x - bw / 2)
            steeple = (p.y > tip + across * 60 / 8) & (p.y <= top) & (across < 8 * scale)
            body |= steeple
            body |= (np.abs(p.x - x - bw / 2) < .6) & (p.y > tip - 8 * scale) & (p.y < tip)
            body |= (np.abs(p.y - tip + 5 * scale) < .6) & (np.abs(p.x - x - bw / 2) < 3 * scale)
            rims |= steeple & (p.x > x + bw / 2)
            lights.append((x + bw // 2 - 1, top + 6, 'n'))      # the bell chamber's lamp
        shape |= body
        for wx in range(x + 4, x + bw - 5, max(int(9 * scale), 6)):
            for wy in range(top + 5, ground - 4, max(int(10 * scale), 7)):
                if rng.random() < windows:
                    lights.append((wx, wy, rng.choice('YYnn')))
        x += bw + rng.randrange(0, 6)
    p.fill(shape, 'k')
    p.fill(shape, tone, .12)                                # darker than the sky, so the roofs stand out of it
    p.fill(shape & rims, lit, .25)
    p.fill(shape & ~np.roll(shape, 1, 0), lit, .5)        # the moon on the tops of things
    flood = p.y > ground
    p.fill(flood, 'k')
    p.fill(flood & (p.y < ground + 2), 'b', .5)
    p.fill(flood & ((p.y - ground) % 5 < 1) & (np.sin(p.x * .21 + p.y) > .6), 'b', .5)
    for lx, ly, ink in lights:
        p.stamp(ink + ink + ' ' + ink + ink, lx, ly)
        depth = ground - ly
        for k in range(0, min(int(depth), h - ground - 2), 3):       # its wavering reflection in the flood
            if k % 2 == 0 or rng.random() < .5:
                p.stamp(ink if k < depth / 2 else 'n', lx + rng.choice((-1, 0, 1)), ground + 1 + k)
    return p


# The theme ---------------------------------------------------------------------------------------------

class TownTheme(MansionTheme):
    """A part of the drowned town. The house's machinery paints and bakes it; a town theme sets its materials
    and paints its props. `NIGHT` themes dress the room with the night over the town, the others with their
    far wall."""
    BACKDROPS = ('wall',)  # the street bakes the night's pictures too, and every town theme dresses with them
    NIGHT = True
    back_variants = 4

    def body(self, p, density, v):
        red_brick(p, density, v)

    def top(self, p, v, m):
        setts(p, v)
        kerb(p)

    def under(self, p, v):
        """A stone cornice under an overhang, wet along its lip."""
        p.box(-1, 11, 18, 5, 'k')
        p.box(-1, 11, 18, 3, 'd')
        p.box(-1, 11, 18, 1, 's', .5)
        if v % 2:
            p.stamp('c', 5 + v * 2, 14)

    def side(self, p, v, right):
        """Stone quoins at a corner, long and short by turns."""
        p.box((11 if right else 0) - .01, -.01, 5.02, 16.02, 'k')
        for y, wide in ((0, v % 2 == 0), (8, v % 2 == 1)):
            qw = 5 if wide else 3
            qx = 16 - qw if right else 0
            p.box(qx - .01, y, qw + .01, 7, 'd')
            p.box(qx - .01, y, qw + .01, 1, 's')

    def backdrop_wall(self):
        p = Picture(192, 216)
        p.box(0, 0, 192, 216, 'k')
        far_masonry(p, 0, 0, 192, 216, 'b', .12, seed=4)
        return p

    def dress(self, room, night=None):
        """Out of doors the night, fixed to the view, and the town's roofs drifting across it; indoors the far
        wall at half the room's pace."""
        if self.NIGHT if night is None else night:
            room.backdrop('bg_town_street_sky', 1000, parallax=(0, 0), repeat=(True, True), name='sky')
            room.backdrop('bg_town_street_far', 995, parallax=(.12, 0), repeat=(True, False), name='far')
            room.backdrop('bg_town_street_near', 990, parallax=(.25, 0), repeat=(True, False), name='near')
        else:
            room.backdrop(f'bg_{self.name}_wall', 1000, parallax=(.5, .5), repeat=(True, True), name='wall')
