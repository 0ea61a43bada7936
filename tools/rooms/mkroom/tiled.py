"""Writes a room as a Tiled JSON map (orthogonal, 16-px tiles) in the form the game's loader reads.

Every layer carries the custom properties "depth" and "kind" (tiles, instances, sprites, backdrop).
Tile layers name their tile-set sprite in "tileset"; a cell holds frame + 1, 0 for none.
Object layers hold placed instances: "type" (and "class") is the class, "name" the instance name, x and y the
origin, and the custom properties scale_x, scale_y, source_line and the instance's fields.
Image layers are backdrops: "sprite" names the picture; offset, parallax and repeat are Tiled's own keys."""
import json

from . import terrain
from .layers import LAYERS, TILE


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


def number(v):
    return int(v) if float(v).is_integer() else float(v)


class Writer:
    def __init__(self, room):
        self.room, self.layers, self.next_object = room, [], 1

    def layer(self, doc, name, kind):
        depth = LAYERS[name][0] if name in LAYERS else doc.pop('_depth')
        doc.update(id=len(self.layers) + 1, name=name, visible=True, opacity=1, x=0, y=0)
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
        for name, cells in theme.autotile(room).items():
            self.layer({'type': 'tilelayer', 'width': room.cols, 'height': room.rows,
                        'data': [int(v) + 1 for v in cells.ravel()],
                        'properties': [prop('tileset', theme.tileset)]}, name, 'tiles')
        by_layer = {}
        for s in room.sprites:
            by_layer.setdefault(s['layer'], []).append(self.obj(
                '', '', s['x'], s['y'], 0, 0, 0,
                [prop('sprite', s['sprite']), prop('frame', s['frame']), prop('scale_x', s['scale_x']),
                 prop('scale_y', 1.0), prop('source_line', s['line'] or 0)]))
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
        count = theme.tile_count
        columns = min(count, 64)
        return {
            'type': 'map', 'version': '1.10', 'tiledversion': '1.10.2', 'orientation': 'orthogonal',
            'renderorder': 'right-down', 'infinite': False, 'width': room.cols, 'height': room.rows,
            'tilewidth': TILE, 'tileheight': TILE, 'nextlayerid': len(layers) + 1, 'nextobjectid': self.next_object,
            'properties': [prop('room', room.name), prop('area', area), prop('source', source),
                           prop('theme', theme.name), prop('level', room.level),
                           prop('view_l', view[0]), prop('view_top', view[1]),
                           prop('view_r', view[2]), prop('view_bot', view[3])],
            'tilesets': [{'firstgid': 1, 'name': theme.tileset, 'image': f'../sprites/{theme.tileset}.png',
                          'imagewidth': columns * TILE, 'imageheight': -(-count // columns) * TILE,
                          'tilewidth': TILE, 'tileheight': TILE, 'columns': columns, 'tilecount': count,
                          'margin': 0, 'spacing': 0}],
            'layers': layers,
        }


def room_map(room, source, area):
    return Writer(room).map(source, area)
