#!/usr/bin/env python3
"""The room baker and the room check on faulty rooms: each fault is reported by file and line, a faulty
source leaves no output behind, and the check finds every misplaced hero, walker and loot number."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FAULTS = os.path.join(HERE, 'rooms', 'faults')
BAKE = os.path.join(ROOT, 'tools', 'rooms', 'bake.py')
CHECK = os.path.join(ROOT, 'tools', 'rooms', 'check.py')
sys.path.insert(0, os.path.join(ROOT, 'tools', 'rooms'))
from mkroom.tiled import decode_cells  # noqa: E402


# The build's baked sprite sheets, by which walkers stand; the build names its own folder.
SPRITES = os.environ.get('MK_SPRITES')


def run(*args):
    if SPRITES and args and args[0] in (BAKE, CHECK) and '--sprites' not in args:
        args = (*args, '--sprites', SPRITES)
    return subprocess.run([sys.executable, *args], capture_output=True, text=True)


class Bake(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.out = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def bake(self, stem):
        return run(BAKE, os.path.join(FAULTS, f'{stem}.py'), self.out, '--depfile', os.path.join(self.out, 'd'))

    def test_faulty_sources_name_file_and_line_and_leave_nothing(self):
        cases = [  # room, line, words of the reason
            ('room_fault_grid', 4, 'off the 16-px grid'),
            ('room_fault_syntax', 4, 'SyntaxError'),
            ('room_fault_misnamed', 3, "its file is room_fault_misnamed.py"),
            ('room_fault_theme', 3, "unknown theme 'no_such_theme'"),
            ('room_fault_region_prop', 6, "the theme mansion_kitchen has no prop 'clock'"),
            ('room_fault_doors', 7, 'the door fault_door2_2 has no partner fault_door2_1'),
        ]
        for stem, line, words in cases:
            with self.subTest(stem):
                stale = os.path.join(self.out, f'{stem}.json')
                with open(stale, 'w') as f:
                    f.write('{"from": "an earlier bake"}')
                r = self.bake(stem)
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertIn(f'tests/assets/rooms/faults/{stem}.py:{line}: error:', r.stderr)
                self.assertIn(words, r.stderr)
                self.assertFalse(os.path.exists(stale), 'a faulty source left an output')
                self.assertEqual([n for n in os.listdir(self.out) if 'tmp' in n], [])

    def test_same_source_bakes_to_same_bytes_with_depfile(self):
        self.assertEqual(self.bake('room_fault_good').returncode, 0)
        with open(os.path.join(self.out, 'room_fault_good.json'), 'rb') as f:
            first = f.read()
        self.assertEqual(self.bake('room_fault_good').returncode, 0)
        with open(os.path.join(self.out, 'room_fault_good.json'), 'rb') as f:
            self.assertEqual(f.read(), first)
        with open(os.path.join(self.out, 'd')) as f:
            deps = f.read()
        self.assertIn('room_fault_good.py', deps)
        self.assertIn('courtyard.py', deps)

    def test_a_prop_laid_under_goes_under_its_layer_s_others_wherever_it_is_placed(self):
        """A station's colour is laid along a wall after its columns and boards are up: it must still be drawn
        behind them, and the pieces laid under keep their own order."""
        source = os.path.join(self.out, 'room_under.py')
        with open(source, 'w') as f:
            f.write("from mkroom import Room\n"
                    "room = Room('room_under', 384, 224, theme='town_subway')\n"
                    "room.floor(0, 192, 384)\n"
                    "room.place('player_position', 64, 176)\n"
                    "room.prop('pillar', 100, 192, layer='Decor')\n"
                    "room.prop('bench', 200, 192)\n"
                    "room.prop('station_band', 96, 116, frame=1, layer='Decor', under=True)\n"
                    "room.prop('name_board', 160, 112, layer='Decor')\n"
                    "room.prop('station_band', 160, 116, frame=2, layer='Decor', under=True)\n")
        r = run(BAKE, source, self.out)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(self.out, 'room_under.json')) as f:
            layers = {lay['name']: lay for lay in json.load(f)['layers']}

        def stills(name):
            return [(next(p['value'] for p in o['properties'] if p['name'] == 'sprite'), o['x'])
                    for o in layers[name]['objects']]
        self.assertEqual(stills('Decor'), [('spr_town_subway_station_band', 96), ('spr_town_subway_station_band', 160),
                                           ('spr_town_subway_pillar', 100), ('spr_town_subway_name_board', 160)])
        self.assertEqual(stills('Props'), [('spr_town_subway_bench', 200)])

    def test_terrain_merges_into_long_boxes(self):
        self.assertEqual(self.bake('room_fault_good').returncode, 0)
        with open(os.path.join(self.out, 'room_fault_good.json')) as f:
            doc = json.load(f)
        walls = next(lay for lay in doc['layers'] if lay['name'] == 'Walls')['objects']
        boxes = sorted((o['type'], o['x'], o['y'], o['width'], o['height']) for o in walls)
        # one floor of 24 x 2 tiles and one ledge of 4 tiles, 2 px thick
        self.assertEqual(boxes, [('platform_stable', 160, 144, 64, 2), ('wall_stable', 0, 192, 384, 32)])
        names = [lay['name'] for lay in doc['layers']]
        for need in ('Monsters', 'Players', 'Aftereffects', 'Terrain', 'Backdrop sky'):
            self.assertIn(need, names)
        depths = [next(p['value'] for p in lay['properties'] if p['name'] == 'depth') for lay in doc['layers']]
        self.assertEqual(depths, sorted(depths, reverse=True), 'layers run back to front')


    def test_an_opening_leaves_a_window_in_the_back_wall(self):
        """Only the opening's cells lose the wall, the wall's tiles round it take their edges, and an opening off
        the grid stops the bake at its line."""
        def bake(opening):
            path = os.path.join(self.out, 'room_opening.py')
            with open(path, 'w') as f:
                f.write("from mkroom import Room\n"
                        "room = Room('room_opening', 384, 224, theme='mansion_hall')\n"
                        "room.floor(0, 192, 384)\n"
                        f"room.wall_behind(0, 32, 384, 160, openings=[{opening}])\n")
            r = run(BAKE, path, self.out)
            if r.returncode:
                return r, None
            with open(os.path.join(self.out, 'room_opening.json')) as f:
                data = next(decode_cells(lay) for lay in json.load(f)['layers'] if lay['name'] == 'Backwall')
            return r, [data[i * 24:(i + 1) * 24] for i in range(14)]

        _, whole = bake('(0, 0, 16, 16)')  # an opening outside the wall changes nothing in it
        r, rows = bake('(96, 64, 48, 64)')
        self.assertEqual(r.returncode, 0, r.stderr)
        for row in range(2, 12):
            for col in range(24):
                inside = 4 <= row < 8 and 6 <= col < 9
                self.assertEqual(rows[row][col] == 0, inside, (row, col))
                if not inside and abs(row - 5.5) > 3 and abs(col - 7) > 2:
                    self.assertEqual(rows[row][col], whole[row][col], (row, col))
        self.assertNotEqual(rows[3][7], whole[3][7])   # the tile over the opening has a lower edge
        self.assertNotEqual(rows[5][5], whole[5][5])   # and the one to its left a right edge
        r, _ = bake('(100, 64, 48, 64)')
        self.assertNotEqual(r.returncode, 0)
        self.assertIn('room_opening.py:4: error: the opening in a back wall x 100 is off the 16-px grid', r.stderr)

    def test_a_region_paints_its_cells_and_props_with_its_own_theme(self):
        self.assertEqual(self.bake('room_fault_regions').returncode, 0)
        with open(os.path.join(self.out, 'room_fault_regions.json')) as f:
            doc = json.load(f)
        # The same room without its region: the region may change which tile set paints a cell, never the tile.
        with open(os.path.join(FAULTS, 'room_fault_regions.py')) as f:
            plain = ''.join(line for line in f if 'region(' not in line and 'hearth' not in line)
        os.makedirs(os.path.join(self.out, 'plain'))
        with open(os.path.join(self.out, 'plain', 'room_fault_regions.py'), 'w') as f:
            f.write(plain)
        r = run(BAKE, os.path.join(self.out, 'plain', 'room_fault_regions.py'), os.path.join(self.out, 'plain'))
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(self.out, 'plain', 'room_fault_regions.json')) as f:
            whole = {lay['name']: decode_cells(lay) for lay in json.load(f)['layers'] if 'data' in lay}

        first = {t['name']: t['firstgid'] for t in doc['tilesets']}
        self.assertEqual(first, {'tls_mansion_hall': 1, 'tls_mansion_kitchen': 1 + doc['tilesets'][0]['tilecount']})
        layers = {lay['name']: lay for lay in doc['layers']}
        depth = lambda lay: next(p['value'] for p in lay['properties'] if p['name'] == 'depth')
        for base in ('Terrain', 'Backwall'):
            hall, kitchen = decode_cells(layers[base]), decode_cells(layers[f'{base} mansion_kitchen'])
            self.assertEqual(depth(layers[base]), depth(layers[f'{base} mansion_kitchen']))
            for i, (a, b) in enumerate(zip(hall, kitchen)):
                column = i % 24
                self.assertEqual(b, 0 if column < 12 else b, (base, i))  # the kitchen paints the right half only
                self.assertEqual(a, a if column < 12 else 0, (base, i))
                frame = a - 1 if a else b - first['tls_mansion_kitchen'] if b else -1
                self.assertEqual(frame, whole[base][i] - 1, (base, i))
            self.assertTrue(any(kitchen), base)

        # The draw command and the check read each layer's frames back in its own tile set.
        sys.path.insert(0, os.path.join(ROOT, 'tools', 'rooms'))
        from mkroom.mapfile import RoomMap
        baked = RoomMap(os.path.join(self.out, 'room_fault_regions.json'))
        by_name = {lay['name']: lay for lay in baked.layers}
        hall, kitchen = baked.frames(by_name['Terrain']), baked.frames(by_name['Terrain mansion_kitchen'])
        self.assertEqual([int(v) for v in (hall.ravel() + kitchen.ravel() + 1)], [v - 1 for v in whole['Terrain']])

        stills = {o['properties'][0]['value']: {p['name']: p['value'] for p in o['properties']}
                  for lay in doc['layers'] if lay['name'] in ('Props', 'Decor') for o in lay['objects']}
        self.assertEqual(set(stills), {'spr_mansion_hall_clock', 'spr_mansion_kitchen_hearth', 'spr_mansion_hall_window'})
        self.assertEqual(stills['spr_mansion_kitchen_hearth'].get('image_speed'), 1.0)  # its fire plays
        self.assertNotIn('image_speed', stills['spr_mansion_hall_clock'])
        with open(os.path.join(self.out, 'd')) as f:
            self.assertIn('mansion_kitchen.py', f.read())


class Themes(unittest.TestCase):
    def test_flames_play_and_every_prop_is_painted(self):
        """A prop placed to play its frames must have frames to play; a listed prop must be painted."""
        sys.path.insert(0, os.path.join(ROOT, 'tools', 'rooms'))
        from mkroom import bakery  # noqa: F401  (the import paths)
        from mkroom.themes import THEME_DIR, load_theme
        names = sorted(f[:-3] for f in os.listdir(THEME_DIR) if f.endswith('.py'))
        with tempfile.TemporaryDirectory() as out:
            for name in names:
                theme = load_theme(name)
                self.assertEqual(run(os.path.join(ROOT, 'tools', 'rooms', 'bake_theme.py'), name, out).returncode, 0)
                with open(os.path.join(out, f'{theme.props_stem}.json')) as f:
                    sprites = {s['name']: s for s in json.load(f)['sprites']}
                for what in theme.prop_names():
                    with self.subTest(theme=name, prop=what):
                        sprite = sprites[theme.prop_sprite(what)]
                        if theme.prop_speed(what):
                            self.assertGreater(len(sprite['frames']), 1)
                            self.assertGreater(sprite['rate'], 0)

    def test_the_town_sample_sheet_shows_every_town_theme_with_every_prop(self):
        """The town's sample room is where its themes are looked at: a theme or a prop missing from it goes
        unseen until a level shows it."""
        sys.path.insert(0, os.path.join(ROOT, 'tools', 'rooms'))
        from mkroom import bakery  # noqa: F401  (the import paths)
        from mkroom.themes import THEME_DIR, load_theme
        names = sorted(f[:-3] for f in os.listdir(THEME_DIR) if f.startswith('town_') and f.endswith('.py'))
        self.assertTrue(names)
        with tempfile.TemporaryDirectory() as out:
            r = run(BAKE, os.path.join(ROOT, 'assets', 'rooms', 'test', 'room_town_themes.py'), out)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(out, 'room_town_themes.json')) as f:
                room = json.load(f)
        shown = {p['value'] for layer in room['layers'] for o in layer.get('objects', ())
                 for p in o.get('properties', ()) if p['name'] == 'sprite'}
        painted = {layer['name'] for layer in room['layers'] if layer['type'] == 'tilelayer'}
        for name in names:
            theme = load_theme(name)
            with self.subTest(theme=name):
                self.assertTrue(name == 'town_street' or f'Terrain {name}' in painted)
                self.assertEqual({theme.prop_sprite(what) for what in theme.prop_names()} - shown, set())

    def test_a_works_hall_is_built_in_bays_and_the_growth_keeps_its_walls(self):
        """A works hall's back wall has a pier at least every bay, lamps throwing their light in some bays and a
        glow over its acid; where the growth paints the wall it stays the growth's own (its red is blood to the
        splatter, so its tiles must not move)."""
        sys.path.insert(0, os.path.join(ROOT, 'tools', 'rooms'))
        from mkroom import bakery  # noqa: F401  (the import paths)
        from mkroom.room import Room, forget_rooms
        forget_rooms()
        room = Room('room_works_bays', 1024, 224, theme='toxic_works')
        from toxic.base import BAY   # the works' themes are importable once one is loaded
        room.fill(0, 0, 1024, 224)
        room.carve(16, 16, 992, 176)
        room.wall_behind(16, 16, 992, 176)
        room.carve(96, 192, 64, 16)
        room.place('toxic_acid', 96, 192, layer='Aftereffects', scale=(4, 1))
        room.region(768, 0, 256, 224, 'toxic_flesh')
        keys = room.theme.keys
        back = room.theme.autotile(room)['Backwall']
        kind = lambda r, c: keys[back[r, c]][0] if back[r, c] >= 0 else None
        forget_rooms()

        for r in range(1, 12):
            row = [kind(r, c) for c in range(1, 48)]
            piers = [c for c, k in enumerate(row, 1) if k == 'pier']
            self.assertTrue(piers, r)
            self.assertLessEqual(max(b - a for a, b in zip([0] + piers, piers + [48])), BAY, (r, piers))
        kinds = {kind(r, c) for r in range(1, 12) for c in range(1, 48)}
        self.assertLessEqual({'pier', 'pool', 'back', 'alt'}, kinds)
        self.assertEqual({kind(11, c) for c in range(6, 10) if c % BAY}, {'glow'})   # just over the acid
        self.assertEqual({kind(r, c) for r in range(1, 12) for c in range(48, 63)}, {'back'})

    def test_the_works_backdrops_stay_dark(self):
        """The chemical works' far walls, sky and skyline lie behind every figure of the mission: almost no pixel
        of them may be lighter than dark grey (stars aside), or the figures' own colours start to vanish."""
        sys.path.insert(0, os.path.join(ROOT, 'tools', 'rooms'))
        from mkroom import bakery  # noqa: F401  (the import paths)
        from mkroom.themes import THEME_DIR, load_theme
        from mkart.paint import CLEAR, INK
        light = [INK[c] for c in 'sBGCRMYW']
        names = sorted(f[:-3] for f in os.listdir(THEME_DIR) if f.startswith('toxic_') and f.endswith('.py'))
        self.assertTrue(names)
        for name in names:
            theme = load_theme(name)
            for what in theme.BACKDROPS:
                with self.subTest(theme=name, backdrop=what):
                    px = getattr(theme, f'backdrop_{what}')().px
                    px = px[px != CLEAR]
                    self.assertLess(sum(int((px == i).sum()) for i in light) / px.size, .01)


class Check(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = cls.tmp.name
        for stem in ('room_fault_places', 'room_fault_loot', 'room_fault_good'):
            r = run(BAKE, os.path.join(FAULTS, f'{stem}.py'), cls.out)
            assert r.returncode == 0, r.stderr

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def check(self, *paths, classes=True):
        extra = ['--classes', os.path.join(FAULTS, 'classes.txt'), '--src', self.out] if classes else []
        return run(CHECK, *paths, *extra)

    def test_finds_each_fault_on_its_line(self):
        r = self.check(self.out)
        self.assertEqual(r.returncode, 1)
        src = 'tests/assets/rooms/faults/room_fault_places.py'
        expected = [
            (8, 'the start player_position_1 puts the hero in a wall'),
            (9, 'the checkpoint checkpoint_inactive1_1 puts the hero over nothing'),
            (10, 'the door fault_door1_1 puts the hero at 648,176, outside its view bounds 0,0 to 384,224'),
            (13, 'the walker cultist1_1 is off the floor: its feet are at 187, the nearest floor is at 192'),
            (18, "unknown class 'zombie_walker'"),
            (19, 'the doors fault_door1_2 and fault_exit stand too close: the hero can stand in both'),
            (20, 'the picture spr_courtyard_fence has no frame 3: it has 1'),
        ]
        for line, words in expected:
            self.assertIn(f'{src}:{line}: room_fault_places: {words}', r.stderr)
        self.assertIn('silver spot 3 of faults is used twice', r.stderr)
        self.assertIn('silver spots of faults miss the number 2', r.stderr)
        self.assertIn('room_fault_loot.py:8: room_fault_loot: bonus_chest_inactive_1 (bonus_chest_inactive) holds '
                      'spot 1, which its kind never counts', r.stderr)
        self.assertNotIn('item chest', r.stderr)
        self.assertNotIn('the door fault_door1_2', r.stderr)
        self.assertNotIn('cultist1_appear0', r.stderr)
        self.assertNotIn('room_fault_good', r.stderr)
        self.assertEqual(r.stderr.count(src), len(expected) + 1, r.stderr)

    def test_good_room_passes_and_unknown_layers_fail(self):
        good = os.path.join(self.out, 'room_fault_good.json')
        self.assertEqual(self.check(good).returncode, 0, self.check(good).stderr)
        with open(good) as f:
            doc = json.load(f)
        next(lay for lay in doc['layers'] if lay['name'] == 'Players')['name'] = 'Heroes'
        bad = os.path.join(self.out, 'sub')
        os.makedirs(bad, exist_ok=True)
        with open(os.path.join(bad, 'room_fault_good.json'), 'w') as f:
            json.dump(doc, f)
        r = self.check(bad)
        self.assertEqual(r.returncode, 1)
        self.assertIn("unknown layer 'Heroes'", r.stderr)
        self.assertIn("a level room needs the layer 'Players'", r.stderr)



class Areas(unittest.TestCase):
    """Named areas go into the map and the room's header once; the check reads a door's bounds from its row."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.out = self.tmp.name
        self.header = os.path.join(self.out, 'rooms', 'room_fault_areas.hpp')
        r = run(BAKE, os.path.join(FAULTS, 'room_fault_areas.py'), self.out, '--header', self.header)
        self.assertEqual(r.returncode, 0, r.stderr)

    def tearDown(self):
        self.tmp.cleanup()

    def test_the_map_and_the_header_hold_the_areas_and_the_start(self):
        with open(os.path.join(self.out, 'room_fault_areas.json')) as f:
            props = {p['name']: p['value'] for p in json.load(f)['properties']}
        self.assertEqual(json.loads(props['areas']), {'west': [0, 0, 384, 216], 'east': [384, 0, 768, 216]})
        self.assertEqual((props['view_l'], props['view_top'], props['view_r'], props['view_bot']), (0, 0, 384, 216))
        with open(self.header) as f:
            header = f.read()
        self.assertIn('namespace rooms::room_fault_areas {', header)
        self.assertIn('inline constexpr world::Bounds east{.top = 0, .bot = 216, .l = 384, .r = 768};', header)
        self.assertIn('inline constexpr world::Bounds start = west;', header)
        before = os.stat(self.header).st_mtime_ns
        os.utime(self.header, ns=(before - 10**9, before - 10**9))
        run(BAKE, os.path.join(FAULTS, 'room_fault_areas.py'), self.out, '--header', self.header)
        self.assertEqual(os.stat(self.header).st_mtime_ns, before - 10**9, 'an unchanged header was rewritten')

    def check_with_source(self, name, text):
        """The check of the baked room against a game source of one file, `name` holding `text`."""
        src = os.path.join(self.out, 'src')
        os.makedirs(src, exist_ok=True)
        for old in os.listdir(src):
            os.remove(os.path.join(src, old))
        with open(os.path.join(src, name), 'w') as f:
            f.write(text)
        return run(CHECK, os.path.join(self.out, 'room_fault_areas.json'),
                   '--classes', os.path.join(FAULTS, 'classes.txt'), '--src', src)

    def test_a_door_is_checked_against_the_area_its_row_names(self):
        for west_row, faulty in (('area::west', True), ('area::east', False)):
            with self.subTest(west_row):
                # The first end leads to the second door, in the east; the second back to the west.
                rows = (f'const DoorTable doors{{door_pair("areas_door1", {{.open = true, .bounds = {west_row}}},\n'
                        '                                     {.bounds = area::west, .music = "msc_x"})};\n')
                r = self.check_with_source('rows.cpp', rows)
                self.assertEqual(r.returncode, 1 if faulty else 0, r.stderr)
                if faulty:
                    self.assertIn('the door areas_door1_1 puts the hero at 648,176, outside its view bounds '
                                  '0,0 to 384,216', r.stderr)
                self.assertNotIn('areas_door1_2', r.stderr)

    def test_a_mission_table_reads_a_baked_room_s_start_bounds(self):
        for row, faulty in (('{"room_fault_areas", level, {0, 216, 0, 384}, "msc_x", 1, 1, 0}', True),
                            ('{.room = "room_fault_areas",\n .kind = level,\n .start = {0, 216, 0, 384}}', True),
                            ('{"room_fault_areas", level, rooms::room_fault_areas::start, "msc_x", 1, 1, 0}', False),
                            ('{"room_unbaked", level, {0, 216, 0, 384}, "msc_x", 1, 1, 0}', False)):
            with self.subTest(row):
                r = self.check_with_source('mission.cpp',
                                           f'const MissionTable table{{{{\n    .rooms = {{\n{row},\n}}}}}};\n')
                self.assertEqual(r.returncode, 1 if faulty else 0, r.stderr)
                if faulty:
                    self.assertIn('mission.cpp:3: room_fault_areas: the mission table types the start bounds in '
                                  'numbers', r.stderr)

    def test_a_row_names_the_area_it_would_type_in_numbers(self):
        for row, fault in (
                ('door_pair("areas_door1", {.bounds = {0, 216, 384, 768}}, {.bounds = area::west})',
                 'the row areas_door1 types in numbers the bounds of the area east that its room names: area::east'),
                ('door_pair("areas_door1", {.bounds = area::east}, {.bounds = {.top = 0, .bot = 216, .l = 0, .r = 384}})',
                 'the row areas_door1 types in numbers the bounds of the area west that its room names: area::west'),
                ('camera_zone("areas_zone", hero_x > zone_x, {.top = 0, .bot = 216, .l = 384, .r = whole}, {})',
                 'the row areas_zone types in numbers the bounds of the area east that its room names: '
                 'area_view(area::east)'),
                # Named, partly typed, or not an area of the room: nothing to name.
                ('camera_zone("areas_zone", hero_x > zone_x, area_view(area::east), {.l = 0, .r = 384})', None),
                ('door_pair("areas_door1", {.bounds = area::east}, {.bounds = {0, 216, 0, 380}})', None),
                ('door_pair("elsewhere_door1", {.bounds = {0, 216, 384, 768}}, {})', None)):
            with self.subTest(row):
                r = self.check_with_source('rows.cpp', f'const DoorTable rows{{{row}}};\n')
                self.assertEqual(r.returncode, 1 if fault else 0, r.stderr)
                if fault:
                    self.assertIn(f'rows.cpp:1: room_fault_areas: {fault}\n', r.stderr)

    def test_an_area_called_start_is_the_start_bounds_once_or_stops_the_bake(self):
        with open(os.path.join(FAULTS, 'room_fault_areas.py')) as f:
            text = f.read()
        source = os.path.join(self.out, 'room_fault_areas.py')
        for bounds, baked in (('room.bounds(start)', True), ('room.bounds(west)', False)):
            with self.subTest(bounds):
                with open(source, 'w') as f:
                    f.write(text.replace('room.bounds(west)', "start = room.area('start', 0, 0, 384, 216)\n" + bounds))
                r = run(BAKE, source, os.path.join(self.out, 'baked'), '--header', self.header)
                if not baked:
                    self.assertEqual(r.returncode, 1)
                    self.assertIn("room_fault_areas.py:8: error: the area 'start' is not the room's start bounds",
                                  r.stderr)
                    continue
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(self.header) as f:
                    header = f.read()
                # Declared twice, or as an alias of itself, the header would not compile.
                self.assertEqual(header.count('constexpr world::Bounds start'), 1, header)
                self.assertIn('inline constexpr world::Bounds start{.top = 0, .bot = 216, .l = 0, .r = 384};', header)

    def test_an_area_named_twice_or_outside_the_room_stops_the_bake(self):
        for line, words in (("room.area('west', 0, 0, 384, 216)", "the area 'west' is named twice"),
                            ("room.area('far', 0, 0, 800, 216)", 'the area far 0,0 to 800,216 are not inside')):
            with self.subTest(words):
                source = os.path.join(self.out, 'room_fault_areas.py')
                with open(os.path.join(FAULTS, 'room_fault_areas.py')) as f:
                    text = f.read()
                with open(source, 'w') as f:
                    f.write(text.replace('room.bounds(west)', line + '\nroom.bounds(west)'))
                r = run(BAKE, source, os.path.join(self.out, 'baked'))
                self.assertEqual(r.returncode, 1)
                self.assertIn(words, r.stderr)


if __name__ == '__main__':
    unittest.main()
