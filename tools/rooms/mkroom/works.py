"""The chemical works' building blocks for room sources: the solid block a works room is cut from, a hall with
its back wall and its theme, belts, cube chutes and acid pools by name, and the loot along the way."""
from .layers import TILE
from .room import Room


def building(name, width, height, theme='toxic_works'):
    """A works room of solid rock, its halls to be carved out of it (`hall`)."""
    room = Room(name, width, height, theme=theme)
    room.fill(0, 0, width, height)
    return room


def hall(room, x, y, w, h, theme, windows=()):
    """Air over a rectangle in front of its back wall, painted by `theme`; each window is a bay 64 x 48 onto the
    night, 32 px under the hall's top, at the x given."""
    room.carve(x, y, w, h)
    room.wall_behind(x, y, w, h, openings=[(wx, y + 32, 64, 48) for wx in windows])
    room.region(x - TILE, y - TILE, w + 2 * TILE, h + 2 * TILE, theme)


def belt(room, name, x, top, n):
    """A conveyor of n segments whose top is `top`."""
    room.place('conveyor', x, top, name=name, layer='Walls', scale=(n, 1))


def chute(room, name, x, y):
    """A waste-cube chute hanging from the ceiling at y."""
    room.place('waste_generator', x, y, name=name, layer='Walls')


def pool(room, name, x, top, w, depth=TILE):
    """An acid pool in a basin cut into the floor whose top is `top`."""
    room.carve(x, top, w, depth)
    room.place('toxic_acid', x, top, name=name, layer='Aftereffects', scale=(w / TILE, 1))


def gold(room, x, y, n=1, gap=24, cls='bonus_score_01'):
    """A row of n gold pieces."""
    for i in range(n):
        room.place(cls, x + gap * i, y, layer='Bonuses')


def silver(room, prefix, x, y, spot, cls='bonus_silver_1'):
    """A silver spot, named for its number, which the room's presets give it too."""
    room.place(cls, x, y, layer='Bonuses', name=f'{prefix}_silver{spot}', spot_number=spot)
