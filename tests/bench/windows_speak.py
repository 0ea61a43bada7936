#!/usr/bin/env python3
"""Plays one room through the bench, keeping its pictures, and checks that every message window in them speaks:
a plate of the windows' light grey holds the words of its text, not only its figures.

    windows_speak.py BENCH ROOM OUT_DIR
"""
import os
import shutil
import subprocess
import sys

from PIL import Image

PLATE = (170, 170, 170)  # a window's body
WORDS = (255, 85, 85)    # the light red of a window's text


def main():
    bench, room, out = sys.argv[1:4]
    shutil.rmtree(out, ignore_errors=True)
    subprocess.run([bench, 'scenes', room, f'--shots={out}'], check=True, stdout=subprocess.DEVNULL)
    windows = 0
    faults = []
    for name in sorted(os.listdir(out)):
        picture = Image.open(os.path.join(out, name)).convert('RGB')
        pixels = list(picture.getdata())
        if pixels.count(PLATE) < 20000:
            continue  # no window open in this picture
        windows += 1
        if pixels.count(WORDS) < 100:
            faults.append(f'{name}: a window with no words in it')
    for fault in faults:
        print(fault)
    if not windows:
        print(f'no picture of {room} shows a window: the check looks at nothing')
        return 1
    print(f'{windows} pictures with a window, {len(faults)} without words')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
