#!/usr/bin/env python3
"""Installs the game from a build folder into a scratch folder and checks what it holds: every room the game plays,
gzipped, no room it does not (the tests' and the developers' rooms stay behind), and the whole within its budget.

    installed_game.py BUILD_DIR
"""
import gzip
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TEST_ROOMS = os.path.join(ROOT, 'assets', 'rooms', 'test')
BUDGET_MIB = 60  # the whole game, seven missions, as `du -s` counts it


def disk_use(folder):
    """Bytes of disk the folder's files take, as du counts them."""
    total = 0
    for top, _, files in os.walk(folder):
        for name in files:
            total += os.lstat(os.path.join(top, name)).st_blocks * 512
    return total


def main(build):
    prefix = os.path.join(build, 'installed_game_check')
    shutil.rmtree(prefix, ignore_errors=True)
    run = subprocess.run(['cmake', '--install', build, '--prefix', prefix], capture_output=True, text=True)
    if run.returncode:
        print(run.stdout + run.stderr)
        print('the install failed')
        return 1
    faults = []
    with open(os.path.join(build, 'played_rooms.txt'), encoding='utf-8') as f:
        lines = [line.split() for line in f if line.strip()]
    played = {words[0] for words in lines}
    needed = {words[0] for words in lines if len(words) == 1}
    rooms_dir = os.path.join(prefix, 'data', 'rooms')
    installed = {n[:-5] for n in os.listdir(rooms_dir) if n.endswith('.json')} if os.path.isdir(rooms_dir) else set()
    tests = {n[:-3] for n in os.listdir(TEST_ROOMS) if n.endswith('.py')}
    for room in sorted(needed - installed):
        faults.append(f'{room}: the game plays it, and the install lacks it')
    for room in sorted(installed - played):
        faults.append(f'{room}: installed, and the game never goes there')
    for room in sorted(installed & tests):
        faults.append(f'{room}: a test room, installed')
    for room in sorted(installed):  # gzipped, and the room the build baked
        with open(os.path.join(rooms_dir, f'{room}.json'), 'rb') as f:
            packed = f.read()
        with open(os.path.join(build, 'data', 'rooms', f'{room}.json'), 'rb') as f:
            baked = f.read()
        if packed[:2] != b'\x1f\x8b' or gzip.decompress(packed) != baked:
            faults.append(f'{room}: installed as other than the gzipped room the build baked')
    size = disk_use(prefix)
    print(f'installed: {size / 2**20:.1f} MiB, {len(installed)} rooms')
    if size > BUDGET_MIB * 2**20:
        faults.append(f'the install takes {size / 2**20:.1f} MiB, over its {BUDGET_MIB} MiB')
    shutil.rmtree(prefix, ignore_errors=True)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
