"""The cacodemon: a wet, gurgling inhale as the fire gathers, and a hissing, crackling spit."""
from mksound import *


@sound('snd_caco_charge', peak=-4.0)
def charge():
    # A deep throat drawing breath: a low growl that rises in pitch and brightens, with a bubbling rattle.
    d = 0.9
    pitch = curve([(0, 70), (0.6, 110), (d, 150)], d, 'exp')
    growl = glottal(pitch, d, jitter=0.12, shimmer=0.5, tension=0.4)
    path = [(0, 'u'), (0.5, 'o'), (d, 'a')]
    voiced = formants(growl, path, size=1.6)
    rattle = bandpass(noise(d), curve([(0, 300), (d, 1400)], d, 'exp'), q=2.0) * (0.6 + 0.4 * smooth_random(d, 18))
    body = curve([(0, 0), (0.15, 0.6), (0.75, 1), (d, 0)], d)
    return drive(mix(voiced, 0.5 * rattle) * body, 2.0)


@sound('snd_caco_shot', peak=-3.0)
def shot():
    # The spit: a sharp hiss that bursts into a crackling rush of fire and tails off.
    d = 0.6
    burst = bandpass(noise(d), curve([(0, 2500), (0.08, 900), (d, 400)], d, 'exp'), q=1.2)
    burst *= curve([(0, 0), (0.01, 1), (0.12, 0.5), (d, 0)], d)
    crackle = highpass(impulses(d, curve([(0, 300), (d, 30)], d), 0.0004), 1500) * curve([(0, 1), (d, 0)], d)
    thump = osc(curve([(0, 160), (0.1, 60)], 0.12, 'exp'), 0.12) * decay(0.12, 0.04)
    return reverb(mix(burst, 0.6 * crackle, 0.8 * thump), 0.4, mix=0.2)
