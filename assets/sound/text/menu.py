"""The menus and message windows: a window opening, the choice moving, a confirm and a step back."""
from mksound import *


@sound('snd_menu_appear', peak=-4.0)
def appear():
    # A low bell struck under a soft breath of air: the band of the window sweeping open.
    d = 0.7
    bell = mix(osc(220, d) * decay(d, 0.25), 0.5 * osc(330.5, d) * decay(d, 0.18), 0.25 * osc(661, d) * decay(d, 0.1))
    air = bandpass(noise(d, 'pink'), curve([(0, 500), (0.35, 2400), (d, 900)], d), q=1.2)
    air *= curve([(0, 0), (0.2, 0.6), (d, 0)], d)
    return reverb(mix(bell, 0.35 * air), 0.8, mix=0.3)


@sound('snd_menu_click', peak=-8.0)
def click():
    # A short wooden tick.
    d = 0.06
    tick = bandpass(noise(d, 'white'), 2600, q=3.0) * decay(d, 0.008)
    knock = osc(curve([(0, 900), (d, 500)], d, 'exp'), d, 'tri') * decay(d, 0.012)
    return mix(tick, 0.6 * knock)


@sound('snd_menu_confirm', peak=-5.0)
def confirm():
    # Two rising chimes, a fifth apart.
    d = 0.45
    first = osc(523.3, d, 'tri') * decay(d, 0.12)
    second = osc(784, 0.35, 'tri') * decay(0.35, 0.14)
    return reverb(mix(first, (0.08, 0.9 * second)), 0.6, mix=0.25)


@sound('snd_menu_back', peak=-6.0)
def back():
    # One falling note, muffled.
    d = 0.3
    note = lowpass(osc(curve([(0, 440), (d, 300)], d, 'exp'), d, 'saw'), 1400) * decay(d, 0.08)
    return reverb(note, 0.4, mix=0.2)
