from mkroom import Room

room = Room('room_fault_syntax', 384, 224, theme='courtyard')
room.floor(0, 192, 384
room.place('player_position', 64, 176)
