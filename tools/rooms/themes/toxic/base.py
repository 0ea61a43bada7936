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
from mansion.base import FADE, FLAME_FRAMES, MansionTheme, glow, shine
from mkroom.themes import E, N, S, W

__all__ = ['FADE', 'FLAME_FRAMES', 'glow', 'shine', 'ToxicTheme', 'concrete', 'rivets', 'hazard', 'steel_plate',
           'tile_face', 'catwalk', 'night_sky', 'works_skyline', 'rust', 'pipe_v', 'pipe_h', 'cage_lamp']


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
    """A moonless sky over the works: black deepening to dim blue low down, a few stars, a band of smoke, and
    a low green haze over the horizon where the works' lights hit the fumes."""
    rng = random.Random(seed)
    p = Picture(w, h)
    p.box(0, 0, w, h, 'k')
    p.fill(p.y > 40, 'b', np.clip((p.y - 40) / 140, 0, 1) * .25)
    for _ in range(w // 10):
        p.stamp(rng.choice('ddbsB'), rng.randrange(w), rng.randrange(h // 2))
    t = p.x / w * math.tau
    smoke = np.abs(p.y - 54 - 6 * np.sin(t * 2) - 3 * np.sin(t * 7)) < 4 + 2 * np.sin(t * 3)
    p.fill(smoke, 'k')
    p.fill(smoke, 'd', .12)
    haze = p.y > 120 - 4 * np.sin(t * 3)
    p.fill(haze, 'b', .25)
    p.fill(haze & (p.y > 136), 'g', .06)
    p.fill(haze & (p.y > 150), 'g', .12)
    p.fill(haze & (p.y > 166), 'c', .12)
    return p


def works_skyline(w, h, seed):
    """The works outside, black against the haze: chimneys with a red warning light at the top, tanks on
    legs, a gas holder, runs of pipe bridges; lit windows few and dim. Transparent above the skyline."""
    rng = random.Random(seed)
    p = Picture(w, h)
    shape = np.zeros(p.px.shape, bool)
    ground = h - 56
    shape |= p.y > ground
    lights, plumes = [], []
    x = 0
    order = ('shed', 'chimney', 'tank', 'shed', 'chimney', 'holder', 'chimney', 'shed', 'tank')
    i = 0
    while x < w - 20:
        kind = order[i % len(order)]
        i += 1
        if kind == 'chimney':
            top = rng.randrange(16, 60)
            r = rng.choice((4, 5, 6))
            shape |= (np.abs(p.x - x) < r + (p.y - top) * .03) & (p.y > top)
            lights.append((x, top + 2))
            plumes.append((x, top))
            for y in range(top + 10, ground, 24):
                shape |= (np.abs(p.x - x) < r + 2) & (np.abs(p.y - y) < 1)
            x += rng.randrange(16, 30)
        elif kind == 'tank':
            r = rng.randrange(18, 26)
            cy = ground - 30 - r
            shape |= np.hypot(p.x - x, p.y - cy) < r
            for dx in (-r + 4, r - 4):
                shape |= (np.abs(p.x - x - dx) < 1.5) & (p.y > cy) & (p.y < ground + 1)
            shape |= (np.abs(p.y - (cy + r + 8)) < 1) & (np.abs(p.x - x) < r)
            x += r * 2 + rng.randrange(4, 12)
        elif kind == 'holder':
            r = rng.randrange(24, 32)
            top = ground - rng.randrange(50, 64)
            shape |= (np.abs(p.x - x) < r) & (p.y > top)
            shape |= (np.hypot((p.x - x) / r, (p.y - top) / 5) < 1)
            for dx in range(-r, r + 1, 8):
                shape |= (np.abs(p.x - x - dx) < .8) & (p.y > top - 14) & (p.y < ground)
            shape |= (np.abs(p.y - (top - 14)) < .8) & (np.abs(p.x - x) < r)
            x += 2 * r + rng.randrange(4, 12)
        else:
            sw, sh = rng.randrange(36, 64), rng.randrange(26, 48)
            top = ground - sh
            saw = np.where((p.x - x) % 12 < 6, (p.x - x) % 12, 12 - (p.x - x) % 12)   # a north-light roof
            shape |= (p.x > x) & (p.x < x + sw) & (p.y > top - saw * .8)
            for wx in range(x + 4, x + sw - 4, 7):
                if rng.random() < .4:
                    lights.append((wx, top + 6 + rng.randrange(0, sh - 10, 8)))
            x += sw + rng.randrange(2, 8)
    # pipe bridges between the buildings
    for y in (ground - 16, ground - 30):
        shape |= (np.abs(p.y - y) < 1.5) & (np.sin(p.x * .02 + y) > -.3)
    for px, top in plumes:                # smoke leaning away on the wind
        for i in range(6):
            cx, cy = px + 6 + i * 7, top - 4 - i * 3
            p.fill(np.hypot((p.x - cx) / (4 + i), (p.y - cy) / (3 + i * .5)) < 1, 'd', .12 - i * .015)
    p.fill(shape, 'k')
    edge = shape & ~np.roll(shape, 1, 0)
    p.fill(edge, 'd', .5)                 # the haze on the tops of things
    lit = shape & (p.y > ground - 12)
    p.fill(lit & (p.y > ground), 'g', .06)
    for lx, ly in lights:
        if ly < ground - 40:
            p.stamp('r', lx, ly)
        else:
            p.stamp('gg' if rng.random() < .5 else 'nn', lx, ly)
    return p


# The theme ---------------------------------------------------------------------------------------------

class ToxicTheme(MansionTheme):
    """A part of the works. Subclasses set the materials and paint their props; `PROPS` lists every prop,
    `FLAMES` the ones that play their frames when placed (lamps, sparks, bubbling acid, dripping pipes)."""
    PROPS = ('cage_lamp', 'pipe_riser', 'hazard_sign', 'gauge', 'works_window', 'yard_lamp')
    FLAMES = ('cage_lamp', 'gauge', 'yard_lamp')
    BACKDROPS = ('wall', 'sky', 'works')
    NIGHT = False   # dress the room with the night over the works by default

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
        """The far wall of a works hall: steel panel bays between columns, a run of pipe, a row of dim high
        windows with the green haze behind them."""
        p = Picture(256, 216)
        p.box(0, 0, 256, 216, 'k')
        p.fill((p.x % 32 < 31) & (p.y % 24 < 23), 'b', .12)
        for x in range(0, 256, 64):
            p.box(x - 4, 0, 8, 216, 'k')
            p.box(x - 3, 0, 1, 216, 'd', .25)
        for x in range(12, 256, 64):
            win = (p.x > x) & (p.x < x + 40) & (p.y > 20) & (p.y < 44)
            p.fill(win, 'b', .25)
            p.fill(win & (p.y > 34), 'g', .12)
            p.fill(win & ((p.x - x) % 10 < 1), 'k')
        run = np.abs(p.y - 70) < 4
        p.fill(run, 'd', .25)
        p.fill(np.abs(p.y - 67) < 1, 'd', .5)
        p.box(0, 196, 256, 20, 'k')
        p.box(0, 196, 256, 1, 'd', .25)
        return p

    def backdrop_sky(self):
        return night_sky(384, 216, f'{self.name} sky')

    def backdrop_works(self):
        return works_skyline(512, 216, f'{self.name} works')

    def dress(self, room, night=None):
        """Indoors: the far wall at half the room's pace. With `night`, the sky fixed to the view and the works
        drifting across it, seen out of doors and through every opening in the back walls."""
        if self.NIGHT if night is None else night:
            room.backdrop(f'bg_{self.name}_sky', 1000, parallax=(0, 0), repeat=(True, True), name='sky')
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
