"""The way to the generator room. A roof walk in the rain, where the first dynamo feeds a lightning field
across the walk and a lab hand flees down the hatch; below, the machine hall with the sealed test chamber
and its battery panel, a second dynamo and field; then the tall turbine shaft, climbed on scaffolding to a
third dynamo, its field across the alcove and the door to the slab where the Prototype wakes.

The bounds its classes pin: the roof walk, the hall and the chamber are its areas; `mansionf_door1` leads
down to the hall and back up; `mansionf_camera_change1` across the shaft gives the shaft's upper
half (top 224, 800..1408) above its bottom edge; `mansionf_camera_change2` at the alcove's mouth widens the
view to 1424; `mansionf_door_2` brings the hero to the left edge of `frank_event_intro` (1520, 480 - 16) in
the chamber, whose top-right corner (1680, 416) is where the scene is drawn.
"""
from mkroom import Room

room = Room('room_frank_intro', 2624, 688, theme='mansion_generator')
# The areas the camera keeps to; the room's doors name them.
roof = room.area('roof', 0, 0, 2624, 224)
hall = room.area('hall', 0, 320, 1296, 688)
chamber = room.area('chamber', 1472, 272, 1856, 488)
room.bounds(roof)

# Rock everywhere below the roof; then the hall, the shaft, the alcove and the chamber are cut out of it.
room.fill(0, 208, 2624, 480)
room.fill(0, 0, 16, 208)
room.fill(2608, 0, 16, 208)
room.carve(16, 320, 1280, 352)       # the machine hall, floor 672
room.carve(800, 224, 496, 448)       # the turbine shaft
room.carve(1296, 224, 128, 80)       # the alcove, floor 304
room.carve(1472, 272, 384, 208)      # the slab chamber, floor 480

# The roof walk: chimneys to jump, a raised leads, a chimney climbed by its ledge.
room.fill(400, 160, 48, 48)
room.fill(1184, 176, 320, 32)
room.ledge(1760, 160, 64)
room.ledge(2000, 176, 48)
room.fill(2048, 144, 32, 64)

# The hall: a pipe ledge and a machine block.
room.ledge(720, 608, 64)
room.fill(960, 640, 96, 32)

# Scaffolding up the shaft: each deck overlaps the one below, 48 px up, so that every hero climbs it.
room.ledge(1056, 624, 144)
room.ledge(960, 576, 144)
room.ledge(1056, 528, 144)
room.ledge(960, 480, 144)
room.ledge(816, 432, 288)
room.ledge(1088, 384, 128)
room.ledge(1200, 336, 96)

room.place('game_controller', 48, 16)
room.place('player_position', 64, 192, facing=1)
room.place('mansion_frank_sky_bg1', 0, 0, layer='Parallax')
room.place('bonus_silver_3', 1440, 160, layer='Bonuses', name='mansionf_silver7', spot_number=7)  # on the leads
room.place('checkpoint_inactive1', 1344, 144, name='mansionf_checkpoint')

# The three dynamos, each watched, each feeding one field with the block behind it.
for k, (gx, gy, fx, fy, fh) in enumerate(((560, 160, 880, 96, 112), (480, 624, 640, 560, 112),
                                         (840, 384, 1296, 224, 80)), start=1):
    room.place('frank_generator', gx, gy, name=f'mansionf_generator{k}')
    room.box('frank_event_gen_main', gx + 8, gy + 16, 16, 16, name=f'mansionf_watcher{k}')
    room.box('lightning_field', fx, fy, 16, fh)
    room.box('wall_unstable', fx, fy, 16, fh, layer='Walls')
    room.box(f'frank_event_gen{k}', fx, fy + fh - 32, 16, 16)

# The lab hand who runs for the hatch, and the trigger below that makes sure he is gone.
room.place('mansion_lab_run', 2300, 191, facing=1)
room.box('frank_event_lab', 96, 592, 32, 80)

up = room.door('mansionf_door1_1', 2528, 160)
down = room.door('mansionf_door1_2', 48, 624)
room.doors(up, down)

# The sealed test chamber and its panel of four sockets.
room.door('mansionf_door_elite', 240, 624, open=False)
room.place('mansion_battery_panel', 304, 636)
for i in range(4):
    room.place('mansion_battery_slot', 336 + 18 * i, 656)

room.box('mansionf_camera_change1', 800, 448, 496, 16)
room.box('mansionf_camera_change2', 1280, 224, 16, 96)

room.place('justice', 1336, 304, name='mansionf_justice')
door2 = room.door('mansionf_door_2', 1384, 256)
door2.fields['dest_x'], door2.fields['dest_y'] = 1520, 464
room.box('frank_event_intro', 1520, 416, 160, 64)

# Score left lying about for a sharp eye: 14 pieces, so that the level with its boss yields its figure.
for x, y in ((416, 144), (432, 144), (1776, 144), (1800, 144), (2056, 128), (2064, 128),
             (736, 592), (760, 592), (1008, 624), (1160, 368), (1240, 320), (1264, 320),
             (1136, 608), (1168, 608)):
    room.place('bonus_score_01', x, y, layer='Bonuses')

room.wall_behind(16, 320, 1280, 352)
room.wall_behind(800, 224, 624, 448)
room.wall_behind(1472, 272, 384, 208)
room.region(0, 0, 2624, 224, 'mansion_grounds')   # the yard walk outside the generator house
room.dress()

# The yard walk: lamps in the rain, a fence, a cart left by the chimneys, a dead tree at the hatch.
for x in (96, 656, 1120, 1600, 2176):
    room.prop('lamp_post', x, 208, layer='Decor')
for x in range(160, 384, 48):
    room.prop('fence', x, 208, layer='Decor')
room.prop('cart', 488, 208, layer='Decor')
room.prop('urn', 1232, 176)
room.prop('urn', 1456, 176)
room.prop('bench', 1680, 208, layer='Decor')
room.prop('well', 1920, 208, layer='Decor')
room.prop('dead_tree', 2448, 208, layer='Decor')
room.prop('hedge', 2240, 208, layer='Decor')
room.prop('statue', 760, 208, layer='Decor')
room.prop('gravestones', 1020, 208, layer='Decor')
room.prop('topiary', 2336, 208, layer='Decor')
# The machine hall: boilers, the switchboard by the test chamber, pipes, coils and caged bulbs.
room.prop('switchboard', 200, 672, layer='Decor')
room.prop('boiler', 440, 672, layer='Decor')
room.prop('pipe', 560, 672, layer='Decor')
room.prop('dynamo', 760, 672, layer='Decor')
room.prop('boiler', 1180, 672, layer='Decor')
# Iron columns part the hall's brick into bays; each carries a bulb.
for x in (128, 416, 704):
    room.prop('stanchion', x, 672, layer='Decor')
    room.prop('bulb', x, 368, layer='Decor')
# Over the hall floor the wall carries the works: cables slung under the ceiling, gauges on their stubs and
# lamps lower down over the machines.
for x in (40, 232, 456, 600):
    room.prop('cable', x, 320, layer='Decor')
for x, y in ((96, 560), (312, 520), (624, 496), (696, 584)):
    room.prop('gauge', x, y, layer='Decor')
for x in (272, 560):
    room.prop('bulb', x, 488, layer='Decor')
# The shaft: coils and cables up its walls, gauges on the scaffolds.
room.prop('coil', 880, 672, layer='Decor')
room.prop('cable', 1040, 480, layer='Decor')
room.prop('gauge', 1160, 384, layer='Decor')
room.prop('coil', 1250, 336, layer='Decor')
room.prop('bulb', 960, 288, layer='Decor')
room.prop('cable', 832, 224, layer='Decor', theme='mansion_generator')
room.prop('cable', 1112, 224, layer='Decor', theme='mansion_generator')
room.prop('bulb', 1380, 248, layer='Decor')
# The slab chamber: the scene brings its own machinery; bulbs on the walls.
room.prop('bulb', 1504, 320, layer='Decor')
room.prop('bulb', 1824, 320, layer='Decor')
