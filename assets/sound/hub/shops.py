"""The shops and the Vault: coins on the counter, the shelf shutter rattling, and a sigil settling into its slot."""
from mksound import *


@sound('snd_shop_buy', peak=-4.0)
def buy():
    # Three silver coins dropped on a wooden counter, then a small bell over the door.
    parts = []
    for k, (t, f) in enumerate(((0.0, 3100), (0.07, 3700), (0.15, 2900))):
        d = 0.25
        ring = mix(osc(f, d) * decay(d, 0.05), 0.5 * osc(f * 1.5, d) * decay(d, 0.03))
        clack = bandpass(noise(0.03, 'white'), 4200, q=2.0) * decay(0.03, 0.006)
        parts.append((t, mix(ring, clack)))
    d = 0.8
    bell = mix(osc(1318, d) * decay(d, 0.25), 0.4 * osc(1976, d) * decay(d, 0.15))
    parts.append((0.26, 0.6 * bell))
    return reverb(mix(*parts), 0.6, mix=0.25)


@sound('snd_menu_filter', peak=-6.0)
def filter_():
    # Wooden slats rolling down and up again: a quick train of knocks.
    parts = []
    for k in range(9):
        d = 0.04
        knock = bandpass(noise(d, 'pink'), 900 + 60 * k, q=3.0) * decay(d, 0.01)
        parts.append((0.035 * k, knock))
    return reverb(mix(*parts), 0.3, mix=0.2)


@sound('snd_vault_sigil', peak=-4.0)
def sigil():
    # A sigil sinking into its slot: a low hum rising into a glassy chord.
    d = 1.2
    hum = osc(curve([(0, 110), (d, 220)], d, 'exp'), d, 'tri') * curve([(0, 0), (0.3, 0.8), (d, 0)], d)
    chord = mix(osc(880, d) * decay(d, 0.35), 0.6 * osc(1320, d) * decay(d, 0.3), 0.4 * osc(1760, d) * decay(d, 0.2))
    return reverb(mix(0.7 * hum, (0.25, 0.6 * chord)), 1.0, mix=0.35)
