"""The cerberus: the cough of fire leaving one of its throats (its fireball bursts with the laboratory's blast)."""
from mksound import *


@sound('snd_caco_attack_2', peak=-3.0)
def spit():
    # A throaty bark that turns into a whoosh of flame.
    d = 0.7
    bark = formants(glottal(curve([(0, 140), (0.12, 95), (0.25, 70)], 0.25), 0.25), [(0, 'a'), (0.25, 'o')]) * decay(0.25, 0.08)
    whoosh = lowpass(noise(d, 'pink'), curve([(0, 3500), (0.15, 1600), (d, 300)], d, 'exp'), q=1.2)
    whoosh = whoosh * curve([(0, 0), (0.06, 1), (d, 0)], d)
    return reverb(mix(1.0 * bark, (0.05, 0.8 * whoosh)), 0.5, mix=0.2)

