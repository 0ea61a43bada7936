"""Water: the slap and spray of a body breaking a surface."""
from mksound import *


@sound('snd_water_splash', peak=-3.0)
def water_splash():
    d = 0.7
    slap = lowpass(noise(0.12, 'brown'), 900) * decay(0.12, 0.03)
    spray = bandpass(noise(d, 'white'), curve([(0, 3500), (d, 1800)], d), 0.8) * curve([(0, 0), (0.03, 1), (d, 0)], d)
    drops = bandpass(impulses(d, curve([(0, 30), (d, 6)], d), 0.003), 2200, 2.0) * decay(d, 0.3)
    return reverb(mix(slap, 0.5 * spray, (0.05, 0.6 * drops)), 0.5, mix=0.2, brightness=3500)
