"""Voices the Burial Grounds' monsters share: the long breath drawn before a great attack, and the loud
scream of a monster brought to its end or rising in fury."""
from mksound import *


@sound('snd_enemy_inhale_1', peak=-4.0)
def enemy_inhale_1():
    # A long rasping in-breath that rises to a held gasp.
    d = 1.1
    air = bandpass(noise(d, 'pink'), curve([(0, 500), (0.9, 1800), (d, 1600)], d, 'exp'), 1.5)
    throat = formants(glottal(70, d, jitter=0.08, tension=0.3), [(0, 'o'), (d, 'a')], size=0.8) * 0.25
    env = curve([(0, 0), (0.8, 1), (0.95, 1), (d, 0)], d)
    return reverb((air + throat) * env, 0.7, mix=0.25)


@sound('snd_monster_scream_loud_1', peak=-1.0)
def monster_scream_loud_1():
    # A deep rasping bellow from a throat that has no flesh left, with bone rattling in it.
    d = 2.2
    buzz = glottal(curve([(0, 70), (0.3, 95), (1.6, 85), (d, 55)], d), d, jitter=0.08, shimmer=0.3, tension=0.9)
    voice = formants(buzz, [(0, 'o'), (0.4, 'a'), (1.8, 'a'), (d, 'u')], size=1.6)
    rasp = breath(d, [(0, 'a'), (d, 'o')], size=1.6) * 0.6
    rattle = bandpass(impulses(d, 28, 0.002), 900, 2.0) * 0.35
    env = curve([(0, 0), (0.15, 1), (1.7, 0.85), (d, 0)], d)
    return reverb(drive((voice + rasp + rattle) * env, 3.0), 1.2, mix=0.3)
