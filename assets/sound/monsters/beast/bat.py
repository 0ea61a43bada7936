"""The bat: the shrill double squeak it gives as it drops from its roost."""
from mksound import *


@sound('snd_bat_squeak', peak=-5.0)
def squeak():
    # Two quick chirps sweeping down from very high, with a leathery flutter of wings after them.
    def chirp(d):
        pitch = curve([(0, 5200), (d, 3100)], d, 'exp')
        return osc(pitch, d, 'tri') * curve([(0, 0), (0.005, 1), (d, 0)], d)
    flutter = bandpass(noise(0.3), 900, q=1.0) * (0.5 + 0.5 * osc(22, 0.3, 'square')) * curve([(0, 0), (0.05, 0.6), (0.3, 0)], 0.3)
    return mix(chirp(0.05), (0.08, chirp(0.06)), (0.12, 0.5 * flutter))
