"""The imp's fire: a ball of flame thrown along the floor."""
from mksound import *


@sound('snd_imp_fireball', peak=-3.0)
def fireball():
    # The throw: a roaring whoosh that swells and dies away, full of crackling sparks.
    d = 0.85
    roar = lowpass(noise(d, 'brown'), curve([(0, 300), (0.12, 1800), (d, 250)], d, 'exp'), q=1.5)
    roar *= curve([(0, 0), (0.1, 1), (0.35, 0.6), (d, 0)], d)
    crackle = highpass(impulses(d, curve([(0, 40), (0.15, 260), (d, 20)], d), 0.0003), 1800)
    crackle *= curve([(0, 0), (0.1, 1), (d, 0.2)], d)
    ignite = bandpass(noise(0.08), 900, 1.0) * decay(0.08, 0.02)
    return reverb(mix(roar, 0.5 * crackle, 0.6 * ignite), 0.5, mix=0.2)


@sound('snd_imp_fireball_burn', peak=-9.0, loop_start=0.0)
def fireball_burn():
    # The flame while it flies: a steady low roar with sparks. Loops from its start; the end is
    # folded into the start so the join does not click.
    d, fold = 1.2, 0.15
    roar = lowpass(noise(d + fold, 'brown'), 900, q=1.2) * (1 + 0.3 * smooth_random(d + fold, 6))
    crackle = highpass(impulses(d + fold, 120, 0.0003), 2000)
    return loop_fold(roar + 0.4 * crackle, d, fold)


@sound('snd_imp_hop', peak=-6.0)
def hop():
    # A leathery flap and a scrabble of claws as it springs: a short thump under a fluttering burst.
    d = 0.32
    flap = bandpass(noise(d, 'pink'), curve([(0, 600), (0.1, 1400), (d, 500)], d, 'exp'), q=1.8)
    flap *= 0.5 + 0.5 * osc(curve([(0, 22), (d, 12)], d), d, 'square')
    flap *= curve([(0, 0), (0.02, 1), (0.2, 0.4), (d, 0)], d)
    thump = lowpass(noise(0.12, 'brown'), 260) * decay(0.12, 0.03)
    claws = highpass(impulses(0.15, 90, 0.0002), 3000) * curve([(0, 1), (0.15, 0)], 0.15)
    return mix(flap, 0.8 * thump, (0.04, 0.4 * claws))
