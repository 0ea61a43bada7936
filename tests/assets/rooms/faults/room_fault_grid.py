from mkroom import Room

room = Room('room_fault_grid', 384, 224, theme='courtyard')
room.floor(0, 200, 384)
