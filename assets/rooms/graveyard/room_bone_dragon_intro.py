"""The way down to the dragon: a crypt passage that ends on a rotten floor over the cultists' pit, the pit
where two of them give themselves up to raise a skull, and beyond a door the last hall before the dragon.

The bounds its classes pin: the passage is the view 0..752 by 0..272 on arrival; the pit's floor gives way
under the event at x 224 (its ledge 8 px under the event's top), the view drops to 272..496 and the two
cultists walk in at x 368 and 560 on the pit's floor (480) to their places; the release, at the pit's far end
where it cannot be jumped, closes the view to 208..640 and raises a wall at (240, 384); the skull rises from
its marker in the middle of the pit; its death opens the door at the pit's end, which leads to the far hall
(768..1184), where passing the zone beyond the door shuts it again and the exit leads to the dragon. The
checkpoint stands on the pit's floor at x 272, west of the places and short of the release.
"""
from mkroom import Room

W, H = 1184, 512
PASSAGE, PIT, HALL = 240, 480, 480

room = Room('room_bone_dragon_intro', W, H, theme='grave_catacombs')
room.region(192, 256, 464, H - 256, 'grave_ossuary')  # the pit, walled with the bones of the sacrificed
room.region(752, 432, W - 752, H - 432, 'grave_depths')  # the far hall's foot, where the rock already glows
room.fill(0, 0, W, H)
room.carve(16, 16, 240, PASSAGE - 16)             # the passage, ending at the rotten floor
room.carve(224, PASSAGE, 32, 32)                  # under the rotten floor, the drop into the pit
room.carve(208, 272, 432, PIT - 272)              # the pit
room.carve(768, 16, 400, HALL - 16)               # the far hall
room.ledge(96, 176, 64)
room.bounds(0, 0, 752, 272)
# Once its floor is down the view drops to the pit, and a restart on the pit's floor comes back to that view.
pit_view = room.area('restart_view', 0, 272, 752, 496)

room.place('game_controller', 48, 32)
room.place('player_position', 48, PASSAGE - 16, facing=1)
room.place('grave_platform_destructible1', 224, PASSAGE, name='graved_floor')
room.box('graved_event1', 224, PASSAGE - 8, 32, 16 + 8, name='graved_pit')
room.box('graved_event2', 416, PIT - 48, 16, 48, name='graved_place1')
room.box('graved_event2', 496, PIT - 48, 16, 48, name='graved_place2')
room.box('graved_event4', 560, 272, 16, PIT - 272, name='graved_release')
room.place('bone_skull_appear1', 432, 392, name='graved_skull')

pit_door = room.door('graved_door1_1', 592, PIT - 48, open=False)
hall_door = room.door('graved_door1_2', 784, HALL - 48)
room.doors(pit_door, hall_door)
room.box('graved_event3', 832, 272, 16, HALL - 272, name='graved_shut')
# The checkpoint stands on the pit's floor under the rotten one, short of the release: a restart comes back with
# the sacrifice made (the room's code sees to it), so that a death in the skull's fight does not sit through it again.
room.place('checkpoint_inactive1', 272, PIT - 32, name='graved_checkpoint', layer='Triggers')
room.place('justice', 928, HALL, name='graved_justice')
room.door('graved_exit', 1120, HALL - 48, name='graved_exit')
room.place('bonus_silver_2', 1144, HALL - 8, name='graved_silver23', spot_number=23)
for k, x in enumerate((1080, 1100), start=1):
    room.place('breakable_bone', x, HALL - 16, name=f'graved_bones{k}', layer='Breakables')
# The cultists' offerings, left on the ledge of the passage above the pit.
for gx in (112, 136):
    room.place('bonus_score_01', gx, 176 - 16, layer='Bonuses')
for k, (x, y) in enumerate(((64, 16), (176, 16), (304, 272), (544, 272), (960, 16)), start=1):
    room.box('ceiling_drop', x, y, 32, 16, name=f'graved_drip{k}', layer='Aftereffects')

# The passage comes down from the graveyard: at its head the roof has fallen in on the night sky.
room.wall_behind(16, 16, 240, PASSAGE - 16, openings=((160, 16, 64, 32), (176, 48, 48, 32), (192, 80, 16, 16)))
room.wall_behind(208, 272, 432, PIT - 272)
room.vault(768, 16, 400, HALL - 16, openings=((880, 112, 64, 128), (1024, 112, 64, 128)))
room.dress()
room.place('grave_parallax2', 0, 0, layer='Parallax')

room.prop('niches', 64, 144, layer='Decor')
room.prop('torch', 80, 200, layer='Decor')
room.prop('cobweb', 96, 16)
room.prop('skull_pile', 300, PIT)
room.prop('bone_column', 232, PIT)
room.prop('bone_column', 616, PIT)
room.prop('skull_candle', 360, PIT)
room.prop('skull_pile', 560, PIT, flip=True)
room.prop('chandelier', 432, 272)
room.prop('rune_stone', 1040, HALL)
room.prop('brazier', 880, HALL)
room.prop('sarcophagus', 1000, HALL, theme='grave_catacombs')
room.prop('niches', 816, 272, layer='Decor')
room.prop('skull_niche', 984, 208, layer='Decor')
room.prop('torch', 1136, 272, layer='Decor')
room.prop('cobweb', 784, 16)
room.prop('stalagmite', 1160, HALL, flip=True)
room.prop('vent', 960, HALL)
# The far hall's wall below its bays, told apart before the rock takes over: the family's arms, a stack of niches
# and the roots that have come down through the roof.
room.prop('carving', 984, 336, layer='Decor', theme='grave_catacombs')
room.prop('carving', 832, 400, layer='Decor', theme='grave_catacombs')
room.prop('niches', 1120, 416, layer='Decor', theme='grave_catacombs')
for x in (1000, 1112):
    room.prop('roots', x, 16, layer='Decor', theme='grave_catacombs')
