"""The gorgon: an enraged head's keening charge, with hissing snakes under it; it loops while it lives."""
from mksound import *


@sound('snd_gorgon_charge', peak=-6.0, loop_start=0.0)
def charge():
    # A hollow, wavering wail inside the helm (a voice through a metal tube) over a bed of hissing.
    d, fold = 1.6, 0.2
    n = d + fold
    pitch = 260 * (1 + 0.06 * osc(curve([(0, 5.0), (n, 6.5)], n), n)) * (1 + 0.04 * smooth_random(n, 2))
    wail = formants(glottal(pitch, n, jitter=0.03, shimmer=0.2, tension=0.7), [(0, 'o'), (n / 2, 'u'), (n, 'o')], size=1.3)
    ring = bandpass(wail, 900, q=6.0)
    hiss = highpass(noise(n), 4500) * (0.5 + 0.5 * smooth_random(n, 9))
    return loop_fold(mix(0.7 * wail, 0.5 * ring, 0.35 * hiss), d, fold)
