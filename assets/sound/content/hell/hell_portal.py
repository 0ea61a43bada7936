"""The hell portal tearing open: a deep rising roar under a shattering of glass, with a hiss of flame."""
from mksound import *


@sound('snd_hell_portal_open', peak=-3.0)
def portal_open():
    d = 1.8
    roar = bandpass(noise(d, 'brown'), curve([(0, 90), (0.9, 260), (d, 120)], d), 1.4) * 1.6
    hum = osc(curve([(0, 45), (1.0, 70), (d, 55)], d), d, 'saw') * 0.25
    shards = bandpass(impulses(d, 30, 0.002), 4200, 2.0) * curve([(0, 1), (0.5, 0.3), (d, 0)], d)
    hiss = bandpass(noise(d, 'white'), 2600, 1.5) * curve([(0, 0), (0.6, 0.4), (d, 0)], d) * 0.4
    env = curve([(0, 0), (0.08, 1), (1.2, 0.8), (d, 0)], d)
    return reverb(drive((roar + hum + shards + hiss) * env, 2.0), 1.2, mix=0.3)
