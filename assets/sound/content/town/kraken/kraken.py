"""The kraken's own voices: the hum and crackle of its beams, and the long indrawn roar of the big head's suck."""
from mksound import *


@sound('snd_master_lazer', peak=-3.0)
def lazer():
    # A charged hum that swells, a bright crackle riding it, and a whine that falls as the ray burns out.
    d = 1.4
    hum = osc(curve([(0, 110), (0.2, 220), (d, 180)], d, 'exp'), d, 'saw')
    hum = lowpass(hum, curve([(0, 600), (0.2, 2400), (d, 900)], d, 'exp'), q=2.0) * 0.5
    whine = osc(curve([(0, 1800), (0.25, 2600), (d, 1200)], d, 'exp'), d, 'sine') * 0.18
    crackle = bandpass(impulses(d, curve([(0, 60), (0.6, 90), (d, 20)], d), 0.002), 3500, 1.5) * 0.5
    env = curve([(0, 0), (0.08, 1), (1.0, 0.7), (d, 0)], d)
    return reverb(mix(hum, whine, crackle) * env, 0.4, mix=0.2)


@sound('snd_kraken_suck', peak=-2.0)
def suck():
    # A huge throat drawing breath under water: a falling roar of wind over a deep, wet rumble.
    d = 2.2
    wind = bandpass(noise(d, 'pink'), curve([(0, 400), (1.2, 1600), (d, 700)], d, 'exp'), 1.2)
    rumble = lowpass(noise(d, 'brown'), 180, q=1.0) * 1.4
    gurgle = formants(glottal(curve([(0, 60), (d, 45)], d), d, jitter=0.2), [(0, 'o'), (1.0, 'u'), (d, 'o')]) * 0.4
    env = curve([(0, 0), (0.5, 0.8), (1.5, 1), (d, 0)], d)
    return reverb(mix(wind, rumble, gurgle) * env, 1.2, mix=0.3)
