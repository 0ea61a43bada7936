#!/usr/bin/env python3
"""Draws lines of text with baked fonts, enlarged, to look at them: preview.py OUT.png FONT_JSON TEXT [FONT_JSON TEXT]..."""
import json
import os
import sys

from PIL import Image


def draw(font_json, text):
    with open(font_json, encoding='utf-8') as f:
        font = json.load(f)
    atlas = Image.open(os.path.splitext(font_json)[0] + '.png').convert('RGBA')
    width = sum(font['glyphs'].get(str(ord(ch)), [0] * 7)[6] for ch in text) + 4
    line = Image.new('RGBA', (max(width, 1), font['line_height'] + 2), (20, 16, 40, 255))
    pen = 2
    for ch in text:
        g = font['glyphs'].get(str(ord(ch)))
        if g is None:
            raise SystemExit(f'{font["name"]} has no glyph for {ch!r}')
        x, y, w, h, xo, yo, adv = g
        if w and h:
            line.alpha_composite(atlas.crop((x, y, x + w, y + h)), (pen + xo, 1 + yo))
        pen += adv
    return line


def main():
    out, pairs = sys.argv[1], sys.argv[2:]
    lines = [draw(pairs[i], pairs[i + 1]) for i in range(0, len(pairs), 2)]
    img = Image.new('RGBA', (max(l.width for l in lines), sum(l.height for l in lines)), (20, 16, 40, 255))
    y = 0
    for l in lines:
        img.paste(l, (0, y))
        y += l.height
    img.resize((img.width * 3, img.height * 3), Image.NEAREST).save(out)


if __name__ == '__main__':
    main()
