"""The Screening Chamber: the street over the town's old screening works, and the flooded works under it. The hero
comes up out of the sewers at the west end of the street. Sewer gates part the street into three stretches; two
of them are crossed over toxic pits on the works' grates, which a puzzle lever opens one after another, and a
passage of the works under the street joins the doors down. Three levers 3 stand about the works; the last one
broken raises the holy sword out of the pool in the screening hall. The serpent's bridge at the works' east end
leads over its grates to the door down into the final arena, a pit of scaffolding under the street's far end,
whose exit goes on towards the waterway.

Pinned by the level's script (keep them when moving anything):
- the street's view 0-272 and its three right bounds 1568, 3040 and 4496; the works' view 336-624 with its right
  bounds 416, 784, 1440 and 1840 by the door taken down; the arena's 2032-2640 x 320-704;
- each grate puzzle's box 256 wide over the street's feet line with its lever at x + 240, y + 16 (rising to y - 10)
  and its 28 and 24 grates at (x + 344, y - 24) and (x + 312, y - 24) plus the table's offsets, over a pit; the bridge's box 224 wide
  over the works' floor, its lever at x + 128 and its 5 grates at (x + 312 + 80 i, y - 8) over the water;
- the floor under the grate puzzles' boxes flat across the fight's view, no more than 80 px above the tentacles'
  tops; the serpent's water under the bridge's box;
- the final arena's box at x 2336 over its floor 608, with a floor under each of its 12 spawn points on both
  sides (the trench at +32, the scaffolds at -32 to -128), and its elite point 176 px over the floor, with the
  scaffold's crown under it within the elite's leap (nine rows of 16 px);
- no gorgon, cacodemon, tentacle or serpent placed anywhere: the puzzles count them over the whole room;
- a way back over the east pit and the serpent's water that needs no lever: the gantries up the far banks' ladders."""
from mkroom import Room
from mkroom.underground import RED, band, fixtures

W, H = 4496, 720
S = 224        # the street's feet line
U = 576        # the works' floor
Z = 608        # the final arena's floor
WATER = 596    # the serpent's water under the bridge

room = Room('room_street6', W, H, theme='town_street')
room.region(0, 320, 2032, H - 320, 'town_sewer')       # the screening works under the street
room.region(2032, 288, 608, H - 288, 'town_subway')    # the arena's pit of scaffolding
room.place('street6_bg_parallax1', 0, 40, layer='Parallax', name='street6_bg')

# ---- areas: the views the doors and zones keep to -------------------------------------------------------------
start = room.area('start', 0, 0, 1568, 272)
street_mid = room.area('street_mid', 0, 0, 3040, 272)
street_all = room.area('street_all', 0, 0, 4496, 272)
works1 = room.area('works1', 32, 336, 416, 624)
works2 = room.area('works2', 32, 336, 784, 624)
works3 = room.area('works3', 32, 336, 1440, 624)
works4 = room.area('works4', 32, 336, 1840, 624)
arena = room.area('arena', 2032, 320, 2640, 704)
# Not a door's view: the street's height while a grate puzzle's guards are fought, and the arena's while it pans.
street_fight = room.area('street_fight', 0, 48, 4496, 272)
arena_pan = room.area('arena_pan', 2032, 416, 2640, 640)
room.bounds(start)

room.fill(0, 0, W, H)
room.carve(16, 0, W - 32, S)                            # the street's air
room.carve(32, 336, 1808, U - 336)                      # the works
room.carve(2032, 320, 608, Z - 320)                     # the arena
room.wall_behind(32, 336, 1808, U - 336)                # the works' brick, behind every hall
room.wall_behind(2032, 320, 608, Z - 320)

# ---- the street: the west stretch ------------------------------------------------------------------------------
room.place('game_controller', 32, 32, layer='Players')
room.place('player_position', 64, S - 16, facing=1)
room.prop('outfall', 40, S - 40, layer='Decor', theme='town_waterway')          # the manhole the hero climbed out of
for x, kind, look in ((150, 'brick_house', 0), (300, 'timber_house', 1), (470, 'brick_house', 1),
                      (640, 'timber_house', 0), (820, 'brick_house', 0), (1000, 'timber_house', 1),
                      (1330, 'brick_house', 1), (1480, 'timber_house', 0)):
    room.prop(kind, x, S, frame=look, layer='Decor')
room.prop('shop_sign', 520, S - 100, frame=1, layer='Decor')
room.prop('awning', 820, S - 62, layer='Decor')
room.prop('flood_line', 300, S - 36, layer='Decor')
room.prop('balcony', 1000, S - 64, layer='Decor')
for x in (230, 720, 1250):
    room.prop('street_lamp', x, S)
for x, kind in ((120, 'puddle'), (410, 'bins'), (580, 'crates'), (900, 'puddle'), (1180, 'fence'), (1420, 'bins')):
    room.prop(kind, x, S)
room.ledge(560, 160, 64)                                # a shop's awning, with points on it
room.place('bonus_score_09', 576, 144, layer='Bonuses')
room.place('bonus_score_09', 600, 144, layer='Bonuses')
room.door('street6_door1_1', 1104, S - 48, name='street6_door1_1')
room.place('street_sewer_gate1', 1540, S - 16, layer='Doors', name='street6_gate_west')
room.crowd(S, 200, 1000, ['cultist1', 'imp', 'cultist2', 'imp', 'cultist1'], clear_of=(64,))
room.stand('rat', 1300, S, name='street6_rat1', facing=-1)
room.stand('rat', 1380, S, name='street6_rat2', facing=-1)

# ---- the street: the middle stretch and the first grate puzzle ---------------------------------------------------
room.door('street6_door2_1', 1600, S - 48, name='street6_door2_1')
room.box('street6_gate_zone', 1568, S - 48, 112, 48, name='street6_event1')
for x, kind, look in ((1760, 'brick_house', 0), (1920, 'timber_house', 0), (2060, 'brick_house', 1)):
    room.prop(kind, x, S, frame=look, layer='Decor')
room.prop('street_lamp', 1700, S)
room.prop('puddle', 1880, S)
PUZZLE1_X, PUZZLE1_Y = 1840, S - 48
room.box('street6_grate_puzzle', PUZZLE1_X, PUZZLE1_Y, 256, 48)
room.fill(PUZZLE1_X + 224, PUZZLE1_Y + 32, 32, 16)      # the lever's pedestal
GRATES1 = ((0, 0), (64, 0), (64, -32), (0, -32), (0, -64), (-64, -64), (64, -64), (144, -64), (208, 0), (144, 0),
           (272, 0), (272, 32), (352, 32), (432, 32), (432, 0), (432, -32), (352, -32), (352, -64), (352, -96),
           (432, -64), (512, -32), (592, -32), (592, 16), (672, 16), (672, -32), (768, -32), (768, -64), (672, -80))
PIT1_L, PIT1_R = 2176, 2976


def grates(x0, y0, table, coins=()):
    """The grates at their table points, and coins over those of the rows in `coins`, for the crossing."""
    for k, (dx, dy) in enumerate(table):
        room.place('street_temp_platform2', x0 + dx, y0 + dy, layer='Walls')
        if k in coins:
            room.place('bonus_score_09', x0 + dx + 8, y0 + dy - 16, layer='Bonuses')


def toxic_pit(left, right, name):
    """A pit in the street down to the works' roof, toxic at its foot: a hero who falls in is hurt and set back on
    the floor he last stood on, before he can reach the pit's own floor, deep under the acid."""
    room.carve(left, S, right - left, 80)
    room.place('toxic_acid', left, S + 32, layer='Aftereffects', scale=((right - left) // 16, 1), name=name)
    # The screening hall over it: a roofless brick shed, its machinery on the back wall, chains from its beams.
    room.region(left, 48, right - left, S + 80 - 48, 'town_sewer')
    room.wall_behind(left, 64, right - left, S + 80 - 64)
    for k, x in enumerate(range(left + 48, right - 48, 96)):
        kind = ('pipes', 'cage_lamp', 'valve', 'grate', 'pipes', 'light_shaft', 'outflow')[k % 7]
        room.prop(kind, x, {'pipes': 120 + 24 * (k % 3), 'cage_lamp': 100, 'valve': 150, 'grate': S,
                            'light_shaft': 64, 'outflow': 170}[kind], layer='Decor')
    for x in range(left + 96, right - 64, 192):
        room.prop('chains', x, 64, layer='Decor', theme='town_waterway')


grates(PUZZLE1_X + 344, PUZZLE1_Y - 24, GRATES1, coins=(2, 7, 11, 13, 18, 21, 23, 27))
toxic_pit(PIT1_L, PIT1_R, 'street6_pit_west')
room.ledge(2128, 192, 48)                               # the screening rail up onto the first grate
for x, y in ((2300, 40), (2620, 60), (2860, 40)):
    room.place('ghost_eyemouth_spawner', x, y, layer='Monsters')
for x, y in ((2460, 48), (2760, 24)):
    room.place('ghost_ghost_spawner', x, y, layer='Monsters')
room.crowd(S, 1700, 1820, ['cultist2', 'imp'])
room.box('street6_gate_zone', 2976, S - 48, 32, 48, name='street6_event2')
room.place('street_sewer_gate1', 3020, S - 16, layer='Doors', name='street6_gate_east')

# ---- the street: the east stretch and the second grate puzzle ---------------------------------------------------
room.door('street6_door3_1', 3072, S - 48, name='street6_door3_1')
for x, kind, look in ((3160, 'timber_house', 1), (3300, 'brick_house', 0), (3440, 'timber_house', 0)):
    room.prop(kind, x, S, frame=look, layer='Decor')
room.prop('shop_sign', 3300, S - 100, frame=3, layer='Decor')
room.prop('street_lamp', 3230, S)
room.prop('crates', 3380, S)
PUZZLE2_X, PUZZLE2_Y = 3232, S - 48
room.box('street6_grate_puzzle_east', PUZZLE2_X, PUZZLE2_Y, 256, 48)
room.fill(PUZZLE2_X + 224, PUZZLE2_Y + 32, 32, 16)
GRATES2 = ((0, 0), (80, 0), (160, 0), (160, -32), (240, 0), (240, -64), (240, -32), (320, -32), (400, 32), (480, 32),
           (560, 32), (560, 0), (480, -32), (400, 0), (400, -32), (480, -64), (560, -32), (640, 32), (560, -96),
           (720, 32), (640, -32), (720, 0), (720, -32), (720, -64))
PIT2_L, PIT2_R = 3536, 4288
grates(PUZZLE2_X + 312, PUZZLE2_Y - 24, GRATES2, coins=(3, 5, 9, 12, 15, 18, 20, 23))
toxic_pit(PIT2_L, PIT2_R, 'street6_pit_east')
room.ledge(3504, 192, 32)
for x, y in ((3700, 40), (4000, 32), (4200, 56)):
    room.place('ghost_eyemouth_spawner', x, y, layer='Monsters')
for x, y in ((3860, 24), (4120, 40)):
    room.place('ghost_ghost_spawner', x, y, layer='Monsters')
room.crowd(S, 3120, 3220, ['imp', 'cultist1'])
# the gantry back over the pit from the far bank, up its ladder
room.ladder(4304, 48, S)
room.ledge(PIT2_L, 48, 4080 - PIT2_L)                   # broken over the highest grate, which needs the headroom
room.ledge(4144, 48, 4304 - 4144)
# the far bank: the door down to the bridge and the door down into the arena
room.door('street6_door4_1', 4320, S - 48, name='street6_door4_1')
room.door('street6_door5_1', 4432, S - 48, name='street6_door5_1')
room.ledge(4368, 160, 48)
room.place('bonus_score_09', 4384, 144, layer='Bonuses')
room.prop('street_lamp', 4416, S)
room.prop('brick_house', 4400, S, frame=1, layer='Decor')

# ---- the works under the street ----------------------------------------------------------------------------------
room.door('street6_door1_2', 48, U - 48, name='street6_door1_2')
for x in (40, 368, 720, 880, 1200, 1600, 1760):
    room.prop('rib', x, U, layer='Decor')
for x in (160, 500, 940, 1300, 1680):
    room.prop('cage_lamp', x, 336 + 36, layer='Decor')
for x, kind, y in ((260, 'pipes', 380), (330, 'valve', 470), (640, 'pipes', 400), (210, 'grate', U),
                   (1000, 'valve', 450), (860, 'pipes', 420), (1450, 'pipes', 380), (1240, 'grate', U),
                   (1700, 'valve', 430), (540, 'outflow', 460)):
    room.prop(kind, x, y, layer='Decor')
room.prop('sludge', 150, U)
room.prop('slime', 600, 336)
room.prop('slime', 1060, 336)
room.place('street6_lever1', 288, U - 24, layer='Breakables', name='street6_lever1')
room.fill(272, U - 16, 32, 16)
# the duct into the second hall, behind the lever's gate
room.fill(400, 336, 48, 528 - 336)
room.place('street_sewer_gate1', 420, 528, layer='Doors', name='street6_gate_works')
room.box('street6_camera_change_main', 448, 336, 16, U - 336, name='street6_camera_change_main')
room.crowd(U, 120, 240, ['cultist2'])
# the second hall: a pool, the first lever 3, the door up past the west gate
room.carve(496, U, 144, 32)
room.place('water2', 496, U + 8, layer='Aftereffects', scale=(9, 1), name='street6_pool_west')
room.ledge(528, 528, 80)
for x in (536, 600):
    room.place('bonus_score_09', x, 512, layer='Bonuses')
room.place('street6_lever3', 568, 520, layer='Breakables', name='street6_lever3_hall')
room.door('street6_door2_2', 720, U - 48, name='street6_door2_2')
room.crowd(U, 660, 700, ['imp'])
room.fill(784, 336, 16, U - 336)                        # the screening hall's west wall
# the screening hall: the holy sword's pool, lever 3, the door up to the east stretch
room.wall_behind(800, 352, 304, 224)
room.carve(880, U, 128, 32)
room.place('water2', 880, U + 8, layer='Aftereffects', scale=(8, 1), name='street6_screening_pool')
room.prop('light_shaft', 944, 336, layer='Decor')
room.ledge(816, 512, 48)
room.place('bonus_score_09', 960, 544, layer='Bonuses')
room.place('street6_lever3', 840, 504, layer='Breakables', name='street6_lever3_screening')
room.door('street6_door3_2', 1040, U - 48, name='street6_door3_2')
room.fill(1104, 336, 16, U - 336)                       # its east wall
# the serpent's bridge: the deck over the water, its grates on to the door down to the arena
BRIDGE_X, BRIDGE_Y = 1136, U - 32
room.door('street6_door4_2', 1120, U - 48, name='street6_door4_2')
room.carve(1120, U, 720, 112)
room.wall_behind(1120, U, 720, 112)
room.fill(1120, U, BRIDGE_X + 288 - 1120, 16)           # the deck
for px in (1184, 1312):
    room.fill(px, U + 16, 32, 96)                       # its piers
room.fill(1776, U, 64, 112)                             # the far bank
room.place('water2', 1120, WATER, layer='Aftereffects', scale=(41, 1), name='street6_serpent_water')
room.place('water_reflection_dark', 1120, WATER, layer='Reflection', scale=(41, 3), name='street6_serpent_glass')
room.box('retract_plane', 1424, 672, 352, 16, name='street6_rescue_bridge')
room.box('street6_serpent_bridge', BRIDGE_X, BRIDGE_Y, 224, 32)
grates(BRIDGE_X + 312, BRIDGE_Y - 8, ((0, 0), (80, 0), (160, 0), (240, 0), (320, 0)), coins=(1, 2, 3))
room.place('ghost_eyemouth_spawner', 1560, 420, layer='Monsters')
room.place('ghost_ghost_spawner', 1700, 440, layer='Monsters')
room.prop('outflow', 1500, 440, layer='Decor')
room.prop('weed', 1600, WATER + 20, theme='town_waterway')
# the far bank: the last lever 3, the silver, and the spring the holy sword rises from
room.place('street6_lever3', 1824, U - 40, layer='Breakables', name='street6_lever3_bridge')
room.fill(1808, U - 32, 32, 32)
# the gantry back over the water to the deck, up the bank's ladder: the grates only lead out
room.ladder(1792, 464, U)
room.ledge(1424, 464, 368)
room.place('bonus_silver_2', 1744, 448, layer='Bonuses', name='street6_silver27', spot_number=27)
room.box('street6_sword_spring', 1784, U - 32, 16, 32, name='street6_event6')
room.prop('spring', 1792, U, layer='Water_Tiles_3')     # its pool, drained as the sword comes up
room.prop('light_shaft', 1792, 336, layer='Decor')

# ---- the final arena: a pit of scaffolding under the street's far end ------------------------------------------
ARENA_X = 2336
room.box('street6_final_arena', ARENA_X, Z - 64, 16, 64)
for side in (1, -1):
    def span(a, b):
        return (ARENA_X + a, b - a) if side > 0 else (ARENA_X - b, b - a)
    x, w = span(64, 176)
    room.carve(x, Z, w, 32)                             # the trench: spawn point 1 and the low vipers
    room.wall_behind(x, Z, w, 32)
    room.ledge(x, Z, w)                                 # its grating: spawn points 2 and 3
    for a, b, dy in ((192, 224, -32), (48, 80, -64), (128, 160, -64), (224, 256, -64), (80, 112, -96),
                     (224, 272, -96), (96, 128, -128), (208, 240, -128)):
        x, w = span(a, b)
        room.ledge(x, Z + dy, w)
# the scaffold's crown under the elite point, where the elite's leap out of its marker comes down: the floor is
# further below than that leap reaches
room.ledge(ARENA_X - 48, Z - 96, 96)
room.door('street6_door5_2', 2048, Z - 48, name='street6_door5_2', open=False)
room.door('street_door_exit', 2592, Z - 48, name='street_door_exit', open=False)
for x in (2048, 2208, 2464, 2624):
    room.prop('pillar', x, Z, layer='Decor', theme='town_subway')
room.prop('platform_lamp', 2180, 320, layer='Decor', theme='town_subway')
room.prop('platform_lamp', 2500, 320, layer='Decor', theme='town_subway')
room.prop('clock', 2336, 360, layer='Decor', theme='town_subway')

# ---- the final arena's own: the old line's platform walls in their red, its tunnel mouth behind the scaffolds,
# the gantries the scaffolding hangs from, work lamps over each tier and the street's grey light down the middle
band(room, 2032, 2640, Z, RED)
fixtures(room, Z, 320, ('tunnel_mouth', ARENA_X), ('gantry', 2176), ('gantry', 2496), ('light_shaft', ARENA_X - 56),
         ('flood_lamp', 2120), ('flood_lamp', 2560), ('chains', 2250), ('chains', 2420), ('route_map', 2140),
         ('poster', 2528, 1), ('signal_lamp', 2080), ('signal_lamp', 2580), ('warning_strip', 2200),
         ('warning_strip', 2472))

room.pair_doors()

# The street's brazier, where the run comes in: a restart after a death sets the hero down here.
room.place('checkpoint_inactive1', 64, S - 32, name='street6_checkpoint', layer='Triggers')
