"""The Overseer's voice and magic: its deep goat's laugh as it calls a storm, the shriek of a hand missile as it
launches and the chime of the summoning star. Its in-breath before the great orb and the chasing ghost's
death-scream are the graveyard's shared voices."""
from mksound import *


@sound('snd_laugh_1', peak=-2.0)
def laugh_1():
    # A bleating, ringing laugh from a huge chest: five pulses falling in pitch, through a horn of bone.
    d = 1.6
    pitch = curve([(0, 95), (0.4, 110), (1.0, 80), (d, 60)], d, 'exp')
    buzz = glottal(pitch, d, jitter=0.05, shimmer=0.3, tension=0.85)
    voice = formants(buzz, [(0, 'a'), (0.3, 'e'), (0.6, 'a'), (1.0, 'e'), (d, 'o')], size=0.7)
    pulses = 0.35 + 0.65 * np.clip(osc(curve([(0, 4.5), (d, 3.2)], d), d, 'sine'), 0, 1)
    bleat = 1 + 0.25 * osc(curve([(0, 14), (d, 9)], d), d, 'sine')
    env = curve([(0, 0), (0.05, 1), (1.2, 0.8), (d, 0)], d)
    return reverb(drive(voice * pulses * bleat * env, 1.8), 1.6, mix=0.4, brightness=2200)



@sound('snd_baph_attack_1', peak=-3.0)
def baph_attack_1():
    # A green spark let loose: a shriek that sweeps down, with a crackle of discharge and a low push of air.
    d = 0.55
    shriek = osc(curve([(0, 1900), (d, 500)], d, 'exp'), d, 'saw') * 0.35
    shriek = bandpass(shriek, curve([(0, 2400), (d, 700)], d, 'exp'), 2.0)
    crackle = highpass(impulses(d, 260, 0.0005), 2500) * curve([(0, 1), (d, 0)], d)
    push = lowpass(noise(d, 'brown'), 240) * curve([(0, 0), (0.03, 1), (d, 0)], d)
    return reverb(mix(shriek * curve([(0, 0), (0.02, 1), (d, 0)], d), 0.5 * crackle, push), 0.4, mix=0.2)


@sound('snd_baph_in', peak=-5.0)
def baph_in():
    # A line of the star drawn in light: a glassy chime that swells and hums under it.
    d = 1.4
    chime = sum(osc(f, d, 'sine') * a for f, a in ((660, 0.5), (990, 0.3), (1320, 0.2), (1485, 0.15)))
    chime *= curve([(0, 0), (0.02, 1), (d, 0)], d, 'exp')
    hum = osc(curve([(0, 55), (d, 62)], d), d, 'saw') * curve([(0, 0), (0.4, 0.35), (d, 0)], d)
    return reverb(chime + lowpass(hum, 500), 2.0, mix=0.5, brightness=4000)
