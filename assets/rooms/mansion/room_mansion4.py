"""The house's lower floors, from the landing under the attics down to the foot of the laboratory's lift shaft.

The hero comes in at the west end of the upper floor. Two locked doors on that floor lead down: the first to the
foot of the servants' stairwell, where the reptile sits caged on the high landing and a door at the top leads up
to the top floor's gallery, whose floor has broken through into the upper floor; the second to a room kept shut
and black. At the upper floor's east end the lift ambush gives the lift down to the middle floor: a specimen's
corner, the cacodemon arena and the mutant arena, each fenced by lightning, then the stretch that hides the last
chest, and the lift down to the arena at the foot of the shaft, whose lift leads on to the laboratory.

Bounds the code relies on (room pixels):
- the areas named below, and their floors: the upper floor's at 432, the top floor's 192, the stairwell's foot
  and the shut room's 1072 (its ledge 976), the middle floor's 672, the lift arena's 672, 704 and 736;
- the freed reptile leaps to (576, 944) inside the shut room's black cover, or lands on its ledge at (608, 960);
- the watching reptile comes down at (1488, 512) onto the ledge over the mutant arena;
- the mutant arena's trigger spans 1456-1520 and 544-672 (fields at 1264 and 1696, view 1264-1712); the
  cacodemon arena's 896-960 (fields at 656 and 1184, view 656-1200); both find markers 80 or 160 px aside;
- the lift ambush finds its two markers at -96 and +128 and the lift at +272 of its trigger (1984);
- the chest trigger finds the chest 48 px to its left and counts the monsters 300 px before it;
- the lift arena's trigger spans 2272-2480 (its middle, the storm's centre at 2480, 608), finds the hero's
  cabin under itself and the right lift 192 px on; its floor line is 704."""
from mkroom import Room

W, H = 2704, 1104
room = Room('room_mansion4', W, H, theme='mansion_ballroom')

UPPER, TOP, STAIRS, SHUT, MIDDLE, ARENA = 432, 192, 1072, 1072, 672, 704


def gold(x, y, n=1, gap=24, cls='bonus_score_01'):
    for i in range(n):
        room.place(cls, x + gap * i, y, layer='Bonuses')


def walker(cls, x, floor, height=17, **fields):
    return room.place(cls, x, floor - height, **fields)


room.fill(0, 0, W, H)


def hall(x, y, w, h, bays=(), bay_top=0, bay_height=0):
    """Open a room of the house: air in front of its back wall. The wall is left open over each window bay
    (its left edge, 48 px wide, from bay_top down bay_height), where the night shows through."""
    room.carve(x, y, w, h)
    room.wall_behind(x, y, w, h, openings=[(bay, bay_top, 48, bay_height) for bay in bays])


# ---- The upper floor: the low landing the hero comes in by, then the long hall -------------------------------
hall(16, 320, 512, UPPER - 320)
# The ballroom's French windows: bays 48 px wide from 288 to the sills at 384, each centred 24 px in.
BAYS, BAY_TOP, SILL = (592, 944, 1216, 1680, 1968, 2256), 288, 384
hall(528, 256, 2032, UPPER - 256, BAYS, BAY_TOP, SILL - BAY_TOP)
room.floor(1120, 416, 16, UPPER)          # a step up onto the dais of the old ballroom, and down again
room.fill(1136, 400, 224, 32)
room.fill(1360, 416, 16, 16)
room.ledge(640, 352, 96)                  # the musicians' gallery
room.ledge(736, 400, 32)                  # its step
room.ledge(1184, 336, 128)
room.ledge(2336, 352, 112)                # over the dead end east of the lift
room.ledge(2448, 400, 32)                 # and the step up to it
room.ledge(1456, 336, 112)                # the east balcony, up its ladder
room.ladder(1568, 336, UPPER)
room.region(0, 208, 2576, 256, 'mansion_ballroom')

room.place('game_controller', 32, 336, layer='Players')
room.place('player_position', 48, UPPER - 16, facing=1)
# The areas the camera keeps to; the room's doors and lifts name them.
upper_floor = room.area('upper_floor', 0, 208, 2576, 464)
top_floor = room.area('top_floor', 512, 0, 2032, 224)
stairwell = room.area('stairwell', 64, 720, 928, 1088)
stairwell_foot = room.area('stairwell_foot', 64, 880, 448, 1104)
shut_room = room.area('shut_room', 544, 880, 928, 1104)
middle_floor = room.area('middle_floor', 176, 464, 2192, 704)
lift_arena = room.area('lift_arena', 2256, 496, 2704, 768)
room.bounds(upper_floor)

lock1 = room.door('mansion4_door1_1', 352, UPPER - 48, name='mansion4_door1_1', open=False)
room.place('door_lock1', 360, UPPER - 24, layer='Doors')
lock2 = room.door('mansion4_door2_1', 880, UPPER - 48, name='mansion4_door2_1', open=False)
room.place('door_lock1', 888, UPPER - 24, layer='Doors', name='door_lock1_2')

walker('cultist1', 640, UPPER, facing=-1)
walker('imp', 1248, 400, height=14, facing=-1)
walker('cultist2', 1520, UPPER, facing=-1)
gold(680, 336, 2)
gold(1216, 320, 3)
gold(2360, 336, 3)
gold(1472, 320, 2)

# The lift ambush.
room.place('checkpoint_inactive1', 1760, UPPER - 32)
room.box('mansion4_lift_ambush', 1984, UPPER - 48, 32, 48, name='mansion4_lift_ambush')
walker('cultist1_appear0', 1904, UPPER, name='mansion4_ambush_a', facing=1)
walker('cultist2_appear0', 2128, UPPER, name='mansion4_ambush_b', facing=-1)
room.place('monster_elevator', 2264, UPPER - 48, layer='Doors', name='mansion4_ambush_lift')

# The ballroom: its windows on the park with the moon falling through them, glasses and girandoles between,
# crystal over the dance floor, the piano and the harp on the musicians' dais, gilt fire along the walls.
for bay in BAYS:
    room.prop('french_window', bay + 24, SILL, layer='Decor')
    room.prop('moonlight', bay + 24, UPPER, layer='Decor')
for x in (776, 1472, 1848, 2128):
    room.prop('pier_glass', x, UPPER - 8, layer='Decor')
for x in (712, 840, 1112, 1400, 1560, 1800, 1896, 2112, 2416, 2520):
    room.prop('girandole', x, 360, layer='Decor')
room.prop('crystal_chandelier', 768, 256, layer='Decor')
room.prop('crystal_chandelier', 1096, 256, layer='Decor')
room.prop('crystal_chandelier', 1832, 256, layer='Decor')
room.prop('piano', 1272, 400)
room.prop('harp', 1168, 400)
room.prop('torchere', 1100, UPPER)
room.prop('torchere', 1396, UPPER)
room.prop('torchere', 2200, UPPER)
room.prop('settee', 1560, UPPER)
room.prop('settee', 2060, UPPER)
# The landing, lower and plainer: a glass, a settee and the lights by the two locked doors.
room.prop('pier_glass', 144, UPPER - 8, layer='Decor')
room.prop('pier_glass', 496, UPPER - 8, layer='Decor')
for x in (80, 224, 312, 440):
    room.prop('girandole', x, 376, layer='Decor')
room.prop('settee', 240, UPPER)
room.prop('torchere', 32, UPPER)

# ---- The top floor: the long gallery under the roof, and the hole in its floor ------------------------------
hall(528, 48, 1488, TOP - 48)
room.ledge(720, 128, 128)
room.ledge(1040, 112, 160)
room.ledge(1360, 128, 112)
room.ledge(1840, 128, 96)
room.ledge(976, 160, 48)                  # steps up to the gold on the two high shelves
room.ledge(1776, 160, 48)
room.carve(1616, TOP, 64, 256 - TOP)      # the floor gave way into the hall below
room.wall_behind(1616, TOP, 64, 256 - TOP)  # the joists and plaster showing in the break
room.box('mansion4_camera_change2', 1616, 208, 64, 64, name='mansion4_camera_change2')
room.region(512, 0, 1520, 224, 'mansion_attic')
door3_1 = room.door('mansion4_door3_1', 560, TOP - 48, name='mansion4_door3_1')
walker('cultist2', 900, TOP, facing=-1)
walker('fiend', 1120, 112, height=14, facing=-1)
walker('cultist1', 1860, TOP, facing=-1)
gold(1060, 96, 3, gap=32)
gold(1870, 112, 2)
for x in (640, 1000, 1300, 1560, 1900):
    room.prop('round_window', x, 112, layer='Decor')
room.prop('trunk', 820, TOP)
room.prop('crate', 1400, TOP)
room.prop('dress_form', 1500, TOP)
room.prop('rocking_chair', 1760, TOP)
for x in (660, 1180, 1960):
    room.prop('truss', x, TOP, layer='Decor')
room.prop('lantern', 980, TOP)            # the gallery's only lights, left burning by whoever still comes up
room.prop('lantern', 1720, TOP)
room.prop('cobweb', 544, 48, layer='Decor')
room.prop('cobweb', 2000, 48, layer='Decor')
for x in (860, 1520):
    room.prop('rafter', x, 48)

# ---- The servants' stairwell: from the foot (door up to the upper floor) to the high landing --------------------
hall(80, 736, 352, STAIRS - 736)
room.ledge(80, 784, 208)                  # the high landing, where the door up to the top floor stands
for y, left in ((1024, False), (976, True), (928, False), (880, True), (832, False)):
    room.ledge(80 if left else 224, y, 208)
room.box('mansion4_camera_change1', 80, 912, 352, 32, name='mansion4_camera_change1')
room.region(64, 720, 384, 384, 'mansion_stairwell')
door1_2 = room.door('mansion4_door1_2', 112, STAIRS - 48, name='mansion4_door1_2')
door3_2 = room.door('mansion4_door3_2', 112, 736, name='mansion4_door3_2')
room.place('reptile_unlock0', 400, 816, scale=(-1, 1))
room.place('bonus_silver_2', 176, 768, layer='Bonuses', name='mansion4_silver14', spot_number=14)
walker('cultist1', 352, STAIRS, facing=-1)
walker('imp', 160, 976, height=14, facing=1)
room.place('cheshire', 300, 880)
gold(320, 1008, 3)
gold(120, 912, 2)
room.prop('banister', 300, 832)
room.prop('candelabra', 140, STAIRS)
room.prop('plant', 390, STAIRS)
room.prop('portrait', 260, 960, layer='Decor')
room.prop('window', 360, 768, layer='Decor')
room.prop('sconce', 160, 1040, layer='Decor')
room.prop('newel', 232, 1072)

# ---- The shut room, black until the hero steps in --------------------------------------------------------------
hall(560, 896, 352, SHUT - 896)
room.ledge(576, 976, 160)
room.ledge(752, 1024, 64)                 # the shelf over the settee, a step up to the ledge
room.region(544, 880, 384, 224, 'mansion_ballroom')
door2_2 = room.door('mansion4_door2_2', 848, SHUT - 48, name='mansion4_door2_2')
room.box('mansion4_cover_black', 560, 896, 352, SHUT - 896, layer='Aftereffects', name='mansion4_cover_black')
room.place('bonus_silver_1', 640, 960, layer='Bonuses', name='mansion4_silver13', spot_number=13)
walker('cultist1', 720, SHUT, facing=-1)
walker('imp', 620, 976, height=14, facing=1)
gold(600, SHUT - 16, 3)
room.prop('pier_glass', 700, SHUT - 8, layer='Decor')
room.prop('settee', 780, SHUT)
room.prop('torchere', 600, SHUT)
room.prop('girandole', 840, 1016, layer='Decor')

# ---- The middle floor: the specimen's corner and the two fenced arenas -----------------------------------------
hall(192, 496, 1984, MIDDLE - 496)
room.carve(1408, 464, 192, 32)            # the duct over the mutant arena, where the reptile looks in
room.wall_behind(1408, 464, 192, 32)
room.ledge(1456, 528, 80)                 # her ledge
room.ledge(320, 608, 96)
room.ledge(1056, 608, 64)
room.ledge(720, 608, 64)
room.ledge(1328, 608, 64)
room.ledge(1600, 608, 64)
room.floor(1760, 656, 192, MIDDLE)
room.fill(1792, 640, 128, 16)
room.ledge(1840, 592, 80)
room.region(176, 464, 2016, 240, 'mansion_library')
walker('cultist4', 420, MIDDLE, facing=-1)
room.box('mansion4_specimen', 560, MIDDLE - 96, 32, 96, name='mansion4_specimen')
room.box('mansion4_cacodemon_arena', 896, MIDDLE - 128, 64, 128, name='mansion4_cacodemon_arena')
room.place('cacodemon_appear0', 928, 600, name='mansion4_quiet_caco')
for x in (768, 1088):
    room.place('cacodemon_appear0', x, 600)
walker('imp', 1232, MIDDLE, height=14, facing=-1)
room.box('mansion4_mutant_arena', 1456, MIDDLE - 128, 64, 128, name='mansion4_mutant_arena')
walker('mutant_appear0', 1408, MIDDLE, height=18, facing=1)
walker('mutant_appear0', 1568, MIDDLE, height=18, facing=-1, name='mutant_appear0_2')
# The stretch that hides the chest: it comes out once these are gone.
walker('cultist2', 1840, 640, facing=-1)
walker('cultist1', 1900, 640, facing=-1)
room.place('cheshire', 1950, 600)
room.box('mansion4_hidden_chest', 2016, MIDDLE - 96, 32, 96, name='mansion4_hidden_chest')
room.place('bonus_chest_item_inactive', 1984, MIDDLE, layer='Bonuses', name='mansion4_chest9', spot_number=9)
gold(340, 592, 2)
gold(1064, 592, 2)
gold(1856, 576, 2)
gold(2080, MIDDLE - 16, 1)
for x in (260, 600, 1300, 2100):
    room.prop('bookshelf', x, MIDDLE)
room.prop('ladder_shelf', 1000, MIDDLE)   # the arena's shelves are the tall ones, with their ladders
room.prop('bookshelf', 1700, MIDDLE, flip=True)
room.prop('book_pile', 640, MIDDLE)
room.prop('candle', 1240, MIDDLE)
room.prop('armchair', 2056, MIDDLE, flip=True)
room.prop('reading_desk', 500, MIDDLE)
room.prop('armchair', 460, MIDDLE)
room.prop('globe', 820, MIDDLE)
room.prop('candle', 1150, MIDDLE)
room.prop('book_pile', 1640, MIDDLE)
room.prop('ladder_shelf', 1880, 640)

# ---- The lift arena at the foot of the shaft ---------------------------------------------------------------------
hall(2272, 512, 416, 224)
room.fill(2272, ARENA, 80, 32)            # the landings of the two lifts
room.fill(2608, ARENA, 80, 32)
room.ledge(2352, ARENA, 256)
room.ledge(2368, ARENA - 32, 224)
room.region(2256, 496, 448, 272, 'mansion_generator')
room.box('mansion4_shaft_arena', 2272, ARENA - 96, 208, 96, name='mansion4_shaft_arena')
room.place('cacodemon_appear1', 2480, 608)     # made a lightning elite by the room's code
room.place('monster_elevator', 2640, ARENA - 48, layer='Doors', name='mansion4_arena_lift')
room.prop('dynamo', 2560, 736)
room.prop('coil', 2660, ARENA)
room.prop('switchboard', 2480, 736)
room.prop('gauge', 2400, 600, layer='Decor')
for x in (2320, 2640):
    room.prop('pipe', x, 640, layer='Decor')
room.prop('cable', 2560, 600, layer='Decor')

# ---- The lifts --------------------------------------------------------------------------------------------------
room.door('mansion4_elevator1_2', 208, MIDDLE - 48, name='mansion4_elevator1_2')
room.door('mansion4_elevator2_2', 2128, MIDDLE - 48, name='mansion4_elevator2_2')
room.door('mansion4_elevator2_1', 2288, ARENA - 48, name='mansion4_elevator2_1')

room.doors(lock1, door1_2)
room.doors(lock2, door2_2)
room.doors(door3_1, door3_2)
room.dress()
