"""The ram: the snorting bellow before a charge, the hollow clang of its plate on stone, and the heavy boom
of an elite ram's bonk."""
from mksound import *


@sound('snd_ram_charge', peak=-2.0)
def charge():
    # Two snorts through the nose, then a deep, rough bellow that swells and breaks.
    d = 1.1
    snort = lambda: bandpass(noise(0.12, 'pink'), 700, q=1.0) * decay(0.12, 0.05)
    pitch = curve([(0, 90), (0.25, 120), (0.8, 105), (1.0, 80)], 0.9, 'exp')
    bellow = formants(glottal(pitch, 0.9, jitter=0.08, shimmer=0.4, tension=0.95), [(0, 'o'), (0.4, 'a'), (0.9, 'uh')],
                      size=0.7)
    bellow = drive(bellow * curve([(0, 0), (0.12, 1), (0.6, 0.8), (0.9, 0)], 0.9), 3.0)
    return reverb(mix(0.6 * snort(), (0.16, 0.6 * snort()), (0.3, bellow)), 0.5, mix=0.18)


@sound('snd_bonk_1', peak=-2.0)
def bonk():
    # Iron and horn on stone: a sharp knock with a short, hollow ring.
    d = 0.5
    knock = lowpass(noise(0.03), 3000) * decay(0.03, 0.008)
    ring = (osc(310, d) + 0.6 * osc(520, d) + 0.3 * osc(790, d, 'tri')) * decay(d, 0.09)
    thud = lowpass(noise(0.15, 'brown'), 250) * decay(0.15, 0.05)
    return reverb(mix(knock, 0.5 * ring, thud), 0.35, mix=0.2)


@sound('snd_big_impact1', peak=-1.0)
def big_impact():
    # A wall struck by something huge: a boom that drops in pitch, stone rattling after it.
    d = 1.2
    boom = osc(curve([(0, 90), (d, 32)], d, 'exp'), d) * decay(d, 0.25)
    crack = lowpass(noise(0.2, 'brown'), 1200) * decay(0.2, 0.05)
    rattle = lowpass(impulses(d, curve([(0, 80), (d, 5)], d), width=0.001), 2000) * curve([(0, 0), (0.1, 1), (d, 0)], d)
    return reverb(mix(drive(boom, 2.0), crack, (0.05, 0.5 * rattle)), 0.8, mix=0.25)
