"""The park: the dry, looping rustle of a leaf pile on the move."""
from mksound import *


@sound('snd_leaf_rustle_1', peak=-9.0, loop_start=0.0)
def leaf_rustle():
    # Dry leaves dragged over stone: crackling grains over a soft hiss, swelling and easing so the loop breathes.
    d = 2.0
    hiss = bandpass(noise(d, 'pink'), 3200, 0.8) * 0.35
    crackle = bandpass(impulses(d, curve([(0, 40), (0.7, 70), (1.3, 45), (d, 40)], d), 0.002), 4200, 2.0)
    swell = curve([(0, 0.7), (0.6, 1), (1.2, 0.75), (1.7, 1), (d, 0.7)], d)
    return mix(hiss, crackle) * swell


@sound('snd_sewer_grate_open', peak=-4.0)
def grate_open():
    # A round iron grate heaved up on its hinge: a grind, a clang as it stands, water running under it.
    d = 1.0
    grind = bandpass(noise(d, 'white'), curve([(0, 700), (0.5, 1300), (d, 900)], d), q=3.0)
    grind *= curve([(0, 0), (0.05, 0.6), (0.45, 0.6), (0.55, 0), (d, 0)], d)
    clang = bandpass(noise(0.4, 'white'), 1600, q=9.0) * decay(0.4, 0.09)
    water = lowpass(noise(d, 'pink'), 900, q=0.7) * curve([(0, 0), (0.5, 0.3), (d, 0)], d)
    return reverb(mix(grind, (0.5, clang), water), 0.6, mix=0.25)


@sound('snd_sewer_grate_blow', peak=-6.0)
def vent_blow():
    # A vent's breath of foul air: a soft rush with a wet bubble at its start.
    d = 0.9
    rush = bandpass(noise(d, 'pink'), curve([(0, 500), (0.3, 1100), (d, 600)], d), q=1.2)
    rush *= curve([(0, 0), (0.1, 1), (0.5, 0.6), (d, 0)], d)
    bubble = osc(curve([(0, 120), (0.15, 260), (0.2, 90)], 0.2), 0.2, 'sine') * decay(0.2, 0.06)
    return mix(rush, (0.0, 0.5 * bubble))
