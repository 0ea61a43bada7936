"""Voices: a buzz or a breath shaped by the resonances of a throat and mouth."""
import numpy as np

from .dsp import as_curve, bandpass, noise, samples

# Formants (Hz) and their relative strengths for a grown man's vowels; smaller throats scale them up.
VOWELS = {
    'a': ((730, 1.0), (1090, 0.50), (2440, 0.25)),
    'e': ((530, 1.0), (1840, 0.40), (2480, 0.25)),
    'i': ((270, 1.0), (2290, 0.30), (3010, 0.20)),
    'o': ((570, 1.0), (840, 0.45), (2410, 0.12)),
    'u': ((300, 1.0), (870, 0.30), (2240, 0.08)),
    'ae': ((660, 1.0), (1720, 0.45), (2410, 0.25)),
    'uh': ((520, 1.0), (1190, 0.40), (2390, 0.15)),
}


def vowel_track(path, seconds, size=1.0):
    """Formant curves gliding through vowels: path is [(time, 'a'), (time, 'o'), ...]."""
    n = samples(seconds)
    t = np.arange(n) / 44100
    ts = [p[0] for p in path]
    tracks = []
    for k in range(3):
        f = np.interp(t, ts, [VOWELS[v][k][0] * size for _, v in path])
        g = np.interp(t, ts, [VOWELS[v][k][1] for _, v in path])
        tracks.append((f, g))
    return tracks


def formants(source, path, size=1.0, q=(6.0, 8.0, 10.0)):
    """Pass a source through three resonances that follow a vowel path."""
    out = np.zeros(len(source))
    for (f, g), qk in zip(vowel_track(path, len(source) / 44100, size), q):
        out += as_curve(g, len(source)) * bandpass(source, f, qk)
    return out


def breath(seconds, path, size=1.0):
    """Unvoiced air through the same mouth: the h of a gasp, the rasp under a scream."""
    return formants(noise(seconds), path, size, q=(3.0, 4.0, 5.0))
