"""The library's bell: one heavy bronze stroke that hums on."""
from mksound import *


@sound('snd_mansion_bell', peak=-2.0)
def bell():
    # Inharmonic partials of a cast bell, the high ones dying first, over the clack of the striker.
    d = 3.2
    partials = [(220, 1.0, 2.8), (440, .55, 2.0), (523, .4, 1.4), (660, .3, 1.1), (1090, .25, .6), (1470, .15, .35)]
    tone = mix(*[a * osc(f, d, 'sine') * decay(d, t) for f, a, t in partials])
    clack = bandpass(noise(0.05, 'white'), 2800, 1.0) * decay(0.05, 0.01)
    return reverb(mix(tone, 0.8 * clack), 1.2, mix=0.3)
