"""The save slots: a stone tablet per slot whose gem tells how far the slot has come (none, under way, the main
line won, everything done), a cracked one for a file that does not read, a sealed one for a file from a newer
version of the game, the mark of delete mode and the brackets around the chosen slot. A selected slot's gem
pulses through the frames at 4 a second; the percentage is lettered on the dark band in the middle."""
from mkart import Picture, Sprite

GEMS = {0: None, 1: 'cCW', 2: 'gGW', 3: 'nYW'}


def tablet(gem, pulse, cracked=False, sealed=False, trim='ds'):
    p = Picture(36, 44, (2, 2))
    p.box(0, 0, 32, 40, 'd')
    p.box(0, 0, 32, 40, 'k', density=.2)
    p.line((1, 1), (30, 1), trim[-1])
    p.line((1, 1), (1, 38), trim[-1])
    p.box(3, 14, 26, 12, 'k')
    p.line((3, 13), (28, 13), trim[0])
    p.line((3, 26), (28, 26), trim[0])
    if gem:
        glow = [0, 1.2, 2.2, 1.2][pulse]
        if glow:
            p.ball((16, 7), 4 + glow, 4 + glow * .6, gem[0], edge=False)
        p.ball((16, 7), 3.5, 3.2, gem)
    else:
        p.ball((16, 7), 3.5, 3.2, 'kd')
    # The tablet's foot: a skull in relief.
    p.ball((16, 33), 4, 3.5, 'ds' if not pulse else 'dsW')
    p.stamp('k.k', 14, 32)
    if sealed:
        # An arrow pointing up out of the band, and chains across the tablet: kept for a later game.
        p.stamp("""
            ...W...
            ..WWW..
            .WWWWW.
            ...W...
            ...W...
            ...W...
        """, 13, 17)
        for y in (10, 30):
            for x in range(2, 30, 3):
                p.dot(x, y, 's')
                p.dot(x + 1, y, 'd')
    if cracked:
        for a, b in (((6, 0), (12, 12)), ((12, 12), (9, 22)), ((9, 22), (14, 39)), ((24, 0), (21, 10))):
            p.line(a, b, 'r')
    return p.outline()


def delete_mark():
    p = Picture(36, 44, (2, 2))
    for k in range(-1, 2):
        p.line((3 + k, 2), (28 + k, 37), 'R')
        p.line((28 + k, 2), (3 + k, 37), 'R')
    return p.outline()


def cursor(ink):
    """Corner brackets around a tablet's outline, a little outside it: the chosen slot's mark."""
    p = Picture(48, 56, (8, 8))
    left, top, right, bottom = -4, -4, 35, 43
    for (x, y, dx, dy) in ((left, top, 1, 1), (right, top, -1, 1), (left, bottom, 1, -1), (right, bottom, -1, -1)):
        for k in range(2):
            p.line((x, y + dy * k), (x + dx * 7, y + dy * k), ink)
            p.line((x + dx * k, y), (x + dx * k, y + dy * 7), ink)
    return p.outline()


def sprites():
    for look, gem in GEMS.items():
        trim = 'nY' if look == 3 else 'ds'
        yield Sprite(f'spr_save_slot{look}', [tablet(gem, k, trim=trim) for k in range(4)], rate=4)
    yield Sprite('spr_save_slot_damaged', [tablet(None, k, cracked=True) for k in range(4)], rate=4)
    yield Sprite('spr_save_slot_newer', [tablet(None, k, sealed=True) for k in range(4)], rate=4)
    yield Sprite('spr_save_delete', [delete_mark()])
    yield Sprite('spr_save_slot_cursor', [cursor(c) for c in 'YYWY'], rate=4)
