"""The press tower: a tall factory of presses, belts, cube chutes and acid around a central shaft, from which the
door pairs lead to its halls.

The hero comes up from the sorting floors at the foot of the shaft. Its ladder climbs past the doors of the
halls: at the top the press hall, whose floor has given way into the basin below; from the basin a ladder goes
up into the catwalk hall over the presses, where the flying monsters come, and beyond it the tower of eight
floors, fought from top to bottom. The tower's lower door leads back into the shaft, whose lowest hall is the
long hall of the cultist stream; at its east end it drops into the hall under it, and the way out is at that
hall's west end.

Bounds the code relies on (room pixels):
- every area below is the view of a door's row, and the camera zones write the sides between them;
- the flying arena's trigger over 1904-2032 (x_mid 1968, its floor 336), its shutters found at (1776, 240) and
  (2144, 304): the one behind drops, the one ahead stands shut;
- the cultist stream's trigger over 1184-1312 (x_mid 1248), its spawn row 1152 at 144 and 272 px aside, its
  shutters found at (1616, 960) and (864, 960);
- the tower's trigger at (2480, 368), its floors 416, 448, 480, 496, 512, 528, 560 and 592, its three acid falls
  at its x and 64 px to either side, the doors it opens found under it and 176 px lower."""
from mkroom import works

W, H = 2688, 1392
room = works.building('room_toxic4', W, H)

shaft = room.area('shaft', 16, 0, 400, 880)
press_hall = room.area('press_hall', 656, 0, 1488, 448)
basin = room.area('basin', 1296, 352, 1856, 752)
stream_hall = room.area('stream_hall', 0, 944, 2512, 1168)
lower_hall = room.area('lower_hall', 144, 1168, 2512, 1392)
tower = room.area('tower', 2288, 336, 2672, 624)
room.bounds(shaft)


def press(name, x, y, beam=False):
    """A crushing press whose head starts at (x, y); on a beam under the ceiling when it hangs lower."""
    if beam:
        room.fill(x - 16, y - 16, 64, 16)
    room.place('factory_press', x, y, layer='Walls', name=name)


# ---- the central shaft ------------------------------------------------------------------------------------------------------
FOOT = 864
works.hall(room, 32, 16, 352, 848, 'toxic_plant', windows=(96, 256))
room.ladder(176, 96, FOOT)
for y, left in ((96, False), (160, True), (256, True), (256, False), (320, False), (400, False), (464, True),
                (544, True), (608, False), (688, False), (752, True)):
    if left:
        room.ledge(32, y, 144)
    else:
        room.ledge(192, y, 192)
room.place('game_controller', 48, 32, layer='Players')
room.place('player_position', 224, FOOT - 16, facing=1)
room.place('checkpoint_inactive1', 304, FOOT - 32)
room.door('toxic4_door1_1', 336, 48, name='toxic4_door1_1')
room.door('toxic4_door6_2', 48, 208, name='toxic4_door6_2')
room.door('toxic4_door2_1', 336, 352, name='toxic4_door2_1')
room.door('toxic4_door5_1', 48, 496, name='toxic4_door5_1')
room.door('toxic4_door3_1', 336, 640, name='toxic4_door3_1')
room.door('toxic4_door4_2', 48, FOOT - 48, name='toxic4_door4_2')
works.hall(room, 384, 208, 208, 48, 'toxic_plant')           # the balcony over the yard
room.box('toxic4_camera_change7', 368, 208, 32, 48, name='toxic4_camera_change7')
works.silver(room, 'toxic4', 560, 240, 18, cls='bonus_silver_2')
works.gold(room, 440, 240, 3)
for x in (80, 320):
    room.prop('pipe_riser', x, FOOT)
room.prop('pump', 120, FOOT)
for y in (200, 420, 640):
    room.prop('cage_lamp', 100, y, layer='Decor')
    room.prop('cage_lamp', 300, y + 60, layer='Decor')
room.prop('pipe_bank', 280, 560, layer='Decor')
room.prop('hazard_sign', 260, 820, layer='Decor')
room.prop('drip_pipe', 260, 16)
room.place('ceiling_drop', 48, 16, layer='Triggers', name='toxic4_drip1', scale=(6, 1))
room.place('ceiling_drop', 400, 208, layer='Triggers', name='toxic4_drip2', scale=(8, 1))
room.stand('slime_s_appear', 280, 400)
room.stand('cultist1', 100, 544, facing=1)
room.stand('imp', 300, 688, facing=-1)
room.stand('cultist1', 300, 320, facing=-1)

# ---- the press hall and the basin its floor broke into --------------------------------------------------------------------
PRESS = 432
works.hall(room, 672, 16, 800, 416, 'toxic_works', windows=(800, 1120))
room.ledge(832, 320, 128)
room.ledge(1040, 288, 112)
room.ledge(1248, 336, 96)
room.door('toxic4_door1_2', 688, PRESS - 48, name='toxic4_door1_2')
works.belt(room, 'toxic4_belt1', 752, PRESS, 12)
works.belt(room, 'toxic4_belt2', 1008, PRESS, 10)
works.belt(room, 'toxic4_belt3', 1200, PRESS, 8)
works.chute(room, 'toxic4_chute1', 880, 16)
works.chute(room, 'toxic4_chute2', 1120, 16)
works.chute(room, 'toxic4_chute3', 1300, 16)
room.carve(1376, PRESS, 64, 32)                  # the floor gave way here
room.box('toxic4_camera_change1', 1376, 448, 64, 16, name='toxic4_camera_change1')
room.place('c_hanger', 1168, 16, name='toxic4_hanger')
room.stand('cultist2', 900, PRESS, facing=-1)
room.stand('slime_m_appear', 1100, PRESS)
room.stand('cultist1', 1280, 336, facing=-1)
room.stand('imp', 1090, 288, facing=-1)
works.gold(room, 848, 304, 3)
works.gold(room, 1072, 272, 2)
# Three presses hang from the gantry beams over the bare floor between the belts.
for i, x in enumerate((960, 1168, 1344)):
    press(f'toxic4_press_hall{i + 1}', x, 272, beam=True)
room.prop('crane', 1000, 16)
for x in (720, 1240):
    room.prop('gantry', x, PRESS, layer='Decor')
room.prop('floodlight', 900, 120, layer='Decor')
room.prop('floodlight', 1300, 120, layer='Decor')
room.place('ceiling_drop', 720, 16, layer='Triggers', name='toxic4_drip3', scale=(6, 1))
# The press hall's west bay is the plant's pump room, walled in tile; the line's gauges and warnings run along it.
room.region(672, 0, 128, 448, 'toxic_plant')
room.prop('pipe_bank', 736, 230, layer='Decor')
room.prop('gauge', 780, 300, layer='Decor')
for x, y in ((900, 250), (1200, 220), (1420, 260)):
    room.prop('hazard_sign', x, y, layer='Decor')
for x in (1050, 1400):
    room.prop('gauge', x, 380, layer='Decor')

BASIN = 736
works.hall(room, 896, 464, 848, 128, 'toxic_plant')          # the upper floor under the press hall
works.hall(room, 1312, 592, 528, 144, 'toxic_plant')         # the basin
works.hall(room, 912, 592, 176, 144, 'toxic_sludge')         # the sump in its west end
room.ledge(1600, 672, 96)
room.ladder(1392, PRESS, BASIN)             # back up through the broken floor
room.ladder(1056, 592, BASIN)               # and out of the sump, past its acid
room.ledge(1312, 592, 64)                   # a catwalk from the ladder over to the upper floor
room.box('toxic4_camera_change2', 1296, 464, 16, 128, name='toxic4_camera_change2')
room.box('toxic4_camera_change5', 912, 608, 176, 16, name='toxic4_camera_change5')
room.box('toxic4_camera_change6', 1312, 608, 432, 16, name='toxic4_camera_change6')
room.door('toxic4_door2_2', 1776, BASIN - 48, name='toxic4_door2_2', open=False)
room.place('toxic_wall_crack', 1776, BASIN - 48, layer='Doors')
room.place('exploding_barrel', 1728, BASIN, layer='Breakables')
works.pool(room, 'toxic4_pool1', 944, BASIN, 96)
works.silver(room, 'toxic4', 1080, BASIN - 16, 19, cls='bonus_silver_2')
works.belt(room, 'toxic4_belt4', 1392, BASIN, 8)
works.chute(room, 'toxic4_chute4', 1440, 592)
room.stand('cultist1', 1200, 592, facing=1)
room.stand('slime_s_appear', 1200, 592)
room.stand('cultist2', 1650, BASIN, facing=-1)
room.stand('slime_m_appear', 1450, BASIN)
room.stand('imp', 1640, 672, facing=-1)
works.gold(room, 1616, 656, 2)
room.prop('rusted_tank', 1200, 592, theme='toxic_sludge')
room.prop('vat', 1700, BASIN)
room.prop('pump', 1240, 592)
room.prop('cage_lamp', 1100, 520, layer='Decor')
room.prop('cage_lamp', 1600, 640, layer='Decor')
room.prop('sludge_heap', 1040, BASIN, theme='toxic_sludge')
room.place('ceiling_drop', 1312, 592, layer='Triggers', name='toxic4_drip4', scale=(8, 1))
# The idle row over the upper floor, their heads in slots under the press hall's floor: the lever on the basin's
# west wall starts them, and the view glides over to watch.
for i in range(6):
    room.carve(1104 + 32 * i, 448, 32, 16)
    press(f'toxic4_press_idle{i + 1}', 1104 + 32 * i, 448)
room.place('toxic4_lever1', 1328, 704, layer='Breakables')
room.place('toxic4_press_pan', 1408, 400, layer='Triggers')
room.box('toxic4_camera_change4', 1488, 608, 16, 128, name='toxic4_camera_change4')

# ---- the catwalk hall over the presses: the flying arena ----------------------------------------------------------------
CAT = 336
works.hall(room, 1504, 128, 720, 208, 'toxic_works', windows=(1632, 2032))
room.carve(1520, CAT, 32, 256)
room.ladder(1520, CAT, BASIN)
room.box('toxic4_camera_change3', 1520, 368, 32, 32, name='toxic4_camera_change3')
room.box('toxic4_camera_change11', 1536, 288, 64, 48, name='toxic4_camera_change11')
press('toxic4_press_cat1', 1728, 128)
press('toxic4_press_cat2', 2176, 128)
room.ledge(1600, 256, 96)
room.ledge(2064, 256, 96)
room.ladder(1584, 256, CAT)                 # service ladders up to the high ledges
room.ladder(2048, 256, CAT)
room.box('toxic4_flying_arena', 1904, 272, 128, 64, name='toxic4_flying_arena')
room.place('wall_moving', 1776, 208, layer='Walls', name='toxic4_shutter_behind', scale=(1, 4))
room.place('wall_moving', 2144, 272, layer='Walls', name='toxic4_shutter_ahead', scale=(1, 4))
works.chute(room, 'toxic4_chute5', 1680, 128)
works.chute(room, 'toxic4_chute6', 2100, 128)
room.stand('cultist1', 1620, CAT, facing=1)
room.stand('slime_s_appear', 1700, CAT)
works.gold(room, 1616, 240, 3)
works.gold(room, 2080, 240, 3)
for x in (1560, 2180):
    room.prop('gantry', x, CAT, layer='Decor')
room.prop('floodlight', 1800, 180, layer='Decor')
room.prop('floodlight', 2120, 180, layer='Decor')
room.prop('crane', 1960, 128)
room.prop('crates', 1660, CAT)
room.region(1888, 112, 176, 240, 'toxic_control')  # the line's control booth over the flying arena
room.prop('screens', 1968, 230, layer='Decor')
room.prop('gauge_panel', 1968, 180, layer='Decor')
room.prop('strip_light', 1930, 200, layer='Decor')
room.prop('hazard_sign', 1640, 200, layer='Decor')
room.prop('gauge', 2110, 300, layer='Decor')

# ---- the tower of eight floors ----------------------------------------------------------------------------------------------
TOP = 416
room.carve(2224, 288, 96, 64)                    # the way in from the catwalk hall
room.wall_behind(2224, 288, 96, 64)
room.box('toxic4_tower_way_in', 2256, 288, 16, 64, name='toxic4_tower_way_in')
works.hall(room, 2304, 352, 352, 240, 'toxic_sludge')
room.ledge(2304, TOP, 320)                       # floor 0
for y, spans in ((448, ((2368, 48), (2544, 48))), (480, ((2368, 224),)), (496, ((2416, 128),)),
                 (512, ((2416, 128),)), (528, ((2368, 224),)), (560, ((2368, 48), (2544, 48)))):
    for x, w in spans:
        room.ledge(x, y, w)
room.box('toxic4_tower_arena', 2480, 368, 32, 48, name='toxic4_tower_arena')
for x in (2416, 2480, 2544):
    room.place('toxic_fall', x, 352, layer='Aftereffects', scale=(1, 1.5))
room.door('toxic4_door6_1', 2480, 368, name='toxic4_door6_1', open=False)
room.door('toxic4_door5_2', 2480, 544, name='toxic4_door5_2', open=False)
room.prop('rusted_tank', 2620, 592)
works.pool(room, 'toxic4_pool2', 2304, 592, 32)   # the sump in the tower's foot
room.prop('bulkhead_lamp', 2330, 400, layer='Decor')
room.prop('bulkhead_lamp', 2630, 400, layer='Decor')
room.prop('outfall', 2420, 380, layer='Decor')
room.prop('column', 2600, 592, layer='Decor')
room.place('ceiling_drop', 2304, 352, layer='Triggers', name='toxic4_drip5', scale=(6, 1))

# ---- the long hall of the cultist stream, and the hall under it ----------------------------------------------------------
STREAM = 1152
works.hall(room, 16, 960, 2480, 192, 'toxic_works', windows=(480, 1248, 2000))
room.door('toxic4_door3_2', 48, STREAM - 48, name='toxic4_door3_2')
room.box('toxic4_cultist_stream', 1184, 1072, 128, 112, name='toxic4_cultist_stream')
room.place('wall_moving', 1616, 1024, layer='Walls', name='toxic4_stream_east', scale=(1, 4))
room.place('wall_moving', 864, 1024, layer='Walls', name='toxic4_stream_west', scale=(1, 4))
room.ledge(1040, 1088, 96)
room.ledge(1392, 1088, 96)
room.ledge(320, 1088, 128)
room.ledge(1840, 1088, 128)
room.ledge(2160, 1072, 96)
room.ladder(2144, 1072, STREAM)
works.belt(room, 'toxic4_belt5', 1900, STREAM, 10)
room.box('toxic4_camera_change8', 2384, 960, 16, 192, name='toxic4_camera_change8')
room.carve(2400, STREAM, 80, 32)                  # the drop into the hall under it
room.stand('cultist1', 300, STREAM, facing=1)
room.stand('slime_s_appear', 420, STREAM)
room.stand('cultist2', 560, STREAM, facing=-1)
room.stand('imp', 360, 1088, facing=-1)
room.stand('slime_m_appear', 700, STREAM)
room.stand('cultist1', 1860, STREAM, facing=-1)
room.stand('imp', 1880, 1088, facing=-1)
room.stand('cultist2', 2100, STREAM, facing=-1)
room.stand('slime_l_appear', 2250, STREAM)
works.gold(room, 336, 1072, 3)
works.gold(room, 1056, 1072, 2)
works.gold(room, 1408, 1072, 2)
works.gold(room, 2176, 1056, 2)
for x in (200, 700, 1248, 1800, 2300):
    room.prop('floodlight', x, 1010, layer='Decor')
for x in (400, 960, 1560, 2120):
    room.prop('gantry', x, STREAM, layer='Decor')
for i, x in enumerate((176, 272, 496, 592, 720, 1680, 1776, 2096, 2288, 2368)):
    press(f'toxic4_press_stream{i + 1}', x, 960)
room.prop('crates', 100, STREAM)
# The long hall runs through the works' departments, so its back wall changes as it goes: the belt shop's
# sheet at its west end, the pump gallery's tiled pipe runs, the control bay by the stream's east shutter and the
# pump gallery again where the belt comes in.
for rx, rw, theme in ((560, 480, 'toxic_plant'), (1632, 256, 'toxic_control'), (1888, 512, 'toxic_plant')):
    room.region(rx, 944, rw, 224, theme)
for x in (640, 1950, 2260):
    room.prop('pipe_bank', x, 1050, layer='Decor')
for x, y in ((820, 1090), (1120, 1060), (1500, 1060), (2240, 1110)):
    room.prop('gauge', x, y, layer='Decor')
room.prop('vat', 880, STREAM)
room.prop('pump', 1000, STREAM)
room.prop('drip_pipe', 1960, 976)
room.prop('vat', 2200, STREAM)
room.prop('hazard_sign', 1210, 1100, layer='Decor')
room.prop('hazard_sign', 2400, 1100, layer='Decor')
room.prop('drum', 1150, STREAM)
room.prop('drum', 1320, STREAM)
room.prop('crates', 1460, STREAM)
room.prop('console', 1720, STREAM)
room.prop('cabinet', 1840, STREAM)
room.prop('screens', 1720, 1060, layer='Decor')
room.prop('strip_light', 1790, 1040, layer='Decor')
room.prop('cage_lamp', 1100, 1030, layer='Decor')
room.prop('cage_lamp', 1380, 1030, layer='Decor')
room.prop('cage_lamp', 2300, 1040, layer='Decor')
room.prop('works_window', 820, 1040, layer='Decor', theme='toxic_works')

LOWER = 1376
works.hall(room, 160, 1184, 2336, 192, 'toxic_sludge')
room.box('toxic4_camera_change9', 2384, 1184, 16, 192, name='toxic4_camera_change9')
room.door('toxic4_door4_1', 176, LOWER - 48, name='toxic4_door4_1')
room.door('toxic4_door_exit', 288, LOWER - 48, name='toxic4_door_exit')
room.ledge(640, 1328, 128)                        # catwalks a jump over the floor
room.ledge(1200, 1328, 160)
room.ledge(1760, 1328, 128)
works.silver(room, 'toxic4', 1270, 1312, 20, cls='bonus_silver_2')
room.stand('cultist1', 500, LOWER, facing=1)
room.stand('slime_s_appear', 700, LOWER)
room.stand('cultist2', 1400, LOWER, facing=-1)
room.stand('cultist4', 1700, LOWER, facing=-1)
room.stand('slime_m_appear', 1900, LOWER)
room.stand('imp', 2100, LOWER, facing=-1)
room.stand('cultist1', 2250, LOWER, facing=-1)
room.stand('slime_s_appear', 1250, 1328)
works.gold(room, 656, 1312, 2)
works.gold(room, 1776, 1312, 3)
for x in (660, 1440, 1740, 2140):
    room.prop('rusted_tank', x, LOWER)
for x in (300, 800, 1500, 2000):
    room.prop('bulkhead_lamp', x, 1240, layer='Decor')
room.prop('outfall', 1300, 1220, layer='Decor')
room.prop('column', 900, LOWER, layer='Decor')
# The hall under it is the flooded basement under the whole works: its stretch under the pump gallery keeps the
# gallery's tiled walls and pipes, its east end is the belt shop's cellar.
for rx, rw, theme in ((992, 400, 'toxic_plant'), (2000, 496, 'toxic_works')):
    room.region(rx, 1168, rw, 224, theme)
room.prop('pipe_bank', 1150, 1270, layer='Decor')
room.prop('pipe_bank', 2300, 1280, layer='Decor', theme='toxic_plant')
for x in (1060, 1320):
    room.prop('pipe_riser', x, LOWER)
room.prop('pump', 1200, LOWER)
room.prop('vat', 2380, LOWER, theme='toxic_plant')
room.prop('crates', 2050, LOWER)
room.prop('drum', 2200, LOWER)
for x, y in ((560, 1330), (1600, 1320), (2160, 1300)):
    room.prop('gauge', x, y, layer='Decor')
room.prop('sunk_drums', 400, LOWER)
room.prop('sludge_heap', 1000, LOWER, theme='toxic_sludge')
room.prop('sludge_heap', 1860, LOWER)
room.prop('drip', 1700, 1280, layer='Decor')
room.prop('hazard_sign', 220, 1300, layer='Decor')
room.prop('hazard_sign', 1480, 1330, layer='Decor')
for x in (560, 1250, 1900, 2250):
    room.prop('cage_lamp', x, 1250, layer='Decor')
room.place('ceiling_drop', 1000, 1184, layer='Triggers', name='toxic4_drip6', scale=(8, 1))
for i, x in enumerate((2304, 2208, 2048, 1904, 1632, 1536, 1376, 1152, 1056, 960, 848, 784, 560, 464, 368)):
    press(f'toxic4_press_lower{i + 1}', x, 1184)

room.pair_doors()
room.dress()
