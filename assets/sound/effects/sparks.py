"""Electric sparks: the zap of a live wire crackling, its charge humming up and the arc cracking over."""
from mksound import *


@sound('snd_zap_attack_3', peak=-3.0)
def zap_attack_3():
    # The first half is the charge, a buzz sliding up; the second the arc itself: a sharp crack of bright noise
    # over a torn mains buzz, crackling out. Sparkle bursts start it from its middle, on the crack.
    d = 0.9
    half = d / 2
    charge = osc(curve([(0, 90), (half, 420)], half, 'exp'), half, 'saw')
    charge = bandpass(charge + 0.4 * noise(half, 'pink'), curve([(0, 500), (half, 2600)], half, 'exp'), q=1.2)
    charge *= curve([(0, 0), (half * 0.9, 0.55), (half, 0.2)], half)
    tail = d - half
    crack = highpass(noise(tail, 'white'), 1800) * decay(tail, 0.025)
    buzz = osc(120, tail, 'square') * (0.5 + 0.5 * np.abs(smooth_random(tail, 60))) * decay(tail, 0.16)
    buzz = lowpass(buzz, 3500)
    crackle = bandpass(impulses(tail, curve([(0, 900), (tail, 40)], tail, 'exp'), 0.0003), 4200, 1.3)
    crackle *= decay(tail, 0.22)
    arc = mix(crack, 0.45 * buzz, 0.6 * crackle)
    return reverb(mix(charge, (half, arc)), 0.35, mix=0.18, brightness=5000)
