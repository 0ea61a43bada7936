"""The gargoyle and its pedestal: stone grinding out of the floor, stone crumbling, and the bonk of a fireball."""
from mksound import *


@sound('snd_gargoyle_crumble', peak=-3.0)
def crumble():
    # Stone cracking and a rain of grit.
    d = 1.2
    crack = lowpass(noise(0.15, 'brown'), 1200) * decay(0.15, 0.05)
    grit = bandpass(impulses(d, curve([(0, 300), (d, 20)], d), 0.0006), 2500, 0.8)
    rumble = lowpass(noise(d, 'brown'), 200) * curve([(0, 1), (d, 0)], d)
    return reverb(mix(1.2 * crack, 0.6 * grit, 0.8 * rumble), 0.6, mix=0.25)


@sound('snd_pedestal_dig_out', peak=-4.0)
def dig_out():
    # A heavy block grinding through earth and stone.
    d = 1.6
    grind = bandpass(noise(d, 'brown'), curve([(0, 120), (d, 260)], d), 1.5) * (1 + 0.5 * smooth_random(d, 9))
    clatter = highpass(impulses(d, 60, 0.0008), 1500) * 0.3
    return reverb(mix(grind, clatter) * curve([(0, 0), (0.2, 1), (d - 0.3, 1), (d, 0)], d), 0.5, mix=0.2)


@sound('snd_fireball_bonk', peak=-6.0)
def bonk():
    # A soft thud of fire against stone, with a puff.
    d = 0.25
    thud = osc(curve([(0, 220), (d, 90)], d, 'exp'), d, 'sine') * decay(d, 0.05)
    puff = lowpass(noise(d, 'pink'), 1500) * decay(d, 0.04)
    return mix(thud, 0.7 * puff)
