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
