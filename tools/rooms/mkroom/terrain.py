"""Turns the terrain grid into the long boxes the game collides with."""
from .layers import TILE

WALL, PLATFORM, RUNG = 'wall_stable', 'platform_stable', 'ladder'
RUNG_HEIGHT = 2  # platform and ladder rung boxes are exactly 16 x 2; scale_y 1 keeps them so


def rectangles(grid):
    """Cover the true cells with few rectangles: runs along each row, merged downward where the run repeats.
    Returns (col, row, cols, rows), in reading order of their top-left corner."""
    rows, cols = grid.shape
    open_runs, done = {}, []
    for r in range(rows + 1):
        runs = set()
        if r < rows:
            c = 0
            while c < cols:
                if grid[r, c]:
                    start = c
                    while c < cols and grid[r, c]:
                        c += 1
                    runs.add((start, c - start))
                else:
                    c += 1
        for run in list(open_runs):
            if run not in runs:
                top = open_runs.pop(run)
                done.append((run[0], top, run[1], r - top))
        for run in runs:
            open_runs.setdefault(run, r)
    return sorted(done, key=lambda rect: (rect[1], rect[0]))


def solid_boxes(room):
    """wall_stable boxes: 16 x 16 scaled to whole tiles, origin top-left."""
    return [dict(cls=WALL, x=c * TILE, y=r * TILE, scale_x=w, scale_y=h)
            for c, r, w, h in rectangles(room.solid)]


def platform_boxes(room):
    """platform_stable boxes along each run of ledge tiles (one row high: a platform is 2 px thick)."""
    out = []
    for r in range(room.rows):
        c = 0
        while c < room.cols:
            if room.platform[r, c]:
                start = c
                while c < room.cols and room.platform[r, c]:
                    c += 1
                out.append(dict(cls=PLATFORM, x=start * TILE, y=r * TILE, scale_x=c - start, scale_y=1))
            else:
                c += 1
    return out


def rung_boxes(room):
    """One ladder rung per ladder tile, at the tile's top."""
    return [dict(cls=RUNG, x=c * TILE, y=r * TILE, scale_x=1, scale_y=1)
            for r in range(room.rows) for c in range(room.cols)
            if room.rungs[r, c] and not room.platform[r, c]]
