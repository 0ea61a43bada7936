"""The reptile: a hiss when it is hit and the roar of its flame breath."""
from mksound import *


@sound('snd_beast_hit_reptile', peak=-3.0)
def hit():
    # A sharp hiss through the teeth with a pained croak under it.
    d = 0.45
    hiss = highpass(noise(d), 3500) * curve([(0, 0), (0.02, 1), (d, 0)], d)
    croak = formants(glottal(curve([(0, 140), (d, 90)], d), d), [(0, 'e'), (d, 'e')]) * decay(d, 0.12)
    return mix(0.7 * hiss, 0.8 * croak)


@sound('snd_beast_flamethrower', peak=-4.0, loop_start=0.0)
def flamethrower():
    # A steady roar of burning breath, with crackle, folded so that it loops.
    d = 1.2
    roar = lowpass(noise(d + 0.2, 'brown'), curve([(0, 900), (0.6, 1300), (d + 0.2, 900)], d + 0.2))
    crackle = highpass(impulses(d + 0.2, 60, 0.0006), 2000)
    hiss = bandpass(noise(d + 0.2, 'pink'), 2500, 1.0)
    return loop_fold(mix(roar, 0.25 * crackle, 0.2 * hiss), d, 0.2)
