from mkroom import Room

room = Room('room_fault_regions', 384, 224, theme='mansion_hall')
room.floor(0, 192, 384)
room.wall_behind(0, 96, 384, 96)
room.region(192, 0, 192, 224, 'mansion_kitchen')
room.prop('clock', 64, 192)
room.prop('hearth', 288, 192)
room.prop('window', 240, 144, theme='mansion_hall', layer='Decor')
room.place('player_position', 64, 176)
