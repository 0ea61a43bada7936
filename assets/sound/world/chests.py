"""Chests and the silver inside them."""
from mksound import *


@sound('snd_chest_open', peak=-3.0)
def chest_open():
    # The latch snaps, the old hinge creaks as the lid rises, and the lid knocks against the back.
    latch = bandpass(noise(0.015), 2800, 5) * decay(0.015, 0.002, attack=0.0002)
    latch2 = bandpass(noise(0.02), 1900, 4) * decay(0.02, 0.004, attack=0.0002)
    d = 0.55
    # A creak is stick and slip: a train of ticks whose rate wanders, ringing a wooden body.
    rate = curve([(0, 60), (0.15, 140), (0.35, 95), (d, 170)], d)
    ticks = impulses(d, rate, 0.0003, jitter=0)
    creak = bandpass(ticks, 750, 8) + 0.6 * bandpass(ticks, 1650, 10) + 0.3 * bandpass(ticks, 2900, 12)
    creak *= curve([(0, 0), (0.05, 1), (0.45, 0.8), (d, 0)], d)
    knock = lowpass(noise(0.12, 'pink'), 1200) * decay(0.12, 0.02)
    knock += 0.6 * osc(curve([(0, 180), (0.1, 120)], 0.12, 'exp'), 0.12) * decay(0.12, 0.025)
    dry = mix(0.9 * latch, (0.03, 0.7 * latch2), (0.08, 3.0 * creak), (0.68, knock))
    return reverb(dry, 0.45, mix=0.18)


@sound('snd_coin_pickup', peak=-4.0)
def coin_pickup():
    # Two bright strikes of a silver coin, the second a fourth higher; coins ring inharmonically.
    def ring(f, d):
        partials = [(1.0, 1.0, 0.25), (2.76, 0.5, 0.12), (5.40, 0.25, 0.07), (8.93, 0.12, 0.04)]
        return mix(*[a * osc(f * r, d) * decay(d, tau, attack=0.0008) for r, a, tau in partials])
    return reverb(mix(ring(1975.5, 0.5), (0.075, ring(2637.0, 0.6))), 0.4, mix=0.15, brightness=8000)


@sound('snd_chest_appear', peak=-5.0)
def chest_appear():
    # A chest shimmers into being: a rising run of soft bell tones over a breath of air.
    def bell(f, d):
        return mix(osc(f, d) * decay(d, 0.18, attack=0.004), 0.3 * osc(f * 2.0, d) * decay(d, 0.08, attack=0.004))
    notes = [(0.0, 784.0), (0.06, 987.8), (0.12, 1174.7), (0.18, 1568.0)]
    air = bandpass(noise(0.5), 3000, 2) * curve([(0, 0), (0.1, 0.25), (0.5, 0)], 0.5)
    return reverb(mix(air, *[(t, 0.6 * bell(f, 0.4)) for t, f in notes]), 0.6, mix=0.3)


@sound('snd_holy_shield_end', peak=-8.0)
def holy_shield_end():
    # The blessing thins: a soft glassy tone falling a fifth and fading.
    d = 0.3
    tone = osc(curve([(0, 1318.5), (d, 880.0)], d, 'exp'), d) * decay(d, 0.1, attack=0.003)
    return reverb(tone + 0.3 * osc(curve([(0, 2637.0), (d, 1760.0)], d, 'exp'), d) * decay(d, 0.05), 0.4, mix=0.25)
