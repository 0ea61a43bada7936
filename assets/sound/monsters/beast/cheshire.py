"""The cheshire: a rising, spitting hiss as it creeps in, and the wet crack of its tongue."""
from mksound import *


@sound('snd_cheshire_hiss', peak=-4.0)
def hiss():
    # A cat's long hiss that swells into a throaty yowl: breath noise shaped to "h-ee", a strained voice under it.
    d = 0.8
    air = bandpass(noise(d), curve([(0, 3500), (0.5, 5200), (d, 4200)], d, 'exp'), q=1.5)
    air *= curve([(0, 0), (0.08, 0.7), (0.5, 1), (d, 0)], d)
    pitch = curve([(0, 420), (0.35, 620), (d, 380)], d, 'exp')
    yowl = formants(glottal(pitch, d, jitter=0.06, shimmer=0.4, tension=0.9), [(0, 'e'), (0.4, 'i'), (d, 'a')], size=0.7)
    yowl *= curve([(0, 0), (0.25, 0), (0.45, 0.6), (d, 0)], d)
    return drive(mix(air, 0.5 * yowl), 1.6)


@sound('snd_cheshire_lash', peak=-3.0)
def lash():
    # The tongue snaps out: a quick whip of air and a moist slap.
    d = 0.35
    whip = bandpass(noise(d), curve([(0, 600), (0.06, 4000), (d, 900)], d, 'exp'), q=3.0)
    whip *= curve([(0, 0), (0.05, 1), (0.12, 0.3), (d, 0)], d)
    slap = lowpass(noise(0.08), 1800) * decay(0.08, 0.015)
    return mix(whip, (0.07, 0.9 * slap))
