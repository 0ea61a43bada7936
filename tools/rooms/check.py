#!/usr/bin/env python3
"""Checks every baked room: check.py [ROOM.json or folder ...] [--classes FILE] [--src DIR] [--sprites DIR].

- every class is one the game registers (MK_CLASS(name, parent) in the C++ sources, or listed in --classes)
- every layer is a known one, and a level room has "Monsters", "Players" and "Aftereffects"
- a door's arrival, the start marker and the checkpoint restart put the hero (14 x 30, feet 16 px below the
  origin) neither in a wall, nor over nothing, nor outside the view bounds he arrives in: the room's start
  bounds, or the area its door row names
- no two doors stand so close that the hero could stand in both: Up there takes whichever the game meets first
- a walker stands on a floor, by the height of its kind's own sprite (mkroom.feet, as the room sources place it)
- a still picture shows a frame its sprite has
- the loot numbers of an area are neither repeated nor missing, and only silver and item chests hold them
- a mission table's row takes its room's start bounds from the room (`rooms::<room>::start`) rather than typing
  them in numbers, where the room is baked
- a door, lift or zone row names its room's area (`area::hall`, `area_view(area::hall)`) rather than typing its
  bounds in numbers
Prints file:line: reason for each fault and fails when there is one."""
import argparse
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mkroom import bakery, feet  # noqa: E402
from mkroom.layers import LEVEL_LAYERS, known_layer  # noqa: E402
from mkroom.mapfile import RoomMap  # noqa: E402

HERO_HALF, HERO_UP, HERO_DOWN = 7, 14, 16  # the hero's box: x - 7 to x + 7, y - 14 to y + 16
# The families that walk on floors; spawn markers of a kind count too.
WALKERS = ('cultist', 'mage', 'imp', 'specimen', 'maggot')
MK_CLASS = re.compile(r'MK_CLASS\(\s*([a-z_][a-z0-9_]*)\s*(?:,\s*([A-Za-z_][A-Za-z0-9_:]*)\s*)?\)')
# The elite markers are made by a macro of their own, each a child of `trigger_elite`.
ELITE_MARKER = re.compile(r'MK_ELITE_MARKER\(\s*([a-z_][a-z0-9_]*)\s*,')
# Classes made by rows of the level tables: door and lift pairs make `<name>_1` and `<name>_2`, or the two names
# a pair row gives.
TABLE_ROW = re.compile(r'\b(door_pair|elevator_pair|one_way_door|room_exit|camera_zone|deferred_zone|exit_checked_zone)'
                       r'\(\s*"([a-z_][a-z0-9_]*)"(?:\s*,\s*"([a-z_][a-z0-9_]*)")?')
ROW_PARENT = {'door_pair': 'exit_door', 'one_way_door': 'exit_door', 'room_exit': 'exit_door',
              'elevator_pair': 'player_elevator', 'camera_zone': 'camera_change', 'deferred_zone': 'camera_change',
              'exit_checked_zone': 'camera_change'}


ROW_BOUNDS = re.compile(r'\.bounds\s*=\s*(?:[a-z_][a-z0-9_]*::)*([a-z_][a-z0-9_]*)\b')  # area::hall, or hall
TYPED_BOUNDS = re.compile(r'\.bounds\s*=\s*(\{[^{}]*\})')  # .bounds = {0, 216, 0, whole}
DOOR_ROWS = ('door_pair', 'one_way_door', 'room_exit', 'elevator_pair')


def table_rows(src_dir):
    """Each row of the level tables: (file, line, kind, name, [(line, text) of each of its top-level brace groups]),
    the groups being a door's or lift's ends, or a zone's sides."""
    for path in sorted(glob.glob(os.path.join(src_dir, '**', '*.cpp'), recursive=True)):
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        for m in TABLE_ROW.finditer(text):
            groups, depth, start = [], 0, None
            for i in range(m.end(), len(text)):  # the row's own brace groups, up to its closing parenthesis
                c = text[i]
                if c == '{':
                    if depth == 0:
                        start = i
                    depth += 1
                elif c == '}':
                    depth -= 1
                    if depth == 0:
                        groups.append((text.count('\n', 0, start) + 1, text[start:i + 1]))
                elif c == ')' and depth == 0:
                    break
            name = (m.group(2), m.group(3)) if m.group(3) else m.group(2)
            yield path, text.count('\n', 0, m.start()) + 1, m.group(1), name, groups


def made_by(kind, name):
    """The instances a row makes: a pair's first end is `<name>_1`, its second `<name>_2`, unless the row names
    both."""
    if isinstance(name, tuple):
        return name
    return (name + '_1', name + '_2') if kind.endswith('_pair') else (name,)


def door_areas(src_dir):
    """{door instance: area name} from the door rows of the level tables, where a row names one of its room's
    areas."""
    areas = {}
    for _, _, kind, name, ends in table_rows(src_dir):
        if kind in ('door_pair', 'one_way_door', 'room_exit'):
            for door, (_, end) in zip(made_by(kind, name), ends):
                found = ROW_BOUNDS.search(end)
                if found:
                    areas[door] = found.group(1)
    return areas


def typed_bounds(text, width, height):
    """(left, top, right, bottom) of a bounds literal that gives all four in numbers (`whole` is the room's size),
    as `{top, bot, l, r}` or `{.top = .., .bot = .., .l = .., .r = ..}`; None for one that names or keeps any."""
    parts = [p.strip() for p in text.strip()[1:-1].split(',') if p.strip()]
    if len(parts) != 4:
        return None
    values = {}
    for order, part in zip(('top', 'bot', 'l', 'r'), parts):
        side, _, value = part.rpartition('=')
        side = side.strip().lstrip('.') or order
        value = value.strip()
        if value == 'whole':
            values[side] = height if side in ('top', 'bot') else width
        elif re.fullmatch(r'-?\d+(\.0*)?', value):
            values[side] = float(value)
        else:
            return None
    if set(values) != {'top', 'bot', 'l', 'r'}:
        return None
    return values['l'], values['top'], values['r'], values['bot']


def rows_typing_areas(src_dir, rooms):
    """[(file, line, room, row, area, how to name it)] for each door, lift or zone row that types in numbers the
    bounds of an area its room names: the room is the one that places the row's instances."""
    placed = {}
    for room in rooms:
        for o in room.instances():
            placed.setdefault(o.name, room)
    found = []
    for path, line, kind, name, groups in table_rows(src_dir):
        room = next((placed[n] for n in made_by(kind, name) if n in placed), None)
        if room is None or not room.areas:
            continue
        for group_line, group in groups:
            if kind in DOOR_ROWS:
                typed = TYPED_BOUNDS.search(group)
                box, named = (typed_bounds(typed.group(1), room.width, room.height) if typed else None), 'area::{}'
            else:
                box, named = typed_bounds(group, room.width, room.height), 'area_view(area::{})'
            area = next((a for a, b in room.areas.items() if box and tuple(map(float, b)) == box), None)
            if area:
                row = name if isinstance(name, str) else name[0]
                found.append((path, group_line, room.name, row, area, named.format(area)))
    return found


# A mission table's row, `{"room", kind, start, ...}` or `{.room = "room", .kind = ..., .start = start, ...}`:
# the room and how its start bounds are written.
MISSION_ROW = re.compile(r'\{\s*(?:\.room\s*=\s*)?"(room_[a-z0-9_]+)"\s*,\s*(?:\.kind\s*=\s*)?[A-Za-z_:]+\s*,'
                         r'\s*(?:\.start\s*=\s*)?(\{[^}]*\}|[A-Za-z_][A-Za-z0-9_:]*)')


def typed_start_bounds(src_dir, baked):
    """[(file, line, room)] for each mission table row that types in numbers the start bounds of a room in
    `baked`: the room's source gives them, and the row reads them from its header."""
    found = []
    for path in sorted(glob.glob(os.path.join(src_dir, '**', '*.cpp'), recursive=True)):
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        if 'MissionTable' not in text:
            continue
        for m in MISSION_ROW.finditer(text):
            if m.group(1) in baked and m.group(2).startswith('{'):
                found.append((path, text.count('\n', 0, m.start()) + 1, m.group(1)))
    return found


def registered_classes(src_dir, extra=None):
    """{class: parent or None} from the game's sources and an optional file of 'name [parent]' lines."""
    classes = {}
    for path in glob.glob(os.path.join(src_dir, '**', '*.cpp'), recursive=True):
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
            for name, parent in MK_CLASS.findall(text):
                classes[name] = parent or None
            for name in ELITE_MARKER.findall(text):
                classes.setdefault(name, 'trigger_elite')
            for kind, name, second in TABLE_ROW.findall(text):
                for made in made_by(kind, (name, second) if second else name):
                    classes[made] = ROW_PARENT[kind]
    if extra:
        with open(extra, encoding='utf-8') as f:
            for line in f:
                words = line.split('#')[0].split()
                if words:
                    classes[words[0]] = words[1] if len(words) > 1 else None
    return classes


class Checker:
    def __init__(self, classes, door_areas=None):
        self.classes, self.faults = classes, []
        self.door_areas = door_areas or {}

    def is_a(self, cls, root):
        seen = set()
        while cls and cls not in seen:
            if cls == root:
                return True
            seen.add(cls)
            cls = self.classes.get(cls)
        return False

    def kind(self, cls):
        """What a class is, by its ancestry when the game registers it, else by the naming rules."""
        for root in ('wall', 'platform', 'exit_door'):
            if cls in self.classes and self.is_a(cls, root):
                return root
        if cls.startswith('wall'):
            return 'wall'
        if cls.startswith('platform') or cls == 'ladder':
            return 'platform'
        if cls == 'exit_door' or re.search(r'_door\d*_\d+$', cls) or cls.endswith('_door') or cls == 'door_exit1':
            return 'exit_door'
        return None

    def fault(self, room, line, reason):
        self.faults.append(f'{room.source}:{line or 1}: {room.name}: {reason}')

    def check_room(self, room):
        insts = room.instances()
        if self.classes:
            for o in insts:
                if o.cls not in self.classes:
                    self.fault(room, o.line, f'unknown class {o.cls!r} ({o.name})')
        for lay in room.layers:
            if not known_layer(lay['name']):
                self.fault(room, 1, f'unknown layer {lay["name"]!r}')
            for o in lay.get('objects', ()) if lay['kind'] == 'sprites' else ():
                sprite, frame = o.fields.get('sprite'), o.fields.get('frame', 0)
                count = feet.frame_count(sprite) if sprite else None
                if count is not None and not 0 <= frame < count:
                    self.fault(room, o.line, f'the picture {sprite} has no frame {frame}: it has {count}')
        if room.props.get('level', True):
            names = {lay['name'] for lay in room.layers}
            for need in LEVEL_LAYERS:
                if need not in names:
                    self.fault(room, 1, f'a level room needs the layer {need!r}')
        walls = [o.box for o in insts if self.kind(o.cls) == 'wall']
        floors = walls + [(o.box[0], o.box[1], o.box[2], o.box[1] + 2) for o in insts if self.kind(o.cls) == 'platform']
        whole = (0, 0, room.width, room.height)
        view = room.view if all(v is not None for v in room.view) else whole

        def hero_at(x, y, bounds, what, line):
            box = (x - HERO_HALF, y - HERO_UP, x + HERO_HALF, y + HERO_DOWN)
            if any(overlap(box, w) for w in walls):
                self.fault(room, line, f'{what} puts the hero in a wall at {x},{y}')
            elif floor_under(box, floors, room.height) is None:
                self.fault(room, line, f'{what} puts the hero over nothing at {x},{y}')
            l, t, r, b = bounds
            if not (l <= box[0] and box[2] <= r and t <= box[1] and box[3] <= b):
                self.fault(room, line, f'{what} puts the hero at {x},{y}, outside its view bounds {l},{t} to {r},{b}')

        doors = [o for o in insts if self.kind(o.cls) == 'exit_door']
        for i, a in enumerate(doors):
            for b in doors[:i]:
                if overlap(a.box, b.box) or (a.box[1] < b.box[3] and b.box[1] < a.box[3] and
                                             max(a.box[0], b.box[0]) - min(a.box[2], b.box[2]) < 2 * HERO_HALF):
                    self.fault(room, a.line, f'the doors {b.name} and {a.name} stand too close: the hero can stand in both')

        for o in insts:
            k = self.kind(o.cls)
            f = o.fields
            if k == 'exit_door':
                dx, dy = f.get('dest_x', -1), f.get('dest_y', -1)
                if isinstance(dx, (int, float)) and dx >= 0:
                    area = room.areas.get(self.door_areas.get(o.name))
                    bounds = tuple(area) if area else (
                        f.get('camera_view_l', 0), f.get('camera_view_top', 0),
                        f.get('camera_view_r', room.width), f.get('camera_view_bot', room.height))
                    hero_at(dx, dy, bounds, f'the door {o.name}', o.line)
            elif o.cls == 'player_position':
                hero_at(o.x, o.y, view, f'the start {o.name}', o.line)
            elif o.cls.startswith('checkpoint_inactive'):
                # A room whose restart shows another part of it than its start names that view `restart_view`.
                restart = room.areas.get('restart_view')
                hero_at(o.x, o.y + 16, tuple(restart) if restart else view, f'the checkpoint {o.name}', o.line)
            else:
                fam = re.sub(r'\d+$', '', re.sub(r'_appear\d*$', '', o.cls))
                height = feet.feet_below_origin(o.cls) if fam in WALKERS else None
                if fam in WALKERS and height is None:
                    self.fault(room, o.line, f'the walker {o.name} has no sprite of its own to stand by')
                elif fam in WALKERS:
                    feet_y = o.y + height
                    body = (o.x - 4, feet_y - 12, o.x + 4, feet_y)
                    if any(overlap(body, w) for w in walls):
                        self.fault(room, o.line, f'the walker {o.name} stands in a wall at {o.x},{o.y}')
                    elif not any(b[1] == feet_y and b[0] <= o.x < b[2] for b in floors):
                        below = floor_under((o.x, feet_y - 1, o.x + 1, feet_y), floors, room.height)
                        where = f'the nearest floor is at {below}' if below is not None else 'there is no floor below'
                        self.fault(room, o.line, f'the walker {o.name} is off the floor: its feet are at {feet_y}, {where}')

    def check_loot(self, rooms):
        """Per area and kind of loot, the spot numbers run 1..n with none twice. Returns {(area, kind): spots}."""
        spots = {}
        for room in rooms:
            for o in room.instances():
                n = o.fields.get('spot_number')
                if isinstance(n, (int, float)) and not isinstance(n, bool) and n > 0:
                    kind = 'silver' if 'silver' in o.cls or 'loot' in o.cls else 'item chest' if 'item' in o.cls else None
                    if kind is None:  # a gold chest, say: its find counts for no spot, and the number is lost
                        self.fault(room, o.line, f'{o.name} ({o.cls}) holds spot {int(n)}, which its kind never counts')
                        continue
                    spots.setdefault((room.area, kind), []).append((int(n), room, o))
        for (area, kind), found in sorted(spots.items(), key=lambda kv: kv[0]):
            seen = {}
            for n, room, o in found:
                if n in seen:
                    self.fault(room, o.line, f'{kind} spot {n} of {area} is used twice ({seen[n]} and {o.name})')
                seen.setdefault(n, o.name)
            missing = sorted(set(range(1, max(seen) + 1)) - set(seen))
            if missing:
                room = found[0][1]
                self.fault(room, found[0][2].line,
                           f'{kind} spots of {area} miss the number{"s" if len(missing) > 1 else ""} '
                           f'{", ".join(map(str, missing))}')
        return {key: len(found) for key, found in spots.items()}


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def floor_under(box, floors, bottom):
    """The highest floor top at or below the box's bottom that lies under its columns, or None."""
    tops = [f[1] for f in floors if f[0] < box[2] and box[0] < f[2] and f[1] >= box[3]]
    return min(tops) if tops else None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('rooms', nargs='*', help='baked rooms or folders of them (default: build/data/rooms)')
    ap.add_argument('--classes', help="a file of known classes, one 'name [parent]' a line")
    ap.add_argument('--src', default=os.path.join(bakery.ROOT, 'src'), help='where the game registers its classes')
    ap.add_argument('--sprites', help="the baked sprite sheets (default: the rooms' sibling sprites/, or the build's)")
    args = ap.parse_args()
    paths = []
    for p in args.rooms or [os.path.join(bakery.ROOT, 'build', 'data', 'rooms')]:
        paths += sorted(glob.glob(os.path.join(p, '*.json'))) if os.path.isdir(p) else [p]
    if not paths:
        print('check: no baked rooms found', file=sys.stderr)
        return 1
    beside = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(paths[0]))), 'sprites')
    feet.sprite_dir = args.sprites or (beside if os.path.isdir(beside) else
                                       os.path.join(bakery.ROOT, 'build', 'data', 'sprites'))
    classes = registered_classes(args.src, args.classes)
    if not classes:
        print('check: the game registers no classes yet; class names are not checked', file=sys.stderr)
    checker = Checker(classes, door_areas(args.src))
    rooms = []
    for path in paths:
        try:
            room = RoomMap(path)
        except (OSError, ValueError, KeyError) as exc:
            checker.faults.append(f'{path}: unreadable room: {exc}')
            continue
        rooms.append(room)
        checker.check_room(room)
    loot = checker.check_loot(rooms)
    for path, line, room in typed_start_bounds(args.src, {r.name for r in rooms}):
        checker.faults.append(f'{path}:{line}: {room}: the mission table types the start bounds in numbers; its room '
                              f'bakes them: rooms::{room}::start')
    for path, line, room, row, area, named in rows_typing_areas(args.src, rooms):
        checker.faults.append(f'{path}:{line}: {room}: the row {row} types in numbers the bounds of the area {area} '
                              f'that its room names: {named}')
    for f in checker.faults:
        print(f, file=sys.stderr)
    areas = sorted({area for area, _ in loot})
    spots = '; '.join(f'{area} ' + ', '.join(f'{n} {kind}{"s" if n != 1 and kind != "silver" else ""}'
                                           for (a, kind), n in sorted(loot.items()) if a == area)
                      for area in areas)
    print(f'check: {len(rooms)} room{"s" if len(rooms) != 1 else ""}, {len(checker.faults)} fault'
          f'{"s" if len(checker.faults) != 1 else ""}' + (f'; loot spots: {spots}' if spots else ''))
    return 1 if checker.faults else 0


if __name__ == '__main__':
    sys.exit(main())
