"""The vocabulary of a room source. Everything is in absolute room pixels; terrain lies on the 16-px grid."""
import json
import re

import numpy as np

from .errors import caller_line, fail
from .layers import BACKDROP_PREFIX, LAYERS, LEVEL_LAYERS, TILE, known_layer

NAME = re.compile(r'[a-z_][a-z0-9_]*\Z')
# A door of a pair, numbered within its room: the first and the second of pair N.
DOOR_PAIR = re.compile(r'[a-z0-9_]+_door[0-9]+_[12]\Z')

# Classes whose instances go to a layer of their own unless the source says otherwise.
DEFAULT_LAYERS = (
    (re.compile(r'(wall|platform)_|ladder\Z'), 'Walls'),
    (re.compile(r'player_position\Z|game_controller\Z|checkpoint_|mid_'), 'Players'),
)

_rooms = []


def made_rooms():
    return list(_rooms)


def forget_rooms():
    _rooms.clear()


def _check_int(value, what):
    if isinstance(value, bool) or not isinstance(value, (int, np.integer)):
        fail(f'{what} must be a whole number of pixels, not {value!r}')
    return int(value)


class Instance:
    """A placed instance: its class, name, origin, scale, angle, layer and field values."""

    def __init__(self, cls, name, x, y, layer, scale, angle, fields, line):
        self.cls, self.name, self.x, self.y, self.layer = cls, name, x, y, layer
        self.scale_x, self.scale_y = scale
        self.angle, self.fields, self.line = angle, fields, line

    @property
    def box(self):
        """Left, top, right, bottom of a 16-px base box with its origin top-left, scaled."""
        x2, y2 = self.x + TILE * self.scale_x, self.y + TILE * self.scale_y
        return min(self.x, x2), min(self.y, y2), max(self.x, x2), max(self.y, y2)


class Area:
    """A named rectangle of a room that the camera keeps to: left, top, right, bottom (the first pixels outside)."""

    def __init__(self, name, left, top, right, bottom, line):
        self.name, self.left, self.top, self.right, self.bottom, self.line = name, left, top, right, bottom, line

    def __iter__(self):
        return iter((self.left, self.top, self.right, self.bottom))


class Room:
    """One room. Make it, then carve, fill, lay ledges and ladders, place classes and dress it."""

    def __init__(self, name, width, height, theme, level=True):
        self.line = caller_line()
        if not isinstance(name, str) or not NAME.match(name) or not name.startswith('room_'):
            fail(f'a room name is lower case, starts with "room_" and has only letters, digits and _: {name!r}')
        for value, what in ((width, 'width'), (height, 'height')):
            _check_int(value, f'the room {what}')
            if value <= 0 or value % TILE:
                fail(f'the room {what} {value} is not a positive multiple of {TILE}')
        from .themes import load_theme
        try:
            self.theme = load_theme(theme)
        except KeyError:
            fail(f'unknown theme {theme!r}')
        self.name, self.width, self.height, self.level = name, width, height, level
        self.cols, self.rows = width // TILE, height // TILE
        self.solid = np.zeros((self.rows, self.cols), bool)
        self.platform = np.zeros_like(self.solid)
        self.rungs = np.zeros_like(self.solid)
        self.backwall = np.zeros_like(self.solid)
        self.themes = [self.theme]      # the room's theme, then those of its regions
        self.painter = np.zeros((self.rows, self.cols), np.int32)  # which of them paints each cell
        self.instances, self.sprites, self.backdrops = [], [], []
        self.under_count = 0    # the props drawn under their layers' others lead the list of pictures
        self.named_layers = set()  # layers the room's scripts create instances on, kept even while empty
        self.view = None
        self.start_area = None
        self.areas = {}
        self.dressed = False
        _rooms.append(self)

    # Terrain -------------------------------------------------------------------------------------------

    def _cells(self, x, y, w, h, what):
        for value, name in ((x, 'x'), (y, 'y'), (w, 'width'), (h, 'height')):
            _check_int(value, f'the {what} {name}')
            if value % TILE:
                fail(f'the {what} {name} {value} is off the {TILE}-px grid')
        if w <= 0 or h <= 0:
            fail(f'the {what} is empty ({w} x {h})')
        if x < 0 or y < 0 or x + w > self.width or y + h > self.height:
            fail(f'the {what} {x},{y} {w}x{h} reaches outside the room ({self.width} x {self.height})')
        return slice(y // TILE, (y + h) // TILE), slice(x // TILE, (x + w) // TILE)

    def fill(self, x, y, w, h):
        """Solid rock over a rectangle."""
        self.solid[self._cells(x, y, w, h, 'fill')] = True

    def carve(self, x, y, w, h):
        """Open air over a rectangle: takes away rock, ledges and ladders."""
        cells = self._cells(x, y, w, h, 'carved area')
        for grid in (self.solid, self.platform, self.rungs):
            grid[cells] = False

    def floor(self, x, y, w, to=None):
        """Solid ground whose top is y, down to `to` (the bottom of the room by default)."""
        bottom = self.height if to is None else to
        self.solid[self._cells(x, y, w, bottom - y, 'floor')] = True

    def ledge(self, x, y, w):
        """A one-way wooden floor whose top is y: the hero jumps up through it and stands on it."""
        rows, cols = self._cells(x, y, w, TILE, 'ledge')
        if self.solid[rows, cols].any():
            fail(f'the ledge at {x},{y} runs into rock')
        self.platform[rows, cols] = True

    def ladder(self, x, top, bottom):
        """A ladder: one rung every 16 px from `top` down to `bottom` (exclusive), each a one-way floor."""
        rows, cols = self._cells(x, top, TILE, bottom - top, 'ladder')
        if self.solid[rows, cols].any():
            fail(f'the ladder at x {x} from {top} to {bottom} runs into rock')
        self.rungs[rows, cols] = True

    def wall_behind(self, x, y, w, h, openings=()):
        """A wall behind the play, drawn only: it blocks nothing. Each opening (x, y, w, h) is left out of it,
        a window on the room's backdrop."""
        cells = self._cells(x, y, w, h, 'back wall')
        wall = np.zeros_like(self.backwall)
        wall[cells] = True
        for opening in openings:
            wall[self._cells(*opening, 'opening in a back wall')] = False
        self.backwall |= wall

    def vault(self, x, y, w, h, openings=(), theme='grave_catacombs'):
        """A back wall under ground. There is no sky down there to see through its openings, so each one
        (x, y, w, h) is a bay cut deep into the rock and lit by candles: a great bay where it is 96 px or more
        high, a burial bay elsewhere, standing on the foot of its box (props of `theme`, behind the terrain)."""
        self.wall_behind(x, y, w, h)
        for bx, by, bw, bh in openings:
            self.prop('great_bay' if bh >= 96 else 'burial_bay', bx + bw // 2, by + bh, layer='Decor', theme=theme)

    def region(self, x, y, w, h, theme):
        """Paints a rectangle with another theme: its terrain, back walls and the props standing in it.
        A later region paints over an earlier one."""
        cells = self._cells(x, y, w, h, 'region')
        from .themes import load_theme
        try:
            other = load_theme(theme)
        except KeyError:
            fail(f'unknown theme {theme!r}')
        if other.keys != self.theme.keys:
            fail(f'the theme {theme} lays out its tiles unlike {self.theme.name}, so it cannot paint a region of it')
        if other not in self.themes:
            self.themes.append(other)
        self.painter[cells] = self.themes.index(other)

    def theme_at(self, x, y):
        """The theme that paints the pixel x, y."""
        c, r = x // TILE, y // TILE
        if not (0 <= c < self.cols and 0 <= r < self.rows):
            return self.theme
        return self.themes[self.painter[r, c]]

    # Placed instances ----------------------------------------------------------------------------------

    def stand(self, cls, x, feet, **options):
        """A monster, or a spawn marker of one, with its feet on the floor line `feet`: its height is its sprite's."""
        from .feet import standing_y
        return self.place(cls, x, standing_y(cls, feet), **options)

    def crowd(self, feet, x0, x1, kinds, facing=-1, clear_of=()):
        """The kinds, in turn, spread evenly between x0 and x1 on the floor below the line `feet`, every third
        turned the other way. One that would stand within 96 px of an x in `clear_of` (where a hero comes in)
        steps 112 px on."""
        n = len(kinds)
        for i, kind in enumerate(kinds):
            x = int(x0 + (x1 - x0) * (i + .5) / n) // 8 * 8
            if any(abs(x - a) < 96 for a in clear_of):
                x = min(x + 112, x1)
            side = facing if i % 3 else -facing
            turn = {'scale': (side, 1)} if kind == 'arisen_arise' else {'facing': side}
            self.stand(kind, x, self.floor_below(x, feet - 48), **turn)

    def place(self, cls, x, y, name=None, layer=None, scale=(1, 1), angle=0, **fields):
        """An instance of a class by name, at its origin. Fields are values its presets and creation read."""
        line = caller_line()
        if not isinstance(cls, str) or not NAME.match(cls):
            fail(f'a class name is lower case with letters, digits and _: {cls!r}')
        x, y = _check_int(x, f'the x of {cls}'), _check_int(y, f'the y of {cls}')
        if name is None:
            name = f'{cls}_{sum(1 for i in self.instances if i.cls == cls) + 1}'
        if not isinstance(name, str) or not NAME.match(name):
            fail(f'an instance name is lower case with letters, digits and _: {name!r}')
        if any(i.name == name for i in self.instances):
            fail(f'the instance name {name!r} is used twice')
        if layer is None:
            layer = next((lay for rule, lay in DEFAULT_LAYERS if rule.match(cls)), 'Monsters')
        if not known_layer(layer) or LAYERS.get(layer, (0, 'instances'))[1] != 'instances':
            fail(f'{layer!r} is not a layer that holds instances')
        try:
            sx, sy = (float(s) for s in scale)
        except (TypeError, ValueError):
            fail(f'the scale of {name} must be two numbers, not {scale!r}')
        if sx == 0 or sy == 0:
            fail(f'the scale of {name} is zero')
        for key, value in fields.items():
            try:
                json.dumps(value)
            except (TypeError, ValueError):
                fail(f'the field {key} of {name} is not a plain value (number, text, true/false or a list of them)')
        inst = Instance(cls, name, x, y, layer, (sx, sy), float(angle), dict(fields), line)
        self.instances.append(inst)
        return inst

    def box(self, cls, x, y, w, h, name=None, layer='Triggers', **fields):
        """An invisible 16-px class stretched over a rectangle: triggers, camera zones, hazards, retreat zones."""
        for value, what in ((w, 'width'), (h, 'height')):
            _check_int(value, f'the {what} of {cls}')
        return self.place(cls, x, y, name=name, layer=layer, scale=(w / TILE, h / TILE), **fields)

    def door(self, cls, x, y, w=32, h=48, name=None, open=True, bounds=None, **fields):
        """A door whose box is w x h with its top-left at x, y. Link a pair with `doors`."""
        door = self.box(cls, x, y, w, h, name=name, layer='Doors', **fields)
        door.fields.setdefault('active', bool(open))
        if bounds is not None:
            self._set_bounds(door, bounds)
        return door

    def doors(self, a, b):
        """Link two doors: each leads to just inside the other (its left + 8, its bottom - 16)."""
        for door, partner in ((a, b), (b, a)):
            left, _, _, bottom = partner.box
            door.fields['dest_x'], door.fields['dest_y'] = round(left) + 8, round(bottom) - 16

    def pair_doors(self):
        """Links each door named <room>_door<N>_1 with its <room>_door<N>_2, as `doors` does; a numbered door
        without its partner is a fault."""
        doors = {i.name: i for i in self.instances if i.layer == 'Doors' and DOOR_PAIR.match(i.name)}
        for name, door in doors.items():
            stem, end = name[:-1], name[-1]
            partner = stem + ('2' if end == '1' else '1')
            if partner not in doors:
                fail(f'the door {name} has no partner {partner}')
            if end == '1':
                self.doors(door, doors[partner])

    def _set_bounds(self, door, bounds):
        try:
            left, top, right, bottom = (int(v) for v in bounds)
        except (TypeError, ValueError):
            fail(f'camera bounds are left, top, right, bottom: {bounds!r}')
        door.fields.update(camera_view_l=left, camera_view_top=top, camera_view_r=right, camera_view_bot=bottom)

    def area(self, name, left, top, right, bottom):
        """Names a rectangle the camera keeps to; the room's code refers to it by name (its doors, its zones)."""
        if not isinstance(name, str) or not NAME.match(name):
            fail(f'an area name is lower case with only letters, digits and _: {name!r}')
        if name in self.areas:
            fail(f'the area {name!r} is named twice (first at line {self.areas[name].line})')
        self._check_view(left, top, right, bottom, f'the area {name}')
        self.areas[name] = Area(name, left, top, right, bottom, caller_line())
        return self.areas[name]

    def bounds(self, *box):
        """The view bounds at the room's start: one of its areas, or left, top, right, bottom (the whole room when
        not given)."""
        if len(box) == 1 and isinstance(box[0], Area):
            self.start_area = box[0].name
            box = tuple(box[0])
        if len(box) != 4:
            fail(f'the view bounds are an area or left, top, right, bottom: {box!r}')
        self._check_view(*box, 'the view bounds')
        self.view = tuple(box)

    def _check_view(self, left, top, right, bottom, what):
        for value in (left, top, right, bottom):
            _check_int(value, f'a bound of {what}')
        if not (0 <= left < right <= self.width and 0 <= top < bottom <= self.height):
            fail(f'{what} {left},{top} to {right},{bottom} are not inside the room')

    # Dressing ------------------------------------------------------------------------------------------

    def prop(self, what, x, y, flip=False, frame=0, layer='Props', theme=None, under=False):
        """A prop standing with its base at x, y: one of the theme that paints that spot, or of `theme`. One
        `under` is drawn under its layer's other pictures, wherever the source places it."""
        line = caller_line()
        x, y = _check_int(x, f'the x of the {what}'), _check_int(y, f'the y of the {what}')
        if theme is None:
            owner = self.theme_at(x, max(y - 1, 0))  # the base stands on y, so the spot is the pixel above it
        else:
            from .themes import load_theme
            try:
                owner = load_theme(theme)
            except KeyError:
                fail(f'unknown theme {theme!r}')
        sprite = owner.prop_sprite(what)
        if sprite is None:
            fail(f'the theme {owner.name} has no prop {what!r} (it has: {", ".join(owner.prop_names())})')
        if layer not in LAYERS or LAYERS[layer][1] != 'sprites':
            fail(f'{layer!r} is not a layer of still pictures')
        picture = dict(sprite=sprite, frame=int(frame), x=x, y=y, scale_x=-1.0 if flip else 1.0,
                       speed=owner.prop_speed(what), layer=layer, line=line)
        if under:
            self.sprites.insert(self.under_count, picture)
            self.under_count += 1
        else:
            self.sprites.append(picture)

    def backdrop(self, sprite, depth, x=0, y=0, parallax=(0, 0), repeat=(True, False), name=None):
        """A picture behind the room that moves with the view at a share of its speed (0 fixed, 1 with the room)."""
        line = caller_line()
        _check_int(depth, 'a backdrop depth')
        if not 900 < depth <= 1000:
            fail(f'a backdrop depth lies above 900 and at most 1000, not {depth}')
        name = BACKDROP_PREFIX + (name or sprite)
        if any(b['name'] == name for b in self.backdrops):
            fail(f'the backdrop layer {name!r} is made twice')
        self.backdrops.append(dict(name=name, sprite=sprite, depth=depth, x=int(x), y=int(y),
                                   parallax=[float(parallax[0]), float(parallax[1])],
                                   repeat=[bool(repeat[0]), bool(repeat[1])], line=line))

    def dress(self, **options):
        """The theme's backdrop and its own dressing; call once, after the terrain is laid."""
        if self.dressed:
            fail('the room is dressed twice')
        self.dressed = True
        self.theme.dress(self, **options)

    # Questions the sources and the theme ask -----------------------------------------------------------

    def solid_at(self, x, y):
        c, r = x // TILE, y // TILE
        return not (0 <= c < self.cols and 0 <= r < self.rows) or bool(self.solid[r, c])

    def floor_below(self, x, y):
        """The top of the first rock or ledge at or below y in column x, or None."""
        c = x // TILE
        for r in range(max(y, 0) // TILE, self.rows):
            if self.solid[r, c] or self.platform[r, c]:
                return r * TILE
        return None

    def keep_layers(self, *names):
        """Gives the room these instance layers even while nothing stands on them: its fight creates on them."""
        for name in names:
            if not known_layer(name) or LAYERS[name][1] != 'instances':
                fail(f'{name!r} is not a layer that holds instances')
        self.named_layers.update(names)

    def layer_names(self):
        names = {i.layer for i in self.instances} | {s['layer'] for s in self.sprites} | self.named_layers
        if self.level:
            names |= set(LEVEL_LAYERS)
        return names

