"""A cultist's yard: ground walled at both ends, a shelf on the right reached by a ladder, and a gap in the
shelf's far side where the floor ends."""
from mkroom import Room

room = Room('room_cultist_test', 512, 288, theme='courtyard')

room.floor(0, 240, 512)
room.fill(0, 0, 16, 240)          # walls at both ends
room.fill(496, 0, 16, 240)
room.fill(304, 176, 192, 16)      # the shelf, 64 px above the ground
room.ladder(288, 176, 240)        # rungs up its left side

room.place('player_position', 64, 224, facing=1)
room.dress()
