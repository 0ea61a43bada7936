"""What every hero shares: the crack of being hit, the shimmer of an empowered shot, the chime of a full Wrath
gauge and the deep stop of time as a Retribution begins."""
from mksound import *


@sound('snd_player_hit', peak=-2.0)
def player_hit():
    # A hard slap with a glassy crack over it: the hero's guard shattering.
    d = 0.42
    slap = lowpass(noise(0.12, 'brown'), 900) * decay(0.12, 0.03, attack=0.001)
    crack = highpass(noise(0.2), 2500) * decay(0.2, 0.04, attack=0.001)
    ring = osc(curve([(0, 1400), (d, 700)], d, 'exp'), d, 'tri') * decay(d, 0.12)
    return reverb(mix(slap, (0.004, 0.7 * crack), (0.01, 0.25 * ring)), 0.3, mix=0.15)[: int(d * 44100)]


@sound('snd_last_heart', peak=-3.0)
def last_heart():
    # Down to the last heart: two deep heartbeats, the second softer, under a thin warning tone.
    d = 0.9
    def beat(length, f):
        body = osc(curve([(0, f), (length, f * 0.55)], length, 'exp'), length, 'sine')
        thud = lowpass(noise(length, 'brown'), 220)
        return (body + 0.5 * thud) * decay(length, 0.07, attack=0.004)
    tone = osc(880, d, 'sine') * curve([(0, 0), (0.05, 0.12), (0.5, 0.08), (d, 0)], d)
    return reverb(mix(beat(0.28, 95), (0.26, 0.7 * beat(0.28, 85)), (0.02, tone)), 0.5, mix=0.15)


@sound('snd_empower', peak=-5.0)
def empower():
    # A bright upward shimmer: two detuned tones sweeping an octave, a sparkle of noise on top.
    d = 0.5
    sweep = curve([(0, 520), (d, 1040)], d, 'exp')
    tone = osc(sweep, d, 'tri') + 0.6 * osc(sweep * 1.007, d, 'sine')
    tone *= curve([(0, 0), (0.05, 1), (0.35, 0.7), (d, 0)], d)
    sparkle = highpass(impulses(d, 40, 0.0006), 4000) * curve([(0, 0), (0.1, 0.5), (d, 0)], d)
    return reverb(mix(0.6 * tone, (0.02, sparkle)), 0.5, mix=0.3)


@sound('snd_ult_charged', peak=-4.0)
def ult_charged():
    # The Wrath gauge full: a rising three-note chime, the last held.
    parts = []
    for n, (at, f) in enumerate(((0.0, 660), (0.09, 880), (0.18, 1320))):
        length = 0.5 if n == 2 else 0.16
        bell = osc(f, length, 'sine') + 0.3 * osc(f * 2.76, length, 'sine')
        parts.append((at, bell * decay(length, 0.18 if n == 2 else 0.06)))
    return reverb(mix(*parts), 0.6, mix=0.3)


@sound('snd_ult_pause', peak=-2.0)
def ult_pause():
    # Time stops: a low boom falling away under a reversed swell, as if the air were pulled in.
    d = 1.1
    boom = lowpass(noise(d, 'brown'), curve([(0, 500), (d, 80)], d, 'exp')) * decay(d, 0.35, attack=0.003)
    sub = osc(curve([(0, 90), (d, 40)], d, 'exp'), d, 'sine') * decay(d, 0.5, attack=0.005)
    swell = bandpass(noise(0.35, 'pink'), curve([(0, 300), (0.35, 2000)], 0.35, 'exp'), 1.2)
    swell *= curve([(0, 0), (0.33, 1), (0.35, 0)], 0.35)
    return reverb(mix(0.6 * swell, (0.33, boom), (0.33, 0.8 * sub)), 0.9, mix=0.25)


@sound('snd_jump_up', peak=-9.0)
def jump_up():
    # Boots leaving the ground: a short scuff and a breath of cloth.
    d = 0.18
    scuff = bandpass(noise(0.06), 1200, 1.5) * decay(0.06, 0.015, attack=0.001)
    cloth = bandpass(noise(d, 'pink'), curve([(0, 700), (d, 1800)], d, 'exp'), 1.0) * curve([(0, 0), (0.03, 0.5), (d, 0)], d)
    return mix(scuff, (0.01, cloth))


@sound('snd_jump_down', peak=-8.0)
def jump_down():
    # Landing: a soft thud of both feet and a little grit.
    d = 0.2
    thud = lowpass(noise(d, 'brown'), 350) * decay(d, 0.04, attack=0.001)
    grit = highpass(impulses(0.08, 120, 0.0005), 2500) * decay(0.08, 0.03)
    return mix(thud, (0.005, 0.4 * grit))


@sound('snd_dodge_roll', peak=-7.0)
def dodge_roll():
    # A tumble along the ground: cloth and leather rushing past, two soft knocks of shoulder and knee.
    d = 0.4
    rush = bandpass(noise(d, 'pink'), curve([(0, 500), (0.2, 1400), (d, 600)], d, 'exp'), 0.9)
    rush *= curve([(0, 0), (0.05, 0.8), (0.3, 0.5), (d, 0)], d)
    knock = lowpass(noise(0.07, 'brown'), 500) * decay(0.07, 0.02, attack=0.001)
    return mix(rush, (0.08, 0.7 * knock), (0.24, 0.5 * knock))
