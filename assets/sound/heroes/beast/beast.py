"""The beasts' shared sounds: claws through the air, the growl of a full charge, the leap, the tearing maul,
a heart of blood and the roar of a Retribution."""
from mksound import *


@sound('snd_beast_attack', peak=-4.0)
def attack():
    # A claw whooshing past: a fast band of noise sweeping down, with a little grit at the tips.
    d = 0.22
    whoosh = bandpass(noise(d), curve([(0, 3800), (d, 900)], d, 'exp'), q=2.0) * curve([(0, 0), (0.03, 1), (d, 0)], d)
    grit = highpass(impulses(0.08, 1400, 0.0002), 3000) * decay(0.08, 0.02)
    return mix(whoosh, (0.02, 0.3 * grit))


@sound('snd_beast_charged', peak=-5.0)
def charged():
    # A low growl rising to a snarl: the pounce is ready.
    d = 0.6
    buzz = glottal(curve([(0, 70), (0.4, 110), (d, 95)], d), d)
    voice = formants(buzz, [(0, 'o'), (d, 'o')]) * curve([(0, 0), (0.1, 1), (0.45, 1), (d, 0)], d)
    rasp = bandpass(noise(d, 'pink'), 900, 1.5) * curve([(0, 0), (0.3, 0.5), (d, 0)], d)
    return drive(mix(voice, 0.4 * rasp), 2.0)


@sound('snd_beast_charge', peak=-3.0)
def charge():
    # The leap: a push off the ground and a long rush of air.
    push = lowpass(noise(0.1, 'brown'), 500) * decay(0.1, 0.03)
    d = 0.45
    rush = bandpass(noise(d, 'pink'), curve([(0, 600), (0.2, 2400), (d, 700)], d, 'exp'), q=1.2)
    rush *= curve([(0, 0), (0.08, 1), (d, 0)], d)
    return mix(push, (0.03, 0.8 * rush))


@sound('snd_beast_charge_attack', peak=-3.0)
def charge_attack():
    # One tear of the maul: a wet rip and a thud of flesh.
    rip = bandpass(noise(0.12), curve([(0, 1800), (0.12, 700)], 0.12, 'exp'), q=1.5) * decay(0.12, 0.04)
    thud = osc(curve([(0, 120), (0.1, 60)], 0.12, 'exp'), 0.12) * decay(0.12, 0.03)
    squelch = lowpass(impulses(0.1, 300, 0.001), 1200) * decay(0.1, 0.03)
    return mix(rip, 0.8 * thud, (0.02, 0.5 * squelch))


@sound('snd_beast_hp_up', peak=-6.0)
def hp_up():
    # A heartbeat and a warm chime: blood became a heart.
    def beat():
        return osc(curve([(0, 90), (0.08, 50)], 0.1, 'exp'), 0.1) * decay(0.1, 0.025)
    chime = mix(osc(660, 0.5, 'tri') * decay(0.5, 0.15), 0.5 * osc(990, 0.5, 'sine') * decay(0.5, 0.1))
    return mix(beat(), (0.16, 0.8 * beat()), (0.05, 0.35 * chime))


@sound('snd_beast_ult_start', peak=-2.0)
def ult_start():
    # A long roar that swells and breaks into a snarl.
    d = 1.4
    buzz = glottal(curve([(0, 80), (0.5, 140), (1.0, 120), (d, 70)], d), d)
    roar = formants(buzz, [(0, 'a'), (d, 'a')]) * curve([(0, 0), (0.2, 1), (1.0, 0.9), (d, 0)], d)
    breath_ = bandpass(noise(d, 'pink'), 1100, 0.9) * curve([(0, 0), (0.3, 0.6), (d, 0)], d)
    return reverb(drive(mix(roar, 0.5 * breath_), 2.5), 0.8, mix=0.3)
