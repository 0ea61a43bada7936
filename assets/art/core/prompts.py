"""Button prompts: the arrow caps, the pad's face buttons, shoulders and triggers in two icon styles, and the
darkening palette of the screen fade."""
import numpy as np
from mkart import Palette, Picture, Sprite

ARROW = ['..W..',
         '.WWW.',
         'WWWWW',
         '.WWW.',
         '.WWW.']


def rotate(rows, turns):
    for _ in range(turns):
        rows = [''.join(r[i] for r in reversed(rows)) for i in range(len(rows[0]))]
    return rows


def arrow(turns):
    pic = Picture(9, 9)
    pic.stamp('\n'.join(rotate(ARROW, turns)), 2, 2)
    return pic.outline()


def face(which, style):
    """A round button; four pips in a diamond show which of the four it is (0 bottom, 1 right, 2 left, 3 top)."""
    pic = Picture(14, 11)
    body, shine = ('d', 's') if style == 0 else ('s', 'W')
    yy, xx = np.mgrid[0:11, 0:14]
    disc = (xx - 6.5) ** 2 + (yy - 5) ** 2 <= 16
    pic.fill(disc, body)
    pic.fill(disc & ((xx - 5.5) ** 2 + (yy - 3.5) ** 2 <= 4) & ((xx - 6.5) ** 2 + (yy - 5) ** 2 > 9), shine)
    pips = [(6, 7), (8, 5), (4, 5), (6, 3)]
    lit = 'Y' if style == 0 else 'W'
    for i, (x, y) in enumerate(pips):
        pic.box(x, y, 2, 1, lit if i == which else ('s' if style == 0 else 'd'))
    pic.outline()
    return pic


LETTER = {'L': ['W..', 'W..', 'W..', 'WWW'], 'R': ['WW.', 'W.W', 'WW.', 'W.W']}


def shoulder(side, trigger, style):
    pic = Picture(14, 11)
    fill, mark = ('d', 'W') if style == 0 else ('s', 'k')
    if trigger:
        pic.box(3, 2, 8, 7, fill)
        pic.box(4, 2, 6, 1, 's' if style == 0 else 'W')
    else:
        pic.box(2, 3, 10, 5, fill)
        pic.box(3, 3, 8, 1, 's' if style == 0 else 'W')
    pic.stamp('\n'.join(r.replace('W', mark) for r in LETTER[side]), 6, 4)
    pic.outline()
    return pic


def sprites():
    yield Sprite('spr_button_arrows', [arrow(t) for t in (0, 2, 3, 1)], rate=1)
    for i in range(4):
        yield Sprite(f'spr_gamepad_{i + 1}', [face(i, s) for s in (0, 1)], rate=1)
    for name, side, trigger in (('lb', 'L', False), ('rb', 'R', False), ('lt', 'L', True), ('rt', 'R', True)):
        yield Sprite(f'spr_gamepad_{name}', [shoulder(side, trigger, s) for s in (0, 1)], rate=1)
    # Each colour falls one step darker a row: towards its dark twin, then grey, then black.
    yield Palette('spr_darken_palette', 'kbgcrmnsdBGCRMYW',
                  ['kkkbkrrdkbgcrmns', 'kkkkkkkkkkkbkrrd', 'kkkkkkkkkkkkkkkd'])
