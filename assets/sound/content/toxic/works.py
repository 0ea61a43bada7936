"""The chemical works: a light thud of a drum or a sludge cube settling, and the hanging carcass's hiss."""
from mksound import *


@sound('snd_small_impact_1', peak=-6.0)
def small_impact():
    # A short hollow knock of sheet steel with a wet slap under it.
    d = 0.25
    knock = bandpass(noise(d, 'pink'), 700, 1.5) * decay(d, 0.04)
    ring = osc(310, d, 'sine') * 0.3 * decay(d, 0.07)
    slap = lowpass(noise(d, 'brown'), 900) * decay(d, 0.03)
    return mix(knock, ring, 0.6 * slap)


@sound('snd_caco_attack', peak=-4.0)
def hanger_hiss():
    # A wet, rattling hiss drawn in through a torn throat as the carcass tears a bone loose.
    d = 0.7
    breath = bandpass(noise(d, 'pink'), curve([(0, 900), (d, 2200)], d), 1.2)
    rattle = 0.5 + 0.5 * np.sign(osc(curve([(0, 18), (d, 30)], d), d, 'sine'))
    crack = bandpass(impulses(0.2, 220, 0.001), 1600, 1.0) * decay(0.2, 0.05)
    env = curve([(0, 0), (0.08, 1), (0.5, 0.7), (d, 0)], d)
    return reverb(mix(breath * rattle * env, (0.45, 0.7 * crack)), 0.4, mix=0.2, brightness=3000)
