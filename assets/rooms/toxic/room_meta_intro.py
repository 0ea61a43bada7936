"""The way down to the growth. The works' sump hall, where the flesh has come up through the floor: acid
basins to jump, with claws coming up under a jumper; a flesh bridge over a deep basin, healed by a tank
beside it, with claws on a timer while it is in view; a dry stretch under the broken skylights with the silver
up on the gantry and the score statue; the music dies away at the shaft's door. Then the shaft, three
floors down, each floor plugged with flesh that heals while a tank stands in view and takes four times the
damage when none does; claws come up under the hero while a plug is in view, quicker the lower he goes. At the
bottom the walk-in way into the growth's chamber.

The bounds its classes pin: the hall (0..3008 by 0..224) and the shaft (3072..3456, its three ranges 0..240,
208..448 and 416..672); `toxicm_camera_change1` across the shaft under the first plug (y 240) and
`toxicm_camera_change2` under the second (y 448); the door pair `toxicm_door1`; `toxicm_door2` into the arena.
"""
from mkroom import Room

W, H = 3456, 672
HALL = 192               # the hall's floor
SHAFT_L, SHAFT_R = 3072, 3456

room = Room('room_meta_intro', W, H, theme='toxic_sludge')
hall = room.area('hall', 0, 0, 3008, 224)
shaft = room.area('shaft', SHAFT_L, 0, SHAFT_R, 240)
room.bounds(hall)

# Rock everywhere; the hall and the shaft are cut out of it.
room.fill(0, 0, W, H)
room.carve(16, 32, 2976, HALL - 32)
room.carve(SHAFT_L, 32, SHAFT_R - 16 - SHAFT_L, 608)

# ---- The hall

# Skylights: the ceiling broken open on the poisoned night in three places.
for x, w in ((544, 96), (1408, 128), (2208, 96)):
    room.carve(x, 0, w, 32)

# Basin 1: a short one, one claw for a jumper.
room.carve(432, HALL, 48, 16)
room.place('toxic_acid', 432, HALL, name='toxicm_basin1', layer='Aftereffects', scale=(3, 1))
room.box('toxic_lvlm_event_spike1', 432, 96, 32, 96, name='toxicm_trap1')

# Basin 2: long, crossed on a block in its middle; the trap over it raises a row that follows the jump.
room.carve(736, HALL, 160, 16)
room.fill(800, HALL - 16, 32, 32)
room.place('toxic_acid', 736, HALL, name='toxicm_basin2a', layer='Aftereffects', scale=(4, 1))
room.place('toxic_acid', 832, HALL, name='toxicm_basin2b', layer='Aftereffects', scale=(4, 1))
room.box('toxic_lvlm_event_spike1', 720, 80, 96, 112, name='toxicm_trap2')
room.box('toxic_lvlm_event_spike1', 832, 80, 80, 112, name='toxicm_trap3')

# The flesh bridge over a deep basin, and its tank on the near bank; claws on a timer while it is in view.
room.carve(1184, HALL, 64, 32)
room.place('toxicm_platform', 1184, HALL, name='toxicm_bridge')
room.place('toxicm_container', 1136, HALL, name='toxicm_bridge_tank')
room.place('meta_hair_heal1', 1136, HALL - 44, name='toxicm_bridge_tendril')
room.box('toxic_lvlm_event_spike2', 1072, 32, 240, 160, name='toxicm_claw_timer1')

# A step up onto a loading bank and down again; the gantry above it holds the silver.
room.fill(1536, HALL - 32, 160, 32)
room.ledge(1760, 112, 96)
room.ledge(1664, 144, 48)
room.place('bonus_silver_1', 1808, 96, layer='Bonuses', name='toxicm_silver21', spot_number=21)
for gx, gy in ((1560, 144), (1584, 144), (1608, 144), (1632, 144), (1656, 144), (1680, 144), (1768, 96), (1840, 96)):
    room.place('bonus_score_01', gx, gy, layer='Bonuses')     # the loading bank's last takings

# Basin 3 with the widest trap.
room.carve(1968, HALL, 128, 16)
room.place('toxic_acid', 1968, HALL, name='toxicm_basin3', layer='Aftereffects', scale=(8, 1))
room.box('toxic_lvlm_event_spike1', 1968, 64, 128, 128, name='toxicm_trap4')

room.place('game_controller', 48, 48)
room.place('player_position', 64, HALL - 16, facing=1)
room.place('checkpoint_inactive1', 272, HALL - 32, name='toxicm_checkpoint')
room.place('justice', 2560, HALL, name='toxicm_justice')
room.box('toxic_lvlm_event_music', 2720, 32, 32, 160, name='toxicm_music')

# The door into the shaft, and the shaft's door back.
hall_door = room.door('toxicm_door1_1', 2944, HALL - 48)
shaft_door = room.door('toxicm_door1_2', SHAFT_L + 16, 176)
room.doors(hall_door, shaft_door)

# ---- The shaft: three floors, the top two plugged with flesh.

room.fill(SHAFT_L, 224, 384 - 16, 16)      # floor 1, its plug in the middle
room.carve(3232, 224, 64, 16)
room.place('toxicm_platform', 3232, 224, name='toxicm_plug1')
room.place('toxicm_container', 3392, 224, name='toxicm_tank1')
room.place('meta_hair_heal1', 3392, 180, name='toxicm_tendril1')
room.box('toxic_lvlm_event_spike2', SHAFT_L, 32, 368, 192, name='toxicm_claw_timer2')

room.fill(SHAFT_L, 432, 384 - 16, 16)      # floor 2, its plug under the scaffold
room.carve(3328, 432, 64, 16)
room.place('toxicm_platform', 3328, 432, name='toxicm_plug2')
room.ledge(3280, 352, 112)
room.place('toxicm_container', 3344, 352, name='toxicm_tank2')
room.place('meta_hair_heal1', 3344, 308, name='toxicm_tendril2')
room.place('toxicm_container', 3420, 432, name='toxicm_tank3')
room.box('toxic_lvlm_event_spike2', SHAFT_L, 256, 368, 176, name='toxicm_claw_timer3')

room.box('toxicm_camera_change1', SHAFT_L, 240, 368, 16)
room.box('toxicm_camera_change2', SHAFT_L, 448, 368, 16)
room.box('toxicm_claws_quicken', SHAFT_L, 448, 368, 16)

# The bottom: a sill of bone and flesh before the walk-in way.
room.fill(3232, 624, 64, 16)
room.box('toxicm_door2', 3392, 592, 48, 48, layer='Doors')

# ---- Dressing

room.wall_behind(16, 32, 2976, HALL - 32, openings=[(544, 32, 96, 64), (1408, 32, 128, 64), (2208, 32, 96, 64)])
room.wall_behind(SHAFT_L, 32, 368, 608)
room.region(1504, 32, 704, 192, 'toxic_plant')
room.region(1024, 0, 320, 224, 'toxic_flesh')      # the growth has come up round the bridge
room.region(2304, 0, 704, 224, 'toxic_flesh')      # and takes the hall's far end
room.region(SHAFT_L - 64, 0, 448, H, 'toxic_flesh')  # and the whole shaft
room.dress()

room.place('toxicm_sky_bg', 0, 0, layer='Parallax')
room.place('toxicm_bg_parallax_cloud', 0, 48, layer='Parallax')
room.box('ceiling_drop', 1312, 32, 64, 16, name='toxicm_drip', layer='Aftereffects')

# Ten far pieces of the works seen through the skylights, each shifting with the view at its own pace.
for k, (x, y) in enumerate(((560, 100), (612, 104), (1420, 100), (1472, 98), (1524, 104), (2222, 100),
                            (2276, 102), (588, 112), (1450, 110), (2250, 112)), start=1):
    room.place('parallax_restricted', x, y, layer='Parallax', name=f'toxicm_far{k}')

# Maggots of the growth on the floors.
for x, y in ((360, HALL), (1010, HALL), (1456, HALL), (2300, HALL), (2780, HALL), (3160, 224), (3150, 432),
             (3200, 640), (3340, 640)):
    room.place('toxic_lvlm_maggot1', x, y, layer='Aftereffects')

# The sump hall: rusted tanks, sunk drums, outfalls and lamps; the loading bank's machinery.
room.prop('bulkhead_lamp', 64, 96, layer='Decor')
room.prop('drip', 120, 32)
room.prop('rusted_tank', 176, HALL, layer='Decor')
room.prop('hazard_sign', 250, 120, layer='Decor')
room.prop('sludge_heap', 330, HALL)
room.prop('column', 400, HALL, layer='Decor')
room.prop('outfall', 360, 120, layer='Decor')
room.prop('bulkhead_lamp', 520, 112, layer='Decor')
room.prop('sunk_drums', 610, HALL)
room.prop('column', 700, HALL, layer='Decor')
room.prop('sludge_heap', 960, HALL)
room.prop('hazard_sign', 1060, 128, layer='Decor')
room.prop('bulkhead_lamp', 1290, 104, layer='Decor')
room.prop('column', 1400, HALL, layer='Decor')
room.prop('vat', 1584, HALL - 32)
room.prop('pipe_bank', 1720, 104, layer='Decor')
room.prop('stanchion', 1900, HALL, layer='Decor')
room.prop('cage_lamp', 1960, 112, layer='Decor')
room.prop('pump', 2140, HALL)
room.prop('drip', 2180, 32)
room.prop('rusted_tank', 2360, HALL, layer='Decor')
room.prop('gauge', 2450, 120, layer='Decor')
room.prop('outfall', 2660, 104, layer='Decor')
room.prop('bulkhead_lamp', 2860, 104, layer='Decor')
room.prop('column', 2990, HALL, layer='Decor')
# The growth: masses on the walls, pods and tumours on the floors, sinews from the roof, ribs up the walls.
for x, y in ((1100, 120), (1290, 140), (2380, 120), (2620, 136), (2900, 120)):
    room.prop('flesh_mass', x, y, layer='Decor')
for x in (1060, 1320, 2340, 2480, 2700, 2960):
    room.prop('rib_arch', x, HALL, layer='Decor')
for x in (1160, 1264, 2420, 2590, 2840):
    room.prop('sinews', x, 32)
for x in (1090, 2450, 2660, 2920):
    room.prop('flesh_pod', x, HALL)
for x in (1300, 2520, 2800):
    room.prop('tumour_cluster', x, HALL)
for y, floor in ((32, 224), (240, 432), (448, 640)):
    room.prop('rib_arch', SHAFT_L + 8, floor, layer='Decor')
    room.prop('rib_arch', SHAFT_R - 24, floor, layer='Decor')
    room.prop('sinews', 3180, y)
    room.prop('sinews', 3350, y)
    room.prop('flesh_mass', 3260, floor - 90, layer='Decor')
room.prop('tumour_cluster', 3120, 224)
room.prop('flesh_pod', 3140, 432)
room.prop('tumour_cluster', 3390, 640)
room.prop('flesh_pod', 3150, 640)
# The shaft: lamps on each floor, pipes down its walls.
for y in (112, 320, 528):
    room.prop('bulkhead_lamp', 3120, y, layer='Decor')
    room.prop('bulkhead_lamp', 3400, y + 16, layer='Decor')
room.prop('outfall', 3260, 560, layer='Decor')
room.prop('sludge_heap', 3300, 640)
room.prop('hazard_sign', 3360, 576, layer='Decor')
