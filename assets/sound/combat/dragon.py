"""The Fire Drake's sounds: its chirping spit and the burst of its fireball."""
from mksound import *


@sound('snd_dragon_attack', peak=-4.0)
def spit():
    # A small reptile's hiss that rises into a chirp, then the whoosh of the fireball leaving its jaws.
    d = 0.45
    chirp = osc(curve([(0, 900), (0.08, 1700), (0.16, 1200)], 0.16, 'exp'), 0.16, 'saw')
    chirp = bandpass(chirp, 1800, 2) * curve([(0, 0), (0.02, 1), (0.16, 0)], 0.16)
    hiss = highpass(noise(0.2), 3000) * curve([(0, 0), (0.05, 0.5), (0.2, 0)], 0.2)
    whoosh = bandpass(noise(0.3, 'pink'), curve([(0, 600), (0.1, 2400), (0.3, 700)], 0.3, 'exp'), 1.5)
    whoosh *= curve([(0, 0), (0.06, 1), (0.3, 0)], 0.3)
    return reverb(mix(0.7 * chirp, (0.02, hiss), (0.12, whoosh)), 0.25, mix=0.15)[: int(d * 44100)]


@sound('snd_dragon_breath', peak=-3.0)
def burst():
    # The fireball bursting: a soft thump and a crackling bloom of flame.
    d = 0.6
    thump = lowpass(noise(0.15, 'brown'), 300) * decay(0.15, 0.05, attack=0.002)
    bloom = lowpass(noise(d, 'brown'), curve([(0, 2500), (0.1, 1400), (d, 300)], d, 'exp'), q=1.2)
    bloom *= curve([(0, 0), (0.03, 1), (d, 0)], d)
    crackle = highpass(impulses(d, 60, 0.001), 1500) * curve([(0, 0), (0.05, 0.6), (d, 0)], d)
    return reverb(mix(thump, (0.01, 0.8 * bloom), (0.03, 0.5 * crackle)), 0.4, mix=0.2)
