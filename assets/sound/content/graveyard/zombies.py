"""The zombies and their coffins: a wet, hungry moan as one comes out, the crunch of its bite, and the long creak
of a coffin lid swinging open."""
from mksound import *


@sound('snd_growl_1', peak=-3.0)
def growl():
    # A low, gurgling moan that sags at the end, as from a throat full of earth.
    d = 1.1
    pitch = curve([(0, 95), (0.25, 110), (0.7, 90), (d, 65)], d, 'exp')
    voice = formants(glottal(pitch, d, jitter=0.18, shimmer=0.6, tension=0.8), [(0, 'u'), (0.3, 'uh'), (0.8, 'o'), (d, 'u')],
                     size=0.9)
    gurgle = bandpass(noise(d, 'brown'), 600, q=2.0) * curve([(0, 0), (0.5, 0.5), (d, 0)], d)
    body = drive(voice, 2.5) * curve([(0, 0), (0.2, 1), (0.8, 0.8), (d, 0)], d)
    return reverb(mix(body, 0.6 * gurgle), 0.6, mix=0.2)


@sound('snd_coffin_open', peak=-4.0)
def coffin_open():
    # Old wood dragged on a rusted hinge: a slow, stuttering creak, then the knock of the lid against the side.
    d = 0.9
    creak = bandpass(impulses(d, curve([(0, 30), (0.5, 70), (0.7, 40)], d), 0.002), curve([(0, 700), (0.7, 1100)], d), 6.0)
    creak = creak * curve([(0, 0), (0.05, 1), (0.65, 0.9), (0.7, 0), (d, 0)], d)
    knock = osc(curve([(0, 140), (d, 90)], d, 'exp'), d, 'sine') * curve([(0, 0), (0.7, 0), (0.71, 1), (d, 0)], d)
    return reverb(mix(creak, 0.7 * knock), 0.4, mix=0.15)
