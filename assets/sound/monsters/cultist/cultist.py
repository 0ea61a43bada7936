"""The cultist: a hooded zealot with a curved blade, a reedy voice and a long fall into silence."""
from mksound import *


@sound('snd_cultist_swing', peak=-5.0)
def swing():
    # The blade cuts the air: a narrow band of noise that rises and falls fast as the arc passes by,
    # with a thin whistle riding on it.
    d = 0.3
    arc = curve([(0, 500), (0.11, 3400), (d, 700)], d, 'exp')
    air = bandpass(noise(d), arc, q=4.0)
    whistle = 0.12 * osc(arc * 1.4, d) * curve([(0, 0), (0.1, 1), (0.16, 0)], d)
    body = curve([(0, 0), (0.1, 1), (0.14, 0.8), (d, 0)], d, 'lin') ** 2
    return mix(air * body, whistle)


@sound('snd_cultist_hurt', peak=-3.0)
def hurt():
    # A thin, strained "eh!": higher than the hunter, pinched and raspy.
    d = 0.26
    pitch = curve([(0, 240), (0.04, 290), (d, 200)], d, 'exp')
    voice = glottal(pitch, d, jitter=0.05, shimmer=0.3, tension=0.9)
    path = [(0, 'e'), (0.1, 'ae'), (d, 'e')]
    sung = formants(voice, path, size=1.12) + 0.5 * breath(d, path, size=1.12)
    sung *= curve([(0, 0), (0.01, 1), (0.08, 0.7), (d, 0)], d)
    return drive(sung, 2.5)


@sound('snd_cultist_death', peak=-2.0)
def death():
    # A long cry that breaks and sinks, the mouth closing from "a" to "u", and the last breath out.
    d = 1.35
    pitch = curve([(0, 330), (0.12, 390), (0.5, 300), (1.0, 150), (d, 90)], d, 'exp')
    vibrato = 1 + 0.025 * osc(curve([(0, 5.5), (d, 8.0)], d), d)
    voice = glottal(pitch * vibrato, d, jitter=0.04, shimmer=0.25, tension=0.8)
    path = [(0, 'a'), (0.5, 'a'), (0.95, 'o'), (d, 'u')]
    sung = formants(voice, path, size=1.1) + 0.35 * breath(d, path, size=1.1)
    sung *= curve([(0, 0), (0.03, 1), (0.6, 0.85), (1.1, 0.4), (d, 0)], d)
    gasp = breath(0.35, [(0, 'uh'), (0.35, 'u')]) * curve([(0, 0), (0.12, 0.5), (0.35, 0)], 0.35)
    return reverb(mix(drive(sung, 1.8), (1.3, 0.5 * gasp)), 1.2, mix=0.3, brightness=2500)
