"""The shooting range: three dummy spots down the range, a lever on a post at the back that swaps every dummy
for the next kind, a hook where the beasts' meat hangs, a Wrath dispenser and the door home."""
from mkroom import Room

room = Room('room_shooting_range', 384, 224, theme='courtyard')
room.floor(0, 192, 384)
room.fill(0, 0, 16, 192)
room.fill(368, 0, 16, 192)
room.ledge(304, 128, 48)
room.wall_behind(16, 64, 352, 128)
room.place('game_controller', 32, 16, layer='Players')
room.place('player_position', 72, 176, facing=1)
room.door('exit_door', 24, 144, name='range_exit')
for i, x in enumerate((176, 240, 304), start=1):
    room.place('tutorial_dummy', x, 192, layer='Monsters', name=f'range_dummy{i}', scale=(-1, 1))
    room.box('range_event1', x - 8, 160, 16, 32, name=f'range_spot{i}')
room.place('range_lever1', 344, 100, layer='Monsters', name='range_lever')
room.box('range_event_meat', 120, 104, 16, 16, name='range_meat')
room.place('special_appear_infinite', 104, 168, layer='Monsters', name='range_wrath')
room.prop('lamp', 140, 192)
room.prop('crates', 340, 192)
room.dress(moon=(60, 20))
