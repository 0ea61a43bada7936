"""The save-slot screen's send-off to the hub: a heavy impact under a bell, and the master's laugh that answers
the secret sequence."""
from mksound import *


@sound('snd_menu_impact', peak=-2.0)
def impact():
    # A great door slammed far below, with a bell struck in answer.
    d = 1.6
    thud = lowpass(noise(d, 'brown'), curve([(0, 900), (0.2, 180), (d, 80)], d, 'exp'), q=1.2) * decay(d, 0.22)
    boom = osc(curve([(0, 70), (d, 38)], d, 'exp'), d) * decay(d, 0.45)
    bell = mix(osc(196, d) * decay(d, 0.6), 0.4 * osc(293.7, d) * decay(d, 0.4), 0.2 * osc(587, d) * decay(d, 0.2))
    return reverb(mix(thud, 0.9 * boom, (0.03, 0.35 * bell)), 1.4, mix=0.35)


@sound('snd_master_laugh', peak=-2.0)
def laugh():
    # Four falling "ha"s from a deep throat, each a breath of its own, in a stone hall.
    parts = []
    for k in range(4):
        d = 0.26
        pitch = curve([(0, 118 - 9 * k), (d, 96 - 9 * k)], d)
        voice = formants(glottal(pitch, d), [(0, 'a'), (d, 'o')], size=0.8) * curve([(0, 0), (0.03, 1), (0.17, 0.8), (d, 0)], d)
        parts.append((0.05 + 0.3 * k, voice))
    return reverb(drive(mix(*parts), 1.6), 1.2, mix=0.3)
