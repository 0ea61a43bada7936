"""Where a kind's feet are: the one source of a monster's height is its own sprite, as its art drew it.

A kind's usual sprite is the one its constructor sets (`imp::imp() { sprite = spr_imp_walk; }`); the baked sheet
that holds that sprite gives its box, and the box's bottom below the origin is where the kind stands. A spawn
marker (`imp_appear0`) stands for the kind it makes. The room sources place walkers with `Room.stand`, and the
room check reads the same heights."""
import glob
import json
import os
import re

from .bakery import ROOT
from .errors import fail

SRC = os.path.join(ROOT, 'src')
sprite_dir = None   # the baked sheets, set by the baker and the checker
read_sheets = set()  # the sheets a bake read, for its depfile

_ctor, _sheets, _heights = {}, None, {}


def kind_of(cls):
    """The kind a class stands for: a spawn marker's kind, or the class itself."""
    return re.sub(r'_appear\d$', '', cls)


def _constructor_sprite(kind):
    if kind not in _ctor:
        found = None
        own = re.compile(r'\b' + re.escape(kind) + r'::' + re.escape(kind) + r'\(\)\s*\{[^}]*?\bsprite\s*=\s*(\w+)')
        inline = re.compile(r'\b' + re.escape(kind) + r'\(\)\s*\{[^}]*?\bsprite\s*=\s*(\w+)')
        for path in glob.glob(os.path.join(SRC, '**', '*.[ch]pp'), recursive=True):
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
            if kind not in text:
                continue
            m = own.search(text) or inline.search(text)
            if m:
                name = m.group(1)
                decl = re.search(r'\brt::Sprite\s+' + re.escape(name) + r'\s*\{\s*"(\w+)"', text)
                found = decl.group(1) if decl else name
                break
        _ctor[kind] = found
    return _ctor[kind]


def _sheet_of(sprite):
    global _sheets
    if _sheets is None:
        _sheets = {}
        for path in glob.glob(os.path.join(sprite_dir or '', '*.json')):
            with open(path, encoding='utf-8') as f:
                try:
                    doc = json.load(f)
                except ValueError:
                    continue
            for s in doc.get('sprites', []):
                _sheets[s['name']] = (path, s)
    return _sheets.get(sprite)


def frame_count(sprite):
    """How many frames the baked sprite `sprite` has; None when it is not known."""
    found = _sheet_of(sprite)
    return len(found[1]['frames']) if found else None


def feet_below_origin(cls):
    """How far below its origin the kind of `cls` has its feet; None when its sprite is not known."""
    kind = kind_of(cls)
    if kind not in _heights:
        sprite = _constructor_sprite(kind)
        found = _sheet_of(sprite) if sprite else None
        if found:
            path, s = found
            read_sheets.add(os.path.realpath(path))
            _heights[kind] = s['box'][3] - s['origin'][1]
        else:
            _heights[kind] = None
    return _heights[kind]


def standing_y(cls, feet):
    """The origin's y that puts the feet of `cls` on the floor line `feet`."""
    h = feet_below_origin(cls)
    if h is None:
        fail(f'{cls} has no sprite of its own to stand by (its constructor sets none, or its sheet is not baked)')
    return feet - h
