"""The in-level HUD: each hero family's panel (the gunners' plate with its rounds and Wrath bar, the mages' shield
medallion with its mana tube and Wrath points, the beasts' heart with its hearts row, fire or fury gauge and
teeth), the kill and timer icons. The mages' Retribution pips are their heroes' own. Every piece has its origin at its top-left corner: gauges are cut from it."""
import numpy as np

from mkart import Picture, Sprite


def plate(w, h, ramp='dks', rivets=True):
    """A dark iron plate with a lit rim and a rivet in each corner."""
    p = Picture(w, h)
    p.box(-1, -1, w + 1, h + 1, 'k')
    p.box(0, 0, w, h, ramp[0])
    p.fill((p.x > 1) & (p.x < w - 1) & (p.y > 1) & (p.y < h - 1), ramp[1])
    p.fill(((p.y < 1) | (p.x < 1)) & (p.x < w) & (p.y < h), ramp[2])
    p.fill(((p.y > h - 1) | (p.x > w - 1)), 'k')
    if rivets:
        for x, y in ((1, 1), (w - 3, 1), (1, h - 3), (w - 3, h - 3)):
            p.dot(x + .5, y + .5, ramp[2])
    return p


def tray(p, x, y, w, h, ink='k', rim='d'):
    p.box(x - 1, y - 1, w + 2, h + 2, rim)
    p.box(x, y, w, h, ink)


# ---- Gunners

RIFLE = '''
..........kk.....
kkkkkkkkkkssk....
kssssssssssssk...
knnnnnnnsssssskk.
.knnnnnkkksssssk.
..knnnk...kk.kk..
...kkk...........'''

REVOLVERS = '''
.kkkkkkk.....kkkkkkk.
kssssssk.....kssssssk
.kkssnnk.....knnsskk.
...knnk.......knnk...
...kkk.........kkk...'''

MGUN = '''
.....kk..........
kkkkksskkkkkkkkk.
ksssssssssssssssk
kssnnsssssss.kkk.
.knnnk.kssk......
.knnk...kk.......
..kk.............'''


def gunner_main(look, cowgirl):
    """The gunner's plate: the weapon in hand over a tray of rounds, and the charged-shot slot at the right."""
    p = plate(46, 21, 'ndY' if look == 1 else 'kdn' if cowgirl else 'kds')
    if look == 2:
        p.stamp(MGUN if not cowgirl else REVOLVERS, 3, 3)
        tray(p, 3, 12, 40, 6, 'k', 'r')
    else:
        p.stamp(RIFLE, 4, 2)
        tray(p, 3 + (4 if cowgirl else 0), 11, 27 - (4 if cowgirl else 0), 8)
        tray(p, 34, 1, 10, 18)
    if look == 1:
        p.fill((p.x < 1) | (p.y < 1), 'W')
    return p


def bullet(w, h, tip='Y', body='n'):
    p = Picture(w, h)
    p.box(-1, -1, w + 1, h + 1, body)
    p.box(-1, -1, w + 1, 2, tip)
    p.fill(p.x > w - 1, 'k')
    return p


def charged_shot(i, n):
    """The charge of the next shot: a glass tube filling from the bottom with light cyan, white when ready."""
    p = Picture(10, 18)
    p.box(-1, -1, 11, 19, 'k')
    p.box(0, 0, 10, 18, 'b')
    p.box(1, 1, 8, 16, 'k')
    level = round(16 * i / (n - 1))
    full = i == n - 1
    p.fill((p.x > 1) & (p.x < 9) & (p.y > 17 - level) & (p.y < 17), 'W' if full else 'C')
    p.fill((p.x > 2) & (p.x < 4) & (p.y > 17 - level) & (p.y < 16), 'W')
    for k in range(1, 4):
        p.dot(8.5, 1 + 4 * k + .5, 'B')
    return p


def ult_bg(frame, ramp):
    """The Wrath bar of three 12-px chunks; frame f shows f full chunks, 3 all full, 4 the ready glow over it."""
    p = Picture(44, 6)
    if frame == 4:
        p.fill(((p.y < 1) | (p.y > 5) | (p.x < 1) | (p.x > 43)), 'W')
        for c in range(3):
            p.fill((p.x > 3 + 13 * c) & (p.x < 15 + 13 * c) & (p.y > 1) & (p.y < 3), 'W')
        return p
    p.box(-1, -1, 45, 7, 'k')
    p.box(0, 0, 44, 6, 'd')
    for c in range(3):
        x = 3 + 13 * c
        p.box(x - 1, 0, 14, 6, 'k')
        if c < frame or frame == 3:
            p.box(x, 1, 12, 4, ramp[1])
            p.box(x, 1, 12, 1, ramp[2])
    return p


def charge_piece(ramp):
    p = Picture(12, 4)
    p.box(-1, -1, 13, 5, ramp[0])
    p.box(-1, -1, 13, 1, ramp[1])
    p.fill(p.x > 11, ramp[1])
    return p


def heart(w=8, h=7, ramp='rRW'):
    p = Picture(w, h)
    cx = w / 2
    body = (((p.x - cx + 1.8) ** 2 + (p.y - 2.2) ** 2) <= 4.4) | (((p.x - cx - 1.8) ** 2 + (p.y - 2.2) ** 2) <= 4.4)
    body |= (p.y >= 2) & (np.abs(p.x - cx) <= (h - p.y) * 0.9) & (p.y < h - .5)
    p.fill(body, ramp[0])
    p.fill(body & (p.x < cx - .5) & (p.y < 3.5), ramp[1])
    p.dot(cx - 2.5, 1.5, ramp[2])
    return p.outline()


# ---- Mages

def mage_bg(warlock):
    """The mage's medallion holding the shield, with a groove under the mana tube for the Wrath points."""
    ramp = 'kmM' if warlock else 'kbB'
    p = Picture(60, 30)
    groove_w = 44 if warlock else 36
    p.box(16, 17, groove_w, 12, 'k')
    p.box(17, 18, groove_w - 2, 10, 'd')
    p.box(18, 19, groove_w - 4, 8, 'k')
    p.ball((12, 13), 12, 12.5, ramp, edge=False)
    p.ball((12, 13), 10, 10.5, 'k' + ramp[1] * 2, edge=False)
    p.ball((12, 12.5), 9, 9, 'kkd', edge=False)
    for a in range(8):
        t = a / 8 * 2 * np.pi
        p.dot(12 + 11 * np.cos(t), 13 + 11.5 * np.sin(t), ramp[2])
    solid = p.solid()
    p.px[~solid] = 255
    return p


def shield(hp):
    """The mage's shield: one pane of light per hit point."""
    p = Picture(17, 17)
    ramp = ['bBC', 'BCW', 'CWW'][hp]
    body = (np.abs(p.x - 8.5) < 7 - np.clip(p.y - 9, 0, 9) * .8) & (p.y > 1) & (p.y < 16)
    p.fill(body, ramp[0])
    p.fill(body & (np.abs(p.x - 8.5) < 5 - np.clip(p.y - 9, 0, 9) * .7) & (p.y > 3) & (p.y < 14), ramp[1])
    p.fill(body & (p.x < 7) & (p.y < 8) & (p.y > 3) & (p.x > 4), ramp[2])
    for k in range(hp + 1):
        p.dot(8 + (k - hp / 2) * 3, 9.5, 'W')
    return p.outline()


def shield_last(lit):
    """The shield broken on the mage's last heart: red glass split by a crack, and its flash (lit)."""
    p = Picture(17, 17)
    ramp = 'RWW' if lit else 'rRR'
    body = (np.abs(p.x - 8.5) < 7 - np.clip(p.y - 9, 0, 9) * .8) & (p.y > 1) & (p.y < 16)
    p.fill(body, ramp[0])
    p.fill(body & (np.abs(p.x - 8.5) < 5 - np.clip(p.y - 9, 0, 9) * .7) & (p.y > 3) & (p.y < 14), ramp[1])
    p.fill(body & (p.x < 7) & (p.y < 8) & (p.y > 3) & (p.x > 4), ramp[2])
    crack = [(9, 2), (8, 3), (8, 4), (9, 5), (10, 6), (9, 7), (8, 8), (7, 9), (8, 10), (9, 11), (9, 12), (8, 13)]
    for x, y in crack:
        p.dot(x + .5, y + .5, 'k')
    p.dot(10.5, 5.5, 'k')
    p.dot(6.5, 9.5, 'k')
    return p.outline()


def mana_bg(part):
    p = Picture(12, 15)
    p.box(-1, -1, 13, 16, 'd')
    p.box(-1, 0, 13, 14, 'k')
    if part == 0:
        p.fill(p.x < 1, 'd')
    if part == 2:
        p.fill(p.x > 11, 'd')
    return p


def mana_fill(part):
    p = Picture(12, 15)
    inner = (p.y > 1) & (p.y < 14)
    if part == 0:
        inner &= p.x > 1
    if part == 2:
        inner &= p.x < 11
    p.fill(inner, 'b')
    p.fill(inner & (p.y > 3) & (p.y < 12), 'B')
    p.fill(inner & (p.y > 4) & (p.y < 6), 'C')
    p.fill(inner & (p.y > 10) & (p.bayer < .5), 'b')
    return p


def gem(frame, ramp):
    """A Wrath point: a dim gem filling (frame 0), lit (1), flashing ready (2)."""
    p = Picture(8, 8)
    body = (np.abs(p.x - 4) + np.abs(p.y - 4)) <= 3.6
    inks = [('b', 'b', 'B'), (ramp[0], ramp[1], 'W'), ('W', 'Y', 'W')][frame]
    p.fill(body, inks[0])
    p.fill(body & (p.x < 4) & (p.y < 4.5), inks[1])
    p.dot(3, 2, inks[2])
    return p


def spirit(frame):
    """A warlock's Wrath point: a ghost flame."""
    p = Picture(10, 8)
    inks = [('g', 'g', 'G'), ('G', 'C', 'W'), ('W', 'Y', 'W')][frame]
    body = ((p.x - 5) ** 2 / 9 + (p.y - 5) ** 2 / 6 <= 1) | ((np.abs(p.x - 5) < 2.2 - (4 - p.y) * .5) & (p.y < 4) & (p.y > 0))
    p.fill(body, inks[0])
    p.fill(body & (p.y > 3) & (p.x < 6), inks[1])
    p.dot(4, 5, 'k')
    p.dot(6, 5, 'k')
    return p


# ---- Beasts

def beast_bg(werewolf):
    """The beast's socket: an empty heart in a ring of scales or fur, a groove for the gauge and a jaw of teeth."""
    p = Picture(66, 34)
    ramp = 'dns' if werewolf else 'gGG'
    p.box(18, 7, 46, 11, 'k')
    p.box(19, 8, 44, 9, 'd')
    p.box(20, 9, 42, 7, 'k')
    p.box(4 if werewolf else 7, 23, 32, 10, 'k')
    p.box(5 if werewolf else 8, 24, 30, 8, 'd')
    p.ball((19.5, 12), 13, 12, ramp, edge=False)
    p.ball((19.5, 12), 11, 10, 'kdd', edge=False)
    h = heart(19, 22, 'kkd')
    p.put(h, 10, 0)
    return p


def heart_big(full):
    p = Picture(19, 22)
    body = heart(19, 22, 'rRW' if not full else 'RWW')
    p.put(body, 0, 0)
    if full:
        p.recolour({'r': 'R'})
    return p


def gauge(i, ramps, ready=False):
    """The beast's Wrath gauge, 36 steps from empty to full; frame 37 is the ready flare drawn over it."""
    p = Picture(40, 7)
    if ready:
        p.fill((p.y < 1) | (p.y > 6) | (p.x < 1) | (p.x > 39), 'W')
        p.fill((p.y > 2) & (p.y < 4) & (p.bayer < .5), 'Y')
        return p
    p.box(-1, -1, 41, 8, 'k')
    level = round(38 * i / 36)
    body = (p.x > 1) & (p.x < 1 + level) & (p.y > 1) & (p.y < 6)
    flicker = np.sin(p.x * 1.7 + p.y * 2.3) > 0
    p.fill(body, ramps[0])
    p.fill(body & (p.y > 2) & (p.y < 5), ramps[1])
    p.fill(body & (p.y > 2) & (p.y < 4) & flicker, ramps[2])
    if 0 < level < 38:
        p.fill((p.x > level) & (p.x < level + 2) & (p.y > 1) & (p.y < 6), ramps[2])
    return p


def wing():
    """The reptile's Retribution budget: a fiery wing that burns away from the top."""
    p = Picture(20, 26)
    for k in range(4):
        p.limb([(3, 24), (6 + k * 3.5, 3 + k * 2)], [2.2, .8], 'rRY', edge=False)
    p.cloth([(3, 24), (5, 4), (16, 10), (18, 22)], 'rRY', folds=2, edge=False)
    p.limb([(3, 25), (5, 3)], [1.6, .9], 'nY', edge=False)
    return p


def moon():
    """The werewolf's Retribution budget: the full moon, waning from the top as the bites are spent."""
    p = Picture(19, 25)
    p.ball((9.5, 12.5), 8.5, 8.5, 'sCW', edge=False)
    for cx, cy, r in ((7, 9, 2), (12, 14, 1.6), (8, 16, 1.2)):
        p.fill((p.x - cx) ** 2 + (p.y - cy) ** 2 < r * r, 's')
    p.fill(((p.x - 9.5) ** 2 + (p.y - 12.5) ** 2 <= 81) & ((p.x - 9.5) ** 2 + (p.y - 12.5) ** 2 > 70), 'k')
    return p


def teeth(i):
    """Six fangs in a jaw, lit one quarter at a time: 24 steps from none to all."""
    p = Picture(30, 7)
    p.box(-1, -1, 31, 2, 'r')
    for t in range(6):
        lit = min(4, max(0, i - t * 4))
        x = 2 + t * 4.6
        fang = (np.abs(p.x - x - 1.5) < 2 - (p.y - 1) * .45) & (p.y > 1) & (p.y < 7)
        p.fill(fang, 'd')
        p.fill(fang & (p.y > 6 - lit * 1.4), 'W')
        if lit == 4:
            p.dot(x + .5, 2.5, 's')
    return p


# ---- Counters

def skull_icon():
    p = Picture(10, 10)
    p.stamp('''
..kkkkk...
.kWWWWWk..
kWWWWWWWk.
kWkkWkkWk.
kWkRWkRWk.
kWWWkWWWk.
.kWkWkWk..
.kkkkkkk..''', 0, 1)
    return p


def hourglass():
    p = Picture(9, 10)
    p.stamp('''
kkkkkkkk.
knnnnnnk.
.kYYYYk..
..kYYk...
...kk....
..kYsk...
.kYYYsk..
knnnnnnk.
kkkkkkkk.''', 0, 1)
    return p


def sprites():
    for cow, stem in ((True, 'cow'), (False, 'hunter')):
        yield Sprite(f'spr_{stem}_gui_main', [gunner_main(k, cow) for k in range(3)], bleed=True, rate=1)
        ramp = 'nYW' if cow else 'rRY'
        yield Sprite(f'spr_{stem}_gui_ult_bg', [ult_bg(f, ramp) for f in range(5)], bleed=True, rate=1)
        yield Sprite(f'spr_{stem}_gui_ult_charge_bar', [charge_piece(ramp[1:] if cow else ramp[:2])], bleed=True, rate=1)
        yield Sprite(f'spr_{stem}_gui_rifle_bullet', [bullet(2, 6, 'Y' if cow else 's', 'n')], bleed=True, rate=1)
    yield Sprite('spr_hunter_gui_mgun_bullet', [bullet(1, 5, 'Y', 'n')], bleed=True, rate=1)
    yield Sprite('spr_cow_gui_colt_bullet', [bullet(2, 5, 'W', 'Y')], bleed=True, rate=1)
    yield Sprite('spr_cow_gui_charged_shot', [charged_shot(i, 9) for i in range(9)], bleed=True, rate=1)
    # A heart, and the flash of the last one
    yield Sprite('spr_cow_gui_hp', [heart(), heart(ramp='WYW')], bleed=True, rate=1)

    for war, stem in ((False, 'sorc'), (True, 'war')):
        yield Sprite(f'spr_{stem}_gui_bg', [mage_bg(war)], bleed=True, rate=1)
    yield Sprite('spr_sorc_gui_shield1', [shield(h) for h in range(3)], bleed=True, rate=1)
    yield Sprite('spr_sorc_gui_shield_last', [shield_last(False), shield_last(True)], bleed=True, rate=1)
    yield Sprite('spr_sorc_gui_mana_bg', [mana_bg(k) for k in range(3)], bleed=True, rate=1)
    yield Sprite('spr_sorc_gui_mana1', [mana_fill(k) for k in range(3)], bleed=True, rate=1)
    yield Sprite('spr_sorc_gui_sp', [gem(f, 'BC') for f in range(3)], bleed=True, rate=1)
    yield Sprite('spr_war_gui_spirit', [spirit(f) for f in range(3)], bleed=True, rate=1)

    yield Sprite('spr_reptile_gui_bg', [beast_bg(False)], bleed=True, rate=1)
    yield Sprite('spr_ww_gui_bg', [beast_bg(True)], bleed=True, rate=1)
    # An empty socket, a heart, and the flash of the last one
    yield Sprite('spr_reptile_gui_heart_small', [heart(12, 11, 'dds'), heart(12, 11, 'rRW'), heart(12, 11, 'WYW')],
                 bleed=True, rate=1)
    yield Sprite('spr_reptile_gui_heart_big', [heart_big(False), heart_big(True)], bleed=True, rate=1)
    yield Sprite('spr_reptile_gui_fire1', [gauge(i, 'rRY') for i in range(37)] + [gauge(36, 'rRY', True)],
                 bleed=True, rate=1)
    yield Sprite('spr_ww_gui_wrath', [gauge(i, 'mMW') for i in range(37)] + [gauge(36, 'mMW', True)],
                 bleed=True, rate=1)
    yield Sprite('spr_reptile_gui_wing', [wing()], bleed=True, rate=1)
    yield Sprite('spr_ww_gui_moon', [moon()], bleed=True, rate=1)
    yield Sprite('spr_reptile_gui_teeth', [teeth(i) for i in range(25)], bleed=True, rate=1)

    yield Sprite('spr_killcounter', [skull_icon()], bleed=True, rate=1)
    yield Sprite('spr_timer_icon', [hourglass()], bleed=True, rate=1)
