"""The developers' test room, reached from the hub's test door through the pre-test room.
Every kind of terrain once: flat ground, a step, a dip, wooden ledges, a ladder to an overhanging shelf,
a door pair, two paid stations (priced 100 by the room) and test targets, one of them summoned.
The room's own code sets the view bounds to the whole room."""
from mkroom import Room

room = Room('room_test', 1536, 288, theme='courtyard')

# Ground: the courtyard at 240, a step up to 208, a dip, and the chapel yard.
room.floor(0, 240, 416)
room.floor(416, 208, 144)
room.floor(560, 256, 64)
room.floor(624, 240, 912)
room.fill(0, 0, 32, 240)        # the old town wall on the left
room.fill(1504, 0, 32, 240)     # and the chapel's buttress on the right

# Scaffold ledges up to a shelf of rock, and a ladder back down from it.
room.ledge(640, 192, 96)
room.ledge(768, 144, 80)
room.fill(912, 128, 208, 32)    # the shelf: an overhang with a way through beneath
room.fill(1072, 96, 48, 32)
room.ladder(880, 128, 240)

# The ruined chapel wall behind the right-hand yard.
room.wall_behind(1136, 64, 352, 176)

# Who and what is here.
room.place('game_controller', 48, 16)
room.place('collision_mask_test', 64, 16, layer='Aftereffects')
room.place('player_position', 96, 224, facing=1)
room.place('checkpoint_inactive1', 480, 176)
# The two stations stand where the mission rooms put theirs, priced by the room; they take themselves away.
room.place('buy_hp', 272, 224, layer='Bonuses', name='buy_hp_1')
room.place('quicksave_extra', 336, 224, layer='Bonuses', name='quicksave_extra_1')
room.place('cultist1', 1000, 223, facing=-1)
room.place('dummy_dmg_test', 1232, 224)
room.place('monster_test', 1360, 224)  # its preset marks it summoned

bottom = room.door('exit_door', 1440, 192, name='test_door1_1', bounds=(0, 0, 1536, 288))
top = room.door('exit_door', 960, 80, name='test_door1_2', bounds=(0, 0, 1536, 288))
room.doors(bottom, top)

# Dressing.
room.dress(moon=(250, 16))
for x in range(64, 240, 48):
    room.prop('fence', x, 240)
room.prop('lamp', 248, 240)
room.prop('grave', 448, 208)
room.prop('cross', 500, 208)
room.prop('slab', 536, 208)
room.prop('bush', 600, 256)
room.prop('crates', 664, 240)
room.prop('crate', 720, 240)
room.prop('urn', 1088, 96)
room.prop('skulls', 940, 128)
room.prop('lamp', 1120, 240)
room.prop('window', 1216, 176, layer='Decor')
room.prop('window', 1312, 176, layer='Decor')
room.prop('window', 1408, 176, layer='Decor')
room.prop('grave', 1290, 240)
room.prop('skulls', 1470, 240)
room.prop('crate', 1176, 240)
