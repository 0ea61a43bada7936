"""The heretic's magic: crackling pink zaps and the iron snap of its snares."""
from mksound import *


@sound('snd_zap_attack_1', peak=-3.0)
def zap_release():
    # The spell let go: a sharp electric crack with a falling whine.
    d = 0.4
    crack = highpass(noise(0.03), 2000) * decay(0.03, 0.006)
    whine = osc(curve([(0, 1800), (d, 300)], d, 'exp'), d, 'square') * decay(d, 0.12)
    buzz = bandpass(noise(d), curve([(0, 2500), (d, 700)], d, 'exp'), q=3.0) * decay(d, 0.15)
    return reverb(mix(crack, 0.25 * lowpass(whine, 3000), 0.6 * buzz), 0.4, mix=0.2)


@sound('snd_bark_short', peak=-2.0)
def snap():
    # A snare's jaws slamming shut: a metallic clank with a ringing spring.
    d = 0.5
    clank = bandpass(noise(0.05), 1400, q=1.5) * decay(0.05, 0.01)
    ring = mix(osc(1730, d) * decay(d, 0.09), 0.6 * osc(2660, d) * decay(d, 0.06), 0.4 * osc(910, d) * decay(d, 0.15))
    thud = lowpass(noise(0.1, 'brown'), 250) * decay(0.1, 0.02)
    return mix(clank, 0.35 * ring, 0.8 * thud)
