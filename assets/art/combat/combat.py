"""What fights look like besides the fighters: the elite sign, the palettes of hits, elites, summons and
spawns, blood stains, elite markers and the elite kinds' shields, strikes, spikes, bombs and flames."""
import math

from mkart import Palette, Picture, Sprite, fire

# Every colour but black, dark to light in three bands, for the tinting palettes.
SOURCES = 'bgrmndcsBGRMCYW'
BAND = {c: 0 for c in 'bgrmnd'} | {c: 1 for c in 'csBGRM'} | {c: 2 for c in 'CYW'}
# Each elite kind's colours, dark, mid and light: fire, armour, lightning, spike, bomb, phantom, blood, stone,
# vampire lord, spike-2, stink, clone, elementalist.
KINDS = ['rRY', 'dsW', 'bBC', 'mMW', 'gGY', 'bBs', 'rrR', 'dds', 'mrR', 'gGW', 'nGY', 'mMC', 'rCY']


def tint(ramp):
    return ''.join(ramp[BAND[c]] for c in SOURCES)


def palettes():
    yield Palette('spr_monster_hit_palette', SOURCES, ['W' * len(SOURCES), tint('rRY'), tint('bCW')])
    yield Palette('spr_elite_palette', SOURCES, [tint(k) for k in KINDS])
    yield Palette('spr_summon_palette', SOURCES, [tint('gGC'), tint('bBC'), tint('mMR')])
    # Spawn markers: row 1 the plain shadow, then one per elite kind.
    yield Palette('spr_appear_palette', SOURCES, [tint('kdm')] + [tint('k' + k[:2]) for k in KINDS])
    yield Palette('spr_elite_appear_palette', 'k' + SOURCES, [tint(k)[:1] + tint(k) for k in KINDS])
    yield Palette('spr_heal_palette', SOURCES, [tint(r) for r in ('gGW', 'gGW', 'gGG', 'gGY', 'dgG', 'dgs')])
    yield Palette('spr_phantom_palette', SOURCES, [tint('bBC'), tint('bbB'), tint('bbd')])


def sign(lit):
    """A horned skull over an elite's head; it flares every other beat."""
    pic = Picture(13, 12, (6, 6))
    pic.stamp('''
.R.......R.
.RR.....RR.
..RWWWWWR..
..WWWWWWW..
..WkkWkkW..
..WkYWkYW..
...WWkWW...
...WkWkW...''' if lit else '''
.r.......r.
.rR.....Rr.
..rsWWWsr..
..sWWWWWs..
..skkWkks..
..skrWkrs..
...sWkWs...
...sksks...''', -5, -4)
    return pic.outline()


def stain(seed):
    pic = Picture(13, 13, (6, 6))
    rnd = math.sin(seed * 12.9898) * 43758.5453
    for i in range(6):
        a, r = (rnd * (i + 1)) % math.tau, 1 + (rnd * (i + 3)) % 3
        pic.ball((math.cos(a) * r, math.sin(a) * r), 1.6 - i * .15, 1.3, 'rr', edge=False)
    pic.ball((0, 0), 1.8, 1.6, 'rR', edge=False)
    return pic


def marker(kind):
    ramp = KINDS[kind - 1]
    pic = Picture(16, 16, (8, 8))
    pic.limb([(0, -5), (5, 0), (0, 5), (-5, 0), (0, -5)], [1.1] * 5, ramp)
    pic.ball((0, 0), 2.5, 2.5, ramp)
    return pic.outline()


def shield(t, forming):
    """A ring of hexagonal plates around the bearer; while forming the plates close in from the sides."""
    pic = Picture(56, 64, (28, 34))
    n = 8
    for i in range(n):
        a = i / n * math.tau + t * math.tau / 4
        r = 14 + (1 - min(1, t)) * 10 if forming else 14
        if forming and i / n > t * 1.2:
            continue
        px, py = math.cos(a) * r * .75, math.sin(a) * r - 4
        pic.ball((px, py), 3.2, 3.6, 'dsW')
    if not forming:
        glint = int(t * 8) % n
        a = glint / n * math.tau
        pic.dot(math.cos(a) * 10.5, math.sin(a) * 14 - 5, 'W')
    return pic.outline()


def shock(i, n):
    """A ball of lightning gathering charge, then flung down: fizzing at first, blinding at the strike."""
    pic = Picture(30, 30, (15, 15))
    t = i / n
    r = 2 + 6 * min(1, t * 1.3)
    pic.ball((0, 0), r, r, 'bBC' if t < .8 else 'BCW')
    for k in range(5):
        a = k * 1.3 + i * .9
        pic.line((0, 0), (math.cos(a) * (r + 3), math.sin(a) * (r + 3)), 'C' if t < .6 else 'W')
    return pic.outline()


def spike(h, pulse=0, ramp='mMW'):
    """A thorn standing out of the ground, its tip lit: bone-pink for the elites, bone-white for the
    necromancer, slime-green for the large slime, ember-red for a boss's ring."""
    pic = Picture(16, 24, (8, 12))
    if h > 0:
        pic.limb([(0, 6), (0, 6 - 12 * h)], [3.2, .6], ramp)
        if pulse:
            pic.dot(0, 6 - 12 * h, 'W')
    else:
        pic.ball((0, 6), 2, 1, ramp[:2])
    return pic.outline()


def bomb(i, n):
    """A stoppered flask of acid, glowing hotter as the fuse burns down."""
    pic = Picture(16, 20, (8, 11))
    glow = 'gGY' if i < n - 2 else 'GYW'
    pic.ball((0, 2), 5, 5, glow)
    pic.limb([(0, -3), (0, -6)], [1.8, 1.6], 'nn')
    pic.dot(1, -7 - (i % 2), 'Y' if i % 2 else 'R')
    return pic.outline()


def egg(i, fg):
    pic = Picture(20, 22, (10, 11))
    if fg:
        hanging = i >= 3
        k = i % 3
        pic.limb([(-4 + k, -6), (-6 + k, 0), (-3, 5)], [1, 1.2, .8], 'gG', edge=False)
        if hanging:
            pic.limb([(0, -9), (1, -5)], [1.4, .8], 'gG', edge=False)
        return pic
    wob = math.sin(i / 4 * math.tau)
    pic.ball((0, 1), 6 + wob * .6, 7 - wob * .6, 'mMR')
    pic.line((-2, -2), (1, 3), 'r')
    return pic.outline()


def appear(i, n):
    """A swirl of dark smoke where a monster is about to stand."""
    pic = Picture(36, 44, (18, 22))
    t = (i + 1) / n
    for k in range(6):
        a = k / 6 * math.tau + t * 4
        r = 10 * (1 - t) + 3
        pic.ball((math.cos(a) * r, 10 - k * 4 * t + math.sin(a) * 2), 3, 2.5, 'dms', edge=False)
    pic.ball((0, 14), 9 * t + 2, 2, 'kd', edge=False)
    return pic.outline()


def activator():
    """Never drawn: a frame for the box, outlined as a debug view would show it."""
    pic = Picture(16, 16, (8, 8))
    pic.box(-8, -8, 16, 16, 'G')
    pic.box(-7, -7, 14, 14, 'k')
    return pic


def sprites():
    yield from palettes()
    yield Sprite('spr_elite_sign', [sign(False), sign(True)], rate=15)
    yield Sprite('spr_blood_stain', [stain(s) for s in range(6)])
    for k in range(1, 14):
        yield Sprite(f'spr_trigger_elite{k}', [marker(k)], box=(-8, -8, 8, 8))
    yield Sprite('spr_monster_activator', [activator()], box=(-8, -8, 8, 8), bleed=True)
    yield Sprite('spr_elite_shield_appear', [shield(i / 7, True) for i in range(8)], box=(-12, -20, 12, 14))
    yield Sprite('spr_elite_shield', [shield(i / 4, False) for i in range(4)], box=(-12, -20, 12, 14))
    yield Sprite('spr_elite_shock', [shock(i, 22) for i in range(22)], box=(-6, -6, 6, 6), mask='ellipse')
    yield Sprite('spr_elite_spike_appear0', [spike(i / 5) for i in range(6)], box=(-3, -6, 3, 7))
    yield Sprite('spr_elite_spike_anim0', [spike(1, p) for p in (0, 1, 1, 0)], box=(-3, -6, 3, 7))
    for n, ramp in ((1, 'dsW'), (2, 'gGY'), (3, 'rRY')):
        yield Sprite(f'spr_elite_spike_appear{n}', [spike(i / 5, ramp=ramp) for i in range(6)], box=(-3, -6, 3, 7))
        yield Sprite(f'spr_elite_spike_anim{n}', [spike(1, p, ramp) for p in (0, 1, 1, 0)], box=(-3, -6, 3, 7))
    yield Sprite('spr_elite_acid_bomb', [bomb(i, 8) for i in range(8)], box=(-6, -6, 6, 8), mask='ellipse')
    yield Sprite('spr_elite_fire1', [fire(i / 3, 8, 10, 'rRYW', seed=3) for i in range(3)], box=(-4, -8, 4, 0))
    yield Sprite('spr_elite_fire2', [fire(i / 3, 6, 7, 'rRY', seed=6) for i in range(3)], box=(-3, -6, 3, 0))
    yield Sprite('spr_monster_egg', [egg(i, False) for i in range(8)], box=(-6, -6, 6, 9))
    yield Sprite('spr_monster_egg_fg', [egg(i, True) for i in range(6)])
    yield Sprite('spr_monster_appear', [appear(i, 8) for i in range(8)], box=(-6, -14, 7, 17))
