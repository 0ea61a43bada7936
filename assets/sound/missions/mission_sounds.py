"""The mission screens and the ending: a mission appearing on the map, the car setting off, the chime of a reward,
and the ending's iron grate, sparking current, a knight's armour bursting and the deep transformation roar."""
from mksound import *


@sound('snd_map_mission_reveal', peak=-4.0)
def mission_reveal():
    # An inked seal pressed down, then a low bell that blooms: a new place on the map.
    d = 1.6
    thud = lowpass(noise(0.12, 'brown'), 500) * decay(0.12, 0.03)
    bell = mix(osc(196, d) * decay(d, 0.6), 0.5 * osc(293.7, d) * decay(d, 0.45), 0.3 * osc(392.4, d) * decay(d, 0.3),
               0.15 * osc(784.9, d) * decay(d, 0.2))
    shimmer = bandpass(noise(d, 'pink'), curve([(0, 3000), (d, 6000)], d), q=4.0) * curve([(0, 0), (0.3, 0.3), (d, 0)], d)
    return reverb(mix(thud, (0.04, bell), (0.1, shimmer)), 1.4, mix=0.35)


@sound('snd_menu_car', peak=-4.0)
def car():
    # An old engine turning over, catching and pulling away.
    d = 2.2
    crank = impulses(0.6, 9, width=0.004) * curve([(0, 0.6), (0.6, 1)], 0.6)
    crank = lowpass(crank, 900)
    rpm = curve([(0, 18), (0.6, 22), (1.0, 34), (d, 46)], d)
    engine = lowpass(osc(rpm, d, 'saw') + 0.4 * osc(rpm * 2, d, 'square', duty=0.3), 700)
    engine *= curve([(0, 0), (0.6, 0.2), (0.9, 1), (1.6, 0.9), (d, 0)], d)
    rumble = lowpass(noise(d, 'brown'), 240) * curve([(0, 0), (0.8, 0.6), (d, 0)], d)
    return mix(crank, 0.8 * engine, 0.5 * rumble)


@sound('snd_challenge_reward_dingle', peak=-5.0)
def reward():
    # Three bright bells climbing: something earned.
    parts = []
    for k, f in enumerate((1046.5, 1318.5, 1568.0)):
        d = 0.7 - 0.1 * k
        parts.append((0.07 * k, osc(f, d, 'tri') * decay(d, 0.18) + 0.3 * osc(f * 2.01, d) * decay(d, 0.08)))
    return reverb(mix(*parts), 0.7, mix=0.3)


@sound('snd_sewer_grate_close', peak=-5.0, loop_start=0.0)
def grate():
    # An iron grate dragged over stone, a rattle and a clank each cycle.
    d = 1.2
    scrape = bandpass(noise(d, 'white'), curve([(0, 900), (0.6, 1500), (d, 900)], d), q=3.0)
    scrape *= 0.4 + 0.6 * smooth_random(d, 12)
    rattle = bandpass(impulses(d, 30, width=0.0008), 2400, q=2.0) * 0.6
    clank = mix((0.55, bandpass(noise(0.25, 'white'), 1800, q=8.0) * decay(0.25, 0.06)),
                (0.55, osc(310, 0.3, 'square') * decay(0.3, 0.05) * 0.4))
    return loop_fold(reverb(mix(scrape, rattle, clank), 0.5, mix=0.2), d, 0.1)


@sound('snd_electricity_1', peak=-6.0)
def electricity():
    # Crackling current with a mains hum under it.
    d = 1.4
    crackle = highpass(impulses(d, 90, width=0.0003, jitter=1.0), 1500) * (0.3 + 0.7 * smooth_random(d, 20))
    hum = osc(100, d, 'saw') * 0.25 + osc(150, d, 'square', duty=0.2) * 0.1
    return fade(mix(crackle, lowpass(hum, 1200)) * curve([(0, 0), (0.05, 1), (d - 0.2, 1), (d, 0)], d), 0.005, 0.1)


@sound('snd_knight_destroyed', peak=-2.0)
def knight_destroyed():
    # A blow of light: a metallic crash and armour scattering.
    d = 1.8
    crash = bandpass(noise(d, 'white'), curve([(0, 5000), (d, 1200)], d, 'exp'), q=1.0) * decay(d, 0.3)
    ring = mix(osc(523, d) * decay(d, 0.5), 0.6 * osc(741, d) * decay(d, 0.4), 0.4 * osc(1109, d) * decay(d, 0.3))
    pieces = bandpass(impulses(d, 24, width=0.002), 3000, q=3.0) * curve([(0, 0), (0.2, 1), (d, 0)], d)
    boom = lowpass(noise(0.6, 'brown'), 150) * decay(0.6, 0.2)
    return reverb(mix(crash, 0.5 * ring, 0.5 * pieces, boom), 1.5, mix=0.35)


@sound('snd_subway_train_transform1', peak=-3.0)
def transform():
    # A roar that sinks to the ground and shakes it: something vast taking shape.
    d = 3.0
    pitch = curve([(0, 90), (1.2, 60), (d, 38)], d, 'exp')
    roar = lowpass(osc(pitch, d, 'saw') + 0.6 * osc(pitch * 1.5, d, 'saw'), curve([(0, 1800), (d, 400)], d))
    roar *= curve([(0, 0), (0.3, 1), (2.2, 0.8), (d, 0)], d)
    grind = bandpass(noise(d, 'brown'), 300, q=1.5) * 0.6
    return reverb(drive(mix(roar, grind), 1.6), 1.8, mix=0.3)
