"""A contact sheet: every sprite of a source enlarged, labelled, with its origin and box drawn."""
import re

import numpy as np
from PIL import Image, ImageDraw

from .bake import Baked, load
from .paint import CLEAR, RGB

BACKDROP = (24, 20, 48)    # dark, so that both light and dark figures read
CANVAS = (44, 40, 72)      # the sprite's canvas, a shade lighter than the sheet
BOX = (0, 255, 96)
ORIGIN = (255, 64, 255)
TEXT = (230, 230, 230)
LABEL = 14
GAP = 6


def _rgb(frame, zoom):
    colours = np.zeros((256, 3), np.uint8)
    colours[:16] = [tuple(bytes.fromhex(c)) for c in RGB]
    colours[CLEAR] = CANVAS
    return Image.fromarray(colours[frame].repeat(zoom, 0).repeat(zoom, 1), 'RGB')


def contact(source, zoom=4, width=1600, only=None):
    """only: a regular expression; the sheet shows just the sprites whose names it finds."""
    baked = [Baked(s) for s in load(source) if not only or re.search(only, s.name)]
    if not baked:
        raise ValueError(f'no sprite matches {only!r}')
    rows, y = [], GAP
    for b in baked:  # lay out: a label line, then the frames, wrapping at the sheet's width
        fw, fh = b.width * zoom, b.height * zoom
        per_line = max(1, (width - GAP) // (fw + GAP))
        lines = -(-len(b.frames) // per_line)
        rows.append((b, y, per_line))
        y += LABEL + lines * (fh + LABEL + GAP) + GAP
    sheet = Image.new('RGB', (width, y), BACKDROP)
    draw = ImageDraw.Draw(sheet)
    for b, top, per_line in rows:
        s = b.sprite
        kind = 'palette' if s.palette else f'{s.mask} mask, {s.rate:g} fps'
        l, t, r, bt = b.box
        draw.text((GAP, top), f'{s.name}   {b.width}x{b.height}, {len(b.frames)} frames, {kind}, origin {b.origin}, '
                  f'box {r - l}x{bt - t} at ({l - b.origin[0]}, {t - b.origin[1]})', fill=TEXT)
        fw, fh = b.width * zoom, b.height * zoom
        for i, frame in enumerate(b.frames):
            x = GAP + (i % per_line) * (fw + GAP)
            y = top + LABEL + (i // per_line) * (fh + LABEL + GAP)
            sheet.paste(_rgb(frame, zoom), (x, y))
            if not s.palette:
                draw.rectangle((x + l * zoom, y + t * zoom, x + r * zoom - 1, y + bt * zoom - 1), outline=BOX)
                ox, oy = x + b.origin[0] * zoom + zoom // 2, y + b.origin[1] * zoom + zoom // 2
                draw.line((ox - 2 * zoom, oy, ox + 2 * zoom, oy), fill=ORIGIN)
                draw.line((ox, oy - 2 * zoom, ox, oy + 2 * zoom), fill=ORIGIN)
            draw.text((x, y + fh + 1), str(i), fill=TEXT)
    return sheet
