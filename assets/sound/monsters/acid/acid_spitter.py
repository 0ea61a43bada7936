"""The acid spitter: a wet gurgle rising in its throat, then the retch of the spit."""
from mksound import *


@sound('snd_acid_charge', peak=-5.0)
def charge():
    # A bubbling throat filling up: low gurgles that quicken and climb.
    d = 1.1
    bubbles = lowpass(impulses(d, curve([(0, 8), (d, 40)], d), 0.004), curve([(0, 300), (d, 1200)], d, 'exp'), q=3)
    groan = formants(glottal(curve([(0, 70), (d, 110)], d), d), [(0, 'o'), (d, 'u')]) * 0.4
    return reverb(mix(bubbles, groan) * curve([(0, 0), (0.2, 0.8), (d, 1)], d), 0.3, mix=0.15)


@sound('snd_acid_spit', peak=-2.5)
def spit():
    # A retching cough with a splash of liquid in it.
    d = 0.45
    retch = formants(glottal(curve([(0, 140), (d, 80)], d), d), [(0, 'a'), (d, 'o')]) * decay(d, 0.12)
    splash = bandpass(noise(d, 'white'), 1800, 1.0) * decay(d, 0.08)
    return reverb(mix(0.8 * retch, splash), 0.25, mix=0.2)
