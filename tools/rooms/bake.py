#!/usr/bin/env python3
"""Bakes one room source to a Tiled JSON map: bake.py SOURCE OUTDIR [--depfile FILE].
A faulty source stops with its file, line and reason, and leaves no output behind."""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mkroom import bakery  # noqa: E402  (sets the import paths)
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


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('source')
    ap.add_argument('outdir')
    ap.add_argument('--depfile')
    args = ap.parse_args()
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
    write_atomic(out, (json.dumps(doc, indent=1) + '\n').encode())
    if args.depfile:
        bakery.write_depfile(args.depfile, out, [os.path.abspath(args.source)])
    return 0


if __name__ == '__main__':
    sys.exit(main())
