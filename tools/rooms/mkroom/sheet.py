"""Writes sprites in the game's art format: an indexed PNG sheet and a JSON list of its sprites."""
import io
import json
import os

import numpy as np
from PIL import Image

from mkart import CLEAR, RGB


class Sprite:
    """Frames of one size; origin and box [l, t, r, b) are in frame pixels."""

    def __init__(self, name, frames, origin=(0, 0), box=None, rate=0):
        frames = [np.asarray(f.px if hasattr(f, 'px') else f, np.uint8) for f in frames]
        if not frames or any(f.shape != frames[0].shape for f in frames):
            raise ValueError(f'{name}: frames must exist and share one size')
        self.name, self.frames, self.origin, self.rate = name, frames, tuple(origin), rate
        h, w = frames[0].shape
        self.width, self.height = w, h
        self.box = list(box) if box is not None else [0, 0, w, h]


def write_atomic(path, data):
    """Writes the whole file or nothing: a half-written output never stands."""
    os.makedirs(os.path.dirname(path) or '.', exist_ok=True)
    tmp = f'{path}.tmp{os.getpid()}'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def png_bytes(px):
    image = Image.fromarray(np.ascontiguousarray(px), 'P')
    palette = bytes.fromhex(''.join(RGB)) + bytes(3 * (256 - len(RGB)))
    image.putpalette(palette)
    out = io.BytesIO()
    image.save(out, 'PNG', transparency=CLEAR, optimize=True)
    return out.getvalue()


def pack(sprites, max_width=1024):
    """Places every frame on a sheet, one sprite per shelf (wrapping long ones), and returns the sheet."""
    places, x, y, shelf, width = [], 0, 0, 0, 0
    for s in sprites:
        spots = []
        if x:  # every sprite starts on a shelf of its own
            x, y, shelf = 0, y + shelf, 0
        for _ in s.frames:
            if x + s.width > max_width and x:
                x, y, shelf = 0, y + shelf, 0
            spots.append((x, y))
            x += s.width
            shelf = max(shelf, s.height)
            width = max(width, x)
        places.append(spots)
    height = y + shelf
    sheet = np.full((max(height, 1), max(width, 1)), CLEAR, np.uint8)
    for s, spots in zip(sprites, places):
        for frame, (fx, fy) in zip(s.frames, spots):
            sheet[fy:fy + s.height, fx:fx + s.width] = frame
    return sheet, places


def write_sheet(outdir, stem, sprites):
    """${data}/sprites/<stem>.png and <stem>.json; returns the two paths."""
    sheet, places = pack(sprites)
    doc = {'image': f'{stem}.png', 'sprites': [
        {'name': s.name, 'width': s.width, 'height': s.height, 'origin': list(s.origin), 'box': s.box,
         'mask': 'box', 'rate': s.rate, 'frames': [list(p) for p in spots],
         'bleed': True}  # tiles, backdrops and dressing are cut to fit their canvas
        for s, spots in zip(sprites, places)]}
    png, js = os.path.join(outdir, f'{stem}.png'), os.path.join(outdir, f'{stem}.json')
    write_atomic(png, png_bytes(sheet))
    write_atomic(js, (json.dumps(doc, indent=1) + '\n').encode())
    return png, js
