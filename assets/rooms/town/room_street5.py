"""The Sewers: a maze of brick vaults, sluices and green water under the drowned town, and under them a pocket
of hell. The hero climbs down the sewer mouth from the street, where a sluice lever wakes the chamber east of
it; won, its gates lift on to the upper east sewer and the sluice master's lever, which opens the shut gates and
the back-wall gate over the door to the west sewer. The west sewer's great hall holds the toggle lever, the
drawn-up ladder and the drain valve: turned, the valve runs the flooded passage dry, opens door 11_2 to the cells
and lays open the drained culvert under the hall. The cells lead to the deep hall, with its candle niche above
and the tentacle cistern below; past the cistern the pit under the deep hall holds the sealed orb, whose portal
leads into the walled-off hell, and the way on. Off the way: the street over the sewers (door 1), the cistern
east (doors 2 and 3, into the west sewer's hole arena), the sluices (doors 4 and 5), the outfall (doors 8 and 9).

Pinned by the level's logic (keep them when moving anything):
- the areas below are the doors' views; the start is the sewer mouth 2704-3712 x 80-1008;
- door 1_2 stands in a stairwell 32 px under the street's pavement and 16 px right of where the hero comes up;
  door 1_1 on a ledge 48 px over the mouth's floor, where the hero comes down;
- lever 5 inside the lever arena's box (3664-3712 over the floor 976); the arena's gates at x 4064 on the box's
  top line moved up 48 and 144, its rat holes at the box's x + 256 and + 320, the chamber 3712-4064 in its view
  3696-4080; the narrow gate at 3712 on the mouth's view edge, which lever 5's first pull lifts;
- the back-wall gates nearest (4832, 1568) and (2080, 704): over door 11_1 and over door 6_1;
- the hole arena's box at 432-464 over the west end's floor 1280, its holes at x_mid 464 + -56, -104, -168, -216
  (the middle ones 32 px up), the back-wall gate over door 3_2 32 px left of it, its gate at 704;
- the candle niche's box over the deep hall's upper floor 1472, its five red candles and its dormant chest (item
  chest 6) in it, the sump under it (y_min 1504);
- the tentacle cistern's box 3200-3552 over the lower floor 1872, its gates at 3184 and 3568, shallow water over
  its whole floor (the tentacles rise where it lies): no floor in its view more than 32 px over the lower floor;
- the drain valve by the flooded pit (1168-1328) with its water, reflection, water hazard and rescue plane, and
  the second pool in front of door 11_2; zone 8 over the drained pit's shaft, zone 9 under it; the pit parts the
  great hall until it is drained (then its ladders lead down one side and up the other), its lever on the east;
- the hell area 5632-6016 x 2048-2272, its bowls at (5728, 2160), (5770, 2140), (5878, 2140), (5920, 2160),
  walled off all round, door 12_2 in a cell of its own in the same box.
"""
from mkroom import Room
from mkroom.underground import fixtures

W, H = 6912, 2400
room = Room('room_street5', W, H, theme='town_sewer')

# ---- areas: the views the doors and zones keep to -------------------------------------------------------------
mouth = room.area('start', 2704, 80, 3712, 1008)
mouth_wide = room.area('mouth_wide', 2704, 80, 4080, 1008)     # the mouth with the lever chamber opened
street = room.area('street', 5632, 1696, 6528, 1920)
cistern = room.area('cistern', 6128, 1312, 6816, 1568)
west = room.area('west', 64, 48, 2480, 1312)
west_low = room.area('west_low', 64, 48, 2192, 1232)
west_east = room.area('west_east', 688, 48, 2480, 1312)
upper_east = room.area('upper_east', 3936, 64, 6416, 928)
deep_hall = room.area('deep_hall', 2624, 1056, 4720, 1904)
outfall = room.area('outfall', 5840, 1040, 6784, 1264)
cells = room.area('cells', 4768, 1360, 5536, 1728)
pit = room.area('pit', 4160, 1840, 5488, 2352)
hell = room.area('hell', 5632, 2048, 6016, 2272)
sluices = room.area('sluices', 4736, 976, 5792, 1312)
room.bounds(mouth)

room.fill(0, 0, W, H)
room.region(5632, 1648, 896, 288, 'town_street')
room.region(6128, 1296, 704, 288, 'town_waterway')
room.region(4736, 960, 1056, 368, 'town_waterway')

# The street over the sewers: the town's night, with the warehouses of the outfall's quay for its far row.
room.place('streets_bg_parallax1', 5632, 1760, layer='Parallax', name='street5_bg')

SILVER = []


def silver(n, x, y, kind='bonus_silver_1'):
    room.place(kind, x, y, layer='Bonuses', name=f'street5_silver{n}', spot_number=n)
    SILVER.append(n)


def gold(x, feet, n=3, kind='bonus_score_09'):
    for i in range(n):
        room.place(kind, x + 20 * i, feet - 16, layer='Bonuses')


VENTS = []


def vent(x, floor):
    VENTS.append((x, floor))
    room.place('street_toxic_grate_v', x, floor - 2, layer='Triggers', name=f'street5_vent{len(VENTS)}')


RATS = {1: 0, 2: 0}
TOUGH = {1: 9, 2: 2}   # how many of each tougher kind the room's presets make


def rat(x, feet, kind=0, facing=-1):
    """A rat; kinds 1 and 2 are the tougher ones, named for the room's presets."""
    if kind and RATS[kind] < TOUGH[kind]:
        RATS[kind] += 1
        room.stand('rat', x, feet, name=f'street5_rat_tough{kind}_{RATS[kind]}', facing=facing)
    else:
        room.stand('rat', x, feet, facing=facing)


SHUT = []


def shut(cls, x, y, name=None, **options):
    """A closable that the room starts shut: a gate, or a back-wall gate over a door (one with a preset of its own
    is named)."""
    SHUT.append(cls)
    kind = 'back' if cls == 'street_sewer_gate_bg' else 'gate'
    n = sum(1 for c in SHUT if (c == 'street_sewer_gate_bg') == (kind == 'back') and c != 'named')
    if name:
        SHUT[-1] = 'named'
    room.place(cls, x, y, layer='Doors', name=name or f'street5_shut_{kind}{n}', **options)


def lamp(x, ceiling):
    """A caged lamp under a tunnel's crown: it stands on its bracket, so it hangs its own height down."""
    room.prop('cage_lamp', x, ceiling + 36, layer='Decor')


def vault(floor, ceiling, ribs, lamps):
    """A tunnel's bays: the ribs of its vault standing on its floor, caged lamps hung under its crown."""
    for x in ribs:
        room.prop('rib', x, floor, layer='Decor')
    for x in lamps:
        lamp(x, ceiling)


# ---- the sewer mouth: the start, and the shaft down from the street's grate -----------------------------------
MOUTH = 976
room.carve(2720, 96, 992, MOUTH - 96)
room.fill(2720, 256, 160, 16)                                # the landing under the street's grate
room.place('player_position', 2768, 240, facing=1)
room.place('game_controller', 2800, 200)
room.box('event_retreat', 2720, 192, 32, 64, name='street5_start_retreat')
room.place('street_mid_starter2', 2800, 240)
# Start point 2's marker where every way into the sewers arrives, beside the retreat, not in it.
room.box('event_mission_midpoint1', 2752, 192, 32, 64, point=1)
room.prop('light_shaft', 2792, 96, layer='Decor')
room.prop('grate', 2792, 112, layer='Decor')
for x, y, w in ((2912, 336, 96), (3056, 416, 96), (2912, 512, 96), (3104, 592, 112), (3280, 672, 96),
                (3456, 752, 96), (3216, 848, 96), (3568, 928, 64)):
    room.ledge(x, y, w)
room.ladder(2880, 256, MOUTH)
# The brazier on the landing: a restart after a death sets the hero down where the run came in, out of
# reach of the mouth's walkers.
room.place('checkpoint_inactive1', 2768, 224, name='street5_checkpoint', layer='Triggers')
room.door('street5_door1_1', 3584, 880, name='street5_door1_1')  # on its ledge; the way back comes down under it
room.door('street5_door2_1', 2736, MOUTH - 48, name='street5_door2_1')
shut('street_sewer_gate_bg', 2752, MOUTH)
for x in (2736, 3008, 3312, 3632):
    room.prop('rib', x, MOUTH, layer='Decor')
for x, y in ((2960, 300), (3200, 380), (3400, 560), (2980, 760)):
    room.prop('pipes', x, y, layer='Decor')
room.prop('outflow', 3300, 470, layer='Decor')
room.prop('valve', 3520, 700, layer='Decor')
for x in (3000, 3360):
    lamp(x, 96)
room.prop('slime', 3150, 96)
room.prop('sludge', 3200, MOUTH)
room.prop('sludge', 3460, MOUTH)
silver(19, 3320, 656)
gold(3120, 592)
gold(2930, 336, 2)
rat(2960, MOUTH, 1)
rat(3420, MOUTH, 0, facing=1)
room.stand('cultist1', 3300, 672, facing=-1)
room.stand('imp', 3500, 752, facing=-1)
vent(3250, MOUTH)

# The chamber east of the mouth, behind its narrow gate: the lever arena.
room.carve(3712, 720, 352, MOUTH - 720)
# A sluice gate that sinks into the floor: its block is the tunnel's height, and no wider than itself.
shut('street_sewer_gate2', 3712, MOUTH - 80, name='street5_chamber_gate', scale=(1, -1),
     wall_y_shift=0, wall_x_scale=1, wall_y_scale=5)
room.place('street5_lever5', 3680, 944, layer='Breakables', name='street5_lever5')
room.box('street5_lever_arena', 3664, 912, 48, 64, name='street5_lever_arena')
room.ledge(3792, 928, 64)                                    # a step under its hive, for those who strike close
for x in (3920, 3984):
    room.prop('outflow', x, MOUTH - 8, layer='Decor')             # the rat holes
room.prop('rib', 3760, MOUTH, layer='Decor')
lamp(3880, 720)
# Its two ways east, one over the other, each behind a gate the arena lifts for good.
room.carve(4064, 736, 256, 96)
room.carve(4064, 848, 224, 80)
room.carve(4272, 832, 16, 16)
room.ladder(4272, 832, 928)
shut('street_sewer_gate1', 4064, 912)
shut('street_sewer_gate1', 4064, 816)
room.box('street5_camera_lever_chamber', 3392, 720, 672, 256, name='street5_camera_lever_chamber')
room.box('street5_camera_upper_east', 4240, 736, 16, 192, name='street5_camera_upper_east')

# ---- the upper east sewer: the sluice master, then the long tunnel to door 6_2 ---------------------------------
UPPER = 832
room.carve(4320, 560, 2080, UPPER - 560)
room.carve(4320, 320, 480, 240)
room.ledge(4464, 736, 64)
room.ledge(4560, 688, 64)                                    # the brackets a leap apart, up to spot 20
room.ledge(4640, 640, 80)
room.place('street5_lever2', 4400, 808, layer='Breakables', name='street5_lever2')
room.place('platform_moving', 4368, 784, layer='Walls', scale=(3, 1))   # a catwalk step the sluice master slides aside
shut('street_sewer_gate1', 4624, UPPER - 16)
room.carve(5200, UPPER, 160, 48)                             # a sump across the tunnel
room.place('water2', 5200, UPPER + 8, layer='Aftereffects', scale=(10, 1))
room.ledge(5232, 784, 96)
vault(UPPER, 560, ribs=(4352, 4760, 5100, 5480, 5860, 6240), lamps=(4420, 4980, 5620, 6100))
room.prop('light_shaft', 4640, 320, layer='Decor')
room.prop('pipes', 5000, 620, layer='Decor')
room.prop('pipes', 5760, 640, layer='Decor')
room.prop('outflow', 5400, 700, layer='Decor')
room.prop('slime', 5560, 560)
room.prop('sludge', 4900, UPPER)
room.prop('sludge', 6000, UPPER)
room.place('bonus_chest_item_closed', 6160, UPPER - 16, layer='Bonuses', name='street5_chest7', spot_number=7)
silver(20, 4664, 624)
gold(5240, 784)
room.door('street5_door6_2', 6336, UPPER - 48, name='street5_door6_2')
for x in (4400, 4900, 5500, 5800, 5980, 6280):
    vent(x, UPPER)
rat(5000, UPPER, 1)
rat(5700, UPPER, 2)
rat(6050, UPPER, 0)
room.crowd(UPPER, 4800, 5180, ['cultist1', 'imp', 'cultist2', 'rat'])
room.crowd(UPPER, 5380, 6300, ['cultist2', 'imp', 'viper', 'cultist1', 'rat', 'imp', 'cultist1'], clear_of=(6344,))
room.crowd(688, 4570, 4620, ['imp'])

# ---- the west sewer --------------------------------------------------------------------------------------------
HALL = 1280          # the great hall's floor, west of its raised east half
RAISED = 1200        # the raised east half, where the sluices' doors are
room.carve(704, 576, 1760, HALL - 576)
room.fill(1456, RAISED, 1008, HALL - RAISED)
room.ledge(1392, 1248, 64)
room.carve(1072, 96, 592, 480)                               # the upper vault over the hall's west half
# From the ladder's head a stair of ledges climbs west to spot 21.
for x, y, w in ((1088, 464, 128), (1296, 384, 128), (1440, 432, 112), (1152, 336, 112), (1552, 480, 96)):
    room.ledge(x, y, w)
room.ladder(1600, 480, RAISED)
room.box('street5_camera_change3', 1072, 560, 592, 16, name='street5_camera_change3')
room.box('street5_camera_change7', 1696, 576, 16, RAISED - 576, name='street5_camera_change7')
room.box('street5_camera_change4', 1456, 1104, 16, 96, name='street5_camera_change4')
room.box('street5_camera_change5', 2176, 1104, 16, 96, name='street5_camera_change5')
room.place('street5_lever1', 1000, 1232, layer='Breakables', name='street5_lever1')
# The east end beyond the narrow gate, and the shelf of door 6_1 with the drawn-up ladder to it.
shut('street_sewer_gate2', 2192, RAISED - 16)
room.door('street5_door7_1', 2384, RAISED - 48, name='street5_door7_1')
room.ledge(2000, 944, 176)
room.door('street5_door6_1', 2064, 896, name='street5_door6_1')
shut('street_sewer_gate_bg', 2080, 944)
room.place('street5_ladder', 2176, 688, layer='Walls', name='street5_ladder')
room.place('street5_lever3', 2112, 1136, layer='Breakables', name='street5_lever3')
room.door('street5_door4_1', 1520, RAISED - 48, name='street5_door4_1')
shut('street_sewer_gate_bg', 1536, RAISED)
room.door('street5_door5_1', 1904, RAISED - 48, name='street5_door5_1')
# The flooded pit and its drain valve, and the pool in front of door 11_2.
room.carve(1168, HALL, 160, 176)
room.place('street5_event_water', 1136, 1262, layer='Breakables', name='street5_valve')
room.place('street5_lever4', 1424, 1224, layer='Breakables', name='street5_lever4')
room.place('water2', 1168, 1288, layer='Aftereffects', scale=(10, 1), name='street5_flood')
room.place('water_reflection_dark', 1168, 1288, layer='Reflection', scale=(10, 2), name='street5_flood_glass')
room.box('water_hazard', 1168, 1304, 160, 32, name='street5_flood_hazard')
room.box('retract_plane', 1168, 1400, 160, 16, name='street5_flood_rescue')
room.carve(928, HALL, 112, 32)
room.door('street5_door11_2', 880, HALL - 48, name='street5_door11_2', open=False)
room.place('water2', 928, HALL + 2, layer='Aftereffects', scale=(7, 1), name='street5_door_pool')
room.box('water_hazard', 928, HALL, 112, 32, name='street5_door_pool_hazard')
room.box('retract_plane', 928, HALL + 16, 112, 16, name='street5_door_pool_rescue')
for x in (1150, 1250):
    room.prop('waterline', x, 1270, layer='Water_Tiles_2', theme='town_waterway')
room.prop('waterline', 980, HALL - 6, layer='Water_Tiles_2', theme='town_waterway')
for x in (760, 1010, 1380, 1780, 2060, 2300):
    room.prop('rib', x, HALL if x < 1456 else RAISED, layer='Decor')
for x in (880, 1320, 1860, 2280):
    lamp(x, 576)
lamp(1360, 96)
room.prop('light_shaft', 1200, 96, layer='Decor')
for x, y in ((800, 900), (1740, 780), (2260, 700), (1180, 200)):
    room.prop('pipes', x, y, layer='Decor')
# The hall's mains, run along the brick between the storeys of its bays and behind its ribs, with their valves and
# the outfalls they end in.
for x0, x1, y in ((1104, 1664, 832), (720, 1152, 1056), (1712, 2384, 1050)):
    for x in range(x0 + 56, x1 - 55, 112):
        room.prop('pipes', x, y, layer='Decor', under=True)
for x, y in ((1440, 868), (2050, 1086), (900, 1092)):
    room.prop('valve', x, y, layer='Decor')
room.prop('outflow', 1684, 836, layer='Decor')
room.prop('outflow', 2404, 1054, layer='Decor')
room.prop('outflow', 1500, 1000, layer='Decor')
room.prop('outflow', 2350, 900, layer='Decor')
room.prop('slime', 1640, 576)
room.prop('sludge', 1000, HALL)
room.prop('sludge', 1700, RAISED)
silver(21, 1184, 320)
gold(1320, 384)
gold(1460, 432, 2)
for x in (780, 1400, 1560, 1760, 2060, 2320):
    vent(x, HALL if x < 1456 else RAISED)
rat(800, HALL, 1)
rat(1600, RAISED, 1)
rat(2020, RAISED, 2)
room.crowd(HALL, 720, 880, ['cultist1', 'imp'])
room.crowd(HALL, 1040, 1160, ['cultist2'])
room.crowd(RAISED, 1480, 2160, ['cultist2', 'imp', 'viper', 'cultist1', 'rat', 'imp'], clear_of=(1528, 1912))
room.crowd(RAISED, 2220, 2440, ['viper', 'cultist1'], clear_of=(2392,))
room.crowd(464, 1088, 1216, ['imp'])
room.crowd(384, 1296, 1424, ['cultist2'])

# The west end: the hole arena, behind the gate at 704, with door 3_2 under its back-wall gate.
room.carve(80, 960, 624, HALL - 960)
room.ledge(288, 1248, 96)
room.ledge(544, 1248, 96)
for x in (384, 496):                                         # steps under the middle hives
    room.ledge(x, 1232, 48)
room.door('street5_door3_2', 400, HALL - 48, name='street5_door3_2')
room.place('street_sewer_gate_bg', 416, HALL, layer='Doors', name='street5_arena_back_gate')
room.box('street5_hole_arena', 432, 1216, 32, 64, name='street5_hole_arena')
shut('street_sewer_gate1', 704, HALL - 16)
room.box('street5_camera_change11', 720, 1104, 16, 176, name='street5_camera_change11')
room.box('street5_camera_west_end', 480, 960, 16, 320, name='street5_camera_west_end')
for x in (248, 408, 520, 680):
    room.prop('outflow', x, HALL - 8, layer='Decor')
for x in (296, 360, 568, 632):
    room.prop('grate', x, 1248, layer='Decor')
vault(HALL, 960, ribs=(120, 430, 660), lamps=(240, 600))
# Over the west end, the loft and the duct from it to the great hall.
room.carve(80, 576, 400, 256)
room.carve(480, 768, 224, 64)
room.carve(96, 832, 16, 128)
room.ladder(96, 832, HALL)
room.box('street5_camera_change12', 80, 848, 400, 16, name='street5_camera_change12')
room.box('street5_camera_change13', 480, 824, 32, 8, name='street5_camera_change13')
room.box('street5_camera_change10', 704, 768, 32, 64, name='street5_camera_change10')
for x, y in ((128, 784), (192, 736), (256, 688)):              # the stair up to spot 22's ledge
    room.ledge(x, y, 64)
room.ledge(320, 656, 96)
silver(22, 360, 640)
room.prop('slime', 240, 576)
lamp(280, 576)
room.prop('rib', 400, 832, layer='Decor')
rat(200, 832, 1)
room.stand('cultist1', 300, 832, facing=-1)

# The drained culvert under the hall: zone 8 wakes over its shaft once the pit has run dry, zone 9 under it.
CULVERT = 1744
room.carve(640, 1456, 1120, CULVERT - 1456)
room.ladder(1312, HALL, CULVERT)
room.ladder(1168, HALL, CULVERT)                             # and up again on the hall's far side
room.box('street5_camera_change8', 1168, 1360, 144, 16, name='street5_camera_change8')
room.box('street5_camera_change9', 1168, 1424, 144, 16, name='street5_camera_change9')
# The sump under the east end: zone 2 shows its floor to a hero down in it.
room.carve(2256, RAISED, 128, 176)
room.carve(2384, RAISED, 16, 176)
room.ladder(2384, RAISED, 1376)
room.box('street5_camera_change2', 2256, 1216, 128, 16, name='street5_camera_change2')
gold(2280, 1376)
gold(2330, 1376, 1)
room.ledge(800, 1664, 96)
room.ledge(1440, 1696, 80)                                   # a step up to spot 23's ledge
room.ledge(1520, 1648, 112)
room.place('bonus_chest_item_closed', 700, CULVERT - 16, layer='Bonuses', name='street5_chest8', spot_number=8)
silver(23, 1560, 1632)
gold(860, 1664)
vault(CULVERT, 1456, ribs=(720, 1040, 1440, 1700), lamps=(900, 1500))
room.prop('sludge', 1100, CULVERT)
rat(1000, CULVERT, 1)
rat(1650, CULVERT, 1)
room.crowd(CULVERT, 760, 1160, ['viper', 'cultist2', 'imp'])
room.crowd(CULVERT, 1360, 1740, ['parasite', 'cultist1', 'viper'])
for x in (960, 1400):
    vent(x, CULVERT)

# ---- the cistern east: doors 2_2 and 3_1 -----------------------------------------------------------------------
CIST = 1536
room.carve(6144, 1328, 656, CIST - 1328)
room.carve(6352, CIST, 192, 32)
room.place('water2', 6352, CIST + 8, layer='Aftereffects', scale=(12, 1))
room.place('water_reflection_dark', 6352, CIST + 8, layer='Reflection', scale=(12, 2))
room.ledge(6352, 1472, 192)
room.ledge(6304, 1504, 48)                                   # a step up on to it
room.door('street5_door2_2', 6176, CIST - 48, name='street5_door2_2')
room.door('street5_door3_1', 6720, CIST - 48, name='street5_door3_1')
for x in (6260, 6620):
    room.prop('sluice_arch', x, CIST, layer='Decor')
room.prop('canal_lamp', 6300, CIST)
room.prop('chains', 6450, 1328, layer='Decor')
room.prop('weed', 6400, CIST + 24)
silver(24, 6440, 1456)
rat(6600, CIST, 0)
room.crowd(CIST, 6230, 6340, ['cultist1'])
room.crowd(CIST, 6560, 6700, ['imp', 'cultist2'], clear_of=(6728,))
vent(6300, CIST)
vent(6600, CIST)

# ---- the street over the sewers: door 1_2 in its stairwell -----------------------------------------------------
PAVE = 1824
room.carve(5648, 1648, 864, PAVE - 1648)
room.carve(5792, PAVE, 64, 80)
room.door('street5_door1_2', 5792, 1856, name='street5_door1_2')
room.ledge(5824, PAVE + 32, 32)  # a step up out of the stairwell beside the door
for x, kind, look in ((5700, 'brick_house', 0), (5920, 'timber_house', 1), (6080, 'brick_house', 1),
                      (6260, 'timber_house', 0), (6440, 'brick_house', 0)):
    room.prop(kind, x, PAVE, frame=look, layer='Decor')
room.prop('shop_sign', 6120, PAVE - 96, frame=3, layer='Decor')
for x in (5680, 6000, 6380):
    room.prop('street_lamp', x, PAVE)
for x, kind in ((5880, 'puddle'), (6180, 'crates'), (6330, 'bins'), (6480, 'fence')):
    room.prop(kind, x, PAVE)
silver(25, 6460, PAVE - 16, 'bonus_silver_2')
gold(6200, PAVE)
rat(6150, PAVE, 1)
room.crowd(PAVE, 5900, 6500, ['cultist1', 'imp', 'cultist2', 'imp', 'cultist1'])
for x in (5960, 6360):
    vent(x, PAVE)

# ---- the sluices: doors 4_2 and 5_2 ----------------------------------------------------------------------------
SLUICE = 1280
room.carve(4752, 992, 1024, SLUICE - 992)
room.carve(5024, SLUICE, 480, 16)
room.place('water2', 5024, SLUICE + 4, layer='Aftereffects', scale=(30, 1))
room.ledge(5088, 1200, 96)
room.ledge(5312, 1168, 96)
room.door('street5_door4_2', 4784, SLUICE - 48, name='street5_door4_2')
room.door('street5_door5_2', 5712, SLUICE - 48, name='street5_door5_2')
for x in (4900, 5250, 5600):
    room.prop('sluice_arch', x, SLUICE, layer='Decor')
room.prop('chains', 5150, 992, layer='Decor')
room.prop('canal_lamp', 4880, SLUICE)
room.prop('canal_lamp', 5640, SLUICE)
room.prop('outfall', 5400, 1100, layer='Decor')
gold(5320, 1168)
rat(5000, SLUICE, 1)
room.crowd(SLUICE, 4840, 5000, ['cultist2', 'imp'], clear_of=(4792,))
room.crowd(SLUICE, 5520, 5700, ['cultist1', 'viper'], clear_of=(5720,))
vent(4950, SLUICE)
vent(5560, SLUICE)

# ---- the outfall: doors 8_1 and 9_1 ----------------------------------------------------------------------------
OUT = 1232
room.carve(5856, 1056, 912, OUT - 1056)
room.carve(6112, OUT, 320, 16)
room.place('water2', 6112, OUT + 4, layer='Aftereffects', scale=(20, 1))
room.ledge(6176, 1152, 192)
room.ledge(6128, 1184, 48)                                   # a step up on to it
room.door('street5_door8_1', 5888, OUT - 48, name='street5_door8_1')
room.door('street5_door9_1', 6704, OUT - 48, name='street5_door9_1')
for x in (6000, 6560):
    room.prop('rib', x, OUT, layer='Decor')
room.prop('outflow', 6270, 1090, layer='Decor')
lamp(6080, 1056)
lamp(6500, 1056)
silver(26, 6272, 1136)
rat(6500, OUT, 1)
room.crowd(OUT, 5940, 6100, ['imp', 'cultist1'], clear_of=(5896,))
room.crowd(OUT, 6440, 6680, ['cultist2', 'imp'], clear_of=(6712,))
vent(6050, OUT)

# ---- the cells: doors 11_1 and 10_1 ----------------------------------------------------------------------------
CELL = 1696
room.carve(4784, 1376, 736, CELL - 1376)
room.fill(4784, 1568, 96, 16)                                # door 11_1's shelf
room.ladder(4880, 1568, CELL)
room.door('street5_door11_1', 4816, 1520, name='street5_door11_1')
shut('street_sewer_gate_bg', 4832, 1568)
room.door('street5_door10_1', 5456, CELL - 48, name='street5_door10_1')
for x in (4960, 5090, 5220, 5350):
    room.prop('rib', x, CELL, layer='Decor')
    room.prop('grate', x + 60, CELL - 40, layer='Decor')
lamp(5030, 1376)
lamp(5290, 1376)
room.prop('slime', 5150, 1376)
gold(5100, CELL)
rat(5000, CELL, 1)
room.crowd(CELL, 4920, 5420, ['cultist1', 'viper', 'imp', 'cultist2', 'parasite'], clear_of=(5464,))
vent(4940, CELL)
vent(5180, CELL)
vent(5400, CELL)

# ---- the deep hall: the candle niche above, the tentacle cistern below -----------------------------------------
UPPER_D, LOWER_D = 1472, 1872
room.carve(2640, 1072, 2064, UPPER_D - 1072)
room.carve(2640, 1600, 2064, LOWER_D - 1600)
# The lower hall and the pit lie as deep as the street's band of views: their own brick hides its night sky.
room.wall_behind(2640, 1600, 2064, LOWER_D - 1600, openings=[(2880, 1648, 192, 160), (3776, 1648, 256, 176)])
room.carve(4640, UPPER_D, 64, 128)                           # the way down, an open drop clear of door 10_2
room.ladder(4672, UPPER_D, LOWER_D)
room.door('street5_door10_2', 4560, UPPER_D - 48, name='street5_door10_2')
room.door('street5_door8_2', 3872, UPPER_D - 48, name='street5_door8_2')
room.door('street5_door9_2', 4256, UPPER_D - 48, name='street5_door9_2')
for x, y, w in ((3440, 1392, 96), (3680, 1344, 112), (3968, 1376, 96), (4320, 1360, 96), (2720, 1360, 128)):
    room.ledge(x, y, w)
# The candle niche at the hall's west end, over a sump.
room.box('street5_candles', 3120, 1400, 128, UPPER_D - 1400, name='street5_candles')
for x in (3128, 3156, 3184, 3212, 3240):
    room.place('candle_red', x, UPPER_D - 8, layer='Bonuses')
room.place('bonus_chest_item_inactive', 3184, UPPER_D - 16, layer='Bonuses', name='street5_chest6', spot_number=6)
room.carve(3296, UPPER_D, 48, 96)
room.place('water2', 3296, UPPER_D + 64, layer='Aftereffects', scale=(3, 1))
room.carve(3344, UPPER_D, 16, 96)
room.ladder(3344, UPPER_D, 1568)
vault(UPPER_D, 1072, ribs=(2700, 2980, 3600, 3900, 4200, 4480), lamps=(2860, 3340, 3800, 4300))
room.prop('light_shaft', 3060, 1072, layer='Decor')
room.prop('pipes', 3700, 1150, layer='Decor')
room.prop('outflow', 4100, 1200, layer='Decor')
room.prop('slime', 3500, 1072)
gold(3690, 1344)
gold(4330, 1360, 2)
room.crowd(UPPER_D, 3420, 4540, ['cultist1', 'imp', 'cultist2', 'rat', 'viper', 'cultist1', 'imp', 'cultist2'],
           clear_of=(3888, 4272, 4576))
room.crowd(UPPER_D, 2680, 3080, ['cultist2', 'imp', 'cultist1'])
rat(3600, UPPER_D, 1)
for x in (3560, 4060):
    vent(x, UPPER_D)

# The lower hall: the tentacle cistern between its two gates, the doors to the pit and back west beyond it.
room.box('street5_tentacle_arena', 3200, 1808, 352, 64, name='street5_tentacle_arena')
shut('street_sewer_gate1', 3200, LOWER_D - 16, scale=(-1, 1))
room.place('street_sewer_gate1', 3568, LOWER_D - 16, layer='Doors', name='street5_cistern_gate_east')
# The cistern's floor stands under a hand's depth of water from gate to gate: the tentacles rise out of it
# wherever the hero wades, and the cultists that come high find two ledges over it.
room.place('water2', 3200, LOWER_D - 16, layer='Aftereffects', scale=(22, 1), name='street5_cistern_water')
room.place('water_reflection_dark', 3200, LOWER_D - 16, layer='Reflection', scale=(22, 1))
room.ledge(3264, LOWER_D - 32, 64)
room.ledge(3440, LOWER_D - 32, 64)
room.prop('sluice_arch', 3232, LOWER_D, layer='Decor', theme='town_waterway')
for x in (3320, 3440):
    room.prop('grate', x, LOWER_D - 40, layer='Decor')
room.door('street5_door7_2', 2672, LOWER_D - 48, name='street5_door7_2')
room.door('street5_door13_2', 2816, LOWER_D - 48, name='street5_door13_2')
room.door('street5_door14_2', 2976, LOWER_D - 48, name='street5_door14_2')
vault(LOWER_D, 1600, ribs=(2760, 2920, 3100, 3700, 4000, 4300, 4560), lamps=(2900, 3376, 3900, 4400))
room.prop('sludge', 3800, LOWER_D)
room.prop('outflow', 4200, 1700, layer='Decor')
rat(4100, LOWER_D, 1)
room.crowd(LOWER_D, 3700, 4600, ['cultist1', 'imp', 'viper', 'cultist2', 'rat', 'imp'], clear_of=(4680,))
room.crowd(LOWER_D, 3040, 3160, ['cultist1'])
vent(3760, LOWER_D)
vent(4460, LOWER_D)

# ---- the pit under the deep hall: doors 13_1, 14_1, 12_1, the sealed orb and the way on -----------------------
PIT = 2320
room.carve(4176, 1920, 1296, PIT - 1920)
room.wall_behind(4176, 1920, 1296, PIT - 1920, openings=[(4400, 1984, 224, 256), (4992, 1952, 192, 176)])
# The ledges up the pit's east end to the orb's, with a step between each two a leap can take.
for x, y, w in ((4480, 2240, 112), (4640, 2176, 96), (4800, 2112, 96), (5040, 2080, 128), (5264, 2032, 96),
                (4416, 2272, 64), (4592, 2208, 48), (4736, 2144, 64), (4896, 2096, 144), (5168, 2064, 96)):
    room.ledge(x, y, w)
room.door('street5_door13_1', 4208, PIT - 48, name='street5_door13_1')
room.door('street5_door14_1', 4320, PIT - 48, name='street5_door14_1')
room.box('street5_face_right', 4192, PIT - 64, 192, 64, name='street5_face_right')
room.door('street5_door12_1', 4560, PIT - 48, name='street5_door12_1')
room.place('hell_portal_pearl', 5312, 2032 - 21, layer='Breakables', name='street5_orb')
room.box('street5_exit_watch', 5200, PIT - 64, 32, 64, name='street5_exit_watch')
room.door('street5_door_exit', 5408, PIT - 48, name='street5_door_exit', open=False)
vault(PIT, 1920, ribs=(4260, 4560, 4880, 5200, 5440), lamps=(4400, 4900, 5300))
room.prop('outflow', 4700, 2000, layer='Decor')
room.prop('pipes', 5100, 1960, layer='Decor')
room.prop('sludge', 4700, PIT)
gold(5060, 2080)
gold(4820, 2112, 2)
rat(4700, PIT, 2)
room.crowd(PIT, 4440, 4940, ['cultist2', 'imp', 'cultist1', 'viper'], clear_of=(4328, 4568))
room.crowd(PIT, 5000, 5380, ['cultist1', 'imp', 'cultist2', 'rat'], clear_of=(5416,))
vent(4620, PIT)
vent(5000, PIT)
vent(5280, PIT)

# ---- the hell area, walled off all round: the portal's only way in, door 12_2 in its own cell --------------------
HELL = 2240
street5_bowls = ((5728, 2160), (5770, 2140), (5878, 2140), (5920, 2160))
room.carve(5648, 2064, 288, HELL - 2064)
room.carve(5952, 2176, 48, HELL - 2176)
room.door('street5_door12_2', 5960, HELL - 48, name='street5_door12_2')
for x, y in ((5712, 2160), (5760, 2144), (5872, 2144), (5904, 2160)):
    room.ledge(x, y, 32)                                     # the bowls' brackets
room.place('hell_portal_beacon', 5664, HELL - 16, layer='Triggers', scale=(2, 2), name='street5_hell_beacon')
room.box('street5_camera_hell', 5648, HELL - 64, 48, 64, name='street5_camera_hell')
for x, y in street5_bowls:
    room.place('hell_portal_fire', x, y, layer='Bonuses')
    room.prop('brazier', x, y + 2, theme='grave_depths')
for i, x in enumerate((5720, 5768, 5880, 5928)):
    room.place('hell_portal_lever', x, HELL - 24, layer='Monsters', name=f'street5_hell_lever{i + 1}')
room.place('hell_portal_head', 5792, HELL - 56, layer='Bonuses', name='street5_hell_head')
room.place('hell_portal_door2', 5904, HELL - 48, layer='Doors', name='street5_hell_exit')
for i, x in enumerate((5680, 5780, 5880)):
    room.prop('spires', x, HELL, frame=i % 3, flip=i % 2 == 1, layer='Decor', theme='grave_depths')
for i, x in enumerate((5690, 5800, 5900)):
    room.prop('strata', x, 2064, frame=i % 3, flip=i % 2 == 0, layer='Decor', theme='grave_depths')
room.prop('hell_chains', 5830, 2064, layer='Decor', theme='grave_depths')

# ---- The sewers' dead walk every tunnel: what the fights do not bring, the maze holds here, spread clear of the
# doors and of the arenas' own ground.
WALKERS = ['cultist1', 'rat', 'imp', 'cultist2', 'viper', 'rat', 'cultist1', 'parasite', 'imp', 'cultist2']


def walkers(feet, x0, x1, n, clear_of=(), shift=0):
    kinds = [WALKERS[(shift + k) % len(WALKERS)] for k in range(n)]
    room.crowd(feet, x0, x1, kinds, clear_of=clear_of)


walkers(MOUTH, 2900, 3560, 6, clear_of=(3040, 3104, 3600))
walkers(512, 2912, 3008, 1, shift=3)
walkers(592, 3104, 3216, 1, shift=5)
walkers(UPPER, 4800, 5180, 6, shift=1)
walkers(UPPER, 5380, 6260, 14, clear_of=(6344,), shift=4)
walkers(640, 4650, 4710, 1, shift=2)
walkers(HALL, 1040, 1160, 2, shift=4)
walkers(RAISED, 1480, 2160, 10, clear_of=(1528, 1912), shift=2)
walkers(RAISED, 2400, 2450, 1, shift=6)
walkers(384, 1296, 1424, 1, shift=7)
walkers(336, 1152, 1264, 1, shift=8)
walkers(832, 140, 460, 3, shift=1)
walkers(CULVERT, 680, 1740, 16, clear_of=(1312,), shift=3)
walkers(1376, 2270, 2370, 2, shift=5)
walkers(CIST, 6200, 6700, 6, clear_of=(6184, 6728), shift=4)
walkers(PAVE, 5680, 6500, 12, clear_of=(5776,), shift=0)
walkers(SLUICE, 4830, 5010, 4, clear_of=(4792,), shift=6)
walkers(SLUICE, 5520, 5690, 4, clear_of=(5720,), shift=1)
walkers(1200, 5088, 5184, 1, shift=2)
walkers(1168, 5312, 5408, 1, shift=4)
walkers(OUT, 5900, 6700, 12, clear_of=(5896, 6712), shift=2)
walkers(CELL, 4900, 5440, 9, clear_of=(5464,), shift=8)
walkers(UPPER_D, 3420, 4600, 18, clear_of=(3888, 4272, 4576), shift=1)
walkers(UPPER_D, 2680, 2980, 3, shift=9)
walkers(LOWER_D, 3640, 4600, 12, clear_of=(4680,), shift=3)
walkers(LOWER_D, 2700, 3020, 4, clear_of=(2680, 2824, 2984), shift=5)
walkers(PIT, 4420, 5160, 10, clear_of=(4216, 4328, 4568), shift=7)
walkers(PIT, 5240, 5360, 3, shift=2)
for x, feet in ((3200, MOUTH), (3460, MOUTH), (4900, UPPER), (5500, UPPER), (5900, UPPER), (1600, RAISED),
                (2000, RAISED), (900, CULVERT), (1400, CULVERT), (6500, CIST), (6000, PAVE), (5200, SLUICE),
                (6400, OUT), (5250, CELL), (3500, UPPER_D), (4000, UPPER_D), (3900, LOWER_D), (4400, LOWER_D),
                (4700, PIT), (5000, PIT)):
    gold(x, feet, 2)

# The side ways pay for the going: gold along the street, the cistern, the sluices, the outfall, the loft, the
# culvert and the hell pocket.
for x, feet, n in ((5700, PAVE, 3), (6300, PAVE, 3), (6200, CIST, 3), (6620, 1472, 2), (4880, SLUICE, 3),
                   (5100, 1200, 2), (5600, SLUICE, 3), (5960, OUT, 3), (6200, 1152, 3), (6600, OUT, 2),
                   (140, 832, 3), (200, 736, 2), (700, CULVERT, 2), (1600, CULVERT, 3), (5700, HELL, 2)):
    gold(x, feet, n)

# ---- the sewers' own walls and lights: each hall's brick stands behind it, broken by bays onto the vaults beyond,
# and work lamps hung under the crowns light the way between the caged ones; the works' tanks and gantries where
# the sewer was a pumping station


def brick_hall(l, top, r, floor, bays=448):
    """A hall's brick behind the play, broken by bays onto the far vaults: one every `bays` px in each storey of
    it, the storeys staggered and the bays of several sizes, so that no two stretches of wall look alike."""
    openings = []
    for row, y in enumerate(range(top + 48, floor - 160, 240)):
        for k, x in enumerate(range(l + 96 + row % 2 * bays // 2, r - 288, bays)):
            w, h = ((224, 144), (160, 112), (256, 128), (192, 144), (224, 96))[(k + 2 * row + l // 16) % 5]
            if (k + row) % 4 != 3:                            # here and there the wall stands whole
                openings.append((x, y, w, min(h, floor - 96 - y)))
    room.wall_behind(l, top, r - l, floor - top, openings=openings)
    for x in range(l + 96 + 112 + bays // 2, r - 96, bays):
        fixtures(room, floor, top, ('flood_lamp', x))

for hall in ((2720, 96, 3712, MOUTH), (4320, 560, 6400, UPPER), (4320, 320, 4800, 560), (704, 576, 2464, HALL),
             (1072, 96, 1664, 576), (80, 960, 704, HALL), (80, 576, 480, 832), (640, 1456, 1760, CULVERT),
             (5856, 1056, 6768, OUT), (4784, 1376, 5520, CELL), (2640, 1072, 4704, UPPER_D)):
    brick_hall(*hall)
fixtures(room, UPPER, 560, ('filter_tank', 5250), ('filter_tank', 5320), ('gantry', 5285), ('valve', 5440))
fixtures(room, RAISED, 576, ('filter_tank', 1980), ('filter_tank', 2240), ('gantry', 2110))
fixtures(room, UPPER_D, 1072, ('gantry', 3184), ('filter_tank', 4400), ('filter_tank', 4470), ('pipes', 4420))
fixtures(room, CULVERT, 1456, ('pipes', 1240), ('valve', 1300), ('filter_tank', 1580))
fixtures(room, OUT, 1056, ('gantry', 6270), ('valve', 6650))
fixtures(room, CELL, 1376, ('flood_lamp', 4850), ('chains', 5160), ('chains', 5420))
fixtures(room, PIT, 1920, ('flood_lamp', 4640), ('flood_lamp', 5120), ('gantry', 4880), ('chains', 5330))
fixtures(room, LOWER_D, 1600, ('flood_lamp', 3376), ('flood_lamp', 3100), ('flood_lamp', 4160), ('gantry', 4300))

room.pair_doors()

# What the room's presets and checks count on.
assert len(VENTS) == 32, len(VENTS)
assert len(SHUT) == 11 and SHUT.count('street_sewer_gate_bg') == 4 and SHUT.count('named') == 1, SHUT
assert RATS == TOUGH, RATS
assert sorted(SILVER) == list(range(19, 27)), SILVER
