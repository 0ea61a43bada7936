"""The bestiary's yard, where every monster kind is tried: a long ground with a pit, a shelf reached by a ladder,
a drop-through platform, a low ceiling for whatever hangs from one, and walls at both ends."""
from mkroom import Room

room = Room('room_bestiary', 1024, 384, theme='courtyard')

room.fill(0, 0, 1024, 64)         # the ceiling: its underside is y 64
room.fill(0, 0, 16, 384)          # walls at both ends
room.fill(1008, 0, 16, 384)
room.floor(16, 320, 688)          # the ground, broken by a pit from x 704 to 768
room.floor(768, 320, 240)
room.fill(320, 256, 256, 16)      # the shelf, 64 px above the ground
room.ladder(304, 256, 320)        # rungs up its left side
room.ledge(832, 256, 128)         # a wooden platform to drop through

room.place('game_controller', 48, 96)
room.place('player_position', 96, 304, facing=1)
room.dress()
