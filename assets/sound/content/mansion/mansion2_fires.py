"""The kitchen's fire: a crumbling whoosh as the stove flares or the hearth bursts into a blaze."""
from mksound import *


@sound('snd_mansion_fire_crumble', peak=-3.0)
def crumble():
    d = 1.1
    roar = lowpass(noise(d, 'brown'), curve([(0, 400), (0.15, 2400), (d, 300)], d, 'exp'), q=1.2)
    crackle = highpass(impulses(d, 40), 1500) * curve([(0, 0), (0.1, 1), (d, 0.1)], d)
    body = roar * curve([(0, 0), (0.08, 1), (0.5, 0.6), (d, 0)], d)
    return reverb(mix(body, 0.35 * crackle), 0.5, mix=0.2)
