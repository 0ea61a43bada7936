#!/usr/bin/env python3
"""Bakes a theme's tile set, backdrop and props as sprites: bake_theme.py NAME OUTDIR [--depfile FILE]."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mkroom import bakery  # noqa: E402
from mkroom.themes import load_theme  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('name')
    ap.add_argument('outdir')
    ap.add_argument('--depfile')
    args = ap.parse_args()
    try:
        theme = load_theme(args.name)
    except KeyError:
        print(f'error: no theme {args.name!r} in tools/rooms/themes', file=sys.stderr)
        return 1
    outputs = theme.bake(args.outdir)
    if args.depfile:
        bakery.write_depfile(args.depfile, outputs[0])
    return 0


if __name__ == '__main__':
    sys.exit(main())
