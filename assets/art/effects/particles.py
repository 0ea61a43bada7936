"""Particle pictures: flames, smoke and splashes, each a function of time drawn in a few frames."""
from mkart import Sprite, fire, smoke, splash


def flames(name, ramp, width, height, n=6, seed=0):
    return Sprite(name, [fire(i / n, width, height, ramp, seed) for i in range(n)], mask='ellipse', rate=12)


def sprites():
    yield flames('spr_fire_particle', 'rRYW', 6, 10)
    yield flames('spr_fire2_particle', 'rRY', 5, 8, seed=2)
    yield flames('spr_fire3_particle', 'rRYW', 8, 14, seed=5)
    yield flames('spr_green_fire_particle', 'gGYW', 6, 10, seed=1)
    yield flames('spr_grey_fire_particle', 'dsW', 6, 10, seed=3)
    yield Sprite('spr_smoke_gray1', [smoke(i / 8, 6, 'dds', seed=1) for i in range(8)], mask='ellipse', rate=10)
    for kind, ramp in (('blood', 'rR'), ('slime', 'gG'), ('water', 'bBC')):
        yield Sprite(f'spr_splash_{kind}', [splash(i / 7, ramp, seed=kind) for i in range(7)], rate=15)
