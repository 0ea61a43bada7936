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
