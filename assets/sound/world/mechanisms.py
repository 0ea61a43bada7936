"""Level mechanisms: an iron portcullis on its chains, a drawbridge's windlass, the grind of a moving wall, the
crunch of a monster finished by a hazard and the snap of the electric barrier."""
from mksound import *


@sound('snd_gate', peak=-3.0)
def gate():
    # Chain links clattering over a ratchet, iron bars ringing, and the thud where the bars come to rest.
    d = 1.4
    ratchet = bandpass(impulses(d, curve([(0, 18), (1.1, 26), (d, 4)], d), 0.002), 2400, 2.0)
    ratchet *= curve([(0, 0), (0.05, 1), (1.15, 0.9), (1.25, 0)], d)
    ring = sum(osc(f, d, 'sine') * 0.2 for f in (410, 655, 1190)) * decay(d, 0.5) * (0.5 + 0.5 * np.abs(smooth_random(d, 6)))
    thud = lowpass(noise(0.3, 'brown'), 500) * decay(0.3, 0.05)
    return reverb(mix(ratchet, 0.4 * ring, (1.2, thud)), 0.8, mix=0.25, brightness=3000)


@sound('snd_drawbridge', peak=-3.0)
def drawbridge():
    # A wooden windlass creaking round, chain paying out, and the timbers landing.
    d = 2.0
    creak = bandpass(osc(curve([(0, 120), (d, 150)], d), d, 'saw') * (0.4 + 0.6 * np.abs(smooth_random(d, 4))), 700, 3.0)
    creak *= curve([(0, 0), (0.1, 1), (1.7, 0.8), (1.8, 0)], d)
    chain = bandpass(impulses(d, 14, 0.002), 3000, 1.5) * curve([(0, 0), (0.2, 0.5), (1.7, 0.5), (1.8, 0)], d)
    land = mix(lowpass(noise(0.4, 'brown'), 300) * decay(0.4, 0.08), 0.5 * osc(70, 0.3) * decay(0.3, 0.06))
    return reverb(mix(creak, chain, (1.75, land)), 1.0, mix=0.3, brightness=2200)


@sound('snd_moving_wall1', peak=-6.0, loop_start=0.0)
def moving_wall():
    # Stone dragging on stone, steady enough to loop.
    d = 2.0
    grind = bandpass(noise(d + 0.3, 'pink'), 300, 1.0) * (0.6 + 0.4 * np.abs(smooth_random(d + 0.3, 12)))
    rumble = osc(48, d + 0.3) * 0.5
    return loop_fold(mix(grind, rumble), d, 0.3)


@sound('snd_monster_hazard_kill', peak=-3.0)
def hazard_kill():
    # A wet crunch and a hiss.
    d = 0.6
    crunch = bandpass(impulses(0.25, 300, 0.001), 1200, 1.0) * decay(0.25, 0.06)
    body = lowpass(noise(d, 'brown'), curve([(0, 1200), (d, 200)], d)) * decay(d, 0.15)
    hiss = highpass(noise(d, 'white'), 4000) * curve([(0, 0), (0.1, 0.3), (d, 0)], d)
    return mix(crunch, body, hiss)


@sound('snd_lightning_field_zap', peak=-3.0)
def zap():
    # A snapping arc with a buzzing tail.
    d = 0.5
    snap = highpass(noise(0.05, 'white'), 2000) * decay(0.05, 0.01)
    buzz = osc(curve([(0, 220), (d, 110)], d), d, 'square') * (0.5 + 0.5 * np.abs(smooth_random(d, 60)))
    buzz = bandpass(buzz, 1500, 1.0) * decay(d, 0.18)
    return reverb(mix(snap, buzz), 0.3, mix=0.15)
