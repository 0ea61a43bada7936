"""The lich: a dry, whispering corpse-king whose spells hiss like green fire."""
from mksound import *


@sound('snd_lich_cast', peak=-4.0)
def cast():
    # A long rising whisper of breath through a throat with no flesh, over a swelling hiss of witch-fire.
    d = 1.0
    whisper = breath(d, [(0, 'u'), (0.4, 'o'), (0.9, 'a'), (d, 'a')], size=0.85)
    whisper *= curve([(0, 0), (0.3, 0.6), (0.85, 1), (d, 0)], d)
    fire = bandpass(noise(d, 'pink'), curve([(0, 800), (0.9, 4000), (d, 2000)], d, 'exp'), q=2.0)
    fire *= curve([(0, 0), (0.8, 0.7), (d, 0)], d)
    drone = osc(curve([(0, 70), (d, 95)], d), d, 'saw') * curve([(0, 0), (0.5, 0.2), (d, 0)], d)
    return reverb(mix(whisper, 0.5 * fire, lowpass(drone, 400)), 1.0, mix=0.35)


@sound('snd_lich_impact', peak=-3.0)
def impact():
    # The shot leaving the hand: a hollow pop and a short sizzling tail.
    d = 0.45
    pop = lowpass(noise(0.06, 'brown'), 600) * decay(0.06, 0.015)
    tone = osc(curve([(0, 520), (0.1, 180)], 0.1, 'exp'), 0.1, 'sine') * decay(0.1, 0.04)
    sizzle = highpass(noise(d), 3500) * curve([(0, 0), (0.02, 0.6), (d, 0)], d)
    return reverb(mix(pop, 0.7 * tone, 0.4 * sizzle), 0.5, mix=0.25)


@sound('snd_lich_scream', peak=-2.0)
def scream():
    # The death cry: a shrill, grating wail that falls apart into a rattle of bones.
    d = 1.2
    pitch = curve([(0, 520), (0.15, 640), (0.8, 300), (d, 180)], d, 'exp')
    voice = glottal(pitch * (1 + 0.04 * osc(11.0, d)), d, jitter=0.12, shimmer=0.5, tension=0.95)
    wail = formants(voice, [(0, 'i'), (0.4, 'e'), (d, 'a')], size=0.8) + 0.6 * breath(d, [(0, 'i'), (d, 'a')], size=0.8)
    wail = drive(wail * curve([(0, 0), (0.04, 1), (0.7, 0.6), (d, 0)], d), 2.5)
    rattle = highpass(impulses(0.5, curve([(0, 40), (0.5, 8)], 0.5), 0.001), 1500) * curve([(0, 1), (0.5, 0)], 0.5)
    return reverb(mix(wail, (0.75, 0.6 * rattle)), 1.1, mix=0.3, brightness=3000)
