"""Reads baked rooms and sprites back: for the draw command and the room check."""
import glob
import json
import os

import numpy as np
from PIL import Image

from .tiled import decode_cells

TILE = 16


def props(node):
    out = {}
    for p in node.get('properties', []):
        value = p['value']
        if p.get('propertytype') == 'json':
            value = json.loads(value)
        out[p['name']] = value
    return out


class Obj:
    """A placed instance or still picture of a baked room."""

    def __init__(self, o, layer):
        self.layer = layer
        self.cls, self.name = o.get('type') or o.get('class') or '', o.get('name', '')
        self.x, self.y = o['x'], o['y']
        self.fields = props(o)
        self.scale_x = self.fields.pop('scale_x', 1.0)
        self.scale_y = self.fields.pop('scale_y', 1.0)
        self.line = self.fields.pop('source_line', 0)
        self.angle = -o.get('rotation', 0)
        self.height = o.get('height', TILE)

    @property
    def box(self):
        """The 16-px base box scaled, origin top-left (walls, triggers, doors, hazards)."""
        x2, y2 = self.x + TILE * self.scale_x, self.y + TILE * self.scale_y
        return min(self.x, x2), min(self.y, y2), max(self.x, x2), max(self.y, y2)


class RoomMap:
    def __init__(self, path):
        self.path = path
        with open(path, encoding='utf-8') as f:
            self.doc = json.load(f)
        d = self.doc
        self.props = props(d)
        self.name = self.props.get('room', os.path.splitext(os.path.basename(path))[0])
        self.source = self.props.get('source', path)
        self.area = self.props.get('area', '')
        self.cols, self.rows = d['width'], d['height']
        self.width, self.height = self.cols * TILE, self.rows * TILE
        self.layers = []
        for lay in d['layers']:
            lp = props(lay)
            entry = dict(name=lay['name'], depth=lp.get('depth', 0), kind=lp.get('kind', ''), props=lp, doc=lay)
            if lay['type'] == 'objectgroup':
                entry['objects'] = [Obj(o, lay['name']) for o in lay.get('objects', [])]
            self.layers.append(entry)
        self.view = tuple(self.props.get(k) for k in ('view_l', 'view_top', 'view_r', 'view_bot'))
        self.areas = {name: tuple(box) for name, box in (self.props.get('areas') or {}).items()}  # left, top, right, bottom
        self.firstgid = {t['name']: t.get('firstgid', 1) for t in d.get('tilesets', []) if 'name' in t}

    def frames(self, lay):
        """The frames of a tile layer's cells in its own tile set, -1 for none."""
        data = np.array(decode_cells(lay['doc']), np.int32).reshape(self.rows, self.cols)
        first = self.firstgid.get(lay['props'].get('tileset'), 1)
        return np.where(data > 0, data - first, -1)

    def instances(self):
        return [o for lay in self.layers if lay['kind'] == 'instances' for o in lay['objects']]

    def tiles(self, name):
        for lay in self.layers:
            if lay['name'] == name and lay['kind'] == 'tiles':
                return self.frames(lay)
        return None


class Sprites:
    """Every baked sprite sheet of a data folder, by sprite name."""

    def __init__(self, sprite_dir):
        self.dir, self.index, self.sheets = sprite_dir, {}, {}
        for js in sorted(glob.glob(os.path.join(sprite_dir, '*.json'))):
            try:
                with open(js, encoding='utf-8') as f:
                    doc = json.load(f)
                for s in doc['sprites']:
                    self.index[s['name']] = (os.path.join(sprite_dir, doc['image']), s)
            except (OSError, ValueError, KeyError):
                continue

    def names(self):
        return sorted(self.index)

    def get(self, name):
        return self.index.get(name, (None, None))[1]

    def frame(self, name, n):
        """(pixels with 255 clear, sprite) for frame n (wrapping), or (None, None)."""
        image, s = self.index.get(name, (None, None))
        if s is None:
            return None, None
        if image not in self.sheets:
            self.sheets[image] = np.array(Image.open(image))
        x, y = s['frames'][n % len(s['frames'])]
        return self.sheets[image][y:y + s['height'], x:x + s['width']], s
