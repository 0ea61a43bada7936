"""Meiosis and its vat hall: the slurp as it shifts its bulk, the maw's spit, its death scream, and the gurgle of
a tank draining down its pipes. Its take-off heaves with the works' own hiss of torn sinew."""
from mksound import *


@sound('snd_master_tp', peak=-4.0)
def shift():
    # The bulk sliding into a new place: a rising slurp with bubbles through it.
    d = 0.55
    slurp = formants(glottal(curve([(0, 45), (d, 80)], d), d, jitter=0.05), [(0, 'o'), (0.3, 'u'), (d, 'o')]) * 0.6
    bubbles = bandpass(impulses(d, curve([(0, 10), (0.3, 40), (d, 8)], d), 0.004), 700, 3.0)
    env = curve([(0, 0), (0.1, 1), (0.4, 0.8), (d, 0)], d)
    return reverb(mix(slurp, 0.7 * bubbles) * env, 0.4, mix=0.2)


@sound('snd_master_spit', peak=-3.5)
def spit():
    # The flank maw retching a load of bombs: a throaty hawk and a gush.
    d = 0.5
    hawk = formants(glottal(curve([(0, 90), (0.2, 60), (d, 50)], d), d, jitter=0.08), [(0, 'a'), (0.2, 'o'), (d, 'u')])
    gush = highpass(noise(d, 'pink'), 600) * curve([(0, 0), (0.12, 0), (0.15, 1), (d, 0)], d)
    return reverb(mix(0.7 * hawk, 0.8 * gush) * curve([(0, 0), (0.04, 1), (d, 0)], d), 0.3, mix=0.15)


@sound('snd_monster_scream_5', peak=-2.0)
def scream():
    # The giant's death cry: a long, gargling howl that breaks up into bubbling as it swells.
    d = 2.2
    pitch = curve([(0, 140), (0.6, 210), (1.4, 170), (d, 90)], d, 'exp')
    howl = formants(glottal(pitch, d, jitter=0.06, shimmer=0.2), [(0, 'o'), (0.6, 'a'), (1.6, 'o'), (d, 'u')], size=1.6)
    gargle = bandpass(impulses(d, curve([(0, 15), (1.2, 35), (d, 60)], d), 0.003), 900, 2.5)
    env = curve([(0, 0), (0.2, 1), (1.6, 0.9), (d, 0)], d)
    return reverb(mix(howl, 0.5 * gargle) * env, 0.9, mix=0.3)


@sound('snd_water_steer2', peak=-5.0)
def drain():
    # A tank emptying down its pipe: a gurgle that sinks in pitch as the level falls.
    d = 1.4
    gurgle = bandpass(noise(d, 'brown'), curve([(0, 900), (d, 300)], d, 'exp'), 4.0)
    glugs = bandpass(impulses(d, curve([(0, 14), (d, 5)], d), 0.006), curve([(0, 600), (d, 250)], d, 'exp'), 5.0)
    env = curve([(0, 0), (0.1, 1), (1.0, 0.8), (d, 0)], d)
    return reverb(mix(gurgle, 0.8 * glugs) * env, 0.5, mix=0.25)
