"""The gunners' rifle: its shot, the dry click, the charge and its release, the magazine, the Retribution call."""
from mksound import *


@sound('snd_shotgun_shot', peak=-1.5)
def shotgun_shot():
    # A broad boom with a spray of grit behind it, and the pump racked a moment later.
    blast = lowpass(noise(0.4, 'pink'), curve([(0, 7000), (0.05, 1500), (0.4, 300)], 0.4, 'exp'), q=0.8)
    blast = drive(blast * decay(0.4, 0.06, attack=0.0005), 2.5)
    thump = osc(curve([(0, 110), (0.12, 40)], 0.18, 'exp'), 0.18) * decay(0.18, 0.04, attack=0.001)
    grit = highpass(impulses(0.12, 1200, 0.0002), 3000) * decay(0.12, 0.03)
    def clack(f):
        return bandpass(noise(0.015), f, 5) * decay(0.015, 0.003, attack=0.0002)
    pump = mix(clack(1800), (0.07, 0.8 * clack(2600)))
    return reverb(mix(blast, 0.8 * thump, 0.3 * grit, (0.3, 0.35 * pump)), 0.5, mix=0.25)


@sound('snd_empty_shot', peak=-8.0)
def empty_shot():
    # The hammer falls on nothing: a small dry metal tick.
    tick = bandpass(noise(0.02), 4200, 8) * decay(0.02, 0.003, attack=0.0001)
    ring = osc(2900, 0.05) * decay(0.05, 0.01)
    return mix(tick, 0.15 * ring)


@sound('snd_charge_max', peak=-6.0)
def charge_max():
    # A rising whine that locks into a bright two-note chime: the charge is ready.
    d = 0.35
    whine = osc(curve([(0, 500), (0.18, 1400)], 0.2, 'exp'), 0.2, 'tri') * curve([(0, 0), (0.18, 0.6), (0.2, 0)], 0.2)
    chime = mix(osc(1568, 0.2) * decay(0.2, 0.06), (0.06, osc(2093, d - 0.06) * decay(d - 0.06, 0.1)))
    return reverb(mix(whine, (0.17, chime)), 0.4, mix=0.3)


@sound('snd_charged_shot', peak=-1.0)
def charged_shot():
    # The stored charge let go: a deep concussive roar with a crackling electric edge.
    d = 0.9
    roar = lowpass(noise(d, 'brown'), curve([(0, 5000), (0.1, 1200), (d, 150)], d, 'exp'), q=1.2)
    roar = drive(roar * decay(d, 0.2, attack=0.002), 3.5)
    boom = osc(curve([(0, 90), (0.4, 28)], 0.5, 'exp'), 0.5) * decay(0.5, 0.15, attack=0.002)
    crackle = bandpass(impulses(0.3, curve([(0, 3000), (0.3, 200)], 0.3), 0.0003), 5000, 1.2) * decay(0.3, 0.1)
    return reverb(mix(roar, boom, 0.4 * crackle), 1.1, mix=0.35, brightness=2500)


@sound('snd_reload_start', peak=-9.0)
def reload_start():
    # The breech swung open and the spent shells knocked out.
    def clack(f, q=5):
        return bandpass(noise(0.02), f, q) * decay(0.02, 0.004, attack=0.0002)
    shells = mix((0.08, 0.5 * clack(5200, 10)), (0.12, 0.4 * clack(4700, 10)))
    return mix(clack(1500), (0.02, 0.7 * clack(2300)), shells)


@sound('snd_reload_end', peak=-7.0)
def reload_end():
    # Rounds pressed home and the action slammed shut.
    def clack(f, d=0.02):
        return bandpass(noise(d), f, 5) * decay(d, 0.004, attack=0.0002)
    slam = lowpass(noise(0.06, 'pink'), 1800) * decay(0.06, 0.012)
    return mix(clack(3000), (0.06, 0.6 * clack(3400)), (0.14, slam), (0.14, 0.9 * clack(1900, 0.03)))


@sound('snd_ult_revolver', peak=-2.0)
def ult_revolver():
    # Retribution: a cylinder spun hard, then a ringing metallic flourish that swells and fades.
    d = 1.2
    spin = bandpass(impulses(0.45, curve([(0, 60), (0.45, 18)], 0.45, 'exp'), 0.0004), 3800, 3) * decay(0.45, 0.2)
    ring = mix(osc(880, d, 'tri'), 0.5 * osc(1320, d), 0.3 * osc(1760, d)) * curve([(0, 0), (0.5, 0), (0.6, 0.7), (d, 0)], d)
    whoosh = bandpass(noise(d, 'pink'), curve([(0, 300), (0.55, 2500), (d, 600)], d, 'exp'), q=1.5)
    whoosh *= curve([(0, 0), (0.5, 0.6), (d, 0)], d)
    return reverb(mix(spin, ring, 0.6 * whoosh), 1.0, mix=0.35)
