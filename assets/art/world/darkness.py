"""The dark passage's triggers: a 16 px tile, a moon eclipsed for the one that brings darkness and a full moon for
the one that lifts it. The game never draws them; the tile is their contact shape, stretched by the room."""
from mkart import Picture, Sprite


def marker(dark):
    pic = Picture(16, 16, (0, 0))
    pic.box(-.5, -.5, 17, 17, 'd', density=.25)
    pic.ball((8, 8), 5, 5, 'bB' if dark else 'sW')
    if dark:
        pic.ball((10, 7), 4, 4, 'k', edge=False)
    return pic.outline()


def sprites():
    yield Sprite('spr_vision_darkness_on', [marker(True)], box=(0, 0, 16, 16), rate=1, bleed=True)
    yield Sprite('spr_vision_darkness_off', [marker(False)], box=(0, 0, 16, 16), rate=1, bleed=True)
