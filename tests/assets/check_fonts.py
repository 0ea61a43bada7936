#!/usr/bin/env python3
"""Every baked font: an indexed atlas of ink 15 on transparent 255 whose glyph boxes hold ink and fit; the
character sets every font must hold; and every character of the text files in the fonts of its script.

    check_fonts.py FONT_DIR [TEXT_FILE...]
"""
import json
import os
import sys

import numpy as np
from PIL import Image

ALPHABETIC = ['fnt_heading', 'fnt_menu', 'fnt_label', 'fnt_body', 'fnt_body_en', 'fnt_small', 'fnt_small_en',
              'fnt_hero', 'fnt_hero_en', 'fnt_boss_name', 'fnt_caption']
BY_SCRIPT = {
    'hangul': ['fnt_ko_body', 'fnt_ko_heading', 'fnt_ko_caption', 'fnt_ko_boss'],
    'kana': ['fnt_ja_body', 'fnt_ja_heading', 'fnt_ja_boss'],
    'han': [f'fnt_zh_{v}_{r}' for v in ('hans', 'hant') for r in ('small', 'body', 'heading', 'boss')],
}
FIXED = ['fnt_score', 'fnt_percent', 'fnt_timer', 'fnt_keycap', 'fnt_version']
ALWAYS = [chr(c) for c in list(range(0x21, 0x7f)) + list(range(0xc0, 0x180)) + list(range(0x410, 0x450))]


def script(text):
    if any('\uac00' <= ch <= '\ud7a3' for ch in text):
        return 'hangul'
    if any('\u3040' <= ch <= '\u30ff' for ch in text):
        return 'kana'
    if any('\u4e00' <= ch <= '\u9fff' for ch in text):
        return 'han'
    return None


def east_asian(ch):
    c = ord(ch)
    return 0x1100 <= c <= 0x11ff or 0x2e80 <= c <= 0x9fff or 0xac00 <= c <= 0xd7ff or 0xf900 <= c <= 0xfaff \
        or 0xfe30 <= c <= 0xfe4f or 0xff00 <= c <= 0xffef


def load(folder, name):
    with open(os.path.join(folder, f'{name}.json'), encoding='utf-8') as f:
        font = json.load(f)
    return font, Image.open(os.path.join(folder, f'{name}.png'))


def check_atlas(name, font, atlas):
    faults = []
    if atlas.mode != 'P':
        faults.append(f'{name}: the atlas is {atlas.mode}, not indexed')
    px = np.array(atlas)
    if set(np.unique(px).tolist()) - {15, 255}:
        faults.append(f'{name}: the atlas holds indices other than 15 (ink) and 255 (clear)')
    if atlas.info.get('transparency') != 255:
        faults.append(f'{name}: index 255 is not marked transparent')
    taken = np.zeros(px.shape, bool)
    for code, (x, y, w, h, xo, yo, adv) in font['glyphs'].items():
        if w == 0 or h == 0:
            continue
        if x < 0 or y < 0 or x + w > px.shape[1] or y + h > px.shape[0]:
            faults.append(f'{name}: glyph U+{int(code):04X} lies outside the atlas')
            continue
        box = px[y:y + h, x:x + w]
        if not (box == 15).any(axis=0)[[0, -1]].all() or not (box == 15).any(axis=1)[[0, -1]].all():
            faults.append(f'{name}: the box of U+{int(code):04X} is not tight around its ink')
        if taken[y:y + h, x:x + w].any():
            faults.append(f'{name}: glyph U+{int(code):04X} overlaps another')
        taken[y:y + h, x:x + w] = True
        if yo < 0 or yo + h > font['line_height'] + 2:
            faults.append(f'{name}: U+{int(code):04X} reaches outside its line')
    return faults


def main():
    folder, texts = sys.argv[1], sys.argv[2:]
    faults, checked = [], 0
    names = ALPHABETIC + [n for v in BY_SCRIPT.values() for n in v] + FIXED
    fonts = {}
    for name in names:
        if not os.path.exists(os.path.join(folder, f'{name}.json')):
            faults.append(f'{name}: not baked')
            continue
        fonts[name] = load(folder, name)
        faults += check_atlas(name, *fonts[name])
        checked += 1
    for name in ALPHABETIC + [n for v in BY_SCRIPT.values() for n in v]:
        if name in fonts:
            lacking = [ch for ch in ALWAYS if str(ord(ch)) not in fonts[name][0]['glyphs']]
            if lacking:
                faults.append(f'{name}: lacks {"".join(lacking[:20])!r} of the characters every font holds')
    for name in ('fnt_score', 'fnt_percent', 'fnt_timer'):
        if name in fonts and any(str(ord(d)) not in fonts[name][0]['glyphs'] for d in '0123456789%+-'):
            faults.append(f'{name}: lacks figures')
    for path in texts:
        with open(path, encoding='utf-8') as f:
            text = f.read()
        chars = {ch for ch in text if ch.isprintable() and ch != '\u00ad'}
        targets = [(n, {ch for ch in chars if not east_asian(ch)}) for n in ALPHABETIC]
        if script(text):
            targets += [(n, chars) for n in BY_SCRIPT[script(text)]]
        for name, need in targets:
            if name in fonts:
                lacking = sorted(ch for ch in need if str(ord(ch)) not in fonts[name][0]['glyphs'])
                if lacking:
                    faults.append(f'{name}: lacks {"".join(lacking[:20])!r} used in {os.path.basename(path)}')
    for f in faults:
        print('FAULT:', f)
    bad = len({f.split(':')[0] for f in faults})
    print(f'{len(texts)} text files; {checked} fonts checked')
    print(f'{len(names) - bad} passed, {bad} failed')
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
