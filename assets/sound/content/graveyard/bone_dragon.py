"""The bone dragon and its skulls (its breath and roar are the graveyard's shared voices): the gasp before a
bite, its death scream, the grinding of its arms through the ground, the roar of its beam, and the skulls' dash and
rising."""
from mksound import *



@sound('snd_enemy_inhale_2', peak=-4.0)
def inhale_short():
    # A sharp hiss through the teeth before the jaws snap.
    d = 0.55
    hiss = bandpass(noise(d, 'white'), curve([(0, 1800), (d, 3200)], d), 2.5)
    env = curve([(0, 0), (0.4, 1), (d, 0)], d)
    return reverb(hiss * env, 0.3, mix=0.15)



@sound('snd_master_scream', peak=-1.0)
def death_scream():
    # Its death: the roar breaking upward into a shriek and collapsing.
    d = 2.6
    buzz = glottal(curve([(0, 90), (0.5, 160), (1.2, 240), (d, 40)], d), d, jitter=0.12, shimmer=0.4, tension=0.9)
    voice = formants(buzz, [(0, 'a'), (0.8, 'e'), (1.4, 'i'), (d, 'u')], size=1.4)
    rasp = breath(d, [(0, 'a'), (d, 'u')], size=1.4) * 0.7
    env = curve([(0, 0), (0.1, 1), (1.5, 1), (d, 0)], d)
    return reverb(drive((voice + rasp) * env, 3.5), 1.5, mix=0.35)


def grind(d, rising):
    # Bone dragged through packed earth: low scraping noise with clicks of stone.
    f = [(0, 250), (d, 600)] if rising else [(0, 600), (d, 200)]
    scrape = bandpass(noise(d, 'brown'), curve(f, d), 1.2) * 1.5
    clicks = bandpass(impulses(d, 18, 0.001), 1400, 3.0) * 0.5
    env = curve([(0, 0), (0.1, 1), (d - 0.2, 0.8), (d, 0)], d)
    return reverb((scrape + clicks) * env, 0.5, mix=0.2)


@sound('snd_bonedragon_in', peak=-3.0)
def arms_out():
    return grind(1.1, True)


@sound('snd_bonedragon_out', peak=-4.0)
def arms_in():
    return grind(0.9, False)


@sound('snd_big_fire', peak=-2.0)
def beam_roar():
    # The beam: a blast of flame that roars up at once and burns on.
    d = 1.8
    roar = lowpass(noise(d, 'brown'), 900, q=1.0) * (1 + 0.3 * smooth_random(d, 6))
    hiss = bandpass(noise(d, 'pink'), 2200, 1.0) * 0.3
    crackle = highpass(impulses(d, 90, 0.0004), 1500) * 0.4
    env = curve([(0, 0), (0.05, 1), (1.3, 0.8), (d, 0)], d)
    return reverb((roar + hiss + crackle) * env, 0.8, mix=0.25)


@sound('snd_teleport_1', peak=-5.0)
def skull_dash():
    # A skull's dash: a quick whoosh with a bony chatter in it.
    d = 0.35
    whoosh = bandpass(noise(d, 'pink'), curve([(0, 500), (0.15, 2400), (d, 700)], d, 'exp'), 1.5)
    chatter = bandpass(impulses(d, 40, 0.001), 2000, 3.0) * 0.3
    return reverb((whoosh + chatter) * curve([(0, 0), (0.05, 1), (d, 0)], d), 0.3, mix=0.15)


@sound('snd_pillar_up', peak=-3.0)
def skull_rises():
    # The intro's skull tearing its spine up out of the floor: a groan of earth and a crack of bone.
    d = 1.0
    groan = lowpass(noise(d, 'brown'), curve([(0, 150), (d, 400)], d), q=1.5) * 1.4
    crack = bandpass(impulses(0.2, 30, 0.002), 1800, 2.0) * decay(0.2, 0.05)
    return reverb(mix(groan * curve([(0, 0), (0.3, 1), (d, 0)], d), (0.7, crack)), 0.6, mix=0.25)
