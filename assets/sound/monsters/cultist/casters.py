"""The cultists' other sounds: the chain's rattle, the casters' voices, the host's wet crawl, the fire column's
burst and the crack of ice forming overhead."""
from mksound import *


@sound('snd_cultist_chain', peak=-4.0)
def chain():
    # Heavy iron links rattling as the chain is swung round: a dense run of metallic clinks, rising and falling.
    d = 0.9
    rate = curve([(0, 30), (0.4, 70), (d, 20)], d)
    clinks = bandpass(impulses(d, rate, 0.0006), curve([(0, 2500), (0.5, 4200), (d, 2200)], d), q=3.0)
    ring = 0.08 * osc(curve([(0, 1870), (d, 1750)], d), d) * decay(d, 0.3)
    body = curve([(0, 0), (0.08, 1), (0.6, 0.8), (d, 0)], d)
    return reverb(mix(clinks * body, ring), 0.4, mix=0.15)


@sound('snd_cultist_mage_cast', peak=-3.0)
def mage_cast():
    # A low, hoarse chant, "oh-ah", rising into a hiss of kindling fire.
    d = 1.1
    pitch = curve([(0, 110), (0.5, 130), (d, 100)], d, 'exp')
    voice = glottal(pitch, d, jitter=0.04, shimmer=0.3, tension=0.6)
    path = [(0, 'o'), (0.5, 'a'), (d, 'a')]
    sung = formants(voice, path, size=0.9) * curve([(0, 0), (0.1, 1), (0.8, 0.7), (d, 0)], d)
    hiss = highpass(noise(d), 2500) * curve([(0, 0), (0.6, 0), (0.9, 0.5), (d, 0)], d)
    return reverb(mix(drive(sung, 1.5), hiss), 0.8, mix=0.3)


@sound('snd_cultist_wizard_cast', peak=-3.0)
def wizard_cast():
    # An old man's high, thin incantation, "ee-oo", over a glassy shimmer of frost.
    d = 1.3
    pitch = curve([(0, 190), (0.4, 230), (d, 170)], d, 'exp')
    vibrato = 1 + 0.03 * osc(6.0, d)
    voice = glottal(pitch * vibrato, d, jitter=0.06, shimmer=0.35, tension=0.85)
    path = [(0, 'i'), (0.6, 'i'), (d, 'u')]
    sung = formants(voice, path, size=1.15) * curve([(0, 0), (0.08, 1), (1.0, 0.6), (d, 0)], d)
    shimmer = sum(0.04 * osc(f, d) for f in (2637, 3520, 4186)) * curve([(0, 0), (0.5, 1), (d, 0)], d)
    return reverb(mix(sung, shimmer), 1.2, mix=0.35, brightness=5000)


@sound('snd_cultist_host_crawl', peak=-5.0)
def host_crawl():
    # Something moving under the skin: wet, slow squelches and a gurgle in the throat.
    d = 0.8
    squelch = lowpass(impulses(d, curve([(0, 6), (d, 14)], d), 0.004), 900, q=2.5)
    gurgle = bandpass(noise(d, 'brown'), 320 * (1 + 0.4 * smooth_random(d, 9)), q=4.0)
    body = curve([(0, 0), (0.1, 1), (0.6, 0.8), (d, 0)], d)
    return mix(squelch * body, 0.7 * gurgle * body)


@sound('snd_fire_burst', peak=-3.0)
def fire_burst():
    # Flames bursting out of the floor: a deep whump that opens into a roaring rush.
    d = 1.0
    whump = lowpass(noise(0.25, 'brown'), curve([(0, 120), (0.25, 400)], 0.25)) * decay(0.25, 0.08)
    roar = lowpass(noise(d, 'pink'), curve([(0, 400), (0.3, 3000), (d, 600)], d, 'exp'), q=1.3)
    roar *= curve([(0, 0), (0.12, 1), (0.5, 0.5), (d, 0)], d)
    return reverb(mix(1.2 * whump, roar), 0.6, mix=0.2)


@sound('snd_icicle_form', peak=-6.0)
def icicle_form():
    # Ice forming and breaking loose overhead: a bright crackle and a high glassy ping.
    d = 0.45
    crackle = highpass(impulses(d, curve([(0, 200), (d, 20)], d), 0.0003), 4000) * decay(d, 0.12)
    ping = (0.3 * osc(3150, d) + 0.2 * osc(4725, d)) * decay(d, 0.1)
    return reverb(mix(crackle, (0.03, ping)), 0.5, mix=0.25, brightness=7000)
