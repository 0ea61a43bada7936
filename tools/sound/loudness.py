"""Integrated loudness (LUFS) after the broadcast standard's K-weighting and two-stage gating."""
import math

import numpy as np


def k_weighting(freqs, rate):
    """Magnitude of the two K-weighting stages (a high shelf near 1.7 kHz, a high-pass near 38 Hz)."""
    def biquad(b, a):
        z = np.exp(-2j * np.pi * freqs / rate)
        return np.abs((b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z))
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh, vb = 10 ** (gain / 20), (10 ** (gain / 20)) ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = biquad([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
                   [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high = biquad([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf * high


def fast_length(n):
    """The smallest length of at least n whose only factors are 2, 3 and 5: the FFT of any other length can
    take many times as long."""
    best, p5 = 1 << max(n - 1, 0).bit_length(), 1
    while p5 < best:
        p35 = p5
        while p35 < best:
            m = p35
            while m < n:
                m *= 2
            best = min(best, m)
            p35 *= 3
        p5 *= 5
    return best


def integrated_loudness(x, rate):
    """x: samples by channels (or mono). Returns LUFS; -70 for silence."""
    x = np.asarray(x, float)
    if x.ndim == 1:
        x = x[:, None]
    n = len(x)
    # Filtered whole in the frequency domain, padded with silence to a length the FFT takes quickly.
    m = fast_length(n)
    spectrum = np.fft.rfft(x, m, axis=0) * k_weighting(np.fft.rfftfreq(m, 1 / rate), rate)[:, None]
    y = np.fft.irfft(spectrum, m, axis=0)[:n]
    block, hop = int(0.4 * rate), int(0.1 * rate)
    if n < block:
        power = [np.mean(y ** 2, axis=0).sum()]
    else:
        sq = np.concatenate([np.zeros((1, y.shape[1])), np.cumsum(y ** 2, axis=0)])
        starts = np.arange(0, n - block + 1, hop)
        power = ((sq[starts + block] - sq[starts]) / block).sum(axis=1)
    power = np.asarray(power)
    lufs = -0.691 + 10 * np.log10(np.maximum(power, 1e-12))
    kept = power[lufs > -70]
    if not len(kept):
        return -70.0
    relative = -0.691 + 10 * math.log10(np.mean(kept)) - 10
    kept = power[(lufs > -70) & (lufs > relative)]
    return -0.691 + 10 * math.log10(np.mean(kept))
