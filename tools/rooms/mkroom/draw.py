"""Draws a baked room from its map and the baked sprites, as the game would lay it out."""
import re

import numpy as np
from PIL import Image, ImageDraw

from mkart import RGB

VIEW_W, VIEW_H = 384, 216
PALETTE = [tuple(bytes.fromhex(c)) for c in RGB]
HERO_SPRITES = ('spr_hunter',)  # a room's hero marker is drawn as the first hero
PREFERRED = ('walk', 'run', 'idle', 'stand')


def blit(canvas, px, x, y, flip=False):
    """Copies the opaque pixels of px with its top-left at x, y (clipped)."""
    if flip:
        px = px[:, ::-1]
    h, w = px.shape
    H, W = canvas.shape
    x0, y0 = max(x, 0), max(y, 0)
    x1, y1 = min(x + w, W), min(y + h, H)
    if x1 <= x0 or y1 <= y0:
        return
    src = px[y0 - y:y1 - y, x0 - x:x1 - x]
    dst = canvas[y0:y1, x0:x1]
    mask = src != 255
    dst[mask] = src[mask]


def family(cls):
    """The kind a class belongs to, for finding its figure: cultist1_appear0 -> cultist."""
    base = re.sub(r'_appear\d*$', '', cls)
    return re.sub(r'\d+$', '', base)


class Drawer:
    def __init__(self, room, sprites):
        self.room, self.sprites = room, sprites
        self.figures = {}

    def figure_sprite(self, obj):
        if obj.cls in self.figures:
            return self.figures[obj.cls]
        names = self.sprites.names()
        wanted = obj.fields.get('sprite')
        found = None
        if isinstance(wanted, str) and self.sprites.get(wanted):
            found = wanted
        else:
            stems = HERO_SPRITES if obj.cls == 'player_position' else (f'spr_{obj.cls}', f'spr_{family(obj.cls)}')
            for stem in stems:
                cands = [n for n in names if n == stem or n.startswith(stem + '_')]
                cands.sort(key=lambda n: (next((i for i, w in enumerate(PREFERRED) if w in n), 9), n))
                if cands:
                    found = cands[0]
                    break
        self.figures[obj.cls] = found
        return found

    def draw(self, step=0, view=None):
        """The room at animation step `step`: the whole room, or one 384 x 216 view at view=(x, y)."""
        room = self.room
        if view is None:
            vx, vy = 0, max(room.height - VIEW_H, 0)
            ox, oy, w, h = 0, 0, room.width, room.height
        else:
            vx, vy = view
            ox, oy, w, h = vx, vy, VIEW_W, VIEW_H
        canvas = np.zeros((h, w), np.uint8)
        for lay in sorted(room.layers, key=lambda lay: -lay['depth']):
            kind = lay['kind']
            if kind == 'backdrop':
                self.backdrop(canvas, lay, vx, vy, ox, oy)
            elif kind == 'tiles':
                self.tiles(canvas, lay, ox, oy)
            elif kind == 'sprites':
                for o in lay['objects']:
                    self.prop(canvas, o, step, ox, oy)
            elif kind == 'instances':
                for o in lay['objects']:
                    name = self.figure_sprite(o)
                    if name:
                        self.still(canvas, o, name, o.fields.get('image_index', 0), step, ox, oy)
        return canvas

    def backdrop(self, canvas, lay, vx, vy, ox, oy):
        d = lay['doc']
        px, s = self.sprites.frame(lay['props'].get('sprite'), 0)
        if px is None:
            return
        wx = d.get('offsetx', 0) + vx * (1 - d.get('parallaxx', 1))
        wy = d.get('offsety', 0) + vy * (1 - d.get('parallaxy', 1))
        x, y = round(wx) - ox, round(wy) - oy
        xs = [x]
        if d.get('repeatx'):
            start = x % s['width'] - s['width']
            xs = range(start, canvas.shape[1], s['width'])
        ys = [y]
        if d.get('repeaty'):
            ys = range(y % s['height'] - s['height'], canvas.shape[0], s['height'])
        for yy in ys:
            for xx in xs:
                blit(canvas, px, xx, yy)

    def tiles(self, canvas, lay, ox, oy):
        cells = self.room.frames(lay)
        name = lay['props'].get('tileset')
        if self.sprites.get(name) is None:
            return
        for r, c in zip(*np.nonzero(cells >= 0)):
            px, _ = self.sprites.frame(name, int(cells[r, c]))
            blit(canvas, px, int(c) * 16 - ox, int(r) * 16 - oy)

    def prop(self, canvas, o, step, ox, oy):
        """A still picture: it keeps its frame unless it plays them (flames), as the game plays them."""
        name, frame, speed = o.fields.get('sprite'), o.fields.get('frame', 0), o.fields.get('image_speed', 0)
        _, s = self.sprites.frame(name, 0)
        if s is None:
            return
        played = int(step * speed * s.get('rate', 0) / 60)
        self.still(canvas, o, name, int(frame) + played, 0, ox, oy)

    def still(self, canvas, o, name, frame, step, ox, oy):
        px, s = self.sprites.frame(name, 0)
        if px is None:
            return
        n = int(frame) + int(step * s.get('rate', 0))
        px, s = self.sprites.frame(name, n)
        facing = o.fields.get('facing', 1)
        flip = (o.scale_x < 0) != (isinstance(facing, (int, float)) and facing < 0)
        ox_s = s['origin'][0] if not flip else s['width'] - s['origin'][0]
        blit(canvas, px, round(o.x) - ox_s - ox, round(o.y) - s['origin'][1] - oy, flip)


def to_image(canvas, zoom=1):
    img = Image.fromarray(canvas.repeat(zoom, 0).repeat(zoom, 1), 'P')
    img.putpalette(bytes.fromhex(''.join(RGB)))
    return img


def overlay(img, room, zoom, origin=(0, 0)):
    """Triggers, doors, terrain boxes and camera bounds drawn over an RGB picture, with names."""
    img = img.convert('RGB')
    g = ImageDraw.Draw(img)
    ox, oy = origin

    def rect(box, colour, width=1):
        l, t, r, b = box
        g.rectangle([(l - ox) * zoom, (t - oy) * zoom, (r - ox) * zoom - 1, (b - oy) * zoom - 1],
                    outline=colour, width=width)

    def label(x, y, text, colour):
        g.text(((x - ox) * zoom + 2, (y - oy) * zoom + 1), text, fill=colour)

    def dashed(box, colour):
        l, t, r, b = [(v - o) * zoom for v, o in zip(box, (ox, oy, ox, oy))]
        for a in range(int(l), int(r), 8):
            g.line([(a, t), (min(a + 4, r), t)], fill=colour, width=2)
            g.line([(a, b - 1), (min(a + 4, r), b - 1)], fill=colour, width=2)
        for a in range(int(t), int(b), 8):
            g.line([(l, a), (l, min(a + 4, b))], fill=colour, width=2)
            g.line([(r - 1, a), (r - 1, min(a + 4, b))], fill=colour, width=2)

    for o in room.instances():
        l, t, r, b = o.box
        if o.cls.startswith('wall'):
            rect((l, t, r, b), PALETTE[3])
        elif o.cls.startswith('platform') or o.cls == 'ladder':
            rect((l, t, r, t + 2), PALETTE[14])
        elif 'dest_x' in o.fields or 'door' in o.cls:
            rect((l, t, r, b), PALETTE[13], 2)
            label(l, t, o.name, PALETTE[13])
            dx, dy = o.fields.get('dest_x', -1), o.fields.get('dest_y', -1)
            if isinstance(dx, (int, float)) and dx >= 0:
                g.line([((l + r) / 2 - ox) * zoom, ((t + b) / 2 - oy) * zoom, (dx - ox) * zoom, (dy - oy) * zoom],
                       fill=PALETTE[13], width=1)
                rect((dx - 7, dy - 14, dx + 7, dy + 16), PALETTE[15])
            if 'camera_view_l' in o.fields:
                f = o.fields
                dashed((f['camera_view_l'], f['camera_view_top'], f['camera_view_r'], f['camera_view_bot']),
                       PALETTE[5])
        elif o.layer in ('Triggers',) or abs(o.scale_x) != 1 or abs(o.scale_y) != 1:
            rect((l, t, r, b), PALETTE[12] if 'hazard' in o.cls else PALETTE[15])
            label(l, t, o.name, PALETTE[15])
        else:
            g.line([((o.x - 3) - ox) * zoom, (o.y - oy) * zoom, ((o.x + 3) - ox) * zoom, (o.y - oy) * zoom],
                   fill=PALETTE[11])
            g.line([(o.x - ox) * zoom, ((o.y - 3) - oy) * zoom, (o.x - ox) * zoom, ((o.y + 3) - oy) * zoom],
                   fill=PALETTE[11])
            label(o.x, o.y, o.name, PALETTE[11])
    for name, box in room.areas.items():
        dashed(box, PALETTE[5])
        label(box[0], box[1], name, PALETTE[5])
    if all(v is not None for v in room.view):
        dashed(room.view, PALETTE[15])
    return img
