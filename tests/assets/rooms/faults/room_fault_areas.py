"""Two named areas: the start is the west one, and the door and zone rows name the areas they show."""
from mkroom import Room

room = Room('room_fault_areas', 768, 224, theme='courtyard')
room.floor(0, 192, 768)
west = room.area('west', 0, 0, 384, 216)
east = room.area('east', 384, 0, 768, 216)
room.bounds(west)
room.place('player_position', 112, 176)
a = room.door('exit_door', 16, 144, name='areas_door1_1')
b = room.door('exit_door', 640, 144, name='areas_door1_2')
room.doors(a, b)
room.box('areas_zone', 376, 96, 16, 96, name='areas_zone')
