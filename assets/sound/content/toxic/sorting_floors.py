"""The sorting floors: the sleeping host's wet chewing, its waking shriek."""
from mksound import *


@sound('snd_moving_wall2', peak=-8.0)
def chew():
    # A fat wet bite: a dull crunch of gristle with a slurp dragged after it.
    d = 0.32
    crunch = bandpass(noise(d, 'pink'), curve([(0, 1400), (d, 500)], d, 'exp'), 2.5) * decay(d, 0.05, attack=0.004)
    slurp = lowpass(noise(d, 'brown'), curve([(0, 300), (0.2, 900), (d, 200)], d, 'exp'), q=3)
    slurp = slurp * curve([(0, 0), (0.08, 1), (d, 0)], d)
    return mix(crunch * 0.8, (0.04, slurp * 0.7))


@sound('snd_monster_scream_7', peak=-2.0)
def shriek():
    # A bloated throat tearing open: a gurgle that climbs into a shrill, wavering shriek.
    d = 1.3
    pitch = curve([(0, 110), (0.2, 240), (0.45, 520), (1.0, 470), (d, 200)], d, 'exp')
    voice = glottal(pitch, d, jitter=0.3, shimmer=0.9, tension=0.7)
    voice = formants(voice, [(0, 'o'), (0.35, 'a'), (0.8, 'e'), (d, 'a')], size=0.8)
    gurgle = lowpass(noise(d, 'brown'), 500, q=4) * curve([(0, 1), (0.4, 0.2), (d, 0)], d)
    body = drive(voice, 3.0) * curve([(0, 0), (0.1, 0.8), (0.5, 1), (1.1, 0.7), (d, 0)], d)
    return reverb(mix(body, gurgle * 0.5), 0.7, mix=0.25)
