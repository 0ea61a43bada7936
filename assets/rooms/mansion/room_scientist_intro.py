"""The approach to the scientist: the lift from the vaults below lets the hero out into a low hall of specimen
tanks and operating tables; a raised dais of benches, and ledges that climb the shaft at its far end into the
long upper gallery, past cages, a catwalk and the statue of judgement, to the walk-in where the scientist makes
his entrance. Nothing here fights: it is the calm before him."""
from mkroom import Room

W, H = 1520, 352
HALL, GALLERY = 320, 208

room = Room('room_scientist_intro', W, H, theme='mansion_surgery')
room.fill(0, 0, W, H)
room.carve(16, 128, 720, HALL - 128)             # the hall of tanks
room.carve(656, 32, W - 16 - 656, GALLERY - 32)  # the shaft and the gallery above
room.fill(400, 288, 144, 32)                     # the dais in the hall
room.ledge(592, 272, 64)
room.ledge(640, 224, 48)
room.carve(688, HALL, 48, 16)                    # the lift's pit, flush with the hall's floor
room.ledge(880, 144, 160)                        # the catwalk over the gallery's tanks
room.ladder(1040, 144, GALLERY)
room.fill(768, 160, 48, 48)                      # the statue's plinth
# The observation windows onto the vat hall: openings 64 x 48 in the back walls, their sills at the foot.
WINDOWS = ((256, 160), (464, 160), (1168, 80), (1392, 80))
room.wall_behind(16, 128, 720, HALL - 128, openings=[(x, y, 64, 48) for x, y in WINDOWS if y > 128])
room.wall_behind(656, 32, W - 16 - 656, GALLERY - 32, openings=[(x, y, 64, 48) for x, y in WINDOWS if y < 128])
room.bounds(0, 112, 384, 352)

room.place('game_controller', 48, 144)
room.place('player_position', 56, HALL - 16, facing=1)
room.place('checkpoint_inactive1', 232, HALL - 48)

# Camera: the hall opens to its far end once the hero is past the first screen; the gallery opens above the
# shaft's top, where the hero steps off the last ledge onto the gallery's floor.
room.box('mansions_camera_change1', 368, 128, 16, HALL - 128)
room.box('mansions_camera_change2', 672, 200, 128, 64)

# The lift up the shaft's far side: it waits at each floor and fetches the hero from the other one. The
# ledges climb beside it.
room.place('mansion_lab_wall_elevator', 688, HALL, layer='Walls', scale=(3, 1))
room.box('wall_elevator_control', 688, GALLERY - 16, 48, HALL - GALLERY + 32)

# The lab hand who ran from the Frankenstein rooms flees on ahead, unless the hero begins elsewhere.
room.stand('mansion_lab_run', 600, HALL, facing=1)
room.box('mansions_fleeing_hand', 32, HALL - 48, 64, 48)

# The hall: tanks, the tables where the specimens were made, and the dais of benches.
for x in (136, 312, 584):
    room.place('mansion_lab_specimen_container', x, HALL, layer='Doors')
room.prop('operating_table', 208, HALL)
room.prop('drain', 208, HALL)
room.prop('cage', 272, HALL)
room.prop('chem_bench', 440, 288)
room.prop('tubes', 500, 288)
room.prop('jar_shelf', 96, 232, layer='Decor')
room.prop('jar_shelf', 360, 232, layer='Decor')
room.prop('coil', 640, HALL)
for x, y in WINDOWS:
    room.prop('observation_window', x + 32, y + 48, layer='Decor')
# The lights: a surgical lamp over each table, caged bulbs on the walls.
room.prop('surgical_lamp', 208, 128, layer='Decor')
room.prop('surgical_lamp', 1136, 32, layer='Decor')
for x, y in ((40, 200), (560, 200), (864, 96), (1472, 96), (1056, 96)):
    room.prop('bulb_cage', x, y, layer='Decor')

# The gallery: tanks under the catwalk, cages beyond the statue, benches by the walk-in.
for x in (896, 960, 1024):
    room.place('mansion_lab_specimen_container', x, GALLERY, layer='Doors')
room.place('mansion_lab_bg_specimen', 1160, 120, layer='Parallax')
room.prop('jar_shelf', 928, 120, layer='Decor')
room.prop('jar_shelf', 1296, 120, layer='Decor')  # over the benches by the walk-in
room.prop('cage', 1180, GALLERY)
room.prop('coil', 856, GALLERY)
room.prop('operating_table', 1136, GALLERY)
room.prop('chem_bench', 1256, GALLERY)
room.prop('tubes', 1336, GALLERY)
room.prop('tank', 1400, GALLERY)

# Gold the lab hands dropped as they fled, along the gallery past the statue.
for gx in (848, 872, 920, 944, 992, 1016):
    room.place('bonus_score_01', gx, GALLERY - 16, layer='Bonuses')

# The statue of judgement on its plinth.
room.place('justice', 792, 160, name='mansions_justice', layer='Doors')

# The walk-in: its right edge is where the hero is brought to a stop; the lab hand waits further on.
room.box('mansions_walk_in', 1088, 112, 128, GALLERY - 112)
room.stand('mansion_lab_accident', 1440, GALLERY, layer='Monsters')
room.dress()
