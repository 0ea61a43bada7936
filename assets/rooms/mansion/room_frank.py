"""The generator room: one screen where the Prototype is fought. Two machine blocks stand against the walls,
a dynamo on the left one and the way out on the right one; a dynamo on the right scaffold and one on the top
gantry. Between the blocks the iron floor plates charge and fire: only the blocks and the scaffolds are safe.
"""
from mkroom import Room

room = Room('room_frank', 384, 224, theme='mansion_generator')

room.fill(0, 0, 16, 224)
room.fill(368, 0, 16, 224)
room.fill(0, 0, 384, 16)
room.floor(0, 208, 384)
room.fill(16, 176, 48, 32)           # the machine blocks, 32 high
room.fill(320, 176, 48, 32)
room.ledge(64, 144, 64)              # the scaffolds over the plates
room.ledge(256, 144, 64)
room.ledge(160, 96, 64)              # the gantry

room.place('game_controller', 48, 24)
room.bounds(0, 0, 384, 216)   # one screen; the floor's last rows lie below it
room.place('player_position', 96, 128, facing=1)
room.box('boss_room', 72, 96, 48, 48)      # the fight's quick-save, taken as the hero arrives
room.place('frank_control', 192, 24, layer='Players')
room.place('frankenstein', 192, 172, facing=-1)
room.place('frank_generator', 24, 128)
room.place('frank_generator', 272, 96)
room.place('frank_generator', 176, 48)
room.box('frank_electrified_floor', 64, 208, 256, 16)
room.door('mansionf_door_exit', 328, 128, open=False)

room.wall_behind(16, 16, 352, 192)
room.dress()
room.prop('boiler', 192, 208, layer='Decor')
room.prop('coil', 96, 208, layer='Decor')
room.prop('coil', 288, 208, layer='Decor')
room.prop('pipe', 144, 96, layer='Decor')
room.prop('pipe', 240, 96, layer='Decor')
room.prop('bulb', 112, 56, layer='Decor')
room.prop('bulb', 272, 56, layer='Decor')
