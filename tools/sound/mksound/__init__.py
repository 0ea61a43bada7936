"""Mirkhold's sound library: effects are short recipes of noise, oscillators, envelopes, filters and voices.

A source file under assets/sound/ defines its sounds with the `sound` decorator:

    @sound('snd_imp_fireball', peak=-3)
    def fireball():
        ...
        return signal

Each recipe returns a mono numpy array at RATE; the baker scales it to its peak (dBFS) and encodes it.
"""
from .dsp import (RATE, adsr, as_curve, bandpass, convolve, curve, db, decay, delay, drive, eq, fade,  # noqa: F401
                  glottal, highpass, impulses, loop_fold, lowpass, mix, noise, osc, peak_db, reverb, rng, samples, seq,
                  smooth_random, svf, times)
import numpy as np  # noqa: F401,E402  (recipes may shape arrays directly)
from .voice import VOWELS, breath, formants  # noqa: F401

_declared = []


class Recipe:
    def __init__(self, name, func, peak, loop_start):
        self.name, self.func, self.peak, self.loop_start = name, func, peak, loop_start
        self.file = func.__code__.co_filename
        self.line = func.__code__.co_firstlineno


def sound(name, peak=-1.5, loop_start=None):
    """Declare a recipe for the sound `name`, scaled to `peak` dBFS; a looping sound names where its loop starts."""
    def register(func):
        _declared.append(Recipe(name, func, peak, loop_start))
        return func
    return register


def declared():
    return list(_declared)


def reset():
    _declared.clear()
