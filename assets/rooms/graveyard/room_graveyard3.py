"""The sepulcher, the Burial Grounds' third level: an old hill cemetery under the moon with the catacombs of a
great family dug beneath it. The hero comes in on the hill's west graves, where two ghosts rise out of the
plots, and drops down a grave shaft into the cult's two-floor hall; when its fight is done a slab slides off its
floor into the catacombs' long corridor. A lid on chains, sent by a timed lever, carries him over the corridor's
pit; east of it a ladder climbs to the upper corridor, with the family crypt and its nest at its west end and,
past a second lid over a gap, the east crypt and its nest. From the upper corridor a hole drops into the
ossuary, where the dead and the liches hold him until its floor slab slides open onto the nest hall. The nest
hall's door leads back to the lower west catacombs, with the fire elite's cell; their east door leads to the
lower east catacombs and up to the hilltop, where the great arena waits among the coffins and the stone wyverns,
and beyond it the way on. The deep crypt, with the mission's first start point, lies under the hill, reached by
the grave steps' door; its lever opens a low way east. The west shaft, with its rising lids and its ram, hangs
off the corridor's west end.

Pinned by the room's logic (keep them when moving anything):
- the areas are those of the doors' rows: graves 0-2224 x 0-352, hilltop 2208-2880 x 0-320, two-floor hall
  1232-1648 (down to 576, then 1152), west low 16-1776 x 1120-1664, nest hall 2704-3120 x 1008-1232, elite cell
  1792-2176 x 1088-1312, east low 3168-W x 1072-1632, upper crypt 1712-2096 x 512-800, west shaft 208-800 x
  352-1152, middle band 880-W x 304-1088, east crypt 3312-3696 x 480-688, deep crypt 1840-3104 x 1296-H;
- the two-floor hall's zone at x 1440 on line 352 (floors 512 and 560), its slab found at (1248, 560);
- the ossuary's zone at 2656, 16 high on its floor 1040: its gate 144 px west, its floor slab 128 px east;
- the arena's zone at x 2544 on the hilltop's floor 288, 48 high: its walls at 2208 and 2864, its statues 64
  and 192 px either side;
- the deep crypt's tunnel wall holds (2768, 1648), its lever 16 px east and 16 above of its lookup;
- the elite zones: 2096 in the deep crypt (its pillar 16 px east, the chest 96 west), 1880 in the elite cell
  (chest 144 east), 400 in the west shaft (chest under it).
"""
from functools import partial

from mkroom import Room

W, H = 4608, 1680
GRAVES = 288       # the west graves' ground
LOW_GRAVES = 320   # the east graves, in the hollow
HILL = 288         # the hilltop and its arena
HALL = 560         # the two-floor hall's lower floor, its gallery 48 above
CORRIDOR = 1040    # the catacombs' lower corridor and the ossuary
UPPER = 752        # the upper corridor and the family crypt
EAST_CRYPT = 672
NEST = 1216        # the nest hall
WEST_LOW = 1632
CELL = 1296
SHAFT = 1136       # the west shaft's foot
EAST_LOW = 1616
DEEP = 1664

room = Room('room_graveyard3', W, H, theme='grave_cemetery')
room.fill(0, 0, W, H)
room.region(16, 352, W - 32, H - 352, 'grave_catacombs')
room.region(1232, 352, 416, 224, 'grave_chapel')          # the cult's hall
room.region(2512, 864, 416, 192, 'grave_ossuary')
room.region(1712, 560, 384, 208, 'grave_ossuary')         # the family crypt's bone shelves
room.region(1840, 1296, 1264, 384, 'grave_depths')
room.region(208, 352, 592, 800, 'grave_depths')           # the west shaft
# The long halls change their faces as they go: a charnel stretch walled with bones, a family's vault of
# dressed stone, then the hewn tuff again, so that no hall is one wall from end to end.
room.region(544, 1136, 320, 496, 'grave_ossuary')
room.region(1184, 1136, 224, 496, 'grave_chapel')
room.region(1728, 880, 192, 176, 'grave_chapel')
room.region(2944, 592, 192, 176, 'grave_chapel')
room.region(3712, 1088, 256, 528, 'grave_ossuary')
room.region(4368, 1088, 144, 528, 'grave_chapel')
room.region(2160, 1296, 624, 384, 'grave_chapel')          # the deep crypt's own vault


vault = room.vault  # the back walls under the hill, their bays lit by candles


def ceiling_over(x, y):
    """The underside of the rock over the pixel x, y: where a thing hung from the vault there hangs from."""
    while y > 0 and not room.solid_at(x, y - 1):
        y -= 1
    return y

# ---- The west graves ---------------------------------------------------------------------------------------
room.carve(16, 0, 2192, GRAVES)
room.carve(976, GRAVES, 960, LOW_GRAVES - GRAVES)         # the hollow of the east graves
room.fill(16, 272, 48, 16)
room.fill(320, 256, 96, 32)
room.fill(352, 240, 32, 16)
room.ledge(496, 224, 64)
room.fill(640, 272, 96, 16)
room.ledge(784, 208, 80)
room.ledge(1104, 256, 64)
room.fill(1600, 304, 64, 16)
room.ledge(1696, 240, 80)
# The areas the doors show, each where its door leads.
graves = room.area('graves', 0, 0, 2224, 352)
hill = room.area('hill', 0, 0, W, 320)
hilltop = room.area('hilltop', 2208, 0, 2880, 320)
west_shaft = room.area('west_shaft', 208, 352, 800, 1152)
middle_band = room.area('middle_band', 880, 304, W, 1088)
upper_crypt = room.area('upper_crypt', 1712, 512, 2096, 800)
east_crypt = room.area('east_crypt', 3312, 480, 3696, 688)
nest_hall = room.area('nest_hall', 2704, 1008, 3120, 1232)
elite_cell = room.area('elite_cell', 1792, 1088, 2176, 1312)
west_low = room.area('west_low', 16, 1120, 1776, 1664)
east_low = room.area('east_low', 3168, 1072, W, 1632)
deep_crypt = room.area('deep_crypt', 1840, 1296, 3104, H)
room.bounds(0, 0, 976, 352)
room.place('game_controller', 32, 16)
room.place('player_position', 80, GRAVES - 32, facing=1)
room.place('checkpoint_inactive1', 192, GRAVES - 32, name='grave3_checkpoint', layer='Triggers')
room.place('event_mission_midpoint1', 224, GRAVES - 32, point=0)
room.box('grave3_camera_change13', 960, 96, 16, LOW_GRAVES - 96, name='grave3_camera_change13')
room.box('grave3_camera_change5', 1936, 96, 16, LOW_GRAVES - 96, name='grave3_camera_change5')
room.box('grave3_ghost_pair', 720, 160, 32, GRAVES - 160, name='grave3_ghost_pair')
# In a jump from the tomb:
room.place('bonus_silver_2', 816, 184 + 32, layer='Bonuses', name='grave3_silver10', spot_number=10)
for px, what in ((40, 'dead_tree'), (150, 'headstone'), (230, 'cross'), (368, 'tomb'), (450, 'angel'),
                 (560, 'headstone'), (690, 'railing'), (900, 'lantern'), (1040, 'cross'), (1220, 'tomb'),
                 (1330, 'headstone'), (1520, 'railing'), (1760, 'angel'), (1880, 'headstone'), (2040, 'dead_tree'),
                 (2150, 'cross')):
    room.prop(what, px, room.floor_below(px, 120))

# The grave steps down to the deep crypt.
d10a = room.door('grave3_door10_1', 1800, LOW_GRAVES - 48, name='grave3_door10_1')

# ---- The grave shaft and the two-floor hall ----------------------------------------------------------------
room.carve(1440, LOW_GRAVES, 48, 368 - LOW_GRAVES)
room.carve(1248, 368, 384, HALL - 368)
room.ledge(1344, HALL - 48, 192)                           # the upper gallery
room.ledge(1248, HALL - 96, 48)
room.ledge(1584, HALL - 96, 48)
vault(1248, 368, 384, HALL - 368, openings=[(1296, 384, 48, 64), (1536, 384, 48, 64)])
room.box('grave3_camera_change1', 1440, 344, 48, 24, name='grave3_camera_change1')
room.box('grave3_two_floor_hall', 1440, 352, 48, 16, name='grave3_two_floor_hall')
room.carve(1248, HALL, 64, 16)
room.place('wall_moving', 1248, HALL, layer='Walls', name='grave3_hall_slab', scale=(4, 1))
for px, what in ((1280, 'pew'), (1400, 'altar'), (1480, 'candelabrum'), (1600, 'pew')):
    room.prop(what, px, HALL)
room.prop('lancet', 1440, 432, layer='Decor')

# ---- The lower corridor and its pit ------------------------------------------------------------------------
room.carve(1248, HALL + 16, 64, 896 - HALL - 16)            # the slab's drop into the corridor
room.carve(896, 896, 1616, CORRIDOR - 896)
room.carve(1344, CORRIDOR, 368, 1136 - CORRIDOR)            # the pit down to the lower west catacombs
room.ledge(1056, 976, 64)
room.ledge(2000, 976, 80)
vault(896, 896, 1616, CORRIDOR - 896,
                 openings=[(1008, 912, 48, 80), (1776, 912, 64, 96), (2304, 912, 48, 80)])
room.place('grave3_lever3_1', 1360, 984, layer='Breakables', name='grave3_lever3_1')
d5a = room.door('grave3_door5_1', 912, CORRIDOR - 48, name='grave3_door5_1')
room.box('grave3_view_corridor', 1248, 864, 64, 16, name='grave3_view_corridor')
room.box('grave3_view_pit', 1344, 1088, 368, 16, name='grave3_view_pit')
room.carve(2176, UPPER, 32, 896 - UPPER)                    # a shaft a man fits down, its rungs on one side
room.ladder(2176, UPPER, CORRIDOR)
for px, what in ((960, 'niches'), (1180, 'sarcophagus'), (1800, 'skull_niche'), (1960, 'niches'),
                 (2240, 'sarcophagus'), (2420, 'cobweb')):
    room.prop(what, px, CORRIDOR, theme='grave_catacombs')

# ---- The family crypt and the upper corridor ---------------------------------------------------------------
room.carve(1728, 576, 368, UPPER - 576)
room.carve(2096, 608, 1600, UPPER - 608)
room.carve(2832, UPPER, 448, 64)                             # the gap the second lid rides over
room.ladder(2832, UPPER, UPPER + 64)                          # and the ways out of it for one who falls
room.ladder(3264, UPPER, UPPER + 64)
room.ledge(1792, 688, 64)
room.ledge(1872, 720, 48)                                    # the step up to the nest's shelf
vault(1728, 576, 368, UPPER - 576, openings=[(1808, 592, 48, 64)])
vault(2096, 608, 1600, UPPER - 608, openings=[(2480, 624, 64, 80), (3040, 624, 64, 80)])
room.box('grave3_camera_change12', 2096, 608, 16, UPPER - 608, name='grave3_camera_change12')
room.box('grave3_spider_nest', 1792, 676, 48, 16, name='grave3_nest_east')
d4a = room.door('grave3_door4_1', 1744, UPPER - 48, name='grave3_door4_1', open=False)
room.stand('vampire_appear0', 1960, UPPER, name='grave3_crypt_vampire')
room.place('grave3_lever5_1', 2880, 720, layer='Breakables', name='grave3_lever5_1')
d9a = room.door('grave3_door9_1', 2384, UPPER - 48, name='grave3_door9_1', open=False)
room.place('bonus_silver_2', 3200, UPPER - 96, layer='Bonuses', name='grave3_silver12', spot_number=12)
room.ledge(3184, UPPER - 64, 48)
for px, what in ((1900, 'bone_column'), (2040, 'skull_pile'), (2260, 'torch'), (2600, 'niches'),
                 (3400, 'torch'), (3560, 'sarcophagus')):
    room.prop(what, px, UPPER, theme='grave_ossuary' if px < 2096 else 'grave_catacombs')
room.box('grave3_camera_change9', 3296, 608, 16, UPPER - 608, name='grave3_camera_change9')

# ---- The east crypt ----------------------------------------------------------------------------------------
room.carve(3328, 496, 352, EAST_CRYPT - 496)
# Its floor over the corridor's east end, open only where the ladder comes up.
room.fill(3328, EAST_CRYPT, 16, 16)
room.fill(3376, EAST_CRYPT, 304, 16)
room.carve(3344, EAST_CRYPT, 32, UPPER - EAST_CRYPT)
room.ladder(3344, EAST_CRYPT, UPPER)
vault(3328, 496, 352, EAST_CRYPT - 496, openings=[(3456, 512, 48, 80)])
room.fill(3584, 608, 96, EAST_CRYPT - 608)                   # the step the east crypt's door stands on
room.ledge(3536, 640, 48)                                    # and the stair up to it
room.box('grave3_spider_nest', 3584, 596, 48, 16, name='grave3_nest_west')
d7a = room.door('grave3_door7_1', 3616, 608 - 48, name='grave3_door7_1', open=False)
room.stand('vampire_appear0', 3440, EAST_CRYPT, name='grave3_east_vampire')
for px, what in ((3400, 'skull_niche'), (3520, 'cobweb'), (3660, 'niches')):
    room.prop(what, px, EAST_CRYPT, theme='grave_catacombs')
# The family's own vault: its founder's sarcophagus under the lit bay, between columns of its dead, their arms cut
# over the stair and by the way in, and the roots that have found their way down.
for px in (3424, 3536):
    room.prop('bone_column', px, EAST_CRYPT, layer='Decor', theme='grave_ossuary')
room.prop('sarcophagus', 3480, EAST_CRYPT, theme='grave_catacombs')
room.prop('carving', 3376, 608, layer='Decor', theme='grave_catacombs')
room.prop('carving', 3632, 544, layer='Decor', theme='grave_catacombs')
room.prop('niches', 3560, 640, layer='Decor', theme='grave_catacombs')
for px in (3376, 3600):
    room.prop('roots', px, 496, layer='Decor', theme='grave_catacombs')

# ---- The ossuary -------------------------------------------------------------------------------------------
room.carve(2528, 864, 384, CORRIDOR - 864)
room.carve(2640, UPPER, 48, 864 - UPPER)                     # the hole down from the upper corridor
room.ledge(2560, 960, 48)
room.ledge(2832, 960, 48)
vault(2528, 864, 384, CORRIDOR - 864, openings=[(2592, 880, 64, 64), (2784, 880, 64, 64)])
room.box('grave3_ossuary', 2656, CORRIDOR - 16, 32, 16, name='grave3_ossuary')
room.carve(2512, CORRIDOR - 48, 16, 48)
room.place('wall_moving', 2512, CORRIDOR - 64, layer='Walls', name='grave3_ossuary_gate', scale=(1, 4))
room.carve(2784, CORRIDOR, 64, 16)
room.place('wall_moving', 2784, CORRIDOR, layer='Walls', name='grave3_ossuary_slab', scale=(4, 1))
for px, what in ((2560, 'skull_pile'), (2700, 'bone_column'), (2880, 'skull_candle')):
    room.prop(what, px, CORRIDOR, theme='grave_ossuary')
room.prop('chandelier', 2720, 864, layer='Decor', theme='grave_ossuary')

# ---- The nest hall -----------------------------------------------------------------------------------------
room.carve(2784, CORRIDOR + 16, 64, 1056 - CORRIDOR)
room.carve(2720, 1056, 384, NEST - 1056)
room.ledge(2736, 1152, 48)
vault(2720, 1056, 384, NEST - 1056, openings=[(2960, 1072, 64, 80)])
room.box('grave3_camera_change8', 2784, 1048, 64, 16, name='grave3_camera_change8')
room.box('grave3_spider_nest', 2800, 1064, 64, 16, name='grave3_nest_hall')  # its spiders come down inside the hall
d1a = room.door('grave3_door1_1', 3056, NEST - 48, name='grave3_door1_1', open=False)
room.stand('vampire_appear0', 2880, NEST, name='grave3_nest_vampire')
for px, what in ((2750, 'cobweb'), (2900, 'sarcophagus'), (3080, 'skull_niche')):
    room.prop(what, px, NEST, theme='grave_catacombs')

# ---- The lower west catacombs ------------------------------------------------------------------------------
room.carve(32, 1136, 1728, WEST_LOW - 1136)
for lx, ly, lw in ((160, 1552, 64), (400, 1504, 96), (640, 1552, 64), (1120, 1536, 80), (1440, 1504, 96),
                   (1600, 1552, 64), (1376, 1200, 64)):
    room.ledge(lx, ly, lw)
room.fill(560, WEST_LOW - 32, 64, 32)
room.ledge(512, 1552, 48)                                   # the step from the raised tomb up to the coin's ledge
room.fill(1200, WEST_LOW - 16, 96, 16)
vault(32, 1136, 1728, WEST_LOW - 1136,
                 openings=[(240, 1168, 64, 96), (720, 1184, 48, 80), (1024, 1168, 80, 96), (1520, 1184, 64, 80)])
d1b = room.door('grave3_door1_2', 96, WEST_LOW - 48, name='grave3_door1_2')
d2a = room.door('grave3_door2_1', 1696, WEST_LOW - 48, name='grave3_door2_1')
d3a = room.door('grave3_door3_1', 880, WEST_LOW - 48, name='grave3_door3_1')
room.place('bonus_silver_2', 424, 1480, layer='Bonuses', name='grave3_silver11', spot_number=11)
for px, what in ((60, 'torch'), (300, 'sarcophagus'), (480, 'niches'), (760, 'cobweb'), (1000, 'skull_niche'),
                 (1320, 'sarcophagus'), (1560, 'torch')):
    room.prop(what, px, room.floor_below(px, WEST_LOW - 40), theme='grave_catacombs')

# ---- The fire elite's cell ---------------------------------------------------------------------------------
room.carve(1808, 1104, 352, CELL - 1104)
vault(1808, 1104, 352, CELL - 1104, openings=[(1952, 1120, 64, 80)])
d3b = room.door('grave3_door3_2', 1824, CELL - 48, name='grave3_door3_2', open=False)
room.box('grave3_necromancer_cell', 1880, CELL - 64, 16, 64, name='grave3_necromancer_cell')
room.place('bonus_chest_item_inactive', 2032, CELL, layer='Bonuses', name='grave3_chest3', spot_number=3)
for px, what in ((1900, 'brazier'), (2120, 'chained_bones')):
    room.prop(what, px, CELL, theme='grave_depths')

# ---- The west shaft ----------------------------------------------------------------------------------------
room.carve(224, 368, 560, SHAFT - 368)
room.fill(224, SHAFT, 560, 16)                               # its foot, the lower west catacombs' vault
room.fill(224, 528, 112, 16)
room.fill(672, 528, 112, 16)
room.ledge(336, 528, 48)
room.ledge(624, 528, 48)
room.ledge(384, 528, 32)
room.ledge(448, 832, 96)
vault(224, 368, 560, SHAFT - 368, openings=[(288, 400, 64, 96), (640, 720, 48, 96), (320, 960, 64, 96)])
d5b = room.door('grave3_door5_2', 736, SHAFT - 48, name='grave3_door5_2')
room.place('grave3_lever6_1', 500, 1100, layer='Breakables', name='grave3_lever6_1')
room.box('grave3_ram_cell', 400, 464, 16, 64, name='grave3_ram_cell')
room.place('bonus_chest_item_inactive', 400, 528, layer='Bonuses', name='grave3_chest4', spot_number=4)
d6a = room.door('grave3_door6_1', 240, 480, name='grave3_door6_1', open=False)
d6b = room.door('grave3_door6_2', 688, SHAFT - 48, name='grave3_door6_2', open=False)
# The bone lifts up the shaft's west side: each sinks 80 px and rises again, twins a half beat apart.
for i, (lx, ly) in enumerate(((240, 1056), (296, 976), (240, 896), (296, 816))):
    room.place('platform_moving', lx, ly, layer='Walls', scale=(3, 1), name=f'grave3_lift_floor{i + 1}')
    room.place('platform_move_v', lx + 8, ly - 16, layer='Walls', name=f'grave3_lift{i + 1}')
room.ledge(352, 816, 48)
for px, what in ((300, 'stalagmite'), (560, 'rune_stone'), (700, 'brazier')):
    room.prop(what, px, SHAFT)

# ---- The deep crypt ----------------------------------------------------------------------------------------
room.carve(1856, 1312, 224, DEEP - 1312)
room.carve(2080, DEEP - 64, 80, 64)                          # the low way past the elite's pillar
room.carve(2160, 1312, 640, 1600 - 1312)
room.carve(2160, 1600, 608, DEEP - 1600)
room.carve(2768, DEEP - 48, 416, 48)                         # the tunnel east
room.carve(3120, 1568, 64, 48)                               # and its way up into the east catacombs
room.ledge(3136, DEEP - 32, 48)
room.box('grave3_view_tunnel', 3088, DEEP - 48, 16, 48, name='grave3_view_tunnel')
for lx, ly, lw in ((1888, 1568, 64), (2224, 1520, 80), (2336, 1456, 64), (2624, 1504, 96), (2672, 1392, 64)):
    room.ledge(lx, ly, lw)
# Steps up from the crypt's floor to the alcove wall's lever, which stands high over the wall it lifts: struck
# from the top step, it gives time enough to drop and go under the wall, east to the tunnel.
for lx, ly, lw in ((2320, 1616, 48), (2256, 1568, 48), (2304, 1488, 32), (2432, 1424, 64)):
    room.ledge(lx, ly, lw)
vault(2160, 1312, 640, DEEP - 1312, openings=[(2288, 1344, 64, 96), (2560, 1360, 64, 80)])
vault(1856, 1312, 224, DEEP - 1312, openings=[(1920, 1344, 48, 80)])
d10b = room.door('grave3_door10_2', 2192, DEEP - 48, name='grave3_door10_2')
room.place('grave_mid_starter1', 2272, DEEP - 32, name='grave_mid_starter1')
room.place('wall_moving', 2768, 1600, layer='Walls', name='grave3_tunnel_wall', scale=(1, 4))
room.place('grave3_lever8', 2792, 1584, layer='Breakables', name='grave3_lever8')
# Steps up to the tunnel wall's top, beside its lever, which stands on the tunnel's roof out of a jump's reach.
room.ledge(2720, 1632, 32)
room.ledge(2752, 1600, 16)
room.box('grave3_mutant_cell', 2096, DEEP - 48, 16, 48, name='grave3_mutant_cell')
room.place('wall_moving', 2112, DEEP - 104, layer='Walls', name='grave3_elite_pillar', scale=(1, 4))
room.place('bonus_chest_item_inactive', 2008, DEEP, layer='Bonuses', name='grave3_chest2', spot_number=2)
room.place('grave3_lever7_1', 2400, 1408, layer='Breakables', name='grave3_lever7_1')
# The start point's retreat, by the door and clear of the steps he jumps up from the start: inside it he cannot jump.
room.box('event_retreat', 2136, DEEP - 64, 48, 64, name='grave3_start_retreat')
room.place('grave3_lever4_1', 2500, 1392, layer='Breakables', name='grave3_lever4_1')
room.place('wall_moving', 2512, DEEP - 112, layer='Walls', name='grave3_alcove_wall', scale=(2, 7))
room.place('bonus_chest_item_closed', 2544 - 16, DEEP, layer='Bonuses', name='grave3_chest5', spot_number=5)
room.carve(2528, DEEP - 64, 48, 64)
for px, what in ((1880, 'stalagmite'), (2240, 'brazier'), (2380, 'chained_bones'), (2460, 'rune_stone'),
                 (2700, 'brazier'), (2980, 'vent')):
    room.prop(what, px, room.floor_below(px, DEEP - 40), theme='grave_depths')

# ---- The lower east catacombs ------------------------------------------------------------------------------
room.carve(3184, 1088, W - 3200, EAST_LOW - 1088)
for lx, ly, lw in ((3280, 1536, 96), (3520, 1472, 64), (3760, 1520, 96), (4000, 1456, 80), (4240, 1520, 64),
                   (4400, 1440, 96)):
    room.ledge(lx, ly, lw)
room.fill(3648, EAST_LOW - 32, 64, 32)
room.fill(4128, EAST_LOW - 16, 80, 16)
# Rock hangs from the vault in masses and rises from the floor in mounds, so the long hall is no empty box.
for fx, fw, fh in ((3296, 128, 160), (3600, 96, 224), (3968, 160, 128), (4256, 112, 192), (4512, 80, 240)):
    room.fill(fx, 1088, fw, fh)
for fx, fw, fh in ((3360, 48, 16), (3776, 64, 16), (4032, 48, 32), (4352, 64, 16)):
    room.fill(fx, EAST_LOW - fh, fw, fh)
for lx, ly, lw in ((3440, 1360, 80), (3712, 1392, 64), (4176, 1344, 64), (4448, 1376, 64)):
    room.ledge(lx, ly, lw)
vault(3184, 1088, W - 3200, EAST_LOW - 1088,
                 openings=[(3360, 1120, 64, 96), (3840, 1136, 80, 80), (4320, 1120, 64, 96)])
d2b = room.door('grave3_door2_2', 3216, EAST_LOW - 48, name='grave3_door2_2')
d4b = room.door('grave3_door4_2', 3456, EAST_LOW - 48, name='grave3_door4_2')
d7b = room.door('grave3_door7_2', 3904, EAST_LOW - 48, name='grave3_door7_2')
d8a = room.door('grave3_door8_1', 4480, EAST_LOW - 48, name='grave3_door8_1')
for px, what in ((3300, 'torch'), (3600, 'sarcophagus'), (3800, 'niches'), (4060, 'cobweb'), (4300, 'torch'),
                 (4560, 'skull_niche')):
    room.prop(what, px, room.floor_below(px, EAST_LOW - 40), theme='grave_catacombs')

# ---- The hilltop and its arena -----------------------------------------------------------------------------
room.carve(2224, 16, 640, HILL - 16)
room.carve(2208, HILL - 48, 16, 48)
room.carve(2864, HILL - 48, 16, 48)
room.carve(2880, 16, 1520, HILL - 16)
# The hill's east slope: burial mounds, a raised vault and the old yews' roots.
for fx, fw, fh in ((3040, 64, 16), (3232, 96, 32), (3264, 32, 16), (3616, 80, 16), (3840, 48, 32), (4144, 96, 16)):
    room.fill(fx, HILL - fh, fw, fh)
for lx, ly, lw in ((3392, 224, 64), (3712, 208, 80), (3984, 224, 64)):
    room.ledge(lx, ly, lw)
for sx, sy in ((2480, 160), (2608, 160), (2352, 176), (2736, 176)):
    room.ledge(sx - 16, sy, 32)                               # the statues' plinths
# The mourners' gallery under the plinths, where the arena's spitters can be shot, and its steps.
room.ledge(2336, 208, 416)
room.ledge(2400, 256, 32)
room.ledge(2672, 256, 32)
# The gallery stands on a built undercroft of the cemetery's stone, its arches open on the night.
room.wall_behind(2336, 224, 416, HILL - 224, openings=[(2448, 240, 32, 48), (2528, 240, 32, 48), (2608, 240, 32, 48)])
room.place('wall_moving', 2208, HILL - 48, layer='Walls', name='grave3_arena_wall_west', scale=(1, 3))
room.place('wall_moving', 2864, HILL - 48, layer='Walls', name='grave3_arena_wall_east', scale=(1, 3))
room.box('grave3_hilltop_arena', 2544, HILL - 48, 16, 48, name='grave3_hilltop_arena')
for dx, sy in ((-64, 144), (64, 144), (-192, 128), (192, 128)):
    room.place('wyvern_appear1', 2544 + dx, HILL - sy, name=f'grave3_statue_{"w" if dx < 0 else "e"}{abs(dx)}')
d8b = room.door('grave3_door8_2', 2432, HILL - 48, name='grave3_door8_2')
d9b = room.door('grave3_door9_2', 2640, HILL - 48, name='grave3_door9_2')
room.box('grave3_camera_change4', 4000, 96, 16, HILL - 96, name='grave3_camera_change4')
room.door('grave3_door_exit', 4320, HILL - 48, name='grave3_door_exit')
for px, what in ((2300, 'tomb'), (2420, 'railing'), (2680, 'railing'), (2790, 'angel'), (2960, 'headstone'),
                 (3100, 'cross'), (3300, 'dead_tree'), (3500, 'tomb'), (3700, 'headstone'), (3900, 'lantern'),
                 (4100, 'angel'), (4250, 'cross')):
    room.prop(what, px, HILL)

# ---- Doors -------------------------------------------------------------------------------------------------
for a, b in ((d1a, d1b), (d2a, d2b), (d3a, d3b), (d4a, d4b), (d5a, d5b), (d6a, d6b), (d7a, d7b), (d8a, d8b),
             (d9a, d9b), (d10a, d10b)):
    room.doors(a, b)

# ---- The dead who walk the sepulcher -----------------------------------------------------------------------
# Kept clear of every arrival; no ghost, lich, fiend, totem or coffin of their own, as the fights count those
# room-wide.
ARRIVALS = (88, 1808, 104, 1704, 888, 1832, 2200, 3224, 3464, 3912, 4488, 2440, 2648, 920, 744, 248, 1752, 2392,
            3624, 3064)


crowd = partial(room.crowd, clear_of=ARRIVALS)

crowd(GRAVES, 300, 900, ['zombie', 'arisen_arise', 'zombie', 'zombie', 'arisen_arise'])
crowd(LOW_GRAVES, 1000, 1900, ['zombie', 'arisen_arise', 'zombie', 'vampire', 'zombie', 'arisen_arise'])
crowd(CORRIDOR, 960, 1320, ['cultist1', 'zombie', 'cultist2'])
crowd(CORRIDOR, 1760, 2480, ['zombie', 'cultist1', 'vampire', 'zombie', 'cultist2'])
crowd(UPPER, 2200, 2620, ['cultist1', 'zombie', 'cultist2', 'zombie'])  # short of the ossuary's hole
crowd(UPPER, 3300, 3680, ['zombie', 'cultist1'])
crowd(WEST_LOW, 160, 1600, ['zombie', 'arisen_arise', 'cultist1', 'zombie', 'vampire', 'cultist2', 'zombie',
                            'arisen_arise', 'zombie'])
# The deep crypt's dead stand east of the alcove's wall, clear of it: one risen inside it could not be reached.
for x, kind, side in ((2568, 'zombie', 1), (2656, 'arisen_arise', -1), (2616, 'zombie', -1), (2696, 'vampire', 1)):
    room.stand(kind, x, room.floor_below(x, DEEP - 48), **({'scale': (side, 1)} if kind == 'arisen_arise'
                                                          else {'facing': side}))
crowd(EAST_LOW, 3280, 4560, ['zombie', 'cultist1', 'arisen_arise', 'zombie', 'vampire', 'cultist2', 'zombie',
                             'arisen_arise', 'zombie'])
crowd(HILL, 2960, 4200, ['zombie', 'arisen_arise', 'zombie', 'vampire', 'zombie', 'arisen_arise', 'zombie', 'zombie'])
crowd(SHAFT, 300, 700, ['zombie', 'arisen_arise'])

# ---- Back walls over the shafts, tunnels and drops, so that no night shows under the hill ------------------
for bx, by, bw, bh in ((1248, 576, 64, 320), (1344, 1040, 368, 96), (2640, 752, 48, 112), (2784, 1040, 64, 16),
                       (2176, 752, 32, 144), (3344, 672, 32, 80), (2768, 1616, 416, 48), (3120, 1568, 64, 48),
                       (2080, 1600, 80, 64), (2832, 752, 448, 64), (2512, 976, 16, 64)):
    vault(bx, by, bw, bh)

# ---- The long halls' furniture, so that no stretch of them stands bare -----------------------------------


def furnish(feet, x0, x1, props, step=144, theme=None, keep_clear=()):
    """Props of a theme in turn along a floor line, every `step` px, kept off the doors."""
    for i, x in enumerate(range(x0, x1, step)):
        if any(abs(x - a) < 40 for a in keep_clear):
            continue
        room.prop(props[i % len(props)], x, room.floor_below(x, feet - 40), theme=theme)


furnish(WEST_LOW, 200, 1700, ('cobweb', 'skull_niche', 'niches', 'sarcophagus'), 176, 'grave_catacombs',
        (104, 888, 1704))
furnish(EAST_LOW, 3260, 4560, ('niches', 'sarcophagus', 'skull_niche', 'cobweb'), 160, 'grave_catacombs',
        (3224, 3464, 3912, 4488))
furnish(DEEP, 2330, 2740, ('rune_stone', 'stalagmite', 'chained_bones'), 128, 'grave_depths', (2200,))
furnish(CORRIDOR, 1000, 1330, ('skull_niche', 'cobweb'), 112, 'grave_catacombs', (920,))
furnish(CORRIDOR, 1780, 2500, ('cobweb', 'niches', 'skull_niche'), 120, 'grave_catacombs', (2176,))
furnish(UPPER, 2220, 2820, ('niches', 'cobweb', 'skull_niche'), 136, 'grave_catacombs', (2392,))
furnish(SHAFT, 260, 720, ('stalagmite', 'vent', 'chained_bones'), 112, 'grave_depths', (248, 744))
for px, py in ((420, 1200), (1180, 1180), (3460, 1140), (4200, 1160), (2480, 1340), (1000, 920), (2300, 640)):
    room.prop('torch', px, py + 40, layer='Decor', theme='grave_catacombs')

# ---- What the dead and the cult have left down here -------------------------------------------------------
CATACOMBS = 'grave_catacombs'


def hang(what, xs, under, vault_line=None):
    """Props hung from the vault over the floor line `under`, each from the rock right above it (or from the
    vault's line, where a shaft opens over the hall)."""
    for x in xs:
        room.prop(what, x, vault_line or ceiling_over(x, under - 20), layer='Decor', theme=CATACOMBS)


def stand(what, xs, feet, layer='Props', lift=0):
    for x in xs:
        room.prop(what, x, room.floor_below(x, feet - 40) - lift, layer=layer, theme=CATACOMBS)


hang('banner', (1264, 1616), HALL)                            # the cult's own hall
hang('banner', (1000, 1200, 1880, 2290), CORRIDOR)
hang('banner', (2300, 2720, 3520), UPPER)
hang('banner', (2800, 3010), NEST)
hang('banner', (150, 1110, 1500), WEST_LOW, 1136)
hang('banner', (700,), WEST_LOW)
hang('banner', (3420, 3880, 4420), EAST_LOW)
hang('banner', (2240, 2660), DEEP)
hang('roots', (1384, 1504), HALL)                             # the yews' roots come down close under the graves
for x in (280, 620):
    room.prop('roots', x, 368, layer='Decor', theme=CATACOMBS)
hang('roots', (2200, 2580, 3120, 3600), UPPER)
hang('roots', (3400, 3630), EAST_CRYPT)
hang('roots', (1770, 2040), UPPER)
hang('cobweb', (1100, 1620, 2040, 3000, 4140), 1600)
room.prop('moonbeam', 1464, 368, layer='Decor', theme=CATACOMBS)     # down the grave shaft into the hall
room.prop('moonbeam', 500, 368, layer='Decor', theme=CATACOMBS)      # through the graves' grating
room.prop('moonbeam', 2560, 608, layer='Decor', theme=CATACOMBS)
stand('candles', (260, 620, 1060, 1460), WEST_LOW)
stand('candles', (1100, 2040, 2440), CORRIDOR)
stand('candles', (2500, 3060, 3520), UPPER)
stand('candles', (2960,), NEST)
stand('candles', (3300, 3880, 4360), EAST_LOW)
stand('candles', (1940, 2300, 2600), DEEP)
stand('candles', (2000,), CELL)
stand('candles', (1500, 1340), HALL)
stand('coffin', (420, 1250), WEST_LOW)
stand('coffin', (3560, 4180), EAST_LOW)
stand('coffin', (2750,), UPPER)
stand('coffin', (1915,), CORRIDOR)
stand('coffin', (2645,), DEEP)
stand('coffin', (2830,), NEST)
stand('carving', (330, 980, 1380), WEST_LOW, 'Decor', 24)
stand('carving', (3480, 4060, 4300), EAST_LOW, 'Decor', 24)
stand('carving', (1150, 2380), CORRIDOR, 'Decor', 24)
stand('carving', (2260, 3420), UPPER, 'Decor', 24)
stand('carving', (2720,), DEEP, 'Decor', 24)

# Up the tall walls: a columbarium's stacks of niches, and torches whose light breaks the halls into lit
# stretches and dark ones.
for x, base in ((200, 1440), (560, 1424), (800, 1440), (1300, 1424), (1650, 1440), (3450, 1392), (3800, 1376),
                (4200, 1392), (4440, 1408), (2700, 1520), (1900, 1488)):
    room.prop('niches', x, base, layer='Decor', theme=CATACOMBS)
for x, base in ((360, 1480), (900, 1490), (1560, 1480), (3550, 1450), (3820, 1470), (4100, 1440), (4400, 1460),
                (1960, 1560), (2350, 1560), (2620, 1560), (480, 700), (600, 980), (2440, 700), (3200, 700),
                (1120, 990), (2120, 990), (2880, 1656), (3040, 1656)):
    room.prop('torch', x, base, layer='Decor', theme=CATACOMBS)
room.prop('vent', 2840, DEEP, theme='grave_depths')               # the tunnel breathes the fire below
for x, base in ((560, 660), (700, 900), (300, 880)):
    room.prop('chained_bones', x, base, layer='Decor', theme='grave_depths')

room.dress()
