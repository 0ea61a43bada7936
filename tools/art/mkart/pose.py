"""Poses are small frozen records of numbers; an animation is a list of them.

Key poses are drawn by hand and the frames between them are in-betweens: every number, and every
number inside a tuple, is interpolated, while flags and names switch at the half-way point.
"""
import dataclasses
import math


def ease(t, kind='smooth'):
    if kind == 'linear':
        return t
    if kind == 'in':  # slow start: a wind-up gathering speed
        return t * t
    if kind == 'out':  # fast start, settling: a strike landing
        return 1 - (1 - t) * (1 - t)
    if kind == 'smooth':
        return t * t * (3 - 2 * t)
    raise ValueError(f'unknown easing {kind!r} (linear, in, out, smooth)')


def lerp(a, b, t):
    if isinstance(a, bool) or isinstance(a, str) or a is None or b is None:
        return a if t < .5 else b
    if isinstance(a, (int, float)):
        return a + (b - a) * t
    if isinstance(a, tuple):
        if len(a) != len(b):
            raise ValueError(f'cannot blend tuples of different lengths: {a} and {b}')
        return tuple(lerp(x, y, t) for x, y in zip(a, b))
    if dataclasses.is_dataclass(a):
        return blend(a, b, t)
    return a if t < .5 else b


def blend(a, b, t):
    """The pose a fraction t of the way from pose a to pose b."""
    if type(a) is not type(b):
        raise ValueError(f'cannot blend a {type(a).__name__} with a {type(b).__name__}')
    return dataclasses.replace(a, **{f.name: lerp(getattr(a, f.name), getattr(b, f.name), t)
                                     for f in dataclasses.fields(a)})


def keys(*marks, ease_kind='smooth'):
    """Frames from key poses: keys((0, stand), (3, crouch), (5, leap)) gives six poses, the key
    poses at frames 0, 3 and 5 and in-betweens elsewhere. A mark may carry its own easing as a third item,
    used on the way into that key."""
    if not marks:
        raise ValueError('keys() needs at least one key pose')
    frames = []
    for (f0, p0, *_), (f1, p1, *how) in zip(marks, marks[1:]):
        if f1 <= f0:
            raise ValueError(f'key frames must rise: frame {f1} follows frame {f0}')
        kind = how[0] if how else ease_kind
        frames += [blend(p0, p1, ease((f - f0) / (f1 - f0), kind)) for f in range(f0, f1)]
    if marks[0][0] != 0:
        raise ValueError('the first key pose must be at frame 0')
    frames.append(marks[-1][1])
    return frames


def cycle(n, pose_at):
    """n poses of a loop: pose_at(t) for t = 0, 1/n, ... (never 1, which is 0 again)."""
    return [pose_at(i / n) for i in range(n)]


def stride(t, reach, lift, floor):
    """Where a walking foot is at time t of a cycle 0..1: planted and pushed back in the first half,
    lifted and swung forward in the second."""
    a = t * math.tau
    return reach * math.cos(a), floor + lift * min(0, math.sin(a))


def replace(pose, **changes):
    return dataclasses.replace(pose, **changes)
