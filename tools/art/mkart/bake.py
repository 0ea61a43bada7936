"""Bakes one painting source into an indexed PNG sheet and its JSON description.

A source is a Python file that defines sprites(), returning the Sprite and Palette values it makes.
Faults come out as SourceError (file:line: reason), and nothing is written unless all is well.
"""
import importlib.util
import json
import os
import sys
import traceback
import zlib

import numpy as np
from PIL import Image

from .paint import CLEAR, RGB
from .sprite import Sprite, SourceError

SHEET_WIDTH = 1024


def _blame(source, error):
    """The innermost line of the source in the error's traceback, else the innermost line at all."""
    if isinstance(error, SyntaxError) and error.filename and os.path.abspath(error.filename) == os.path.abspath(source):
        return (source, error.lineno or 0)
    frames = traceback.extract_tb(error.__traceback__)
    mine = [f for f in frames if os.path.abspath(f.filename) == os.path.abspath(source)]
    f = (mine or frames or [None])[-1]
    return (source, f.lineno) if f and mine else ((f.filename, f.lineno) if f else (source, 0))


def load(source):
    """Runs a source and returns its checked sprites."""
    name = 'mkart_source_' + format(zlib.crc32(os.path.abspath(source).encode()), '08x')
    try:
        spec = importlib.util.spec_from_file_location(name, source)
        if spec is None:
            raise SourceError((source, 0), 'not a Python source')
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        if not callable(getattr(module, 'sprites', None)):
            raise SourceError((source, 1), 'defines no sprites() function')
        made = list(module.sprites())
    except SourceError:
        raise
    except FileNotFoundError as e:
        raise SourceError((source, 0), f'cannot read: {e.strerror}') from None
    except Exception as e:  # noqa: BLE001 - any fault of the source stops its bake
        reason = e.msg if isinstance(e, SyntaxError) else f'{type(e).__name__}: {e}'
        raise SourceError(_blame(source, e), reason) from None
    if not made:
        raise SourceError((source, 1), 'sprites() made no sprites')
    seen = {}
    for s in made:
        if not isinstance(s, Sprite):
            raise SourceError((source, 1), f'sprites() gave a {type(s).__name__}, not a Sprite')
        s.check()
        if s.name in seen:
            s.fail(f'the name is taken already, at line {seen[s.name].where[1]}')
        seen[s.name] = s
    return made


class Baked:
    """A sprite made ready for the sheet: frames cut to what they show, origin and box in local pixels."""

    def __init__(self, sprite):
        self.sprite = sprite
        stack = np.stack([f.px for f in sprite.frames])
        ox, oy = sprite.frames[0].origin
        if sprite.bleed:
            x0, y0 = 0, 0
            x1, y1 = stack.shape[2], stack.shape[1]
        else:
            solid = (stack != CLEAR).any(0)
            ys, xs = np.nonzero(solid)
            x0, y0, x1, y1 = xs.min() - 1, ys.min() - 1, xs.max() + 2, ys.max() + 2
            if sprite.box is not None:
                l, t, r, b = sprite.box
                x0, y0, x1, y1 = min(x0, l + ox), min(y0, t + oy), max(x1, r + ox), max(y1, b + oy)
        pad = ((0, 0), (max(0, -y0), max(0, y1 - stack.shape[1])), (max(0, -x0), max(0, x1 - stack.shape[2])))
        stack = np.pad(stack, pad, constant_values=CLEAR)
        sx, sy = x0 + pad[2][0], y0 + pad[1][0]
        self.frames = stack[:, sy:sy + (y1 - y0), sx:sx + (x1 - x0)]
        self.origin = (int(ox - x0), int(oy - y0))
        if sprite.box is None:
            ys, xs = np.nonzero((self.frames != CLEAR).any(0))
            self.box = (int(xs.min()), int(ys.min()), int(xs.max()) + 1, int(ys.max()) + 1)
        else:
            l, t, r, b = sprite.box
            self.box = (int(l + self.origin[0]), int(t + self.origin[1]), int(r + self.origin[0]), int(b + self.origin[1]))
        self.height, self.width = self.frames.shape[1:]
        self.at = []

    def entry(self):
        s = self.sprite
        e = {'name': s.name, 'width': int(self.width), 'height': int(self.height), 'origin': list(self.origin),
             'box': list(self.box), 'mask': s.mask, 'rate': s.rate, 'frames': [list(p) for p in self.at]}
        if s.palette:
            e['palette'] = True
        if s.bleed:
            e['bleed'] = True
        return e


def pack(baked):
    """Shelves, left to right and top to bottom, in the order of the source. Returns the sheet size."""
    width = max([SHEET_WIDTH] + [b.width for b in baked])
    x = y = shelf = 0
    for b in baked:
        for _ in b.frames:
            if x + b.width > width:
                x, y, shelf = 0, y + shelf, 0
            b.at.append((x, y))
            x, shelf = x + b.width, max(shelf, b.height)
    used = max(px + b.width for b in baked for px, _ in b.at)
    return used, y + shelf


def sheet(baked):
    w, h = pack(baked)
    px = np.full((h, w), CLEAR, np.uint8)
    for b in baked:
        for f, (x, y) in zip(b.frames, b.at):
            px[y:y + b.height, x:x + b.width] = f
    image = Image.fromarray(px, 'P')
    image.putpalette(bytes.fromhex(''.join(RGB)) + bytes(3 * 240))
    return image


def _replace_all(pairs):
    for tmp, final in pairs:
        os.replace(tmp, final)


def bake(source, outdir):
    stem = os.path.splitext(os.path.basename(source))[0]
    png, meta = os.path.join(outdir, stem + '.png'), os.path.join(outdir, stem + '.json')
    try:
        baked = [Baked(s) for s in load(source)]
    except SourceError:
        for stale in (png, meta):  # a sheet that no longer matches its source must not linger
            if os.path.exists(stale):
                os.remove(stale)
        raise
    image = sheet(baked)
    doc = {'image': stem + '.png', 'sprites': [b.entry() for b in baked]}
    text = '{"image": %s, "sprites": [\n%s\n]}\n' % (json.dumps(doc['image']), ',\n'.join(json.dumps(e) for e in doc['sprites']))
    os.makedirs(outdir, exist_ok=True)
    tmp_png, tmp_meta = png + f'.{os.getpid()}.tmp', meta + f'.{os.getpid()}.tmp'
    try:
        image.save(tmp_png, format='PNG', transparency=CLEAR, optimize=True)
        with open(tmp_meta, 'w', encoding='utf-8') as f:
            f.write(text)
        _replace_all([(tmp_png, png), (tmp_meta, meta)])
    finally:
        for tmp in (tmp_png, tmp_meta):
            if os.path.exists(tmp):
                os.remove(tmp)
    return baked


def main(argv):
    if len(argv) != 3:
        print('usage: bake.py SOURCE OUTDIR', file=sys.stderr)
        return 2
    try:
        bake(argv[1], argv[2])
    except SourceError as e:
        print(e, file=sys.stderr)
        return 1
    return 0
