"""The laboratory's heart, the last arena of the mansion: one screen, the scientist's throne against the back
wall between two bubbling specimen tanks, coils on the ceiling arcing down at them, and four lab doors in the
back wall, two each side, that let out his lab hands."""
from mkroom import Room

FLOOR = 192

room = Room('room_scientist', 384, 224, theme='mansion_lab')
room.fill(0, 0, 384, 16)
room.fill(0, 0, 16, 224)
room.fill(368, 0, 16, 224)
room.floor(0, FLOOR, 384)
room.bounds(0, 0, 384, 216)

# The lab's own back wall, in front of the theme's far backdrops.
room.backdrop('spr_mansion_lab_wall', 960, parallax=(1, 1), repeat=(False, False), name='lab wall')
room.place('game_controller', 48, 24)
room.place('player_position', 72, FLOOR - 16, facing=1)
room.box('boss_room', 40, FLOOR - 64, 64, 64)

# The doors come first: the control gathers them as it is made. Door origins stand 17 px above the floor,
# where a lab cultist's marker stands.
for i, x in enumerate((56, 120, 264, 328)):
    room.place('scientist_lab_door', x, FLOOR - 17, name=f'scientist_lab_door{i + 1}', layer='Doors')
room.place('scientist_door_control', 192, 24, layer='Triggers')

room.place('scientist_sit', 192, FLOOR - 32, layer='Doors')
room.place('scientist_intro', 192, 108, layer='Monsters')

# The tanks, and the arcs from the coils over them (painted on the back wall) that wake with the scientist.
for x in (88, 296):
    room.place('mansion_lab_specimen_container', x, FLOOR, layer='Doors')
    room.place('lightning_field', x - 8, 36, layer='Doors', scale=(1, 52 / 96))

# Tubing by the walls; the wall above stays bare, so that his orbs and bombs read against it.
room.prop('tubes', 28, FLOOR)
room.prop('tubes', 356, FLOOR, flip=True)
