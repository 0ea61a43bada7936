"""The graveyard's night sky and its ghost world, to look at: open ground two screens and a half wide under
the moon, a dead tree on the far rise, and a ghost torch that opens the ghost world with its swirl."""
from mkroom import Room

W, H = 960, 288
GROUND = 240

room = Room('room_grave_sky', W, H, theme='mansion_grounds')
room.floor(0, GROUND, W)
room.fill(0, 0, 16, GROUND)
room.fill(W - 16, 0, 16, GROUND)

room.place('player_position', 64, GROUND - 16, facing=1)
room.place('game_controller', 32, 32)

room.place('grave_parallax2', 0, 0, layer='Parallax')
room.place('grave_bg_tree1', 560, 200, layer='Parallax')
room.place('grave_bg_swirl', 0, 0, layer='Ghost_Swirl')
room.place('ghost_torch', 480, GROUND - 40)

for x in (160, 320, 700, 860):
    room.prop('fence', x, GROUND)
room.prop('dead_tree', 240, GROUND)
room.prop('urn', 640, GROUND)
room.prop('gravestones', 400, GROUND)
room.prop('gravestones', 900, GROUND)
room.prop('statue', 780, GROUND)
