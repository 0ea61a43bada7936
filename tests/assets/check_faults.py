#!/usr/bin/env python3
"""Faulty sources stop their baker with file:line: reason and leave no output, not even an older good one.

    check_faults.py sound TOOLS_SOUND_DIR
    check_faults.py music TOOLS_SOUND_DIR SOUND_FONT
    check_faults.py fonts TOOLS_FONTS_DIR
"""
import os
import subprocess
import sys
import tempfile

GOOD_SOUND = '''from mksound import *


@sound('snd_fixture_tick')
def tick():
    return noise(0.05) * decay(0.05, 0.01)
'''

# (what is wrong, the source, the line the report must name, a word the reason must hold)
SOUND_CASES = [
    ('syntax', "from mksound import *\n\n@sound('snd_a')\ndef a(:\n    return noise(0.1)\n", 4, 'SyntaxError'),
    ('recipe raises', "from mksound import *\n\n\n@sound('snd_a')\ndef a():\n    x = noise(0.1)\n"
                      "    return x + lowpass(x, 'high')\n", 7, 'ValueError'),
    ('not finite', "from mksound import *\nimport numpy as np\n\n@sound('snd_a')\ndef a():\n"
                   "    return noise(0.1) * np.inf\n", 4, 'NaN or infinite'),
    ('silent', "from mksound import *\n\n@sound('snd_a')\ndef a():\n    return noise(0.1) * 0\n", 3, 'silent'),
    ('twice', "from mksound import *\n\n@sound('snd_a')\ndef a():\n    return noise(0.1)\n\n\n"
              "@sound('snd_a')\ndef b():\n    return noise(0.1)\n", 8, 'already defined on line 3'),
    ('bad name', "from mksound import *\n\n@sound('Fireball')\ndef a():\n    return noise(0.1)\n", 3, 'snd_'),
    ('stereo', "from mksound import *\nimport numpy as np\n\n\n@sound('snd_a')\ndef a():\n"
               "    return np.stack([noise(0.1), noise(0.1)])\n", 5, 'mono'),
    ('no sounds', "from mksound import *\nx = 1\n", 1, 'defines no sound'),
    ('loop outside', "from mksound import *\n\n@sound('snd_a', loop_start=3.0)\ndef a():\n"
                     "    return noise(0.1)\n", 3, 'loop_start'),
]

GOOD_TRACK = '''%@ kind: loop
X:1
T:Fixture
M:4/4
L:1/8
Q:1/4=120
K:C
%%MIDI program 0
CDEF GABc | c2 G2 E2 C2 |
'''

TWO_VOICES = '''%@ kind: loop
X:1
T:Fixture
M:4/4
L:1/8
Q:1/4=120
K:C
V:1
%%MIDI program 0
V:2
%%MIDI program 32
[V:1] CDEF GABc | c2 G2 E2 C2 |
[V:2] C,8 | G,,8 |
'''

MUSIC_CASES = [
    ('bar too long', GOOD_TRACK.replace('c2 G2 E2 C2 |', 'c2 G2 E2 C2 D |'), 9, 'Bar'),
    ('unknown setting', '%@ kind: loop\n%@ tempo: 90\n' + GOOD_TRACK.split('\n', 1)[1], 2, 'unknown setting'),
    ('unknown kind', GOOD_TRACK.replace('kind: loop', 'kind: forever'), 1, 'forever'),
    ('loop past end', GOOD_TRACK.replace('%@ kind: loop', '%@ kind: loop\n%@ loop_bar: 9'), 2, 'past the last bar'),
    ('cue with a loop', GOOD_TRACK.replace('%@ kind: loop', '%@ kind: cue\n%@ loop_bar: 1'), 2, 'no loop_bar'),
    ('short boss', GOOD_TRACK.replace('kind: loop', 'kind: boss'), 1, 'loops from 60 s'),
    ('voice stops early', TWO_VOICES.replace('[V:2] C,8 | G,,8 |', '[V:2] C,8 |'), 13, 'voice 2 has 1 bars'),
    ('voice runs on', TWO_VOICES + '[V:1] c8 |\n', 13, 'voice 2 has 2 bars but voice 1 has 3'),
]

FONT_CASES = [
    ('not UTF-8', b'Start\r\nOptions\r\nQuit \xff\r\n', 3, 'not UTF-8'),
    ('no glyph', 'Start\r\nOptions \U0001F600\r\n'.encode(), 2, 'no glyph'),
]


def run(cmd):
    return subprocess.run(cmd, capture_output=True, text=True)


def expect_fault(label, result, path, line, word, out_dir, stem):
    faults = []
    first = next((ln for ln in result.stderr.splitlines() if ': error: ' in ln), result.stderr.strip())
    if result.returncode == 0:
        faults.append(f'{label}: the baker succeeded')
    elif not first.startswith(f'{path}:{line}:'):
        faults.append(f'{label}: expected a report at {os.path.basename(path)}:{line}, got {first!r}')
    elif word not in first:
        faults.append(f'{label}: the reason {first!r} does not mention {word!r}')
    left = [f for f in os.listdir(out_dir) if f.startswith(stem) or '.part' in f]
    if left:
        faults.append(f'{label}: left {left} behind')
    return faults


def sound(tool):
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        for label, text, line, word in SOUND_CASES:
            src, out = os.path.join(tmp, 'fixture.py'), os.path.join(tmp, 'out')
            with open(src, 'w') as f:
                f.write(GOOD_SOUND)
            good = run([sys.executable, os.path.join(tool, 'bake_sound.py'), src, out])
            if good.returncode != 0 or not os.path.exists(os.path.join(out, 'snd_fixture_tick.ogg')):
                return [f'the good fixture did not bake: {good.stderr.strip()}']
            with open(src, 'w') as f:
                f.write(text)
            r = run([sys.executable, os.path.join(tool, 'bake_sound.py'), src, out])
            faults += expect_fault(label, r, src, line, word, out, 'fixture')
            faults += [f'{label}: left the older good sound behind'] if os.listdir(out) else []
    return faults, len(SOUND_CASES)


def music(tool, soundfont):
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, 'out')
        for label, text, line, word in MUSIC_CASES:
            src = os.path.join(tmp, 'msc_fixture.abc')
            with open(src, 'w') as f:
                f.write(GOOD_TRACK)
            good = run([sys.executable, os.path.join(tool, 'bake_music.py'), src, out, soundfont])
            if good.returncode != 0:
                return [f'the good fixture did not bake: {good.stderr.strip()}'], 0
            with open(src, 'w') as f:
                f.write(text)
            r = run([sys.executable, os.path.join(tool, 'bake_music.py'), src, out, soundfont])
            faults += expect_fault(label, r, src, line, word, out, 'msc_fixture')
    return faults, len(MUSIC_CASES)


def fonts(tool):
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, 'out')
        good = os.path.join(tmp, 'good.txt')
        with open(good, 'w', encoding='utf-8') as f:
            f.write('Їжак і ґанок\r\nĞüzel şarkı\r\n')
        for label, data, line, word in FONT_CASES:
            r0 = run([sys.executable, os.path.join(tool, 'bake.py'), 'fnt_body', out, good])
            if r0.returncode != 0:
                return [f'the good fixture did not bake: {r0.stderr.strip()}'], 0
            src = os.path.join(tmp, 'bad.txt')
            with open(src, 'wb') as f:
                f.write(data)
            r = run([sys.executable, os.path.join(tool, 'bake.py'), 'fnt_body', out, good, src])
            faults += expect_fault(label, r, src, line, word, out, 'fnt_body')
    return faults, len(FONT_CASES)


def main():
    kind = sys.argv[1]
    if kind == 'sound':
        faults, cases = sound(sys.argv[2])
    elif kind == 'music':
        faults, cases = music(sys.argv[2], sys.argv[3])
    else:
        faults, cases = fonts(sys.argv[2])
    for f in faults:
        print('FAULT:', f)
    bad = len({f.split(':')[0] for f in faults})
    print(f'{cases - bad} passed, {bad} failed')
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
