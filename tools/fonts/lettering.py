"""The game's own lettering: hand-placed digits for counters, and the heading style that turns a plain bitmap
face into broad-nib capitals with feet and flags."""
import numpy as np

# Counter digits, 7 x 10, strokes two pixels thick; '#' is ink.
DIGITS = {
    '0': [' ##### ', '##   ##', '##  ###', '## # ##', '## # ##', '###  ##', '##   ##', ' ##### ', '       ', '       '],
    '1': ['   ##  ', '  ###  ', ' ####  ', '   ##  ', '   ##  ', '   ##  ', '   ##  ', '   ##  ', ' ######', '       '],
    '2': [' ##### ', '##   ##', '     ##', '    ## ', '   ##  ', '  ##   ', ' ##    ', '##     ', '#######', '       '],
    '3': [' ##### ', '##   ##', '     ##', '  #### ', '     ##', '     ##', '     ##', '##   ##', ' ##### ', '       '],
    '4': ['    ## ', '   ### ', '  #### ', ' ## ## ', '##  ## ', '#######', '    ## ', '    ## ', '    ## ', '       '],
    '5': ['#######', '##     ', '##     ', '###### ', '     ##', '     ##', '     ##', '##   ##', ' ##### ', '       '],
    '6': ['  #### ', ' ##    ', '##     ', '###### ', '##   ##', '##   ##', '##   ##', '##   ##', ' ##### ', '       '],
    '7': ['#######', '     ##', '    ## ', '    ## ', '   ##  ', '   ##  ', '  ##   ', '  ##   ', '  ##   ', '       '],
    '8': [' ##### ', '##   ##', '##   ##', ' ##### ', '##   ##', '##   ##', '##   ##', '##   ##', ' ##### ', '       '],
    '9': [' ##### ', '##   ##', '##   ##', '##   ##', ' ######', '     ##', '     ##', '    ## ', ' ####  ', '       '],
    '+': ['       ', '       ', '   ##  ', '   ##  ', ' ######', ' ######', '   ##  ', '   ##  ', '       ', '       '],
    '-': ['       ', '       ', '       ', '       ', ' ######', ' ######', '       ', '       ', '       ', '       '],
    'x': ['       ', '       ', '       ', '##   ##', ' ## ## ', '  ###  ', ' ## ## ', '##   ##', '       ', '       '],
    '%': ['##   ##', '##  ## ', '   ##  ', '   ##  ', '  ##   ', '  ##   ', ' ##    ', '##  ## ', '#   ## ', '       '],
    '/': ['     ##', '     ##', '    ## ', '   ##  ', '   ##  ', '  ##   ', ' ##    ', '##     ', '##     ', '       '],
    ':': ['       ', '       ', '  ##   ', '  ##   ', '       ', '       ', '  ##   ', '  ##   ', '       ', '       '],
    '.': ['       ', '       ', '       ', '       ', '       ', '       ', '       ', '  ##   ', '  ##   ', '       '],
    ',': ['       ', '       ', '       ', '       ', '       ', '       ', '       ', '  ##   ', '  ##   ', ' ##    '],
}

# Small digits, 4 x 6, for figures that float over the world.
SMALL = {
    '0': ['.##.', '#..#', '#.##', '##.#', '#..#', '.##.'],
    '1': ['.#..', '##..', '.#..', '.#..', '.#..', '###.'],
    '2': ['.##.', '#..#', '..#.', '.#..', '#...', '####'],
    '3': ['###.', '...#', '.##.', '...#', '...#', '###.'],
    '4': ['#..#', '#..#', '####', '...#', '...#', '...#'],
    '5': ['####', '#...', '###.', '...#', '...#', '###.'],
    '6': ['.##.', '#...', '###.', '#..#', '#..#', '.##.'],
    '7': ['####', '...#', '..#.', '.#..', '.#..', '.#..'],
    '8': ['.##.', '#..#', '.##.', '#..#', '#..#', '.##.'],
    '9': ['.##.', '#..#', '#..#', '.###', '...#', '.##.'],
    '-': ['....', '....', '####', '....', '....', '....'],
    '+': ['....', '.#..', '###.', '.#..', '....', '....'],
    '.': ['....', '....', '....', '....', '....', '.#..'],
    '/': ['...#', '..#.', '..#.', '.#..', '.#..', '#...'],
    '%': ['#..#', '...#', '..#.', '.#..', '#...', '#..#'],
}


def from_rows(rows):
    w = max(len(r) for r in rows)
    return np.array([[ch == '#' for ch in r.ljust(w)] for r in rows], bool)


def embolden(bitmap):
    """One pixel heavier to the right."""
    h, w = bitmap.shape
    out = np.zeros((h, w + 1), bool)
    out[:, :w] |= bitmap
    out[:, 1:] |= bitmap
    return out


def nib(bitmap):
    """Broad-nib heading letters: strokes thickened along the pen's slant, vertical strokes ending in a foot
    to the left and a flag to the right, and round bowls kept open."""
    b = embolden(bitmap)
    h, w = b.shape
    out = np.zeros((h, w + 1), bool)
    out[:, :w] = b
    up = np.zeros_like(b)
    up[1:] = b[:-1]        # ink above
    down = np.zeros_like(b)
    down[:-1] = b[1:]      # ink below
    left = np.zeros_like(b)
    left[:, 1:] = b[:, :-1]
    right = np.zeros_like(b)
    right[:, :-1] = b[:, 1:]
    stem = b & up & down
    # a stem's last pixel (ink above, none below, a stem of at least two above it) grows a foot to the left
    up2 = np.zeros_like(b)
    up2[2:] = b[:-2]
    foot = b & ~down & up & up2 & ~left
    ys, xs = np.nonzero(foot)
    for y, x in zip(ys, xs):
        if x > 0:
            out[y, x - 1] = True
    # a stem's first pixel grows a flag to the right, rising like a pen stroke's entry
    down2 = np.zeros_like(b)
    down2[:-2] = b[2:]
    flag = b & ~up & down & down2 & ~right
    ys, xs = np.nonzero(flag)
    for y, x in zip(ys, xs):
        out[y, x + 1] = True
    del stem
    return out
