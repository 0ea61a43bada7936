"""The hunter: a heavy rifle, boots on stone, and a man who grunts when he is hit."""
from mksound import *


@sound('snd_hunter_rifle_shot', peak=-1.0)
def rifle_shot():
    d = 1.1
    # The crack: a few milliseconds of bright noise, the loudest and shortest part.
    crack = highpass(noise(0.012), 2500) * decay(0.012, 0.003, attack=0.0002)
    # The blast: noise whose brightness falls from fire to smoke.
    blast = lowpass(noise(0.35, 'pink'), curve([(0, 9000), (0.04, 2200), (0.35, 500)], 0.35, 'exp'), q=0.9)
    blast = drive(blast * decay(0.35, 0.05, attack=0.0005), 3.0)
    # The kick in the chest: a low sine that drops as the powder burns out.
    thump = osc(curve([(0, 130), (0.15, 45)], 0.2, 'exp'), 0.2) * decay(0.2, 0.05, attack=0.001)
    # The bolt thrown back and home again.
    def click(f):
        return bandpass(noise(0.01), f, 6) * decay(0.01, 0.0015, attack=0.0002)
    bolt = mix((0.0, click(3200)), (0.05, 0.6 * click(2400)), (0.16, 0.8 * click(3600)))
    dry = mix(0.5 * crack, 0.9 * blast, 0.8 * thump, (0.42, 0.22 * bolt))
    return reverb(dry, 0.7, mix=0.35, brightness=3000)[:samples(d)]


@sound('snd_hunter_footstep', peak=-9.0)
def footstep():
    # A heel and then the sole: two soft knocks and a pinch of grit.
    def knock(s):
        return lowpass(noise(0.05, 'brown'), 700 * s) * decay(0.05, 0.012)
    def tock(f):
        return bandpass(noise(0.03), f, 4) * decay(0.03, 0.006)
    grit = bandpass(impulses(0.06, 900, 0.0002), 3500, 1.5) * decay(0.06, 0.02)
    return mix(knock(1.0), 0.5 * tock(1100), (0.028, 0.6 * knock(1.4)), (0.028, 0.3 * tock(1500)),
               (0.01, 0.35 * grit))


@sound('snd_hunter_jump', peak=-8.0)
def jump():
    # A scuff as the boots push off, then the coat catching the air on the way up.
    scuff = bandpass(noise(0.06, 'pink'), 1400, 1.2) * decay(0.06, 0.015)
    d = 0.26
    swish = bandpass(noise(d), curve([(0, 500), (d, 2600)], d, 'exp'), q=2.5)
    swish *= curve([(0, 0), (0.07, 1), (d, 0)], d)
    return mix(scuff, (0.02, 0.7 * swish))


@sound('snd_hunter_land', peak=-5.0)
def land():
    # The whole weight on both heels: a low thump, a slap of leather and scattered grit.
    thump = osc(curve([(0, 110), (0.12, 48)], 0.15, 'exp'), 0.15) * decay(0.15, 0.035)
    slap = lowpass(noise(0.08, 'pink'), curve([(0, 3000), (0.08, 600)], 0.08, 'exp')) * decay(0.08, 0.015)
    grit = highpass(impulses(0.18, curve([(0, 2500), (0.18, 100)], 0.18), 0.0002), 2500) * decay(0.18, 0.05)
    return reverb(mix(thump, 0.8 * slap, (0.005, 0.3 * grit)), 0.3, mix=0.15)


@sound('snd_hunter_roll', peak=-8.0)
def roll():
    # Shoulder, back and feet meet the floor in turn while the coat drags along.
    d = 0.48
    cloth = bandpass(noise(d, 'pink'), curve([(0, 900), (0.2, 1600), (d, 700)], d, 'exp'), q=1.2)
    cloth *= curve([(0, 0), (0.05, 0.7), (0.3, 0.5), (d, 0)], d)
    def bump(f):
        return lowpass(noise(0.07, 'brown'), f) * decay(0.07, 0.018)
    return mix(cloth, (0.02, bump(500)), (0.17, 0.8 * bump(650)), (0.33, 0.9 * bump(420)))


@sound('snd_hunter_hurt', peak=-3.0)
def hurt():
    # A man's short "uhh!" knocked out of him: low buzz, an open vowel closing, breath at the start.
    d = 0.32
    pitch = curve([(0, 150), (0.05, 165), (d, 95)], d, 'exp')
    voice = glottal(pitch, d, jitter=0.03, shimmer=0.15, tension=0.6)
    path = [(0, 'uh'), (0.12, 'a'), (d, 'o')]
    sung = formants(voice, path) + 0.25 * breath(d, path)
    sung *= curve([(0, 0), (0.015, 1), (0.1, 0.8), (d, 0)], d)
    return reverb(drive(sung, 1.6), 0.25, mix=0.1)


@sound('snd_mgun_shot', peak=-3.0)
def mgun_shot():
    # One round of the machine gun: short, hard and bright, made to repeat eight times a second.
    crack = highpass(noise(0.01), 3000) * decay(0.01, 0.002, attack=0.0001)
    body = lowpass(noise(0.12, 'pink'), curve([(0, 6000), (0.12, 700)], 0.12, 'exp')) * decay(0.12, 0.025)
    thump = osc(curve([(0, 160), (0.06, 70)], 0.08, 'exp'), 0.08) * decay(0.08, 0.02)
    return reverb(drive(mix(0.6 * crack, body, 0.6 * thump), 2.0), 0.25, mix=0.15)


@sound('snd_dynamite_explosion', peak=-0.5)
def dynamite_explosion():
    # The grenade bursts: a crack, a long rumble and stones raining down after.
    d = 1.6
    crack = highpass(noise(0.03), 1500) * decay(0.03, 0.008, attack=0.0002)
    rumble = lowpass(noise(d, 'brown'), curve([(0, 2500), (0.3, 400), (d, 80)], d, 'exp'), q=1.0)
    rumble = drive(rumble * decay(d, 0.45, attack=0.003), 4.0)
    boom = osc(curve([(0, 70), (0.6, 25)], 0.8, 'exp'), 0.8) * decay(0.8, 0.25)
    debris = bandpass(impulses(1.0, curve([(0, 200), (1.0, 10)], 1.0, 'exp'), 0.0005), 2500, 1.5) * decay(1.0, 0.4)
    return reverb(mix(0.7 * crack, rumble, boom, (0.15, 0.3 * debris)), 1.4, mix=0.3)
