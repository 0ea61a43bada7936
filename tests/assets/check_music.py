#!/usr/bin/env python3
"""Every baked track: stereo 44.1 kHz, as long as its index says, within the loudness band, unclipped, and
looping without a gap or a click: the end of the loop runs on into its start. Across the set: tracks of one
kind lie within 3 dB of each other in loudness, so no room's music jumps out, and all the music together
stays under its size budget."""
import json
import os
import sys

import numpy as np

SPREAD_DB = 3.0        # loudest minus quietest track of one kind
BUDGET_MB = 45.0       # every track's Ogg together

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools', 'sound'))
from audio import db, decode, join_jump, window_rms  # noqa: E402
from loudness import integrated_loudness  # noqa: E402


def check(folder, index, loudness):
    with open(os.path.join(folder, index), encoding='utf-8') as f:
        t = json.load(f)
    name, faults = t['name'], []
    if t.get('kind') not in ('loop', 'boss', 'cue'):
        faults.append(f'index names no kind (loop, boss or cue): {t.get("kind")!r}')
    if (t.get('kind') == 'cue') != (t['loop_start'] is None):
        faults.append('a cue has no loop and every other kind has one')
    x, rate = decode(os.path.join(folder, t['file']))
    if rate != 44100 or x.shape[1] != 2:
        faults.append(f'{x.shape[1]} channels at {rate} Hz; music is stereo at 44100 Hz')
    if abs(len(x) / rate - t['length']) > 0.002:
        faults.append(f'decodes to {len(x) / rate:.4f} s, index says {t["length"]}')
    peak = db(np.max(np.abs(x)))
    lufs = integrated_loudness(x, rate)
    if peak >= -0.3:
        faults.append(f'peak {peak:.2f} dBFS: no headroom')
    if not -24 <= lufs <= -14:
        faults.append(f'loudness {lufs:.1f} LUFS is outside the music band (-24 to -14)')
    line = f'{name}: {len(x) / rate:.2f} s, {lufs:.1f} LUFS, peak {peak:.1f} dBFS'
    loudness.setdefault(t.get('kind'), []).append((lufs, name))
    if t['loop_start'] is not None:
        ls, le = int(round(t['loop_start'] * rate)), int(round(t['loop_end'] * rate))
        if not 0 <= ls < le <= len(x):
            faults.append(f'loop {t["loop_start"]}..{t["loop_end"]} does not fit in {len(x) / rate:.3f} s')
        else:
            # Around the join, what plays is the loop's end followed by its start.
            n = rate // 10
            seam = np.concatenate([x[le - n:le], x[ls:ls + n]])
            rms = window_rms(seam, rate // 50)
            gap = db(np.min(rms)) - db(np.median(window_rms(x, rate // 50)))
            jump = join_jump(x, ls, le)
            line += f', join: step {jump:.2f}, quietest 20 ms {gap:.1f} dB under the median'
            if jump > 3:
                faults.append(f'the join clicks: its step is {jump:.1f} times the usual')
            if gap < -30:
                faults.append(f'the join has a gap: {gap:.1f} dB under the track\'s median level')
    print(line)
    return [f'{name}: {f}' for f in faults]


def set_faults(folder, indices, loudness):
    """What only the whole set can show: loudness spread within a kind, and the total size."""
    faults = []
    for kind, tracks in sorted(loudness.items(), key=lambda kv: str(kv[0])):
        lo, hi = min(tracks), max(tracks)
        print(f'{kind}: {len(tracks)} tracks, {lo[0]:.1f} to {hi[0]:.1f} LUFS (spread {hi[0] - lo[0]:.2f} dB)')
        if hi[0] - lo[0] > SPREAD_DB:
            faults.append(f'set: {kind} tracks spread {hi[0] - lo[0]:.1f} dB in loudness, {lo[1]} at {lo[0]:.1f} '
                          f'and {hi[1]} at {hi[0]:.1f} LUFS; at most {SPREAD_DB:.0f} dB')
    size = 0
    for i in indices:
        with open(os.path.join(folder, i), encoding='utf-8') as f:
            size += os.path.getsize(os.path.join(folder, json.load(f)['file']))
    print(f'all music: {size / 1e6:.1f} MB in {len(indices)} tracks')
    if size > BUDGET_MB * 1e6:
        faults.append(f'set: all music together is {size / 1e6:.1f} MB, over the {BUDGET_MB:.0f} MB budget')
    return faults


def main():
    folder = sys.argv[1]
    indices = sorted(f for f in os.listdir(folder) if f.endswith('.json'))
    loudness = {}
    faults = [f for i in indices for f in check(folder, i, loudness)] if indices else [f'no track in {folder}']
    if indices:
        faults += set_faults(folder, indices, loudness)
    for f in faults:
        print('FAULT:', f)
    bad = len({f.split(':')[0] for f in faults})
    print(f'{len(indices) - bad} passed, {bad} failed')
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
