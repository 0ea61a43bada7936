"""The park before the creature's bandstand: a moonlit walk along the railings at the top, and below it two
tiers of gardens joined by one-way gates in the hedges, each gate bringing the hero out at its own spot.

The hero walks the upper path east to gate 1, which lets him down into the west garden. There a leaf pile
stirs as he passes and rustles off to gate 2, and the fog over that gate lifts. Gate 2 leads on into the
rose garden, where the pile shows which of gates 3 and 4 is the true one (they may have traded places):
gate 3 drops into the south lawn, whose gate 5 leads to the bandstand's lawn; gate 4 to the sunken walk, whose
gate 1 climbs back to the west garden. On the bandstand's lawn the creature peers from the leaves over the
way out; once it has seen the hero close by, it ducks away and lifts the fog there.

The rose garden also holds the four ghost lamps and, under the fog at its east end, the hidden way to the
elite's park, which only the ritual opens.

Bounds the code relies on (room pixels):
- the areas below are the gates' views, the upper path is the view at the start;
- the rose garden holds every lamp socket, the ritual's marker, the hidden exit and its fog on one floor, so
  that from each lamp the hidden exit is reached without gates 3 and 4;
- no lamp stands in a gate's doorway, wherever the swap puts the gates: Up at a lamp lights it, and never takes
  the hero out through the gate beside it;
- the trigger boxes of the leaf pile and the door swap reach 48 px under the floor they stand on: their piles
  are made 48 px above the box's bottom, on that floor;
- the glimpse stands 32 px above the way out's fog, its feet on the floor's line, in the view of the lawn, with
  the floor running 96 px west of it: the hero comes within its 88 px and stands there."""
from mkroom import Room

W, H = 1712, 736
TOP_FLOOR, MID_FLOOR, LOW_FLOOR = 208, 448, 704

room = Room('room_creature_intro', W, H, theme='town_park')

# ---- areas: the views the gates keep to -------------------------------------------------------------------------
upper_path = room.area('upper_path', 0, 0, W, 224)
west_garden = room.area('west_garden', 0, 256, 592, 496)
rose_garden = room.area('rose_garden', 656, 256, 1424, 496)
south_lawn = room.area('south_lawn', 0, 512, 672, H)
sunken_walk = room.area('sunken_walk', 704, 512, 1248, H)
bandstand_lawn = room.area('bandstand_lawn', 1280, 512, W, H)
room.bounds(upper_path)

room.place('park_parallax', 0, 192, layer='Parallax', x_max=W)

room.fill(0, 0, W, H)
room.carve(16, 16, W - 32, TOP_FLOOR - 16)
room.carve(16, 272, 576 - 16, MID_FLOOR - 272)
room.carve(672, 272, 1408 - 672, MID_FLOOR - 272)
room.carve(16, 528, 656 - 16, LOW_FLOOR - 528)
room.carve(720, 528, 1232 - 720, LOW_FLOOR - 528)
room.carve(1296, 528, 1696 - 1296, LOW_FLOOR - 528)

# ---- the upper path (the start) ---------------------------------------------------------------------------------
room.place('game_controller', 32, 32, layer='Players')
room.place('player_position', 64, TOP_FLOOR - 16, facing=1)
room.ledge(880, 160, 96)                            # the old bandstand's boards, with the first silver on them
room.place('bonus_silver_2', 928, 144, layer='Bonuses', name='creature_intro_silver10', spot_number=10)
room.place('street_balloon', 560, TOP_FLOOR - 60, layer='Monsters')
room.box('park_balloon_reset', 400, 16, 32, TOP_FLOOR - 16)
room.door('streetc_door1', 1600, TOP_FLOOR - 48, name='streetc_door1_top')

# ---- the west garden ---------------------------------------------------------------------------------------------
room.box('park_leaf_guide', 240, 352, 64, MID_FLOOR + 48 - 352)
room.door('streetc_door2', 480, MID_FLOOR - 48)
room.place('street_fog_door', 496, MID_FLOOR, layer='Fog_Doors')

# ---- the rose garden: gates 3 and 4, the lamps and the hidden way ----------------------------------------------
room.box('park_door_swap', 1008, 352, 64, MID_FLOOR + 48 - 352)
room.door('streetc_door3', 800, MID_FLOOR - 48)
room.door('streetc_door4', 1248, MID_FLOOR - 48)
for x in (720, 912, 1120, 1312):
    room.place('street_ghost_lamp', x, MID_FLOOR - 24, layer='Breakables')
room.door('door_exit1', 1360, MID_FLOOR - 48, name='creature_intro_exit_elite')
room.place('street_fog_door', 1376, MID_FLOOR, layer='Fog_Doors', name='creature_intro_fog_elite')
room.place('park_lamp_ritual', 1344, MID_FLOOR - 16, layer='Triggers')
# What the ritual shows: thorn trees grown up about the hidden way.
room.prop('bare_tree', 1330, MID_FLOOR, layer='Fog_Tiles_2')
room.prop('bare_tree', 1404, MID_FLOOR, flip=True, layer='Fog_Tiles_2')

# ---- the south lawn, the sunken walk and the bandstand's lawn ---------------------------------------------------
room.door('streetc_door5', 576, LOW_FLOOR - 48)
room.door('streetc_door1', 1168, LOW_FLOOR - 48, name='streetc_door1_back')
room.place('bonus_silver_2', 960, LOW_FLOOR - 16, layer='Bonuses', name='creature_intro_silver11', spot_number=11)
room.door('creature_intro_door_exit', 1632, LOW_FLOOR - 48)
room.place('street_fog_door', 1648, LOW_FLOOR, layer='Fog_Doors')
room.place('creature_peek', 1648, LOW_FLOOR - 32, layer='Monsters')

for x, feet in ((120, TOP_FLOOR), (700, TOP_FLOOR), (1420, TOP_FLOOR), (360, MID_FLOOR), (1200, MID_FLOOR),
                (300, LOW_FLOOR), (1000, LOW_FLOOR), (1440, LOW_FLOOR), (1560, LOW_FLOOR)):
    room.place('park_leaves1', x, feet, layer='Leaves')

room.dress()
# The upper path along the railings, the gardens' hedges, lamps and benches, and the bandstand at the last.
room.prop('railing', 200, TOP_FLOOR, layer='Decor')
room.prop('bare_tree', 300, TOP_FLOOR, layer='Decor')
room.prop('park_lamp', 480, TOP_FLOOR, layer='Decor')
room.prop('bench', 640, TOP_FLOOR, layer='Decor')
room.prop('hedge', 780, TOP_FLOOR, layer='Decor')
room.prop('park_lamp', 1100, TOP_FLOOR, layer='Decor')
room.prop('railing', 1240, TOP_FLOOR, layer='Decor')
room.prop('urn', 1360, TOP_FLOOR, layer='Decor')
room.prop('bare_tree', 1500, TOP_FLOOR, flip=True, layer='Decor')
room.prop('hedge', 80, MID_FLOOR, layer='Decor')
room.prop('bench', 300, MID_FLOOR, layer='Decor')
room.prop('bare_tree', 420, MID_FLOOR, layer='Decor')
room.prop('railing', 720, MID_FLOOR, layer='Decor')
room.prop('urn', 960, MID_FLOOR, layer='Decor')
room.prop('hedge', 1040, MID_FLOOR, layer='Decor')
room.prop('urn', 1180, MID_FLOOR, layer='Decor')
room.prop('bare_tree', 120, LOW_FLOOR, layer='Decor')
room.prop('park_lamp', 400, LOW_FLOOR, layer='Decor')
room.prop('hedge', 820, LOW_FLOOR, layer='Decor')
room.prop('bench', 1080, LOW_FLOOR, layer='Decor')
room.prop('bandstand', 1480, LOW_FLOOR, layer='Decor')
room.prop('leaves', 1380, LOW_FLOOR)
