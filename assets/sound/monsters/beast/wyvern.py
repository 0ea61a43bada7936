"""The wyvern: a rattling hiss as its throat swells, a wet hawking spit, and the crumble of its stone statue."""
from mksound import *


@sound('snd_wyvern_windup', peak=-4.0)
def windup():
    # A snake's hiss with a reptile's throaty rattle under it, swelling.
    d = 0.55
    hiss = highpass(noise(d), curve([(0, 3000), (d, 5000)], d, 'exp'))
    rattle = bandpass(impulses(d, curve([(0, 25), (d, 60)], d), 0.002), 700, q=2.0)
    env = curve([(0, 0), (0.4, 1), (d, 0.2)], d)
    return mix(0.8 * hiss, 0.6 * rattle) * env


@sound('snd_wyvern_spit', peak=-3.0)
def spit():
    # A hawk and a wet splutter: a low gurgle cut short by a burst of spray.
    d = 0.4
    gurgle = lowpass(noise(d, 'brown'), 600) * (0.5 + 0.5 * osc(28, d, 'square')) * curve([(0, 0), (0.03, 1), (0.15, 0)], d)
    spray = bandpass(noise(d), 2600, q=1.2) * curve([(0, 0), (0.12, 0), (0.14, 1), (d, 0)], d)
    return mix(gurgle, 0.8 * spray)


@sound('snd_wyvern_crumble', peak=-3.0)
def crumble():
    # Stone cracking and pouring down: a sharp crack, then a rattle of falling grit.
    d = 1.1
    crack = highpass(noise(0.05), 800) * decay(0.05, 0.01)
    grit = bandpass(impulses(d, curve([(0, 200), (d, 20)], d), 0.0015), 1500, q=0.8) * curve([(0, 1), (d, 0)], d)
    rumble = lowpass(noise(d, 'brown'), 250) * curve([(0, 0), (0.05, 1), (d, 0)], d)
    return reverb(mix(crack, 0.7 * grit, 0.6 * rumble), 0.5, mix=0.2)
