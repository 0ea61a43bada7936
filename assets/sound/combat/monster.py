"""Sounds that many monsters share."""
from mksound import *


@sound('snd_monster_bite', peak=-2.5)
def bite():
    # Jaws: a throaty snarl, the snap of teeth meeting and a wet crunch after.
    d = 0.4
    growl = glottal(curve([(0, 70), (0.15, 95), (d, 60)], d, 'exp'), d, jitter=0.15, shimmer=0.6, tension=0.3)
    growl = formants(growl, [(0, 'o'), (0.12, 'a'), (d, 'u')], size=0.7) * (0.6 + 0.4 * osc(23, d))
    growl *= curve([(0, 0), (0.05, 1), (0.14, 0.6), (d, 0)], d)
    def snap(f):
        return bandpass(noise(0.02), f, 3) * decay(0.02, 0.003, attack=0.0002)
    wet = lowpass(impulses(0.16, 380, 0.0012), 2500) * decay(0.16, 0.05)
    squelch = bandpass(noise(0.12, 'pink'), curve([(0, 1200), (0.12, 400)], 0.12, 'exp'), 2) * decay(0.12, 0.03)
    return mix(drive(growl, 2.0) * 0.6, (0.12, 1.0 * snap(1300)), (0.125, 0.8 * snap(3100)),
               (0.13, 0.7 * wet), (0.135, 0.5 * squelch))


@sound('snd_hit_glance', peak=-4.0)
def glance():
    # A hard tick, then a bright ring of bell-like partials that dies fast: metal struck, no flesh in it.
    d = 0.32
    tick = highpass(noise(0.012), 2500) * decay(0.012, 0.002, attack=0.0002)
    ring = sum(a * osc(f, d) * decay(d, t) for f, a, t in ((1870, 1.0, 0.09), (2910, 0.6, 0.06), (4230, 0.4, 0.04),
                                                          (5570, 0.25, 0.025)))
    wobble = 1 + 0.15 * osc(31, d)
    return reverb(mix(0.8 * tick, (0.002, 0.7 * ring * wobble)), 0.25, mix=0.15)
