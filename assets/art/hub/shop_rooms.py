"""The Trading Post, the secret shop and the Vault: the shopkeepers' panels, the shelves behind the wares, the
cursors, the sold-out tag, the counters' coins, the description panel with its size and hero icons, the Vault's
inventory panel, its slots, the new-artifact mark, the shelf shutter and the flying sigil."""
import math

from mkart import Picture, Sprite


def panel(w, h, wood='kn', trim='nY'):
    p = Picture(w, h, (0, 0))
    p.box(-1, -1, w + 2, h + 2, wood[0])
    for yy in range(0, h, 8):
        p.box(-1, yy - 1, w + 2, 1.5, 'k')
    p.box(-1, -1, w + 2, 2, trim[0])
    p.box(w - 3, -1, 3, h + 2, trim[0])
    p.box(w - 2, -1, 1, h + 2, trim[1])
    return p


def keeper(p, x, y, hood, skin, eyes):
    """A shopkeeper behind the counter: a hooded bust, both hands on the board."""
    p.cloth([(x - 22, y + 14), (x + 22, y + 14), (x + 14, y - 12), (x - 14, y - 12)], hood, folds=2)
    p.cloth([(x - 12, y - 10), (x - 10, y - 30), (x, y - 38), (x + 10, y - 30), (x + 12, y - 10)], hood)
    p.ball((x, y - 20), 7, 8, skin)
    p.ball((x, y - 18), 7, 3, hood[0], edge=False)
    p.stamp(f'{eyes}k.k{eyes}', x - 2, y - 22)
    for s in (-1, 1):
        p.ball((x + s * 12, y + 13), 4, 3, skin)


def trading_post():
    # The merchant's side of the room: the sign under the title, shelves of jars and bottles, a lamp, and the
    # counter that carries the dialogue.
    p = panel(118, 216)
    p.box(6, 6, 106, 16, 'n')
    p.box(7, 7, 104, 14, 'k')
    p.box(4, 46, 108, 4, 'n')
    for k, (x, c) in enumerate(((16, 'nY'), (34, 'ns'), (52, 'nY'), (80, 'rR'), (98, 'nY'))):
        p.ball((x, 40), 6, 6, c)
        p.box(x - 2, 32, 4, 3, 'n')
    p.box(4, 76, 108, 4, 'n')
    for x in range(12, 108, 14):
        p.limb([(x, 62), (x, 74)], [3, 3], 'bB' if x % 28 else 'gG')
    p.limb([(96, 84), (96, 94)], [1, 1], 'd')
    p.ball((96, 100), 5, 6, 'nYW')
    p.ball((96, 101), 2.5, 3.5, 'YW', edge=False)
    keeper(p, 58, 134, 'bbB', 'nR', 'Y')
    p.cloth([(0, 148), (118, 148), (118, 216), (0, 216)], 'nnY', folds=4)
    p.box(0, 146, 118, 4, 'Y')
    p.box(6, 156, 106, 44, 'k')
    p.box(7, 157, 104, 42, 'n')
    p.outline()
    p.origin = (59, 170)  # the controller stands over the counter
    return p


def secret_shop():
    # The curator's alcove: candles, a skull and a hooded figure in red with a pale face.
    p = panel(118, 216, wood='kb', trim='mM')
    for x in (12, 104):
        p.limb([(x, 58), (x, 74)], [3, 3], 'sW')
        p.limb([(x, 50), (x, 57)], [2, .3], 'RY', edge=False)
    p.ball((58, 62), 7, 7, 'dsW')
    p.stamp('kk.kk\nkk.kk', 56, 61)
    keeper(p, 58, 136, 'krr', 'sW', 'R')
    p.cloth([(0, 150), (118, 150), (118, 216), (0, 216)], 'kbm', folds=3)
    p.box(0, 148, 118, 3, 'M')
    p.box(6, 158, 106, 40, 'k')
    p.outline()
    p.origin = (59, 170)
    return p


def shelves(w, rows, pitch, top, wood='nY', back='kd'):
    """The wall behind a shelf of wares: planks under each row, dark boards behind."""
    p = Picture(w, 216, (0, 0))
    p.box(-1, -1, w + 2, 218, back[0])
    for x in range(0, w, 24):
        p.box(x - 1, -1, 1, 218, back[1], density=.5)
    for r in range(rows):
        y = top + r * pitch + 18
        p.box(-1, y, w + 2, 4, wood[0])
        p.box(-1, y, w + 2, 1, wood[1])
    return p


def frame(colour, k, size=36):
    p = Picture(size + 2, size + 2, (size // 2 + 1, size // 2 + 1))
    h = size // 2
    corner = 6 + (k % 2)
    for sx in (-1, 1):
        for sy in (-1, 1):
            x0, y0 = sx * h, sy * h
            p.line((x0, y0), (x0 - sx * corner, y0), colour[1])
            p.line((x0, y0), (x0, y0 - sy * corner), colour[1])
            p.line((x0 - sx, y0 - sy), (x0 - sx * corner, y0 - sy), colour[0])
            p.line((x0 - sx, y0 - sy), (x0 - sx, y0 - sy * corner), colour[0])
    return p


def sold_out():
    # The nail and the two strings the sold-out tag hangs from; the shop draws the tag to fit its words.
    p = Picture(44, 14, (22, 10))
    p.ball((0, -5), 1.5, 1.5, 'nY')
    p.line((-1, -4), (-14, 1), 'n')
    p.line((1, -4), (14, 1), 'n')
    return p


def coin():
    p = Picture(16, 16, (8, 8))
    p.ball((0, 0), 5.5, 5.5, 'dsW')
    p.stamp('.W.\nW.W\n.W.', -1, -1)
    return p.outline()


def soul():
    p = Picture(16, 22, (8, 11))
    p.limb([(0, 5), (0, -6)], [4.5, .3], 'rRY', edge=False)
    p.ball((0, 3), 3.5, 3.5, 'RYW', edge=False)
    p.stamp('k.k', -1, 2)
    return p.outline()


def description():
    # A dark band for the name and the icons, a parchment-grey card under it for the property lines: the names
    # keep their rarity colours, and the black lines over their coloured shadows read on the grey.
    p = Picture(266, 52, (0, 0))
    p.box(-1, -1, 268, 54, 'k')
    p.box(1, 20, 264, 31, 's')
    p.box(1, 20, 264, 31, 'W', density=.12)
    p.box(1, 1, 264, 18, 'd', density=.35)
    p.box(0, 0, 266, 1, 's'); p.box(0, 51, 266, 1, 'd')
    p.box(0, 0, 1, 52, 's'); p.box(265, 0, 1, 52, 'd')
    p.box(1, 19, 264, 1, 'n')
    return p


def size_icon(k):
    p = Picture(14, 14, (0, 0))
    p.box(-1, -1, 16, 16, 'k')
    cells = {0: [(0, 0)], 1: [(0, 0), (0, 1)], 2: [(0, 0), (1, 0), (0, 1), (1, 1)]}[k]
    for cx, cy in ((a, b) for a in range(2) for b in range(2)):
        p.box(1 + cx * 6, 1 + cy * 6, 5, 5, 'W' if (cx, cy) in cells else 'd')
    return p


# Each hero's head as the game plays him, small enough for an artifact's "who can use it" row.
HERO_HEADS = {
    'hunter': """
....kkkk....
...kdssdk...
...krrrRk...
.kkddddddkk.
kddssssssddk
.kkRRRRRRkk.
..kRkRRRkRk.
..kRRRRRRRRk
..kWWWWWWWk.
..kWsWWnWWk.
...kWWWWWk..
....kkkkk...""",
    'cowgirl': """
....kkkk....
....kddk....
...kddddk...
...kssssk...
.kkkkkkkkkk.
..kYYRRRRk..
.kYYRkRRkRk.
.kYRRRRRRRRk
.kYnRRRRRRk.
.kYkRRrrRk..
.kYkkRRRk...
..kk.kkk....""",
    'reptile': """
..knYnYk....
.kdddddkk...
kddsYkdsskk.
kdsssssssssk
kddddddddddk
.kdWkWkWkWk.
.kddddddddk.
..kYddddkk..
..kddYdk....
..kdddk.....
..kddk......
...kk.......""",
    'werewolf': """
.k...k......
knk.knk.....
knnkknnk....
knnnnnnkk...
knYkYYYYYkk.
knnnnnnnnnnk
snnnnnnnnkk.
ssrnWrWrWk..
ssrrnnnnk...
sssrnnnk....
Wssnnnk.....
.ssknk......""",
    'sorceress': """
...kkkkk....
..kmMMMMk...
.kmMMMMMMk..
.kmYYYCYYk..
kmMMRRRRRk..
kmMRRkRRkRk.
kmMRRRRRRRRk
kmmRRRRRRRk.
kmmMRRrrRk..
kmmMkRRRk...
kmm.kkkk....
kkk.........""",
    'warlock': """
...kkkkk....
.kksWWWWk...
kWWksWWWWk..
kWdWkWWWWWk.
kWsWkWWWWWWk
ksWWkWkkWkkk
.kssWWkCWkCk
..kkkdWWWWWk
...kgdWkWkWk
..kgggkdsssk
.kgggggkkkk.
.kgggggggk..""",
}
GREYED = {c: 'd' for c in 'bgcrmnBGCRMY'} | {'W': 's'}


def hero_icon(hero, usable):
    p = Picture(14, 14, (0, 0))
    p.box(-1, -1, 16, 16, 'k')
    p.box(0, 0, 14, 14, 'g' if usable else 'r')
    head = Picture(14, 14, (0, 0))
    head.stamp(HERO_HEADS[hero], 1, 1)
    if not usable:
        head.recolour(GREYED)
    p.put(head, 0, 0)
    if not usable:
        p.line((1, 1), (12, 12), 'R'); p.line((12, 1), (1, 12), 'R')
    return p


def vault_panel():
    # The hero's side of the Vault: a stone alcove with the portrait's niche and the grid's iron plate.
    p = Picture(120, 216, (0, 0))
    p.box(-1, -1, 122, 218, 'k')
    for yy in range(0, 216, 12):
        for xx in range((yy // 12) % 2 * 10, 120, 20):
            p.box(xx, yy, 19, 11, 'd', density=.25)
    p.box(116, -1, 4, 218, 'n'); p.box(117, -1, 1, 218, 'Y')
    p.ball((84, 96), 30, 34, 'k', edge=False)  # the alcove the portrait's niche stands in
    p.box(20, 131, 78, 62, 's')
    p.box(21, 132, 76, 60, 'k')
    for x, y in ((22, 133), (94, 133), (22, 189), (94, 189)):
        p.dot(x, y, 'Y')
    p.box(10, 20, 96, 1, 'n')
    return p


def slot():
    p = Picture(16, 16, (0, 0))
    p.box(-1, -1, 18, 18, 'd')
    p.box(0, 0, 15, 15, 'k')
    p.box(0, 0, 15, 1, 's')
    p.box(0, 0, 1, 15, 's')
    return p


def exclamation(k):
    p = Picture(10, 18, (5, 9))
    p.box(-2, -6 + k, 4, 7, 'Y')
    p.box(-2, 3, 4, 2.5, 'Y')
    p.box(-1, -5 + k, 1, 4, 'W')
    return p.outline()


def shutter(k, n):
    # A slatted wooden blind drawn down over one shelf place; k of n frames, fully down at n - 3.
    p = Picture(41, 40, (0, 0))
    drop = min(1.0, k / (n - 3))
    h = round(40 * drop)
    for yy in range(0, h, 5):
        p.box(0, yy, 41, 4.5, 'n')
        p.box(0, yy, 41, 1, 'Y')
    return p


def sigil(k, n):
    # The flying sigil: full on its last frame, fading ring by ring on the way down to frame 0.
    p = Picture(34, 34, (17, 17))
    glow = k / (n - 1)
    p.ball((0, 0), 15, 15, 'mM' if glow > .3 else 'm')
    p.ball((0, 0), 12.5, 12.5, 'k', edge=False)
    for a in range(0, 360, 72):
        r1, r2 = math.radians(a - 90), math.radians(a - 90 + 144)
        p.line((math.cos(r1) * 11, math.sin(r1) * 11), (math.cos(r2) * 11, math.sin(r2) * 11), 'M' if glow > .5 else 'm')
    p.ball((0, 0), 2 + 3 * glow, 2 + 3 * glow, 'MW')
    return p.outline()


def sprites():
    yield Sprite('spr_shop', [trading_post()], box=(-59, -170, 59, 46), bleed=True)
    yield Sprite('spr_secret_shop', [secret_shop()], box=(-59, -170, 59, 46), bleed=True)
    yield Sprite('spr_shop_shelves', [shelves(576, 3, 48, 35)], bleed=True)
    yield Sprite('spr_secret_shop_shelves', [shelves(384, 2, 43, 96, wood='mM', back='kb')], bleed=True)
    yield Sprite('spr_vault_shelves', [shelves(736, 4, 40, 18, wood='ds', back='kb')], bleed=True)
    yield Sprite('spr_shop_artifact_selector', [frame('bB', k) for k in range(2)], rate=4, bleed=True)
    yield Sprite('spr_shop_artifact_selector_red', [frame('rR', k) for k in range(2)], rate=4, bleed=True)
    yield Sprite('spr_shop_sold_out', [sold_out()])
    yield Sprite('spr_shop_silver', [coin()])
    yield Sprite('spr_shop_souls', [soul()])
    yield Sprite('spr_item_description', [description()], box=(0, 0, 266, 52), bleed=True)
    yield Sprite('spr_item_size', [size_icon(k) for k in range(3)], bleed=True)
    for hero in HERO_HEADS:
        yield Sprite(f'spr_item_char_{hero}', [hero_icon(hero, False), hero_icon(hero, True)], bleed=True)
    yield Sprite('spr_item_inventory', [vault_panel()], box=(0, 0, 120, 216), bleed=True)
    yield Sprite('spr_vault_inventory_slot', [slot()], box=(0, 0, 16, 16), bleed=True)
    yield Sprite('spr_vault_exclamation', [exclamation(k) for k in range(2)])
    yield Sprite('spr_vault_shutter', [shutter(k, 6) for k in range(6)], box=(0, 0, 41, 40), bleed=True)
    yield Sprite('spr_vault_sigil', [sigil(k, 6) for k in range(6)])
