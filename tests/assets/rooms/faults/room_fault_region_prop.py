from mkroom import Room

room = Room('room_fault_region_prop', 384, 224, theme='mansion_hall')
room.floor(0, 192, 384)
room.region(192, 0, 192, 224, 'mansion_kitchen')
room.prop('clock', 288, 192)
