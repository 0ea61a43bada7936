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


# The heroes' portraits: each a bust of the hero as the game plays him, turned three-quarters toward the right
# like the figures, in a dark niche. Same colours, hat, hair and coat as the figure, with room for a face.
HEROES = ('hunter', 'cowgirl', 'reptile', 'werewolf', 'sorceress', 'warlock')


def niche(p):
    """The oval every portrait sits in: a worn stone rim round a hollow of night, lit blue behind the head."""
    p.ball((28, -28), 27, 27, 'ds', edge=False)
    p.ball((28, -28), 25.5, 25.5, 'k', edge=False)
    hollow = (p.x - 28) ** 2 + (p.y + 28) ** 2 < 25.5 ** 2
    halo = (p.x - 30) ** 2 + (p.y + 35) ** 2
    p.fill(hollow & (halo < 18 ** 2), 'b')
    p.fill(hollow & (halo >= 18 ** 2) & (halo < 20 ** 2), 'b', .5)


def shoulders(p, ramp, top=-17, wide=0):
    """The bust's shoulders and chest, cut off by the niche's floor."""
    p.cloth([(4 - wide, 0), (52 + wide, 0), (49 + wide, -10), (40, top), (18, top), (8 - wide, -10)], ramp, folds=2)


def face(p, at, rx=8, ry=9):
    """A face turned toward the right: light skin, a thin brown shadow down its far side."""
    p.ball(at, rx, ry, 'R')
    nx, ny = (p.x - at[0]) / rx, (p.y - at[1]) / ry
    inside = nx * nx + ny * ny <= 1
    p.fill(inside & ((nx < -.72) | ((ny > .75) & (nx < -.1))), 'n')


NOSE = '.Rk\n.RRk\n.nk'


def hunter(p):
    # The rifle over his far shoulder, then the long red coat with brown lapels and the bandolier.
    p.limb([(14, -6), (10, -50)], [1.1, .9], 'dsW')
    shoulders(p, 'krrn')
    p.fill(p.inside([(22, -17), (27, -1), (30, -1), (26, -17)]), 'n')
    p.fill(p.inside([(36, -17), (33, -1), (36, -1), (40, -16)]), 'n')
    p.limb([(12, -12), (44, -1)], [1.3, 1.3], 'kn')                   # the bandolier and its brass
    for k in range(10):
        p.dot(14 + k * 3, -11.5 + k * 1.03, 'Y')
    p.limb([(24, -18), (36, -18)], [2.2, 2.2], 'rR')                 # the red scarf tied at the throat
    p.limb([(25, -17), (23, -8)], [1.6, 1.0], 'rR')
    p.ball((22, -31), 2.2, 3, 'nR')                                  # ear
    face(p, (30, -31), 8.5, 9.5)
    p.fill(p.inside([(22, -30), (39, -29), (39, -24), (35, -19), (29, -17), (24, -20), (22, -26)]), 'W')
    p.fill(p.inside([(22, -30), (26, -29), (27, -20), (24, -20), (22, -26)]), 's')   # the beard's shade
    p.stamp('.WWWWWWW\nWWsWWWWs\n.ss.n.ss', 30, -29)                 # moustache, the mouth under it
    p.stamp('.Rk\n.RRk\n.nnk', 37, -33)                              # nose
    p.stamp('WWW..WW\n.kk...k', 29, -35)                               # white brows over the eyes
    p.box(21, -40, 19, 2, 'n')                                       # the brim's shadow
    p.ball((29, -47), 9, 6, 'kds')                                   # hat: crown, band, wide brim
    p.box(19.5, -46, 19, 2, 'r')
    p.dot(35, -45, 'R')
    p.ball((30, -40.5), 16, 2.6, 'kds')


def cowgirl(p):
    # The teal fringed jacket over a blue shirt, the yellow braid over her shoulder, the tall black hat.
    shoulders(p, 'bccC', top=-16, wide=-2)
    p.fill(p.inside([(25, -16), (34, -16), (30, -6)]), 'b')
    for k in range(13):                                               # the yoke's fringe
        p.dot(9 + k * 3, -10 + abs(k - 6) * .5, 'C')
        p.dot(9 + k * 3, -9 + abs(k - 6) * .5, 'c')
    p.box(26, -20, 7, 4, 'n')                                         # neck
    p.box(27, -20, 5, 3, 'R')
    p.limb([(24, -33), (19, -22), (17, -12), (18, -5)], [3, 2.6, 2.2, 1.6], 'nYY')   # the braid
    for y in (-24, -19, -14, -9):
        p.line((16, y), (20, y + 1), 'n')
    p.ball((18, -4), 2, 1.6, 'rR')                                    # its red ribbon
    face(p, (30, -29), 7.5, 8.5)
    p.fill(p.inside([(21, -38), (38, -38), (38, -34), (33, -35), (29, -33), (25, -30), (24, -24), (21, -28)]), 'Y')
    p.fill(p.inside([(21, -34), (24, -32), (24, -24), (21, -28)]), 'n')
    p.stamp('kk...k\n.b...b', 29, -31)
    p.stamp(NOSE, 36, -30)
    p.stamp('Rrrr', 31, -24)
    p.cloth([(22, -41), (36, -41), (35, -50), (29, -52), (23, -50)], 'kddd')   # the tall crown
    p.box(21.5, -43, 15, 3, 's')
    p.line((22, -43), (36, -43), 'W')
    p.ball((29, -39), 15, 2.4, 'kdd')


def reptile(p):
    # Grey scales blotched yellow, a pale belly, the spined crest, a yellow eye and the blunt snout's teeth.
    p.cloth([(6, 0), (50, 0), (46, -12), (34, -20), (20, -20), (10, -12)], 'kdds', folds=2)
    p.cloth([(28, -15), (38, -12), (39, 0), (28, 0)], 'nnY', edge=False)
    for x, y in ((12, -8), (18, -14), (45, -7), (21, -4)):
        p.ball((x, y), 2, 1.5, 'Y', edge=False)
    p.limb([(25, -20), (27, -30)], [7, 6], 'dds')                     # the thick neck
    p.limb([(31, -28), (44, -26)], [3.5, 3], 'kdd')                   # the jaw
    p.ball((26, -35), 9, 8, 'dss')                                    # skull
    p.limb([(30, -34), (47, -31)], [5.5, 4.5], 'ddss')                # the blunt snout
    for k in range(7):                                               # teeth along the lip
        p.dot(33 + k * 2, -30, 'W')
        p.dot(33 + k * 2, -29, 's')
    p.line((31, -31), (48, -31), 'k')
    p.line((31, -28), (44, -28), 'k')
    p.ball((30, -36), 2.6, 2.2, 'YY', edge=True)                      # the eye under its brow
    p.stamp('k\nk', 31, -37)
    p.dot(29, -37, 'W')
    p.line((26, -39), (34, -38), 'k')
    p.line((27, -40), (33, -39), 's')
    p.dot(46, -34, 'k')                                               # nostril
    for x, y in ((20, -31), (24, -42), (22, -24)):
        p.ball((x, y), 1.5, 1.2, 'Y', edge=False)
    for k in range(5):                                               # the crest's spines down the skull
        x, y = 28 - k * 3.5, -43 + k * 2.2
        p.limb([(x, y), (x - 2.5, y - 3.5)], [1.3, .4], 'nY', edge=False)


def werewolf(p):
    # Orange-brown fur with yellow on the brow and muzzle, a silver mane over the hump, burning yellow eyes.
    p.cloth([(4, 0), (52, 0), (48, -14), (38, -20), (16, -22), (8, -14)], 'rnnY', folds=2)
    p.cloth([(26, -14), (40, -12), (42, 0), (28, 0)], 'nnY', edge=False)      # the paler chest
    for x, y in ((14, -6), (20, -13), (34, -6), (44, -10), (38, -16), (24, -3)):   # tufts in the fur
        p.line((x, y), (x - 2, y + 3), 'r')
        p.line((x + 1, y), (x - 1, y + 3), 'Y')
    mane = [(3, 0), (4, -10), (8, -20), (14, -30), (20, -40), (30, -40), (30, -24), (38, -18), (24, -16), (16, -6), (14, 0)]
    p.cloth(mane, 'dssW', folds=3)
    for k in range(7):                                               # ragged tufts along its edge
        x, y = 5 + k * 2.4, -8 - k * 4.6
        p.stamp('k.\nsk\n.s', x - 3, y)
    p.limb([(21, -42), (17, -53)], [3.2, .6], 'knn')                  # ears
    p.limb([(28, -43), (29, -54)], [3.2, .6], 'knn')
    p.line((28.5, -46), (28.5, -51), 'r')
    p.limb([(26, -22), (27, -30)], [6, 6], 'nnY')                     # neck
    p.limb([(31, -27), (45, -26)], [2.8, 2], 'krn')                   # lower jaw, hanging open
    for k in range(6):
        p.box(33 + k * 2, -28.5, 1, 2, 'W')
    p.ball((26, -36), 9, 8, 'rnnY')                                   # skull
    p.limb([(29, -34), (49, -30)], [4.5, 2.6], 'rnnY')                # the narrow muzzle
    p.line((31, -29), (47, -29), 'k')
    p.stamp('kk\nk', 48, -32)                                         # nose
    p.limb([(28, -38), (45, -33)], [1.1, .8], 'Y', edge=False)        # yellow over the brow and bridge
    p.stamp('.kk\nYWk\nkk', 29, -37)                                   # the eye, burning


def sorceress(p):
    # Violet hair to the waist under a gold circlet with a cyan stone, the blue bodice, pale-grey sleeves.
    p.ball((27, -33), 11, 12, 'mmM')                                  # the mane behind her
    p.limb([(20, -30), (16, -16), (14, -4)], [6, 6.5, 4.5], 'mmM')
    shoulders(p, 'ddsW', top=-15, wide=-3)
    p.cloth([(21, 0), (38, 0), (36, -14), (23, -14)], 'bBB', folds=1)
    p.fill(p.inside([(25, -15), (34, -15), (29.5, -10)]), 'R')       # the bodice's neckline
    p.line((21, -5), (38, -5), 'b')                                   # the sash
    p.box(26, -19, 7, 5, 'n')                                         # neck
    p.box(27, -19, 5, 4, 'R')
    p.limb([(19, -28), (17, -14), (17, -6)], [3, 3, 2], 'mM')         # a lock over her shoulder
    face(p, (31, -29), 7.5, 8.5)
    p.cloth([(22, -40), (39, -38), (38, -34), (25, -33), (24, -24), (21, -27)], 'mMM', folds=3)   # her hair, swept back
    for x0 in (27, 31, 35):                                           # strands of it
        p.line((x0, -39), (x0 - 4, -35), 'm')
    p.line((24, -35), (39, -34), 'Y')                                 # the circlet
    p.line((24, -34), (38, -33), 'n')
    p.stamp('C\nc', 34, -35)
    p.stamp('kk...k\n.b...b', 30, -31)
    p.stamp(NOSE, 37, -30)
    p.stamp('Rrr', 32, -24)


def warlock(p):
    # The dark-green greatcoat and black cape, the ram-horned skull helm with its cyan eye-lights, the staff.
    p.limb([(47, 0), (47, -40)], [1, 1], 'knn')                        # the staff and its captive flame
    p.ball((47, -44), 3.5, 4, 'bCW', edge=False)
    p.line((44, -41), (46, -48), 'k')
    p.line((50, -41), (48, -48), 'k')
    p.cloth([(2, 0), (54, 0), (50, -10), (40, -18), (16, -18), (6, -10)], 'kkg', folds=2)
    p.cloth([(12, 0), (46, 0), (42, -12), (34, -17), (22, -17), (14, -12)], 'kgg', folds=2)
    p.line((26, -17), (28, 0), 'k')                                   # the greatcoat's front
    p.line((33, -17), (31, 0), 'k')
    for y in (-12, -7, -2):                                           # silver buttons
        p.dot(32.5, y, 's')
    for side in (-1, 1):                                              # the cape's high collar, lined green
        p.cloth([(30 + side * 16, -12), (30 + side * 13, -36), (30 + side * 6, -24), (30 + side * 6, -15)], 'kkg')
        p.line((30 + side * 12.5, -34), (30 + side * 7, -16), 'g')
    p.ball((30, -20), 7, 3.5, 'kkg')                                  # the cowl under the jaw
    p.ball((30, -31), 8.5, 9.5, 'dsW')                               # the skull helm
    p.limb([(25, -37), (18, -41), (13, -35), (16, -28), (21, -30)], [3.2, 3, 2.6, 2, 1.2], 'dsW')   # the ram's horn
    for t in ((17, -38), (14, -33), (18, -30)):
        p.dot(*t, 'd')
    p.stamp('kkk.kk\nkCk.kC\n.kk..k', 28, -33)                         # eye sockets and their lights
    p.stamp('k\nk', 36, -29)
    p.stamp('WkWkWk\nsWsWs', 29, -24)                                  # teeth


PAINT = dict(hunter=hunter, cowgirl=cowgirl, reptile=reptile, werewolf=werewolf, sorceress=sorceress, warlock=warlock)


def portrait(hero):
    p = Picture(60, 60, (2, 58))
    niche(p)
    PAINT[hero](p)
    p.px[p.y > 0] = 255  # the bust ends on the niche's floor
    return p.outline()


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
