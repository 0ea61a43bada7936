"""The Burial Grounds' sample sheet: its six themes side by side along one walk, each painting a bay of 640 px
with its terrain (a floor, a ceiling, a step, a shelf on posts and a ladder), its back wall and every one of its
props, under the graveyard's night sky. Hanging props hang from the ceiling, wall props hang on the back wall."""
from mkroom import Room
from mkroom.samples import theme_bays

BAY, H, FLOOR, CEILING = 640, 288, 240, 32
THEMES = [  # (theme, [(prop, width, where)]) where is floor, wall or ceiling
    ('grave_cemetery', [('headstone', 40, 'floor'), ('cross', 24, 'floor'), ('tomb', 64, 'floor'),
                        ('angel', 40, 'floor'), ('railing', 56, 'floor'), ('lantern', 32, 'floor'),
                        ('dead_tree', 72, 'floor')]),
    ('grave_chapel', [('pew', 56, 'floor'), ('altar', 56, 'floor'), ('font', 32, 'floor'),
                      ('candelabrum', 32, 'floor'), ('pillar', 28, 'floor'), ('lancet', 32, 'wall')]),
    ('grave_catacombs', [('sarcophagus', 64, 'floor'), ('niches', 48, 'wall'), ('skull_niche', 24, 'wall'),
                         ('torch', 44, 'wall'), ('cobweb', 32, 'ceiling'), ('burial_bay', 56, 'wall'),
                         ('great_bay', 72, 'wall'), ('banner', 32, 'ceiling'), ('candles', 40, 'floor'),
                         ('roots', 64, 'ceiling'), ('coffin', 28, 'floor'), ('carving', 48, 'wall'),
                         ('moonbeam', 48, 'ceiling')]),
    ('grave_ossuary', [('skull_pile', 48, 'floor'), ('bone_column', 24, 'floor'), ('skull_candle', 24, 'floor'),
                       ('chandelier', 64, 'ceiling')]),
    ('grave_flooded_crypt', [('drowned_coffin', 48, 'floor'), ('broken_pillar', 32, 'floor'),
                             ('lantern', 36, 'wall'), ('waterline', 96, 'wall'), ('slime', 32, 'ceiling')]),
    ('grave_depths', [('stalagmite', 32, 'floor'), ('brazier', 40, 'floor'), ('rune_stone', 32, 'floor'),
                      ('vent', 24, 'floor'), ('chained_bones', 40, 'wall')]),
]
W = BAY * len(THEMES)

room = Room('room_grave_themes', W, H, theme='grave_cemetery')
room.floor(0, FLOOR, W)
room.fill(0, 0, 16, FLOOR)
room.fill(W - 16, 0, 16, FLOOR)

theme_bays(room, THEMES, outdoors='grave_cemetery', bay=BAY, floor=FLOOR, ceiling=CEILING)

room.place('player_position', 48, FLOOR - 16, facing=1)
room.place('game_controller', 32, 32)
room.dress()
