"""The Ghost Town's sample sheet: each of its themes paints a bay of 768 px along one walk under the town's night,
dressed as a piece of the town with every one of its props: a floor, a raised block with a ledge over it, a
ladder up, and its back walls. Out of doors the night shows over the roofs; under ground each bay has its ceiling
and its own far wall between the openings."""
from mkroom import Room

BAY, H, FLOOR, CEILING = 768, 288, 240, 32
THEMES = ('town_street', 'town_park', 'town_waterway', 'town_subway', 'town_sewer', 'town_house')
W = BAY * len(THEMES)

room = Room('room_town_themes', W, H, theme='town_street')
room.floor(0, FLOOR, W)
room.fill(0, 0, 16, FLOOR)
room.fill(W - 16, 0, 16, FLOOR)


def street(x0):
    """A terrace along the street, a yard at its end with a house's back to it, eaves and scaffold over it."""
    room.region(x0, 0, BAY, H, 'town_street')
    room.wall_behind(x0 + 464, 112, 176, 128)               # a house's back wall, its fire escape on it
    room.fill(x0 + 640, 176, 112, 64)                       # a raised yard
    room.ledge(x0 + 528, 128, 96)                           # eaves over the yard, on scaffold
    room.ladder(x0 + 656, 128, 176)

    for x, look in ((x0 + 72, 0), (x0 + 180, 0), (x0 + 288, 1), (x0 + 392, 1)):
        room.prop('brick_house' if x in (x0 + 72, x0 + 288) else 'timber_house', x, FLOOR, frame=look,
                  layer='Decor')
    room.prop('awning', x0 + 72, FLOOR - 62, layer='Decor')
    room.prop('shop_sign', x0 + 128, FLOOR - 96, layer='Decor')
    room.prop('shop_sign', x0 + 340, FLOOR - 104, frame=2, layer='Decor')
    room.prop('balcony', x0 + 288, FLOOR - 64, layer='Decor')
    room.prop('fire_escape', x0 + 500, FLOOR, layer='Decor')
    room.prop('door', x0 + 588, FLOOR, layer='Decor')
    room.prop('window', x0 + 556, FLOOR - 72, layer='Decor')
    room.prop('window', x0 + 620, FLOOR - 72, frame=2, layer='Decor')
    room.prop('flood_line', x0 + 552, FLOOR - 36, layer='Decor')
    room.prop('dead_tree', x0 + 700, 176)
    room.prop('fence', x0 + 712, 176, layer='Decor')

    room.prop('street_lamp', x0 + 132, FLOOR)
    room.prop('street_lamp', x0 + 446, FLOOR)
    room.prop('puddle', x0 + 220, FLOOR)
    room.prop('puddle', x0 + 540, FLOOR)
    room.prop('crates', x0 + 610, FLOOR)
    room.prop('bins', x0 + 30 + 420, FLOOR, flip=True)


def park(x0):
    """A path past a hedge to the bandstand, its boards a ledge, a bank of lawn with steps up at the end."""
    room.region(x0, 0, BAY, H, 'town_park')
    room.wall_behind(x0 + 16, 176, 224, 64)                 # the hedge along the path
    room.wall_behind(x0 + 464, 160, 160, 80)
    room.ledge(x0 + 288, 192, 64)                           # the bandstand's boards
    room.fill(x0 + 640, 192, 128, 48)                       # a bank of lawn
    room.ladder(x0 + 608, 192, FLOOR)

    room.prop('bandstand', x0 + 320, FLOOR, layer='Decor')
    room.prop('bare_tree', x0 + 170, FLOOR, layer='Decor')
    room.prop('bare_tree', x0 + 700, 192, layer='Decor')
    room.prop('railing', x0 + 520, FLOOR, layer='Decor')
    room.prop('railing', x0 + 720, 192, layer='Decor')
    room.prop('hedge', x0 + 60, FLOOR)
    room.prop('bench', x0 + 124, FLOOR)
    room.prop('park_lamp', x0 + 228, FLOOR)
    room.prop('park_lamp', x0 + 420, FLOOR)
    room.prop('urn', x0 + 470, FLOOR)
    room.prop('bench', x0 + 560, FLOOR, flip=True)
    room.prop('urn', x0 + 660, 192)
    for x in (x0 + 96, x0 + 260, x0 + 380, x0 + 520, x0 + 744):
        room.prop('leaves', x, FLOOR if x < x0 + 640 else 192)


def waterway(x0):
    """A canal between stone banks: the far bank's wall with its sluice and outfall, a jetty over the water,
    the near bank raised at the end with its lamp and moorings."""
    room.region(x0, 0, BAY, H, 'town_waterway')
    room.wall_behind(x0 + 16, 96, 528, 144)
    room.carve(x0 + 224, FLOOR, 320, 32)                    # the canal, its bed at 272
    room.ledge(x0 + 320, 224, 128)                          # a jetty over it, on piles
    room.fill(x0 + 544, 160, 224, 80)                       # the near bank, higher
    room.ladder(x0 + 512, 160, 224)

    room.prop('sluice_arch', x0 + 120, FLOOR, layer='Decor')
    room.prop('outfall', x0 + 300, 168, layer='Decor')
    room.prop('canal_lamp', x0 + 210, 176, layer='Decor')
    room.prop('waterline', x0 + 384, 232, layer='Decor')
    room.prop('chains', x0 + 440, 96, layer='Decor')
    room.prop('weed', x0 + 240, FLOOR)
    room.prop('weed', x0 + 528, FLOOR)
    room.prop('sunken_boat', x0 + 384, 266)
    room.prop('bollard', x0 + 600, 160)
    room.prop('bollard', x0 + 40, FLOOR)
    room.prop('canal_lamp', x0 + 690, 160)
    room.place('water2', x0 + 224, FLOOR + 20, layer='Aftereffects', scale=(20, 1))


def underground(x0, theme):
    """A bay under ground: its ceiling, its back wall, a pillar with a way through between it and the bay
    before, a raised block with a ledge off it and a ladder."""
    room.region(x0, 0, BAY, H, theme)
    room.fill(x0, 0, BAY, CEILING)
    room.wall_behind(x0, CEILING, BAY, FLOOR - CEILING)
    room.fill(x0, CEILING, 16, 128)
    room.fill(x0 + 592, 176, 176, 64)
    room.ledge(x0 + 432, 144, 112)
    room.ladder(x0 + 560, 144, 176)


def subway(x0):
    """A platform by the line: the rails down in their bed, a tunnel's mouth, pillars, a footbridge over."""
    underground(x0, 'town_subway')
    room.carve(x0 + 160, FLOOR, 256, 32)                    # the line's bed, down below the platform
    room.prop('tunnel_mouth', x0 + 288, FLOOR + 32, layer='Decor')
    room.prop('rails', x0 + 224, FLOOR + 32)
    room.prop('rails', x0 + 352, FLOOR + 32)
    for x in (x0 + 144, x0 + 432, x0 + 688):
        room.prop('pillar', x, FLOOR if x < x0 + 592 else 176, layer='Decor')
    room.prop('name_board', x0 + 80, 176, layer='Decor')
    room.prop('name_board', x0 + 520, 216, frame=1, layer='Decor')
    room.prop('poster', x0 + 40, 212, layer='Decor')
    room.prop('poster', x0 + 480, 212, frame=1, layer='Decor')
    room.prop('poster', x0 + 640, 160, frame=2, layer='Decor')
    room.prop('bench', x0 + 80, FLOOR)
    room.prop('clock', x0 + 500, CEILING, layer='Decor')
    room.prop('platform_lamp', x0 + 96, CEILING)
    room.prop('platform_lamp', x0 + 680, CEILING)
    room.prop('refuge', x0 + 224, FLOOR + 32, layer='Decor')
    room.prop('signal_lamp', x0 + 400, FLOOR - 40, layer='Decor')
    room.prop('warning_strip', x0 + 352, FLOOR + 32, layer='Decor')
    for x in range(x0 + 32, x0 + 384, 64):                  # a station's colour, under the wall's other pieces
        room.prop('station_band', x, FLOOR - 76, frame=(x - x0) // 64 % 6, layer='Decor', under=True)
    room.prop('route_map', x0 + 150, FLOOR - 60, layer='Decor')
    room.prop('ticket_booth', x0 + 300, FLOOR, layer='Decor')
    room.prop('buffer_stop', x0 + 150, FLOOR)
    room.prop('car_interior', x0 + 576, FLOOR, frame=1, layer='Decor')
    for k, x in enumerate((x0 + 64, x0 + 192)):            # the line's cables along the wall, both sags
        room.prop('cable_run', x, FLOOR - 24, frame=k, layer='Decor', under=True)


def sewer(x0):
    """A sewer tunnel: a channel of sludge below the walkway, catwalks, culverts and pipes along the walls."""
    underground(x0, 'town_sewer')
    room.carve(x0 + 176, FLOOR, 224, 32)                    # the channel
    room.ledge(x0 + 208, 208, 160)                          # a catwalk over it
    for x in (x0 + 160, x0 + 416, x0 + 592):
        room.prop('rib', x, FLOOR if x < x0 + 592 else 176, layer='Decor')
    room.prop('grate', x0 + 96, FLOOR, layer='Decor')
    room.prop('outflow', x0 + 288, 200, layer='Decor')
    room.prop('pipes', x0 + 480, 120, layer='Decor')
    room.prop('valve', x0 + 660, 176, layer='Decor')
    room.prop('cage_lamp', x0 + 180, 144, layer='Decor')
    room.prop('cage_lamp', x0 + 620, 120, layer='Decor')
    room.prop('sludge', x0 + 60, FLOOR)
    room.prop('sludge', x0 + 288, FLOOR + 32)
    room.prop('spring', x0 + 420, FLOOR)
    room.prop('slime', x0 + 240, CEILING)
    room.prop('slime', x0 + 700, CEILING)
    room.prop('light_shaft', x0 + 520, CEILING, layer='Decor')
    room.prop('filter_tank', x0 + 40, FLOOR, layer='Decor')
    room.prop('gantry', x0 + 380, CEILING, layer='Decor')
    room.prop('flood_lamp', x0 + 100, CEILING, layer='Decor')


def house(x0):
    """Two rooms of a house, one over the other: the kitchen with its dresser and hearth and a store of racks
    beside it, the bedroom up the ladder with its bedstead, a shelf on brackets."""
    underground(x0, 'town_house')
    room.prop('dresser', x0 + 96, FLOOR, layer='Decor')
    room.prop('hearth', x0 + 300, FLOOR, layer='Decor')
    room.prop('rack', x0 + 440, FLOOR, layer='Decor')
    room.prop('rack', x0 + 520, FLOOR, frame=1, layer='Decor')
    room.prop('bedstead', x0 + 660, 176)


for i, theme in enumerate(THEMES):
    {'town_street': street, 'town_park': park, 'town_waterway': waterway, 'town_subway': subway,
     'town_sewer': sewer, 'town_house': house}[theme](i * BAY)

room.place('player_position', 48, FLOOR - 16, facing=1)
room.place('game_controller', 32, 32)
room.dress()
