"""The ghost train: the hiss of the station's flicker (a thin one under the faint static, a harsh one while the
faces and the blood show) and the groan of the car turning back into stone as the train dies."""
from mksound import *


@sound('snd_whitenoise1', peak=-14.0)
def whitenoise_faint():
    # A thin, even hiss that loops without a seam: the station's static at the edge of hearing.
    d = 2.0
    return highpass(noise(d, 'white'), 2500)


@sound('snd_whitenoise2', peak=-9.0)
def whitenoise_harsh():
    # A torn hiss with a crackle in it, as of a set between stations.
    d = 2.0
    hiss = bandpass(noise(d, 'white'), 1800, 0.7)
    crackle = highpass(impulses(d, curve([(0, 30), (d, 30)], d), 0.002), 1200)
    return mix(hiss, 0.5 * crackle)


@sound('snd_subway_train_transform2', peak=-3.0)
def train_turns_to_stone():
    # The car's long groan as its flesh sets back into brick and steel: a falling moan over grinding stone.
    d = 3.2
    moan = formants(glottal(curve([(0, 160), (1.5, 110), (d, 60)], d), d, jitter=0.1, shimmer=0.3),
                    [(0, 'o'), (1.6, 'u'), (d, 'u')])
    moan *= curve([(0, 0), (0.2, 1), (2.2, 0.7), (d, 0)], d)
    grind = lowpass(noise(d, 'brown'), curve([(0, 600), (d, 150)], d, 'exp'), q=1.2)
    grind *= curve([(0, 0), (0.6, 0.8), (2.8, 0.6), (d, 0)], d)
    thuds = lowpass(impulses(d, curve([(0, 3), (d, 1)], d), 0.02), 200)
    return reverb(drive(mix(moan, grind, 0.7 * thuds), 1.5), 1.4, mix=0.35)
