"""The options screens' small pieces: the check box (off, on), the arrows either side of a value that left and
right change, the highlight strip behind such a value and the volume bar's fill. The strip and the fill are one
pixel wide: the screens stretch them to the width they need."""
from mkart import Picture, Sprite


def check_box(on):
    p = Picture(11, 11, (0, 0))
    p.stamp('dddddddd\nd......d\nd......d\nd......d\nd......d\nd......d\nd......d\ndddddddd', 1, 1)
    for y in range(2, 8):
        p.line((2, y), (7, y), 'W')
    if on:
        p.stamp('.....R\n....RR\nR..RR.\nRRRR..\n.RR...', 2, 2)
        p.line((3, 7), (4, 7), 'r')
    return p


def arrow():
    # The tip points left, at the origin; mirrored it points right.
    p = Picture(8, 10, (2, 2))
    p.stamp('..R\n.RR\nRRR\n.RR\n..R', 0, 0)
    p.line((3, 1), (3, 3), 'r')
    return p.outline()


def strip():
    p = Picture(1, 12, (0, 0))
    for y, c in enumerate('sWWWWWWWWWWs'):
        p.dot(0, y, c)
    return p


def volume_fill():
    p = Picture(1, 6, (0, 0))
    for y, c in enumerate('RRRrrr'):
        p.dot(0, y, c)
    return p


def sprites():
    yield Sprite('spr_menu_check_mark', [check_box(False), check_box(True)])
    yield Sprite('spr_arrow_lang_select', [arrow()])
    yield Sprite('spr_menu_button_bg5', [strip()], bleed=True)
    yield Sprite('spr_options_volume', [volume_fill()], bleed=True)
    yield from corner_sprites()


def corner(top_right):
    # The dark bracket in a corner of the options panel; its origin is the panel's corner pixel.
    p = Picture(10, 10, (9, 0) if top_right else (0, 0))
    rows = 'dddddddd\nddddddd.\nddsss...\nddsW....\nddW.....\nddd.....\ndd......\nd.......'
    p.stamp(rows, -7 if top_right else 0, 0, flip=top_right)
    return p


def corner_sprites():
    yield Sprite('spr_menu_corner1', [corner(False)], bleed=True)
    yield Sprite('spr_menu_corner2', [corner(True)], bleed=True)
