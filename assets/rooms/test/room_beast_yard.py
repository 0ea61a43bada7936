"""A yard for the big common beasts: long ground walled at both ends, a solid block in the middle to leap off,
and a wooden ledge 32 px up on the right, under which a crawler can hop."""
from mkroom import Room

room = Room('room_beast_yard', 768, 320, theme='courtyard')

room.floor(0, 288, 768)
room.fill(0, 0, 16, 288)           # walls at both ends
room.fill(752, 0, 16, 288)
room.fill(320, 224, 160, 64)       # the block, 64 px above the ground
room.ledge(560, 256, 128)          # a one-way ledge 32 px up

room.place('player_position', 64, 272, facing=1)
room.dress()
