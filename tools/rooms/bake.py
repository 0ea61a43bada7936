#!/usr/bin/env python3
"""Bakes one room source to a Tiled JSON map: bake.py SOURCE OUTDIR [--depfile FILE] [--sprites DIR] [--header FILE].
Walkers stand by the baked sprite sheets of their kinds, in DIR (by default OUTDIR's sibling sprites/).
With --header it also writes the room's named areas and its start bounds as C++ constants, for the room's code
and its mission's table; the header is rewritten only when they change, so that a room's dressing rebuilds no
code. A faulty source stops with its file, line and reason, and leaves no output behind."""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mkroom import bakery  # noqa: E402  (sets the import paths)
from mkroom import feet  # noqa: E402
from mkroom.errors import RoomError, line_of_exception, set_source  # noqa: E402
from mkroom.room import forget_rooms, made_rooms  # noqa: E402
from mkroom.sheet import write_atomic  # noqa: E402
from mkroom.tiled import room_map  # noqa: E402


def bake(source):
    """The map of the room that `source` makes, or RoomError."""
    source = os.path.abspath(source)
    stem = os.path.splitext(os.path.basename(source))[0]
    forget_rooms()
    set_source(source)
    with open(source, encoding='utf-8') as f:
        code = compile(f.read(), source, 'exec')
    exec(code, {'__name__': '__room__', '__file__': source})
    rooms = made_rooms()
    if len(rooms) != 1:
        raise RoomError(f'a room source makes exactly one Room, this one made {len(rooms)}')
    room = rooms[0]
    if room.name != stem:
        raise RoomError(f'the room is called {room.name!r} but its file is {stem}.py', room.line)
    if not room.dressed:
        room.dress()
    rel = os.path.relpath(source, bakery.ROOT)
    return room, room_map(room, rel, os.path.basename(os.path.dirname(source)))


def areas_header(room, source):
    """The C++ header of a room's areas: `rooms::<room>::<area>` and `start`, as world::Bounds."""
    def bounds(box):
        left, top, right, bottom = box
        return f'{{.top = {top}, .bot = {bottom}, .l = {left}, .r = {right}}}'
    start = room.start_area or 'world::Bounds' + bounds(room.view or (0, 0, room.width, room.height))
    return '\n'.join([
        f'// Made by the room baker from {source}: the areas the room names, and its view bounds at the start.',
        '#pragma once', '#include "world/passage.hpp"', '', f'namespace rooms::{room.name} {{',
        *(f'inline constexpr world::Bounds {a.name}{bounds(a)};' for a in room.areas.values()),
        f'inline constexpr world::Bounds start = {start};', f'}} // namespace rooms::{room.name}', '']).encode()


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('source')
    ap.add_argument('outdir')
    ap.add_argument('--depfile')
    ap.add_argument('--sprites')
    ap.add_argument('--header')
    args = ap.parse_args()
    feet.sprite_dir = args.sprites or os.path.join(os.path.dirname(os.path.abspath(args.outdir)), 'sprites')
    stem = os.path.splitext(os.path.basename(args.source))[0]
    out = os.path.join(args.outdir, f'{stem}.json')
    try:
        room, doc = bake(args.source)
    except Exception as exc:  # any fault of the source: name it by its line, and leave nothing stale behind
        if os.path.exists(out):
            os.remove(out)
        reason = exc.reason if isinstance(exc, RoomError) else f'{type(exc).__name__}: {exc}'
        bakery.report(args.source, line_of_exception(exc, args.source), reason)
        return 1
    write_atomic(out, (json.dumps(doc, separators=(',', ':')) + '\n').encode())
    if args.header:
        header = areas_header(room, os.path.relpath(os.path.abspath(args.source), bakery.ROOT))
        if not os.path.exists(args.header) or open(args.header, 'rb').read() != header:
            write_atomic(args.header, header)
    if args.depfile:
        bakery.write_depfile(args.depfile, out, [os.path.abspath(args.source)] + sorted(feet.read_sheets))
    return 0


if __name__ == '__main__':
    sys.exit(main())
