"""Checks the baked sprite sheets, and that the baker refuses faulty sources cleanly.

art_test.py sheets SPRITE_DIR   every sheet the build baked
art_test.py baker SPRITE_DIR    faulty sources, stale outputs, same bytes on every bake
"""
import glob
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BAKE = os.path.join(ROOT, 'tools', 'art', 'bake.py')
EGA = bytes.fromhex('000000 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA '
                    '555555 5555FF 55FF55 55FFFF FF5555 FF55FF FFFF55 FFFFFF')
SPRITE_DIR = None

# Sizes the game logic relies on: (name pattern, box width, height, box bottom below the origin, origin).
RULES = [
    (r'spr_(hunter|cow)_roll$', 14, 15, 16, None),
    (r'spr_hunter_(?!roll$|gui_).*', 14, 30, 16, None),
    (r'spr_cow_(?!roll$|gui_|ult_aim$).*', 14, 30, 16, None),
    (r'spr_reptile_(?!gui_|particle|attack_se|dash_se$|charge_se$|ult_fire$|unlock0$).*', 14, 30, 16, None),
    (r'spr_ww_(?!gui_|particle|attack_se|attack_wrath_se).*', 14, 30, 16, None),
    (r'spr_sorc_(?!gui_|particle|attack(_se\d?|_hit_se|_empowered)?$|trail_se|tetris$|(blink|jump|move)_se$|familiar|ult_cloud$).*', 14, 30, 16, None),
    (r'spr_war_(?!gui_|particle|spirit|(blink|jump|move|attack_hit)_se$|familiar|ghost|unlock_).*', 14, 30, 16, None),
    (r'spr_cultist1_(?!corpse|splat).*', None, None, 17, None),
    (r'spr_(wall|hazard|monster_hitbox|charged_hitbox)$', 16, 16, 16, (0, 0)),
    (r'spr_platform$', 16, 2, 2, (0, 0)),
    (r'spr_empty_hitbox_center_round$', 16, 16, 8, (8, 8)),
    # The Slime XL stands 41 px above its floor in every look that touches it: its remains are laid at origin + 41.
    (r'spr_slime_xl_(idle|jump_start|appear|land_side|side_\w+|slide_down|death)$', None, None, 41, None),
]

# Frame counts the game logic relies on: (name, fewest, most). The Slime XL's states count time in its frames:
# the re-forming starts from frame 37 of its rise, the side eye's weak point lives from frame 4 to frame 12 of 14,
# the slide turns round on frame 7 of 8, the open mouth closes back to frame 0 only with 11, and the burst comes
# on frame 15 of the death.
FRAMES = [
    ('spr_slime_xl_appear', 38, None),
    ('spr_slime_xl_side_eye', 14, 14),
    ('spr_slime_xl_side_slide', 8, 8),
    ('spr_slime_xl_side_mouth', 11, 11),
    ('spr_slime_xl_death', 17, None),
    ('spr_slime_xl_eye', 7, None),
    ('spr_slime_xl_mouth', 7, None),
    ('spr_slime_xl_bomb', 6, None),
    ('spr_slime_xl_goo_floor', 5, None),
    # The works: an acid fall hurts on its frames up to 12; the hanger throws 55 steps into its throw, at 5 steps
    # a picture; the host's chewing makes its last two noises on images 7 and 10; a gauge preset to start on image
    # 8 must still pass N - 5 to set its acid flowing.
    ('spr_toxic_fall', 13, None),
    ('spr_bg_hanger_throw', 12, None),
    ('spr_bg_hanger_throw_w', 12, None),
    ('spr_bg_hanger_throw_l', 12, None),
    ('spr_bg_hanger_throw_lw', 12, None),
    ('spr_cultist_host_sleep', 11, None),
    ('spr_toxic_text_contamination_level', 13, None),
    # The Meta: a fire tendril's flourish lasts 4 x (its idle frames - 15) steps; the face shows three looks of 4
    # pictures; the head is bared from image 10 of the face's death and covered from image 11 of its regrowth; a
    # heal lands past half its pictures; a mouth flies to image 6, grows to 11 and bites on the ones after; a wall
    # mouth spits on image 8 of its spawn.
    ('spr_meta_tendril1_fire', 16, None),
    ('spr_meta_face', 12, None),
    ('spr_meta_face_dead', 11, None),
    ('spr_meta_face_appear', 12, None),
    ('spr_meta_face_heal', 2, None),
    ('spr_meta_mouth', 14, None),
    ('spr_meta_summoner_spawn', 9, None),
]


def png_chunks(path):
    """The chunks of a PNG file by type, as a reader of the file sees them."""
    with open(path, 'rb') as f:
        data = f.read()
    chunks, at = {}, 8
    while at < len(data):
        n = int.from_bytes(data[at:at + 4], 'big')
        chunks.setdefault(data[at + 4:at + 8], data[at + 8:at + 8 + n])
        at += 12 + n
    return chunks


def load_sheets():
    sheets = []
    for path in sorted(glob.glob(os.path.join(SPRITE_DIR, '*.json'))):
        with open(path, encoding='utf-8') as f:
            sheets.append((path, json.load(f)))
    return sheets


class Sheets(unittest.TestCase):
    def setUp(self):
        self.sheets = load_sheets()
        self.assertTrue(self.sheets, f'no baked sheets in {SPRITE_DIR}')

    def test_every_sheet(self):
        names = {}
        for path, doc in self.sheets:
            with self.subTest(sheet=os.path.basename(path)):
                file = os.path.join(os.path.dirname(path), doc['image'])
                image = Image.open(file)
                self.assertEqual(image.mode, 'P')
                chunks = png_chunks(file)
                self.assertEqual(chunks[b'PLTE'][:48], EGA, 'palette entries 0..15 are the EGA colours in order')
                trns = chunks.get(b'tRNS', b'')
                self.assertEqual(trns[255:256], b'\0', 'index 255 is transparent')
                self.assertEqual(trns[:16], b'\xff' * 16, 'the 16 colours are opaque')
                px = np.asarray(image)
                self.assertTrue(np.isin(px, list(range(16)) + [255]).all(), 'opaque pixels are one of the 16 colours')
                self.assertTrue(doc['sprites'])
                for s in doc['sprites']:
                    self.check_sprite(s, px)
                    self.assertNotIn(s['name'], names, f'{s["name"]} is baked twice, also in {names.get(s["name"])}')
                    names[s['name']] = os.path.basename(path)

    def check_sprite(self, s, px):
        name, w, h = s['name'], s['width'], s['height']
        self.assertRegex(name, r'^(spr|tls|bg)_[a-z0-9_]+$')  # sprites, tile sets, backdrops
        self.assertIn(s['mask'], ('box', 'ellipse', 'precise'), name)
        self.assertGreaterEqual(s['rate'], 0, name)  # stills and tiles do not animate
        self.assertTrue(s['frames'], f'{name} has no frames')
        l, t, r, b = s['box']
        self.assertTrue(0 <= l < r <= w and 0 <= t < b <= h, f'{name}: box {s["box"]} lies inside its {w}x{h} canvas')
        frames = []
        for x, y in s['frames']:
            self.assertTrue(x >= 0 and y >= 0 and x + w <= px.shape[1] and y + h <= px.shape[0], f'{name}: frame at {x},{y} lies on the sheet')
            frames.append(px[y:y + h, x:x + w])
        solid = np.stack(frames) != 255
        self.assertTrue(solid.any(), f'{name} is an empty animation')
        if not s.get('bleed'):
            edge = solid[:, 0].any(1) | solid[:, -1].any(1) | solid[:, :, 0].any(1) | solid[:, :, -1].any(1)
            self.assertFalse(edge.any(), f'{name}: frame {int(np.argmax(edge))} is cut off by its canvas')

    def test_sizes_the_game_relies_on(self):
        sprites = {s['name']: s for _, doc in self.sheets for s in doc['sprites']}
        for pattern, bw, bh, feet, origin in RULES:
            matched = [n for n in sprites if re.match(pattern, n)]
            self.assertTrue(matched, f'no sprite matches {pattern}')
            for n in matched:
                with self.subTest(sprite=n):
                    s = sprites[n]
                    l, t, r, b = s['box']
                    if bw is not None:
                        self.assertEqual((r - l, b - t), (bw, bh), f'{n}: box size')
                    self.assertEqual(b - s['origin'][1], feet, f'{n}: box bottom below the origin')
                    if origin is not None:
                        self.assertEqual(tuple(s['origin']), origin, f'{n}: origin')

    def test_frame_counts_the_game_relies_on(self):
        sprites = {s['name']: s for _, doc in self.sheets for s in doc['sprites']}
        for name, fewest, most in FRAMES:
            with self.subTest(sprite=name):
                self.assertIn(name, sprites)
                n = len(sprites[name]['frames'])
                self.assertGreaterEqual(n, fewest, f'{name}: frames')
                if most is not None:
                    self.assertLessEqual(n, most, f'{name}: frames')

    def test_hero_feet_stand_on_the_box_bottom(self):
        # Standing frames put the soles on the last row inside the box, so the hero neither floats nor sinks.
        for path, doc in self.sheets:
            px = np.asarray(Image.open(os.path.join(os.path.dirname(path), doc['image'])))
            for s in doc['sprites']:
                if not re.match(r'spr_(hunter|cow)_(stand|walk|idle|attack|reload|melee)|spr_(reptile|ww)_(stand|idle|attack$)'
                                r'|spr_(sorc|war)_(stand|move$|idle(?!2)|melee|charge|attack(_up|_down)?\d)', s['name']):
                    continue
                for i, (x, y) in enumerate(s['frames']):
                    rows = np.nonzero((px[y:y + s['height'], x:x + s['width']] != 255).any(1))[0]
                    self.assertEqual(rows.max() + 1, s['box'][3], f'{s["name"]} frame {i}: lowest pixel row')


def bake(source, outdir):
    return subprocess.run([sys.executable, BAKE, source, outdir], capture_output=True, text=True)


class Baker(unittest.TestCase):
    FIXTURES = os.path.join(HERE, 'faulty')

    def test_faulty_sources_stop_with_file_line_and_reason(self):
        # Each fixture marks the line to blame with "# fault: <words the message must hold>".
        fixtures = sorted(glob.glob(os.path.join(self.FIXTURES, '*.py')))
        self.assertGreaterEqual(len(fixtures), 5)
        for source in fixtures:
            with self.subTest(fixture=os.path.basename(source)), tempfile.TemporaryDirectory() as out:
                with open(source, encoding='utf-8') as f:
                    marks = [(n, line.split('# fault:')[1].strip()) for n, line in enumerate(f, 1) if '# fault:' in line]
                self.assertEqual(len(marks), 1, 'a fixture marks exactly one line')
                line, words = marks[0]
                run = bake(source, out)
                self.assertNotEqual(run.returncode, 0)
                first = run.stderr.strip().splitlines()[-1]
                self.assertTrue(first.startswith(f'{source}:{line}: '), f'blames {source}:{line}, said: {run.stderr}')
                self.assertIn(words, first)
                self.assertEqual(os.listdir(out), [], 'a failed bake leaves nothing behind')

    def test_a_source_turned_faulty_loses_its_old_sheet(self):
        with tempfile.TemporaryDirectory() as work:
            source, out = os.path.join(work, 'lamp.py'), os.path.join(work, 'out')
            good = ('from mkart import Picture, Sprite\n'
                    'def sprites():\n'
                    '    p = Picture(8, 8, (4, 4))\n'
                    '    p.ball((0, 0), 2, 2, "nY")\n'
                    '    return [Sprite("spr_lamp", [p.outline()])]\n')
            with open(source, 'w') as f:
                f.write(good)
            self.assertEqual(bake(source, out).returncode, 0)
            self.assertEqual(sorted(os.listdir(out)), ['lamp.json', 'lamp.png'])
            with open(source, 'w') as f:
                f.write(good.replace('"nY"', '"nQ"'))
            run = bake(source, out)
            self.assertIn(f'{source}:4: ', run.stderr)
            self.assertIn("unknown colour letter 'Q'", run.stderr)
            self.assertEqual(os.listdir(out), [])

    def test_same_bytes_every_bake(self):
        sources = sorted(glob.glob(os.path.join(ROOT, 'assets', 'art', '**', '*.py'), recursive=True))
        self.assertTrue(sources)
        source = next((s for s in sources if s.endswith('cultist.py')), sources[0])
        stem = os.path.splitext(os.path.basename(source))[0]
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            self.assertEqual(bake(source, a).returncode, 0)
            self.assertEqual(bake(source, b).returncode, 0)
            for ext in ('.png', '.json'):
                with open(os.path.join(a, stem + ext), 'rb') as fa, open(os.path.join(b, stem + ext), 'rb') as fb:
                    self.assertEqual(fa.read(), fb.read(), stem + ext)
                if SPRITE_DIR and os.path.exists(os.path.join(SPRITE_DIR, stem + ext)):
                    with open(os.path.join(a, stem + ext), 'rb') as fa, open(os.path.join(SPRITE_DIR, stem + ext), 'rb') as fc:
                        self.assertEqual(fa.read(), fc.read(), f'{stem}{ext} equals the build\'s bake')


if __name__ == '__main__':
    if len(sys.argv) != 3 or sys.argv[1] not in ('sheets', 'baker'):
        sys.exit(__doc__)
    SPRITE_DIR = sys.argv[2]
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(Sheets if sys.argv[1] == 'sheets' else Baker)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
