"""A small yard for trying the hero's moves: flat ground, a wooden ledge to drop through, a shelf to walk off
and a low crawl space under a slab."""
from mkroom import Room

room = Room('room_combat_test', 768, 288, theme='courtyard')

room.floor(0, 240, 768)
room.fill(0, 0, 16, 240)          # walls at both ends
room.fill(752, 0, 16, 240)
room.ledge(160, 192, 96)          # a one-way ledge 48 px above the ground
room.fill(384, 208, 96, 32)       # a shelf 32 px high to walk off
room.fill(576, 192, 96, 32)       # a slab with a 16-px crawl space beneath it
room.carve(576, 224, 96, 16)

room.place('player_position', 64, 224, facing=1)
room.dress()
