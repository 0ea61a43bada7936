from mkroom import Room

room = Room('room_fault_doors', 384, 224, theme='courtyard')
room.door('exit_door', 32, 144, name='fault_door1_1')
room.door('exit_door', 320, 144, name='fault_door1_2')
room.door('exit_door', 160, 144, name='fault_door2_2')
room.pair_doors()
