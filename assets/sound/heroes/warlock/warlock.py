"""The warlock: witch-fire that whooshes and roars, ghostly moans in his blink and a hollow, dark ward."""
from mksound import *


def whoosh(d, lo, hi, q=1.2):
    return bandpass(noise(d, 'pink'), curve([(0, lo), (d * 0.4, hi), (d, lo)], d, 'exp'), q) * curve([(0, 0), (d * 0.3, 1), (d, 0)], d)


@sound('snd_war_shwoomp1', peak=-2.0)
def shwoomp1():
    # The fan of spirits let go: a wide roaring whoosh with a low push.
    d = 0.7
    push = osc(curve([(0, 70), (d, 40)], d, 'exp'), d) * decay(d, 0.2, attack=0.02)
    return reverb(mix(drive(whoosh(d, 200, 1800), 2.0), 0.7 * push), 0.6, mix=0.25)


@sound('snd_war_shwoomp2', peak=-2.5)
def shwoomp2():
    # The fire wave rolls out: a heavy, slower rush of flame.
    d = 1.0
    flame = lowpass(noise(d, 'brown'), curve([(0, 400), (0.3, 1400), (d, 300)], d, 'exp')) * curve([(0, 0), (0.2, 1), (d, 0)], d)
    crackles = bandpass(impulses(d, 60, 0.0006), 2500, 1.5) * 0.4
    return reverb(mix(drive(flame, 2.5), crackles), 0.6, mix=0.2)


@sound('snd_war_hit', peak=-3.0)
def hit():
    # A spirit bursts on its prey: a puff of flame with a spit.
    d = 0.3
    puff = lowpass(noise(d, 'pink'), curve([(0, 3000), (d, 400)], d, 'exp')) * decay(d, 0.07, attack=0.002)
    spit = highpass(noise(0.02), 2500) * decay(0.02, 0.004)
    return mix(puff, 0.6 * spit)


@sound('snd_war_attack_release', peak=-5.0)
def release():
    # A spirit leaves his hand with a hiss.
    return whoosh(0.3, 600, 3500, 2.0)


@sound('snd_war_charge', peak=-8.0)
def charge():
    # Fire gathering at his hand: a low drone that swells, a flicker of flame on it.
    d = 0.5
    drone = lowpass(osc(curve([(0, 110), (d, 147)], d), d, 'saw'), 900) * curve([(0, 0), (0.15, 1), (d, 0)], d)
    return mix(drone, 0.4 * bandpass(impulses(d, 80, 0.0005), 2000, 1.2) * decay(d, 0.25))


@sound('snd_war_tp', peak=-4.0)
def tp():
    # His blink: a ghostly moan torn off by a burst of fire.
    d = 0.6
    moan = bandpass(osc(curve([(0, 220), (0.4, 150)], 0.4, 'exp'), 0.4, 'saw'), 700, 4) * curve([(0, 0), (0.1, 1), (0.4, 0)], 0.4)
    burst = lowpass(noise(0.25, 'pink'), 2500) * decay(0.25, 0.06, attack=0.003)
    return reverb(mix(0.6 * moan, (0.2, burst)), 0.7, mix=0.3)[:samples(d)]


@sound('snd_war_levitate', peak=-10.0)
def levitate():
    # Drifting down on his cloak: a low flutter of cloth and smoke.
    d = 0.6
    flutter = bandpass(noise(d, 'brown'), 500, 2) * (0.6 + 0.4 * osc(9, d, 'tri')) * curve([(0, 0), (0.2, 1), (d, 0)], d)
    return flutter


@sound('snd_war_shield_charge', peak=-8.0)
def shield_charge():
    # His ward forming: a dark chord rising under a whisper of fire.
    d = 1.6
    tones = sum(lowpass(osc(f * curve([(0, 1), (d, 1.33)], d), d, 'saw'), 1200) for f in (110, 131, 165)) * 0.25
    env = curve([(0, 0), (0.2, 1), (d - 0.1, 1), (d, 0)], d)
    return mix(tones * env, 0.3 * bandpass(noise(d, 'pink'), 1800, 2) * env)


@sound('snd_war_shield', peak=-3.0)
def shield():
    # A layer gained: a deep gong with a flare of fire.
    d = 1.4
    gong = sum(osc(f, d) * decay(d, 0.5 / k) for k, f in enumerate((196, 294, 415), 1))
    flare = lowpass(noise(0.3, 'pink'), 2500) * decay(0.3, 0.08)
    return reverb(mix(gong, 0.4 * flare), 1.0, mix=0.3)


@sound('snd_war_blast', peak=-1.5)
def blast():
    # His decoy bursts: a roar of witch-fire and a crack.
    d = 0.9
    crack = highpass(noise(0.04), 1800) * decay(0.04, 0.01, attack=0.0002)
    roar = lowpass(noise(d, 'brown'), curve([(0, 3000), (d, 250)], d, 'exp')) * decay(d, 0.25)
    return reverb(mix(0.6 * crack, drive(roar, 2.5)), 0.8, mix=0.3)
