"""The sorceress: crackling lightning in every shape, from the spark in her hand to thunder over the screen,
and the glassy chimes of her blink and her ward."""
from mksound import *


def crackle(d, rate, centre, q=1.5):
    # Sparks: sharp clicks, bright, thrown about at random.
    return bandpass(impulses(d, rate, 0.0003), centre, q)


@sound('snd_sorc_attack1', peak=-4.0)
def attack1():
    # A small bolt bursts: a snap and a fizzle that dies fast.
    d = 0.3
    snap = highpass(noise(0.02), 3000) * decay(0.02, 0.004, attack=0.0002)
    fizz = crackle(d, curve([(0, 900), (d, 80)], d, 'exp'), 4200) * decay(d, 0.08)
    return mix(snap, 0.8 * fizz)


@sound('snd_sorc_attack2', peak=-1.5)
def attack2():
    # The orb explodes: a split of air, a deep boom and sparks raining after.
    d = 1.0
    split = highpass(noise(0.05), 2000) * decay(0.05, 0.01, attack=0.0002)
    boom = lowpass(noise(0.6, 'brown'), curve([(0, 2500), (0.6, 200)], 0.6, 'exp')) * decay(0.6, 0.15)
    low = osc(curve([(0, 90), (0.5, 35)], 0.5, 'exp'), 0.5) * decay(0.5, 0.12)
    rain = crackle(d, curve([(0, 400), (d, 20)], d, 'exp'), 3500) * decay(d, 0.3)
    return reverb(mix(0.6 * split, drive(boom, 2.5), 0.8 * low, (0.05, 0.4 * rain)), 0.9, mix=0.3)


@sound('snd_sorc_hit', peak=-3.0)
def hit():
    # A bolt meets flesh: a zap with a buzz under it.
    d = 0.22
    zap = bandpass(noise(d), curve([(0, 5000), (d, 1500)], d, 'exp'), 3) * decay(d, 0.05, attack=0.0005)
    buzz = osc(120, d, 'saw') * decay(d, 0.06)
    return mix(zap, 0.35 * lowpass(buzz, 1800))


@sound('snd_sorc_attack_release', peak=-5.0)
def release():
    # The bolt leaves her hand: a rising whip of static.
    d = 0.25
    whip = bandpass(noise(d), curve([(0, 1200), (d, 6000)], d, 'exp'), 4) * curve([(0, 0), (0.03, 1), (d, 0)], d)
    return mix(whip, 0.5 * crackle(d, 300, 5000) * decay(d, 0.08))


@sound('snd_sorc_charge', peak=-8.0)
def charge():
    # Power gathering: a bright hum swelling with a shimmer on top.
    d = 0.45
    hum = osc(curve([(0, 330), (d, 440)], d), d, 'tri') + 0.4 * osc(curve([(0, 660), (d, 880)], d), d)
    shimmer = crackle(d, 120, 6000) * 0.5
    return mix(hum * curve([(0, 0), (0.1, 1), (d, 0)], d), shimmer * decay(d, 0.2))


@sound('snd_sorc_tp', peak=-4.0)
def tp():
    # The blink: air pulled in, then a glassy crack as she is gone.
    d = 0.5
    suck = bandpass(noise(0.25), curve([(0, 300), (0.25, 3000)], 0.25, 'exp'), 2) * curve([(0, 0), (0.25, 1)], 0.25)
    crack = highpass(noise(0.04), 3500) * decay(0.04, 0.008, attack=0.0002)
    ring = osc(1760, 0.3) * decay(0.3, 0.08) + 0.5 * osc(2637, 0.3) * decay(0.3, 0.05)
    return reverb(mix(0.6 * suck, (0.22, crack), (0.22, 0.3 * ring)), 0.5, mix=0.25)[:samples(d)]


@sound('snd_sorc_levitate', peak=-10.0)
def levitate():
    # Floating: a soft airy tone that breathes.
    d = 0.6
    air = bandpass(noise(d, 'pink'), 900, 3) * curve([(0, 0), (0.2, 1), (d, 0)], d)
    tone = osc(523, d) * 0.3 * curve([(0, 0), (0.3, 1), (d, 0)], d)
    return mix(air, tone)


@sound('snd_sorc_shield_charge', peak=-8.0)
def shield_charge():
    # The ward forming: a slow rising chord of bell tones.
    d = 1.6
    rise = curve([(0, 0.2), (d, 1)], d)
    tones = sum(osc(f * curve([(0, 1), (d, 1.5)], d), d) for f in (392, 494, 587)) * 0.3
    return mix(tones * rise * curve([(0, 0), (0.1, 1), (d - 0.1, 1), (d, 0)], d), 0.3 * crackle(d, 40, 5000))


@sound('snd_sorc_shield', peak=-3.0)
def shield():
    # A layer gained: a bright chime with a shimmering tail.
    d = 1.2
    chime = sum(osc(f, d) * decay(d, 0.35 / k) for k, f in enumerate((1046, 1568, 2093), 1))
    return reverb(chime, 1.0, mix=0.35)


def thunder(seed_shift, length):
    crack = highpass(noise(0.06), 1500) * decay(0.06, 0.015, attack=0.0003)
    roll = lowpass(noise(length, 'brown'), curve([(0, 1800), (length, 120)], length, 'exp'))
    roll *= curve([(0, 0), (0.05, 1), (0.4, 0.6), (length, 0)], length) * (0.7 + 0.3 * smooth_random(length, 6 + seed_shift))
    return reverb(mix(0.7 * crack, drive(roll, 2.0)), 1.2, mix=0.3)


@sound('snd_sorc_thunder1', peak=-2.0)
def thunder1():
    # A close strike: the crack first, then the sky rolling.
    return thunder(0, 1.6)


@sound('snd_sorc_thunder2', peak=-2.5)
def thunder2():
    # A longer, lower peal.
    return thunder(3, 2.2)
