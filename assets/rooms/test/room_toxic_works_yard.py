"""The chemical works' yard: the acid drums, a cracked wall over a door, the cube chute, the belt, the press,
a wall monitor, the hanger over its door, the two sliding walls and the crane arm, left to right along one works floor, for
trying them and for their tests."""
from mkroom import Room

room = Room('room_toxic_works_yard', 1920, 288, theme='toxic_works')

room.floor(0, 240, 1920)
room.fill(0, 0, 16, 240)
room.fill(1904, 0, 16, 240)
room.fill(16, 0, 1888, 32)        # the works' roof

room.place('player_position', 64, 224, facing=1)

# Two drums side by side, the second within the first's blast, and the cracked wall over a door beyond them.
room.place('exploding_barrel', 160, 240)
room.place('exploding_barrel', 224, 240)
room.place('exit_door', 304, 192)
room.place('toxic_wall_crack', 304, 192)
# A drum resting on a ledge, high enough to arm itself if it is knocked off.
room.ledge(416, 144, 48)
room.place('exploding_barrel', 432, 144)
# The cube chute under the roof.
room.place('waste_generator', 576, 32)
# A belt running right along the floor, and a press over the floor beyond it.
room.place('conveyor', 640, 240, scale=(8, 1))
room.place('factory_press', 864, 32)
# A wall monitor beside it, showing the plant's standby picture.
room.place('toxic_monitor', 928, 120, layer='Doors')
# The hanger over the door it keeps shut.
room.place('exit_door', 1024, 192)
room.place('bg_hanger', 1040, 206)
# The two sliding walls, still until something sends them.
room.place('toxic_wall_movable1', 1152, 176, scale=(2, 4))
room.place('toxic_wall_movable2', 1248, 128, scale=(1, 7))
# The crane arm and the loose wall in its reach.
room.place('toxic_crane_arm', 1360, 64)
room.place('wall_unstable', 1408, 112, layer='Walls', scale=(1, 8))

room.dress()
