"""The game's title, the logo screen's two marks, the main menu's link icons and arrows, and its night scene: the moor under the
ruined town, the bastion with its searchlight and gun, the ghouls that walk in, how they fall, the blasts."""
import math

from mkart import Palette, Picture, Sprite, blast, cycle

# ---- Lettering: a heavy gothic capital for the title and a small one for the marks, each a grid of pixels.

TITLE = {
    'M': ['##.....##', '###...###', '####.####', '##.###.##', '##..#..##', '##.....##', '##.....##', '##.....##',
          '##.....##', '##.....##', '###...###'],
    'I': ['######', '..##..', '..##..', '..##..', '..##..', '..##..', '..##..', '..##..', '..##..', '..##..', '######'],
    'R': ['#######..', '##....##.', '##....##.', '##....##.', '#######..', '##..##...', '##...##..', '##....##.',
          '##....##.', '##.....##', '###....##'],
    'K': ['##....##', '##...##.', '##..##..', '##.##...', '####....', '#####...', '##.##...', '##..##..', '##...##.',
          '##....##', '###...##'],
    'H': ['##.....##'] * 4 + ['#########'] + ['##.....##'] * 5 + ['###...###'],
    'O': ['..#####..', '.##...##.'] + ['##.....##'] * 7 + ['.##...##.', '..#####..'],
    'L': ['##......'] * 10 + ['########'],
    'D': ['######...', '##...##..', '##....##.'] + ['##.....##'] * 5 + ['##....##.', '##...##..', '######...'],
}

SMALL = {
    'T': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '..#..'],
    'A': ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'N': ['#...#', '##..#', '#.#.#', '#..##', '#...#', '#...#', '#...#'],
    'W': ['#...#', '#...#', '#...#', '#.#.#', '#.#.#', '##.##', '#...#'],
    'I': ['###', '.#.', '.#.', '.#.', '.#.', '.#.', '###'],
    'C': ['.###.', '#...#', '#....', '#....', '#....', '#...#', '.###.'],
    'K': ['#...#', '#..#.', '#.#..', '##...', '#.#..', '#..#.', '#...#'],
    'Q': ['.###.', '#...#', '#...#', '#...#', '#.#.#', '#..#.', '.##.#'],
    'U': ['#...#'] * 6 + ['.###.'],
    'L': ['#....'] * 6 + ['#####'],
    'F': ['#####', '#....', '#....', '####.', '#....', '#....', '#....'],
    'E': ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
}


def word_width(word, font, scale, gap):
    return sum(len(font[c][0]) * scale + gap for c in word) - gap


def letter_cells(word, font, scale, gap):
    """The filled cells of a word, left to right, as (x, y) with (0, 0) its top-left corner."""
    x = 0
    for c in word:
        rows = font[c]
        for j, row in enumerate(rows):
            for i, cell in enumerate(row):
                if cell == '#':
                    for dy in range(scale):
                        for dx in range(scale):
                            yield x + i * scale + dx, j * scale + dy
        x += len(rows[0]) * scale + gap


def set_word(pic, word, font, left, top, ramp, scale=1, gap=1, density=1.0):
    """Lettering in a vertical ramp (dark at the foot), thinned by an ordered dither when density < 1."""
    h = len(next(iter(font.values()))) * scale
    for x, y in letter_cells(word, font, scale, gap):
        px, py = left + x + pic.origin[0], top + y + pic.origin[1]
        if 0 <= py < pic.px.shape[0] and 0 <= px < pic.px.shape[1] and pic.bayer[py, px] < density:
            k = min(len(ramp) - 1, int((1 - y / h) * len(ramp) + pic.bayer[py, px] * .8))
            pic.dot(left + x, top + y, ramp[k])


def title():
    """MIRKHOLD in bone-white gothic capitals with a blood-red shade beneath, origin at the top centre."""
    w = word_width('MIRKHOLD', TITLE, 2, 2)
    p = Picture(w + 8, 30, (w // 2 + 4, 2))
    left = -w // 2
    # The red shade, two pixels down and one right, then the letters themselves.
    set_word(p, 'MIRKHOLD', TITLE, left + 1, 2, 'rr', scale=2, gap=2)
    set_word(p, 'MIRKHOLD', TITLE, left, 0, 'dsWW', scale=2, gap=2)
    # A nick of light on each letter's top and a drip of red under the K and the L.
    for x in range(left, left + w, 6):
        p.dot(x + 1, 0, 'W')
    for x, length in ((left + 63, 4), (left + 115, 3), (left + 23, 2)):
        for d in range(length):
            p.dot(x, 22 + d, 'R' if d < length - 1 else 'r')
    return p.outline()


def game_icon():
    """The game's icon, 64 x 64: the title's gothic M in bone and blood before a low moon on a night-blue field."""
    p = Picture(64, 64)
    for y in range(64):
        for x in range(64):
            inside = 2 <= x < 62 and 2 <= y < 62 and not ((x in (2, 61)) and (y in (2, 61)))
            if inside:
                p.px[y, x] = 1 if p.bayer[y, x] < .15 + y / 140 else 0
    p.ball((52, 13), 7, 7, 'dsW', edge=False)
    p.ball((49, 11), 6, 6, 'b', edge=False)
    for i in range(9):
        p.dot((i * 23 + 7) % 56 + 4, (i * 13 + 5) % 22 + 4, 's' if i % 2 else 'd')
    # The letter at four times the title's grid: 36 x 44, with its red shade one cell down and right.
    set_word(p, 'M', TITLE, 10, 14, 'rr', scale=4, gap=0)
    set_word(p, 'M', TITLE, 8, 12, 'dsWW', scale=4, gap=0)
    for d in range(4):
        p.dot(17, 56 + d, 'R' if d < 3 else 'r')
    return p.outline()


# ---- The logos: each builds up in eight frames and holds its last one.


def quill_mark(t):
    """The publisher's mark: a quill sweeps an arc of ink over a still fen; the name comes up beneath."""
    p = Picture(132, 92, (66, 56))
    # The fen: three reed tufts on a line of water.
    p.line((-40, 10), (40, 10), 'b')
    for rx in (-34, -28, 28, 33):
        p.line((rx, 9), (rx + (rx > 0) - (rx < 0), 0), 'g')
    # The ink arc, drawn as far as the quill has gone.
    end = max(.02, min(1, t * 1.25))
    pts = [(-36 + 72 * s, 4 - 30 * math.sin(math.pi * s)) for s in [i / 40 * end for i in range(41)]]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        p.line((ax, ay), (bx, by), 'C')
        p.line((ax, ay + 1), (bx, by + 1), 'c')
    # The quill at the head of the arc, leaning back along its path.
    hx, hy = pts[-1]
    p.limb([(hx, hy), (hx - 8, hy - 10), (hx - 14, hy - 22)], [.6, 2.2, 1.2], 'nsW', edge=False)
    p.line((hx - 5, hy - 6), (hx - 13, hy - 20), 'd')
    if t > .5:
        w = word_width('QUILLFEN', SMALL, 1, 2)
        set_word(p, 'QUILLFEN', SMALL, -w // 2, 17, 'sWW', gap=2, density=min(1, (t - .5) * 2.4))
    return p.outline()


def candle_mark(t):
    """The developer's mark: a wick catches over a dark tarn and its flame shows in the water."""
    p = Picture(132, 72, (66, 36))
    p.box(-30, 6, 60, 5, 'b', density=.5)
    p.line((-30, 6), (30, 6), 'B')
    p.limb([(0, 4), (0, -8)], [3.5, 3.5], 'ssW')
    p.line((0, -9), (0, -12), 'k')
    flame = max(0.0, min(1, t * 1.4))
    if flame > 0:
        p.ball((0, -16 + 2 * (1 - flame)), 2.6 * flame + .4, 5 * flame + .5, 'rRYW', edge=False)
        # Its reflection, broken by ripples.
        for k in range(3):
            p.line((-2 - k, 8 + 2 * k), (2 + k, 8 + 2 * k), 'Y' if k == 0 else 'n')
    if t > .5:
        w = word_width('TARNWICK', SMALL, 1, 2)
        set_word(p, 'TARNWICK', SMALL, -w // 2, 17, 'nYW', gap=2, density=min(1, (t - .5) * 2.4))
    return p.outline()


# ---- Main-menu icons and arrows: frame 0 plain, frame 1 highlighted.


def speech_icon(lit):
    """The community link: a speech bubble with two watching eyes."""
    p = Picture(20, 18, (10, 0))
    p.ball((0, 7), 7, 5.5, 'rR' if not lit else 'RYW', edge=False)
    p.stamp('RR\nR.\nR.' if not lit else 'YY\nY.\nY.', -5, 11)
    eye = 'k' if not lit else 'r'
    for ex in (-3, 2):
        p.box(ex - 1, 5, 2, 3, eye)
    return p.outline()


def quill_icon(lit):
    """The publisher link: a quill in a ring."""
    p = Picture(20, 18, (10, 0))
    ring = 'd' if not lit else 'Y'
    for a in range(0, 360, 8):
        p.dot(6.5 * math.cos(math.radians(a)), 8.5 + 6.5 * math.sin(math.radians(a)), ring)
    p.limb([(-3, 13), (1, 7), (4, 3)], [.5, 1.8, .8], 'nsW' if not lit else 'YWW', edge=False)
    p.line((-4, 14), (-5, 15), 'k')
    return p.outline()


def arrow(facing, lit):
    p = Picture(11, 13, (5, 1))
    ramp = 'rR' if not lit else 'RW'
    for j in range(9):
        half = 4 - abs(j - 4)
        p.line((-3 * facing, j + 1), (-3 * facing + round(half * 1.5) * facing, j + 1), ramp[j < 4])
    return p.outline()


# ---- The night scene.

W, H = 384, 216
GROUND = 224 - 24  # the scene room's ground line, as the walkers see it


def backdrop():
    """The moor at night: a dim sky, a low moon, the far hills, the ruined town, the black ground."""
    p = Picture(W, H)
    for y in range(H):
        for x in range(W):
            b = p.bayer[y, x]
            if y >= GROUND:
                p.px[y, x] = 6 if (y == GROUND and b < .5) else (0 if b < .8 or y > GROUND + 6 else 8)
            elif y > 120:
                p.px[y, x] = 1 if b < (y - 120) / 300 else 0
            else:
                p.px[y, x] = 1 if b < .02 + y / 1000 else 0
    # Stars, the moon with a bite of shadow, the hills and the broken town.
    for i in range(60):
        p.dot((i * 151 + 37) % W, (i * 67 + 11) % 110, 'd' if i % 3 else 's')
    p.ball((318, 44), 13, 13, 'dsW', edge=False)
    p.ball((312, 40), 11, 11, 'k', edge=False)
    for x in range(W):
        far = GROUND - 38 + 9 * math.sin(x * .019 + .8) + 5 * math.sin(x * .061)
        near = GROUND - 16 + 5 * math.sin(x * .033 + 2.1) + 2 * math.sin(x * .13)
        for y in range(int(far), GROUND):
            p.px[y, x] = 1 if p.bayer[y, x] < .4 else 0
        for y in range(int(near), GROUND):
            p.px[y, x] = 0
    for left, width, top in ((150, 18, 118), (170, 10, 132), (196, 26, 124), (226, 8, 108), (240, 22, 136),
                             (270, 14, 128)):
        p.box(left, top, width, GROUND - top, 'k')
        p.box(left, top - 4, 3, 5, 'k')
        p.box(left + width - 3, top - 6, 3, 7, 'k')
        for wy in range(top + 5, GROUND - 20, 9):
            p.box(left + width // 2 - 1, wy, 2, 3, 'n' if (left + wy) % 3 == 0 else 'd')
    return p


def bastion(firing):
    """The bastion at the left: stone courses, a lamp housing at its top corner and the gun beneath it."""
    p = Picture(52, 104, (2, 26))
    p.box(-1, -6, 40, 78, 'd')
    for row, y in enumerate(range(-6, 72, 7)):
        p.line((0, y), (38, y), 'k')
        for x in range(3 + 6 * (row % 2), 38, 12):
            p.line((x, y), (x, min(y + 7, 71)), 'k')
        p.line((1, y + 1), (37, y + 1), 's')
    for x in (0, 12, 24):
        p.box(x, -14, 8, 9, 'd')
        p.line((x + 1, -13), (x + 6, -13), 's')
    p.box(-1, -6, 40, 78, 'k', density=.18)
    # Lamp and gun.
    p.ball((3, -3), 5, 4, 'nsW')
    p.line((6, 4), (22, 4), 'd')
    p.line((6, 5), (22, 5), 'k')
    if firing:
        p.ball((26, 4), 4, 3, 'RYW', edge=False)
        p.line((30, 4), (34, 3), 'Y')
    return p.outline()


def ghoul(t, fall=0.0, variant=0):
    """A hunched ghoul walking toward the right, or going down (fall 0 to 1) in one of three ways."""
    p = Picture(56, 46, (26, 41))
    s = math.sin(t * math.tau)
    c = math.cos(t * math.tau)
    drop = [0, 12, 18][variant] * fall
    lean = 10 + [28, 8, -20][variant] * fall
    hip = (0 - 2 * fall * (variant == 2), min(-5.0, -14 + drop * .5 + abs(c) * .8))
    sx, sy = hip[0] + 6 * math.sin(math.radians(lean)), hip[1] - 10 * math.cos(math.radians(lean)) + drop * .4
    head = (sx + 4, sy - 3 + 2 * fall)
    if fall < 1e-6:
        feet = [(-3 + 5 * s, -1 - max(0, c) * 2), (-3 - 5 * s, -1 - max(0, -c) * 2)]
    else:
        feet = [(-4 - 2 * fall, -1), (2, -1 - 2 * (1 - fall))]
    for k, foot in enumerate(feet):
        knee = ((hip[0] + foot[0]) / 2 + 2, (hip[1] + foot[1]) / 2 - 1 + drop * .2)
        p.limb([hip, knee, foot], [2.2, 1.8, 1.5], 'nnd' if k else 'kn')
    arm = -s * 4 if fall < 1e-6 else 6 * fall
    p.limb([(sx, sy), (sx + 5 + arm * .3, sy + 6), (sx + 7 + arm, min(-1.5, sy + 11 + fall * 4))], [2, 1.5, 1.2], 'kgd')
    p.cloth([(hip[0] - 4, hip[1] + 2), (hip[0] + 4, hip[1] + 2), (sx + 4, sy), (sx - 3, sy - 1)], 'gG', folds=1)
    p.limb([(sx, sy), (sx + 6 - arm * .3, sy + 6), (sx + 9 - arm, min(-1.5, sy + 10 + fall * 4))], [2, 1.5, 1.2], 'gGs')
    p.ball(head, 3.6, 3.2, 'gGs')
    p.dot(head[0] + 2, head[1] - 1, 'R')
    p.dot(head[0] + 3, head[1] + 1, 'k')
    if fall > .4:
        p.box(-8, -2, 16, 2, 'r', density=(fall - .4) * 1.4)
    return p.outline()


def sprites():
    yield Sprite('spr_mm_title', [title()])
    yield Sprite('spr_game_icon', [game_icon()], bleed=True)
    yield Sprite('spr_logo_publisher', [quill_mark(i / 7) for i in range(8)], rate=30)
    yield Sprite('spr_logo_tarnwick', [candle_mark(i / 7) for i in range(8)], rate=30)
    yield Sprite('spr_mm_discord_logo', [speech_icon(False), speech_icon(True)], rate=1)
    yield Sprite('spr_mm_quillfen_logo', [quill_icon(False), quill_icon(True)], rate=1)
    yield Sprite('spr_button_arrow_l', [arrow(-1, False), arrow(-1, True)], rate=1)
    yield Sprite('spr_button_arrow_r', [arrow(1, False), arrow(1, True)], rate=1)
    yield Sprite('spr_mainmenu_moor', [backdrop()], bleed=True)
    yield Sprite('spr_mainmenu_wall', [bastion(False), bastion(True)], rate=1, bleed=True)  # it stands on the room's edge
    yield Sprite('spr_mainmenu_monster', [ghoul(t) for t in cycle(8, lambda t: t)], box=(-6, -26, 6, 0), rate=10)
    for v in range(3):
        yield Sprite(f'spr_mainmenu_body{v + 1}', [ghoul(0, f / 5, v) for f in range(6)], box=(-6, -26, 6, 0),
                     rate=10)
    yield Sprite('spr_mainmenu_explosion', [blast(i / 11, radius=18) for i in range(12)], box=(-18, -36, 18, 0),
                 rate=20)
    # Row 1 dims the walkers into the night; row 2 is the searchlight's own light.
    yield Palette('spr_mainmenu_palette', 'kbgcrmnsdBGCRMYW', ['kbgcrmnddbgcrmns', 'bBGCRMYWsCYWYWWW'])
