"""The subway: the car's long rumble as it pulls out, rides the tunnel and pulls in; the mimic's wail as the
chest splits open (each pass of its awakening), and its death shriek."""
from mksound import *


@sound('snd_subway_train_bg', peak=-5.0)
def subway_train():
    # Steel wheels on old rails: a low rumble swelling and fading, the clack of the joints, a brake squeal at the end.
    d = 9.0
    rumble = lowpass(noise(d, 'brown'), curve([(0, 120), (2, 260), (7, 260), (d, 90)], d, 'exp'), q=0.8)
    rumble *= curve([(0, 0), (1.5, 1), (7.5, 0.9), (d, 0)], d)
    clacks = bandpass(impulses(d, curve([(0, 1), (2, 4), (7, 4), (d, 1)], d), 0.01), 700, 3.0)
    clacks *= curve([(0, 0), (1, 0.6), (7.5, 0.6), (d, 0)], d)
    squeal = osc(curve([(0, 2400), (7.6, 2400), (8.4, 2900), (d, 2600)], d), d, 'sine')
    squeal *= curve([(0, 0), (7.4, 0), (7.8, 0.12), (8.6, 0.05), (d, 0)], d)
    return reverb(mix(rumble, 0.8 * clacks, squeal), 0.8, mix=0.2)


@sound('snd_banshee_spawn', peak=-4.0)
def mimic_wail():
    # A wooden creak splitting into a hollow, rising wail from inside the chest.
    d = 1.4
    creak = bandpass(impulses(d, curve([(0, 30), (0.4, 80), (0.5, 0), (d, 0)], d), 0.004), 900, 4.0)
    wail = formants(glottal(curve([(0, 180), (0.5, 240), (1.1, 420), (d, 300)], d), d, jitter=0.08, shimmer=0.3),
                    [(0, 'u'), (0.6, 'o'), (1.0, 'a'), (d, 'a')])
    wail *= curve([(0, 0), (0.4, 0), (0.7, 0.8), (1.1, 1), (d, 0)], d)
    return reverb(mix(0.7 * creak, wail), 1.2, mix=0.3)


@sound('snd_monster_scream_1', peak=-2.5)
def monster_scream():
    # A torn, gurgling shriek that chokes off.
    d = 1.1
    voice = glottal(curve([(0, 320), (0.2, 520), (0.7, 380), (d, 160)], d), d, jitter=0.12, shimmer=0.4, tension=0.9)
    scream = formants(voice, [(0, 'a'), (0.4, 'e'), (d, 'o')], size=0.9)
    gurgle = bandpass(noise(d, 'brown'), curve([(0, 400), (d, 200)], d), 2.0) * curve([(0, 0), (0.6, 0), (d, 1)], d)
    env = curve([(0, 0), (0.03, 1), (0.7, 0.8), (d, 0)], d)
    return reverb(drive((scream + 0.6 * gurgle) * env, 2.0), 0.6, mix=0.2)


@sound('snd_subway_train2', peak=-2.0)
def ghost_train():
    # The ghost train thundering past: a roar of wheels with the joints hammering fast, a wail of the dead inside
    # it rising and falling over the din, and a long shriek of steel as it goes.
    d = 4.5
    roar = lowpass(noise(d, 'brown'), curve([(0, 300), (0.4, 520), (3.5, 480), (d, 120)], d, 'exp'), q=0.9)
    roar *= curve([(0, 0), (0.15, 1), (3.6, 0.9), (d, 0)], d)
    joints = bandpass(impulses(d, curve([(0, 10), (0.5, 14), (4, 12), (d, 4)], d), 0.008), 500, 2.5)
    joints *= curve([(0, 0), (0.2, 0.9), (3.8, 0.8), (d, 0)], d)
    wail = formants(glottal(curve([(0, 220), (1.2, 330), (2.4, 260), (3.6, 380), (d, 200)], d), d, jitter=0.1,
                            shimmer=0.4), [(0, 'o'), (1.5, 'u'), (3, 'a'), (d, 'o')])
    wail *= curve([(0, 0), (0.6, 0.4), (2.5, 0.5), (4, 0.2), (d, 0)], d)
    shriek = osc(curve([(0, 3100), (3, 3300), (d, 2600)], d), d, 'sine') * curve([(0, 0), (3.2, 0), (3.6, 0.1), (d, 0)], d)
    return reverb(drive(mix(roar, 0.8 * joints, 0.5 * wail, shriek), 1.5), 1.0, mix=0.25)
