"""Writes one frame of a baked sprite as an RGBA PNG: the game's icon for the desktop.

    export_icon.py SHEET.json SPRITE OUT.png
"""
import json
import sys

from PIL import Image


def main(sheet_json, name, out):
    with open(sheet_json, encoding='utf-8') as f:
        sheet = json.load(f)
    sprite = next((s for s in sheet['sprites'] if s['name'] == name), None)
    if sprite is None:
        sys.exit(f'{sheet_json}: no sprite {name}')
    image = Image.open(sheet_json.rsplit('/', 1)[0] + '/' + sheet['image'])
    x, y = sprite['frames'][0]
    frame = image.crop((x, y, x + sprite['width'], y + sprite['height']))
    frame.info['transparency'] = 255
    frame.convert('RGBA').save(out)


if __name__ == '__main__':
    main(*sys.argv[1:])
