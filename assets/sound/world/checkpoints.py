"""The checkpoint catching fire: a soft whoosh of flame under a rising bell chord."""
from mksound import *


@sound('snd_save_point', peak=-3.0)
def save_point():
    d = 1.6
    whoosh = bandpass(noise(0.6, 'pink'), curve([(0, 400), (0.5, 1800)], 0.6), 1.2) * curve([(0, 0), (0.15, 1), (0.6, 0)], 0.6)
    bells = mix(*[(0.08 * i, osc(f, d - 0.08 * i, 'sine') * decay(d - 0.08 * i, 0.5) * 0.35)
                  for i, f in enumerate((523.25, 659.25, 783.99, 1046.5))])
    return reverb(mix(0.6 * whoosh, bells), 1.2, mix=0.35, brightness=4000)
