"""The prize room at the end of every course: the chest of the hero's group under a lamp, and the door home,
which opens once the artifact is taken."""
from mkroom import Room

room = Room('room_tutorial_prize', 384, 224, theme='courtyard')
room.floor(0, 192, 384)
room.fill(0, 0, 16, 192)
room.fill(368, 0, 16, 192)
room.wall_behind(16, 80, 352, 112)
room.place('game_controller', 32, 16, layer='Players')
room.place('player_position', 64, 176, facing=1)
room.place('bonus_chest_item_closed', 192, 192, layer='Bonuses', name='prize_chest')
room.box('tutorial_event9', 176, 160, 32, 32, name='prize_trigger')
room.place('tutorial_text_prize', 120, 40, layer='Aftereffects', name='prize_panel')
room.door('exit_door', 304, 144, name='prize_exit', open=False)
room.prop('window', 120, 144, layer='Decor')
room.prop('window', 264, 144, layer='Decor')
room.prop('lamp', 160, 192)
room.prop('lamp', 232, 192)
room.dress(moon=(300, 20))
