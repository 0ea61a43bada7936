"""Sounds of hits, spawns, heals and the elite kinds' strikes and blasts."""
from mksound import *


@sound('snd_beast_attack_confirm', peak=-4.0)
def confirm():
    # A claw biting home: a dull thud under a short tearing rasp.
    d = 0.18
    thud = osc(curve([(0, 140), (d, 60)], d, 'exp'), d) * decay(d, 0.05, attack=0.001)
    rasp = bandpass(noise(d), curve([(0, 2600), (d, 900)], d, 'exp'), 2) * decay(d, 0.03, attack=0.002)
    return mix(thud * 0.9, (0.005, rasp * 0.7))


@sound('snd_monster_scream_2', peak=-2.0)
def scream():
    # An elite's death howl: a rough voice that rises, cracks and falls away.
    d = 1.1
    voice = glottal(curve([(0, 180), (0.25, 320), (0.6, 260), (d, 90)], d, 'exp'), d, jitter=0.2, shimmer=0.8, tension=0.6)
    voice = formants(voice, [(0, 'a'), (0.4, 'e'), (d, 'o')], size=0.9)
    return reverb(drive(voice, 2.5) * curve([(0, 0), (0.06, 1), (0.7, 0.7), (d, 0)], d), 0.6, mix=0.25)


@sound('snd_enemy_appear', peak=-6.0)
def appear():
    # Smoke gathering: a low hollow whoosh that swells and stops.
    d = 0.7
    air = lowpass(noise(d, 'pink'), curve([(0, 200), (0.6, 1400), (d, 300)], d, 'exp'), q=2)
    return air * curve([(0, 0), (0.55, 1), (d, 0)], d)


@sound('snd_elite_appear_1', peak=-3.0)
def elite_appear():
    # A deep gong struck backward into a ringing chord: something stronger comes.
    d = 1.4
    ring = sum(osc(f, d, 'sine') * (0.6 / (i + 1)) for i, f in enumerate((55, 82.5, 110, 165, 220)))
    swell = ring * curve([(0, 0), (0.9, 1), (1.0, 0.8), (d, 0)], d)
    hiss = bandpass(noise(d), 3000, 1.5) * curve([(0, 0), (0.85, 0.3), (0.95, 0)], d)
    return reverb(swell + hiss, 0.7, mix=0.3)


@sound('snd_egg_crack', peak=-4.0)
def egg_crack():
    # Shell giving way and a wet slop out of it.
    d = 0.4
    crack = highpass(impulses(0.08, 900, 0.0015), 1500) * decay(0.08, 0.02)
    slop = lowpass(noise(0.3, 'brown'), curve([(0, 900), (0.3, 200)], 0.3, 'exp'), q=3) * decay(0.3, 0.1)
    return mix(crack, (0.06, slop * 0.9))


@sound('snd_monster_heal', peak=-6.0)
def heal():
    # A soft upward shimmer.
    d = 0.6
    tone = osc(curve([(0, 400), (d, 900)], d, 'exp'), d, 'tri') + 0.5 * osc(curve([(0, 600), (d, 1350)], d, 'exp'), d)
    return reverb(tone * curve([(0, 0), (0.1, 1), (d, 0)], d) * (0.7 + 0.3 * osc(14, d)), 0.5, mix=0.35)


@sound('snd_zap_attack_2', peak=-7.0)
def zap_charge():
    # Static gathering in the air: a rising buzz.
    d = 1.0
    buzz = osc(curve([(0, 60), (d, 240)], d, 'exp'), d, 'saw') * (0.5 + 0.5 * osc(31, d, 'square'))
    crackle = highpass(impulses(d, 90, 0.0008), 2500) * 0.4
    return lowpass(buzz, 2000) * curve([(0, 0), (d, 1)], d) + crackle


# The bolt's crack, snd_zap_attack_3, is the sparkle burst's own (assets/sound/effects/sparks.py).


@sound('snd_medium_impact_1', peak=-1.5)
def impact():
    # A burst: a thump with gritty debris after it.
    d = 0.7
    boom = osc(curve([(0, 110), (0.3, 40)], 0.3, 'exp'), 0.3) * decay(0.3, 0.1, attack=0.001)
    grit = bandpass(impulses(0.5, 250, 0.001), 1800, 1.2) * decay(0.5, 0.15)
    body = lowpass(noise(d, 'brown'), 600) * decay(d, 0.2)
    return mix(drive(boom, 3.0), (0.0, body * 0.7), (0.03, grit * 0.5))
