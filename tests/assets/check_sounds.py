#!/usr/bin/env python3
"""Every baked effect: decodable, mono 44.1 kHz, as long as its index says, audible, unclipped and its own."""
import json
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from audio import db, decode, join_jump, window_rms  # noqa: E402

HEADROOM_DB = -0.3    # peaks stay below this after encoding
LOUDEST_FLOOR = -30   # the loudest 20 ms of an effect reach at least this RMS (dBFS)


def profile(x, rate):
    """A sound's rough fingerprint: energy in 24 log-spaced bands, in dB."""
    spectrum = np.abs(np.fft.rfft(x[:, 0] * np.hanning(len(x)))) ** 2
    f = np.fft.rfftfreq(len(x), 1 / rate)
    edges = np.geomspace(40, 16000, 25)
    bands = [spectrum[(f >= a) & (f < b)].sum() + 1e-12 for a, b in zip(edges, edges[1:])]
    return 10 * np.log10(np.array(bands) / sum(bands))


def main():
    folder = sys.argv[1]
    faults, names, prints = [], {}, {}
    indices = sorted(f for f in os.listdir(folder) if f.endswith('.json'))
    if not indices:
        faults.append(f'no sound index in {folder}')
    for index in indices:
        with open(os.path.join(folder, index), encoding='utf-8') as f:
            sounds = json.load(f)['sounds']
        for s in sounds:
            name = s['name']
            if name in names:
                faults.append(f'{name} is defined by both {names[name]} and {index}')
            names[name] = index
            x, rate = decode(os.path.join(folder, s['file']))
            if rate != 44100 or x.shape[1] != 1:
                faults.append(f'{name}: {x.shape[1]} channels at {rate} Hz; effects are mono at 44100 Hz')
            if abs(len(x) / rate - s['length']) > 0.002:
                faults.append(f'{name}: decodes to {len(x) / rate:.4f} s, index says {s["length"]}')
            peak = db(np.max(np.abs(x)))
            loudest = db(np.max(window_rms(x, rate // 50)))
            if peak >= HEADROOM_DB:
                faults.append(f'{name}: peak {peak:.2f} dBFS leaves no headroom (limit {HEADROOM_DB})')
            if loudest < LOUDEST_FLOOR:
                faults.append(f'{name}: its loudest 20 ms reach only {loudest:.1f} dBFS RMS (floor {LOUDEST_FLOOR})')
            if s['loop_start'] is not None:
                ls = int(round(s['loop_start'] * rate))
                jump = join_jump(x, ls, len(x))
                if jump > 3:
                    faults.append(f'{name}: the loop clicks at its join ({jump:.1f} times the usual step)')
            prints[name] = profile(x, rate)
            print(f'{name:28s} {len(x) / rate:6.3f} s  peak {peak:6.1f} dBFS  loudest {loudest:6.1f} dBFS')
    # Copies under another name sound the same: their spectra match band for band.
    keys = sorted(prints)
    for i, a in enumerate(keys):
        for b in keys[i + 1:]:
            if np.max(np.abs(prints[a] - prints[b])) < 1.5:
                faults.append(f'{a} and {b} have the same spectrum: is one a copy of the other?')
    for f in faults:
        print('FAULT:', f)
    bad = {n for n in names if any(f.startswith(n + ':') or f' {n} ' in f' {f} ' for f in faults)}
    print(f'{len(names) - len(bad)} passed, {max(len(bad), 1 if faults else 0)} failed')
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
