"""The allied machine-gunner: a short burst from a heavy gun."""
from mksound import *


@sound('snd_soldier_minigun', peak=-2.0)
def soldier_minigun():
    # Eight shots 45 ms apart: each a hard crack over a chesty thump, with the belt's rattle between them and
    # the burst's echo off the walls after it.
    def shot(i):
        crack = highpass(noise(0.05, 'white'), 1800) * decay(0.05, 0.008)
        body = lowpass(noise(0.12, 'brown'), 700) * decay(0.12, 0.03)
        thump = osc(curve([(0, 95), (0.08, 55)], 0.1, 'exp'), 0.1) * decay(0.1, 0.025)
        return mix(0.8 * crack, body, 0.7 * thump) * (1 - 0.04 * i)
    burst = mix(*[(0.045 * i, shot(i)) for i in range(8)])
    rattle = bandpass(impulses(0.4, 220, 0.0006), 3200, 2) * curve([(0, 0.3), (0.36, 0.3), (0.4, 0)], 0.4)
    return reverb(mix(burst, 0.25 * rattle), 1.2, mix=0.28, brightness=2200)
