"""The parasite's voice: a wet, clicking chitter as it gathers its tongue, the soil bursting as it digs out,
and the small spring of a crawler's hop."""
from mksound import *


@sound('snd_enemy_crawl', peak=-5.0)
def crawl():
    # Legs clicking fast over a gurgle in the throat that rises as the tongue is drawn up.
    d = 0.7
    clicks = highpass(impulses(d, curve([(0, 18), (d, 40)], d)), 1800) * curve([(0, 0.3), (0.5, 1), (d, 0)], d)
    gurgle = bandpass(noise(d, 'brown'), curve([(0, 250), (d, 700)], d, 'exp'), q=4.0)
    gurgle *= 0.6 + 0.4 * osc(curve([(0, 9), (d, 16)], d), d, 'sine')
    return reverb(mix(0.7 * clicks, fade(0.8 * gurgle, 0.05, 0.15)), 0.2, mix=0.15)


@sound('snd_arisen_digout', peak=-3.0)
def digout():
    # Earth cracking open and crumbling away, a few clods falling after.
    d = 0.9
    crack = lowpass(noise(0.12, 'brown'), 900) * decay(0.12, 0.04)
    crumble = lowpass(impulses(d, curve([(0, 60), (d, 8)], d), width=0.001), curve([(0, 2500), (d, 600)], d, 'exp'))
    crumble *= curve([(0, 1), (d, 0)], d)
    clods = mix(*[(0.25 + 0.17 * k, lowpass(noise(0.06, 'brown'), 500) * decay(0.06, 0.02)) for k in range(4)])
    return reverb(mix(crack, (0.03, 0.7 * crumble), 0.8 * clods), 0.3, mix=0.2)


@sound('snd_imp_jump', peak=-6.0)
def hop():
    # A short push off the ground: a scuff and a rising chirp of breath.
    d = 0.18
    scuff = bandpass(noise(d, 'pink'), 1200, q=1.2) * decay(d, 0.04)
    chirp = formants(glottal(curve([(0, 260), (d, 420)], d, 'exp'), d, jitter=0.04), [(0, 'e'), (d, 'i')])
    return mix(scuff, 0.4 * chirp * curve([(0, 0), (0.03, 1), (d, 0)], d))
