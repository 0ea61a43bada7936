"""A theme turns the terrain grid into tiles (edges, corners, depth, variants) and paints its tile set,
backdrop and props. Themes live in tools/rooms/themes/<name>.py and define `THEME`, a Theme subclass."""
import importlib
import os
import sys

import numpy as np

THEME_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'themes')
N, E, S, W = 1, 2, 4, 8          # a side open to the air
NE, SE, SW, NW = 1, 2, 4, 8      # a corner open to the air while both its sides are rock
VARIANTS = 4
DEPTHS = (2, 3, 4)               # rock this many tiles from the air (4: 4 or more)


def variant(c, r, salt=0):
    """A variant number for a cell that does not change from bake to bake: 0 is the common look."""
    h = (c * 73856093) ^ (r * 19349663) ^ (salt * 83492791)
    h = (h ^ (h >> 13)) * 1274126177 & 0xffffffff
    v = h % 16
    return 0 if v < 8 else 1 if v < 12 else 2 if v < 15 else 3


def load_theme(name):
    if not isinstance(name, str) or not name.isidentifier():
        raise KeyError(name)
    if THEME_DIR not in sys.path:
        sys.path.insert(0, THEME_DIR)
    if not os.path.exists(os.path.join(THEME_DIR, f'{name}.py')):
        raise KeyError(name)
    return importlib.import_module(name).THEME


class Theme:
    """Tile keys are enumerated once, so a key's frame number is the same for every room and every bake."""
    name = 'theme'

    def __init__(self):
        keys = [('edge', m, v) for m in range(1, 16) for v in range(VARIANTS)]
        keys += [('corner', d, v) for d in range(1, 16) for v in range(VARIANTS)]
        keys += [('deep', d, v) for d in DEPTHS for v in range(VARIANTS)]
        keys += [('tuft', v) for v in range(VARIANTS)]
        keys += [('plank', k, v) for k in ('left', 'mid', 'right', 'single') for v in range(2)]
        keys += [('ladder', k) for k in ('top', 'mid')]
        keys += [('post', k) for k in ('left', 'right', 'mid')]
        keys += [('back', m, v) for m in range(16) for v in range(VARIANTS)]
        self.keys = keys
        self.frame = {k: i for i, k in enumerate(keys)}

    # names of what the theme bakes
    tileset = property(lambda self: f'tls_{self.name}')
    backdrop_stem = property(lambda self: f'bg_{self.name}')
    props_stem = property(lambda self: f'spr_{self.name}_props')
    tile_count = property(lambda self: len(self.keys))

    PROPS = ()
    back_variants = 2  # how many looks of a back-wall tile the walls mix (up to VARIANTS)

    def prop_names(self):
        return list(self.PROPS)

    def prop_sprite(self, what):
        return f'spr_{self.name}_{what}' if what in self.PROPS else None

    def prop_speed(self, what):
        """How fast a placed prop plays its frames: 0 keeps the frame it is placed with (flames set 1)."""
        return 0

    # Deriving tiles -------------------------------------------------------------------------------------

    def autotile(self, room):
        """{layer name: cells}, cells holding a frame number or -1."""
        solid = np.pad(room.solid, 1, constant_values=True)  # beyond the room is rock
        air = ~solid
        rows, cols = room.rows, room.cols
        terrain = np.full((rows, cols), -1, np.int32)
        depth = np.full(solid.shape, 99)
        depth[air] = 0
        for d in range(1, 5):  # rock d tiles from the nearest air, counted over all eight neighbours
            near = np.zeros_like(air)
            prev = depth < d
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    near |= np.roll(np.roll(prev, dy, 0), dx, 1)
            depth[(depth == 99) & near] = d
        for r in range(rows):
            for c in range(cols):
                R, C = r + 1, c + 1
                v = variant(c, r)
                if room.solid[r, c]:
                    m = (N * air[R - 1, C]) | (E * air[R, C + 1]) | (S * air[R + 1, C]) | (W * air[R, C - 1])
                    if m:
                        key = ('edge', m, v)
                    else:
                        d = (NE * air[R - 1, C + 1]) | (SE * air[R + 1, C + 1]) | (SW * air[R + 1, C - 1]) | \
                            (NW * air[R - 1, C - 1])
                        key = ('corner', d, v) if d else ('deep', min(depth[R, C], 4), v)
                    terrain[r, c] = self.frame[key]
        plat, rung = room.platform, room.rungs
        for r in range(rows):
            for c in range(cols):
                if plat[r, c]:
                    left = c > 0 and plat[r, c - 1]
                    right = c + 1 < cols and plat[r, c + 1]
                    kind = ('mid' if left and right else 'right' if left else 'left' if right else 'single')
                    terrain[r, c] = self.frame[('plank', kind, variant(c, r) % 2)]
                    if kind != 'mid':
                        self._posts(room, terrain, r, c, kind)
                elif rung[r, c] and terrain[r, c] < 0:
                    top = r == 0 or not rung[r - 1, c]
                    terrain[r, c] = self.frame[('ladder', 'top' if top else 'mid')]
        for r in range(1, rows):  # grass and weeds growing into the air over rock tops
            for c in range(cols):
                if room.solid[r, c] and not room.solid[r - 1, c] and terrain[r - 1, c] < 0:
                    terrain[r - 1, c] = self.frame[('tuft', variant(c, r, 7))]
        back = np.full((rows, cols), -1, np.int32)
        bw = np.pad(room.backwall, 1, constant_values=False)
        for r in range(rows):
            for c in range(cols):
                if room.backwall[r, c] and not room.solid[r, c]:
                    R, C = r + 1, c + 1
                    m = (N * ~bw[R - 1, C]) | (E * ~bw[R, C + 1]) | (S * ~bw[R + 1, C]) | (W * ~bw[R, C - 1])
                    back[r, c] = self.frame[('back', int(m), variant(c, r, 3) % self.back_variants)]
        layers = {'Terrain': terrain}
        if room.backwall.any():
            layers['Backwall'] = back
        return layers

    def _posts(self, room, terrain, r, c, kind):
        """Scaffold legs under the ends of a ledge, down to the ground when it is near enough."""
        ground = None
        for rr in range(r + 1, min(r + 8, room.rows)):
            if room.solid[rr, c] or room.platform[rr, c]:
                ground = rr
                break
        if ground is None:
            return
        for rr in range(r + 1, ground):
            if terrain[rr, c] >= 0 or room.rungs[rr, c]:
                return
        for rr in range(r + 1, ground):
            side = 'left' if kind in ('left', 'single') else 'right'
            terrain[rr, c] = self.frame[('post', side if rr == r + 1 else 'mid')]

    # Painting -------------------------------------------------------------------------------------------

    def paint_tile(self, key):
        raise NotImplementedError

    def bake(self, outdir):
        raise NotImplementedError

    def dress(self, room, **options):
        pass
