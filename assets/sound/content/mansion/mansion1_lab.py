"""The laboratory cultist: a grunt with each wet chop of his cleaver into the body, and his thin shriek when
he is seen."""
from mksound import *


@sound('snd_mansion1_lab_bark', peak=-4.0)
def chop():
    d = 0.35
    thud = lowpass(noise(d, 'brown'), 420, q=1.2) * decay(d, 0.06)
    squelch = bandpass(noise(d, 'pink'), curve([(0, 1400), (d, 500)], d, 'exp'), q=2.0) * curve(
        [(0, 0), (0.02, 0.8), (0.12, 0.3), (d, 0)], d)
    grunt = formants(glottal(curve([(0, 150), (d, 110)], d), d, jitter=0.1, shimmer=0.4, tension=0.8),
                     [(0, 'uh'), (d, 'o')], size=0.9) * curve([(0, 0), (0.03, 1), (0.2, 0.4), (d, 0)], d)
    return reverb(mix(thud, 0.7 * squelch, 0.6 * grunt), 0.3, mix=0.15)


@sound('snd_mansion1_lab_shriek', peak=-2.5)
def shriek():
    d = 0.9
    pitch = curve([(0, 420), (0.12, 780), (0.6, 700), (d, 380)], d, 'exp')
    voice = formants(glottal(pitch, d, jitter=0.08, shimmer=0.3, tension=0.7), [(0, 'e'), (0.3, 'i'), (d, 'e')],
                     size=1.1)
    return reverb(voice * curve([(0, 0), (0.05, 1), (0.7, 0.8), (d, 0)], d), 0.6, mix=0.25)
