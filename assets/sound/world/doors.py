"""Doors: a slab of stone dragged open along its groove."""
from mksound import *


@sound('snd_stone_door', peak=-2.0)
def stone_door():
    # Grinding: dark noise roughened by stone catching on stone, over a rumble that shakes the floor,
    # and the slab's heavy stop at the end.
    d = 1.7
    grind = bandpass(noise(d, 'pink'), curve([(0, 260), (0.8, 420), (d, 220)], d), q=0.9)
    rough = 0.55 + 0.45 * np.abs(smooth_random(d, 35))
    grind *= rough * curve([(0, 0), (0.15, 1), (1.35, 0.9), (1.45, 0)], d)
    grit = bandpass(impulses(d, 400, 0.0004), 1600, 1.5) * curve([(0, 0), (0.2, 0.6), (1.4, 0.5), (1.45, 0)], d)
    rumble = osc(52 * (1 + 0.05 * smooth_random(d, 3)), d) * curve([(0, 0), (0.3, 1), (1.4, 1), (1.5, 0)], d)
    stop_t = 1.42
    stop = osc(curve([(0, 85), (0.2, 40)], 0.28, 'exp'), 0.28) * decay(0.28, 0.06)
    stop = mix(stop, 0.7 * lowpass(noise(0.2, "brown"), 900) * decay(0.2, 0.03))
    dust = highpass(impulses(0.3, curve([(0, 1500), (0.3, 50)], 0.3), 0.0002), 3000) * decay(0.3, 0.08)
    dry = mix(grind, 0.3 * grit, 0.15 * rumble, (stop_t, stop), (stop_t + 0.01, 0.15 * dust))
    return reverb(dry, 1.0, mix=0.3, brightness=2000)


@sound('snd_door_open', peak=-3.0)
def door_open():
    # An oak leaf on dry hinges: a rising creak of the iron pins, the latch's knock, and the wood's low thump.
    d = 0.9
    creak = bandpass(impulses(d, curve([(0, 60), (0.5, 140), (d, 90)], d), 0.0015), curve([(0, 900), (0.6, 1500), (d, 1100)], d), q=6)
    creak *= curve([(0, 0), (0.08, 1), (0.7, 0.8), (d, 0)], d)
    latch = bandpass(noise(0.05, 'white'), 2500, 2) * decay(0.05, 0.01)
    thump = osc(curve([(0, 120), (0.15, 70)], 0.2, 'exp'), 0.2) * decay(0.2, 0.05)
    return reverb(mix(2.0 * creak, (0, 0.5 * latch), (0.02, 0.2 * thump)), 0.6, mix=0.25, brightness=3000)


@sound('snd_door_steps', peak=-6.0)
def door_steps():
    # Four boot steps on stone, going away: each a soft heel and a gritty sole, a little duller each time.
    def step(cut):
        heel = lowpass(noise(0.09, 'pink'), cut) * decay(0.09, 0.018)
        grit = bandpass(noise(0.06, 'white'), cut * 1.6, 1.2) * decay(0.06, 0.012)
        return mix(heel, (0.02, 0.35 * grit))
    return reverb(mix(*[(0.28 * i, (0.9 - 0.15 * i) * step(1400 - 220 * i)) for i in range(4)]), 0.8, mix=0.3)


@sound('snd_elevator_doors', peak=-3.0)
def elevator_doors():
    # The lift's iron leaves: a rattling slide along the rail, then the clang of the two leaves meeting.
    d = 1.0
    slide = bandpass(noise(d, 'pink'), 700, 1.2) * (0.6 + 0.4 * np.abs(smooth_random(d, 25)))
    slide *= curve([(0, 0), (0.05, 1), (0.75, 0.9), (0.8, 0)], d)
    rattle = highpass(impulses(d, 90, 0.001), 2000) * curve([(0, 0), (0.1, 0.5), (0.78, 0.5), (0.8, 0)], d)
    clang = mix(osc(410, 0.5) * decay(0.5, 0.12), 0.6 * osc(643, 0.5) * decay(0.5, 0.08), 0.4 * osc(1187, 0.5) * decay(0.5, 0.05))
    return reverb(mix(0.6 * slide, 0.4 * rattle, (0.78, 0.7 * clang)), 0.9, mix=0.3, brightness=2500)
