"""The empty room that new levels start from: a floor, a start and a controller, and nothing to fight."""
from mkroom import Room

room = Room('room_template', 768, 288, theme='courtyard')
room.floor(0, 240, 768)
room.fill(0, 0, 16, 240)
room.fill(752, 0, 16, 240)
room.place('game_controller', 48, 16)
room.place('player_position', 64, 224, facing=1)
room.dress()
