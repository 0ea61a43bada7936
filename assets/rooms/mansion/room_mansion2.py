"""The mansion's halls. From the entrance the hero crosses the great hall to the specimen room, whose jars
break open as he comes in; a tower stairwell beside it climbs for ever, but a door on its upper flight and a
library below it hold chests. Through the specimen room's door lie the sealed gallery, where a ghostly wall
shuts him in, and the chapel beyond; then a row of four one-screen rooms, each opened by clearing it, and the
kitchen, where the stove bursts into a blaze that takes the whole room, before the cellar stair to the way on.

Bounds that the level's objects read, besides the areas named below: the library's view out to 1968 in its
east room; the chapel's arrival at 744, 880; the one-screen rooms' arrivals at their middles, feet 1424; the
kitchen's arrival at 208, 1648, and the arena's middle at 640 on the floor 1664.
"""
from mkroom import Room

W, H = 1984, 1760
room = Room('room_mansion2', W, H, theme='mansion_hall')
room.region(1216, 0, 208, 464, 'mansion_stairwell')
room.region(896, 448, 832, 512, 'mansion_library')
room.region(1712, 784, 256, 176, 'mansion_library')  # its east room
room.region(160, 1488, 1216, 272, 'mansion_kitchen')

HALL = 400
LIBRARY, LIBRARY_LOW = 592, 944
GALLERY = 1184
CHAPEL = 896
ROOMS = 1424
KITCHEN, KITCHEN_LOW = 1664, 1728

room.fill(0, 0, W, H)

# ---- The entrance and the great hall ---------------------------------------------------------------------
room.carve(16, 192, 1200, HALL - 192)
room.fill(112, 368, 64, 32)
room.ledge(224, 320, 80)
room.ledge(464, 320, 96)
room.ledge(592, 272, 80)
room.fill(640, 352, 32, 48)
room.ledge(880, 368, 80)            # the specimens' shelf
room.ledge(1040, 304, 96)
room.wall_behind(32, 208, 1168, 192)
# The tower stairwell: its flights repeat every 192 px; the top and the hole in its floor loop round.
room.carve(1216, 0, 208, HALL)
for k in range(1, 9):
    y = HALL - 48 * k
    room.ledge(1232 if k % 2 else 1328, y, 80)
room.carve(1376, HALL, 48, 48)
room.wall_behind(1232, 16, 176, 384)
# The east hall.
room.carve(1424, 192, 176, HALL - 192)
room.wall_behind(1440, 208, 144, 192)

# ---- The library below the hall -------------------------------------------------------------------------
room.carve(896, 464, 816, LIBRARY - 464)
room.ledge(1008, 544, 96)            # the chest's shelf, a jump up from the floor
room.ledge(1136, 560, 32)            # a step up to the mage's gallery
room.ledge(1200, 512, 112)
room.ledge(1424, 544, 80)
room.carve(1600, LIBRARY, 112, 32)
room.carve(960, 624, 752, LIBRARY_LOW - 624)
room.ladder(1600, LIBRARY, LIBRARY_LOW)  # against the upper floor's end, so its top rung steps onto it
room.fill(1088, 896, 64, 48)         # a reading desk of stone, low enough to jump
room.ledge(1296, 800, 96)
room.ledge(1472, 752, 96)
room.carve(1712, 800, 256, LIBRARY_LOW - 800)
room.wall_behind(912, 480, 784, 112)
room.wall_behind(976, 640, 976, 304)

# ---- The sealed gallery -------------------------------------------------------------------------------
room.carve(912, 976, 992, GALLERY - 976)
# Low shelves a hero can climb from the floor, and the high one above them that an imp keeps (it must be
# reachable: the gallery stays sealed while anything stirs in view).
room.ledge(1008, 1136, 96)
room.ledge(1296, 1136, 96)
room.ledge(1440, 1136, 48)
room.ledge(1520, 1088, 112)
room.ledge(1712, 1136, 96)
room.wall_behind(928, 992, 960, 192)

# ---- The chapel ----------------------------------------------------------------------------------------
room.carve(32, 704, 768, CHAPEL - 704)
room.carve(32, 480, 400, 224)
# The choir loft: up the ladder, a step, the chest's shelf, and along to the silver's high shelf.
room.ladder(416, 704, CHAPEL)
room.ledge(336, 656, 64)
room.ledge(288, 608, 96)
room.ledge(192, 608, 64)
room.ledge(96, 560, 80)
room.ledge(560, 800, 96)
room.wall_behind(48, 496, 368, 400)
room.wall_behind(432, 720, 352, 176)

# ---- The four one-screen rooms --------------------------------------------------------------------------
for x0 in (176, 560, 944, 1328):
    room.carve(x0 + 16, 1248, 352, ROOMS - 1248)
    room.wall_behind(x0 + 32, 1264, 320, 160)
# The mages' room: their shelves stand 98 px over the trigger's top, with a step up to each of them.
for lx, ly, lw in ((192, 1328, 64), (320, 1328, 48), (480, 1328, 64), (256, 1376, 48), (416, 1376, 48),
                   (656, 1344, 64), (784, 1344, 64),
                   (960, 1312, 64), (1104, 1312, 64), (1248, 1312, 64), (1424, 1344, 96), (1584, 1312, 64)):
    room.ledge(lx, ly, lw)

# ---- The kitchen -------------------------------------------------------------------------------------------
room.carve(176, 1504, 1184, KITCHEN - 1504)
room.carve(1120, KITCHEN, 240, KITCHEN_LOW - KITCHEN)
room.fill(256, 1616, 64, 48)
room.ledge(336, 1584, 64)
room.wall_behind(192, 1520, 1152, 144)
room.wall_behind(1136, 1664, 208, 64)

# ---- Control -------------------------------------------------------------------------------------------
room.place('game_controller', 48, 208)
room.place('player_position', 48, HALL - 16, facing=1)
room.place('checkpoint_inactive1', 800, HALL - 32, name='mansion2_checkpoint')
# The areas the camera keeps to; the room's doors name them.
entrance = room.area('entrance', 0, 192, 1600, 416)
halls = room.area('halls', 368, 192, 1600, 416)
upper_halls = room.area('upper_halls', 368, 0, 1600, 416)
library = room.area('library', 1232, 608, 1728, 960)
library_stairs = room.area('library_stairs', 880, 416, 1728, 960)
gallery = room.area('gallery', 896, 960, 1920, 1200)
chapel = room.area('chapel', 16, 464, 816, 1136)
for n, x0 in enumerate((176, 560, 944, 1328), 1):
    room.area(f'one_screen_room{n}', x0, 1232, x0 + 384, 1440)
kitchen = room.area('kitchen', 160, 1488, 1376, 1744)
kitchen_west = room.area('kitchen_west', 160, 1488, 1376, 1680)
room.bounds(entrance)

# ---- Camera zones -------------------------------------------------------------------------------------------
room.box('mansion2_camera_change1', 1600, LIBRARY, 112, 16)
room.box('mansion2_camera_change2', 1248, 624, 16, LIBRARY_LOW - 624)
room.box('mansion2_camera_change3', 1696, 800, 16, LIBRARY_LOW - 800)
room.box('mansion2_camera_change4', 368, 240, 16, HALL - 240)
room.box('mansion2_camera_change5', 1216, 176, 208, 16)
room.box('mansion2_camera_change6', 1104, 1504, 16, KITCHEN - 1504)

# ---- Doors ------------------------------------------------------------------------------------------------
d1a = room.door('mansion2_door1_1', 400, HALL - 48, name='mansion2_door1_1', open=False)
d1b = room.door('mansion2_door1_2', 1200, KITCHEN_LOW - 48, name='mansion2_door1_2', open=False)
room.doors(d1a, d1b)
d2a = room.door('mansion2_door2_1', 1520, HALL - 48, name='mansion2_door2_1')
d2b = room.door('mansion2_door2_2', 1296, LIBRARY_LOW - 48, name='mansion2_door2_2')
room.doors(d2a, d2b)
d3a = room.door('mansion2_door3_1', 1248, 112 - 48, name='mansion2_door3_1', open=False)
d3b = room.door('mansion2_door3_2', 912, LIBRARY - 48, name='mansion2_door3_2', open=False)
room.doors(d3a, d3b)
d4a = room.door('mansion2_door4_1', 720, HALL - 48, name='mansion2_door4_1', open=False)
d4b = room.door('mansion2_door4_2', 928, GALLERY - 48, name='mansion2_door4_2')
room.doors(d4a, d4b)
room.door('mansion2_door5', 1856, GALLERY - 48, name='mansion2_door5', open=False, dest_x=744, dest_y=880)
room.door('mansion2_door6', 64, CHAPEL - 48, name='mansion2_door6', dest_x=368, dest_y=1408)
room.door('mansion2_door8', 480, ROOMS - 48, name='mansion2_door8', open=False, dest_x=752, dest_y=1408)
room.door('mansion2_door9', 864, ROOMS - 48, name='mansion2_door9', open=False, dest_x=1136, dest_y=1408)
room.door('mansion2_door10', 1248, ROOMS - 48, name='mansion2_door10', open=False, dest_x=1520, dest_y=1408)
room.door('mansion2_door11', 1648, ROOMS - 48, name='mansion2_door11', dest_x=208, dest_y=1648)
room.door('mansion2_door_exit', 1296, KITCHEN_LOW - 48, name='mansion2_door_exit')
# The locks that open the library's stair door and the kitchen's way back up.
room.place('door_lock1', 928, LIBRARY - 24, layer='Doors')
room.place('door_lock1', 1216, KITCHEN_LOW - 24, layer='Doors')

# ---- Events ----------------------------------------------------------------------------------------------
room.box('mansion2_event_down', 1216, 0, 208, 32)
room.box('mansion2_event_up', 1376, 416, 48, 16)
room.place('bonus_score_01', 1368, 240, layer='Bonuses')
room.place('bonus_score_01', 1368, 48, layer='Bonuses')
room.box('mansion2_event_bonus', 1360, 232, 16, 16)
room.box('mansion2_event_eyemouth', 368, 840, 16, 16)
room.box('mansion2_specimen_room', 880, 320, 80, 80)
room.stand('specimen', 900, HALL, facing=-1)
room.stand('specimen', 940, HALL, facing=-1)
room.box('mansion2_sealed_room', 1200, 1088, 16, GALLERY - 1088)
room.box('mansion2_mages_room', 352, 1408, 32, 16)
room.box('mansion2_mutants_room', 736, 1392, 32, 32)
room.box('mansion2_specimens_room', 1120, 1392, 32, 32)
# The arena's trigger reaches from just inside the near gate to the kitchen's middle (its right edge); the gates
# stand 32 px beyond its left edge and 192 px beyond its right one, so every wave appears between them.
room.box('mansion2_kitchen', 480, 1568, 160, KITCHEN - 1568)
room.place('bonus_hp_cross', 240, KITCHEN - 12, layer='Bonuses')  # a breath before the kitchen's fight
room.place('gate', 448, KITCHEN - 16, layer='Doors', name='mansion2_kitchen_gate_left', scale=(-1, 1))
room.place('gate', 832, KITCHEN - 16, layer='Doors', name='mansion2_kitchen_gate_right')
room.place('mansion2_fire_small', 640, KITCHEN - 8, layer='Monsters', name='mansion2_stove')
for row in (1, 2):
    for k in range(-3, 4):
        room.place('mansion2_kitchen_shelf', 640 + 32 * k - 16, KITCHEN - 32 * row, layer='Walls', scale=(2, 1))
for fx in (480, 560, 720, 800):
    room.place('mansion2_kitchen_flames', fx, KITCHEN - 48, layer='Burning_Kitchen_Tiles')
    room.place('mansion2_kitchen_soot', fx, KITCHEN - 48, layer='Burned_Kitchen_Tiles')

# ---- Monsters -------------------------------------------------------------------------------------------
walkers = [
    # the great hall
    ('cultist1', 300, HALL), ('imp', 480, 320), ('cultist2', 560, HALL), ('specimen', 600, 272),
    ('cultist1', 1080, HALL), ('cultist2', 1500, HALL),
    # the tower
    ('imp', 1260, 256),
    # the library
    ('cultist1', 1000, LIBRARY), ('cultist_mage', 1250, 512), ('cultist2', 1400, LIBRARY),
    ('cultist1', 1000, LIBRARY_LOW), ('cultist4', 1200, LIBRARY_LOW), ('imp', 1500, 752), ('cultist1', 1600, LIBRARY_LOW),
    # the sealed gallery (no mutant, and no specimen that could turn, waits in the halls before it: the specimen
    # room counts every living mutant)
    ('cultist1', 1100, GALLERY), ('specimen', 1300, GALLERY), ('cultist2', 1420, GALLERY), ('imp', 1560, 1088),
    ('cultist2', 1650, GALLERY), ('cultist4', 1760, GALLERY),
    # the chapel
    ('cultist1', 200, CHAPEL), ('imp', 320, 608), ('cultist2', 520, CHAPEL), ('cultist4', 700, CHAPEL),
]
for kind, mx, feet in walkers:
    room.stand(kind, mx, feet, facing=-1)
room.stand('specimen', 1140, GALLERY, name='mansion2_jar_specimen1', facing=1)
room.stand('specimen', 1880, GALLERY, name='mansion2_jar_specimen2', facing=-1)
room.stand('cultist_mage', 300, 608, name='mansion2_eager_mage', facing=1)
room.place('cheshire', 640, 760, name='mansion2_wary_cheshire')
room.place('wildlife_ghost1', 200, 760, layer='Parallax', name='mansion2_ghost1')
room.place('wildlife_ghost1', 1500, 1060, layer='Parallax', name='mansion2_ghost2')
room.box('ceiling_drop', 160, 480, 64, 16, name='mansion2_drip1', layer='Aftereffects')
room.box('ceiling_drop', 560, 704, 64, 16, name='mansion2_drip2', layer='Aftereffects')
room.box('ceiling_drop', 1400, 976, 64, 16, name='mansion2_drip3', layer='Aftereffects')

# ---- Loot ----------------------------------------------------------------------------------------------
room.place('bonus_silver_3', 1040, 288, layer='Bonuses', name='mansion2_silver5', spot_number=5)
room.place('bonus_silver_2', 120, 544, layer='Bonuses', name='mansion2_silver6', spot_number=6)
room.place('bonus_chest_item_closed', 1040, 544, layer='Bonuses', name='mansion2_chest2', spot_number=2)
room.place('bonus_chest_item_closed', 1920, LIBRARY_LOW, layer='Bonuses', name='mansion2_chest3', spot_number=3)
room.place('bonus_chest_item_closed', 320, 608, layer='Bonuses', name='mansion2_chest4', spot_number=4)
gold = [(1272, 144), (1760, 928)]
for gx, gy in gold:
    room.place('bonus_score_01', gx, gy, layer='Bonuses')

# ---- Dressing ------------------------------------------------------------------------------------------
# Pilasters part the paper into bays, a candle on each; the ceilings hide their tops.
for px, floor in ((80, HALL), (240, HALL), (560, HALL), (880, HALL), (1200, HALL), (500, CHAPEL), (780, CHAPEL),
                  (1000, GALLERY), (1275, GALLERY), (1600, GALLERY), (560 + 48, ROOMS), (1328 + 336, ROOMS)):
    room.prop('pilaster', px, floor, layer='Decor')
    room.prop('sconce', px, floor - 64, layer='Decor')
for wx in (160, 480, 800, 1088):
    room.prop('window', wx, 352, layer='Decor')
for px in (320, 640, 960):
    room.prop('portrait', px, 300, layer='Decor')
room.prop('candelabra', 96, HALL)
room.prop('armour', 260, HALL)
room.prop('clock', 520, HALL)
room.prop('cabinet', 860, HALL)
room.prop('vase', 1180, HALL)
room.prop('candelabra', 1560, HALL)
room.prop('chandelier', 700, 192)
room.prop('banister', 1300, HALL)
room.prop('plant', 1400, HALL)
room.prop('portrait', 1280, 160, layer='Decor')
room.prop('window', 1360, 300, layer='Decor')
for bx in (950, 1120, 1330, 1540):
    room.prop('bookshelf', bx, LIBRARY)
room.prop('reading_desk', 1060, LIBRARY_LOW)
room.prop('globe', 1260, LIBRARY_LOW)
room.prop('book_pile', 1560, LIBRARY_LOW)
room.prop('ladder_shelf', 1800, LIBRARY_LOW)
room.prop('candle', 1420, LIBRARY_LOW)
room.prop('vase', 960, GALLERY)
room.prop('armour', 1260, GALLERY)
room.prop('bust', 1600, GALLERY)
room.prop('clock', 1800, GALLERY)
for px in (1100, 1450, 1750):
    room.prop('portrait', px, 1120, layer='Decor')
room.prop('table', 240, CHAPEL)
room.prop('candelabra', 460, CHAPEL)
room.prop('candelabra', 760, CHAPEL)
room.prop('curtain', 600, 704)
for wx in (120, 320, 680):
    room.prop('window', wx, 860, layer='Decor')
room.prop('window', 160, 648, layer='Decor')    # the choir loft
room.prop('window', 352, 600, layer='Decor')
room.prop('sconce', 256, 560, layer='Decor')
room.prop('sconce', 64, 520, layer='Decor')
# The four small rooms, each its own: the mages' study, the trophy room, the specimens' store and the pantry
# passage to the kitchen stair.
room.prop('bookshelf', 216, ROOMS, theme='mansion_library')
room.prop('reading_desk', 440, ROOMS, theme='mansion_library')
room.prop('candle', 300, ROOMS, theme='mansion_library')
room.prop('portrait', 360, 1296, layer='Decor')
room.prop('armour', 600, ROOMS)
room.prop('bust', 720, ROOMS)
room.prop('clock', 900, ROOMS)
room.prop('sconce', 660, 1300, layer='Decor')
room.prop('sconce', 850, 1300, layer='Decor')
room.prop('jar_shelf', 1000, 1380, layer='Decor', theme='mansion_lab')
room.prop('cage', 1230, ROOMS, theme='mansion_lab')
room.prop('candelabra', 1130, ROOMS)
room.prop('cabinet', 1380, ROOMS)
room.prop('window', 1500, 1320, layer='Decor')
room.prop('table', 1560, ROOMS)
room.prop('vase', 1600, ROOMS)
room.prop('candelabra', 1700, ROOMS)
room.prop('hearth', 640, KITCHEN)
room.prop('table', 300, KITCHEN)
room.prop('barrel', 420, KITCHEN)
room.prop('sacks', 900, KITCHEN)
room.prop('barrel', 1000, KITCHEN)
room.prop('pot_rack', 700, 1504)
room.prop('hanging_meat', 960, 1504)
room.prop('jar_shelf', 1040, 1600, layer='Decor')
room.prop('sacks', 1180, KITCHEN_LOW)
