"""The cultist's bare blows: the grunt of a fist drawn back, and the whoosh of the swing."""
from mksound import *


@sound('snd_zombie_punch', peak=-4.0)
def punch():
    # The fist is pulled back hard: cloth rustles, a knuckle-crack and a short, low grunt under it.
    d = 0.32
    rustle = bandpass(noise(d, 'pink'), curve([(0, 900), (d, 1800)], d, 'exp'), q=1.5) * decay(d, 0.07)
    crack = highpass(noise(0.03), 2500) * decay(0.03, 0.006)
    pitch = curve([(0, 150), (d, 110)], d, 'exp')
    grunt = formants(glottal(pitch, d, jitter=0.05, shimmer=0.3, tension=0.9), [(0, 'uh'), (d, 'u')])
    grunt *= curve([(0, 0), (0.03, 1), (0.15, 0.5), (d, 0)], d)
    return mix(0.6 * rustle, (0.02, 0.5 * crack), (0.04, drive(grunt, 2.0)))


@sound('snd_enemy_sweep', peak=-5.0)
def sweep():
    # A heavy arm through the air: a broad band of noise whose pitch swells and falls with the arc.
    d = 0.24
    arc = curve([(0, 350), (0.08, 1500), (d, 400)], d, 'exp')
    air = bandpass(noise(d), arc, q=2.0)
    body = curve([(0, 0), (0.07, 1), (d, 0)], d, 'lin') ** 1.5
    return lowpass(air * body, 3000)
