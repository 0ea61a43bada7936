"""The second room of the mechanisms' yard: the hero arrives in a lift that lets him out and shuts behind him,
and a door leads back to the first room."""
from mkroom import Room

room = Room('room_world_test2', 768, 288, theme='courtyard')
room.floor(0, 240, 768)
room.fill(0, 0, 16, 240)
room.fill(752, 0, 16, 240)

room.place('game_controller', 48, 16)
room.place('player_position', 104, 224, facing=1)
room.door('player_elevator', 96, 192, name='world_test2_lift', open=False)
room.door('world_test_exit_back', 640, 192, name='world_test_exit_back')
room.dress(moon=(500, 24))
room.prop('lamp', 300, 240)
