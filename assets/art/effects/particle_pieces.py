"""Particle pictures of things: shards, splinters, bone, clods, leaves, glass, drops, streaks, bubbles and wisps."""
import math

import numpy as np

from mkart import CLEAR, Picture, Sprite, ink, noise


def canvas(r):
    n = 2 * r + 3
    return Picture(n, n, (n // 2, n // 2))


def chunk(pic, size, seed, corners=4, squash=1.0, turn=0.0):
    """The mask of an irregular polygon around the origin."""
    rnd = noise((corners * 2,), seed)
    pts = []
    for j in range(corners):
        a = turn + j * math.tau / corners + (rnd[j] - .5) * 1.2
        r = size * (.55 + .6 * rnd[corners + j])
        pts.append((math.cos(a) * r, math.sin(a) * r * squash))
    return pic.inside(pts) | (np.hypot(pic.x, pic.y) < .75)


def lit(pic, mask, ramp, outline=False):
    """Fills a mask through a dark-to-light ramp, lit from the upper left."""
    level = (len(ramp) / 2 - (pic.x + pic.y) * .4 + (pic.bayer - .5) * .8).clip(0, len(ramp) - 1).astype(int)
    pic.px[mask] = np.array([ink(c) for c in ramp])[level][mask]
    if outline:
        pic.outline()
    return pic


def pieces(name, ramp, size=2.2, n=4, corners=4, squash=1.0, outline=True, tumble=False):
    """Broken pieces: each frame another piece, or with tumble one piece turning over."""
    frames = []
    for i in range(n):
        pic = canvas(math.ceil(size * 1.2) + 2)
        if tumble:
            mask = chunk(pic, size, (name, 0), corners, squash * (1 - .6 * abs(math.sin(i * math.pi / n))), i * math.pi / n)
        else:
            mask = chunk(pic, size, (name, i), corners, squash, i * 1.3)
        frames.append(lit(pic, mask, ramp, outline))
    return Sprite(name, frames, rate=10)


def sliver(name, ramp, length, n=4, outline=True):
    """A thin splinter seen turning: long when broadside, short end-on."""
    frames = []
    for i in range(n):
        pic = canvas(length // 2 + 2)
        a = i * math.pi / n + .4
        half = length / 2
        dx, dy = math.cos(a) * half, math.sin(a) * half
        pic.line((-dx, -dy), (dx, dy), ramp[1])
        pic.dot(-dx, -dy, ramp[0])
        pic.dot(dx * .4, dy * .4, ramp[2])
        if outline:
            pic.outline()
        frames.append(pic)
    return Sprite(name, frames, rate=10)


def bone(name, length, n=4, tumble=True):
    """A little bone with knobbed ends, turning over."""
    frames = []
    for i in range(n):
        pic = canvas(length // 2 + 3)
        a = (i if tumble else i * 2.3) * math.pi / n + .5
        dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
        pic.limb([(-dx, -dy), (dx, dy)], [.8, .8], 'sWW', edge=False)
        for end in (1, -1):
            pic.ball((end * dx, end * dy), 1.2, 1.2, 'sWW', edge=False)
        frames.append(pic.outline())
    return Sprite(name, frames, rate=10)


def leaf(name, ramp, n=6):
    """A leaf tumbling as it falls: broad, edge-on, broad again the other way."""
    frames = []
    for i in range(n):
        pic = canvas(4)
        turn = math.cos(i * math.tau / n)
        w = max(.35, abs(turn)) * 2.6
        a = .6 + i * .25
        u = pic.x * math.cos(a) + pic.y * math.sin(a)
        v = -pic.x * math.sin(a) + pic.y * math.cos(a)
        mask = (u / 3.2) ** 2 + (v / w) ** 2 <= 1
        shade = np.where(v * np.sign(turn or 1) < 0, ramp[2], ramp[1])
        for c in set(shade[mask]):
            pic.px[mask & (shade == c)] = ink(c)
        stem = (abs(v) < .5) & (u > 2.2) & (u < 4)
        pic.px[stem] = ink(ramp[0])
        pic.px[mask & (abs(v) < .45) & (u < 2.5)] = ink(ramp[0])  # the midrib
        frames.append(pic.outline())
    return Sprite(name, frames, rate=8)


def wisp(name, ramp, n=6, size=3.0):
    """A ghostly wisp that drifts up and thins: a round head, a waving tail."""
    frames = []
    for i in range(n):
        t = i / (n - 1)
        pic = canvas(math.ceil(size) + 3)
        head = np.hypot(pic.x / size, (pic.y + 1) / (size * .9)) <= 1
        sway = math.sin(t * math.tau) * 1.2
        tail = (pic.y > 0) & (pic.y < size + 2) & (abs(pic.x - sway * pic.y / (size + 2)) < (size + 2 - pic.y) * .45)
        mask = (head | tail) & (noise(pic.px.shape, (name, 'w')) > t * .8)
        level = (len(ramp) - 1 - t * 1.5 - pic.y * .25 + (pic.bayer - .5) * .8).clip(0, len(ramp) - 1).astype(int)
        pic.px[mask] = np.array([ink(c) for c in ramp])[level][mask]
        if t < .6:
            pic.dot(-1, -1, 'k')
            pic.dot(1, -1, 'k')
        frames.append(pic)
    return Sprite(name, frames, rate=10)


def bubble(name, ramp, r=2.2, n=4, pop=True):
    """A bubble: a ring with a glint; the last frames burst it."""
    frames = []
    for i in range(n):
        pic = canvas(math.ceil(r) + 2)
        rr = r * (1 + (.35 * (i - n + 2) if pop and i >= n - 2 else 0) + .1 * (i % 2) * (not pop))
        d = np.hypot(pic.x, pic.y)
        ring = (d <= rr) & (d > rr - 1.05)
        if pop and i == n - 1:
            ring &= pic.bayer < .5  # burst into droplets
        pic.px[ring] = ink(ramp[1])
        pic.px[(d <= rr - 1.05)] = ink(ramp[0]) if ramp[0] != '.' else CLEAR
        if not (pop and i >= n - 1):
            pic.dot(-rr * .45, -rr * .45, ramp[2])
        frames.append(pic)
    return Sprite(name, frames, rate=10)


def streak(name, ramp, length, angle, n=1, thin=False):
    """A straight streak along `angle` (degrees, 0 right, 90 up): rain, a drop's running trail."""
    frames = []
    for i in range(n):
        pic = canvas(length // 2 + 2)
        dx, dy = math.cos(math.radians(angle)), -math.sin(math.radians(angle))
        for k in range(length):
            if thin and n > 1 and k < length * i / n:
                continue  # the streak shortens from its top as it runs out
            s = k - length // 2
            pic.dot(round(s * dx), round(s * dy), ramp[min(len(ramp) - 1, k * len(ramp) // length)])
        frames.append(pic)
    return Sprite(name, frames, rate=10)


def splashlet(name, ramp, n=3):
    """Rain landing: a little crown of droplets, a different one each frame."""
    frames = []
    for i in range(n):
        pic = canvas(3)
        rnd = noise((6,), (name, i))
        pic.dot(0, 0, ramp[1])
        pic.dot(-1, 0, ramp[0])
        pic.dot(1, 0, ramp[0])
        for k in range(2):
            side = -1 if k == 0 else 1
            pic.dot(side * (1 + round(rnd[k] * 2)), -1 - round(rnd[k + 2]), ramp[1])
        pic.dot(0, -1 - round(rnd[4] * 2), ramp[1])
        frames.append(pic)
    return Sprite(name, frames, rate=10)


def centipede(name, ramp, legs):
    """What a centipede leaves as it crawls: a segment with its legs, drawn as a mark on the ground."""
    pic = canvas(4)
    for k in range(-2, 3):
        pic.dot(k, 0, ramp[1] if k else ramp[2])
        if k % 2 == 0 or legs > 4:
            pic.dot(k, -1, ramp[0])
            pic.dot(k, 1, ramp[0])
    pic.dot(3, 0, ramp[2])
    return Sprite(name, [pic], rate=1)


def thorn(name, n=4):
    """A green thorn that flies point first, its tip glinting."""
    frames = []
    for i in range(n):
        pic = canvas(4)
        pic.stamp('gG. .gGY gG.' if i % 2 == 0 else 'g.. gGGY g..', -2, -1)
        frames.append(pic.outline())
    return Sprite(name, frames, rate=10)


def blob(name, ramp, r=2.0, n=4):
    """A wobbling blob of goo: squashed and stretched in turn, shrinking as it drips away."""
    frames = []
    for i in range(n):
        pic = canvas(math.ceil(r) + 2)
        s = 1 + .25 * math.sin(i * math.tau / n)
        rr = r * (1 - .35 * i / n)
        d = np.hypot(pic.x / (rr * s), pic.y / (rr / s))
        mask = d <= 1
        level = (1.6 - (pic.x + pic.y) * .5 / rr + (pic.bayer - .5) * .7).clip(0, len(ramp) - 1).astype(int)
        pic.px[mask] = np.array([ink(c) for c in ramp])[level][mask]
        frames.append(pic.outline())
    return Sprite(name, frames, mask='ellipse', rate=10)


def sprites():
    # Shards and pieces (a random frame picks the piece).
    yield pieces('spr_armor_shard_big', 'dsW', 2.6, corners=3)
    yield pieces('spr_plastic_particle', 'dss', 1.8)
    yield pieces('spr_marble_particle', 'sWW', 2.0, corners=5)
    yield pieces('spr_ice_particle1', 'bCW', 2.0, corners=3)
    yield pieces('spr_toxic_waste_particle', 'gGY', 2.0, corners=5)
    yield pieces('spr_gold_shard_particle', 'nYW', 2.0, corners=3)
    yield pieces('spr_ash_particle', 'kdd', 1.4, outline=False)
    yield pieces('spr_ground_particle', 'knn', 1.8, corners=5, tumble=True)
    yield pieces('spr_glass_shard_particle', 'bCW', 2.2, corners=3, tumble=True, outline=False)
    yield sliver('spr_wood_splinter', 'nnY', 6)
    yield sliver('spr_bonedragon_stab_particle', 'sWW', 5)
    yield bone('spr_bone_gib_small', 5)
    yield bone('spr_kraken_platform_bone', 8)
    yield pieces('spr_bone_particle', 'sWW', 1.2, corners=3)
    # Leaves of the park, brown and, for the elite fight, red.
    yield leaf('spr_park_leaves_part', 'nnY')
    yield leaf('spr_park_leaves_part_red', 'rrR')
    # Liquids.
    yield blob('spr_acid_blob', 'gGY')
    yield streak('spr_blood_trail1', 'rrR', 4, 270, n=4, thin=True)
    yield streak('spr_blood_gameover', 'r', 2, 270)
    yield streak('spr_d_water_long_part', 'bcC', 5, 270, n=4, thin=True)
    yield streak('spr_rain1_particle', 'bB', 4, 240)
    yield Sprite('spr_rain2_particle', [streak('spr_rain2_particle', r, 7, a).frames[0] for r, a in
                                        (('bBC', 240), ('bBB', 243), ('bC', 237))], rate=10)
    yield splashlet('spr_rain_ground1_particle', 'bC')
    yield bubble('spr_toxic_acid_particle', 'gGY', 2.2)
    yield bubble('spr_mansion_lab_bubble_particle', '.CW', 1.8, pop=False)
    yield bubble('spr_hell_lava_particle', 'rRY', 2.4)
    yield blob('spr_toxic_green_bg_particle1', 'ggG', 1.4)
    # Cold and ghosts.
    yield snow('spr_snow_particle')
    yield wisp('spr_blue_ghost_particle', 'bBC', size=2.4)
    yield wisp('spr_death_knight_spirit_particle', 'gGC', size=2.6)
    # Crawling things.
    yield centipede('spr_wildlife_centipede1', 'kdn', 4)
    yield centipede('spr_wildlife_centipede2', 'knn', 6)
    yield thorn('spr_maggot2_thorn')


def snow(name):
    """Snowflakes of three sizes (a random frame picks one)."""
    shapes = ['W', 'sW. Wss', '.s. sWs .s.']
    frames = []
    for rows in shapes:
        pic = canvas(2)
        rows_ = rows.split()
        pic.stamp(' '.join(rows_), -(len(rows_[0]) // 2), -(len(rows_) // 2))
        frames.append(pic)
    return Sprite(name, frames, rate=1)
