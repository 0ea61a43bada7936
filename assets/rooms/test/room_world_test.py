"""The level mechanisms' yard: an upper yard and a hall beneath it, linked by two door pairs (one starts shut)
and a lift; a camera zone that holds the view short of the yard's far end until the hero passes it; an exit
to the second room; parallax decor, critters and three soldiers on the wall."""
from mkroom import Room

room = Room('room_world_test', 1536, 480, theme='courtyard')

# The yard on top (floor 240) and the hall under the rock band (floor 448).
room.floor(0, 240, 1536)
room.carve(32, 288, 1472, 160)
room.fill(0, 0, 16, 240)
room.fill(1520, 0, 16, 240)
room.ledge(560, 192, 64)

room.place('game_controller', 48, 16)
room.place('player_position', 96, 224, facing=1)

# Door pair 1: yard to hall, arriving in the hall quick-saves; pair 2 starts shut.
a = room.door('world_test_door1_1', 320, 192, name='world_test_door1_1')
b = room.door('world_test_door1_2', 320, 400, name='world_test_door1_2')
room.doors(a, b)
c = room.door('world_test_door2_1', 880, 192, name='world_test_door2_1', open=False)
d = room.door('world_test_door2_2', 880, 400, name='world_test_door2_2')
room.doors(c, d)
room.door('world_test_exit', 1440, 400, name='world_test_exit')

# The lift: waits open in the yard.
room.door('world_test_lift1_1', 1200, 192, name='world_test_lift1_1')
room.door('world_test_lift1_2', 1200, 400, name='world_test_lift1_2', open=False)

room.box('world_test_camera_change1', 1000, 144, 16, 96)
room.bounds(0, 0, 1536, 264)

# Decor that shifts with the view.
room.place('world_test_trees_bg', 0, 240, layer='Parallax')
room.place('world_test_tower_bg', 760, 236, layer='Parallax')

# Critters: crows on the scaffold, a spider on the town wall, a centipede in the grass, and a spot that keeps
# a crow on the lamp.
for bx in (572, 590, 606):
    room.place('wildlife_idle_bird', bx, 187, layer='Monsters')
room.place('wildlife_idle_spider', 22, 150, layer='Monsters')
room.place('wildlife_idle_centi1', 452, 236, layer='Monsters')
room.place('wildlife_spawner_bird', 240, 172, layer='Monsters')

# The allies in the hall: a machine-gunner and a sniper watching the far end, the radio man behind them.
room.place('order_soldier_radio', 96, 430, layer='Monsters')
room.place('order_soldier_minigun', 220, 430, layer='Monsters')
room.place('order_soldier_sniper', 420, 437, layer='Monsters')

# A ghost drifting over the hall's backdrop.
room.place('wildlife_ghost1', 640, 360, layer='Parallax')

room.dress(moon=(300, 24))
room.prop('lamp', 248, 240)
room.prop('crates', 664, 240)
room.prop('lamp', 520, 448)
room.prop('crate', 1000, 448)
