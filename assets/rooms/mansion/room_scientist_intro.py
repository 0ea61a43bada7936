"""The approach to the scientist: the lift from the vaults below lets the hero out into a low hall of specimen
tanks; ledges climb the shaft at its far end into the long upper gallery of the laboratory, past the statue of
judgement, to the walk-in where the scientist makes his entrance."""
from mkroom import Room

W, H = 1520, 352
HALL, GALLERY = 320, 208

room = Room('room_scientist_intro', W, H, theme='courtyard')
room.fill(0, 0, W, H)
room.carve(16, 128, 720, HALL - 128)          # the hall of tanks
room.carve(656, 32, W - 16 - 656, GALLERY - 32)  # the shaft and the gallery above
room.ledge(592, 272, 64)
room.ledge(672, 224, 64)
room.bounds(0, 112, 384, 352)

room.place('game_controller', 48, 144)
room.place('player_position', 56, HALL - 16, facing=1)
room.place('checkpoint_inactive1', 232, HALL - 48)

# Camera: the hall opens to its far end once the hero is past the first screen; the gallery opens above the
# shaft's middle ledge.
room.box('mansions_camera_change1', 368, 128, 16, HALL - 128)
room.box('mansions_camera_change2', 592, 200, 144, 64)

# Tanks in the hall and the gallery; a specimen behind glass drifts with the view in the gallery's back wall.
for x in (136, 312, 440, 520):
    room.place('mansion_lab_specimen_container', x, HALL, layer='Doors')
for x in (880, 960, 1296):
    room.place('mansion_lab_specimen_container', x, GALLERY, layer='Doors')

# The statue of judgement on its plinth.
room.fill(768, 160, 48, 48)
room.place('justice', 792, 160, name='mansions_justice', layer='Doors')

# The walk-in: its right edge is where the hero is brought to a stop; the lab hand waits further on.
room.box('mansions_event1', 1088, 112, 128, GALLERY - 112)
room.place('mansion_lab_accident', 1440, GALLERY - 17, layer='Monsters')
room.dress()
