"""The fiend: a blue-fire demon that hisses, hurls, snaps and vanishes in a gulp of flame."""
from mksound import *


@sound('snd_fiend_explosion', peak=-4.0)
def explosion():
    # One fire column bursting up out of the floor: a thump, then a tearing roar that thins upward.
    d = 0.7
    thump = lowpass(noise(0.2, 'brown'), 180, q=1.2) * decay(0.2, 0.05)
    roar = bandpass(noise(d, 'pink'), curve([(0, 400), (0.1, 2400), (d, 900)], d, 'exp'), q=1.4)
    roar *= curve([(0, 0), (0.04, 1), (0.25, 0.55), (d, 0)], d)
    crackle = highpass(impulses(d, curve([(0, 300), (d, 30)], d), 0.0002), 2500) * curve([(0, 1), (d, 0)], d)
    return reverb(mix(1.2 * thump, roar, 0.4 * crackle), 0.4, mix=0.2)


@sound('snd_fiend_throw', peak=-3.0)
def throw():
    # The wind-up: a rising hiss through clenched teeth, the flame sucked into the claw with a hollow
    # whoomp, and a grunt as it is hurled.
    d = 1.1
    hiss = bandpass(noise(d), curve([(0, 3000), (0.6, 6000), (d, 2500)], d, 'exp'), q=3.0)
    hiss *= curve([(0, 0), (0.5, 0.6), (0.75, 0.2), (d, 0)], d)
    whoomp = lowpass(noise(0.5, 'brown'), curve([(0, 200), (0.3, 1200), (0.5, 300)], 0.5, 'exp'), q=2.0)
    whoomp *= curve([(0, 0), (0.3, 1), (0.5, 0)], 0.5)
    pitch = curve([(0, 110), (0.08, 140), (0.2, 80)], 0.2, 'exp')
    grunt = formants(glottal(pitch, 0.2, jitter=0.08, shimmer=0.4, tension=0.95), [(0, 'uh'), (0.2, 'a')], size=0.8)
    grunt = drive(grunt * curve([(0, 0), (0.02, 1), (0.2, 0)], 0.2), 3.0)
    return reverb(mix(0.6 * hiss, (0.25, whoomp), (0.8, 0.8 * grunt)), 0.5, mix=0.2)


@sound('snd_fiend_teleport', peak=-4.0)
def teleport():
    # Swallowed by its own fire: a reversed swell of flame that snaps shut, and a low shimmer after.
    d = 0.9
    swell = bandpass(noise(d, 'pink'), curve([(0, 300), (0.55, 3000), (d, 500)], d, 'exp'), q=2.5)
    swell *= curve([(0, 0), (0.5, 1), (0.56, 0.1), (d, 0)], d, 'exp')
    shimmer = osc(curve([(0, 220), (d, 180)], d), d, 'tri') * osc(curve([(0, 9), (d, 4)], d), d) * curve([(0, 0), (0.5, 0.5), (d, 0)], d)
    return reverb(mix(swell, 0.3 * shimmer), 0.8, mix=0.35)


@sound('snd_enemy_bite', peak=-3.0)
def bite():
    # Jaws snapping shut: a hard click of teeth over a wet, short crunch.
    d = 0.22
    click = highpass(noise(0.02), 3000) * decay(0.02, 0.004)
    crunch = bandpass(noise(d), curve([(0, 1800), (d, 600)], d, 'exp'), q=1.5) * decay(d, 0.05)
    body = lowpass(noise(0.12, 'brown'), 400) * decay(0.12, 0.03)
    return mix(click, (0.01, 0.7 * crunch), (0.005, 0.8 * body))
