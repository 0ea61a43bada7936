"""The Screening Chamber's far side, over the street: the old screening works' sheds in a row, their settling
tanks and the gantry with its hoppers, a lit window here and there. A strip that repeats every 384 px and
scrolls at half the camera's speed, so it keeps dark and low in contrast behind the houses."""
from mkart import Picture, Sprite


def works():
    pic = Picture(384, 176, (0, 0))
    base = 176
    for sx, sw, sh in ((0, 72, 96), (76, 56, 120), (200, 88, 104), (300, 84, 88)):   # the sheds, saw-roofed
        pic.box(sx, base - sh, sw, sh, 'k')
        for t in range(0, sw, 14):
            for k in range(8):
                pic.box(sx + t, base - sh - k, max(1, 14 - k * 1.7), 1.02, 'k')
        for wx in range(sx + 6, sx + sw - 8, 16):
            pic.box(wx, base - sh + 18, 6, 10, 'n' if (wx // 16) % 5 == 2 else 'b')
    for tx in (148, 176):                                  # the settling tanks on their legs
        pic.box(tx - 12, base - 92, 24, 44, 'k')
        for k in range(5):
            pic.box(tx - 12 + k * 2, base - 92 - k, 24 - k * 4, 1.02, 'k')
        pic.box(tx - 10, base - 48, 2, 48, 'k')
        pic.box(tx + 8, base - 48, 2, 48, 'k')
        for by in (base - 84, base - 70, base - 56):
            pic.box(tx - 12, by, 24, 1, 'b')
    pic.box(130, base - 132, 72, 4, 'k')                  # the gantry over them
    for hx in (140, 166, 188):
        pic.box(hx, base - 128, 8, 10, 'k')
        pic.line((hx + 4, base - 118), (hx + 4, base - 96), 'd')
    pic.box(338, base - 150, 10, 62, 'k')                 # the chimney
    pic.box(336, base - 152, 14, 3, 'k')
    pic.box(0, base - 10, 384, 10, 'k')                   # the yard wall in front of them all
    return pic


def sprites():
    yield Sprite('spr_street6_bg_parallax1', [works()], box=(0, 0, 384, 176), rate=1, bleed=True)
