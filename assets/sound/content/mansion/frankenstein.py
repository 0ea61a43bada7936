from mksound import *


@sound('snd_electricity_2', peak=-4.0)
def beam():
    # The beam: a tearing, hissing arc over a throbbing low buzz.
    d = 1.3
    arc = bandpass(noise(d, 'white'), curve([(0, 2500), (d, 4200)], d), q=0.8) * (0.5 + 0.5 * smooth_random(d, 30))
    buzz = lowpass(osc(55, d, 'saw') + osc(110, d, 'square', duty=0.3) * 0.4, 900) * (0.7 + 0.3 * osc(12, d, 'sine'))
    crack = highpass(impulses(d, 60, width=0.0004, jitter=1.0), 2000) * 0.6
    return fade(mix(arc * 0.6, buzz * 0.8, crack) * curve([(0, 0), (0.03, 1), (d - 0.25, 0.9), (d, 0)], d), 0.003, 0.1)


@sound('snd_electricity_3', peak=-2.0)
def discharge():
    # The last stand's volley: a thunderclap of current, then a long sizzle.
    d = 1.6
    clap = lowpass(noise(d, 'brown'), curve([(0, 6000), (0.15, 1200), (d, 300)], d, 'exp'), q=1.2)
    clap = clap * curve([(0, 0), (0.01, 1), (0.3, 0.35), (d, 0)], d)
    sizzle = highpass(impulses(d, 140, width=0.0003, jitter=1.0), 2500) * curve([(0, 0.2), (0.2, 1), (d, 0)], d)
    hum = osc(82, d, 'saw') * curve([(0, 0.5), (d, 0)], d) * 0.4
    return reverb(mix(clap, sizzle * 0.7, lowpass(hum, 700)), 0.8, mix=0.25)


@sound('snd_electricity_4', peak=-5.0)
def charge():
    # Current gathering: a whine that climbs while sparks spit faster.
    d = 1.5
    whine = osc(curve([(0, 180), (d, 900)], d, 'exp'), d, 'saw') * 0.3
    whine = lowpass(whine, curve([(0, 800), (d, 4000)], d, 'exp'))
    spits = highpass(impulses(d, 50, width=0.0004, jitter=0.8), 1800) * curve([(0, 0.2), (d, 1)], d)
    return fade(mix(whine, spits * 0.7) * curve([(0, 0), (0.2, 0.6), (d, 1)], d), 0.01, 0.05)


@sound('snd_crumble_2', peak=-3.0)
def crumble():
    # A dynamo breaking up: iron plates buckling and falling, bits rattling down.
    d = 1.1
    thud = lowpass(noise(d, 'brown'), 500) * curve([(0, 0), (0.01, 1), (0.25, 0.2), (d, 0)], d)
    clank = bandpass(impulses(d, 25, width=0.002, jitter=1.0), 1400, q=3) * curve([(0, 1), (d, 0)], d)
    rattle = highpass(impulses(d, 80, width=0.0006, jitter=1.0), 3000) * curve([(0, 0), (0.2, 0.8), (d, 0)], d)
    return reverb(mix(thud, clank * 0.8, rattle * 0.4), 0.6, mix=0.2)


@sound('snd_power_off_1', peak=-5.0)
def power_off():
    # The hum of a machine dying away, its pitch sinking.
    d = 1.4
    f = curve([(0, 120), (d, 25)], d, 'exp')
    hum = lowpass(osc(f, d, 'saw') + osc(f, d, 'square', duty=0.25) * 0.3, 1200)
    return fade(hum * curve([(0, 1), (0.3, 0.8), (d, 0)], d), 0.005, 0.2)
