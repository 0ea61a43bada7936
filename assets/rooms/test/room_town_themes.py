"""The Ghost Town's sample sheet: each of its themes paints a bay of 768 px along one walk under the town's night,
dressed as a piece of the town with every one of its props: a floor, a raised block with a ledge over it, a
ladder up, and its back walls. Out of doors the night shows over the roofs; under ground each bay has its ceiling
and its own far wall between the openings."""
from mkroom import Room

BAY, H, FLOOR, CEILING = 768, 288, 240, 32
THEMES = ('town_street',)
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


for i, theme in enumerate(THEMES):
    {'town_street': street}[theme](i * BAY)

room.place('player_position', 48, FLOOR - 16, facing=1)
room.place('game_controller', 32, 32)
room.dress()
