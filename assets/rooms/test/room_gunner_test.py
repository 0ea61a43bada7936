"""A range for the gunners: a raised block to shoot from, so that targets can hang ahead, above and below the
muzzle, and open ground beyond it."""
from mkroom import Room

room = Room('room_gunner_test', 768, 288, theme='courtyard')

room.floor(0, 240, 768)
room.fill(0, 0, 16, 240)          # walls at both ends
room.fill(752, 0, 16, 240)
room.fill(16, 160, 112, 80)       # the block the hero shoots from: its top is 80 px above the ground

room.place('player_position', 112, 144, facing=1)
room.dress()
