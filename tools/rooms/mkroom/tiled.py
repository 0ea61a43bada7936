"""Writes a room as a Tiled JSON map (orthogonal, 16-px tiles) in the form the game's loader reads.

Every layer carries the custom properties "depth" and "kind" (tiles, instances, sprites, backdrop).
Tile layers name their tile-set sprite in "tileset"; a cell holds the tile set's firstgid + frame, 0 for none.
Their cells are written as Tiled writes a compressed layer: little-endian 32-bit numbers, row by row, deflated
(zlib) and in base64. Most cells of a region's layer are empty, so a large room's tiles take a few kilobytes.
The room's theme paints "Backwall" and "Terrain" and its tile set comes first (firstgid 1); each theme of a
region paints layers of its own, "Terrain <theme>", with the next firstgid.
Object layers hold placed instances: "type" (and "class") is the class, "name" the instance name, x and y the
origin, and the custom properties scale_x, scale_y, source_line and the instance's fields.
Image layers are backdrops: "sprite" names the picture; offset, parallax and repeat are Tiled's own keys."""
import base64
import json
import zlib

import numpy as np

from . import terrain
from .layers import HIDDEN_LAYERS, LAYERS, TILE, region_layer


def prop(name, value):
    if isinstance(value, bool):
        return {'name': name, 'type': 'bool', 'value': value}
    if isinstance(value, int):
        return {'name': name, 'type': 'int', 'value': value}
    if isinstance(value, float):
        return {'name': name, 'type': 'float', 'value': value}
    if isinstance(value, str):
        return {'name': name, 'type': 'string', 'value': value}
    return {'name': name, 'type': 'string', 'propertytype': 'json', 'value': json.dumps(value, separators=(',', ':'))}


def encode_cells(cells):
    """A tile layer's "data", "encoding" and "compression" for its cells (row by row)."""
    raw = np.asarray(cells, dtype='<u4').tobytes()
    return {'encoding': 'base64', 'compression': 'zlib', 'data': base64.b64encode(zlib.compress(raw, 9)).decode()}


def decode_cells(layer):
    """The cells of a tile layer as a flat list, whichever way its "data" is written."""
    data = layer['data']
    if layer.get('encoding') != 'base64':
        return list(data)
    raw = base64.b64decode(data)
    if layer.get('compression') == 'zlib':
        raw = zlib.decompress(raw)
    elif layer.get('compression'):
        raise ValueError(f'tile data compressed by {layer["compression"]}')
    return np.frombuffer(raw, dtype='<u4').astype(np.int64).tolist()


def number(v):
    return int(v) if float(v).is_integer() else float(v)


class Writer:
    def __init__(self, room):
        self.room, self.layers, self.next_object = room, [], 1

    def firstgids(self):
        """Each theme's first tile number: its tile set follows those before it."""
        out, gid = [], 1
        for painter in self.room.themes:
            out.append(gid)
            gid += painter.tile_count
        return out

    def layer(self, doc, name, kind):
        depth = doc.pop('_depth') if '_depth' in doc else LAYERS[name][0]
        doc.update(id=len(self.layers) + 1, name=name, visible=name not in HIDDEN_LAYERS, opacity=1, x=0, y=0)
        doc['properties'] = [prop('depth', depth), prop('kind', kind)] + doc.get('properties', [])
        self.layers.append((depth, len(self.layers), doc))

    def obj(self, name, cls, x, y, w, h, angle, props):
        o = {'id': self.next_object, 'name': name, 'type': cls, 'class': cls, 'x': number(x), 'y': number(y),
             'width': number(w), 'height': number(h), 'rotation': number(-angle), 'visible': True,
             'properties': props}
        self.next_object += 1
        return o

    def map(self, source, area):
        room, theme = self.room, self.room.theme
        for b in room.backdrops:
            self.layer({'type': 'imagelayer', '_depth': b['depth'], 'image': f'../sprites/{theme.backdrop_stem}.png',
                        'offsetx': b['x'], 'offsety': b['y'], 'parallaxx': b['parallax'][0],
                        'parallaxy': b['parallax'][1], 'repeatx': b['repeat'][0], 'repeaty': b['repeat'][1],
                        'properties': [prop('sprite', b['sprite'])]}, b['name'], 'backdrop')
        firstgid = self.firstgids()
        for base, cells in theme.autotile(room).items():
            for n, painter in enumerate(room.themes):
                mine = (room.painter == n) & (cells >= 0)
                if n and not mine.any():
                    continue
                data = np.where(mine, cells + firstgid[n], 0)
                self.layer({'type': 'tilelayer', 'width': room.cols, 'height': room.rows, '_depth': LAYERS[base][0],
                            **encode_cells(data.ravel()), 'properties': [prop('tileset', painter.tileset)]},
                           region_layer(base, painter.name) if n else base, 'tiles')
        by_layer = {}
        for s in room.sprites:
            speed = [prop('image_speed', float(s['speed']))] if s['speed'] else []
            by_layer.setdefault(s['layer'], []).append(self.obj(
                '', '', s['x'], s['y'], 0, 0, 0,
                [prop('sprite', s['sprite']), prop('frame', s['frame']), prop('scale_x', s['scale_x']),
                 prop('scale_y', 1.0)] + speed + [prop('source_line', s['line'] or 0)]))
        for name, objects in by_layer.items():
            self.layer({'type': 'objectgroup', 'draworder': 'index', 'objects': objects}, name, 'sprites')
        insts = {}
        walls = terrain.solid_boxes(room) + terrain.platform_boxes(room) + terrain.rung_boxes(room)
        for n, w in enumerate(walls):
            h = terrain.RUNG_HEIGHT if w['cls'] != terrain.WALL else TILE * w['scale_y']
            insts.setdefault('Walls', []).append(self.obj(
                f'{w["cls"]}_{n + 1}', w['cls'], w['x'], w['y'], TILE * w['scale_x'], h, 0,
                [prop('scale_x', float(w['scale_x'])), prop('scale_y', float(w['scale_y']))]))
        for i in room.instances:
            fields = [prop(k, v) for k, v in i.fields.items()]
            insts.setdefault(i.layer, []).append(self.obj(
                i.name, i.cls, i.x, i.y, TILE * abs(i.scale_x), TILE * abs(i.scale_y), i.angle,
                [prop('scale_x', i.scale_x), prop('scale_y', i.scale_y), prop('source_line', i.line or 0)] + fields))
        for name in sorted(room.layer_names() | set(insts), key=lambda n: -LAYERS[n][0]):
            if LAYERS[name][1] == 'instances':
                self.layer({'type': 'objectgroup', 'draworder': 'index', 'objects': insts.get(name, [])},
                           name, 'instances')
        layers = [doc for _, _, doc in sorted(self.layers, key=lambda t: (-t[0], t[1]))]
        for n, doc in enumerate(layers):
            doc['id'] = n + 1
        view = room.view or (0, 0, room.width, room.height)
        tilesets = []
        for painter, gid in zip(room.themes, self.firstgids()):
            count = painter.tile_count
            columns = min(count, 64)
            tilesets.append({'firstgid': gid, 'name': painter.tileset, 'image': f'../sprites/{painter.tileset}.png',
                             'imagewidth': columns * TILE, 'imageheight': -(-count // columns) * TILE,
                             'tilewidth': TILE, 'tileheight': TILE, 'columns': columns, 'tilecount': count,
                             'margin': 0, 'spacing': 0})
        return {
            'type': 'map', 'version': '1.10', 'tiledversion': '1.10.2', 'orientation': 'orthogonal',
            'renderorder': 'right-down', 'infinite': False, 'width': room.cols, 'height': room.rows,
            'tilewidth': TILE, 'tileheight': TILE, 'nextlayerid': len(layers) + 1, 'nextobjectid': self.next_object,
            'properties': [prop('room', room.name), prop('area', area), prop('source', source),
                           prop('theme', theme.name), prop('level', room.level),
                           prop('view_l', view[0]), prop('view_top', view[1]),
                           prop('view_r', view[2]), prop('view_bot', view[3]),
                           prop('areas', {a.name: list(a) for a in room.areas.values()})],
            'tilesets': tilesets,
            'layers': layers,
        }


def room_map(room, source, area):
    return Writer(room).map(source, area)
