"""The viper's noises: the rasp of scales as it gathers itself, its spit, its bite and the thump of a hop."""
from mksound import *


@sound('snd_enemy_crawl', peak=-6.0)
def crawl():
    # Scales dragging over stone: a dry, grainy hiss that swells and fades.
    d = 0.5
    rasp = bandpass(impulses(d, curve([(0, 80), (0.2, 400), (d, 60)], d), 0.0004), 3200, 0.9)
    hiss = highpass(noise(d, 'pink'), 2500) * 0.35
    return (rasp + hiss) * curve([(0, 0), (0.15, 1), (0.3, 0.7), (d, 0)], d)


@sound('snd_viper_spit', peak=-3.0)
def spit():
    # A sharp hiss and a wet pop as the gob leaves the jaws.
    d = 0.35
    hiss = highpass(noise(d, 'white'), 3000) * curve([(0, 0), (0.02, 1), (0.2, 0.2), (d, 0)], d)
    pop = lowpass(noise(0.08, 'brown'), 700) * decay(0.08, 0.02)
    gurgle = osc(curve([(0, 420), (0.12, 180)], 0.12, 'exp'), 0.12, 'sine') * decay(0.12, 0.04)
    return reverb(mix(hiss, 1.3 * pop, 0.5 * gurgle), 0.25, mix=0.15)


@sound('snd_enemy_bite', peak=-2.5)
def bite():
    # Jaws snapping shut: a short click of teeth over a soft thud.
    d = 0.22
    click = highpass(noise(0.03, 'white'), 2000) * decay(0.03, 0.006)
    thud = lowpass(noise(d, 'brown'), 400) * decay(d, 0.05)
    snap = bandpass(noise(0.05), 1400, 2.0) * decay(0.05, 0.012)
    return mix(click, 0.9 * thud, (0.01, 0.5 * snap))


@sound('snd_imp_jump', peak=-5.0)
def jump():
    # A spring off the floor: a quick rising whoosh over a light scuff.
    d = 0.3
    whoosh = bandpass(noise(d, 'pink'), curve([(0, 500), (d, 1800)], d, 'exp'), 1.2)
    whoosh *= curve([(0, 0), (0.06, 1), (d, 0)], d)
    scuff = lowpass(noise(0.06, 'brown'), 900) * decay(0.06, 0.015)
    return mix(whoosh, 0.8 * scuff)
