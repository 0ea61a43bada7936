"""Decoding baked Ogg files for the asset checks."""
import os
import subprocess
import tempfile
import wave

import numpy as np


def decode(path):
    """Samples (frames by channels, floats) and the sample rate."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'x.wav')
        subprocess.run(['oggdec', '-Q', '-o', wav, path], check=True)
        with wave.open(wav) as w:
            rate, ch = w.getframerate(), w.getnchannels()
            x = np.frombuffer(w.readframes(w.getnframes()), '<i2').astype(float) / 32768
    return x.reshape(-1, ch), rate


def db(v):
    return 20 * np.log10(max(float(v), 1e-12))


def window_rms(x, n):
    """RMS of every n-sample window (hopping n/2), mono mix."""
    m = x.mean(axis=1) if x.ndim == 2 else x
    sq = np.concatenate([[0.0], np.cumsum(m ** 2)])
    starts = np.arange(0, max(len(m) - n, 0) + 1, max(n // 2, 1))
    return np.sqrt((sq[np.minimum(starts + n, len(m))] - sq[starts]) / n)


def join_jump(x, ls, le, n=441):
    """How the sample step across a loop's join compares with the steps around it (1 is ordinary)."""
    seam = np.abs(x[ls] - x[le - 1])
    around = np.abs(np.diff(np.concatenate([x[le - n:le], x[ls:ls + n]]), axis=0))
    return float(np.max(seam / (np.percentile(around, 99, axis=0) + 1e-4)))
