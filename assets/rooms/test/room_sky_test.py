"""A yard for the flying monsters: a ground walled at both ends under a low rock ceiling, a solid shelf to
perch on, a one-way ledge, and a pit open to the bottom of the room."""
from mkroom import Room

room = Room('room_sky_test', 768, 320, theme='courtyard')

room.floor(0, 288, 768)
room.fill(0, 0, 16, 288)          # walls at both ends
room.fill(752, 0, 16, 288)
room.fill(16, 0, 736, 32)         # the ceiling
room.fill(240, 160, 96, 16)       # a solid shelf
room.ledge(560, 192, 80)          # a one-way ledge
room.carve(400, 288, 64, 32)      # a pit to the room's bottom

room.place('player_position', 64, 272, facing=1)
room.dress()
