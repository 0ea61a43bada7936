#!/usr/bin/python3
"""bake.py SOURCE OUTDIR: paints one art source into OUTDIR/<stem>.png and OUTDIR/<stem>.json."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # the build tree, not the source tree, holds what the build makes

from mkart.bake import main  # noqa: E402

if __name__ == '__main__':
    sys.exit(main(sys.argv))
