"""The mutant's scream as it rises: a torn, bellowing growl from a throat too big for a man."""
from mksound import *


@sound('snd_growl_2', peak=-1.5)
def growl():
    d = 1.3
    pitch = curve([(0, 70), (0.3, 95), (0.9, 85), (d, 60)], d, 'exp')
    voice = formants(glottal(pitch, d, jitter=0.12, shimmer=0.5, tension=0.95), [(0, 'uh'), (0.35, 'a'), (1.0, 'o'), (d, 'u')],
                     size=0.75)
    rasp = bandpass(noise(d, 'pink'), 1100, q=1.0) * curve([(0, 0), (0.3, 0.6), (d, 0)], d)
    body = drive(voice, 4.0) * curve([(0, 0), (0.15, 1), (0.9, 0.9), (d, 0)], d)
    return reverb(mix(body, 0.5 * rasp), 0.7, mix=0.2)
