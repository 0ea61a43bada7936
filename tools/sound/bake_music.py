#!/usr/bin/env python3
"""Bakes one music track: ABC -> abc2midi -> FluidSynth -> loop cut on the bar -> loudness -> Ogg Vorbis.

    bake_music.py TRACK.abc OUT_DIR SOUNDFONT.sf2

Writes OUT_DIR/<name>.ogg and OUT_DIR/<name>.json {"name", "file", "length", "loop_start", "loop_end"}.
A faulty track stops with file:line: reason and leaves neither file behind. tools/sound/README.md tells how
to write a track.
"""
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bakelib import Outputs, SourceError, fail, remove_quietly  # noqa: E402
from loudness import integrated_loudness  # noqa: E402

RATE = 44100
TAIL = 4.0           # seconds rendered past the last bar, for the ringing that gets folded into the loop
CEILING_DB = -1.0    # no sample above this, whatever the loudness target asks
KINDS = {            # integrated loudness targets (LUFS): music sits under the effects
    'loop': -20.0,   # level music, heard for minutes
    'boss': -18.0,   # fights may push harder
    'cue': -19.0,    # jingles and stingers that play once
}
NAME = re.compile(r'msc_[a-z0-9]+(_[a-z0-9]+)*$')
META = re.compile(r'%@\s*([a-z_]+)\s*:\s*(.*?)\s*$')
BOSS_LOOP_FROM = 60.0


# --- the track's own settings, in %@ lines ------------------------------------------------------------

def read_settings(path):
    settings, lines = {}, {}
    try:
        with open(path, encoding='utf-8') as f:
            text = f.read()
    except UnicodeDecodeError as e:
        raise SourceError(path, 1, f'not UTF-8 text: {e}')
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith('%@'):
            m = META.match(line.strip())
            if not m:
                raise SourceError(path, number, 'a setting reads "%@ key: value"')
            key, value = m.groups()
            if key not in ('kind', 'loop_bar'):
                raise SourceError(path, number, f'unknown setting {key!r} (known: kind, loop_bar)')
            settings[key], lines[key] = value, number
    kind = settings.get('kind', 'loop')
    if kind not in KINDS:
        raise SourceError(path, lines.get('kind', 1), f'kind {kind!r} is none of {", ".join(KINDS)}')
    loop_bar = None
    if 'loop_bar' in settings:
        if kind == 'cue':
            raise SourceError(path, lines['loop_bar'], 'a cue plays once and has no loop_bar')
        if not settings['loop_bar'].isdigit() or int(settings['loop_bar']) < 1:
            raise SourceError(path, lines['loop_bar'], 'loop_bar is a bar number counted from 1')
        loop_bar = int(settings['loop_bar'])
    elif kind == 'loop':
        loop_bar = 1
    return kind, loop_bar, lines


# --- MIDI: when the bars fall, and room for the tail --------------------------------------------------

def vlq(data, i):
    value = 0
    while True:
        b = data[i]
        i += 1
        value = (value << 7) | (b & 0x7f)
        if not b & 0x80:
            return value, i


def to_vlq(value):
    out = [value & 0x7f]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7f))
        value >>= 7
    return bytes(reversed(out))


def read_midi(data):
    """Division, the tracks' raw bytes, and per track: events (tick, kind, payload) and where its end lies."""
    if data[:4] != b'MThd':
        raise ValueError('abc2midi wrote no MIDI file')
    _, _, division = struct.unpack('>HHH', data[8:14])
    pos, tracks = 8 + struct.unpack('>I', data[4:8])[0], []
    while pos < len(data):
        kind, size = data[pos:pos + 4], struct.unpack('>I', data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        pos += 8 + size
        if kind != b'MTrk':
            continue
        events, tick, i, status, eot = [], 0, 0, 0, None
        while i < len(body):
            start = i
            delta, i = vlq(body, i)
            tick += delta
            b = body[i]
            if b == 0xff:
                meta, n = body[i + 1], None
                n, j = vlq(body, i + 2)
                payload = body[j:j + n]
                if meta == 0x2f:
                    eot = (start, tick - delta)
                    break
                events.append((tick, 'meta', meta, payload))
                i = j + n
            elif b in (0xf0, 0xf7):
                n, j = vlq(body, i + 1)
                i = j + n
            else:
                if b & 0x80:
                    status, i = b, i + 1
                size_ = 1 if (status & 0xf0) in (0xc0, 0xd0) else 2
                args = body[i:i + size_]
                i += size_
                events.append((tick, 'note', status, args))
        tracks.append((body, events, eot))
    return division, tracks


def bar_grid(division, tracks):
    """Tempo changes (tick, µs per quarter), time signatures (tick, ticks per bar) and the last sounding tick."""
    tempos, meters, last = [(0, 500000)], [(0, 4 * division)], 0
    for _, events, _ in tracks:
        for tick, kind, code, payload in events:
            if kind == 'meta' and code == 0x51:
                tempos.append((tick, int.from_bytes(payload, 'big')))
            elif kind == 'meta' and code == 0x58:
                num, den = payload[0], 2 ** payload[1]
                meters.append((tick, num * division * 4 // den))
            elif kind == 'note' and (code & 0xf0) in (0x80, 0x90):
                last = max(last, tick)
    return sorted(tempos, key=lambda e: e[0]), sorted(meters, key=lambda e: e[0]), last  # stable: defaults first


def seconds_at(tick, division, tempos):
    t, prev_tick, prev_tempo = 0.0, 0, tempos[0][1]
    for at, tempo in tempos:
        if at >= tick:
            break
        t += (at - prev_tick) * prev_tempo / division / 1e6
        prev_tick, prev_tempo = at, tempo
    return t + (tick - prev_tick) * prev_tempo / division / 1e6


def bar_starts(meters, end_tick):
    """Ticks at which bars begin, up to and including the first at or after end_tick."""
    starts, tick, k = [], 0, 0
    while True:
        while k + 1 < len(meters) and meters[k + 1][0] <= tick:
            k += 1
        starts.append(tick)
        if tick >= end_tick:
            return starts
        tick += meters[k][1]


def extend_tracks(data, tracks, end_tick):
    """The same MIDI file with every track ending at end_tick, so the synthesiser renders the tail."""
    header = data[:8 + struct.unpack('>I', data[4:8])[0]]
    out = [header]
    for body, _, eot in tracks:
        start, before = eot if eot else (len(body), 0)
        new = body[:start] + to_vlq(max(end_tick - before, 0)) + b'\xff\x2f\x00'
        out.append(b'MTrk' + struct.pack('>I', len(new)) + new)
    return b''.join(out)


# --- audio --------------------------------------------------------------------------------------------

def read_float_wav(path):
    with open(path, 'rb') as f:
        data = f.read()
    if data[:4] != b'RIFF' or data[8:12] != b'WAVE':
        raise ValueError('FluidSynth wrote no WAV file')
    pos, fmt, channels = 12, None, 2
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack('<I', data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if cid == b'fmt ':
            fmt, channels = struct.unpack('<HH', body[:4])
            bits = struct.unpack('<H', body[14:16])[0]
        elif cid == b'data':
            if bits == 32:
                x = np.frombuffer(body, '<f4')
            elif bits == 16:
                x = np.frombuffer(body, '<i2') / 32768.0
            else:
                raise ValueError(f'unexpected {bits}-bit WAV from FluidSynth')
            return x.astype(float).reshape(-1, channels)
        pos += 8 + size + (size & 1)
    raise ValueError('WAV file without data')


def write_wav16(path, x, seed):
    rng = np.random.default_rng(seed)
    d = rng.uniform(-0.5, 0.5, x.shape) + rng.uniform(-0.5, 0.5, x.shape)
    pcm = np.clip(np.round(x * 32767 + d), -32768, 32767).astype('<i2')
    ch = x.shape[1]
    with open(path, 'wb') as f:
        payload = pcm.tobytes()
        f.write(b'RIFF' + struct.pack('<I', 36 + len(payload)) + b'WAVE')
        f.write(b'fmt ' + struct.pack('<IHHIIHH', 16, 1, ch, RATE, RATE * ch * 2, ch * 2, 16))
        f.write(b'data' + struct.pack('<I', len(payload)) + payload)


def fold_loop(x, ls, le):
    """Cut at the loop's end and add what rang on past it onto the loop's start: played around, the join
    sounds exactly as if the music had gone on."""
    out = x[:le].copy()
    tail = x[le:]
    room = le - ls
    for k in range(0, len(tail), room):  # a tail longer than the loop wraps around it
        piece = tail[k:k + room]
        out[ls:ls + len(piece)] += piece
    return out


def run(cmd, what):
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(f'{what} failed ({r.returncode}): {(r.stderr or r.stdout).strip()}')
    return r.stdout + r.stderr


BAR_LINE = re.compile(r'[:\[]*\|+[\]:]*|::')
NOT_BARS = re.compile(r'"[^"]*"|![^!]*!|\[[A-Za-z]:[^\]]*\]|\[[^\]|]*\]|%.*$')


def check_voice_lengths(path):
    """Every voice must run the whole tune: abc2midi checks each bar, so equal bar counts mean equal lengths.
    A voice that stops early would leave the others playing on alone and shift the loop."""
    with open(path, encoding='utf-8') as f:
        lines = f.read().splitlines()
    voice, bars, last_line, body = '1', {}, {}, False
    for number, line in enumerate(lines, 1):
        text = line.strip()
        if not text or text.startswith('%'):
            continue
        m = re.match(r'\[V:\s*([^\]\s]+)[^\]]*\]', text)
        if m:
            voice = m.group(1)
        elif re.match(r'[A-Za-z]:', text):
            if text.startswith('K:'):
                body = True
            elif text.startswith('V:'):
                voice = text[2:].split()[0] if text[2:].split() else '1'
            continue
        if not body:
            continue
        music = NOT_BARS.sub(' ', text)
        marks = BAR_LINE.findall(music)
        count = len(marks) + (1 if BAR_LINE.split(music)[-1].strip() else 0)
        if count:
            bars[voice] = bars.get(voice, 0) + count
            last_line[voice] = number
    if len(set(bars.values())) > 1:
        most = max(bars.values())
        short = min(bars, key=lambda v: bars[v])
        longest = next(v for v in bars if bars[v] == most)
        raise SourceError(path, last_line[short], f'voice {short} has {bars[short]} bars but voice {longest} '
                                                  f'has {most}: every voice runs the whole tune')


def abc_to_midi(path, mid):
    out = run(['abc2midi', path, '-o', mid], 'abc2midi')
    for line in out.splitlines():
        m = re.match(r'(Error|Warning) in line-char (\d+)-(\d+) : (.*)', line.strip())
        if m:  # abc2midi carries on after faults; a track with any is not baked
            raise SourceError(path, int(m.group(2)), f'{m.group(4)} (column {m.group(3)})')
        if line.startswith('Error') or line.startswith('Warning'):
            raise SourceError(path, 1, line.strip())
    if not os.path.exists(mid):
        raise SourceError(path, 1, 'abc2midi made no MIDI file: is there a tune (X: and K: lines)?')


def bake(path, out_dir, soundfont):
    name = os.path.splitext(os.path.basename(path))[0]
    if not NAME.match(name):
        raise SourceError(path, 1, f'a track file is named msc_<words>.abc, not {name}.abc')
    kind, loop_bar, lines = read_settings(path)
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, 'track.mid')
        check_voice_lengths(path)
        abc_to_midi(path, mid)
        with open(mid, 'rb') as f:
            data = f.read()
        division, tracks = read_midi(data)
        tempos, meters, last = bar_grid(division, tracks)
        if last == 0:
            raise SourceError(path, 1, 'the tune has no notes')
        starts = bar_starts(meters, last)
        end_tick = starts[-1]  # the end of the bar in which the last note ends
        bars = len(starts) - 1
        end = seconds_at(end_tick, division, tempos)
        if kind == 'boss' and loop_bar is None:
            later = [i for i, t in enumerate(starts[:-1]) if seconds_at(t, division, tempos) >= BOSS_LOOP_FROM - 1e-6]
            if not later:
                raise SourceError(path, 1, f'a boss track loops from {BOSS_LOOP_FROM:.0f} s but this one lasts '
                                           f'{end:.1f} s: make it longer or give its loop_bar')
            loop_bar = later[0] + 1
        if loop_bar is not None and loop_bar > bars:
            raise SourceError(path, lines.get('loop_bar', 1), f'loop_bar {loop_bar} lies past the last bar ({bars})')
        tail_tick = end_tick + int(TAIL * 1e6 * division / tempos[-1][1])
        with open(mid, 'wb') as f:
            f.write(extend_tracks(data, tracks, tail_tick))
        wav = os.path.join(tmp, 'render.wav')
        run(['fluidsynth', '-n', '-i', '-q', '-F', wav, '-T', 'wav', '-O', 'float', '-r', str(RATE),
             '-g', '0.5', '-o', 'synth.cpu-cores=1', soundfont, mid], 'fluidsynth')
        x = read_float_wav(wav)
        le = int(round(end * RATE))
        if len(x) < le:
            x = np.vstack([x, np.zeros((le - len(x), x.shape[1]))])
        if loop_bar is None:
            ls = None
            x = x[:le + int(TAIL * RATE)]
            quiet = np.nonzero(np.max(np.abs(x), axis=1) > 10 ** (-70 / 20) * np.max(np.abs(x)))[0]
            x = x[:max(le, quiet[-1] + 1 if len(quiet) else le)]
        else:
            ls = int(round(seconds_at(starts[loop_bar - 1], division, tempos) * RATE))
            x = fold_loop(x, ls, le)
        if not np.any(x):
            raise SourceError(path, 1, 'the render is silent: do the voices name General MIDI programs?')
        loudness = integrated_loudness(x, RATE)
        gain_db = KINDS[kind] - loudness
        peak = float(np.max(np.abs(x)))
        gain_db = min(gain_db, CEILING_DB - 20 * np.log10(peak))
        x = x * 10 ** (gain_db / 20)
        outputs = Outputs()
        try:
            pcm = os.path.join(tmp, 'final.wav')
            serial = zlib.crc32(name.encode()) & 0x7fffffff
            write_wav16(pcm, x, serial)
            run(['oggenc', '-Q', '-q', '2', '--serial', str(serial), '-o',
                 outputs.path(os.path.join(out_dir, f'{name}.ogg')), pcm], 'oggenc')
            outputs.write_json(os.path.join(out_dir, f'{name}.json'), {
                'name': name, 'kind': kind, 'file': f'{name}.ogg', 'length': round(len(x) / RATE, 6),
                'loop_start': None if ls is None else round(ls / RATE, 6),
                'loop_end': None if ls is None else round(le / RATE, 6)})
            outputs.commit()
        finally:
            outputs.abandon()


def main():
    if len(sys.argv) != 4:
        fail(__doc__.strip())
    path, out_dir, soundfont = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    name = os.path.splitext(os.path.basename(path))[0]
    try:
        bake(path, out_dir, soundfont)
    except SourceError as e:
        remove_quietly(os.path.join(out_dir, f'{name}.ogg'), os.path.join(out_dir, f'{name}.json'))
        fail(str(e))
    except BaseException:
        remove_quietly(os.path.join(out_dir, f'{name}.ogg'), os.path.join(out_dir, f'{name}.json'))
        raise


if __name__ == '__main__':
    main()
