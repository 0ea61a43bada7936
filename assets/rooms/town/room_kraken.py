"""The kraken's waterway: the drowned town's last canal at night, one screen wide. The hero stands on a row of bone
rafts over dark floodwater; the far side is roofs and a church spire half under the water, and the kraken's heads
rise out of the far water behind the rafts, its side heads and the big head out of the near water in front.

Pinned by the fight (keep them when moving anything):
- the view 384 x 216 (0-384 x 0-216); the room is a whole number of tiles, 224 high, its last row under the view;
- the near water first among the room's waters (the fight's splashes, tentacles and side heads use the first),
  its surface at 184; the far water under the front heads, its surface at 120, the heads' faces at y 80;
- eleven 32-px rafts at x 16 + 32k, their tops at 160, walled at 16 and 368;
- the fight's director at the middle of the view; the room holds the heads' six layers ("Kraken_Head_BG1",
  "Kraken_Head_BG2", "Kraken_Head_Side", "Tentacles", "Eyes" and "Kraken_Eye_Side") at the depths the room kit
  gives them, empty until the fight creates on them.
"""
from mkroom import Room

W, H = 384, 224  # the view is the top 216 rows
RAFTS = 160       # the rafts' tops
NEAR = 184        # the near water's surface
FAR = 120         # the far water's surface

room = Room('room_kraken', W, H, theme='town_waterway')
room.fill(0, 0, 16, H)
room.fill(W - 16, 0, 16, H)
room.backdrop('spr_kraken_backdrop', 990, parallax=(0, 0), repeat=(False, False))

whole = room.area("waterway", 0, 0, W, 216)
room.bounds(whole)
room.keep_layers('Kraken_Head_BG1', 'Kraken_Head_BG2', 'Kraken_Head_Side', 'Tentacles', 'Eyes', 'Kraken_Eye_Side')

room.place('water2', 0, NEAR, layer='Near_Water', scale=(W // 16, 1), name='kraken_near_water')
room.place('water2', 0, FAR, layer='Eyes', scale=(W // 16, 1), name='kraken_far_water')
for k in range(11):
    room.place('kraken_platform1', 16 + 32 * k, RAFTS, layer='Walls')
    room.box('kraken_retract', 16 + 32 * k, RAFTS - 16, 32, 32)  # a fall sets him back on the last raft still up
room.box('retract_plane', 16, NEAR + 8, W - 32, 16, name='kraken_rescue')

# The canal's walls either side: a lamp on each, mooring chains hanging down them.
for x, flip in ((16, False), (W - 16, True)):
    room.prop('canal_lamp', x, 88, flip=flip, layer='Decor')
    room.prop('chains', x + (-8 if flip else 8), 0, layer='Decor')

room.place('game_controller', 32, 32)
room.place('player_position', 192, RAFTS - 16, facing=1)
room.box('boss_room', 176, RAFTS - 48, 32, 48)  # the fight's quick-save, taken as the hero arrives
room.place('kraken_control', 192, NEAR, layer='Monsters')
