"""The station out of time: a dead street of the Ghost Town runs to the stairs of an old underground line, and under
it a long concourse whose far door leads up to a platform the line closed long ago. A car of the line waits there; the hero who boards it rides into the ghost train.

Pinned by the code (keep them when moving anything):
- the view at the start 0-1200 x 0-256 (the street), the concourse 0-1584 x 256-480, the old platform 1200-1584
  x 0-224; the stairs' camera zone at x 1120;
- the spook layers "Spook_Effect", "Spook_Sprites" and "Spook_Tiles_1", hidden until the flicker shows them;
- the train's scene over door 1_2, so that the hero who comes through it is in the car and starts it.
"""
from mkroom import Room

W, H = 1584, 480
STREET = 208     # the street's floor
CONCOURSE = 432  # the concourse's floor
PLATFORM = 208   # the floor of the car at the old platform
CAR_WALL = 128   # the top of the car's wall picture

room = Room('room_train_intro', W, H, theme='town_street')
room.fill(0, 0, W, H)

street = room.area('street', 0, 0, 1200, 256)
concourse = room.area('concourse', 0, 256, W, H)
ghost_platform = room.area('ghost_platform', 1200, 0, W, 224)
room.bounds(street)

# The street: open to the night down to its floor, the stairwell at its end.
room.carve(0, 0, 1184, STREET)
room.carve(1104, STREET, 80, 272 - STREET)
# The concourse under it, and the stairwell down to it, are the old line's.
room.region(0, 224, W, H - 224, 'town_subway')
room.region(1088, 0, 112, 224, 'town_subway')
room.region(1200, 0, W - 1200, 224, 'town_subway')
room.carve(16, 272, W - 32, CONCOURSE - 272)
room.wall_behind(16, 272, W - 32, CONCOURSE - 272)
room.ledge(400, 368, 96)
room.ledge(1104, 288, 32)
room.ledge(1152, 352, 32)
room.ledge(768, 352, 128)
# The car that waits at the old platform, one view wide, reached only through its door.
room.carve(1216, 112, W - 16 - 1216, PLATFORM - 112)
room.wall_behind(1216, 112, W - 16 - 1216, PLATFORM - 112)
room.wall_behind(1104, STREET, 80, 272 - STREET)

room.place('game_controller', 32, 32)
room.place('player_position', 48, STREET - 16, facing=1)

# The flicker starts as the hero walks into the street; its zones set it flashing again further on.
room.box('streett_event_spook', 224, 0, 32, STREET, name='streett_event_spook')
for k, x in enumerate((480, 864)):
    room.box('streett_event_sprite', x, STREET - 96, 32, 96, name=f'streett_event_sprite{k + 1}')
for k, x in enumerate((656, 1008)):
    room.box('streett_event_tile', x, STREET - 96, 32, 96, name=f'streett_event_tile{k + 1}')
room.box('streett_event_spook1', 560, CONCOURSE - 96, 96, 96, name='streett_event_spook1_1')
room.box('streett_event_spook1', 1296, CONCOURSE - 96, 64, 96, name='streett_event_spook1_2')

room.box('streett_camera_change1', 160, 0, 16, H, name='streett_camera_change1')
room.box('streett_camera_change2', 1120, STREET, 16, H - STREET, name='streett_camera_change2')

room.door('streett_door1_1', 1472, CONCOURSE - 48, name='streett_door1_1')
room.door('streett_door1_2', 1232, PLATFORM - 48, name='streett_door1_2')
room.pair_doors()

# The car's wall with its windows, and over it the scene that plays there.
room.place('train_car_wall', 1200, CAR_WALL, layer='BG_Tiles_1', name='train_car_wall')
room.place('subway_train_boss_appear', 1200, CAR_WALL, layer='Triggers', name='subway_train_boss_appear')

# What the flicker shows: faces in the windows and the dark, and the station's walls gone to blood.
for k, (x, y, f) in enumerate(((320, STREET - 96, 0), (720, STREET - 96, 1), (1000, STREET - 96, 2),
                               (300, CONCOURSE - 96, 1), (900, CONCOURSE - 96, 0), (1380, CONCOURSE - 96, 2))):
    room.place('train_spook_picture', x, y, layer='Spook_Sprites', name=f'spook_figure{k + 1}', picture=f)
for k, x in enumerate(range(0, 1184, 192)):
    room.place('train_spook_picture', x, STREET - 96, layer='Spook_Tiles_1', name=f'spook_blood{k + 1}', picture=3)
for k, x in enumerate(range(16, W - 32, 192)):
    room.place('train_spook_picture', x, CONCOURSE - 96, layer='Spook_Tiles_1', name=f'spook_blood_low{k + 1}',
               picture=3)
room.place('train_spook_static', 0, 0, layer='Spook_Effect', name='spook_static')

# The dead street: its terraces dark, its lamps, what was left on the pavement.
for k, x in enumerate(range(80, 1040, 120)):
    room.prop('brick_house' if k % 3 != 1 else 'timber_house', x, STREET, frame=k % 2, layer='Decor')
for x, what in ((150, 'shop_sign'), (510, 'shop_sign'), (870, 'shop_sign')):
    room.prop(what, x, STREET - 96, frame=(x // 120) % 3, layer='Decor')
room.prop('awning', 390, STREET - 62, layer='Decor')
room.prop('balcony', 680, STREET - 64, layer='Decor')
room.prop('flood_line', 980, STREET - 36, layer='Decor')
for x in (140, 460, 780, 1060):
    room.prop('street_lamp', x, STREET)
for x, what in ((272, 'crates'), (330, 'puddle'), (560, 'bins'), (720, 'puddle'), (940, 'crates'), (1020, 'bins')):
    room.prop(what, x, STREET)
# The concourse: pillars, the line's boards and posters, its stopped clocks and flickering lamps, its benches.
for x in range(96, W - 64, 192):
    room.prop('pillar', x, CONCOURSE, layer='Decor')
for k, x in enumerate(range(192, W - 96, 384)):
    room.prop('name_board', x, CONCOURSE - 48, frame=k % 2, layer='Decor')
for k, x in enumerate((336, 720, 1104)):              # clear of the columns and the ledges
    room.prop('poster', x, CONCOURSE - 44, frame=k % 3, layer='Decor')
room.prop('clock', 752, 272, layer='Decor')
for x in range(160, W - 64, 256):
    room.prop('platform_lamp', x, 272)
for x in (240, 640, 1312):
    room.prop('bench', x, CONCOURSE)
room.prop('platform_lamp', 1392, 112)

# What the last passengers dropped.
for k, (x, y) in enumerate(((320, 192), (352, 192), (704, 192), (736, 192), (1120, 272), (432, 352), (464, 352),
                            (800, 336), (832, 336), (864, 336), (1200, 416), (1232, 416))):
    room.place('bonus_score_01', x, y, layer='Bonuses', name=f'streett_gold{k + 1}')

room.dress()
