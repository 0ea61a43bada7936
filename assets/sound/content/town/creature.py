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
