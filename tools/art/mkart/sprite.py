"""What a source file hands to the baker: named animations of pictures, and palette sprites."""
import os
import re
import sys

import numpy as np

from .paint import CLEAR, Picture, ink

MASKS = ('box', 'ellipse', 'precise')
NAME = re.compile(r'spr_[a-z0-9_]+$')
_LIBRARY = os.path.dirname(os.path.abspath(__file__))


class SourceError(Exception):
    """A fault in a source, with the file and line to blame."""

    def __init__(self, where, reason):
        super().__init__(reason)
        self.where, self.reason = where, reason

    def __str__(self):
        return f'{self.where[0]}:{self.where[1]}: {self.reason}'


def caller():
    """The innermost frame outside this library: the source line that made the sprite."""
    frame = sys._getframe(1)
    while frame and os.path.dirname(os.path.abspath(frame.f_code.co_filename)) == _LIBRARY:
        frame = frame.f_back
    return (frame.f_code.co_filename, frame.f_lineno) if frame else ('?', 0)


class Sprite:
    """An animation: frames painted on one canvas size with one origin.

    box is (left, top, right, bottom) relative to the origin, right and bottom exclusive; by default the
    box hugs the opaque pixels of all frames. bleed=True says the picture is meant to fill its canvas
    (tiles, masks), so it is neither trimmed nor checked for being cut off.
    """

    def __init__(self, name, frames, box=None, mask='box', rate=10, bleed=False):
        self.where = caller()
        self.name, self.frames, self.box, self.mask, self.rate, self.bleed = name, list(frames), box, mask, rate, bleed
        self.palette = False

    def fail(self, reason):
        raise SourceError(self.where, f'{self.name}: {reason}')

    def check(self):
        if not isinstance(self.name, str) or not NAME.match(self.name):
            self.fail('a sprite name is spr_ followed by lower-case letters, digits and underscores')
        if not self.frames:
            self.fail('no frames')
        for i, f in enumerate(self.frames):
            if not isinstance(f, Picture):
                self.fail(f'frame {i} is a {type(f).__name__}, not a Picture')
            if f.size != self.frames[0].size or f.origin != self.frames[0].origin:
                self.fail(f'frame {i} is {f.size} with origin {f.origin}, frame 0 {self.frames[0].size} with origin {self.frames[0].origin}')
        if self.mask not in MASKS:
            self.fail(f'mask {self.mask!r} is none of {", ".join(MASKS)}')
        if not isinstance(self.rate, (int, float)) or not self.rate > 0:
            self.fail(f'rate {self.rate!r} is not a positive number of frames a second')
        stack = np.stack([f.px for f in self.frames])
        stray = ~np.isin(stack, np.arange(16)) & (stack != CLEAR)
        if stray.any():
            i, y, x = (int(v) for v in np.argwhere(stray)[0])
            self.fail(f'frame {i} pixel ({x}, {y}) is colour {stack[i, y, x]}, not one of the 16')
        solid = stack != CLEAR
        if not solid.any():
            self.fail('every frame is empty')
        if not self.bleed:
            edges = solid[:, 0, :].any(1) | solid[:, -1, :].any(1) | solid[:, :, 0].any(1) | solid[:, :, -1].any(1)
            if edges.any():
                i = int(np.argmax(edges))
                self.fail(f'frame {i} is cut off by its {self.frames[0].size[0]}x{self.frames[0].size[1]} canvas; paint on a larger one')
        if self.box is not None:
            l, t, r, b = self.box
            if not (l < r and t < b):
                self.fail(f'box {self.box} is empty (right and bottom are the first pixels outside)')


class Palette(Sprite):
    """Colour swaps for the palette-swap kit: rows[p - 1] maps source letters to palette row p's letters,
    as one string each of equal length, 'rR' -> 'bB'. Column 0 of the image lists the source colours."""

    def __init__(self, name, sources, rows):
        where = caller()
        for r, row in enumerate(rows):
            if len(row) != len(sources):
                raise SourceError(where, f'{name}: palette row {r + 1} has {len(row)} colours for {len(sources)} sources')
        if len(set(sources)) != len(sources):
            raise SourceError(where, f'{name}: a source colour is listed twice in {sources!r}')
        pic = Picture(len(rows) + 1, len(sources))
        try:
            for j, c in enumerate(sources):
                pic.px[j, 0] = ink(c)
                for p, row in enumerate(rows):
                    pic.px[j, p + 1] = ink(row[j])
        except ValueError as e:
            raise SourceError(where, f'{name}: {e}') from None
        super().__init__(name, [pic], mask='box', rate=1, bleed=True)
        self.where = where
        self.palette = True
