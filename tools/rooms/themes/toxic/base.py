"""What every part of the chemical works shares: its materials (riveted steel, grated catwalks, poured concrete,
stained tile, corroded pipe, hazard stripes), the green glow of what leaks from it, its lamps, and the night over
the works outside.

A works theme names its materials and paints its props; the terrain is concrete under a floor of its own (steel
deck, tile, slimed concrete), an iron girder under an overhang and painted steel on the sides, sinking into the
dark further from the air. Indoors a theme's far wall moves at half the room's pace; a room that shows the
outside (out in the yard, or through a `works_window`: an opening in the back wall 64 wide and 48 high with
the window hung by its sill at the opening's foot, centred on it) is dressed with `night=True`: the sky fixed to the view, the
chimneys and tanks of the works drifting slowly across it, lit from below by a green haze."""
import math
import random

import numpy as np

from mkart import noise, Picture
from mkart.paint import INK
from mansion.base import FADE, FLAME_FRAMES, MansionTheme, glow, shine
from mkroom.layers import TILE
from mkroom.themes import E, N, S, W, variant

__all__ = ['FADE', 'FLAME_FRAMES', 'glow', 'shine', 'ToxicTheme', 'concrete', 'rivets', 'hazard', 'steel_plate',
           'tile_face', 'catwalk', 'far_hall', 'night_sky', 'skyline', 'works_skyline', 'far_skyline', 'rust', 'pipe_v', 'pipe_h', 'cage_lamp']


# Materials ---------------------------------------------------------------------------------------------

def concrete(p, density, v, face='d'):
    """Cast concrete in slabs: two courses a tile, each slab's face dithered under a lit top edge, dark joints;
    pits, a crack, a rust stain from the rebar in some. Deeper in, it sinks into the dark."""
    p.box(0, 0, 16, 16, 'k')
    for top, joint in ((0, (3 + 5 * v) % 16), (8, (11 + 5 * v) % 16)):
        p.box(-.01, top - .01, 16.02, 7.02, face, density * .5)
        if density > .45:
            p.box(-.01, top - .01, 16.02, 1.02, face)
            p.box(joint - .01, top - .01, 1.02, 7.02, 'k')
            p.stamp(face, (joint + 1) % 16, top + 1)
    p.fill((noise(p.px.shape, ('concrete', v)) < .05 * density) & (p.px != 0), 'k')
    if density > .45:
        if v == 1:
            p.stamp('k.. .k. .k. ..k ..k', 5, 3)
        elif v == 3:
            p.box(9, 9, 4, 3, 'n', .25)


def rivets(p, xs, y, ink='s'):
    for x in xs:
        p.stamp(ink, x, y)


def hazard(p, x, y, w, h, phase=0):
    """Yellow and black stripes at 45 degrees: the edges of everything that can hurt."""
    mask = (p.x > x) & (p.x < x + w) & (p.y > y) & (p.y < y + h)
    p.fill(mask, 'k')
    p.fill(mask & (((p.x + p.y + phase) % 8) < 4), 'Y')


def steel_plate(p, v, face='d', lit='s', seam=8, density=.5):
    """Riveted steel panels: a lit top row, dark seams, two rivets on each side of a seam."""
    p.box(0, 0, 16, 16, 'k')
    p.box(-.01, -.01, 16.02, 16.02, face, density)
    p.box(-.01, -.01, 16.02, 1.02, lit, density)
    p.box(seam - .01, -.01, 1.02, 16.02, 'k')
    rivets(p, (seam - 2, seam + 2), 2, lit)
    rivets(p, (seam - 2, seam + 2), 13, lit)
    if v == 2:
        p.box(2, 6, 4, 5, 'n', .12)   # rust blooming through the paint


def tile_face(p, density, v, face='c', lit='s', stain='n'):
    """Square tiles of the control room and the wash rooms, grout dark, some stained by the leaks."""
    p.box(0, 0, 16, 16, 'k')
    for y in (0, 8):
        for x in (0, 8):
            p.box(x - .01, y - .01, 7.02, 7.02, face, density)
            p.box(x - .01, y - .01, 7.02, 1, lit, density)
    if v == 3:
        p.box(1, 8, 6, 7, stain, .25)
    if v == 2:
        p.stamp('k.. .k. ..k', 10, 2)


def catwalk(p, where, rail='s', bar='d'):
    """A grated catwalk on brackets: a lit rail over slots, the grating's cross bars, struts under its ends."""
    p.box(-.01, -.01, 16.02, 4.02, 'k')
    p.box(-.01, -.01, 16.02, 1.02, rail)
    for x in range(0, 16, 2):
        p.box(x, 1, 1, 2, bar)
    p.box(-.01, 3, 16.02, 1, bar)
    if where in ('left', 'single'):
        p.stamp(f'{bar}k.. {bar}k.. .{bar}k. ..{bar}k', 1, 4)
    if where in ('right', 'single'):
        p.stamp(f'..k{bar} ..k{bar} .k{bar}. k{bar}..', 11, 4)


def rust(p, mask, share=.25, seed=0):
    """Rust and green corrosion scattered over a mask."""
    n = noise(p.px.shape, seed)
    p.fill(mask & (n < share), 'n')
    p.fill(mask & (n > 1 - share * .3), 'g')


def pipe_v(p, x, top, bottom, r=3, ramp='kdsW', flanges=()):
    """A vertical pipe, lit on its left, with flanges at the given heights."""
    p.limb([(x, top), (x, bottom)], [r, r], ramp, edge=False)
    for y in flanges:
        p.box(x - r - 1, y - 1, 2 * r + 2, 3, 'd')
        p.box(x - r - 1, y - 1, 2 * r + 2, 1, 's')


def pipe_h(p, y, left, right, r=3, ramp='kdsW', flanges=()):
    p.limb([(left, y), (right, y)], [r, r], ramp, edge=False)
    for x in flanges:
        p.box(x - 1, y - r - 1, 3, 2 * r + 2, 'd')
        p.box(x - 1, y - r - 1, 1, 2 * r + 2, 's')


def cage_lamp(frame, ink='G', core='W', flicker=2):
    """A caged lamp on a wall bracket, hung by its base (Decor): sodium-yellow or acid-green, one frame dimmer."""
    p = Picture(28, 30, (14, 30))
    dim = frame == flicker
    dark = {'Y': 'n', 'G': 'g', 'C': 'c', 'R': 'r'}[ink]
    glow(p, 0, -14, 14, dark, .06 if dim else .12)
    p.box(-1, -4, 2, 4, 'd')
    p.box(-5, -6, 10, 2, 'd')
    p.box(-5, -6, 10, 1, 's')
    p.ball((0, -14), 4, 6, dark + (ink + core if not dim else ink * 2), edge=False)
    for dx in (-4, 0, 4):
        p.line((dx, -21), (dx * 1.2, -7), 'k')
    p.line((-5, -14), (5, -14), 'k')
    p.box(-3, -23, 6, 2, 'd')
    return shine(p)


# The night over the works ------------------------------------------------------------------------------

def night_sky(w, h, seed):
    """A moonless sky over the works: deep blue from the top down, never a flat black, growing paler toward
    the horizon; a few stars; banks of smoke drifting over it, their bellies lit green and cyan by the
    works' lights; a low haze over the horizon where the lights hit the fumes."""
    rng = random.Random(seed)
    p = Picture(w, h)
    p.box(0, 0, w, h, 'k')
    p.fill(p.y > -1, 'b', np.clip(.06 + p.y / h * .3, 0, .36))
    for _ in range(w // 8):
        p.stamp(rng.choice('ddbbsB'), rng.randrange(w), rng.randrange(h * 2 // 3))
    t = p.x / w * math.tau
    for base, size in ((34, 6), (70, 9), (100, 12)):     # banks of smoke, far to near, each a row of puffs
        bank = np.zeros(p.px.shape, bool)
        x = rng.randrange(24)
        while x < w + 40:
            rx, ry = rng.uniform(2.5, 5) * size, rng.uniform(.6, 1) * size
            cy = base + rng.uniform(-6, 6)
            for wrap in (-w, 0, w):                      # the sky repeats: its puffs run on across the seam
                bank |= np.hypot((p.x - x - wrap) / rx, (p.y - cy) / ry) < 1
            x += rx * rng.uniform(1.6, 3.2)
        top = bank & ~np.roll(bank, 2, 0)
        belly = bank & ~np.roll(bank, -3, 0)
        p.fill(bank, 'k')
        p.fill(bank, 'b', .25)
        p.fill(belly, 'c' if base < 90 else 'g', .25)   # lit from below by the works
        p.fill(top, 'd', .25)
    haze = p.y > 130 - 5 * np.sin(t * 3)
    p.fill(haze, 'b', .5)
    p.fill(haze & (p.y > 146), 'c', .12)
    p.fill(haze & (p.y > 160), 'g', .25)
    p.fill(haze & (p.y > 178), 'c', .25)
    return p


def skyline(w, h, seed, ground, tone, lit, windows, order, scale=1.0):
    """A row of the works' buildings against the night: chimneys, tanks on legs, gas holders, sheds with
    north-light roofs, joined by pipe bridges. Their faces are not flat black but dithered `tone` with a
    rim of `lit` where the haze catches them, a share `windows` of their windows lit. Transparent above."""
    rng = random.Random(seed)
    p = Picture(w, h)
    shape = np.zeros(p.px.shape, bool)
    shape |= p.y > ground
    rims = np.zeros(p.px.shape, bool)          # the side of each thing the haze lights
    lights, plumes = [], []
    x, i = 0, 0
    while x < w - 20:
        kind = order[i % len(order)]
        i += 1
        if kind == 'chimney':
            top = ground - rng.randrange(int(110 * scale), int(170 * scale))
            r = rng.choice((4, 5, 6)) * scale
            body = (np.abs(p.x - x) < r + (p.y - top) * .03) & (p.y > top)
            shape |= body
            rims |= body & (p.x > x + r * .4)
            lights.append((x, top + 2, 'n'))
            plumes.append((x, top))
            for y in range(int(top) + 10, ground, 24):
                shape |= (np.abs(p.x - x) < r + 2) & (np.abs(p.y - y) < 1)
            x += rng.randrange(16, 30)
        elif kind == 'tank':
            r = rng.randrange(18, 26) * scale
            cy = ground - 30 * scale - r
            ball = np.hypot(p.x - x, p.y - cy) < r
            shape |= ball
            rims |= ball & (np.hypot(p.x - x - r * .35, p.y - cy + r * .35) > r * .8)
            for dx in (-r + 4, r - 4):
                shape |= (np.abs(p.x - x - dx) < 1.5) & (p.y > cy) & (p.y < ground + 1)
            shape |= (np.abs(p.y - (cy + r + 8)) < 1) & (np.abs(p.x - x) < r)
            lights.append((x, cy - r + 3, 'g'))
            x += int(r * 2) + rng.randrange(4, 12)
        elif kind == 'holder':
            r = rng.randrange(24, 32) * scale
            top = ground - rng.randrange(50, 64) * scale
            drum = (np.abs(p.x - x) < r) & (p.y > top)
            shape |= drum | (np.hypot((p.x - x) / r, (p.y - top) / 5) < 1)
            rims |= drum & (p.x > x + r * .6)
            for dx in range(int(-r), int(r) + 1, 8):
                shape |= (np.abs(p.x - x - dx) < .8) & (p.y > top - 14) & (p.y < ground)
            shape |= (np.abs(p.y - (top - 14)) < .8) & (np.abs(p.x - x) < r)
            x += int(2 * r) + rng.randrange(4, 12)
        else:
            sw, sh = rng.randrange(36, 64), int(rng.randrange(26, 48) * scale)
            top = ground - sh
            saw = np.where((p.x - x) % 12 < 6, (p.x - x) % 12, 12 - (p.x - x) % 12)   # a north-light roof
            shed = (p.x > x) & (p.x < x + sw) & (p.y > top - saw * .8)
            shape |= shed
            rims |= shed & ((p.x - x) % 12 > 9)
            for wx in range(x + 4, x + sw - 4, 5):
                for wy in range(top + 6, ground - 4, 6):
                    if rng.random() < windows:
                        lights.append((wx, wy, rng.choice('nnncg')))
            x += sw + rng.randrange(2, 8)
    for y in (ground - 16, ground - 30):       # pipe bridges between the buildings
        shape |= (np.abs(p.y - y) < 1.5) & (np.sin(p.x * .02 + y) > -.3)
    for px, top in plumes:                     # smoke leaning away on the wind, lit green from below
        for k in range(6):
            cx, cy = px + 6 + k * 7, top - 4 - k * 3
            puff = np.hypot((p.x - cx) / (4 + k), (p.y - cy) / (3 + k * .5)) < 1
            p.fill(puff, 'd', .25 - k * .03)
            p.fill(puff & (p.y > cy), 'g', .06)
    p.fill(shape, 'k')
    p.fill(shape, tone, .25)
    p.fill(shape & rims, lit, .25)
    edge = shape & ~np.roll(shape, 1, 0)
    p.fill(edge, lit, .5)                      # the haze on the tops of things
    ground_mask = shape & (p.y > ground)
    p.fill(ground_mask, 'k')
    p.fill(ground_mask & (p.y < ground + 8), 'g', .12)   # the ground, lit by the leaks
    p.fill(ground_mask, 'b', .12)
    for lx, ly, ink in lights:
        p.stamp(ink + ink, lx, ly)
    return p


def works_skyline(w, h, seed):
    """The near row of the works outside, over the far one: chimneys with their lamps, tanks, a gas holder
    and sheds with lit windows, dark navy in the night, their tops and one side caught by the haze."""
    return skyline(w, h, seed, h - 56, 'b', 'd', .2,
                   ('shed', 'chimney', 'tank', 'shed', 'chimney', 'holder', 'chimney', 'shed', 'tank'))


def far_skyline(w, h, seed):
    """The far row of the works, smaller and paler in the haze: it gives the night its depth."""
    return skyline(w, h, seed, h - 72, 'b', 'b', .08, ('tank', 'chimney', 'shed', 'holder', 'shed', 'chimney'),
                   scale=.7)


# Far walls ---------------------------------------------------------------------------------------------

def wrap_x(p, x, w):
    """The horizontal distance from x across a picture w wide that repeats side by side."""
    return (p.x - x + w / 2) % w - w / 2


def far_hall(w, h, seed, light='n', glow='g', tanks=2, stacks=2):
    """The far end of a works hall, seen over the play: a dim wall with a row of lit windows high up,
    tanks and stacks standing in front of it, a gantry of truss crossing before them and lamps hung from it
    throwing pools of light. Dark and low in contrast; it repeats side by side without a seam."""
    rng = random.Random(seed)
    p = Picture(w, h)
    p.box(0, 0, w, h, 'k')
    p.fill(p.y > -1, 'b', np.clip(.06 + p.y / h * .12, 0, .18))          # the far wall in the murk
    for x in range(0, w, 32):                                            # its panels
        p.fill(np.abs(wrap_x(p, x, w)) < .6, 'k')
    for x in range(8, w, 32):                                            # a row of lit windows high up
        win = (np.abs(wrap_x(p, x + 8, w)) < 9) & (p.y > 18) & (p.y < 34)
        p.fill(win, 'b', .5)
        p.fill(win & (p.y > 27), glow, .25)
        p.fill(win & (np.abs(wrap_x(p, x + 8, w)) < .6), 'k')
    p.fill(np.abs(p.y - 44) < 1, 'd', .25)                               # a crane rail under them
    floor, truss = h - 24, 72
    for x in range(12, w, 128):                      # the pools of the gantry's lamps on the wall behind it all
        cone = (np.abs(wrap_x(p, x + 40, w)) < (p.y - truss - 14) * .45 + 3) & (p.y > truss + 14) & (p.y < floor)
        p.fill(cone, light, .12 * np.clip(1.3 - (p.y - truss) / 140, .4, 1))
    for k in range(tanks):                                               # tanks, lit at their rims
        cx, r = (k + .5) * w / tanks + rng.randrange(-20, 20), rng.randrange(22, 32)
        top = floor - rng.randrange(80, 110)
        dx = wrap_x(p, cx, w)
        body = (np.abs(dx) < r) & (p.y > top) & (p.y < floor)
        dome = np.hypot(dx / r, (p.y - top) / 8) < 1
        tank = body | dome
        p.fill(tank, 'k')
        p.fill(tank, 'b', .25)
        p.fill(tank & (dx > r * .55), 'd', .5)
        p.fill(tank & (dx < -r * .7), 'k')
        p.fill(tank & ~np.roll(tank, 1, 0), 'd')
        for y in range(top + 14, floor, 18):
            p.fill(body & (np.abs(p.y - y) < .6), 'k')
        gauge = (np.abs(dx + r * .3) < 3) & (np.abs(p.y - top - 36) < 12)
        p.fill(gauge, glow, .5)                                           # a sight glass of what it holds
        p.fill(gauge & (p.y < top + 30), 'k')
    for k in range(stacks):                                              # flues rising out of sight
        cx = (k + .25) * w / stacks + rng.randrange(-10, 10)
        dx = wrap_x(p, cx, w)
        stack = (np.abs(dx) < 6) & (p.y < floor)
        p.fill(stack, 'k')
        p.fill(stack, 'b', .25)
        p.fill(stack & (dx > 3), 'd', .25)
        for y in range(20, floor, 28):
            p.fill((np.abs(dx) < 8) & (np.abs(p.y - y) < 1), 'd', .25)
    # the gantry before them all
    p.fill((p.y > truss) & (p.y < truss + 12), 'k')
    p.fill(np.abs(p.y - truss) < .6, 'd', .5)
    p.fill(np.abs(p.y - truss - 12) < .6, 'd', .25)
    for x in range(0, w, 12):
        p.line((x, truss), (x + 12, truss + 12), 'b')
    for x in range(0, w, 64):                                            # its legs, down to the floor
        leg = (np.abs(wrap_x(p, x + 30, w)) < 2) & (p.y > truss)
        p.fill(leg, 'k')
        p.fill(leg & (wrap_x(p, x + 30, w) > 0), 'd', .25)
    for x in range(12, w, 128):                                          # the lamps hung from it
        p.box(x + 37, truss + 12, 6, 3, 'd')
        p.box(x + 38, truss + 14, 4, 1, 'Y')
    p.box(0, floor, w, h - floor, 'k')                                  # the far floor, under a haze
    p.box(0, floor, w, 1, 'd', .5)
    p.box(0, floor + 1, w, 6, glow, .12)
    p.box(0, floor + 7, w, h - floor - 7, 'b', .12)
    return p


# The theme ---------------------------------------------------------------------------------------------

# The light a wall lamp throws: tiles of the pool around it, from POOL_W tiles left to POOL_W right of it
# and POOL_H tiles down from it, each a piece of one dithered cone.
POOL_W, POOL_H = 3, 6
GLOW_H = 3         # acid lights this many tiles of the wall over it
DEEP_FADE = {2: .5, 3: .35, 4: .25}   # how the concrete dims with tiles from the air
BAY = 12          # a hall's back wall is built in bays of this many tiles between steel piers
LAMP_ROW = 1      # the first lamp hangs this many tiles under the wall's top
LAMP_STEP = 10    # and the next ones this many tiles apart down a tall wall


def pool_light(x, y):
    """How strongly a wall lamp lights the point x, y (pixels from the lamp, y down): a cone widening down
    the wall from the fitting and fading as it goes, a small halo round the fitting itself."""
    down = np.maximum(y, 0)
    cone = np.clip(1.4 - np.abs(x) / (10 + down * .5), 0, 1) * np.clip(1 - down / 96, 0, 1)
    halo = np.clip(1 - np.hypot(x, y * 1.5) / 20, 0, 1)
    return np.maximum(cone * .85, halo)


class ToxicTheme(MansionTheme):
    """A part of the works. Subclasses set the materials and paint their props; `PROPS` lists every prop,
    `FLAMES` the ones that play their frames when placed (lamps, sparks, bubbling acid, dripping pipes).

    A hall's back wall is not one pattern end to end: it is built in bays between steel piers, the bays
    alternating between the theme's two wall materials (`back` and `back_alt`), a lamp in the middle of the
    bays that have one throws a cone of the theme's `LIGHT` down the wall, and the acid lights the wall over
    it green."""
    PROPS = ('cage_lamp', 'pipe_riser', 'hazard_sign', 'gauge', 'works_window', 'yard_lamp')
    FLAMES = ('cage_lamp', 'gauge', 'yard_lamp')
    BACKDROPS = ('wall', 'sky', 'far', 'works')
    NIGHT = False   # dress the room with the night over the works by default
    LIGHT = 'n'     # the colour of the wall lamps' light (sodium) and its bright core
    LIGHT_CORE = 'Y'
    BAYS = True     # whether its back walls are built in bays (a theme that paints a region decides there)

    def __init__(self):
        super().__init__()
        self.keys += [('pier', m) for m in range(16)]
        self.keys += [('alt', m, v) for m in range(16) for v in range(4)]
        self.keys += [('pool', alt, m, dx, dy) for alt in (False, True) for m in (0, N, S, N | S)
                      for dx in range(-POOL_W, POOL_W + 1) for dy in range(POOL_H)]
        self.keys += [('glow', alt, m, k) for alt in (False, True) for m in (0, N, S, N | S) for k in range(GLOW_H)]
        self.frame = {k: i for i, k in enumerate(self.keys)}

    # Building the back walls in bays --------------------------------------------------------------------

    def autotile(self, room):
        layers = super().autotile(room)
        back = layers.get('Backwall')
        if back is None:
            return layers
        wall = room.backwall & ~room.solid
        pad = np.pad(wall, 1)
        m = (N * ~pad[:-2, 1:-1]) | (E * ~pad[1:-1, 2:]) | (S * ~pad[2:, 1:-1]) | (W * ~pad[1:-1, :-2])
        bays = np.array([getattr(t, 'BAYS', False) for t in room.themes])[room.painter]
        wall &= bays
        rows, cols = wall.shape
        for r in range(rows):
            for c in range(cols):
                if not wall[r, c]:
                    continue
                if c % BAY == 0 and not m[r, c] & (E | W):
                    back[r, c] = self.frame[('pier', int(m[r, c]))]
                elif self.alt_bay(c):
                    back[r, c] = self.frame[('alt', int(m[r, c]), variant(c, r, 3) % self.back_variants)]
        for c in range(BAY // 2, cols, BAY):
            # lamps down each run of wall in the middle of two bays of three: under its top, then every
            # LAMP_STEP tiles while the run has room for a pool
            if variant(c // BAY, 0, 13) == 2:
                continue
            r = 0
            while r < rows:
                if not (wall[r, c] and m[r, c] & N):
                    r += 1
                    continue
                lr = r + LAMP_ROW
                while lr + POOL_H <= rows and wall[lr:lr + POOL_H, c].all() and \
                        not (m[lr:lr + POOL_H, c] & (E | W)).any():
                    self._pool(back, wall, m, lr, c)
                    lr += LAMP_STEP
                r = lr
        # acid lights the wall over it green, strongest just over its surface
        for acid in (i for i in room.instances if i.cls == 'toxic_acid'):
            left, top, right, _ = acid.box
            c0, c1, top = int(left) // TILE, -(-int(right) // TILE), int(top) // TILE
            for k in range(GLOW_H):
                rr = top - 1 - k
                for cc in range(max(c0 - 1, 0), min(c1 + 1, cols)):
                    if 0 <= rr < rows and wall[rr, cc] and cc % BAY and not m[rr, cc] & (E | W):
                        back[rr, cc] = self.frame[('glow', self.alt_bay(cc), int(m[rr, cc] & (N | S)), k)]
        return layers

    def _pool(self, back, wall, m, lr, c):
        """A lamp on the wall at row lr, column c, and the pool of its light around and under it."""
        rows, cols = wall.shape
        for dy in range(POOL_H):
            for dx in range(-POOL_W, POOL_W + 1):
                rr, cc = lr + dy, c + dx
                # the piers stand in front of the light
                if not (0 <= cc < cols and rr < rows and wall[rr, cc]) or m[rr, cc] & (E | W) or cc % BAY == 0:
                    continue
                back[rr, cc] = self.frame[('pool', self.alt_bay(cc), int(m[rr, cc] & (N | S)), dx, dy)]

    @staticmethod
    def alt_bay(c):
        """Whether the bay holding column c is built of the wall's second material."""
        return variant(c // BAY, 0, 11) % 2 == 1

    def back_alt(self, p, m, v):
        """The bays of a wall's second material: louvred steel panels over the wall's trims."""
        p.box(0, 0, 16, 16, 'k')
        for y in range(0, 16, 4):
            p.box(-.01, y, 16.02, 2, 'd', .25)
            p.box(-.01, y, 16.02, 1, 'd', .5)
        p.box(-.01, -.01, 1.02, 16.02, 'k')
        rivets(p, (2, 13), 2 + (v % 2) * 8, 'd')
        self.back_trim(p, m, v)

    def pier(self, p, m):
        """A steel pier between two bays: an H column, lit on its left, its flanges riveted; a knee brace
        where it meets the top of the wall and a striped foot plate on the floor."""
        p.box(0, 0, 16, 16, 'k')
        p.box(5 - .01, -.01, 6.02, 16.02, 'd', .25)
        for x in (3, 11):
            p.box(x - .01, -.01, 2.02, 16.02, 'd')
        p.box(3 - .01, -.01, 1.02, 16.02, 's', .5)
        rivets(p, (4, 12), 4, 's')
        rivets(p, (4, 12), 12, 's')
        if m & N:
            p.stamp('dd..........dd dddk......kddd .kddk....kddk. ..kdd....ddk.', 1, 0)
        if m & S:
            p.box(1 - .01, 12, 14.02, 4, 'k')
            hazard(p, 1, 12, 14, 4)
            p.box(1 - .01, 12, 14.02, 1, 'd')
        self.back_edges(p, m, 0)

    def lamp(self, p):
        """A bulkhead lamp on the wall, its caged glass burning with the theme's light."""
        p.box(2, 4, 12, 8, 'k')
        p.box(3, 5, 10, 6, 'd')
        p.box(4, 6, 8, 4, self.LIGHT)
        p.box(5, 6, 6, 3, self.LIGHT_CORE)
        p.box(6, 7, 4, 1, 'W')
        for x in (6, 9):
            p.box(x - .01, 5, 1.02, 6, 'k')
        p.box(7, 2, 2, 2, 'd')

    def paint_tile(self, key):
        kind = key[0]
        if kind == 'deep':
            # deep in the building the concrete stays a dim grey instead of sinking into the black: a floor
            # slab between two halls is not a band of night
            p = Picture(16, 16)
            self.body(p, DEEP_FADE[key[1]], key[2])
            return p
        if kind == 'pier':
            p = Picture(16, 16)
            self.pier(p, key[1])
            return p
        if kind == 'alt':
            p = Picture(16, 16)
            self.back_alt(p, key[1], key[2])
            self.back_edges(p, key[1], key[2])
            return p
        if kind == 'glow':
            alt, m, k = key[1:]
            p = self.paint_tile(('alt' if alt else 'back', m, k % self.back_variants))
            light = np.clip(1 - (k * TILE + TILE - p.y) / (GLOW_H * TILE), 0, 1)   # fading up from the acid
            p.fill((p.px == 0) & (p.bayer < light * .2), 'g')
            p.fill((p.px != 0) & (p.bayer < light * .55), 'g')
            return p
        if kind == 'pool':
            alt, m, dx, dy = key[1:]
            p = self.paint_tile(('alt' if alt else 'back', m, variant(dx, dy, 5) % self.back_variants))
            light = pool_light(p.x + 16 * dx - 8, p.y + 16 * dy - 8)
            # the light tints the wall's material and, more faintly, the dark between
            p.fill((p.px == 0) & (p.bayer < light * .15), self.LIGHT)
            p.fill((p.px != 0) & (p.bayer < light * .5), self.LIGHT)
            if not (dx or dy):
                self.lamp(p)
            return p
        return super().paint_tile(key)

    def body(self, p, density, v):
        concrete(p, density, v)

    def top(self, p, v, m):
        """A deck of riveted steel plate with a lit lip, a hazard stripe on the step of some."""
        p.box(-.01, -.01, 16.02, 5.02, 'k')
        p.box(-.01, -.01, 16.02, 4.02, 'd')
        p.box(-.01, -.01, 16.02, 1.02, 's')
        rivets(p, (2 + (v % 2) * 3, 10 + (v % 2) * 3), 2)
        if m & (E | W):
            hazard(p, 0, 4, 16, 3)
        if v == 3:
            p.box(5, 1, 5, 2, 'n', .5)

    def under(self, p, v):
        """A steel girder under the deck: flanges and a web with its rivets."""
        p.box(-1, 10, 18, 6, 'k')
        p.box(-1, 11, 18, 1, 's')
        p.box(-1, 12, 18, 3, 'd', .5)
        p.box(-1, 15, 18, 1, 'd')
        rivets(p, (3, 11), 13)

    def side(self, p, v, right):
        """A steel-faced edge: a dark seam and a lit angle iron."""
        x = 13 if right else 0
        p.box(x - .01, -1, 3.02, 18, 'k')
        p.box((13 if right else 1) - .01, -1, 1.02, 18, 'd')
        p.box((14 if right else 2) - .01, -1, 1.02, 18, 's', .5)
        rivets(p, (14 if right else 1,), 6 + v % 2 * 4, 's')

    def plank(self, p, where, v):
        catwalk(p, where)

    def ladder(self, p, top):
        for y in range(16):
            p.stamp('.kdk........kdk.' if y % 8 else '.ksk........ksk.', 0, y)
        for y in (3, 11):
            p.stamp('.ksssssssssssk.', 0, y)
            p.stamp('..kkkkkkkkkkkk..', 0, y + 1)
        if top:
            p.stamp('.kYk........kYk. .kYk........kYk.', 0, 0)

    def post(self, p, kind):
        for y in range(16):
            p.stamp('kdsk' if y % 8 else 'ksWk', 6, y)
        p.stamp('.k.. k.k. ..k.', 5, 4 if kind != 'mid' else 12)

    def back(self, p, m, v):
        steel_plate(p, v, face='b', lit='d')
        self.back_trim(p, m, v)

    def back_trim(self, p, m, v):
        """What a works wall has at its top and foot: a pipe under the ceiling, a stained kick plate."""
        if m & N:
            p.box(-.01, 1, 16.02, 6, 'k')
            p.box(-.01, 2, 16.02, 4, 'd', .5)
            p.box(-.01, 2, 16.02, 1, 's', .5)
            if v == 1:
                p.box(6, 1, 3, 6, 'd')
        if m & S:
            p.box(-.01, 9, 16.02, 7, 'k')
            p.box(-.01, 10, 16.02, 6, 'd', .25)
            p.box(-.01, 10, 16.02, 1, 'd')
            p.fill((p.y > 12) & (noise(p.px.shape, ('kick', v)) < .2), 'g')

    # Backdrops ---------------------------------------------------------------------------------------------

    def backdrop_wall(self):
        """The far end of a works hall: tanks and flues before a wall of lit windows, a gantry of lamps."""
        return far_hall(256, 216, f'{self.name} wall', self.LIGHT, 'g')

    def backdrop_sky(self):
        return night_sky(384, 216, f'{self.name} sky')

    def backdrop_works(self):
        return works_skyline(512, 216, f'{self.name} works')

    def backdrop_far(self):
        return far_skyline(448, 216, f'{self.name} far')

    def dress(self, room, night=None):
        """Indoors: the far wall at half the room's pace. With `night`, the sky fixed to the view and the works
        drifting across it, seen out of doors and through every opening in the back walls."""
        if self.NIGHT if night is None else night:
            room.backdrop(f'bg_{self.name}_sky', 1000, parallax=(0, 0), repeat=(True, True), name='sky')
            room.backdrop(f'bg_{self.name}_far', 995, parallax=(.12, 0), repeat=(True, False), name='far')
            room.backdrop(f'bg_{self.name}_works', 990, parallax=(.25, 0), repeat=(True, False), name='works')
        else:
            room.backdrop(f'bg_{self.name}_wall', 1000, parallax=(.5, .5), repeat=(True, True), name='wall')

    # Props every part of the works has ---------------------------------------------------------------------

    def prop_cage_lamp(self, rng):
        """A caged lamp on a bracket (Decor), sodium yellow: the works' light. It flickers."""
        return [cage_lamp(f, 'Y') for f in range(FLAME_FRAMES)]

    def prop_pipe_riser(self, rng):
        """A corroded pipe rising from the floor 96 px into the wall, a valve wheel and flanges on it."""
        p = Picture(28, 100, (14, 100))
        pipe_v(p, 0, -92, -2, 4, 'kdsW', flanges=(-70, -30))
        p.limb([(0, -92), (8, -96), (14, -96)], [4, 4, 4], 'kdsW', edge=False)
        rust(p, p.solid() & (p.y > -40), .2, 'riser')
        p.box(-6, -4, 12, 4, 'd')
        p.box(-6, -4, 12, 1, 's')
        p.ball((0, -50), 7, 7, 'rR')
        p.ball((0, -50), 5, 5, 'k', edge=False)
        p.line((-7, -50), (7, -50), 'r')
        p.line((0, -57), (0, -43), 'r')
        p.ball((0, -50), 1.5, 1.5, 'sW', edge=False)
        return p.outline()

    def prop_hazard_sign(self, rng):
        """A warning plate on the wall (Decor): a skull over crossed bones on yellow, in a hazard border."""
        p = Picture(24, 24, (12, 24))
        p.inside([(0, -22), (11, -2), (-11, -2)])
        tri = p.inside([(0, -22), (11, -2), (-11, -2)])
        p.fill(tri, 'k')
        p.fill(tri & p.inside([(0, -19), (8, -4), (-8, -4)]), 'Y')
        p.stamp('.kkk. kk.kk .kkk. ..k..', -2, -14)
        p.stamp('k...k .k.k. k...k', -2, -9)
        return p.outline()

    def prop_gauge(self, rng):
        """A pressure gauge on a stub of pipe (Decor), its needle trembling near the red."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(20, 24, (10, 24))
            p.box(-1, -6, 2, 6, 'd')
            p.ball((0, -14), 8, 8, 'ds')
            p.ball((0, -14), 6, 6, 'sW', edge=False)
            p.fill((np.hypot(p.x, p.y + 14) < 6) & (p.x > 2) & (p.y < -14), 'R', .5)
            a = math.radians(40 + (f % 2) * 8 - (f == 3) * 6)
            p.line((0, -14), (5 * math.sin(a), -14 - 5 * math.cos(a)), 'k')
            frames.append(p.outline())
        return frames

    def prop_works_window(self, rng):
        """The steel frame of a window bay 64 wide and 48 high, hung by its sill (Decor): thick safety glass in
        four panes, so the night over the works shows between the bars; a stain of fumes on the glass."""
        p = Picture(80, 60, (40, 54))
        opening = (np.abs(p.x) < 32) & (p.y > -48) & (p.y < 0)
        outer = (np.abs(p.x) < 38) & (p.y > -54) & (p.y < 2)
        p.fill(outer & ~opening, 'd')
        p.fill(outer & ~opening & ((p.y < -52) | (p.x < -36)), 's')
        p.fill(opening & ((np.abs(p.x) < 1.5) | (np.abs(p.y + 24) < 1)), 'd')
        p.fill(opening & (np.abs(p.x + p.y * .6 + 10) < 1), 's', .25)          # a gleam on the glass
        p.fill(opening & (np.abs(p.x - p.y * .6 - 16) < .6), 's', .25)
        for x in (-36, 34):
            for y in (-50, -4):
                p.stamp('s', x, y)
        p.box(-40, -2, 80, 4, 'd')
        p.box(-40, -2, 80, 1, 's')
        return p.outline()

    def prop_yard_lamp(self, rng):
        """A sodium lamp on a steel mast, for the yards and the tallest halls: a hooded head throwing a cone of
        dim yellow light down, a junction box at its foot. It flickers."""
        frames = []
        for f in range(FLAME_FRAMES):
            p = Picture(64, 104, (32, 104))
            dim = f == 2
            cone = p.inside([(6, -88), (14, -88), (30, 0), (-10, 0)])
            p.fill(cone, 'n', .06 if dim else .12)
            p.fill(cone & (p.y < -50), 'Y', .06)
            p.box(-2, -96, 3, 96, 'd')
            p.box(-2, -96, 1, 96, 's')
            p.box(-2, -97, 14, 3, 'd')
            p.box(4, -96, 12, 5, 'k')
            p.box(5, -95, 10, 3, 'd')
            p.box(6, -92, 8, 2, 'n' if dim else 'Y')
            p.box(7, -92, 6, 1, 'Y' if dim else 'W')
            p.box(-5, -30, 7, 9, 'd')
            p.box(-5, -30, 7, 1, 's')
            p.stamp('Y', -3, -26)
            hazard(p, -4, -10, 6, 10)
            p.box(-6, -2, 10, 2, 'd')
            frames.append(p)
        return frames
