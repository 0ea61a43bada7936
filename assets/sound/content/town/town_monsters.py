"""The drowned town's monsters: the wet gulp of a sewer wall pulling back into its hole, and the serpent's two
great splashes, as it bursts up out of the floodwater and as it falls back into it."""
from mksound import *


@sound('snd_imp_attack', peak=-4.0)
def sewer_gulp():
    # A short, wet suck: a throaty gulp through slime, sliding down in pitch as the mouth closes.
    d = 0.3
    gulp = formants(glottal(curve([(0, 140), (d, 70)], d), d, jitter=0.05), [(0, 'o'), (0.12, 'u'), (d, 'u')]) * 0.6
    slop = bandpass(noise(d, 'brown'), curve([(0, 900), (d, 300)], d, 'exp'), 2.0)
    env = curve([(0, 0), (0.03, 1), (0.18, 0.5), (d, 0)], d)
    return reverb((gulp + 0.8 * slop) * env, 0.2, mix=0.12)


def big_splash(d, rise):
    """A column of water thrown up (rise) or a body crashing down into it: a deep boom, a roar of spray, drops."""
    boom = osc(curve([(0, 90 if rise else 70), (0.3, 40), (d, 35)], d, 'exp'), d, 'sine') * decay(d, 0.25)
    spray = lowpass(noise(d, 'pink'), curve([(0, 5000), (0.4, 2500), (d, 600)], d, 'exp'), q=0.9)
    spray *= curve([(0, 0), (0.04, 1), (0.5, 0.6), (d, 0)], d)
    drops = bandpass(impulses(d, curve([(0, 10), (0.5, 45), (d, 8)], d), 0.004), 1800, 2.5)
    drops *= curve([(0, 0), (0.3 if rise else 0.15, 1), (d, 0)], d)
    return reverb(mix(boom, 0.9 * spray, 0.5 * drops), 1.0, mix=0.25)


@sound('snd_big_splash_up', peak=-1.5)
def big_splash_up():
    return big_splash(1.6, True)


@sound('snd_big_splash_down', peak=-1.5)
def big_splash_down():
    return big_splash(1.4, False)
