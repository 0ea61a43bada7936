"""The cowgirl's revolvers: a lighter, snappier bark than the rifle, with a ring of the barrel."""
from mksound import *


@sound('snd_ult_shot', peak=-1.5)
def ult_shot():
    d = 0.6
    crack = highpass(noise(0.008), 3500) * decay(0.008, 0.002, attack=0.0001)
    bark = lowpass(noise(0.2, 'pink'), curve([(0, 9000), (0.03, 2500), (0.2, 700)], 0.2, 'exp'), q=1.1)
    bark = drive(bark * decay(0.2, 0.03, attack=0.0003), 2.5)
    ring = osc(curve([(0, 2400), (0.3, 2200)], 0.3), 0.3) * decay(0.3, 0.07)
    return reverb(mix(0.7 * crack, bark, 0.12 * ring), 0.8, mix=0.3, brightness=4000)[:samples(d)]
