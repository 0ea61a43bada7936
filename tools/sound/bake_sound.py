#!/usr/bin/env python3
"""Bakes one effects source: runs its recipes and writes <name>.ogg (mono, 44.1 kHz) and <stem>.json.

    bake_sound.py SOURCE.py OUT_DIR

A faulty source stops with file:line: reason, and leaves none of this source's outputs behind.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mksound  # noqa: E402
from bakelib import Outputs, SourceError, fail, remove_quietly, where_in  # noqa: E402
from mksound import dsp  # noqa: E402

NAME = re.compile(r'snd_[a-z0-9]+(_[a-z0-9]+)*$')
LONGEST = 30.0


def write_wav(path, x, seed):
    """16-bit PCM with a seeded triangular dither, so the same signal always gives the same bytes."""
    rng = np.random.default_rng(seed)
    d = (rng.uniform(-0.5, 0.5, len(x)) + rng.uniform(-0.5, 0.5, len(x)))
    pcm = np.clip(np.round(x * 32767 + d), -32768, 32767).astype('<i2')
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(dsp.RATE)
        w.writeframes(pcm.tobytes())


def encode(wav, ogg, serial, quality=5):
    r = subprocess.run(['oggenc', '-Q', '-q', str(quality), '--serial', str(serial), '-o', ogg, wav],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(f'oggenc failed: {r.stderr.strip()}')


def render(recipe):
    """Run one recipe and check what it made; faults point at the recipe's line."""
    def bad(reason, line=None):
        return SourceError(recipe.file, line or recipe.line, f'{recipe.name}: {reason}')

    if not NAME.match(recipe.name):
        raise bad(f'a sound name is snd_ and lower-case words joined by underscores')
    dsp.seed(recipe.name)
    try:
        x = recipe.func()
    except Exception as e:  # a recipe's own fault: say where in the source it happened
        raise bad(f'{type(e).__name__}: {e}', where_in(recipe.file, e)) from e
    try:
        x = np.asarray(x, dtype=float)
    except (TypeError, ValueError):
        raise bad('the recipe must return a signal (an array of samples)')
    if x.ndim != 1:
        raise bad(f'the recipe returned a {x.ndim}-dimensional array; effects are mono')
    if not np.all(np.isfinite(x)):
        raise bad('the signal holds NaN or infinite samples')
    length = len(x) / dsp.RATE
    if length < 0.01 or length > LONGEST:
        raise bad(f'the sound lasts {length:.3f} s; effects last from 0.01 to {LONGEST:.0f} s')
    top = float(np.max(np.abs(x)))
    if top < 1e-4:
        raise bad('the recipe is silent')
    if not -40 <= recipe.peak <= -0.5:
        raise bad(f'peak={recipe.peak} dBFS: choose a peak from -40 to -0.5 dBFS')
    if recipe.loop_start is not None and not 0 <= recipe.loop_start < length:
        raise bad(f'loop_start {recipe.loop_start} s lies outside the sound (0 to {length:.3f} s)')
    if recipe.loop_start is None:
        x = dsp.fade(dsp.trim_tail(x), 0.0005, 0.003)
        length = len(x) / dsp.RATE
    return x * (dsp.db(recipe.peak) / top), length


def load(source):
    mksound.reset()
    code_globals = {'__file__': source, '__name__': 'mksound_source'}
    try:
        with open(source, encoding='utf-8') as f:
            text = f.read()
        exec(compile(text, source, 'exec'), code_globals)
    except SourceError:
        raise
    except UnicodeDecodeError as e:
        raise SourceError(source, 1, f'not UTF-8 text: {e}')
    except Exception as e:
        raise SourceError(source, where_in(source, e) or 1, f'{type(e).__name__}: {e}') from e
    recipes = mksound.declared()
    if not recipes:
        raise SourceError(source, 1, 'defines no sound: declare recipes with @sound(\'snd_name\')')
    seen = {}
    for r in recipes:
        if r.name in seen:
            raise SourceError(source, r.line, f'{r.name} is already defined on line {seen[r.name]}')
        seen[r.name] = r.line
    return recipes


def previous_outputs(index):
    try:
        with open(index, encoding='utf-8') as f:
            return [os.path.join(os.path.dirname(index), s['file']) for s in json.load(f)['sounds']]
    except (OSError, ValueError, KeyError, TypeError):
        return []


def main():
    if len(sys.argv) != 3:
        fail(__doc__.strip())
    source, out_dir = sys.argv[1], sys.argv[2]
    stem = os.path.splitext(os.path.basename(source))[0]
    index = os.path.join(out_dir, f'{stem}.json')
    os.makedirs(out_dir, exist_ok=True)
    outputs = Outputs()
    try:
        entries = []
        with tempfile.TemporaryDirectory() as tmp:
            for recipe in load(source):
                x, length = render(recipe)
                wav = os.path.join(tmp, f'{recipe.name}.wav')
                serial = zlib.crc32(recipe.name.encode()) & 0x7fffffff
                write_wav(wav, x, serial)
                encode(wav, outputs.path(os.path.join(out_dir, f'{recipe.name}.ogg')), serial)
                entries.append({'name': recipe.name, 'file': f'{recipe.name}.ogg', 'length': round(length, 6),
                                'loop_start': recipe.loop_start})
        outputs.write_json(index, {'sounds': entries})
        outputs.commit()
    except SourceError as e:
        outputs.abandon()
        remove_quietly(index, *previous_outputs(index))
        fail(str(e))
    except BaseException:
        outputs.abandon()
        remove_quietly(index, *previous_outputs(index))
        raise


if __name__ == '__main__':
    main()
