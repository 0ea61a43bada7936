"""The dragon's pit: one screen at the bottom of the burial grounds, where the dragon's carcass hangs over a
floor of old bone. Its head hangs in the middle, its cage and trunk behind it, a wing over each side of the
floor, and its arms break out of the ground at both sides whenever it rises. Its roof and side pillars are
built of the dead; behind it the scorched rock of the depths opens on the cavern the fire below lights.

The bounds its classes pin: the arena is the view (0..384 by 0..216), the top 216 rows of a room of whole
tiles, 224 high; the floor line is the room's height less 33, 191, so the ground's top is 192 and the floor
fills the view's last 24 rows; the head hangs at x 192 with its rest height 84, in the upper half; the arms come out at x 48 and 336 with their walls just inside the
side walls, which end where the arms' boxes begin (x 32 and 352). The head is created before the cage and
trunk that follow it, those and the intro's eyes before the control that reads them; nothing else that pays
a score stands here, and no bone pile lies over the head, whose hits would pass on to it.
"""
from mkroom import Room

W, H = 384, 224
VIEW = 216
GROUND = 192  # the floor line is the row above it

room = Room('room_bone_dragon', W, H, theme='grave_depths')
# The roof and the pillars at the sides are laid of the dead, the rest is the scorched rock of the depths.
room.region(0, 0, 32, H, 'grave_ossuary')
room.region(W - 32, 0, 32, H, 'grave_ossuary')
room.region(32, 0, W - 64, 48, 'grave_ossuary')
room.fill(0, 0, 32, H)
room.fill(W - 32, 0, 32, H)
room.fill(0, 0, W, 16)
room.floor(0, GROUND, W)
room.bounds(0, 0, W, VIEW)

room.place('game_controller', 48, 24)
room.place('player_position', 72, GROUND - 16, facing=1)  # clear of the left arm and the left wing's column
room.box('boss_room', 48, 136, 48, 48)  # the fight's quick-save, taken as the hero arrives

room.place('bonedragon_head', 192, 84, layer='Boss_Head', name='boned_head')
room.place('bonedragon_ribs', 192, 100, layer='Boss_Ribs', name='boned_ribs')
room.place('bonedragon_body', 192, 112, layer='Boss_Body', name='boned_body')
room.place('bonedragon_wing', 112, 60, layer='Boss_Wings', name='boned_wing_left', scale=(-1, 1))
room.place('bonedragon_wing', 272, 60, layer='Boss_Wings', name='boned_wing_right')
room.place('bonedragon_eyes_start', 192, 54, layer='Boss_Head', name='boned_eyes')
room.place('bonedragon_control', 192, VIEW, layer='Players', name='boned_control')

# Two mouths in the rock behind the arms, onto the cavern that the fire below lights.
room.wall_behind(32, 16, W - 64, 176, openings=((64, 112, 48, 64), (272, 112, 48, 64)))
room.dress()

for x, flip in ((72, False), (312, True)):
    room.prop('chained_bones', x, 104, layer='Decor', flip=flip)
room.prop('skull_pile', 140, GROUND, theme='grave_ossuary')
room.prop('skull_pile', 244, GROUND, flip=True, theme='grave_ossuary')
room.prop('stalagmite', 40, GROUND)
room.prop('stalagmite', 344, GROUND, flip=True)
room.prop('vent', 168, GROUND)
room.prop('vent', 216, GROUND)
# The braziers stand clear of where the hero comes in and comes back (x 72), so their flames never lap over him.
room.prop('brazier', 108, GROUND)
room.prop('brazier', 276, GROUND)
