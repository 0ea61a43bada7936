"""The test chamber behind the battery door, a white-tiled laboratory: the enhanced Prototype on the same
iron floor, its dynamos mirrored against the generator room's (the way out on the left block), a second gantry
higher up, and the tank it was grown in behind it.
"""
from mkroom import Room

room = Room('room_frank_elite', 384, 224, theme='mansion_lab')

room.fill(0, 0, 16, 224)
room.fill(368, 0, 16, 224)
room.fill(0, 0, 384, 16)
room.floor(0, 208, 384)
room.fill(16, 176, 48, 32)
room.fill(320, 176, 48, 32)
room.ledge(64, 144, 64)
room.ledge(256, 144, 64)
room.ledge(160, 96, 64)
room.ledge(16, 96, 48)

room.place('game_controller', 48, 24)
room.bounds(0, 0, 384, 216)   # one screen; the floor's last rows lie below it
room.place('player_position', 288, 128, facing=-1)
room.box('boss_room', 264, 96, 48, 48)      # the fight's quick-save, taken as the hero arrives
room.place('frank_control', 192, 24, layer='Players', name='frank_elite_control')
room.place('trigger_elite_lightning', 192, 172, layer='Monsters')
room.place('frankenstein', 192, 172, facing=1, name='frank_elite_boss')
room.place('frank_generator', 328, 128)
room.place('frank_generator', 80, 96)
room.place('frank_generator', 176, 48)
room.box('frank_electrified_floor', 64, 208, 256, 16)
room.door('mansionf_door_exit', 24, 128, open=False)

room.wall_behind(16, 16, 352, 192)
# Score on the scaffolds and gantries: the test chamber is a level of its own and yields its figure.
for x, y in ((72, 128), (88, 128), (104, 128), (264, 128), (280, 128), (296, 128), (168, 80), (184, 80),
             (200, 80), (216, 80), (24, 80), (40, 80), (56, 80)):
    room.place('bonus_score_01', x, y, layer='Bonuses')
room.dress()
room.prop('tank', 192, 208, layer='Decor')
room.prop('cage', 96, 208, layer='Decor')
room.prop('tubes', 288, 208, layer='Decor')
room.prop('coil', 144, 96, layer='Decor')
room.prop('coil', 240, 96, layer='Decor')
room.prop('jar_shelf', 112, 64, layer='Decor')
room.prop('jar_shelf', 272, 64, layer='Decor')
