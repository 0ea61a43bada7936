"""Pickups: the gold pieces, and the soul that gathers, bursts out and is taken."""
from mksound import *


@sound('snd_bonus_score', peak=-5.0)
def bonus_score():
    # A small gold piece: one warm bell strike, lower and rounder than silver.
    d = 0.45
    partials = [(1.0, 1.0, 0.2), (2.0, 0.35, 0.1), (3.01, 0.2, 0.06)]
    ring = mix(*[a * osc(1318.5 * r, d) * decay(d, tau, attack=0.001) for r, a, tau in partials])
    return reverb(ring, 0.35, mix=0.15)


@sound('snd_soul_appear', peak=-2.0)
def soul_appear():
    # The soul tears loose: a low thump under a rushing burst of air that falls away.
    d = 0.9
    thump = osc(curve([(0, 110), (0.3, 45)], 0.4, 'exp'), 0.4) * decay(0.4, 0.12, attack=0.002)
    rush = bandpass(noise(d), curve([(0, 2400), (d, 500)], d, 'exp'), 2) * decay(d, 0.3, attack=0.01)
    return reverb(mix(1.2 * thump, 0.8 * rush), 0.6, mix=0.25)


@sound('snd_soul_take', peak=-4.0)
def soul_take():
    # A rising breath with a glassy chord on top, as the soul passes into the hero.
    d = 0.8
    breath = bandpass(noise(d), curve([(0, 600), (d, 2600)], d, 'exp'), 3) * curve([(0, 0), (0.2, 1), (d, 0)], d)
    env = decay(d, 0.35, attack=0.05)
    chord = mix(*[osc(f, d) * env for f in (659.3, 987.8, 1318.5)])
    return reverb(mix(0.6 * breath, 0.5 * chord), 0.7, mix=0.3)


@sound('snd_bonus_hp', peak=-4.0)
def bonus_hp():
    # The silver cross: two bright bell strikes a fifth apart, the second one longer.
    d = 0.7
    first = mix(*[a * osc(880.0 * r, 0.25) * decay(0.25, 0.08, attack=0.001) for r, a in ((1, 1), (2.76, .3))])
    second = mix(*[a * osc(1318.5 * r, d) * decay(d, 0.25, attack=0.001) for r, a in ((1, 1), (2.76, .3))])
    return reverb(mix(first, delay(second, 0.09)), 0.5, mix=0.25)


@sound('snd_bonus_shield', peak=-4.0)
def bonus_shield():
    # The mage's ward: a humming swell that rings out as a glassy chord.
    d = 0.8
    hum = osc(curve([(0, 220), (d, 330)], d, 'exp'), d) * curve([(0, 0), (0.3, 1), (d, 0)], d)
    chord = mix(*[osc(f, d) * decay(d, 0.3, attack=0.15) for f in (523.3, 784.0, 1046.5)])
    return reverb(mix(0.5 * hum, 0.6 * chord), 0.6, mix=0.3)


@sound('snd_bonus_sp', peak=-3.0)
def bonus_sp():
    # Wrath gathered: a rising growl of filtered noise that snaps shut on a low strike.
    d = 0.6
    growl = bandpass(noise(d), curve([(0, 300), (0.45, 1800)], d, 'exp'), 4) * curve([(0, 0), (0.4, 1), (0.5, 0.2), (d, 0)], d)
    strike = osc(curve([(0, 160), (0.2, 60)], 0.3, 'exp'), 0.3) * decay(0.3, 0.08, attack=0.002)
    return reverb(mix(0.8 * growl, delay(strike, 0.4)), 0.4, mix=0.2)


@sound('snd_special_appear', peak=-6.0)
def special_appear():
    # A Wrath pickup forming: a soft whoosh rising into a shimmer.
    d = 0.5
    whoosh = bandpass(noise(d), curve([(0, 400), (d, 3000)], d, 'exp'), 2) * curve([(0, 0), (0.35, 1), (d, 0)], d)
    return reverb(whoosh, 0.4, mix=0.3)


@sound('snd_holy_jingle', peak=-3.0)
def holy_jingle():
    # A blessing: a bright major arpeggio of bells over a soft choir swell.
    d = 1.4
    bells = mix(*[delay(osc(f, d - t) * decay(d - t, 0.35, attack=0.002), t)
                  for f, t in ((784.0, 0.0), (987.8, 0.08), (1174.7, 0.16), (1568.0, 0.24))])
    choir = mix(*[osc(f, d, 'tri') for f in (392.0, 493.9, 587.3)]) * curve([(0, 0), (0.4, 1), (d, 0)], d)
    return reverb(mix(0.8 * bells, 0.25 * choir), 1.0, mix=0.35)


@sound('snd_holy_blast', peak=-1.0)
def holy_blast():
    # The holy grenade: a deep boom with a long white rush after it.
    d = 1.2
    boom = osc(curve([(0, 90), (0.5, 30)], 0.6, 'exp'), 0.6) * decay(0.6, 0.2, attack=0.002)
    rush = bandpass(noise(d), curve([(0, 3000), (d, 400)], d, 'exp'), 1.5) * decay(d, 0.45, attack=0.005)
    return reverb(mix(1.3 * boom, 0.9 * rush), 0.9, mix=0.3)
