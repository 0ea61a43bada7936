"""The mage's fire column: a ring of embers on the floor that licks higher and higher (the warning), then a
roaring pillar as tall as two heroes, which dies down into smoke. The origin is on the floor, in the middle."""
from mkart import Picture, Sprite, fire, smoke


def column(t, height, width, seed, ramp='rRYW'):
    pic = Picture(40, 88, (20, 84))
    if height > 0:
        pic.put(fire(t, width=width, height=height, ramp=ramp, seed=seed), 0, 0)
    return pic


def rising(i, n=8):
    """Embers on the floor, then tongues of flame climbing: small and dark red at first."""
    pic = column(i / n, 4 + 5 * i, 6 + i, seed=i, ramp='rrR' if i < 4 else 'rRY')
    for k in range(5):
        pic.dot(-6 + 3 * k, -1 - (i + k) % 3, 'RY'[k % 2])
    return pic.outline()


def burning(i, n=9):
    """0-2 the flare-up, 3-5 the roar (looped while it hurts), 6-8 dying down into smoke."""
    if i < 3:
        h, w = 40 + 18 * i, 14
    elif i < 6:
        h, w = 76, 14 + (i % 2)
    else:
        h, w = 70 - 22 * (i - 6), 12 - 2 * (i - 6)
    pic = column(i / n, h, w, seed=10 + i)
    if i >= 6:
        pic.put(smoke((i - 6) / 3, size=10, rise=20), 0, -h)
    return pic.outline()


def sprites():
    yield Sprite('spr_cultist_mage_firewall_rise', [rising(i) for i in range(8)], rate=5)
    yield Sprite('spr_cultist_mage_firewall_burn', [burning(i) for i in range(9)], rate=15)
