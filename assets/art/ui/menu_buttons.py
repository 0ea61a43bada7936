"""The menu buttons' highlight plates (four widths, drawn behind a label whose top centre is the button's
point) and the glyphs of the pad's four face buttons in the two icon styles."""
from mkart import Picture, Sprite


def plate(width):
    p = Picture(width + 4, 18, (width // 2 + 2, 3))
    left, right = -width // 2, width // 2
    p.cloth([(left + 4, -1), (right - 4, -1), (right, 6), (right - 4, 13), (left + 4, 13), (left, 6)], 'sWW')
    p.line((left + 5, 12), (right - 5, 12), 's')
    for x in (left + 3, right - 3):
        p.stamp('.R.\nRrR\n.R.', x - 1, 5)
    return p.outline()


# Face buttons 1 to 4: bottom, right, left, top of the diamond.
PLACES = {1: (0, 3), 2: (3, 0), 3: (-3, 0), 4: (0, -3)}
NUMERALS = {1: '.W.\nWW.\n.W.\n.W.\nWWW', 2: 'WW.\n..W\n.W.\nW..\nWWW', 3: 'WW.\n..W\n.W.\n..W\nWW.',
            4: 'W.W\nW.W\nWWW\n..W\n..W'}


def sprites():
    for k, width in ((1, 150), (2, 136), (3, 96), (4, 72)):
        yield Sprite(f'spr_menu_button_bg{k}', [plate(width)])
    # The pad's face-button icons are the prompts' own (assets/art/core/prompts.py).
