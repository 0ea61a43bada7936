"""The Death Grips: the earth of the pit heaving as a hand digs up through it, and the deep, hollow laugh that
rolls out of the ground when one rises to mock the hero."""
from mksound import *


@sound('snd_digout_1', peak=-4.0)
def digout():
    # Packed grave earth heaving and splitting: a low shove under a rattle of clods and bone chips.
    d = 0.7
    heave = lowpass(noise(d, 'brown'), curve([(0, 90), (0.25, 220), (d, 70)], d), q=1.2)
    heave *= curve([(0, 0), (0.12, 1), (0.4, 0.7), (d, 0)], d)
    clods = bandpass(impulses(d, 38, 0.003), curve([(0, 700), (d, 1300)], d), 1.5)
    clods *= curve([(0, 0), (0.15, 0.8), (0.5, 0.5), (d, 0)], d)
    chips = highpass(impulses(d, 22, 0.0006), 2500) * curve([(0, 0), (0.2, 0.4), (d, 0)], d)
    return reverb(mix(heave, 0.6 * clods, 0.25 * chips), 0.4, mix=0.2)


@sound('snd_laugh_2', peak=-2.0)
def laugh():
    # Five slow, hollow "ho"s from a throat of earth, falling in pitch, with the grave's echo under them.
    beats = []
    for k in range(5):
        d = 0.26
        f0 = 95 - 7 * k
        buzz = glottal(curve([(0, f0 * 1.15), (0.06, f0), (d, f0 * 0.85)], d), d, jitter=0.05, shimmer=0.2,
                       tension=0.7)
        voice = formants(buzz, [(0, 'o'), (d, 'u')], size=1.3)
        breath_ = breath(d, [(0, 'o'), (d, 'u')], size=1.3) * 0.35
        env = curve([(0, 0), (0.03, 1), (0.14, 0.7), (d, 0)], d)
        beats.append((voice + breath_) * env)
    return reverb(drive(seq(*beats, gap=0.07), 1.8), 1.1, mix=0.35, brightness=1800)
