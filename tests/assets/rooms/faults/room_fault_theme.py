from mkroom import Room

room = Room('room_fault_theme', 384, 224, theme='no_such_theme')
