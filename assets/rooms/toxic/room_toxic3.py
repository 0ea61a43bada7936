"""The works' sorting floors: a wide factory of belts, cube chutes and acid, cut into halls joined by door pairs.

The hero comes up by the lift from the Slime XL's tank hall into the intake hall (or, started from the second
point, on the roof above it, and comes down). In the intake hall the cowgirl holds out behind a fallen bulkhead
on the way on. Below lies the long yard floor; from its far end a door leads up to the host's hall, where the
first arena is fought; its far door, opened by the arena, leads down into the sorting floors, whose east end
climbs to the upper line. The upper line's doors lead back down into the sorting floors' north side, from where
the ram arena opens the way into the east basement and the exit. Off the way: the roof and the loft over the
intake, the store beside the host's hall, the dark annex (the lights-out ambush), and the loop through the
settling tanks, the pipe arena and the sludge gallery.

Bounds the code relies on (room pixels):
- every area below is the view of a door's row, and the camera zones write the sides between them;
- the barrel at (352, 480) under the crack over the door up to the roof (the mid start removes both);
- the first arena's trigger at x 2320 (its right edge 2624 = x + 304, the shutter found at (2624, y - 96), the view
  closing on 2640), its floor line 304 with ledges 32 and 64 px up, solid up to the shutter: the shaft beside it
  opens east of the shutter, so that nobody drops out of the shut arena;
- the ram arena's trigger over 3552-3776 (x_mid 3664), its top row 1680 with rows 1712 and 1744 below;
- the lights-out lever in the dark annex, its belt beside it, and its sleeping markers inside the annex's view and
  its hall (`annex_hall`, the hall the door shuts, up to its east wall at 5088);
- the pipe arena's trigger over 4800-5152 (points at 4802, 4958, 4978, 5134), items made 160 px above its top,
  its shutter the nearest sliding wall, west of it at 4768;
- the upper line's lever at 5576, 576, with the bulkheads at 5552 and 5536;
- the intake's lever-two shutter beside its lever in the upper line's east end."""
from mkroom import works

W, H = 6464, 1760
room = works.building('room_toxic3', W, H)

# ---- areas: the views the doors and zones keep to -------------------------------------------------------------
roof = room.area('roof', 0, 0, 624, 240)
loft = room.area('loft', 688, 16, 1184, 240)
intake = room.area('intake', 0, 288, 1616, 624)
yard = room.area('yard', 0, 1456, 2592, 1760)
host_hall = room.area('host_hall', 1856, 80, 2960, 704)
store = room.area('store', 2960, 320, 3360, 704)
sorting_east = room.area('sorting_east', 880, 1328, 3488, 1760)
sorting_climb = room.area('sorting_climb', 2544, 832, 3488, 1760)
sorting = room.area('sorting', 880, 832, 3856, 1760)
ram_hall = room.area('ram_hall', 3472, 832, 3856, 1760)
upper_line = room.area('upper_line', 3456, 48, 5568, 608)
basement = room.area('basement', 5520, 1504, 6464, 1760)
tanks = room.area('tanks', 4784, 896, 6096, 1408)
annex = room.area('annex', 4288, 896, 5600, 1136)
gallery = room.area('gallery', 3920, 896, 4304, 1408)
# Not a view: the hall the annex's door shuts, whose fight ends when it is empty. The annex's view reaches on over
# the settling tanks' floor beyond the hall's east wall, and what stands there cannot be reached from inside.
annex_hall = room.area('annex_hall', 4304, 896, 5088, 1136)
room.bounds(intake)

# ---- what the windows look out on: the sky over the roof, the fumes past the intake, the far tank farm and the
# near stacks behind the upper halls ------------------------------------------------------------------------
room.place('toxic3_sky_bg_1', 0, 0, layer='Parallax', name='toxic3_roof_sky')
room.place('toxic3_bg_parallax_cloud', 0, 320, layer='Parallax')
room.place('toxic3_bg_parallax1', 1856, 0, layer='Parallax')
room.place('toxic3_bg_parallax2', 3456, 80, layer='Parallax')

# ---- the roof (start point 1) ------------------------------------------------------------------------------------
works.hall(room, 16, 48, 592, 176, 'toxic_plant', windows=(96, 416))
room.ledge(160, 176, 96)
room.ledge(352, 160, 96)
room.place('toxic_mid_starter', 64, 208, layer='Players')
room.door('toxic3_door1_1', 544, 176, name='toxic3_door1_1')
works.silver(room, 'toxic3', 392, 136, 11, cls='bonus_silver_2')
works.gold(room, 176, 160, 2)
room.stand('cultist1', 300, 224, facing=-1)
room.stand('slime_s_appear', 470, 224)
room.prop('vat', 250, 224)
room.prop('pipe_bank', 480, 120, layer='Decor')
room.prop('cage_lamp', 140, 100, layer='Decor')
room.prop('cage_lamp', 520, 100, layer='Decor')
room.prop('pump', 420, 224)
room.prop('stanchion', 336, 224, layer='Decor')

# ---- the loft over the intake --------------------------------------------------------------------------------------
works.hall(room, 704, 48, 464, 176, 'toxic_control', windows=(944,))
room.ledge(880, 160, 112)
room.door('toxic3_door2_1', 720, 176, name='toxic3_door2_1')
works.silver(room, 'toxic3', 1120, 208, 12, cls='bonus_silver_1')
works.gold(room, 900, 144, 2)
room.stand('cultist2', 1040, 224, facing=-1)
room.stand('imp', 940, 160, facing=-1)
room.prop('console', 820, 224)
room.prop('cabinet', 1000, 224)
room.prop('screens', 860, 112, layer='Decor')
room.prop('strip_light', 800, 48)
room.prop('strip_light', 1080, 48)
room.prop('beacon', 1140, 120, layer='Decor')

# ---- the intake hall (the lift's arrival, the cowgirl) ----------------------------------------------------------------
INTAKE = 608
works.hall(room, 16, 304, 1584, 304, 'toxic_plant', windows=(160, 608, 992, 1392))
room.fill(304, 480, 128, 128)               # the pump plinth, with the door up to the roof on it, steps either side
room.fill(272, 512, 32, 96)
room.fill(240, 560, 32, 48)
room.fill(432, 512, 32, 96)
room.fill(464, 560, 32, 48)
room.ledge(640, 512, 128)
room.ledge(880, 480, 96)
room.ledge(1040, 528, 96)
room.ladder(624, 512, INTAKE)               # service ladders up to the ledges, too high for a jump
room.ladder(864, 480, INTAKE)
room.ladder(1024, 528, INTAKE)
room.place('game_controller', 32, 320, layer='Players')
room.place('player_position', 64, INTAKE - 16, facing=1)
room.place('checkpoint_inactive1', 160, INTAKE - 32)
room.box('event_mission_midpoint1', 192, INTAKE - 64, 32, 64, name='toxic3_midpoint')
room.door('toxic3_door1_2', 384, 432, name='toxic3_door1_2', open=False)
room.place('toxic_wall_crack', 384, 432, layer='Doors')
room.place('exploding_barrel', 352, 480, layer='Breakables')
room.door('toxic3_door2_2', 704, INTAKE - 48, name='toxic3_door2_2')
room.door('toxic3_door3_1', 1536, INTAKE - 48, name='toxic3_door3_1')
# The cowgirl's corner: the fallen bulkhead she is shut behind bars the way to the stairs down.
room.place('wall_unstable', 1216, 304, layer='Walls', scale=(1, 19))
room.place('cowgirl_unlock', 1256, INTAKE - 16, layer='Players')
room.prop('crates', 1320, INTAKE, layer='Cow_Slain_Sprites', theme='toxic_works')
room.prop('drum', 1360, INTAKE, layer='Cow_Slain_Sprites', theme='toxic_works')
room.prop('sludge_heap', 1248, INTAKE, layer='Cow_Slain_Tiles', theme='toxic_sludge')
room.stand('slime_s_appear', 560, INTAKE)
room.stand('slime_m_appear', 820, INTAKE)
room.stand('cultist1', 960, INTAKE, facing=-1)
room.stand('cultist1', 1140, INTAKE, facing=-1)
room.stand('slime_s_appear', 1100, 528)
works.gold(room, 656, 496, 2)
works.gold(room, 896, 464, 2)
works.gold(room, 1056, 512, 2)
works.silver(room, 'toxic3', 1450, INTAKE - 16, 13, cls='bonus_silver_2')
for x in (560, 780, 1180, 1460):
    room.prop('vat', x, INTAKE)
room.prop('piston', 360, 480)
room.prop('pump', 1000, INTAKE)
room.prop('pipe_riser', 520, INTAKE)
room.prop('pipe_riser', 1580, INTAKE)
for x in (120, 460, 860, 1290):
    room.prop('stanchion', x, INTAKE, layer='Decor')
for x in (300, 700, 1100, 1500):
    room.prop('cage_lamp', x, 380, layer='Decor')
room.prop('hazard_sign', 560, 420, layer='Decor')
room.prop('pipe_bank', 1060, 360, layer='Decor')
room.prop('drip_pipe', 640, 304)
room.prop('drip_pipe', 1240, 304)

# ---- the yard floor ----------------------------------------------------------------------------------------------------
YARD = 1744
works.hall(room, 16, 1472, 2544, 272, 'toxic_works', windows=(320, 1088, 1856))
room.door('toxic3_door3_2', 48, YARD - 48, name='toxic3_door3_2')
room.door('toxic3_door4_1', 2352, YARD - 48, name='toxic3_door4_1')
room.door('toxic3_door5_1', 2480, YARD - 48, name='toxic3_door5_1')
room.fill(576, 1712, 96, 32)                # a loading dock
room.ledge(736, 1632, 96)
room.ledge(1520, 1632, 112)
room.ledge(2016, 1648, 96)
for x, top in ((720, 1632), (1504, 1632), (2000, 1648)):
    room.ladder(x, top, YARD)
works.belt(room, 'toxic3_belt1', 176, YARD, 20)
works.belt(room, 'toxic3_belt2', 576, 1712, 6)
works.belt(room, 'toxic3_belt3', 864, YARD, 22)
works.belt(room, 'toxic3_belt4', 1664, YARD, 16)
works.belt(room, 'toxic3_belt5', 1952, YARD, 14)
works.chute(room, 'toxic3_chute1', 300, 48)
works.chute(room, 'toxic3_chute2', 1040, 48)
works.chute(room, 'toxic3_chute3', 3200, 336)
works.chute(room, 'toxic3_chute4', 4600, 912)
works.chute(room, 'toxic3_chute5', 4860, 912)
room.stand('slime_s_appear', 500, YARD)
room.stand('cultist1', 760, 1632, facing=-1)
room.stand('slime_m_appear', 1100, YARD)
room.stand('cultist2', 1400, YARD, facing=-1)
room.stand('slime_s_appear', 1560, 1632)
room.stand('imp', 1900, YARD, facing=-1)
room.stand('cultist1', 2050, 1648, facing=-1)
room.stand('slime_l_appear', 2200, YARD)
works.gold(room, 760, 1616, 2)
works.gold(room, 1536, 1616, 2)
works.gold(room, 2032, 1632, 2)
works.silver(room, 'toxic3', 1440, YARD - 16, 14, cls='bonus_silver_2')
for x in (420, 980, 1480, 1830, 2270):
    room.prop('floodlight', x, 1520, layer='Decor')
for x in (140, 700, 1180, 1720, 2300):
    room.prop('gantry', x, YARD, layer='Decor')
room.prop('press', 1280, YARD)
room.prop('crates', 2440, YARD)
room.prop('drum', 620, 1712)
room.prop('hazard_sign', 1300, 1560, layer='Decor')
room.prop('crane', 900, 1472)
room.prop('crane', 1980, 1472)

# ---- the host's hall: the upper gallery where the first arena is fought, the shaft beside it -------------------------
HOST = 304
works.hall(room, 1872, 96, 1072, 208, 'toxic_plant', windows=(2128, 2480))
works.hall(room, 2640, 304, 304, 384, 'toxic_plant')   # the shaft opens east of the shutter
room.ledge(2160, 272, 112)                   # the arena's ledges: 32 px up on either side, 64 px in the middle
room.ledge(2368, 272, 112)
room.ledge(2240, 240, 160)
room.ledge(2656, 400, 96)
room.ledge(2800, 480, 96)
room.ledge(2640, 576, 96)
room.ledge(2640, 304, 304)                  # the catwalk over the shaft, level with the gallery's floor
room.ladder(2880, 320, 688)                # and the ladder up to it
room.door('toxic3_door4_2', 1904, HOST - 48, name='toxic3_door4_2')
room.door('toxic3_door6_1', 1984, HOST - 48, name='toxic3_door6_1', open=False)
room.place('toxic3_host_wakes', 2160, HOST - 17, name='toxic3_host')   # asleep on its knees, 17 px over the floor like any host
room.box('toxic3_intake_arena', 2320, HOST - 64, 304, 64, name='toxic3_intake_arena')
room.place('wall_moving', 2624, 144, layer='Walls', name='toxic3_arena_shutter', scale=(1, 6))
room.box('toxic3_camera_change1', 2560, 96, 16, 208, name='toxic3_camera_change1')
room.box('toxic3_camera_change3', 2640, 288, 304, 16, name='toxic3_camera_change3')
works.silver(room, 'toxic3', 2840, 672, 15, cls='bonus_silver_2')
works.gold(room, 2672, 384, 2)
works.gold(room, 2816, 464, 2)
works.gold(room, 2656, 560, 2)
room.stand('slime_s_appear', 2700, 688)
room.stand('slime_s_appear', 2760, 688)
for x in (1960, 2460, 2740):
    room.prop('vat', x, HOST)
room.prop('pump', 2060, HOST)
room.prop('pipe_bank', 2280, 150, layer='Decor')
room.prop('cage_lamp', 2000, 160, layer='Decor')
room.prop('cage_lamp', 2560, 160, layer='Decor')
room.prop('cage_lamp', 2700, 500, layer='Decor')
room.prop('drip_pipe', 2720, 304)
room.prop('stanchion', 2120, HOST, layer='Decor')
room.prop('stanchion', 2520, HOST, layer='Decor')

# ---- the store beside the host's hall --------------------------------------------------------------------------------------
works.hall(room, 2976, 336, 368, 352, 'toxic_control')
for k, y in enumerate(range(640, 447, -48)):        # shelves up to the chest, a jump apart
    room.ledge(3056 if k % 2 == 0 else 3168, y, 96)
room.door('toxic3_door5_2', 3296, 640, name='toxic3_door5_2')
room.place('bonus_chest_item_closed', 3104, 448, layer='Bonuses', name='toxic3_chest5', spot_number=5)
room.stand('cultist4', 3200, 688, facing=-1)
room.stand('slime_s_appear', 3080, 544)
works.gold(room, 3184, 480, 2)
room.prop('cabinet', 3020, 688)
works.pool(room, 'toxic3_pool1', 3248, 688, 48)
room.prop('console', 3120, 688)
room.prop('gauge_panel', 3200, 400, layer='Decor')
room.prop('strip_light', 3160, 336)

# ---- the sorting floors: the east foot (arrival), the climb and the north side -------------------------------------------
SORT = 1744
works.hall(room, 2736, 1344, 736, 400, 'toxic_works')          # the east foot
works.hall(room, 2560, 848, 896, 496, 'toxic_works', windows=(2640, 2800))   # the climb
works.hall(room, 896, 848, 1664, 368, 'toxic_works', windows=(1120, 1600, 2080))   # the north side
room.fill(2560, 1200, 176, 144)
room.door('toxic3_door6_2', 2768, SORT - 48, name='toxic3_door6_2')
for k, y in enumerate(range(1712, 943, -48)):       # the stair of catwalks up the climb
    room.ledge(2976 if k % 2 else 3136, y, 176 if k % 2 else 192)
room.ledge(3232, 944, 224)                          # the top landing, by the door up and the way into the ram hall
room.box('toxic3_camera_change5', 2736, 1328, 736, 16, name='toxic3_camera_change5')
room.box('toxic3_camera_change6', 2528, 848, 16, 352, name='toxic3_camera_change6')
room.box('toxic3_camera_change9', 2736, 1216, 48, 16, name='toxic3_camera_change9')
room.door('toxic3_door7_1', 3232, 896, name='toxic3_door7_1')
works.belt(room, 'toxic3_belt6', 2784, SORT, 12)
works.belt(room, 'toxic3_belt7', 3344, 1232, 6)
works.chute(room, 'toxic3_chute6', 5500, 944)
works.chute(room, 'toxic3_chute7', 5900, 944)
works.chute(room, 'toxic3_chute8', 4000, 912)
room.stand('slime_m_appear', 3050, SORT)
room.stand('cultist1', 3250, SORT, facing=-1)
room.stand('slime_s_appear', 3040, 1664)
room.stand('cultist2', 3050, 1568, facing=-1)
room.stand('imp', 3040, 1472, facing=1)
room.stand('cultist1', 3050, 1280, facing=-1)
room.stand('slime_s_appear', 3040, 1184)
room.stand('cultist1', 3040, 1088, facing=1)
works.gold(room, 3000, 1456, 2)
works.gold(room, 3200, 1232, 2)
works.gold(room, 3000, 1072, 2)
works.silver(room, 'toxic3', 3420, 1728, 16, cls='bonus_silver_1')
# The north side: the doors down from the upper line, the annex and the gallery, the hangers' door to the tanks.
NORTH = 1216
room.ledge(1040, 1120, 128)
room.ledge(1344, 1088, 160)
room.ledge(1760, 1120, 128)
room.ledge(2144, 1088, 160)
room.fill(1216, 1168, 64, 48)
room.fill(1920, 1168, 96, 48)                # a jump high, as the one at 1216
for x in (1328, 2128):
    room.ladder(x, 1088, NORTH)
room.door('toxic3_door8_2', 2416, NORTH - 48, name='toxic3_door8_2')
room.door('toxic3_door9_2', 2256, NORTH - 48, name='toxic3_door9_2')
room.door('toxic3_door11_2', 1600, NORTH - 48, name='toxic3_door11_2', open=False)
room.place('bg_hanger', 1616, NORTH - 34)       # the hangers keep the tanks' door shut at both ends
room.door('toxic3_door12_1', 928, NORTH - 48, name='toxic3_door12_1')
room.door('toxic3_door13_1', 1120, NORTH - 48, name='toxic3_door13_1')
works.belt(room, 'toxic3_belt8', 1056, NORTH, 8)
works.pool(room, 'toxic3_pool2', 1520, NORTH, 48)      # short of the hangers' door, so it is struck from dry floor
works.belt(room, 'toxic3_belt9', 1312, NORTH, 13)
works.belt(room, 'toxic3_belt10', 1696, NORTH, 12)
works.belt(room, 'toxic3_belt11', 2032, NORTH, 12)
works.chute(room, 'toxic3_chute9', 1400, 864)
works.chute(room, 'toxic3_chute10', 1800, 864)
works.chute(room, 'toxic3_chute11', 2200, 864)
room.stand('cultist1', 1400, 1088, facing=-1)
room.stand('slime_m_appear', 1440, NORTH)
room.stand('cultist2', 1800, NORTH, facing=-1)
room.stand('imp', 2200, 1088, facing=-1)
room.stand('slime_s_appear', 2060, NORTH)
room.stand('cultist1', 1100, NORTH, facing=1)
works.gold(room, 1360, 1072, 3)
works.gold(room, 2160, 1072, 3)
works.gold(room, 1776, 1104, 2)
for x in (1000, 1480, 1960, 2420, 2900, 3350):
    room.prop('floodlight', x, 900, layer='Decor')
for x in (1200, 1680, 2140, 2800, 3100):
    room.prop('gantry', x, NORTH if x < 2560 else SORT, layer='Decor')
room.prop('crane', 1560, 848)
room.prop('crane', 3100, 848)
room.prop('crates', 2500, NORTH)
room.prop('drum', 960, NORTH)
room.prop('hazard_sign', 2600, 1400, layer='Decor')
# The climb's west wall is the sorting line's pump bay, its east wall the run of the line's cables and meters.
room.region(2560, 848, 400, 896, 'toxic_plant')
for theme, kind, x, y in (('toxic_plant', 'pipe_bank', 2680, 1120), ('toxic_plant', 'pipe_bank', 2850, 1296),
                          ('toxic_plant', 'pipe_bank', 2860, 1560), ('toxic_plant', 'gauge', 2800, 1660),
                          ('toxic_plant', 'gauge', 2900, 1420), ('toxic_plant', 'gauge', 2620, 1040),
                          ('toxic_plant', 'cage_lamp', 2860, 1380), ('toxic_plant', 'hazard_sign', 2900, 1180),
                          ('toxic_works', 'gauge', 3400, 1500), ('toxic_works', 'gauge', 3420, 1180),
                          ('toxic_works', 'cage_lamp', 3400, 1380), ('toxic_works', 'cage_lamp', 3420, 1000),
                          ('toxic_control', 'cable_trunk', 3450, SORT), ('toxic_control', 'screens', 3392, 1640),
                          ('toxic_control', 'gauge_panel', 3400, 1300)):
    room.prop(kind, x, y, layer='Decor', theme=theme)

# ---- the ram hall, east of the climb: entered from the top landing, down its catwalks onto the arena's tiers --------
RAM = 1744
works.hall(room, 3488, 848, 352, 896, 'toxic_sludge')
room.carve(3456, 896, 32, 48)               # the way in from the climb's top landing
room.wall_behind(3456, 896, 32, 48)
room.ledge(3488, 944, 112)
for y, x in ((1072, 3600), (1200, 3504), (1328, 3680), (1456, 3536)):
    room.ledge(x, y, 128)
room.ladder(3584, 944, 1456)                 # a service ladder from the lowest catwalk back up to the way in
room.box('toxic3_camera_change6', 3456, 896, 16, 48, name='toxic3_camera_change6_ram')   # the landing back in view
for x in (3488, 3712):                       # the arena's two tiers on either side
    room.ledge(x, 1680, 128)
    room.ledge(x, 1712, 128)
room.box('toxic3_ram_arena', 3552, 1616, 224, 64, name='toxic3_ram_arena')
room.box('toxic3_camera_change11', 3488, 976, 352, 16, name='toxic3_camera_change11')
room.door('toxic3_door10_1', 3776, RAM - 48, name='toxic3_door10_1', open=False)
works.gold(room, 3616, 1056, 2)
works.gold(room, 3520, 1184, 2)
works.gold(room, 3696, 1312, 2)
room.stand('cultist1', 3560, 1200, facing=1)
room.stand('imp', 3720, 1328, facing=-1)
room.prop('rusted_tank', 3560, 944)
room.prop('column', 3680, RAM, layer='Decor')
room.prop('bulkhead_lamp', 3600, 1400, layer='Decor')
room.prop('bulkhead_lamp', 3760, 1100, layer='Decor')
room.prop('outfall', 3660, 1000, layer='Decor')
room.prop('sludge_heap', 3600, RAM)

# ---- the upper line ---------------------------------------------------------------------------------------------------
LINE = 592
works.hall(room, 3472, 64, 2080, 528, 'toxic_works', windows=(3648, 4160, 4672, 5120))
works.hall(room, 5584, 64, 368, 528, 'toxic_control')
room.carve(5536, 528, 48, 64)               # the passage the bulkheads shut
works.hall(room, 5168, 640, 784, 192, 'toxic_control')
room.carve(5792, 592, 64, 48)
room.ladder(5808, 592, 832)
room.door('toxic3_door7_2', 3504, LINE - 48, name='toxic3_door7_2')
room.door('toxic3_door8_1', 4352, LINE - 48, name='toxic3_door8_1')
room.door('toxic3_door9_1', 4960, LINE - 48, name='toxic3_door9_1')
for y, x, w in ((496, 3648, 192), (400, 3856, 160), (464, 4096, 160), (384, 4480, 192), (288, 4288, 128),
                (480, 4736, 160), (368, 5024, 192), (464, 5296, 160), (272, 5152, 128)):
    room.ledge(x, y, w)
# Ladders up to the line's high ledges, from its floor.
for x, top in ((3632, 496), (3840, 400), (4272, 288), (4464, 384), (5008, 368), (5280, 464)):
    room.ladder(x, top, LINE)
works.belt(room, 'toxic3_belt12', 3600, LINE, 14)
works.belt(room, 'toxic3_belt13', 4080, LINE, 16)
works.belt(room, 'toxic3_belt14', 4560, LINE, 20)
works.belt(room, 'toxic3_belt15', 5088, LINE, 18)
works.belt(room, 'toxic3_belt16', 3856, 400, 8)
works.chute(room, 'toxic3_chute12', 4200, 912)
works.chute(room, 'toxic3_chute13', 5400, 640)
works.chute(room, 'toxic3_chute14', 4720, 64)
works.chute(room, 'toxic3_chute15', 5200, 64)
room.place('toxic_wall_movable1', 5552, 528, layer='Walls', name='toxic3_bulkhead_a', scale=(1, 4))
room.place('toxic_wall_movable1', 5536, 528, layer='Walls', name='toxic3_bulkhead_b', scale=(1, 4))
room.place('toxic3_lever1', 5576, 576, layer='Breakables')
room.place('toxic3_lever2', 5880, 816, layer='Breakables')
room.carve(5600, 832, 64, 48)                # the pit under the cover, with the last of the line's silver
room.place('toxic_wall_movable2', 5600, 832, layer='Walls', name='toxic3_shutter', scale=(4, 1))
room.carve(5184, 832, 32, 112)               # the shaft of the ladder down to the settling tanks
room.box('toxic3_camera_change10', 5568, 448, 32, 144, name='toxic3_camera_change10')
room.box('toxic3_camera_change7', 5792, 656, 64, 16, name='toxic3_camera_change7')
room.box('toxic3_camera_change8', 5792, 624, 64, 16, name='toxic3_camera_change8')
room.place('bonus_chest_item_closed', 5240, 832, layer='Bonuses', name='toxic3_chest6', spot_number=6)
works.silver(room, 'toxic3', 5632, 864, 17, cls='bonus_silver_3')
room.stand('cultist1', 3800, LINE, facing=-1)
room.stand('cultist2', 4200, LINE, facing=-1)
room.stand('slime_m_appear', 4400, LINE)
room.stand('imp', 4540, 384, facing=-1)
room.stand('cultist1', 4700, LINE, facing=-1)
room.stand('slime_s_appear', 4800, 480)
room.stand('cultist2', 5100, LINE, facing=-1)
room.stand('cultist1', 5360, 464, facing=-1)
room.stand('slime_l_appear', 5400, LINE)
room.stand('cultist4', 5700, LINE, facing=-1)
room.stand('imp', 5500, 832, facing=-1)
room.stand('cultist1', 5300, 832, facing=1)
works.gold(room, 3680, 480, 3)
works.gold(room, 4500, 368, 3)
works.gold(room, 5040, 352, 3)
works.gold(room, 4300, 272, 2)
works.gold(room, 5312, 448, 2)
for x in (3560, 4000, 4440, 4880, 5320):
    room.prop('floodlight', x, 160, layer='Decor')
for x in (3720, 4180, 4640, 5220):
    room.prop('gantry', x, LINE, layer='Decor')
room.prop('crane', 3900, 64)
room.prop('crane', 4800, 64)
room.prop('press', 4020, LINE)
room.prop('press', 4980, LINE)
room.prop('console', 5700, LINE, theme='toxic_control')
room.prop('screens', 5780, 400, layer='Decor', theme='toxic_control')
room.prop('strip_light', 5760, 64, theme='toxic_control')
room.prop('cabinet', 5400, 832, theme='toxic_control')
room.prop('beacon', 5600, 720, layer='Decor', theme='toxic_control')
# The line's control room: the plant's sheet and its pipe runs over a glazed dado, the cables of its desks up the
# east wall; below it the relay room, its west end the line's pump bay.
room.region(5584, 64, 368, 240, 'toxic_plant')
room.region(5168, 640, 272, 192, 'toxic_plant')
for theme, pieces in (
        ('toxic_plant', (('pipe_bank', 5672, 232), ('pipe_bank', 5870, 184), ('pipe_bank', 5300, 736),
                         ('gauge', 5620, 288), ('gauge', 5900, 288), ('gauge', 5256, 720), ('gauge', 5400, 720))),
        ('toxic_control', (('cable_trunk', 5936, LINE), ('gauge_panel', 5680, 480), ('screens', 5860, 470),
                           ('hazard_sign', 5630, 520), ('screens', 5520, 776), ('gauge_panel', 5740, 740),
                           ('cage_lamp', 5640, 100), ('cage_lamp', 5900, 100), ('cage_lamp', 5860, 680)))):
    for kind, x, y in pieces:
        room.prop(kind, x, y, layer='Decor', theme=theme)
for kind, x, y in (('chair', 5760, LINE), ('cabinet', 5880, LINE), ('console', 5720, 832), ('chair', 5770, 832)):
    room.prop(kind, x, y, theme='toxic_control')

# ---- the east basement (the exit) and its shaft up to the settling tanks ---------------------------------------------------
BASE = 1744
works.hall(room, 5536, 1520, 912, 224, 'toxic_sludge')
works.hall(room, 5632, 1152, 112, 368, 'toxic_sludge')
room.ladder(5680, 1152, BASE)
room.door('toxic3_door10_2', 5568, BASE - 48, name='toxic3_door10_2')
exit_door = room.door('toxic3_door_exit', 6384, BASE - 48, name='toxic3_door_exit')
room.box('toxic3_camera_change12', 5632, 1456, 112, 16, name='toxic3_camera_change12')
room.box('toxic3_camera_change13', 5632, 1424, 112, 16, name='toxic3_camera_change13')
works.belt(room, 'toxic3_belt22', 6080, BASE, 6)
room.ledge(5872, 1680, 160)
room.stand('slime_m_appear', 5800, BASE)
room.stand('cultist1', 6150, BASE, facing=-1)
room.stand('slime_s_appear', 6240, BASE)
room.stand('cultist2', 6300, BASE, facing=-1)
works.gold(room, 5888, 1664, 4)
for x in (5760, 6100, 6320):
    room.prop('rusted_tank', x, BASE)
room.prop('outfall', 6040, 1600, layer='Decor')
room.prop('bulkhead_lamp', 5900, 1580, layer='Decor')
room.prop('bulkhead_lamp', 6250, 1580, layer='Decor')
room.prop('column', 5600, BASE, layer='Decor')

# ---- the settling tanks, the drop into the pipe arena, the tunnel and the sludge gallery -----------------------------------
TANK = 1152
works.hall(room, 5104, 944, 976, 208, 'toxic_plant')            # the tanks' floor
room.ledge(5232, 1072, 128)
room.ledge(5472, 1040, 128)
room.ledge(5872, 1056, 160)
room.ledge(5808, 1104, 64)
room.ladder(5456, 1040, TANK)
room.ladder(5184, 832, TANK)                        # up to the passage under the upper line
room.box('toxic3_camera_change16', 5184, 896, 32, 16, name='toxic3_camera_change16')
room.carve(5104, TANK, 48, 16)                      # the broken grating over the pipe arena
room.box('toxic3_camera_change14', 5104, 1184, 48, 16, name='toxic3_camera_change14')
PIPE = 1392
works.hall(room, 4800, 1168, 368, 224, 'toxic_sludge')           # the pipe arena
room.ledge(4816, 1360, 128)
room.ledge(5008, 1360, 128)
room.box('toxic3_pipe_arena', 4800, 1328, 352, 32, name='toxic3_pipe_arena')
room.carve(4784, 1344, 16, 48)               # the shutter's slot: open rock once it slides up
room.place('toxic_wall_movable1', 4784, 1344, layer='Walls', name='toxic3_pipe_shutter', scale=(1, 3))
works.hall(room, 4288, 1344, 496, 48, 'toxic_sludge')            # the pipe tunnel west
works.hall(room, 3936, 912, 352, 480, 'toxic_sludge')            # the gallery
room.box('toxic3_camera_change15', 4288, 1344, 16, 48, name='toxic3_camera_change15')
for y, x, w in ((1296, 3968, 128), (1200, 4128, 128), (1104, 3968, 128), (1008, 4128, 128)):
    room.ledge(x, y, w)
room.ladder(4112, 1008, PIPE)                # between the gallery's shelves, for the coin on them
room.door('toxic3_door11_1', 6000, TANK - 48, name='toxic3_door11_1', open=False)
room.place('bg_hanger', 6016, TANK - 34)
room.door('toxic3_door13_2', 3968, PIPE - 48, name='toxic3_door13_2')
works.pool(room, 'toxic3_pool3', 5392, TANK, 48)      # a jump across, like the line's other pools
works.hall(room, 4464, 1264, 160, 80, 'toxic_sludge')            # the tunnel's vault, headroom to leap its pool
works.pool(room, 'toxic3_pool4', 4512, PIPE, 48)
room.stand('slime_m_appear', 5600, TANK)
room.stand('cultist1', 5900, TANK, facing=-1)
room.stand('slime_l_appear', 5950, 1056)
room.stand('cultist2', 5250, 1072, facing=1)
room.stand('cultist2', 4050, 1296, facing=1)
room.stand('slime_s_appear', 4180, 1200)
room.stand('imp', 4000, 1104, facing=1)
room.stand('cultist1', 4200, PIPE, facing=-1)
works.gold(room, 5888, 1040, 3)
works.gold(room, 5488, 1024, 2)
works.gold(room, 4140, 992, 2)
works.gold(room, 3984, 1088, 2)
room.place('ceiling_drop', 4880, 1168, layer='Triggers', name='toxic3_drip1', scale=(4, 1))
room.place('ceiling_drop', 5400, 944, layer='Triggers', name='toxic3_drip2', scale=(6, 1))
room.place('ceiling_drop', 4000, 912, layer='Triggers', name='toxic3_drip3', scale=(6, 1))
room.place('ceiling_drop', 1400, 304, layer='Triggers', name='toxic3_drip4', scale=(8, 1))
for x in (5320, 5700, 5980):
    room.prop('vat', x, TANK)
room.prop('pipe_bank', 5500, 990, layer='Decor')
room.prop('cage_lamp', 5400, 1000, layer='Decor')
room.prop('cage_lamp', 5880, 1000, layer='Decor')
room.prop('drip_pipe', 5880, 944)
room.prop('outfall', 4960, 1230, layer='Decor', theme='toxic_sludge')
room.prop('bulkhead_lamp', 4850, 1240, layer='Decor', theme='toxic_sludge')
room.prop('bulkhead_lamp', 5100, 1240, layer='Decor', theme='toxic_sludge')
room.prop('bulkhead_lamp', 4100, 960, layer='Decor', theme='toxic_sludge')
room.prop('sludge_heap', 4050, PIPE, theme='toxic_sludge')
room.prop('rusted_tank', 4220, PIPE, theme='toxic_sludge')
room.prop('column', 4400, PIPE, layer='Decor', theme='toxic_sludge')

# ---- the dark annex: the lights-out ambush -------------------------------------------------------------------------------
ANNEX = 1120
works.hall(room, 4304, 912, 784, 208, 'toxic_control', windows=(4560, 4880))
room.door('toxic3_door12_2', 4336, ANNEX - 48, name='toxic3_door12_2')
room.ledge(4624, 1056, 128)
room.ledge(4880, 1024, 160)
room.ladder(4864, 1024, ANNEX)
works.belt(room, 'toxic3_belt17', 4464, ANNEX, 10)
works.belt(room, 'toxic3_belt18', 4784, ANNEX, 12)
works.belt(room, 'toxic3_belt19', 4976, ANNEX, 6)
works.belt(room, 'toxic3_belt20', 4896, 1024, 8)
works.belt(room, 'toxic3_belt21', 4640, 1056, 6)
room.place('toxic3_lever3', 4424, 1104, layer='Breakables')
room.place('toxic3_lights_out', 4424, 912, layer='Triggers')
for x in (4480, 4720, 4960):
    room.place('toxic3_green_light', x, 944, layer='Triggers')
for x, kind, line in ((4620, 'cultist1_appear0', ANNEX), (4760, 'imp_appear0', ANNEX), (4920, 'cultist2_appear0', 1024),
                      (5000, 'cultist1_appear0', ANNEX), (5060, 'imp_appear0', ANNEX), (4680, 'cultist1_appear0', 1056),
                      (4880, 'cultist4_appear0', ANNEX)):
    room.stand(kind, x, line, name=f'toxic3_dark_{x}')
works.gold(room, 5000, ANNEX - 16, 4)
works.gold(room, 4640, 1040, 2)
works.gold(room, 4896, 1008, 3)
room.prop('console', 4600, ANNEX)
room.prop('cabinet', 4820, ANNEX)
room.prop('screens', 4700, 980, layer='Decor')
room.prop('gauge_panel', 4960, 960, layer='Decor')
room.prop('strip_light', 4520, 912)
room.prop('strip_light', 4860, 912)

# ---- the rest of the works' hands, hall by hall: what the level holds beside its scripted fights -----------------------
for kind, x, line, face in (
        # the intake hall and the roof
        ('cultist2', 700, INTAKE, -1), ('slime_s_appear', 1000, INTAKE, 0), ('imp', 660, 512, -1),
        ('cultist1', 200, 224, 1), ('slime_s_appear', 560, 224, 0),
        # the yard floor
        ('cultist1', 300, YARD, 1), ('slime_s_appear', 420, YARD, 0), ('cultist2', 980, YARD, -1),
        ('slime_m_appear', 1560, YARD, 0), ('imp', 1760, YARD, -1), ('cultist1', 1900, YARD, -1),
        ('slime_s_appear', 2120, YARD, 0), ('cultist4', 2280, YARD, -1), ('parasite_appear0', 1180, YARD, 0),
        ('parasite_appear0', 1700, YARD, 0),
        # the host's shaft and the store
        ('cultist1', 2700, 576, -1), ('imp', 2840, 480, -1), ('slime_m_appear', 2760, 688, 0),
        ('cultist1', 3100, 688, -1), ('imp', 3200, 496, -1),
        # the sorting floors
        ('cultist1', 2900, SORT, 1), ('slime_s_appear', 3150, SORT, 0), ('parasite_appear0', 3300, SORT, 0),
        ('cultist2', 3100, 1376, -1), ('slime_s_appear', 3100, 1472, 0), ('imp', 3200, 1040, -1),
        ('cultist1', 1000, NORTH, 1), ('slime_s_appear', 1250, NORTH, 0), ('cultist2', 1760, NORTH, -1),
        ('imp', 1800, 1120, -1), ('slime_m_appear', 1980, 1168, 0), ('cultist1', 2300, NORTH, -1),
        ('parasite_appear0', 1450, NORTH, 0), ('cultist4', 2120, NORTH, -1),
        # the upper line
        ('cultist1', 3560, LINE, 1), ('slime_s_appear', 3700, 496, 0), ('imp', 3900, 400, -1),
        ('cultist2', 4000, LINE, -1), ('slime_s_appear', 4150, 464, 0), ('parasite_appear0', 4300, LINE, 0),
        ('cultist1', 4500, LINE, -1), ('imp', 4800, 480, -1), ('slime_m_appear', 4900, LINE, 0),
        ('cultist2', 5250, LINE, -1), ('parasite_appear0', 5000, LINE, 0), ('cultist1', 5450, LINE, -1),
        ('slime_s_appear', 5420, 832, 0), ('cultist2', 5760, 832, -1),
        # the basement, the tanks and the gallery
        ('cultist1', 5700, BASE, 1), ('imp', 6000, 1680, -1), ('slime_s_appear', 6100, BASE, 0),
        ('cultist2', 5560, TANK, -1), ('slime_s_appear', 5500, TANK, 0), ('imp', 5520, 1040, -1),
        ('cultist1', 5800, TANK, -1), ('slime_m_appear', 4100, PIPE, 0), ('cultist1', 4180, 1008, 1),
        ('imp', 4160, 1200, -1), ('parasite_appear0', 4600, PIPE, 0)):
    if face:
        room.stand(kind, x, line, facing=face)
    else:
        room.stand(kind, x, line)

room.pair_doors()
room.dress()

# ---- the long halls' walls: each runs through more than one department of the works --------------------------
# The yard: the belt shop's sheet, the filter house's tiled pipe runs over the loading dock, the weighbridge
# office and the pump room at its east end.
room.region(496, 1456, 368, 304, 'toxic_plant')
room.region(1232, 1456, 416, 304, 'toxic_control')
room.region(2176, 1456, 176, 304, 'toxic_plant')
room.prop('pipe_bank', 640, 1600, layer='Decor')
room.prop('works_window', 800, 1560, layer='Decor')
for x, y in ((540, 1680), (840, 1690), (2220, 1680)):
    room.prop('gauge', x, y, layer='Decor')
room.prop('screens', 1400, 1600, layer='Decor')
room.prop('gauge_panel', 1560, 1590, layer='Decor')
room.prop('strip_light', 1340, 1540, layer='Decor')
room.prop('cable_trunk', 1620, 1744, layer='Decor')
room.prop('pipe_bank', 2260, 1560, layer='Decor')
for x in (260, 1000, 1780, 2120):
    room.prop('hazard_sign', x, 1690, layer='Decor')
for x in (600, 1480, 2260):
    room.prop('cage_lamp', x, 1520, layer='Decor')


def departments(plant, control, pipes, screens, panel, gauges, signs, lamps):
    """A long hall's walls through two departments: the plant's stretch and the control bay's (x, y, w, h), the
    pipe banks, the screens, the gauge panel and the gauges where they hang, and the hazard signs and cage lamps
    each a row of x along one line."""
    room.region(*plant, 'toxic_plant')
    room.region(*control, 'toxic_control')
    for x, y in pipes:
        room.prop('pipe_bank', x, y, layer='Decor')
    room.prop('screens', *screens, layer='Decor')
    room.prop('gauge_panel', *panel, layer='Decor')
    for x, y in gauges:
        room.prop('gauge', x, y, layer='Decor')
    for kind, (xs, y) in (('hazard_sign', signs), ('cage_lamp', lamps)):
        for x in xs:
            room.prop(kind, x, y, layer='Decor')


# The north side of the sorting floors: the line's pump gallery in its middle, its control bay by the climb.
departments(plant=(1344, 832, 400, 400), control=(2176, 832, 384, 400), pipes=((1440, 1000), (1640, 1120)),
            screens=(2300, 1060), panel=(2440, 1000),
            gauges=((1000, 1150), (1400, 1160), (1700, 1050), (2250, 1160)),
            signs=((1200, 1900, 2500), 1140), lamps=((1060, 1520, 2380), 920))
# The upper line: its filter bay and its weighing office between the presses.
departments(plant=(4208, 48, 320, 560), control=(5200, 48, 336, 560), pipes=((4300, 240), (4440, 520)),
            screens=(5400, 200), panel=(5260, 420), gauges=((3760, 560), (4250, 420), (4620, 540), (5460, 560)),
            signs=((3700, 4560, 5100), 540), lamps=((3780, 4360, 4900, 5380), 130))
