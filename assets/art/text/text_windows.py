"""The message windows: the rows of skulls above and below the band, the prompt arrow, and the pictures the
notices show (finds, the range, the scroll, the sigil, the cart that brings finds home, the heroes' portraits)."""
import math

from mkart import Picture, Sprite


def skull(p, x, y, jaw_down):
    p.ball((x, y), 4.5, 4.0, 'dsW')
    p.box(x - 3, y + 1 if jaw_down else y - 6, 6, 5, 's')
    p.stamp('.k.k.\nkk.kk', x - 2, y - 1 if jaw_down else y - 1)
    p.dot(x, y + 2 if jaw_down else y - 3, 'k')
    for i in (-2, 0, 2):
        p.dot(x + i, y + 4 if jaw_down else y - 5, 'k')


def skull_row(jaw_down):
    p = Picture(384, 17, (192, 8))
    for k in range(-8, 8):
        cx = k * 24
        # crossed bones between the skulls
        p.limb([(cx + 6, -2), (cx + 18, 2)], [1.2, 1.2], 'sW', edge=False)
        p.limb([(cx + 6, 2), (cx + 18, -2)], [1.2, 1.2], 'sW', edge=False)
    for k in range(-7, 8):
        skull(p, k * 24, 0, jaw_down)
    return p.outline()


def arrow(lit):
    p = Picture(11, 12, (5, 10))
    ramp = 'sYW' if lit else 'dss'
    p.stamp('....k....\n...kWk...\n..kWWWk..\n.kWWWWWk.\nkkkWWWkkk\n..kWWWk..\n..kWWWk..\n..kWWWk..\n..kkkkk..',
            -4, -9)
    p.recolour({'W': ramp[-1] if lit else 's'})
    if lit:
        p.stamp('...Y...\n..YYY..', -3, -7)
    return p


def coin_stack():
    p = Picture(19, 18, (2, 2))
    for i, (x, y) in enumerate(((7, 10), (5, 7), (9, 6), (7, 3))):
        p.ball((x, y), 4.5, 2.6, 'dsW')
        p.dot(x - 1, y - 1, 'W')
    return p.outline()


def chest():
    p = Picture(20, 18, (2, 2))
    p.cloth([(2, 5), (14, 5), (14, 13), (2, 13)], 'rnY', folds=2)
    p.ball((8, 5), 6.5, 3.5, 'rnY')
    p.box(1, 4, 14, 2, 'd')
    p.box(6, 5, 4, 4, 'Y')
    p.dot(8, 7, 'k')
    return p.outline()


def sigil(size=16, glow=0.0):
    c = size / 2
    p = Picture(size + 4, size + 4, (int(c) + 2, int(c) + 2) if size > 16 else (2, 2))
    ox, oy = (0, 0) if size > 16 else (c, c)
    r = size * 0.42
    p.ball((ox, oy), r, r, 'bBC')
    for k in range(6):
        a = k * math.pi / 3 + glow
        p.line((ox + math.cos(a) * r * 0.25, oy + math.sin(a) * r * 0.25),
               (ox + math.cos(a) * r * 0.8, oy + math.sin(a) * r * 0.8), 'W' if k % 2 else 'Y')
    p.ball((ox, oy), r * 0.22, r * 0.22, 'YW', edge=False)
    return p.outline()


def soul():
    p = Picture(18, 20, (2, 2))
    p.ball((7, 10), 5, 5, 'rRY')
    p.limb([(7, 10), (5, 5), (8, 1)], [4, 2.5, 0.6], 'rRY', edge=False)
    p.stamp('k.k', 5, 9)
    p.dot(6, 12, 'k')
    return p.outline()


def scroll(w=14, h=12, big=False):
    p = Picture(w + 4, h + 4, (w // 2 + 2, h // 2 + 2) if big else (2, 2))
    ox, oy = (-(w // 2), -(h // 2)) if big else (0, 0)
    p.cloth([(ox + 3, oy + 2), (ox + w - 3, oy + 2), (ox + w - 3, oy + h - 2), (ox + 3, oy + h - 2)], 'nsW')
    p.limb([(ox + 2, oy + 2), (ox + 2, oy + h - 2)], [1.8, 1.8], 'nY')
    p.limb([(ox + w - 2, oy + 2), (ox + w - 2, oy + h - 2)], [1.8, 1.8], 'nY')
    rows = max(2, (h - 6) // 3)
    for i in range(rows):
        yy = oy + 4 + i * (h - 7) / rows
        p.line((ox + 5, yy), (ox + w - 6 - (i % 2) * 3, yy), 'd')
    if big:
        p.ball((ox + w * 0.62, oy + h * 0.68), 3, 3, 'rR')  # the Cult's seal
    return p.outline()


def repair():
    # A target on a stand with a hammer leaning on it: the shooting range is built.
    p = Picture(60, 52, (30, 26))
    p.limb([(-4, 20), (0, 4)], [1.5, 1.5], 'nY')
    p.limb([(4, 20), (0, 4)], [1.5, 1.5], 'nY')
    for r, ramp in ((14, 'rR'), (10, 'sW'), (6, 'rR'), (2.5, 'sW')):
        p.ball((0, -6), r, r, ramp, edge=r == 14)
    p.limb([(12, 20), (22, -4)], [1.4, 1.4], 'nY')
    p.limb([(18, -6), (26, -2)], [2.5, 2.5], 'dsW')
    return p.outline()


def cart():
    # A handcart loaded with a chest and coins: finds go home.
    p = Picture(44, 32, (2, 2))
    p.cloth([(4, 12), (34, 12), (31, 21), (7, 21)], 'nY', folds=3)
    p.ball((11, 22), 5, 5, 'dsW')
    p.ball((28, 22), 5, 5, 'dsW')
    p.dot(11, 22, 'k')
    p.dot(28, 22, 'k')
    p.put(chest(), 9, 1)
    p.ball((26, 10), 3.5, 2, 'nYW')
    p.limb([(34, 13), (39, 6)], [1.2, 1.0], 'nY')
    return p.outline()


# The heroes' portraits: a bust in a dark oval, each with its own head, hair or hat and colours.
HEROES = {
    'hunter': dict(skin='nR', coat='dsW', hat='wide', hair='d', eyes='C', trim='r'),
    'cowgirl': dict(skin='RW', coat='rR', hat='brim', hair='Y', eyes='b', trim='Y'),
    'reptile': dict(skin='gG', coat='ngG', hat='crest', hair='g', eyes='Y', trim='Y'),
    'werewolf': dict(skin='dsW', coat='nd', hat='ears', hair='s', eyes='Y', trim='R'),
    'sorceress': dict(skin='RW', coat='bB', hat='hood', hair='M', eyes='C', trim='C'),
    'warlock': dict(skin='sW', coat='kmM', hat='horns', hair='k', eyes='R', trim='M'),
}


def portrait(hero):
    h = HEROES[hero]
    p = Picture(60, 60, (2, 58))
    p.ball((28, -28), 27, 27, 'kbd', edge=False)
    p.cloth([(6, -1), (50, -1), (44, -18), (12, -18)], h['coat'], folds=2)
    p.line((28, -18), (28, -1), h['trim'][0])
    snout = hero in ('reptile', 'werewolf')
    p.ball((28, -30), 11 if not snout else 12, 12, h['skin'])
    if snout:
        p.ball((36, -26), 7, 5, h['skin'])
        p.line((38, -23), (43, -23), 'k')
        p.dot(42, -28, 'k')
    if h['hat'] == 'wide':
        p.limb([(12, -38), (44, -38)], [2.5, 2.5], 'kdd')
        p.ball((28, -42), 10, 6, 'kd')
    elif h['hat'] == 'brim':
        p.ball((20, -30), 5, 9, 'nY')
        p.limb([(14, -39), (42, -39)], [2, 2], 'nrR')
        p.ball((28, -43), 9, 5, 'rR')
    elif h['hat'] == 'crest':
        for i in range(4):
            p.limb([(20 + i * 4, -40), (18 + i * 4, -47)], [2, 0.5], 'gY', edge=False)
    elif h['hat'] == 'ears':
        p.limb([(20, -38), (17, -49)], [3, 0.6], 'dsW')
        p.limb([(34, -38), (37, -49)], [3, 0.6], 'dsW')
    elif h['hat'] == 'hood':
        p.cloth([(14, -18), (16, -38), (28, -46), (40, -38), (42, -18), (38, -22), (28, -40), (18, -22)], 'bB')
        p.ball((28, -26), 9, 3, h['hair'], edge=False)
    elif h['hat'] == 'horns':
        p.limb([(21, -39), (15, -45), (16, -51)], [2.5, 1.5, 0.5], 'dsW')
        p.limb([(35, -39), (41, -45), (40, -51)], [2.5, 1.5, 0.5], 'dsW')
    p.stamp(f"{h['eyes']}k...k{h['eyes']}", 24 if not snout else 27, -32)
    if not snout:
        p.line((26, -24), (30, -24), 'k')
    if hero == 'hunter':
        p.line((22, -22), (34, -22), 'd')  # stubble
    p.outline()
    return p


def sprites():
    yield Sprite('spr_menu_skulls1', [skull_row(True)])
    yield Sprite('spr_menu_skulls2', [skull_row(False)])
    yield Sprite('spr_arrow_up_text', [arrow(False), arrow(True)])
    yield Sprite('spr_arrow_up', [arrow(True)])
    yield Sprite('spr_icon_silver', [coin_stack()])
    yield Sprite('spr_icon_chest', [chest()])
    yield Sprite('spr_icon_sigil', [sigil()])
    yield Sprite('spr_icon_soul', [soul()])
    yield Sprite('spr_icon_scroll', [scroll()])
    yield Sprite('spr_icon_scroll_big', [scroll(48, 40, big=True)])
    yield Sprite('spr_icon_repair', [repair()])
    yield Sprite('spr_sigil_animated', [sigil(44, glow=i * math.pi / 12) for i in range(8)], rate=12)
    yield Sprite('spr_text_car', [cart()])
    for hero in HEROES:
        yield Sprite(f'spr_character_portrait_{hero}0', [portrait(hero)])
