"""The works' first level: the pump house's pumps thrown on."""
from mksound import *


@sound('snd_power_on_1', peak=-4.0)
def power_on():
    # A contactor slams shut, then the pump motors wind up from a growl to a steady electric whine.
    d = 2.2
    clack = bandpass(noise(0.12, 'white'), 2400, 1.2) * decay(0.12, 0.015)
    clack = mix(clack, osc(180, 0.12, 'square') * 0.25 * decay(0.12, 0.02))
    freq = curve([(0, 38), (1.4, 110), (d, 118)], d, 'exp')
    motor = lowpass(osc(freq, d, 'saw'), 900) * curve([(0, 0), (0.3, 0.6), (1.6, 0.8), (d, 0)], d)
    whine = osc(curve([(0, 300), (1.4, 880), (d, 900)], d, 'exp'), d, 'sine') * 0.12 * \
        curve([(0, 0), (0.8, 0.6), (1.8, 1), (d, 0)], d)
    rattle = bandpass(noise(d, 'pink'), 500, 3) * 0.2 * curve([(0, 0), (0.4, 1), (d, 0.2)], d)
    return reverb(mix(seq(clack), motor, whine, rattle), 0.4, 0.15)
