"""The boss bar's emblem: a horned skull in a ring that forms at the opening and cracks apart when the boss falls."""
import numpy as np

from mkart import Picture, Sprite

SKULL = '''
R..........R
RR.kkkkkk.RR
.RkWWWWWWkR.
.kWWWWWWWWk.
.kWkkWWkkWk.
.kWkRWWkRWk.
.kWWWkkWWWk.
..kWkWWkWk..
...kWkkWk...
....kkkk....'''


def emblem(forming=None, breaking=None):
    """forming and breaking run 0..1: the ring closes in, the skull lights; or it cracks and falls apart."""
    p = Picture(20, 20, (2, 10))
    ring = (np.hypot(p.x - 7.5, p.y + .5) <= 7.5) & (np.hypot(p.x - 7.5, p.y + .5) > 5.5)
    if forming is not None:
        ang = (np.degrees(np.arctan2(p.y + .5, p.x - 7.5)) + 90) % 360
        ring &= ang <= 360 * forming
    p.fill(ring, 'r')
    p.fill(ring & (p.y < -3), 'R')
    if forming is None or forming > .4:
        p.stamp(SKULL, 1.5, -5.5)
        if forming is not None and forming < .8:
            p.recolour({'W': 's', 'R': 'r'})
    if breaking:
        rng = np.random.default_rng(7)
        crack = np.zeros(p.x.shape, bool)
        for k in range(int(breaking * 8) + 1):
            a = rng.uniform(0, 2 * np.pi)
            crack |= np.abs((p.x - 7.5) * np.sin(a) - (p.y + .5) * np.cos(a)) < .5
        p.fill(crack & p.solid(), 'k')
        gone = np.hypot(p.x - 7.5, p.y + .5) > 8 * (1 - breaking)
        p.px[gone & (p.bayer < breaking)] = 255
        if breaking > .5:
            p.recolour({'W': 's', 'R': 'r'})
    return p.outline()


def sprites():
    yield Sprite('spr_boss_hp_bar_appear', [emblem(forming=i / 4) for i in range(5)], box=(0, -8, 16, 8), rate=30)
    yield Sprite('spr_boss_hp_bar', [emblem(breaking=i / 6) for i in range(6)], box=(0, -8, 16, 8), rate=5)
