"""The drowned town's underground for room sources: the pieces that make each hall of the subway, the sewers and
the works its own place, by name and at their own heights, and the colour a station bands its walls with."""

OVER, UNDER = 'floor', 'ceiling'

# Each piece: its theme, its layer, and where its origin goes: so far over the floor, or so far under the ceiling
# for the pieces that hang (the sewer's caged lamp stands on its bracket, so it goes its own height down).
PIECES = {
    'route_map': ('town_subway', 'Decor', OVER, 60), 'signal_lamp': ('town_subway', 'Decor', OVER, 72),
    'ticket_booth': ('town_subway', 'Decor', OVER, 0), 'warning_strip': ('town_subway', 'Decor', OVER, 0),
    'poster': ('town_subway', 'Decor', OVER, 80), 'clock': ('town_subway', 'Decor', OVER, 136),
    'name_board': ('town_subway', 'Decor', OVER, 80), 'pillar': ('town_subway', 'Decor', OVER, 0),
    'tunnel_mouth': ('town_subway', 'Decor', OVER, 0), 'platform_lamp': ('town_subway', 'Decor', UNDER, 0),
    'bench': ('town_subway', 'Props', OVER, 0), 'rails': ('town_subway', 'Props', OVER, 0),
    'buffer_stop': ('town_subway', 'Props', OVER, 0),
    'pipes': ('town_sewer', 'Decor', OVER, 140), 'valve': ('town_sewer', 'Decor', OVER, 40),
    'filter_tank': ('town_sewer', 'Decor', OVER, 0), 'rib': ('town_sewer', 'Decor', OVER, 0),
    'grate': ('town_sewer', 'Decor', OVER, 0), 'outflow': ('town_sewer', 'Decor', OVER, 96),
    'sludge': ('town_sewer', 'Props', OVER, 0), 'gantry': ('town_sewer', 'Decor', UNDER, 0),
    'flood_lamp': ('town_sewer', 'Decor', UNDER, 0), 'light_shaft': ('town_sewer', 'Decor', UNDER, 0),
    'cage_lamp': ('town_sewer', 'Decor', UNDER, 36), 'slime': ('town_sewer', 'Props', UNDER, 0),
    'chains': ('town_waterway', 'Decor', UNDER, 0), 'sluice_arch': ('town_waterway', 'Decor', OVER, 0),
    'canal_lamp': ('town_waterway', 'Props', OVER, 0), 'station_band': ('town_subway', 'Decor', OVER, 76),
}
# The pieces drawn under their layer's other pictures, wherever the source places them.
BEHIND = {'station_band'}

# The stations' colours, by the frames of the subway's `station_band`.
RED, BLUE, GREEN, BROWN, CYAN, YELLOW = range(6)


def fixtures(room, floor, ceiling, *pieces):
    """A hall's own pieces, each (prop, x) or (prop, x, look), at their heights between its floor and ceiling."""
    for piece in pieces:
        what, x, look = (tuple(piece) + (0,))[:3]
        theme, layer, side, by = PIECES[what]
        room.prop(what, x, floor - by if side == OVER else ceiling + by, frame=look, layer=layer, theme=theme,
                  under=what in BEHIND)


def band(room, left, right, floor, colour):
    """A station's colour along its wall from left to right, at the height of its name boards: drawn under the
    wall's other pieces, so that columns and boards stand in front of it."""
    fixtures(room, floor, None, *(('station_band', x, colour) for x in range(left + 32, right - 31, 64)))


# Half the width of each piece that stands against a hall's wall, so that a platform's furnishing keeps clear of it.
HALF = {'pillar': 14, 'tunnel_mouth': 80, 'name_board': 44, 'poster': 20, 'route_map': 36, 'clock': 18,
        'signal_lamp': 20, 'ticket_booth': 48, 'warning_strip': 34, 'valve': 16, 'filter_tank': 32, 'rib': 16,
        'buffer_stop': 24, 'bench': 36, 'pipes': 56, 'grate': 28, 'refuge': 32, 'gantry': 80, 'flood_lamp': 64,
        'light_shaft': 32, 'chains': 16, 'cage_lamp': 20, 'platform_lamp': 28}
HUNG = ('gantry', 'flood_lamp', 'light_shaft', 'chains', 'cage_lamp', 'platform_lamp', 'clock')

# Each line's own way of furnishing its platforms: the widths of its bays, one after another, and what hangs on
# the wall of each (a name board, a poster, a route map, a clock, or the bare tiles with their band), and which bays
# have a bench. Bays and pieces run in cycles of different lengths, so that no two stretches of a platform, nor two
# platforms of one line, repeat each other.
LINES = (
    dict(bays=(224, 176, 288, 208, 256), wall=('name_board', 'poster', None, 'route_map', 'poster', 'name_board'),
         benches=(1, 0, 0, 1)),
    dict(bays=(256, 192, 240), wall=('poster', 'name_board', 'clock', 'poster', None), benches=(0, 1, 0)),
    dict(bays=(192, 272, 224, 160), wall=('name_board', None, 'poster', 'poster', 'route_map', 'name_board', 'clock'),
         benches=(0, 0, 1, 0, 1)),
    dict(bays=(288, 208, 176, 240, 224), wall=('route_map', 'name_board', 'poster', None, 'name_board'),
         benches=(1, 0, 1, 0, 0, 0)),
)

# Where each wall piece hangs: its base so far over the floor (a clock hangs from its top).
HANG = {'name_board': 88, 'poster': 72, 'route_map': 60, 'clock': 136}


def _taken(room, floor, ceiling):
    """The spans along a hall already taken: under its vault, on its wall and on its floor, by the pieces standing
    or hanging in it and by its doors."""
    vault, wall, ground = [], [], []
    for picture in room.sprites:
        what = next((k for k in HALF if picture['sprite'].endswith('_' + k)), None)
        if what and ceiling <= picture['y'] <= floor:
            span = (picture['x'] - HALF[what], picture['x'] + HALF[what])
            if what in HUNG or what == 'pipes':
                vault.append(span)
            if what != 'bench' and (what not in HUNG or what == 'clock'):
                wall.append(span + (what,))
            if what == 'bench':
                ground.append(span)
            if what in ('pillar', 'tunnel_mouth', 'ticket_booth', 'warning_strip', 'buffer_stop', 'filter_tank'):
                ground.append(span)
    for door in room.instances:
        left, top, right, bottom = door.box
        if door.layer == 'Doors' and ceiling <= bottom <= floor + 16:
            ground.append((left, right))
            wall.append((left, right, 'door'))
    return vault, wall, ground


def _clear(spans, x, half, margin=8):
    return all(x + half + margin <= span[0] or x - half - margin >= span[1] for span in spans)


def _echoes(wall, what, x, reach=400):
    """Whether a piece of the same kind already hangs within `reach` of x: two maps or two clocks side by side
    read as one stamped twice."""
    return any(len(span) > 2 and span[2] == what and abs((span[0] + span[1]) / 2 - x) < reach for span in wall)


def furnish(room, left, right, ceiling, floor, line, mouths=()):
    """A platform's furniture from `left` to `right`, in the bays of its line (one of LINES by number): a lamp
    under the vault at each bay (but where the bay's clock hangs), the bay's wall piece at its middle and a bench
    in front of it where the line has one. The tunnel mouths go in first; a piece that would cover one, or any
    piece the hall already holds (its columns, its own fixtures, its doors), moves along its bay to clear it or is
    left out, and a map or clock that would hang near its like gives way to a poster."""
    for x in mouths:
        room.prop('tunnel_mouth', x, floor, layer='Decor', theme='town_subway')
    vault, wall, ground = _taken(room, floor, ceiling)
    kit = LINES[line % len(LINES)]
    x, k = left + 96, 0
    while x < right - 96:
        what = kit['wall'][k % len(kit['wall'])]
        if what and what != 'poster' and _echoes(wall, what, x):
            what = 'poster'
        if what != 'clock' and _clear(vault, x, HALF['platform_lamp'], 0):
            room.prop('platform_lamp', x, ceiling, layer='Decor', theme='town_subway')
            vault.append((x - HALF['platform_lamp'], x + HALF['platform_lamp']))
        if what:
            spot = next((x + d for d in (0, -24, 24, -48, 48) if _clear(wall, x + d, HALF[what])), None)
            if spot is not None:
                look = (k + line) % (3 if what == 'poster' else 2 if what == 'name_board' else 1)
                room.prop(what, spot, floor - HANG[what], frame=look, layer='Decor', theme='town_subway')
                wall.append((spot - HALF[what], spot + HALF[what], what))
        if kit['benches'][k % len(kit['benches'])]:
            spot = next((x + d for d in (40, -40, 72, -72) if _clear(ground, x + d, HALF['bench'])), None)
            if spot is not None:
                room.prop('bench', spot, floor, theme='town_subway')
                ground.append((spot - HALF['bench'], spot + HALF['bench']))
        x += kit['bays'][k % len(kit['bays'])]
        k += 1
