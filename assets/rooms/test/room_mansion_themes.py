"""The Old Mansion's sample sheet: its themes side by side along one walk, each painting a bay of
640 px with its terrain (a floor, a ceiling, a step, a gallery on posts and a ladder), its back wall and
every one of its props. Hanging props hang from the ceiling, wall props hang on the back wall."""
from mkroom import Room
from mkroom.samples import theme_bays

BAY, H, FLOOR, CEILING = 640, 288, 240, 32
THEMES = [  # (theme, [(prop, width, where)]) where is floor, wall or ceiling
    ('mansion_grounds', [('lamp_post', 16, 'floor'), ('hedge', 48, 'floor'), ('statue', 32, 'floor'),
                         ('fence', 48, 'floor'), ('well', 40, 'floor'), ('cart', 52, 'floor'),
                         ('urn', 20, 'floor'), ('bench', 40, 'floor'), ('dead_tree', 40, 'floor'),
                         ('gate_pillar', 20, 'floor'), ('gravestones', 56, 'floor'), ('fountain', 56, 'floor'),
                         ('topiary', 20, 'floor')]),
    ('mansion_hall', [('candelabra', 28, 'floor'), ('clock', 20, 'floor'), ('armour', 28, 'floor'),
                      ('bust', 16, 'floor'), ('cabinet', 30, 'floor'), ('vase', 16, 'floor'),
                      ('table', 34, 'floor'), ('portrait', 30, 'wall'), ('window', 40, 'wall'),
                      ('pilaster', 24, 'floor'), ('sconce', 20, 'wall'), ('chandelier', 60, 'ceiling'),
                      ('curtain', 40, 'ceiling')]),
    ('mansion_kitchen', [('hearth', 64, 'floor'), ('stove', 40, 'floor'), ('table', 48, 'floor'),
                         ('barrel', 22, 'floor'), ('sacks', 40, 'floor'), ('cleaver_block', 24, 'floor'),
                         ('jar_shelf', 44, 'wall'), ('pot_rack', 60, 'ceiling'), ('hanging_meat', 40, 'ceiling')]),
    ('mansion_stairwell', [('candelabra', 28, 'floor'), ('banister', 50, 'floor'), ('newel', 14, 'floor'),
                           ('stairs', 100, 'floor'),
                           ('plant', 36, 'floor'), ('portrait', 30, 'wall'), ('window', 40, 'wall'),
                           ('sconce', 20, 'wall')]),
    ('mansion_library', [('bookshelf', 50, 'floor'), ('ladder_shelf', 50, 'floor'), ('reading_desk', 40, 'floor'),
                         ('globe', 26, 'floor'), ('candle', 20, 'floor'), ('book_pile', 28, 'floor'),
                         ('armchair', 30, 'floor')]),
    ('mansion_attic', [('crate', 28, 'floor'), ('trunk', 36, 'floor'), ('dress_form', 22, 'floor'),
                       ('rocking_chair', 30, 'floor'), ('lantern', 24, 'floor'), ('round_window', 40, 'wall'),
                       ('truss', 164, 'wall'), ('cobweb', 24, 'ceiling'), ('rafter', 30, 'ceiling')]),
    ('mansion_generator', [('dynamo', 72, 'floor'), ('pipe', 24, 'floor'), ('coil', 32, 'floor'),
                           ('switchboard', 44, 'floor'), ('boiler', 48, 'floor'), ('stanchion', 24, 'floor'),
                           ('gauge', 20, 'wall'),
                           ('bulb', 24, 'wall'), ('cable', 70, 'ceiling')]),
    ('mansion_crypt', [('vault', 112, 'floor'), ('wine_rack', 44, 'floor'), ('cask', 44, 'floor'),
                        ('bones', 32, 'floor'), ('torch', 44, 'wall'), ('chains', 24, 'ceiling')]),
    ('mansion_lab', [('tank', 32, 'floor'), ('operating_table', 56, 'floor'), ('coil', 32, 'floor'),
                     ('cage', 36, 'floor'), ('chem_bench', 52, 'floor'), ('tubes', 28, 'floor'),
                     ('drain', 32, 'floor'), ('jar_shelf', 44, 'wall')]),
    ('mansion_chambers', [('candelabra', 28, 'floor'), ('armour', 28, 'floor'), ('clock', 20, 'floor'),
                          ('portrait', 30, 'wall'), ('lancet', 48, 'wall'), ('torch', 32, 'wall'),
                          ('tapestry', 56, 'wall'), ('chandelier', 60, 'ceiling')]),
    ('mansion_ballroom', [('torchere', 32, 'floor'), ('piano', 72, 'floor'), ('harp', 30, 'floor'),
                          ('settee', 56, 'floor'), ('french_window', 80, 'wall'), ('pier_glass', 30, 'wall'),
                          ('girandole', 32, 'wall'), ('moonlight', 96, 'wall'), ('crystal_chandelier', 72, 'ceiling')]),
    ('mansion_cellar', [('cask', 44, 'floor'), ('barrel', 22, 'floor'), ('hearth', 64, 'floor'),
                        ('wine_rack', 48, 'wall'), ('oil_lamp', 28, 'wall'), ('hanging_meat', 40, 'ceiling')]),
    ('mansion_surgery', [('tank', 32, 'floor'), ('operating_table', 56, 'floor'), ('cage', 36, 'floor'),
                         ('observation_window', 76, 'wall'), ('bulb_cage', 24, 'wall'),
                         ('surgical_lamp', 72, 'ceiling')]),
]
W = BAY * len(THEMES)

room = Room('room_mansion_themes', W, H, theme='mansion_grounds')
room.floor(0, FLOOR, W)
room.fill(0, 0, 16, FLOOR)
room.fill(W - 16, 0, 16, FLOOR)

theme_bays(room, THEMES, outdoors='mansion_grounds', bay=BAY, floor=FLOOR, ceiling=CEILING)

room.place('player_position', 48, FLOOR - 16, facing=1)
room.dress(moon=(300, 14))
