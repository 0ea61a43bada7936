"""The works' second level: the contamination alarm, and the acid churning where an elite rises out of it."""
from mksound import *


@sound('snd_toxic_alarm', peak=-3.0)
def toxic_alarm():
    # A two-tone klaxon through a tin horn, with the ring of the shaft's steel after it.
    d = 0.9
    tone = seq(osc(560, 0.3, 'square'), osc(420, 0.45, 'square'))
    tone = bandpass(tone, 900, 1.2) * curve([(0, 0), (0.02, 1), (0.7, 1), (0.75, 0)], 0.75)
    return reverb(mix(tone, lowpass(noise(0.75, 'pink'), 300) * 0.05), 0.8, 0.3)


@sound('snd_water_steer1', peak=-6.0)
def acid_churn():
    # A thick bubbling slosh: filtered noise bursts with a gulp under them.
    d = 0.5
    slosh = bandpass(noise(d, 'pink'), 650, 1.5) * curve([(0, 0), (0.05, 1), (0.2, 0.5), (d, 0)], d)
    gulp = osc(curve([(0, 220), (0.25, 90)], d, 'exp'), d, 'sine') * 0.4 * decay(d, 0.12)
    return mix(slosh, gulp)
