"""The acid: a thick, hissing plop when something plunges into a pool."""
from mksound import *


@sound('snd_toxic_acid_splash', peak=-4.0)
def splash():
    # A heavy, syrupy plop under a fizz of boiling sludge.
    d = 0.7
    plop = osc(curve([(0, 260), (0.12, 90), (d, 70)], d, 'exp'), d, 'sine') * decay(d, 0.09)
    slosh = lowpass(noise(d, 'brown'), curve([(0, 1400), (d, 300)], d, 'exp'), q=2) * decay(d, 0.18)
    fizz = highpass(impulses(d, curve([(0, 60), (d, 15)], d), 0.002), 3000) * curve([(0, 0), (0.05, 1), (d, 0)], d)
    return reverb(mix(0.9 * plop, 0.7 * slosh, 0.35 * fizz), 0.3, mix=0.15)
