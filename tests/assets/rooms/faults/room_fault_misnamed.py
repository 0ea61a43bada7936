from mkroom import Room

room = Room('room_other_name', 384, 224, theme='courtyard')
