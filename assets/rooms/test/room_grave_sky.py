"""The graveyard's night sky and its ghost world, to look at: open ground two screens and a half wide under
the moon, a dead tree on the far rise, and a ghost torch that opens the ghost world with its swirl."""
from mkroom import Room

W, H = 960, 288
GROUND = 240

room = Room('room_grave_sky', W, H, theme='grave_cemetery')
room.floor(0, GROUND, W)
room.fill(0, 0, 16, GROUND)
room.fill(W - 16, 0, 16, GROUND)

room.place('player_position', 64, GROUND - 16, facing=1)
room.place('game_controller', 32, 32)

room.place('grave_bg_tree1', 560, 210, layer='Parallax')
room.place('grave_bg_swirl', 0, 0, layer='Ghost_Swirl')
room.place('ghost_torch', 480, GROUND - 40)

room.dress()   # the night sky
for x, what in ((150, 'headstone'), (230, 'cross'), (330, 'tomb'), (420, 'railing'), (560, 'angel'),
                (640, 'headstone'), (700, 'lantern'), (780, 'cross'), (860, 'dead_tree')):
    room.prop(what, x, GROUND)
