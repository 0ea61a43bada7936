"""The sorting floors' own pieces: the green lamp of the dark annex, a caged bulb on a bracket under the ceiling,
dark (0) or lit (1). Its origin is the bracket's top, at the middle."""
from mkart import Picture, Sprite


def lamp(lit):
    pic = Picture(24, 30, (12, 4))
    pic.box(-1, 0, 3, 6, 'd')                                    # the bracket
    pic.box(-6, 5, 13, 2, 'd')
    pic.box(-5, 6, 11, 1, 's')
    if lit:
        r2 = (pic.x - 0) ** 2 + (pic.y - 12) ** 2              # the glow round it
        pic.fill(r2 < 81, 'g', .3)
        pic.fill(r2 < 36, 'g', .6)
    pic.ball((0, 11), 4, 5, 'gGW' if lit else 'kbd')            # the bulb
    for dx in (-4, 0, 4):                                        # its cage
        pic.line((dx, 7), (dx * .8, 16), 'd')
    pic.line((-4, 16), (4, 16), 'd')
    return pic.outline()


def sprites():
    yield Sprite('spr_toxic3_green_light', [lamp(False), lamp(True)], box=(-5, 0, 6, 17))
