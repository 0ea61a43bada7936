from mkroom import Room

room = Room('room_fault_good', 384, 224, theme='courtyard')
room.floor(0, 192, 384)
room.ledge(160, 144, 64)
room.place('player_position', 64, 176)
room.place('cultist1', 300, 175)
room.place('cultist1', 192, 127)
