"""The growth's death scream: a choir of throats at once."""
from mksound import *


@sound('snd_monster_scream_6', peak=-2.5)
def death_scream():
    # Many wet throats at once, falling as the body sinks: low growls under a shrieking top, then a gurgle.
    d = 2.6
    low = formants(glottal(curve([(0, 110), (1.2, 80), (d, 45)], d), d), [(0, 'a'), (1.0, 'o'), (d, 'u')])
    high = formants(glottal(curve([(0, 520), (0.8, 610), (d, 240)], d), d), [(0, 'e'), (0.9, 'a'), (d, 'o')])
    mid = formants(glottal(curve([(0, 230), (1.5, 170), (d, 90)], d), d), [(0, 'o'), (d, 'u')])
    gurgle = bandpass(impulses(d, curve([(0, 8), (1.5, 20), (d, 30)], d), 0.004), 700, 2.0)
    env = curve([(0, 0), (0.15, 1), (1.6, 0.8), (d, 0)], d)
    wet = curve([(0, 0), (1.2, 0.2), (d, 1)], d)
    return reverb(mix(low, 0.6 * high, 0.7 * mid) * env + 0.5 * gurgle * wet, 0.6, mix=0.3)
