"""Checks that a picture of the game's window shows the game in play rather than a fade, a plain screen or a
broken drawing: the window's picture is the game's, enlarged by a whole zoom (every zoom x zoom block one
colour), in enough colours, and not all but black.
    level_picture.py PICTURE ZOOM"""
import sys

from PIL import Image


def main():
    picture = Image.open(sys.argv[1]).convert("RGB")
    zoom = int(sys.argv[2])
    width, height = picture.size
    pixels = picture.load()
    blocks = [(x, y) for y in range(0, height - zoom + 1, zoom) for x in range(0, width - zoom + 1, zoom)]
    broken = sum(1 for x, y in blocks
                 if any(pixels[x + dx, y + dy] != pixels[x, y] for dy in range(zoom) for dx in range(zoom)))
    if broken > len(blocks) // 100:
        sys.exit(f"{broken} of {len(blocks)} blocks of {zoom} x {zoom} pixels are not one colour: not the game's "
                 "picture at that zoom")
    colours = {pixels[x, y] for x, y in blocks}
    if len(colours) < 6:
        sys.exit(f"the picture holds {len(colours)} colours: a fade or a plain screen")
    black = sum(1 for x, y in blocks if pixels[x, y] == (0, 0, 0))
    if black > 0.9 * len(blocks):
        sys.exit(f"{100 * black // len(blocks)}% of the picture is black")


if __name__ == "__main__":
    main()
