"""A mission's start point for the tests: a walled yard with the level controller, a retreat zone on the left
where the hero starts, and a midpoint marker further right."""
from mkroom import Room

room = Room('room_missions_retreat_test', 768, 224, theme='courtyard')
room.floor(0, 192, 768)
room.fill(0, 0, 16, 192)
room.fill(752, 0, 16, 192)

room.place('game_controller', 16, 16, layer='Players')
room.place('player_position', 64, 176, facing=1)
room.box('event_retreat', 32, 128, 96, 64)
room.box('event_mission_midpoint1', 480, 128, 32, 64, point=0)
room.dress()
