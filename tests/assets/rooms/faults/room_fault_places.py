"""One fault of each kind the room check knows, each on its own line."""
from mkroom import Room

room = Room('room_fault_places', 768, 224, theme='courtyard')
room.floor(0, 192, 320)
room.floor(448, 192, 320)
room.fill(96, 128, 32, 64)
room.place('player_position', 112, 176)
room.place('checkpoint_inactive1', 384, 160)
a = room.door('exit_door', 16, 144, name='fault_door1_1', bounds=(0, 0, 384, 224))
b = room.door('exit_door', 640, 144, name='fault_door1_2', bounds=(0, 0, 384, 224))
room.doors(a, b)
room.place('cultist1', 200, 170)
room.place('cultist1_appear0', 500, 175)
room.place('bonus_chest_silver_closed', 240, 176, spot_number=1)
room.place('bonus_chest_silver_closed', 272, 176, spot_number=3)
room.place('bonus_chest_item_closed', 560, 176, spot_number=1)
room.place('zombie_walker', 600, 176)
room.door('exit_door', 672, 144, name='fault_exit')
