"""The graveyard's own monsters: the arisen's bark as it swings, the death knight's sword and the fire of its
stance, its dying cry, the cult totem's hum as it is worshipped and the thump as it wakes."""
from mksound import *


@sound('snd_bark_medium', peak=-3.0)
def bark_medium():
    # A hoarse, rotten bark forced out with the blow: a low buzz through a torn throat, cut off short.
    d = 0.32
    buzz = glottal(curve([(0, 120), (0.08, 150), (d, 80)], d), d, jitter=0.06, shimmer=0.25, tension=0.8)
    voice = formants(buzz, [(0, 'uh'), (0.1, 'a'), (d, 'o')], size=0.85)
    rasp = breath(d, [(0, 'a'), (d, 'o')], size=0.85) * 0.5
    env = curve([(0, 0), (0.02, 1), (0.15, 0.8), (d, 0)], d)
    return reverb(drive((voice + rasp) * env, 2.5), 0.3, mix=0.15)


@sound('snd_knight_swing', peak=-2.0)
def knight_swing():
    # A long scrape of steel drawn back over armour, then the heavy whoosh of the two-handed cut.
    d = 1.3
    scrape = bandpass(noise(d, 'white'), curve([(0, 2500), (0.6, 4200), (d, 3000)], d), 4.0)
    scrape *= curve([(0, 0), (0.1, 0.6), (0.55, 0.4), (0.65, 0), (d, 0)], d)
    whoosh = bandpass(noise(d, 'pink'), curve([(0, 300), (0.66, 300), (0.78, 1400), (d, 200)], d, 'exp'), 1.2)
    whoosh *= curve([(0, 0), (0.64, 0), (0.72, 1), (d, 0)], d)
    clank = bandpass(impulses(0.25, 40, 0.002), 1100, 3.0) * decay(0.25, 0.06)
    return reverb(mix(0.5 * scrape, whoosh, (0.05, 0.4 * clank)), 0.5, mix=0.2)


@sound('snd_fire_burn', peak=-8.0, loop_start=1.0)
def fire_burn():
    # A standing body of flame: a low roar that breathes, with spits and crackles. A second of it swelling up,
    # then the same second again, which loops: its end is folded into its start.
    d, fold = 1.0, 0.2
    roar = lowpass(noise(d + fold, 'brown'), 700, q=1.0) * (1 + 0.35 * smooth_random(d + fold, 3))
    hiss = bandpass(noise(d + fold, 'pink'), 2500, 1.0) * 0.15
    crackle = highpass(impulses(d + fold, 70, 0.0004), 1500) * 0.5
    second = loop_fold(roar + hiss + crackle, d, fold)
    return np.concatenate([second * curve([(0, 0), (0.4, 1), (d, 1)], d), second])


@sound('snd_monster_scream_3', peak=-2.0)
def monster_scream_3():
    # A hollow howl from inside a helm, falling and breaking up into a rattle.
    d = 1.4
    buzz = glottal(curve([(0, 180), (0.3, 220), (d, 60)], d, 'exp'), d, jitter=0.05, shimmer=0.2, tension=0.7)
    voice = formants(buzz, [(0, 'a'), (0.5, 'o'), (d, 'u')], size=0.75)
    helm = bandpass(voice, 900, 3.0) * 0.6
    rattle = 0.6 + 0.4 * np.sign(osc(curve([(0, 8), (d, 25)], d), d, 'sine'))
    env = curve([(0, 0), (0.05, 1), (0.8, 0.7), (d, 0)], d)
    return reverb((voice + helm) * rattle * env, 1.0, mix=0.35, brightness=2500)


@sound('snd_totem_boost', peak=-7.0)
def totem_boost():
    # The totem drinking in worship: a rising, wavering hum with a breath of chanting in it.
    d = 1.1
    hum = osc(curve([(0, 90), (d, 140)], d), d, 'saw') * 0.4 + osc(curve([(0, 181), (d, 283)], d), d, 'sine') * 0.5
    hum = lowpass(hum, 1200) * (0.7 + 0.3 * osc(6, d))
    chant = formants(glottal(110, d, jitter=0.02), [(0, 'o'), (0.5, 'u'), (d, 'o')], size=1.1) * 0.25
    return reverb((hum + chant) * curve([(0, 0), (0.3, 1), (0.8, 0.8), (d, 0)], d), 0.8, mix=0.3)


@sound('snd_medium_impact_3', peak=-2.0)
def medium_impact_3():
    # A heavy thump of stone struck from within, with a low boom that rings out.
    d = 0.9
    thump = lowpass(noise(d, 'brown'), 400) * decay(d, 0.08)
    boom = osc(curve([(0, 85), (d, 45)], d, 'exp'), d, 'sine') * decay(d, 0.3)
    grit = bandpass(impulses(0.3, 300, 0.0008), 2000, 1.0) * decay(0.3, 0.06)
    return reverb(mix(thump, 0.8 * boom, 0.4 * grit), 0.7, mix=0.25)
