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
