"""The spirits: the banshee's rising moan and her scream, the ghost's sigh and its whoosh, the eyemouth's bark."""
from mksound import *


@sound('snd_banshee_appear', peak=-5.0)
def banshee_appear():
    # A breathy moan swelling out of nothing, a choir-like "oo" with a chill wind behind it.
    d = 1.2
    pitch = curve([(0, 330), (0.6, 392), (d, 350)], d, 'exp') * (1 + 0.02 * osc(5.0, d))
    moan = formants(glottal(pitch, d, jitter=0.02, shimmer=0.1, tension=0.3), [(0, 'u'), (d, 'o')], size=0.8)
    wind = bandpass(noise(d), curve([(0, 600), (d, 1500)], d, 'exp'), q=1.0)
    env = curve([(0, 0), (0.5, 1), (d, 0)], d)
    return reverb(mix(0.8 * moan, 0.4 * wind) * env, 1.4, mix=0.45, brightness=3000)


@sound('snd_banshee_scream', peak=-2.0)
def banshee_scream():
    # A piercing shriek that climbs, wavers and breaks: two voices a little apart, much reverb.
    d = 1.5
    pitch = curve([(0, 700), (0.2, 1100), (0.9, 1250), (d, 800)], d, 'exp') * (1 + 0.04 * osc(7.0, d))
    a = formants(glottal(pitch, d, jitter=0.05, shimmer=0.3, tension=0.95), [(0, 'e'), (0.3, 'i'), (d, 'e')], size=0.6)
    b = formants(glottal(pitch * 1.03, d, jitter=0.06, shimmer=0.3, tension=0.95), [(0, 'i'), (d, 'ae')], size=0.6)
    env = curve([(0, 0), (0.05, 1), (1.1, 0.8), (d, 0)], d)
    return reverb(drive(mix(a, 0.7 * b) * env, 1.5), 1.6, mix=0.4, brightness=5000)


@sound('snd_ghost_appear', peak=-6.0)
def ghost_appear():
    # A hollow sigh breathed out through the teeth, fading in and out.
    d = 0.9
    sigh = breath(d, [(0, 'o'), (d, 'u')], size=0.9)
    hiss = highpass(noise(d), 3500) * 0.3
    env = curve([(0, 0), (0.35, 1), (d, 0)], d)
    return reverb(mix(sigh, hiss) * env, 1.0, mix=0.4)


@sound('snd_ghost_haunt', peak=-4.0)
def ghost_haunt():
    # The dash: a rushing whoosh that dopplers down, with a thin wail riding it.
    d = 0.7
    rush = bandpass(noise(d), curve([(0, 2500), (0.25, 1400), (d, 500)], d, 'exp'), q=1.5)
    rush *= curve([(0, 0), (0.1, 1), (d, 0)], d)
    wail = osc(curve([(0, 900), (d, 500)], d, 'exp'), d) * curve([(0, 0), (0.1, 0.25), (d, 0)], d)
    return reverb(mix(rush, wail), 0.6, mix=0.3)


@sound('snd_eyemouth_bark', peak=-3.0)
def eyemouth_bark():
    # A short wet snarl: a throaty "rah!" with a snap of teeth at its end.
    d = 0.3
    pitch = curve([(0, 180), (0.05, 260), (d, 140)], d, 'exp')
    snarl = formants(glottal(pitch, d, jitter=0.15, shimmer=0.6, tension=0.6), [(0, 'a'), (d, 'uh')], size=1.0)
    snarl *= curve([(0, 0), (0.01, 1), (0.2, 0.5), (d, 0)], d)
    snap = highpass(noise(0.03), 2500) * decay(0.03, 0.006)
    return drive(mix(snarl, (0.22, 0.8 * snap)), 2.5)
