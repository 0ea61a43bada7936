"""The Broken Bridge: the drowned town's second street at night, west to east. The hero starts on a short stretch
of street between two raised drawbridges, with only the door into the cellars under the town open to him. Down
there a lever starts the tentacle pit behind two gates; the door back up finds the near drawbridge coming down.
Beyond it the way climbs onto the rooftops, over a tower and down to the broken bridge, whose middle span is the
arena: two drawbridges rise at its ends, cultists and worse cross it, and a serpent comes up out of the flood
under it. Past the bridge, a door leads to the last yard, where a rat ambush wakes the hidden chests and opens
the way on.

Pinned by the level's script (keep them when moving anything):
- the start view 704-1872 x 112-336, which is also the view of arriving at door 1_1;
- the drawbridge cut-scene's box over door 1_1's arrival, its drawbridges at its x - 976 and x + 176, on the
  box's top line; camera zone 5 over that arrival from x 1648 (its bottom 16 px above the street's feet line,
  so that on the street the view reaches 2208, on the roofs 5696);
- the bridge arena's box 72 wide, 16 tall, on the bridge's floor; its drawbridges at its x - 192 and x + 336,
  on that floor; the flood under the bridge deep enough for the serpent and the mines (floor + 40, + 80);
- the tentacle pit's gates at its box's x - 272 and x, on the box's top line;
- the ambush's box over the room's exit door; the hidden chests in its yard.
"""
from mkroom import Room

W, H = 7648, 336
STREET = 288           # the street's feet line
ROOF = 224             # the first roofs
BRIDGE = 256           # the bridge's deck and the banks either side
FLOOD = 288            # the river's surface under the bridge

room = Room('room_street2', W, H, theme='town_street')
room.region(3296, 0, 848, H, 'town_waterway')            # the river under the broken bridge
room.region(4960, 0, 400, H, 'town_waterway')            # the flooded square
room.region(5696, 0, 1568, H, 'town_sewer')              # the cellars under the town
# The town's night: the sky and two rows of drowned roofs, the nearest row left off behind the close houses.
room.place('streets_bg_parallax1', 0, 144, layer='Parallax', name='street2_bg')

# ---- the west end: the nook behind the first drawbridge, and the start street
room.fill(0, 0, 16, H)
room.floor(16, STREET, 720)
room.floor(848, STREET, 1040)
room.carve(736, STREET, 112, 48)                           # the first channel, under drawbridge A
room.floor(736, 320, 112)
room.ledge(176, 224, 96)
room.ledge(400, 208, 80)
for x, kind, look in ((80, 'timber_house', 1), (300, 'brick_house', 0), (520, 'timber_house', 0),
                     (960, 'brick_house', 1), (1080, 'timber_house', 0), (1200, 'brick_house', 0),
                     (1330, 'timber_house', 1), (1460, 'brick_house', 1), (1600, 'timber_house', 0),
                     (2060, 'brick_house', 0)):
    room.prop(kind, x, STREET, frame=look, layer='Decor')
room.prop('awning', 960, STREET - 62, layer='Decor')
room.prop('shop_sign', 1010, STREET - 96, layer='Decor')
room.prop('shop_sign', 1250, STREET - 104, frame=2, layer='Decor')
room.prop('balcony', 1460, STREET - 64, layer='Decor')
room.prop('shop_sign', 340, STREET - 100, frame=1, layer='Decor')
room.prop('flood_line', 1140, STREET - 36, layer='Decor')
room.prop('flood_line', 420, STREET - 36, layer='Decor')
for x in (136, 880, 1150, 1520, 2040):
    room.prop('street_lamp', x, STREET)
for x, kind in ((40, 'crates'), (250, 'puddle'), (640, 'fence'), (1000, 'puddle'), (1290, 'bins'),
                (1420, 'puddle'), (1680, 'crates'), (2120, 'bins')):
    room.prop(kind, x, STREET)

EVENT3_X, EVENT3_Y = 1712, 176
room.box('street2_drawbridge_scene', EVENT3_X, EVENT3_Y, 96, STREET - EVENT3_Y)
room.place('drawbridge', EVENT3_X - 976, EVENT3_Y + 112, layer='Doors', name='street2_drawbridge_west')
room.place('drawbridge', EVENT3_X + 176, EVENT3_Y + 112, layer='Doors', name='street2_drawbridge_east')
room.carve(1888, STREET, 112, 48)                          # the second channel, under drawbridge B
room.floor(1888, 320, 112)
room.place('water2', 736, 300, layer='Aftereffects', scale=(7, 1), name='street2_channel_west')
room.place('water2', 1888, 300, layer='Aftereffects', scale=(7, 1), name='street2_channel_east')

start = room.area('start', 704, 112, 1872, 336)
room.bounds(start)
room.place('player_position', 928, STREET - 16, facing=1)
room.place('game_controller', 960, 200)

d11 = room.door('street2_door1_1', 1728, STREET - 48, name='street2_door1_1')
room.box('street2_camera_change5', 1648, 112, 560, STREET - 16 - 112, name='street2_camera_change5')

room.place('bonus_silver_2', 232, 208, layer='Bonuses', name='street2_silver9', spot_number=9)
room.stand('rat', 320, STREET, name='street2_rat_west1', facing=-1)
room.stand('rat', 520, STREET, name='street2_rat_west2', facing=-1)

# ---- over the second channel: the street's end, the ladder onto the roofs
room.floor(2000, STREET, 176)
room.fill(2176, ROOF, 400, H - ROOF)
room.ladder(2160, ROOF, STREET)
room.stand('rat', 2080, STREET, name='street2_rat_east1', facing=-1)

# the roofs: a flooded lane, then the tower
room.carve(2576, STREET, 96, 48)
room.floor(2576, 320, 96)
room.ledge(2576, 240, 96)                                  # planks across the lane
room.place('water2', 2576, 304, layer='Aftereffects', scale=(6, 1), name='street2_lane_water')
room.fill(2672, ROOF, 112, H - ROOF)
room.fill(2784, 176, 224, H - 176)                         # the tower's foot
room.ladder(2768, 176, ROOF)
room.fill(2864, 112, 144, 64)                              # the tower's top
room.ladder(2848, 112, 176)
room.box('street2_camera_change3', 2832, 112, 32, 96, name='street2_camera_change3')
room.stand('rat', 2720, ROOF, name='street2_rat_roof1', facing=-1)
for x, kind, y in ((2240, 'fence', ROOF), (2330, 'crates', ROOF), (2470, 'street_lamp', ROOF), (2700, 'bins', ROOF),
                   (3050, 'dead_tree', 208), (3200, 'fence', 240), (2960, 'crates', 176)):
    room.prop(kind, x, y)
room.prop('fire_escape', 2560, ROOF, layer='Decor')
# The houses whose roofs these are, their upper storeys standing behind the walk, and what the flood left up here.
for x, kind, look, feet in ((2250, 'brick_house', 1, ROOF), (2390, 'timber_house', 0, ROOF),
                            (2520, 'brick_house', 0, ROOF), (3090, 'timber_house', 1, 208),
                            (3230, 'brick_house', 1, 240)):
    room.prop(kind, x, feet, frame=look, layer='Decor')
for x, kind, y, look in ((2300, 'balcony', 176, 0), (2440, 'shop_sign', 150, 2), (2620, 'flood_line', 320, 0),
                         (3160, 'awning', 180, 0)):
    room.prop(kind, x, y, frame=look, layer='Decor')
# The top storeys under the roofs and the tower's face, their windows set in the brick: drawn over the rock, where
# nothing walks.
for x, y, look in ((2230, 288, 0), (2300, 288, 1), (2370, 288, 2), (2440, 288, 0), (2510, 288, 1), (2728, 288, 2),
                   (2830, 232, 0), (2900, 232, 1), (2960, 232, 0), (2860, 300, 2), (2930, 300, 0), (3060, 264, 1),
                   (3120, 264, 0), (3210, 296, 2), (3260, 296, 0)):
    room.prop('window', x, y, frame=look, layer='Foreground')
for x, kind, y in ((2290, 'puddle', ROOF), (2620, 'puddle', 320), (2830, 'crates', 176), (2990, 'street_lamp', 112),
                   (3120, 'bins', 208), (3250, 'puddle', 240)):
    room.prop(kind, x, y)
room.stand('cultist1', 2928, 112, facing=-1)
room.stand('cultist2', 2816, 176, facing=-1)
room.place('bonus_score_09', 2976, 96, layer='Bonuses')
room.fill(3008, 208, 160, H - 208)                         # the roofs going down to the river
room.fill(3168, 240, 128, H - 240)
room.stand('imp', 3100, 208, facing=-1)

# ---- the broken bridge
room.floor(3296, BRIDGE, 112)                              # the west bank
room.box('street2_camera_change4', 3296, 160, 16, 96, name='street2_camera_change4')
EVENT4_X, EVENT4_Y = 3696, BRIDGE - 16
X_LEFT, X_RIGHT = EVENT4_X - 192, EVENT4_X + 336
room.fill(3520, BRIDGE, X_RIGHT - 3520, 16)                # the middle span
for px in (3600, 3776, 3952):                              # its piers
    room.fill(px, BRIDGE + 16, 32, H - BRIDGE - 16)
room.place('drawbridge', 3520, BRIDGE, layer='Doors', scale=(-1, 1), name='street2_drawbridge_arena_west')
room.place('drawbridge', X_RIGHT, BRIDGE, layer='Doors', name='street2_drawbridge_arena_east')
room.box('street2_bridge_arena', EVENT4_X, EVENT4_Y, 72, 16)
room.floor(4144, BRIDGE, 656)                              # the east bank
room.place('water2', 3408, FLOOD, layer='Aftereffects', scale=(46, 1), name='street2_river')
room.place('water_reflection_dark', 3408, FLOOD, layer='Reflection', scale=(46, 3), name='street2_river_glass')
room.prop('sluice_arch', 3460, BRIDGE + 64, layer='Decor')
room.prop('waterline', 3700, FLOOD - 8, layer='Decor')
room.prop('chains', 3840, 200, layer='Decor')
room.prop('sunken_boat', 3900, FLOOD + 10)
room.prop('bollard', 3340, BRIDGE)
room.prop('canal_lamp', 3380, BRIDGE)
room.prop('canal_lamp', 4180, BRIDGE, theme='town_waterway')
room.prop('bollard', 4220, BRIDGE, theme='town_waterway')
for x, kind, look in ((4300, 'brick_house', 1), (4430, 'timber_house', 0), (4560, 'brick_house', 0),
                      (4690, 'timber_house', 1), (5420, 'brick_house', 0), (5560, 'timber_house', 1)):
    room.prop(kind, x, BRIDGE, frame=look, layer='Decor')
room.prop('shop_sign', 4480, BRIDGE - 100, frame=3, layer='Decor')
room.prop('street_lamp', 4370, BRIDGE)
room.prop('street_lamp', 4820, BRIDGE)
room.prop('street_lamp', 5480, BRIDGE)
room.prop('puddle', 4520, BRIDGE)
room.prop('crates', 4880, BRIDGE)
room.prop('sunken_boat', 5150, 290)
room.prop('weed', 5000, 320)
room.prop('outfall', 5250, 232, layer='Decor')
room.stand('cultist1', 4300, BRIDGE, facing=-1)
room.stand('rat', 4420, BRIDGE, name='street2_rat_bank1', facing=-1)
room.stand('rat', 4560, BRIDGE, name='street2_rat_bank2', facing=-1)
room.place('street2_parallax1', 3220, 250, layer='Parallax', name='street2_parallax1')
room.place('street2_parallax2', 4620, 256, layer='Parallax', name='street2_parallax2')

d21 = room.door('street2_door2_1', 4720, BRIDGE - 48, name='street2_door2_1')

# past the door: the flooded square, a dead end with a tentacle in its water
room.carve(4960, BRIDGE, 400, H - BRIDGE)
room.floor(4960, 320, 400)
room.ledge(5024, 224, 64)
room.ledge(5152, 208, 64)
room.ledge(5280, 224, 64)
room.floor(5360, BRIDGE, 336)
room.place('water2', 4960, 272, layer='Aftereffects', scale=(25, 1), name='street2_square_water')
room.place('tentacle', 5184, 330)
room.stand('cultist2', 5500, BRIDGE, facing=-1)
room.place('bonus_score_09', 5600, 240, layer='Bonuses')
room.fill(5696, 0, 64, H)

# The town's dead walk every stretch of it.
room.crowd(STREET, 32, 700, ['cultist1', 'imp', 'cultist2', 'cultist1', 'imp'])
room.crowd(STREET, 1000, 1640, ['cultist1', 'imp', 'cultist2', 'imp'], clear_of=(928,))
room.crowd(ROOF, 2200, 2560, ['imp', 'cultist1', 'cultist2'])
room.crowd(STREET, 2010, 2150, ['cultist1', 'imp', 'imp'])
room.crowd(240, 3168, 3296, ['cultist2'])
room.crowd(BRIDGE, 3300, 3400, ['imp'])
for gx, gy in ((2300, 200), (2400, 200), (2620, 216), (2900, 96), (3240, 224), (4620, 232), (5050, 208),
               (5180, 192), (5310, 208), (1560, 272)):
    room.place('bonus_score_09', gx, gy, layer='Bonuses')
room.crowd(BRIDGE, 4200, 4680, ['cultist2', 'imp', 'cultist1', 'cultist1', 'imp'])
room.crowd(BRIDGE, 5380, 5680, ['cultist1', 'imp', 'cultist2', 'imp', 'cultist1'])

# ---- the cellars: the nook, the pit, the lever and the door back up
room.fill(5760, 0, 1408, 112)
room.wall_behind(5760, 112, 1408, 176)
for x in (5776, 6160, 6304, 6544, 6800, 7152):
    room.prop('rib', x, STREET, layer='Decor')
room.prop('pipes', 6000, 140, layer='Decor')
room.prop('grate', 6420, STREET, layer='Decor')
room.prop('valve', 6700, 200, layer='Decor')
room.prop('pipes', 7000, 150, layer='Decor')
room.prop('outflow', 5880, 250, layer='Decor')
for x in (5960, 6420, 6960):
    room.prop('cage_lamp', x, 112, layer='Decor')
room.prop('sludge', 6100, STREET)
room.prop('slime', 6640, 112)
room.prop('light_shaft', 7060, 112, layer='Decor')
room.floor(5760, STREET, 1408)
room.ledge(5808, 192, 96)
room.ledge(5952, 240, 64)
room.place('bonus_score_09', 5840, 176, layer='Bonuses')
room.place('bonus_score_09', 5872, 176, layer='Bonuses')
room.box('street2_camera_change1', 6176, 160, 16, 128, name='street2_camera_change1')
EVENT1_X, EVENT1_Y = 6560, 224
room.box('street2_tentacle_pit', EVENT1_X, EVENT1_Y, 16, STREET - EVENT1_Y)
room.place('gate', EVENT1_X - 272 + 4, STREET - 16, layer='Doors', name='street2_gate_west')
room.place('gate', EVENT1_X + 4, STREET - 16, layer='Doors', name='street2_gate_east')
room.ledge(6816, 240, 112)                                 # the lever's landing, and the lookout over it
room.ledge(6864, 192, 64)
room.box('street2_camera_change2', 6848, 184, 16, 104, name='street2_camera_change2')
room.place('street2_lever1', 6880, 224, layer='Breakables', name='street2_lever1')
room.place('bonus_score_09', 6896, 176, layer='Bonuses')
room.stand('rat', 6720, STREET, name='street2_rat_cellar1', facing=-1)
room.crowd(STREET, 5776, 6160, ['cultist2', 'imp', 'cultist1', 'imp', 'cultist2'])
room.crowd(STREET, 6700, 7040, ['cultist1', 'imp', 'cultist2'], clear_of=(7080,))
d12 = room.door('street2_door1_2', 7072, STREET - 48, name='street2_door1_2')
room.fill(7168, 0, 96, H)
pit = room.area('pit', 6176, 120, 7168, 336)

# ---- the last yard
room.floor(7264, STREET, 384)
for x, kind, look in ((7330, 'brick_house', 0), (7450, 'timber_house', 1), (7570, 'brick_house', 1)):
    room.prop(kind, x, STREET, frame=look, layer='Decor')
room.prop('street_lamp', 7420, STREET)
room.prop('dead_tree', 7530, STREET)
room.prop('puddle', 7380, STREET)
room.fill(W - 16, 0, 16, H)
d22 = room.door('street2_door2_2', 7280, STREET - 48, name='street2_door2_2', open=False)
room.box('street2_rat_ambush', 7392, 224, 224, STREET - 224)
room.door('street2_door_exit', 7576, STREET - 48, name='street2_door_exit', open=False)
room.place('bonus_chest_silver_inactive', 7488, STREET - 16, layer='Bonuses', name='street2_chest8', spot_number=8)
room.place('bonus_chest_score_inactive', 7344, STREET - 16, layer='Bonuses', name='street2_score_chest')
yard = room.area('last_yard', 7264, 96, 7648, 336)
town = room.area('town', 0, 0, 4800, 336)
cellars = room.area('cellars', 5760, 96, 7168, 336)   # the cellars with their nook, once the hero has seen it

room.pair_doors()

# The street's brazier, where the run comes in: a restart after a death sets the hero down here.
room.place('checkpoint_inactive1', 928, STREET - 32, name='street2_checkpoint', layer='Triggers')
