"""Particle pictures: specks, embers, sparks, flames and puffs, each small enough to be thrown by the hundred.

A particle that plays its frames over its life (anim) starts at the first frame and dies at the last, so those
animations run from fresh to spent: a flame from hot and tall to a dull stub, an ember from white to dark red.
"""
import math

import numpy as np

from mkart import CLEAR, Picture, Sprite, fire, ink, noise, smoke, splash


def canvas(r):
    """A square canvas with the origin in its middle and room for r pixels every way."""
    n = 2 * r + 3
    return Picture(n, n, (n // 2, n // 2))


def stamped(rows, ramp, r=2):
    """A picture from rows of 0-3 (0 clear, 1 dark, 2 mid, 3 bright), centred on the origin."""
    rows = rows.split()
    pic = canvas(r)
    letters = {'1': ramp[0], '2': ramp[1], '3': ramp[2]}
    pic.stamp(' '.join(''.join(letters.get(c, '.') for c in row) for row in rows), -(len(rows[0]) // 2), -(len(rows) // 2))
    return pic


# A speck that twinkles away: a lit cross, a dimmer cross, a dot, a dim dot.
TWINKLE = ['.2. 232 .2.', '.1. 121 .1.', '2', '1']
# A drop of liquid: round, lit on its upper left.
DROP = ['32 22', '21 11', '2', '1']


def speck(name, ramp, shapes=TWINKLE, rate=10):
    return Sprite(name, [stamped(s, ramp) for s in shapes], rate=rate)


def ember(name, ramp, size=2.2, n=5):
    """A glowing ball that cools and shrinks: its ramp runs hot to cold from the first frame to the last."""
    frames = []
    for i in range(n):
        t = i / (n - 1)
        pic = canvas(math.ceil(size) + 1)
        r = size * (1 - .55 * t)
        d = np.hypot(pic.x, pic.y) / r
        hot = len(ramp) - 1 - t * (len(ramp) - 1)
        level = (hot - d * 2.4 + (pic.bayer - .5) * .8).clip(0, len(ramp) - 1).round().astype(int)
        mask = d <= 1
        pic.px[mask] = np.array([ink(c) for c in ramp])[level][mask]
        frames.append(pic)
    return Sprite(name, frames, mask='ellipse', rate=10)


def flame(name, ramp, width, height, n=6, seed=0):
    """A small flame that burns down over its frames: shorter, narrower and cooler each time."""
    frames = []
    for i in range(n):
        t = i / (n - 1)
        keep = max(2, round(len(ramp) - t * (len(ramp) - 2)))
        pic = fire(t * .8, max(2, round(width * (1 - .45 * t))), max(3, round(height * (1 - .5 * t))), ramp[:keep], seed)
        pic.recolour({'k': '.'})  # no outline: flames glow against whatever lies behind
        frames.append(pic)
    size = max(f.size[0] for f in frames), max(f.size[1] for f in frames)
    out = []
    for f in frames:  # one canvas for all frames, the roots on one origin
        pic = Picture(*size, frames[0].origin)
        pic.put(f, 0, 0)
        out.append(pic)
    return Sprite(name, out, mask='ellipse', rate=12)


def puff(name, ramp, size, n=6, seed=0, rise=2):
    """A round puff that swells and thins away: explosions, bursting bubbles, blood mist."""
    frames = []
    for i in range(n):
        t = i / (n - 1)
        pic = canvas(math.ceil(size) + rise + 1)
        r = size * (.45 + .55 * t)
        cy = -rise * t
        d = np.hypot(pic.x, pic.y - cy) / r
        grain = noise(pic.px.shape, (seed, 'puff'))
        level = ((1 - d) * len(ramp) * (1.2 - .7 * t) + (pic.bayer - .5)).clip(0, len(ramp) - 1).astype(int)
        mask = (d <= 1) & (grain > t ** 1.4 * .9) & ~((d < t * .8) & (t > .5))
        pic.px[mask] = np.array([ink(c) for c in ramp])[level][mask]
        frames.append(pic)
    return Sprite(name, frames, mask='ellipse', rate=10)


def spark(name, ramp, length=3, n=4, seed=0):
    """A jagged electric spark: a few zigzag pixels, a different crackle every frame, fading at the end."""
    frames = []
    rnd = noise((n, 8), (seed, 'spark'))
    for i in range(n):
        pic = canvas(length + 1)
        fade = i >= n - 1
        x, y = 0.0, 0.0
        a = rnd[i, 0] * math.tau
        pic.dot(x, y, ramp[2] if not fade else ramp[1])
        for k in range(length):
            a += (rnd[i, 1 + k % 7] - .5) * 2.4
            x, y = x + math.cos(a), y + math.sin(a)
            pic.dot(round(x), round(y), ramp[1] if (k < length - 1 and not fade) else ramp[0])
        for k in range(2):  # the other arm
            b = a + math.pi + (rnd[i, 6 - k] - .5)
            pic.dot(round(math.cos(b) * (k + 1)), round(math.sin(b) * (k + 1)), ramp[1] if not fade else ramp[0])
        frames.append(pic)
    return Sprite(name, frames, rate=15)


def star(name, ramp, n=6, arm=2):
    """A glint: a four-pointed star that opens and closes."""
    frames = []
    for i in range(n):
        t = i / (n - 1)
        reach = round(arm * math.sin(math.pi * (.2 + .8 * t)))
        pic = canvas(arm + 1)
        pic.dot(0, 0, ramp[2])
        for k in range(1, reach + 1):
            c = ramp[1] if k < reach else ramp[0]
            for dx, dy in ((k, 0), (-k, 0), (0, k), (0, -k)):
                pic.dot(dx, dy, c)
        if reach == 0:
            pic.dot(0, 0, ramp[1])
        frames.append(pic)
    return Sprite(name, frames, rate=12)


def shards(name, ramp, outline=True, n=4, size=2.5, seed=0, sharp=True, tumble=False):
    """Broken pieces: each frame one small irregular chunk, lit from above-left (a random frame picks one).
    With tumble the frames are one piece seen turning, for pieces that spin as they fly."""
    frames = []
    for i in range(n):
        pic = canvas(math.ceil(size) + 2)
        k = 0 if tumble else i
        rnd = noise((8,), (seed, name, k))
        a0 = (i / n * math.pi) if tumble else rnd[0] * math.tau
        pts = []
        for j in range(3 if sharp else 5):
            a = a0 + j * math.tau / (3 if sharp else 5) + (rnd[j + 1] - .5) * .9
            rr = size * (.6 + .5 * rnd[(j + 4) % 8]) * (1.3 if (sharp and j == 0) else 1)
            pts.append((math.cos(a) * rr, math.sin(a) * rr * (.6 if tumble and i % 2 else 1)))
        mask = pic.inside(pts) | (np.hypot(pic.x, pic.y) < .8)
        lit = (-(pic.x + pic.y) * .35 + (pic.bayer - .5) * .7)
        level = (1 + lit).clip(0, len(ramp) - 1).round().astype(int)
        pic.px[mask] = np.array([ink(c) for c in ramp])[level][mask]
        if outline:
            pic.outline()
        frames.append(pic)
    return Sprite(name, frames, rate=10)


def streak(name, ramp, length, angle, n=1, width=1):
    """A straight streak along `angle` (degrees, 0 right, 90 up): rain, water, a drop's trail."""
    frames = []
    for i in range(n):
        pic = canvas(length // 2 + 2)
        dx, dy = math.cos(math.radians(angle)), -math.sin(math.radians(angle))
        for k in range(length):
            s = k - length // 2
            c = ramp[min(len(ramp) - 1, k * len(ramp) // length)]
            for w in range(width):
                pic.dot(round(s * dx + w * dy), round(s * dy - w * dx), c)
        if n > 1:  # a streak that runs thin: drops fall off its tail
            pic.px[(pic.y > (length // 2) * (1 - 2 * i / n)) & (pic.bayer < i / n)] = CLEAR
        frames.append(pic)
    return Sprite(name, frames, rate=10)


def sprites():
    # Specks of one colour: sparks, motes, dots of blood and acid. Light ones twinkle out, drops shrink.
    yield speck('spr_white_particle', 'sWW')
    yield speck('spr_grey_particle', 'dss')
    yield speck('spr_dk_grey_particle', 'dds')
    yield speck('spr_red_particle', 'rRR', DROP)
    yield speck('spr_dk_red_particle', 'rrR', DROP)
    yield speck('spr_green_particle', 'gGG')
    yield speck('spr_dk_green_particle', 'ggG', DROP)
    yield speck('spr_cyan_particle', 'cCC')
    yield speck('spr_dk_cyan_particle', 'ccC', DROP)
    yield speck('spr_blue_particle', 'bBB')
    yield speck('spr_dk_blue_particle', 'bbB', DROP)
    yield speck('spr_yellow_particle', 'nYY')
    yield speck('spr_dk_yellow_particle', 'nnY')
    yield speck('spr_magenta_particle', 'mMM')
    yield speck('spr_dk_magenta_particle', 'mmM', DROP)
    # Embers that cool as they die.
    yield ember('spr_red3_particle', 'rRRY')
    yield ember('spr_green3_particle', 'gGGW')
    yield ember('spr_silver3_particle', 'dssW')
    yield ember('spr_carrier_particle', 'mrRM', size=2.6)
    yield ember('spr_caco_se', 'mMMW', size=1.8)
    # Glints.
    yield star('spr_silver_particle', 'sWW')
    yield star('spr_gold_particle', 'nYW', arm=1)
    yield star('spr_score_particle', 'nYW')
    yield star('spr_shimmer_particle', 'bCW', arm=1)
    # Electricity.
    yield spark('spr_lightning_particle', 'CWW', 2, seed=1)
    yield spark('spr_lightning3_particle', 'BCW', 4, seed=3)
    yield spark('spr_lightning_m_particle', 'mMW', 3, seed=5)
    yield spark('spr_shock_particle', 'bCW', 3, seed=7)
    # Flames, burning down over their frames.
    yield flame('spr_fire_particle', 'rRYW', 4, 7)
    yield flame('spr_fire2_particle', 'rRY', 3, 6, seed=2)
    yield flame('spr_fire3_particle', 'rRYW', 5, 9, seed=5)
    yield flame('spr_green_fire_particle', 'gGYW', 4, 7, seed=1)
    yield flame('spr_grey_fire_particle', 'dsW', 4, 7, seed=3)
    yield flame('spr_cerberus_fire_particle', 'rRYY', 5, 8, seed=4)
    yield flame('spr_gargoyle_fireball_particle', 'nRYW', 4, 6, seed=6)
    yield flame('spr_serpent_fireball_part', 'rRRY', 4, 6, seed=8)
    yield flame('spr_bonedragon_fire_particle', 'rRYW', 4, 8, seed=9)
    yield flame('spr_idol_fire_part_big', 'nRYW', 7, 12, seed=10)
    yield flame('spr_war_particle1', 'bCW', 4, 7, seed=11)
    yield flame('spr_war_particle2', 'cCW', 3, 6, seed=12)
    yield flame('spr_cultist_mage_particle', 'mMW', 4, 7, seed=13)
    yield flame('spr_elite_mage_particle', 'bBCW', 4, 7, seed=14)
    yield flame('spr_colt_particle', 'nYW', 3, 5, seed=15)
    yield flame('spr_shot_particle', 'YWW', 3, 5, seed=16)
    # Puffs: explosions, blood mist, bubbles that burst.
    yield puff('spr_red_explode_particle', 'rRY', 3, seed=1)
    yield puff('spr_green_explode_particle', 'gGW', 3, seed=2)
    yield puff('spr_explosion_particle', 'rnRYW', 4, seed=3)
    yield puff('spr_elite_blood_particle', 'rrR', 3, seed=4, rise=0)
    yield puff('spr_heretic_fireball_trail', 'mMW', 3, seed=5)
    yield puff('spr_baph_missile_particle', 'gGC', 2.5, seed=6)
    yield puff('spr_train_cell_part', 'ggG', 2.5, seed=7, rise=0)
    yield puff('spr_idol_ball_blue_particle1', 'bBCW', 3, seed=8, rise=0)
    yield Sprite('spr_smoke_gray1', [smoke(i / 8, 6, 'dds', seed=1) for i in range(8)], mask='ellipse', rate=10)
    for kind, ramp in (('blood', 'rR'), ('slime', 'gG'), ('water', 'bBC')):
        yield Sprite(f'spr_splash_{kind}', [splash(i / 7, ramp, seed=kind) for i in range(7)], rate=15)
