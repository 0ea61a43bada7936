#!/usr/bin/env python3
"""Bakes one of the game's fonts into a glyph atlas of the characters the game shows.

    bake.py --list                          the names of every font, one a line
    bake.py FONT OUT_DIR TEXT_FILE...       writes OUT_DIR/FONT.png and OUT_DIR/FONT.json

The atlas is an indexed PNG: ink is index 15 (white), the rest index 255 (transparent). The json reads
{"name", "line_height", "ascent", "glyphs": {"<code point>": [x, y, w, h, xoffset, yoffset, advance]}}:
the glyph's box in the atlas; xoffset from the pen to the box's left, yoffset from the top of the line to
the box's top (the baseline lies `ascent` rows below the line's top); advance, what the pen moves on.

A font holds printable ASCII, Latin-1, Latin Extended-A and basic Cyrillic, plus every character of the
text files that its script serves: the alphabetic fonts all non-East-Asian characters of every file, the
Korean, Japanese and Chinese fonts every character of the files written in their script. A character that a
font must show and its faces lack stops the bake at the text file's line.
"""
import json
import os
import sys
import unicodedata

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', 'sound'))
import lettering  # noqa: E402
import pcf  # noqa: E402
from bakelib import Outputs, SourceError, fail, remove_quietly  # noqa: E402

FONT_DIR = '/usr/share/fonts/X11/misc'
FACES = {  # Debian's bitmap faces: efont-unicode (Latin, Cyrillic, Korean, Japanese) and WenQuanYi (Chinese)
    'h10': 'h10.pcf.gz', 'h12': 'h12.pcf.gz', 'h14': 'h14.pcf.gz', 'h16': 'h16.pcf.gz', 'h24': 'h24.pcf.gz',
    'b10': 'b10.pcf.gz', 'b12': 'b12.pcf.gz', 'b16': 'b16.pcf.gz',
    'wqy12': 'wenquanyi_9pt.pcf', 'wqy13': 'wenquanyi_13px.pcf', 'wqy16': 'wenquanyi_12pt.pcf',
}
# Where a face lacks a character, the next face of its chain may have it (same size, same baseline).
CHAIN = {'h10': ['b10'], 'h12': ['b12'], 'h14': ['h16'], 'h16': ['b16'], 'h24': [],
         'b10': ['h10'], 'b12': ['h12'], 'b16': ['h16'],
         'wqy12': ['b12', 'h12'], 'wqy13': ['b12', 'h12'], 'wqy16': ['b16', 'h16']}

# name: (face, style, script, spacing). style plain | bold | nib (heading letters) | digits | small_digits.
# Alphabetic fonts are trimmed to proportional widths; East Asian ones keep their cells.
FONTS = {
    'fnt_heading':        ('h16', 'nib', 'alpha', 1),     # large headings: mission names, screen titles
    'fnt_menu':           ('h12', 'bold', 'alpha', 1),    # main-menu buttons, options headings
    'fnt_label':          ('h12', 'plain', 'alpha', 1),   # button labels, option values, window headings
    'fnt_body':           ('h12', 'plain', 'alpha', 1),   # body text: Ukrainian and the Latin languages
    'fnt_body_en':        ('h12', 'plain', 'alpha', 1),   # body text: English and Russian
    'fnt_small':          ('h10', 'plain', 'alpha', 1),   # small labels, prompts, selector class lines
    'fnt_small_en':       ('h10', 'plain', 'alpha', 1),   # selector class lines, English and Russian
    'fnt_hero':           ('h12', 'bold', 'alpha', 1),    # the hero's name on the selector
    'fnt_hero_en':        ('h12', 'bold', 'alpha', 1),    # the same, English and Russian
    'fnt_boss_name':      ('h24', 'nib', 'alpha', 2),     # the boss banner
    'fnt_caption':        ('h14', 'nib', 'alpha', 1),     # boss slain, large captions
    'fnt_zh_hans_small':  ('wqy12', 'plain', 'han', 0),
    'fnt_zh_hans_body':   ('wqy13', 'plain', 'han', 0),
    'fnt_zh_hans_heading': ('wqy16', 'plain', 'han', 0),
    'fnt_zh_hans_boss':   ('wqy16', 'bold', 'han', 0),
    'fnt_zh_hant_small':  ('wqy12', 'plain', 'han', 0),
    'fnt_zh_hant_body':   ('wqy13', 'plain', 'han', 0),
    'fnt_zh_hant_heading': ('wqy16', 'plain', 'han', 0),
    'fnt_zh_hant_boss':   ('wqy16', 'bold', 'han', 0),
    'fnt_ko_body':        ('b12', 'plain', 'hangul', 0),
    'fnt_ko_heading':     ('b12', 'plain', 'hangul', 0),  # a 12-px syllable made bolder closes up into a blot
    'fnt_ko_caption':     ('b16', 'plain', 'hangul', 0),
    'fnt_ko_boss':        ('b16', 'bold', 'hangul', 0),
    'fnt_ja_body':        ('b12', 'plain', 'kana', 0),
    'fnt_ja_heading':     ('b16', 'plain', 'kana', 0),
    'fnt_ja_boss':        ('b16', 'bold', 'kana', 0),
    # fonts that are the same in every language
    'fnt_score':          (None, 'digits', 'none', 1),    # HUD and counter figures
    'fnt_percent':        (None, 'digits', 'none', 1),    # completion percentage on a save slot
    'fnt_timer':          (None, 'small_digits', 'none', 1),  # hit points over the target dummy
    'fnt_keycap':         ('h10', 'plain', 'ascii', 1),   # key names on key caps
    'fnt_version':        ('h10', 'plain', 'ascii', 1),   # the main menu's version line
}

BASE = [c for c in range(0x20, 0x7f)] + list(range(0xa0, 0x180)) + list(range(0x400, 0x460))
SPACE_ADVANCE = {'h10': 3, 'h12': 3, 'h14': 4, 'h16': 4, 'h24': 6}


def east_asian(c):
    return (0x1100 <= c <= 0x11ff or 0x2e80 <= c <= 0x9fff or 0xa960 <= c <= 0xa97f or 0xac00 <= c <= 0xd7ff
            or 0xf900 <= c <= 0xfaff or 0xfe30 <= c <= 0xfe4f or 0xff00 <= c <= 0xffef or c >= 0x20000)


def script_of(text):
    """Which East Asian script a text file is written in, if any."""
    codes = [ord(ch) for ch in text]
    if any(0xac00 <= c <= 0xd7a3 or 0x1100 <= c <= 0x11ff for c in codes):
        return 'hangul'
    if any(0x3040 <= c <= 0x30ff for c in codes):
        return 'kana'
    if any(0x4e00 <= c <= 0x9fff for c in codes):
        return 'han'
    return 'alpha'


def read_text(path):
    """The file's text, or a fault at the line of its first byte that is not UTF-8."""
    with open(path, 'rb') as f:
        raw = f.read()
    try:
        return raw.decode('utf-8')
    except UnicodeDecodeError as e:
        line = raw[:e.start].count(b'\n') + 1
        raise SourceError(path, line, f'byte 0x{raw[e.start]:02x} is not UTF-8 (the texts are UTF-8)')


def wanted(script, texts):
    """Code points the font must hold, each with where it was first seen (None for the base set)."""
    need = {} if script in ('none',) else {c: None for c in (range(0x20, 0x7f) if script == 'ascii' else BASE)}
    if script in ('none', 'ascii'):
        return need
    for path, text in texts:
        file_script = script_of(text)
        for number, line in enumerate(text.splitlines(), 1):
            for ch in line:
                c = ord(ch)
                if unicodedata.category(ch) in ('Cc', 'Cf', 'Zl', 'Zp') or c in need:
                    continue
                if script == 'alpha' and not east_asian(c):
                    need[c] = (path, number)
                elif script == file_script:
                    need[c] = (path, number)
    return need


_faces = {}


def face(key):
    if key not in _faces:
        _faces[key] = pcf.Face(os.path.join(FONT_DIR, FACES[key]))
    return _faces[key]


def source_glyph(key, c):
    for k in [key] + CHAIN[key]:
        g = face(k).glyphs.get(c)
        if g is not None and (g.bitmap.any() or unicodedata.category(chr(c)).startswith('Z')):
            return g
    return None


def styled(bitmap, style):
    if style == 'bold':
        return lettering.embolden(bitmap)
    if style == 'nib':
        return lettering.nib(bitmap)
    return bitmap


def glyphs_from_face(key, style, need, proportional, spacing):
    """(code, bitmap, xoffset, top, advance) with top measured from the baseline up; and the missing codes."""
    out, missing = [], []
    for c in sorted(need):
        g = source_glyph(key, c)
        if g is None:
            missing.append(c)
            continue
        bm = styled(g.bitmap, style)
        extra = bm.shape[1] - g.bitmap.shape[1]
        cols = np.nonzero(bm.any(axis=0))[0]
        rows = np.nonzero(bm.any(axis=1))[0]
        if not len(cols):  # a space: no pixels, only an advance
            adv = SPACE_ADVANCE.get(key, g.advance) if proportional and c != 0x3000 else g.advance
            out.append((c, np.zeros((0, 0), bool), 0, 0, adv))
            continue
        crop = bm[rows[0]:rows[-1] + 1, cols[0]:cols[-1] + 1]
        top = g.ascent - rows[0]
        if proportional:
            out.append((c, crop, 0, top, crop.shape[1] + spacing))
        else:
            out.append((c, crop, g.left + cols[0], top, g.advance + extra + spacing))
    return out, missing


def glyphs_drawn(style):
    table = lettering.DIGITS if style == 'digits' else lettering.SMALL
    height = len(next(iter(table.values())))
    out = []
    for ch, rows in table.items():
        bm = lettering.from_rows(rows)
        cols = np.nonzero(bm.any(axis=0))[0]
        rows_ = np.nonzero(bm.any(axis=1))[0]
        crop = bm[rows_[0]:rows_[-1] + 1, cols[0]:cols[-1] + 1]
        # figures keep one width, so counters do not jitter as they change
        out.append((ord(ch), crop, int(cols[0]), height - rows_[0] - (1 if style == 'digits' else 0), bm.shape[1] + 1))
    out.append((0x20, np.zeros((0, 0), bool), 0, 0, len(table['0'][0]) + 1))
    ascent = height - (1 if style == 'digits' else 0)
    return out, ascent, height + 1


def pack(glyphs):
    """Shelf packing, tallest first, one pixel apart; the atlas width a power of two."""
    area = sum((g[1].shape[0] + 1) * (g[1].shape[1] + 1) for g in glyphs)
    width = 64
    while width * width < area * 1.3:
        width *= 2
    order = sorted(glyphs, key=lambda g: (-g[1].shape[0], g[0]))
    x = y = shelf = 0
    places = {}
    for c, bm, *_ in order:
        h, w = bm.shape
        if x + w > width:
            x, y, shelf = 0, y + shelf + 1, 0
        places[c] = (x, y)
        x += w + 1
        shelf = max(shelf, h)
    height = max(1, y + shelf)
    img = np.full((height, width), 255, np.uint8)
    for c, bm, *_ in glyphs:
        px, py = places[c]
        h, w = bm.shape
        if h and w:
            img[py:py + h, px:px + w][bm] = 15
    return img, places


EGA = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
       0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]


def save_png(img, path):
    im = Image.fromarray(img, 'P')
    pal = []
    for i in range(256):
        v = EGA[i] if i < 16 else 0
        pal += [v >> 16, (v >> 8) & 255, v & 255]
    im.putpalette(pal)
    im.save(path, format='PNG', transparency=255, optimize=False)


def bake(name, out_dir, text_paths):
    key, style, script, spacing = FONTS[name]
    texts = [(p, read_text(p)) for p in text_paths]
    if style in ('digits', 'small_digits'):
        glyphs, ascent, line_height = glyphs_drawn(style)
    else:
        need = wanted(script, texts)
        glyphs, missing = glyphs_from_face(key, style, need, script in ('alpha', 'ascii'), spacing)
        for c in missing:
            if need[c] is not None:
                path, line = need[c]
                raise SourceError(path, line, f'{name} has no glyph for U+{c:04X} {chr(c)!r} '
                                              f'({unicodedata.name(chr(c), "unnamed")}) in its faces')
        f = face(key)
        pad = 2 if style == 'nib' else 0  # feet and flags reach past the plain face
        ascent = f.ascent + (1 if style == 'nib' else 0)
        line_height = f.ascent + f.descent + pad
        # Some faces draw a few glyphs above their own ascent: the line grows to hold them.
        above = max((top - ascent for c, bm, xoff, top, adv in glyphs if bm.size), default=0)
        if above > 0:
            ascent += above
            line_height += above
    img, places = pack(glyphs)
    table = {}
    for c, bm, xoff, top, adv in glyphs:
        x, y = places[c]
        table[str(c)] = [x, y, int(bm.shape[1]), int(bm.shape[0]), int(xoff), int(ascent - top) if bm.size else 0,
                         int(adv)]
    outputs = Outputs()
    try:
        png = outputs.path(os.path.join(out_dir, f'{name}.png'))
        save_png(img, png)
        outputs.write_json(os.path.join(out_dir, f'{name}.json'), {
            'name': name, 'line_height': int(line_height), 'ascent': int(ascent), 'glyphs': table})
        outputs.commit()
    finally:
        outputs.abandon()


def main():
    args = sys.argv[1:]
    if args == ['--list']:
        print('\n'.join(FONTS))
        return
    if len(args) < 2 or args[0] not in FONTS:
        fail(__doc__.strip())
    name, out_dir, text_paths = args[0], args[1], args[2:]
    os.makedirs(out_dir, exist_ok=True)
    try:
        bake(name, out_dir, text_paths)
    except BaseException as e:
        remove_quietly(os.path.join(out_dir, f'{name}.png'), os.path.join(out_dir, f'{name}.json'))
        if isinstance(e, SourceError):
            fail(str(e))
        raise


if __name__ == '__main__':
    main()
