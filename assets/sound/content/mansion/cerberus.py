"""The cerberus: the cough of fire leaving one of its throats, and the burst of its fireball, which the laboratory's
bombs share."""
from mksound import *


@sound('snd_caco_attack_2', peak=-3.0)
def spit():
    # A throaty bark that turns into a whoosh of flame.
    d = 0.7
    bark = formants(glottal(curve([(0, 140), (0.12, 95), (0.25, 70)], 0.25), 0.25), [(0, 'a'), (0.25, 'o')]) * decay(0.25, 0.08)
    whoosh = lowpass(noise(d, 'pink'), curve([(0, 3500), (0.15, 1600), (d, 300)], d, 'exp'), q=1.2)
    whoosh = whoosh * curve([(0, 0), (0.06, 1), (d, 0)], d)
    return reverb(mix(1.0 * bark, (0.05, 0.8 * whoosh)), 0.5, mix=0.2)



@sound('snd_master_explosion', peak=-2.0)
def explosion():
    # A deep burst with a crackle of embers settling: the cerberus's fireballs, and the laboratory's bombs.
    d = 1.3
    boom = lowpass(noise(d, 'brown'), curve([(0, 900), (0.3, 250), (d, 80)], d, 'exp')) * decay(d, 0.35)
    thump = osc(curve([(0, 110), (0.4, 40)], 0.4, 'exp'), 0.4, 'sine') * decay(0.4, 0.12)
    crackle = highpass(impulses(d, curve([(0, 120), (d, 10)], d), 0.0006), 2000) * 0.35
    return reverb(mix(boom, 1.2 * thump, crackle), 0.7, mix=0.3)
