"""Signals as numpy arrays of floats at one sample rate: sources, envelopes, filters and a small room."""
import math
import zlib

import numpy as np

RATE = 44100


class Rng:
    """A seeded generator; every sound gets its own, taken from its name, so a bake is the same every time."""

    def __init__(self, seed):
        self.gen = np.random.default_rng(zlib.crc32(str(seed).encode()))

    def uniform(self, lo=0.0, hi=1.0, n=None):
        return self.gen.uniform(lo, hi, n)

    def normal(self, n):
        return self.gen.standard_normal(n)


_rng = Rng('default')


def seed(name):
    """Start the noise of the sound called `name` afresh."""
    global _rng
    _rng = Rng(name)


def rng():
    return _rng


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(points, seconds=None, shape='lin'):
    """A control curve through (time, value) points, held after the last one. shape 'exp' glides in ratio."""
    pts = sorted(points)
    seconds = pts[-1][0] if seconds is None else seconds
    t = times(seconds)
    ts = np.array([p[0] for p in pts], float)
    vs = np.array([p[1] for p in pts], float)
    if shape == 'exp':
        return np.exp(np.interp(t, ts, np.log(np.maximum(vs, 1e-9))))
    return np.interp(t, ts, vs)


def as_curve(value, n):
    if np.isscalar(value):
        return np.full(n, float(value))
    value = np.asarray(value, float)
    if len(value) >= n:
        return value[:n]
    return np.concatenate([value, np.full(n - len(value), value[-1])])


# --- sources -------------------------------------------------------------------------------------------

def noise(seconds, color='white'):
    """White, pink (−3 dB an octave) or brown (−6 dB an octave) noise, peak about 1."""
    n = samples(seconds)
    w = _rng.normal(n)
    if color == 'white':
        x = w
    else:
        spectrum = np.fft.rfft(w)
        f = np.fft.rfftfreq(n, 1 / RATE)
        f[0] = f[1] if n > 1 else 1.0
        tilt = {'pink': 0.5, 'brown': 1.0}[color]
        spectrum *= (20.0 / np.maximum(f, 20.0)) ** tilt
        x = np.fft.irfft(spectrum, n)
    return x / (np.max(np.abs(x)) + 1e-12)


def phase_of(freq, n, phase=0.0):
    """Running phase in cycles for a frequency (Hz, number or curve)."""
    f = as_curve(freq, n)
    return phase + np.cumsum(f) / RATE


def osc(freq, seconds, shape='sine', phase=0.0, duty=0.5):
    """An oscillator; freq may be a curve. Saw and square are band-limited by summing partials below Nyquist."""
    n = samples(seconds)
    ph = phase_of(freq, n, phase)
    f = as_curve(freq, n)
    if shape == 'sine':
        return np.sin(2 * np.pi * ph)
    if shape in ('saw', 'square', 'tri'):
        out = np.zeros(n)
        top = int(RATE / 2 / max(np.min(f), 20.0))
        for k in range(1, min(top, 200) + 1):
            if shape == 'square' and k % 2 == 0:
                continue
            if shape == 'tri' and k % 2 == 0:
                continue
            fade = np.clip((RATE / 2 - k * f) / (0.1 * RATE), 0, 1)  # partials die out before the limit
            if shape == 'saw':
                amp = 1 / k
            elif shape == 'square':
                amp = 1 / k
            else:
                amp = (-1) ** ((k - 1) // 2) / (k * k)
            out += amp * fade * np.sin(2 * np.pi * k * ph)
        return out / (np.max(np.abs(out)) + 1e-12)
    if shape == 'pulse':
        return np.where((ph % 1.0) < duty, 1.0, -1.0)
    raise ValueError(f'unknown oscillator shape {shape!r}')


def glottal(freq, seconds, jitter=0.01, shimmer=0.05, tension=0.5):
    """A voice's buzz: pulses at freq with a little wobble in pitch and strength, brighter with tension."""
    n = samples(seconds)
    f = as_curve(freq, n) * (1 + jitter * smooth_random(seconds, 30.0))
    ph = phase_of(f, n)
    frac = ph % 1.0
    pulse = np.where(frac < 0.6, np.clip(np.sin(np.pi * np.minimum(frac, 0.6) / 0.6), 0, 1) ** (1 + 3 * tension), 0.0)
    pulse = np.diff(pulse, prepend=0.0)  # the flow's slope is what the mouth hears
    pulse *= 1 + shimmer * smooth_random(seconds, 40.0)
    return pulse / (np.max(np.abs(pulse)) + 1e-12)


def smooth_random(seconds, rate_hz):
    """A wandering curve between about −1 and 1, new values rate_hz times a second."""
    n = samples(seconds)
    k = max(2, int(seconds * rate_hz) + 2)
    pts = _rng.uniform(-1, 1, k)
    return np.interp(np.linspace(0, k - 1, n), np.arange(k), pts)


def impulses(seconds, rate_hz, width=0.0004, jitter=1.0):
    """Sparse clicks, rate_hz of them a second on average (rate may be a curve): crackle, gravel, ratchets."""
    n = samples(seconds)
    r = as_curve(rate_hz, n)
    out = np.zeros(n)
    w = max(1, samples(width))
    shape = np.hanning(w + 2)[1:-1]
    u = _rng.uniform(0, 1, n)
    hits = np.nonzero(u < r / RATE)[0] if jitter else np.nonzero(np.diff(np.floor(phase_of(r, n))) > 0)[0]
    for i in hits:
        amp = _rng.uniform(0.3, 1.0) * (1 if _rng.uniform() < 0.5 else -1)
        end = min(n, i + w)
        out[i:end] += amp * shape[: end - i]
    return out


# --- envelopes -----------------------------------------------------------------------------------------

def adsr(seconds, attack=0.005, decay=0.05, sustain=0.6, release=0.1):
    n = samples(seconds)
    t = times(seconds)
    rel_start = max(seconds - release, attack + decay)
    env = np.interp(t, [0, attack, attack + decay, rel_start, seconds], [0, 1, sustain, sustain, 0])
    return env[:n]


def decay(seconds, tau, attack=0.001):
    """A quick rise and an exponential fall with time constant tau."""
    t = times(seconds)
    env = np.minimum(t / max(attack, 1e-6), 1.0) * np.exp(-t / tau)
    return fade(env, 0, min(0.005, seconds / 4))  # reach silence, or the cut would click


def fade(x, fade_in=0.002, fade_out=0.01):
    """Soften the ends so a sound neither starts nor stops with a click."""
    x = np.array(x, float)
    a, b = min(len(x), samples(fade_in)), min(len(x), samples(fade_out))
    if a > 1:
        x[:a] *= np.linspace(0, 1, a)
    if b > 1:
        x[-b:] *= np.linspace(1, 0, b)
    return x


# --- filters -------------------------------------------------------------------------------------------

def svf(x, cutoff, q=0.7, mode='low'):
    """State-variable filter (low, high, band, notch) with a cutoff in Hz that may follow a curve."""
    x = np.asarray(x, float)
    n = len(x)
    fc = np.clip(as_curve(cutoff, n), 10.0, RATE * 0.45)
    g = np.tan(np.pi * fc / RATE)
    k = 1.0 / max(q, 0.05)
    a1 = 1.0 / (1.0 + g * (g + k))
    a2 = g * a1
    a3 = g * a2
    ic1 = ic2 = 0.0
    lo = [0.0] * n
    bp = [0.0] * n
    xs, a1s, a2s, a3s = x.tolist(), a1.tolist(), a2.tolist(), a3.tolist()
    for i in range(n):
        v3 = xs[i] - ic2
        v1 = a1s[i] * ic1 + a2s[i] * v3
        v2 = ic2 + a2s[i] * ic1 + a3s[i] * v3
        ic1 = 2 * v1 - ic1
        ic2 = 2 * v2 - ic2
        lo[i] = v2
        bp[i] = v1
    lo, bp = np.array(lo), np.array(bp)
    if mode == 'low':
        return lo
    if mode == 'band':
        return bp * k  # unity gain at the centre
    if mode == 'high':
        return x - k * bp - lo
    if mode == 'notch':
        return x - k * bp
    raise ValueError(f'unknown filter mode {mode!r}')


def lowpass(x, cutoff, q=0.7):
    return svf(x, cutoff, q, 'low')


def highpass(x, cutoff, q=0.7):
    return svf(x, cutoff, q, 'high')


def bandpass(x, centre, q=2.0):
    return svf(x, centre, q, 'band')


def eq(x, bands):
    """A fixed spectral shape: bands are (Hz, dB) points, interpolated on a log scale. Fast for long sounds."""
    n = len(x)
    spectrum = np.fft.rfft(x)
    f = np.maximum(np.fft.rfftfreq(n, 1 / RATE), 1.0)
    hz = np.log([b[0] for b in bands])
    db = [b[1] for b in bands]
    spectrum *= 10 ** (np.interp(np.log(f), hz, db) / 20)
    return np.fft.irfft(spectrum, n)


# --- shaping and space ---------------------------------------------------------------------------------

def drive(x, amount=2.0):
    """Soft saturation: grit for voices and blasts."""
    return np.tanh(amount * np.asarray(x)) / math.tanh(amount)


def reverb(x, seconds=0.6, mix=0.2, brightness=4000.0, predelay=0.008):
    """A small room: the sound convolved with a decaying, darkening burst of noise."""
    n_ir = samples(seconds)
    t = times(seconds)
    ir = _rng.normal(n_ir) * np.exp(-6.9 * t / seconds)  # −60 dB at the end
    ir = lowpass(ir, curve([(0, brightness), (seconds, brightness / 6)], seconds, 'exp'))
    ir = np.concatenate([np.zeros(samples(predelay)), ir])
    ir /= np.sqrt(np.sum(ir ** 2)) + 1e-12
    wet = convolve(x, ir)
    dry = np.concatenate([np.asarray(x, float), np.zeros(len(wet) - len(x))])
    return (1 - mix) * dry + mix * wet * 0.7


def convolve(a, b):
    n = len(a) + len(b) - 1
    size = 1 << (n - 1).bit_length()
    return np.fft.irfft(np.fft.rfft(a, size) * np.fft.rfft(b, size), size)[:n]


def delay(x, seconds):
    return np.concatenate([np.zeros(samples(seconds)), np.asarray(x, float)])


def mix(*parts):
    """Sum signals of any lengths, each either an array or (start_seconds, array)."""
    placed = []
    for p in parts:
        if isinstance(p, tuple):
            placed.append((samples(p[0]) if p[0] > 0 else 0, np.asarray(p[1], float)))
        else:
            placed.append((0, np.asarray(p, float)))
    n = max(s + len(a) for s, a in placed)
    out = np.zeros(n)
    for s, a in placed:
        out[s:s + len(a)] += a
    return out


def seq(*parts, gap=0.0):
    """One signal after another."""
    out = []
    for p in parts:
        out.append(np.asarray(p, float))
        if gap:
            out.append(np.zeros(samples(gap)))
    return np.concatenate(out)


def db(value):
    return 10 ** (value / 20)


def trim_tail(x, floor_db=-66.0):
    """Drop the end once it stays below floor_db under the peak (a reverb's inaudible last stretch)."""
    x = np.asarray(x, float)
    limit = np.max(np.abs(x)) * db(floor_db)
    loud = np.nonzero(np.abs(x) > limit)[0]
    end = min(len(x), (loud[-1] + samples(0.01)) if len(loud) else len(x))
    return fade(x[:end], 0, 0.005)


def peak_db(x):
    return 20 * math.log10(max(float(np.max(np.abs(x))), 1e-12))


def loop_fold(x, seconds, fold=0.1):
    """Cut a looping sound to `seconds`: what is rendered past the end fades into the start, so the end runs
    into the start with no seam. x must be at least seconds + fold long."""
    n, m = samples(seconds), samples(fold)
    x = np.asarray(x, float)
    if len(x) < n + m:
        raise ValueError(f'loop_fold needs {seconds + fold:.3f} s of signal, got {len(x) / RATE:.3f} s')
    out = x[:n].copy()
    ramp = np.sin(np.linspace(0, np.pi / 2, m)) ** 2
    out[:m] = x[:m] * ramp + x[n:n + m] * (1 - ramp)
    return out
