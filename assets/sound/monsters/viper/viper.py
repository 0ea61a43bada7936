"""The viper's spit; its crawl, bite and hop are the shared monster sounds."""
from mksound import *


@sound('snd_viper_spit', peak=-3.0)
def spit():
    # A sharp hiss and a wet pop as the gob leaves the jaws.
    d = 0.35
    hiss = highpass(noise(d, 'white'), 3000) * curve([(0, 0), (0.02, 1), (0.2, 0.2), (d, 0)], d)
    pop = lowpass(noise(0.08, 'brown'), 700) * decay(0.08, 0.02)
    gurgle = osc(curve([(0, 420), (0.12, 180)], 0.12, 'exp'), 0.12, 'sine') * decay(0.12, 0.04)
    return reverb(mix(hiss, 1.3 * pop, 0.5 * gurgle), 0.25, mix=0.15)
