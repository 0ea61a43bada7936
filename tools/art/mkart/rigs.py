"""Shared skeletons. A rig turns a pose (where the hips, feet, hands and head are meant to be) into
every joint of a body of given proportions, so that a figure paints shapes on joints and never solves
a knee by itself. Coordinates are relative to the sprite origin, y down, facing right.
"""
import math
from dataclasses import dataclass, field

from .paint import joint, polar, reach


@dataclass(frozen=True)
class BipedPose:
    hip: tuple = (0.0, 0.0)                 # the pelvis
    lean: float = 0.0                      # torso, degrees forward of upright
    feet: tuple = ((-4.0, 14.0), (4.0, 14.0))  # far foot, near foot (soles)
    hands: tuple = ((6.0, 0.0), (6.0, 0.0))   # far hand, near hand, relative to the shoulders
    nod: float = 0.0                       # head, degrees forward
    spin: float = 0.0                      # the whole body turned about `pivot` (rolls, tumbles)
    pivot: tuple = (0.0, 6.0)


@dataclass(frozen=True)
class BipedBody:
    thigh: float = 7.0
    shin: float = 7.0
    spine: float = 9.0
    neck: float = 3.0
    upper_arm: float = 5.0
    forearm: float = 5.0
    shoulder_width: float = 2.0  # the far shoulder sits this far behind the near one


@dataclass
class Biped:
    hip: tuple
    chest: tuple
    neck: tuple
    head: tuple
    knees: tuple
    feet: tuple
    shoulders: tuple
    elbows: tuple
    hands: tuple
    turn: object = field(repr=False, default=None)  # maps an upright point into the turned body


def rotate(point, pivot, degrees):
    if not degrees:
        return point
    a = math.radians(degrees)
    dx, dy = point[0] - pivot[0], point[1] - pivot[1]
    return pivot[0] + dx * math.cos(a) - dy * math.sin(a), pivot[1] + dx * math.sin(a) + dy * math.cos(a)


def biped(pose: BipedPose, body: BipedBody = BipedBody()) -> Biped:
    """Two legs, a spine and two arms. Knees bend forward, elbows back and down."""
    hip = pose.hip
    chest = polar(hip, 180 - pose.lean, body.spine)
    neck = polar(chest, 180 - pose.lean - pose.nod * .5, body.neck)
    head = polar(neck, 180 - pose.lean - pose.nod, 1.0)
    leg = body.thigh + body.shin - .01
    feet = tuple(reach(hip, f, leg) for f in pose.feet)
    knees = tuple(joint(hip, f, body.thigh, 1) for f in feet)
    shoulders = ((chest[0] - body.shoulder_width, chest[1] + .5), (chest[0], chest[1] + .5))
    arm = body.upper_arm + body.forearm - .01
    hands = tuple(reach(s, (chest[0] + h[0], chest[1] + h[1]), arm) for s, h in zip(shoulders, pose.hands))
    elbows = tuple(joint(s, h, body.upper_arm, -1) for s, h in zip(shoulders, hands))
    turn = (lambda p: rotate(p, pose.pivot, pose.spin))
    t = lambda ps: tuple(turn(p) for p in ps)
    return Biped(turn(hip), turn(chest), turn(neck), turn(head), t(knees), t(feet), t(shoulders), t(elbows), t(hands), turn)


@dataclass(frozen=True)
class BeastPose:
    hips: tuple = (-8.0, 0.0)     # top of the hind legs
    withers: tuple = (8.0, -1.0)  # top of the fore legs
    feet: tuple = ((-9.0, 10.0), (-6.0, 10.0), (7.0, 10.0), (10.0, 10.0))  # hind far, hind near, fore far, fore near
    neck: float = 40.0            # degrees above ahead
    jaw: float = 0.0              # 0 shut, 1 wide open
    tail: float = 0.0             # phase of the tail's wave
    tail_lift: float = 0.0        # -1 tucked, 1 raised


@dataclass(frozen=True)
class BeastBody:
    thigh: float = 5.5
    shank: float = 5.5
    neck_length: float = 6.0
    tail_length: float = 12.0
    tail_bones: int = 6


@dataclass
class Beast:
    hips: tuple
    withers: tuple
    belly: tuple
    head: tuple
    jaw: float
    knees: tuple   # hocks of the hind legs, elbows of the fore legs: same order as the feet
    feet: tuple
    tail: list


def beast(pose: BeastPose, body: BeastBody = BeastBody()) -> Beast:
    """Four legs on a spine: hind legs bend backward at the hock, fore legs forward at the knee."""
    leg = body.thigh + body.shank - .01
    tops = (pose.hips, pose.hips, pose.withers, pose.withers)
    feet = tuple(reach(t, f, leg) for t, f in zip(tops, pose.feet))
    knees = tuple(joint(t, f, body.thigh, -1 if i < 2 else 1) for i, (t, f) in enumerate(zip(tops, feet)))
    a = math.radians(pose.neck)
    head = (pose.withers[0] + body.neck_length * math.cos(a), pose.withers[1] - body.neck_length * math.sin(a))
    belly = ((pose.hips[0] + pose.withers[0]) / 2, (pose.hips[1] + pose.withers[1]) / 2 + 1.5)
    step = body.tail_length / body.tail_bones
    tail, x, y = [pose.hips], *pose.hips
    for i in range(1, body.tail_bones + 1):
        angle = 200 - 25 * pose.tail_lift * i / body.tail_bones + 14 * math.sin(pose.tail * math.tau + i * .8) * i / body.tail_bones
        x, y = x + step * math.cos(math.radians(angle)), y - step * math.sin(math.radians(angle)) + .4 * (1 - pose.tail_lift)
        tail.append((x, y))
    return Beast(pose.hips, pose.withers, belly, head, pose.jaw, knees, feet, tail)


def gait(t, kind='walk', reach_px=4.0, lift=3.0, floor=10.0):
    """Foot offsets of the four feet at time t of a stride, in the order of BeastPose.feet."""
    phases = {'walk': (.5, 0, .25, .75), 'trot': (0, .5, .5, 0), 'gallop': (0, .1, .5, .6)}
    if kind not in phases:
        raise ValueError(f'unknown gait {kind!r} ({", ".join(phases)})')
    out = []
    for p in phases[kind]:
        a = (t + p) * math.tau
        out.append((reach_px * math.cos(a), floor + lift * min(0, math.sin(a))))
    return tuple(out)


@dataclass(frozen=True)
class FlierPose:
    body: tuple = (0.0, 0.0)
    tilt: float = 0.0       # degrees nose-down
    flap: float = 0.0       # -1 wings up, 0 level, 1 wings down
    fold: float = 0.0       # 0 spread, 1 folded against the body
    legs: float = 0.0       # 0 tucked, 1 hanging


@dataclass(frozen=True)
class FlierBody:
    arm: float = 6.0
    hand: float = 7.0
    fingers: tuple = (9.0, 8.0, 6.0)  # finger lengths from the wrist, front to back
    spread: float = 50.0             # fan angle of the fingers


@dataclass
class Flier:
    body: tuple
    shoulders: tuple   # far, near
    elbows: tuple
    wrists: tuple
    tips: tuple        # per wing, a tuple of finger tips front to back
    feet: tuple


def flier(pose: FlierPose, body: FlierBody = FlierBody()) -> Flier:
    """Two wings on a body: shoulder, elbow, wrist and a fan of fingers, seen from the side with the far
    wing a little higher and shorter."""
    cx, cy = pose.body
    lift = -pose.flap * 75 * (1 - pose.fold)  # wing angle above the horizontal
    shoulders, elbows, wrists, tips = [], [], [], []
    for side, (dx, scale) in enumerate(((1.0, .8), (0.0, 1.0))):
        s = (cx + dx, cy - 2 - side * .5)
        up = math.radians(lift + (6 if side == 0 else 0))
        out = 1 - .75 * pose.fold
        e = (s[0] - 1.5 * out * scale, s[1] - body.arm * math.sin(up) * scale)
        e = (e[0] + body.arm * .25 * math.cos(up), e[1])
        w = (e[0] - body.hand * .3 * out, e[1] - body.hand * math.sin(up * 1.1) * scale * out - 1)
        fan = []
        for i, length in enumerate(body.fingers):
            a = math.radians(lift * 1.1 + 90 + body.spread * (i / (len(body.fingers) - 1) - .5) * out)
            fan.append((w[0] - length * scale * out * math.sin(a) * .8, w[1] - length * scale * out * math.cos(a)))
        shoulders.append(s), elbows.append(e), wrists.append(w), tips.append(tuple(fan))
    hang = 2 + 3 * pose.legs
    feet = ((cx - 2, cy + hang), (cx, cy + hang + .5))
    turn = lambda p: rotate(p, pose.body, pose.tilt)
    t = lambda ps: tuple(turn(p) for p in ps)
    return Flier(pose.body, t(shoulders), t(elbows), t(wrists), tuple(t(f) for f in tips), t(feet))
