"""The wyrm: its iron scales rattling shut as it rolls up, the grind of the rolling ball along stone (a start
and a loop), and the hard clack of a bounce."""
from mksound import *


@sound('snd_enemy_chain', peak=-4.0)
def chain():
    # Scales closing over one another: a quick run of metal links, ringing a little.
    d = 0.5
    links = impulses(d, curve([(0, 70), (0.3, 40), (d, 5)], d), width=0.0008)
    ring = bandpass(links, 3200, q=6.0) + 0.5 * bandpass(links, 5100, q=8.0)
    return reverb(ring * curve([(0, 1), (d, 0)], d), 0.25, mix=0.2)


@sound('snd_enemy_slide_start', peak=-4.0)
def slide_start():
    # The first shove of the ball: a scrape that swells into a rumble.
    d = 0.45
    grind = bandpass(noise(d, 'pink'), curve([(0, 2500), (d, 900)], d, 'exp'), q=1.5)
    rumble = lowpass(noise(d, 'brown'), 200)
    return mix(grind * curve([(0, 0), (0.05, 1), (d, 0.4)], d), 0.8 * rumble * curve([(0, 0), (d, 1)], d))


@sound('snd_enemy_slide', peak=-7.0, loop_start=0.0)
def slide():
    # The ball rolling on: a steady, knocking rumble that loops without a seam.
    d = 1.2
    rumble = lowpass(noise(d + 0.2, 'brown'), 260) * (0.7 + 0.3 * osc(5, d + 0.2, 'sine'))
    grit = bandpass(impulses(d + 0.2, 30, width=0.001), 1500, q=1.2)
    return loop_fold(mix(rumble, 0.4 * grit), d, 0.2)


@sound('snd_bark_short', peak=-3.0)
def bounce():
    # The armoured ball striking stone: a sharp clack over a short thump.
    d = 0.25
    clack = highpass(noise(0.02), 1500) * decay(0.02, 0.005)
    thump = osc(curve([(0, 160), (d, 70)], d, 'exp'), d) * decay(d, 0.05)
    return reverb(mix(clack, 0.8 * thump), 0.2, mix=0.15)
