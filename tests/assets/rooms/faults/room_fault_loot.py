from mkroom import Room

room = Room('room_fault_loot', 384, 224, theme='courtyard')
room.floor(0, 192, 384)
room.place('player_position', 64, 176)
room.place('bonus_chest_silver_closed', 240, 176, spot_number=3)
room.place('bonus_chest_item_closed', 300, 176, spot_number=2)
room.place('bonus_chest_inactive', 340, 176, spot_number=1)
