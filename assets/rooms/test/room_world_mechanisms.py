"""The level mechanisms' yard: every gate, lock, lever, shortcut, moving piece, prop and hazard once, left to
right along one courtyard, for trying them and for their tests."""
from mkroom import Room

room = Room('room_world_mechanisms', 1920, 288, theme='courtyard')

room.floor(0, 240, 1920)
room.fill(0, 0, 16, 240)
room.fill(1904, 0, 16, 240)
room.carve(976, 240, 64, 48)     # the pit under the return plane
room.carve(1456, 240, 64, 48)    # the water hole of the barrel
room.fill(1600, 160, 96, 16)     # a shelf with a ladder latch on it
room.carve(1632, 160, 32, 16)

room.place('player_position', 64, 224, facing=1)

# A gate with its lock, and a lever that cannot be struck through the wall it leans on.
room.place('lever_active', 160, 208)
room.place('gate', 288, 224)
room.place('gate_lock1', 296, 200)
# A sliding wall, a shuttling platform and its timer, a chain.
room.place('wall_moving', 544, 176, scale=(2, 4))
room.place('platform_moving', 640, 176, scale=(3, 1))
room.place('platform_move_h', 640, 160)
room.place('moving_chain_v', 576, 112, scale=(1, 4))
# Props: a heap of bone piles, a spiked pile, a wooden heap and a wooden wall section.
room.place('breakable_bone', 768, 240)
room.place('breakable_bone', 784, 240)
room.place('breakable_bone1_hazard', 816, 240)
room.place('breakable_wood', 864, 240)
room.place('wood_wall', 912, 192)
# A pit with its return plane, and an electric barrier.
room.box('retract_plane', 976, 272, 64, 16)
room.place('lightning_field', 1120, 144)
# The drawbridge, a skull platform's trigger and the barrel in its hole.
room.place('drawbridge', 1264, 240)
room.place('skull_temp_platform_trigger', 1408, 208)
room.place('drowning_barrel', 1472, 240)
# The shortcut latch over its ladder, and a floor plate lock.
room.place('shortcut_ladder_lock1', 1632, 144)
room.place('shortcut_floor_lock1', 1760, 160)

room.dress()
