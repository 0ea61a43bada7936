"""The werewolf: a yelp when it is hit, the rake of its Triple Slash and the snap of a spirit wolf."""
from mksound import *


@sound('snd_beast_hit_ww', peak=-3.0)
def hit():
    # A short yelp falling into a growl.
    d = 0.4
    yelp = formants(glottal(curve([(0, 420), (0.1, 300), (d, 120)], d, 'exp'), d), [(0, 'i'), (d, 'i')]) * decay(d, 0.1)
    growl = bandpass(noise(d, 'pink'), 500, 2) * curve([(0, 0), (0.15, 0.6), (d, 0)], d)
    return mix(yelp, growl)


@sound('snd_werewolf_wrath_attack', peak=-2.0)
def wrath_attack():
    # Three claws raking at once: three bright sweeps a moment apart over a heavy whoosh.
    def rake(f):
        return bandpass(noise(0.18), curve([(0, f), (0.18, f / 3)], 0.18, 'exp'), q=3) * decay(0.18, 0.05)
    d = 0.5
    body = lowpass(noise(d, 'brown'), 700) * curve([(0, 0), (0.05, 1), (d, 0)], d)
    return reverb(mix(0.8 * body, rake(5000), (0.04, rake(4200)), (0.08, rake(3600))), 0.4, mix=0.2)


@sound('snd_werewolf_wolf_bite', peak=-4.0)
def wolf_bite():
    # A ghostly snap of jaws: a click of teeth and a breathy, echoing snarl.
    snap = bandpass(noise(0.02), 2800, 5) * decay(0.02, 0.004)
    d = 0.35
    snarl = formants(glottal(curve([(0, 200), (d, 150)], d), d), [(0, 'a'), (d, 'a')]) * decay(d, 0.1)
    return reverb(mix(snap, (0.01, 0.5 * snarl)), 0.9, mix=0.45)
