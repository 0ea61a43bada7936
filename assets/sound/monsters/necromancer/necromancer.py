"""The necromancer's voice: deep, hollow calls that wake the dead."""
from mksound import *


@sound('snd_monster_voice_1', peak=-3.0)
def call_up():
    # "Rise": a low, droning moan that swells from the chest, with a grave's rumble under it.
    d = 1.1
    pitch = curve([(0, 85), (0.3, 95), (d, 70)], d, 'exp')
    voice = glottal(pitch, d, jitter=0.03, shimmer=0.2, tension=0.6)
    moan = formants(voice, [(0, 'u'), (0.5, 'o'), (d, 'u')], size=0.85) * curve([(0, 0), (0.2, 1), (0.8, 0.8), (d, 0)], d)
    rumble = lowpass(noise(d, 'brown'), 120) * curve([(0, 0), (0.4, 1), (d, 0)], d)
    return reverb(mix(drive(moan, 1.5), 0.8 * rumble), 1.2, mix=0.4, brightness=2000)


@sound('snd_monster_voice_2', peak=-3.0)
def send_forth():
    # "Fly": a harsher, higher snarl that rises and is torn off with a hiss.
    d = 0.8
    pitch = curve([(0, 140), (0.35, 210), (d, 160)], d, 'exp')
    voice = glottal(pitch, d, jitter=0.08, shimmer=0.4, tension=0.9)
    snarl = formants(voice, [(0, 'a'), (0.5, 'ae'), (d, 'e')], size=0.9) * curve([(0, 0), (0.05, 1), (0.6, 0.7), (d, 0)], d)
    hiss = highpass(noise(0.4), 4000) * curve([(0, 0), (0.1, 0.5), (0.4, 0)], 0.4)
    return reverb(mix(drive(snarl, 2.2), (0.55, hiss)), 0.9, mix=0.3)
