"""The scientist's fight: his two casts (a bright glassy swell for clusters, a bubbling one for orbs), orbs
fusing, a cluster splitting, the bombs' bursts, the stomp's stone crack, the red cluster's alarm and its great
blast, the green fire's crumble and the lab hand bursting in the cut-scene."""
from mksound import *


@sound('snd_scientist_orb_cast1', peak=-3.0)
def cast_clusters():
    # A rising glassy whine over a hum, ending in a bright chime.
    d = 0.9
    whine = osc(curve([(0, 300), (0.7, 1400), (d, 1500)], d, 'exp'), d, 'saw')
    whine = bandpass(whine, curve([(0, 600), (d, 3000)], d, 'exp'), q=4)
    hum = osc(110, d, 'square') * 0.3
    chime = osc(2093, 0.5, 'sine') * decay(0.5, 0.15)
    env = curve([(0, 0), (0.1, 0.6), (0.7, 1), (d, 0)], d)
    return reverb(mix(lowpass(whine + hum, 4000) * env, (0.65, 0.6 * chime)), 0.6, mix=0.3)


@sound('snd_scientist_orb_cast2', peak=-3.0)
def cast_orbs():
    # A thick bubbling swell: liquid gurgles under a falling wobble.
    d = 0.8
    gurgle = noise(d, 'brown')
    gurgle = bandpass(gurgle, curve([(0, 300), (0.5, 900), (d, 400)], d, 'exp'), q=6)
    wob = osc(curve([(0, 520), (d, 180)], d, 'exp'), d, 'tri') * (0.6 + 0.4 * osc(14, d, 'sine'))
    env = curve([(0, 0), (0.15, 1), (0.6, 0.7), (d, 0)], d)
    return reverb((1.4 * gurgle + 0.5 * wob) * env, 0.5, mix=0.25)


@sound('snd_scientist_combine', peak=-5.0)
def combine():
    # Two tones drawing together and locking into one.
    d = 0.7
    a = osc(curve([(0, 440), (0.5, 660), (d, 660)], d, 'exp'), d, 'sine')
    b = osc(curve([(0, 990), (0.5, 662), (d, 662)], d, 'exp'), d, 'sine')
    env = curve([(0, 0), (0.05, 1), (0.5, 0.8), (d, 0)], d)
    return reverb((a + b) * env, 0.4, mix=0.3)


@sound('snd_scientist_orb_divide', peak=-4.0)
def divide():
    # A wet crack and four quick falling blips as the cluster parts.
    crack = highpass(noise(0.12, 'white'), 1500) * decay(0.12, 0.03)
    blips = [(osc(curve([(0, 1200 - 150 * k), (0.08, 500)], 0.08, 'exp'), 0.08, 'square') * decay(0.08, 0.03),
              0.05 + 0.06 * k) for k in range(4)]
    return reverb(mix(crack, *[(t, 0.4 * b) for b, t in blips]), 0.3, mix=0.2)


# snd_master_explosion, the bombs' and clusters' burst, is the mansion's one explosion (cerberus.py).


@sound('snd_stone_impact', peak=-2.0)
def stone_impact():
    # Stone cracking under a heavy landing: a thud and gravel.
    d = 0.6
    thud = osc(curve([(0, 90), (0.2, 45)], 0.2, 'exp'), 0.2, 'sine') * decay(0.2, 0.08)
    crack = bandpass(noise(0.1, 'white'), 2200, q=2) * decay(0.1, 0.02)
    grit = lowpass(impulses(d, 60), 3000) * decay(d, 0.2)
    return reverb(mix(2.0 * thud, crack, (0.03, 0.5 * grit)), 0.4, mix=0.2)


@sound('snd_explosion_alarm', peak=-6.0, loop_start=0.0)
def alarm():
    # A two-tone klaxon, looping.
    d, fold = 1.0, 0.05
    tone = osc(curve([(0, 660), (0.49, 660), (0.5, 880), (d, 880), (d + fold, 660)], d + fold), d + fold, 'square')
    return loop_fold(lowpass(tone, 2500) * 0.7, d, fold)


@sound('snd_big_impact2', peak=-1.0)
def big_blast():
    # The laboratory going up: a long roaring blast with glass and a rumble tail.
    d = 2.6
    roar = lowpass(noise(d, 'brown'), curve([(0, 5000), (0.3, 900), (d, 90)], d, 'exp'), q=1.0)
    sub = osc(curve([(0, 70), (d, 30)], d, 'exp'), d, 'sine') * decay(d, 0.9)
    glass = highpass(impulses(1.2, 90), 5000) * decay(1.2, 0.4)
    return reverb(mix(drive(roar * decay(d, 0.7), 2.5) + 1.2 * sub, (0.05, 0.4 * glass)), 1.2, mix=0.3)


@sound('snd_crumble_1', peak=-6.0)
def crumble():
    # The green fire catching on the floor: a low sizzling crumble.
    d = 0.7
    sizzle = bandpass(impulses(d, 120), 2500, q=1.5)
    low = lowpass(noise(d, 'brown'), 400)
    return (sizzle + 0.8 * low) * curve([(0, 0), (0.05, 1), (d, 0)], d)


@sound('snd_body_explode', peak=-2.0)
def body_explode():
    # A wet, heavy burst: a pop, a splash and dripping.
    d = 0.9
    pop = lowpass(noise(0.15, 'brown'), 900) * decay(0.15, 0.05)
    splash = bandpass(noise(0.5, 'pink'), curve([(0, 1800), (0.5, 500)], 0.5, 'exp'), q=1.2) * decay(0.5, 0.15)
    drips = [(osc(curve([(0, 900 - 80 * k), (0.05, 300)], 0.05, 'exp'), 0.05, 'sine') * decay(0.05, 0.02), 0.3 + 0.11 * k)
             for k in range(4)]
    return reverb(mix(2.0 * pop, (0.02, splash), *[(t, 0.3 * dr) for dr, t in drips]), 0.4, mix=0.15)
