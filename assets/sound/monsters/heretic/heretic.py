"""The heretic's magic: the crackling zap of a spell let go. Its snares snap with the shared short bark."""
from mksound import *


@sound('snd_zap_attack_1', peak=-3.0)
def zap_release():
    # The spell let go: a sharp electric crack with a falling whine.
    d = 0.4
    crack = highpass(noise(0.03), 2000) * decay(0.03, 0.006)
    whine = osc(curve([(0, 1800), (d, 300)], d, 'exp'), d, 'square') * decay(d, 0.12)
    buzz = bandpass(noise(d), curve([(0, 2500), (d, 700)], d, 'exp'), q=3.0) * decay(d, 0.15)
    return reverb(mix(crack, 0.25 * lowpass(whine, 3000), 0.6 * buzz), 0.4, mix=0.2)
