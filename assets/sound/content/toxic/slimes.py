"""The slimes: the wet slap of a landing (and of the large one's spikes), and the long slurp of a slide."""
from mksound import *


@sound('snd_slime_land', peak=-3.5)
def land():
    # A heavy splat: a dull thud with a spatter of liquid after it.
    d = 0.4
    thud = osc(curve([(0, 160), (0.08, 60), (d, 50)], d, 'exp'), d, 'sine') * decay(d, 0.06)
    splat = lowpass(noise(d, 'pink'), curve([(0, 3000), (d, 500)], d, 'exp'), q=1.5) * decay(d, 0.07)
    drips = bandpass(impulses(d, curve([(0, 40), (d, 6)], d), 0.003), 1500, 2.0) * curve([(0, 0), (0.06, 1), (d, 0)], d)
    return reverb(mix(thud, 0.8 * splat, 0.4 * drips), 0.2, mix=0.12)


@sound('snd_slime_slide', peak=-4.0)
def slide():
    # A long, sucking slurp that rises as the slime shoots forward.
    d = 0.6
    slurp = formants(glottal(curve([(0, 55), (d, 95)], d), d), [(0, 'u'), (0.3, 'o'), (d, 'a')]) * 0.5
    wet = bandpass(noise(d, 'brown'), curve([(0, 400), (d, 1600)], d, 'exp'), 2.5)
    env = curve([(0, 0), (0.08, 1), (0.45, 0.8), (d, 0)], d)
    return reverb(mix(slurp, 0.8 * wet) * env, 0.25, mix=0.15)
