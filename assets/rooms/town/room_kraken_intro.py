"""The kraken's waterway: the last quay street of the drowned town, a stair down past it, and under both a flooded
canal hall where the kraken shows itself piece by piece.

The hero walks the quay street east, drops through a broken flagstone at its end onto the lower terrace, walks
it back west and drops again onto the gantry over the canal. There two side heads rise and eat the cultists on
the rafts below. At the gantry's west end he drops into the sluice pocket, whose gate is shut: its lever sets
the chains going, and tentacles come out of the water at him until the gate opens. East of the gate he is shut
in with a side head on the rafts; when it is gone the way on opens to the landing, whose lever shuts him in once
more with the tentacles until the last gate opens, and he is walked out onto the far quay.

Bounds the code relies on (room pixels):
- the street's floor 176 (view bottom 240 west of the first zone, 272 east of it), the terrace's 256, the
  gantry's 336, the rafts' tops 448 over the water at 464, at which the side heads stand (y 464), as in the
  kraken's own waterway: the eye a head opens on its back then shows just over the rafts, within a blow;
- the first zone at x 960, the second at 1216 on the terrace (west of it the view's right is 1216, its top 144
  and bottom 512), the third at 672 and the fourth at 400 on the gantry;
- the sluice pocket 16-416 under the gantry's end, its gate at 416 on a stone footing to 464, where a hero
  who falls in east of the gate comes back (448); the tentacles of the first chase home between 80 and 368,
  those of the second between 1072 and 1392;
- the events 2 and 3 on the sluice gate (2 at its wall, 3 just east of it), the side head of event 3 at
  1056 - 72 in the water gap 960-1008, with the landing behind it from 1008; lever 2 and its gate at 1040;
- event 4 on the last gate at 1424, the far quay from there to the room's end (the walk-out stops at 1616)."""
from mkroom import Room

W, H = 1792, 512
STREET, TERRACE, GANTRY, RAFTS, WATER = 176, 256, 336, 448, 464
POCKET_GATE, LANDING, LAST_GATE = 416, 1040, 1424

room = Room('room_kraken_intro', W, H, theme='town_waterway')

quay_street = room.area('quay_street', 0, 0, 992, 240)
room.bounds(quay_street)

room.fill(0, 0, W, H)
room.carve(16, 16, W - 32, STREET - 16)                # the quay street
room.carve(1712, STREET, 48, 16)                       # the broken flagstone at its east end
room.carve(1040, STREET + 16, W - 16 - 1040, TERRACE - STREET - 16)  # the lower terrace
room.carve(1040, TERRACE, 48, 16)                      # the gap at the terrace's west end
room.carve(16, TERRACE + 16, W - 16, H - TERRACE - 16)  # the canal hall, open to the room's east end
room.fill(400, GANTRY, 816 + 16, 16)                   # the gantry: the gap at 1040 drops onto it
room.fill(1216, TERRACE + 16, W - 1216, GANTRY + 16 - TERRACE - 16)  # rock under the terrace's east part
# The canal's floor: rafts over the water, stone where the pocket, the landing and the far quay stand.
room.fill(16, RAFTS, 96, H - RAFTS)                    # the pocket's stone, with lever 1
room.fill(LANDING - 32, RAFTS, 80 + 32, H - RAFTS)     # the landing behind the side head's gap
room.fill(LAST_GATE, RAFTS, W - LAST_GATE, H - RAFTS)  # the far quay
# Stone piers among the rafts. The cultists wait on the three east of the pocket, the water open between them
# where the first head rises; the others are stepping stones. Tentacles sink the rafts for a long while, so
# wherever the hero must cross no gap between stones is wider than a jump: the sluice gate's footing, a stone
# halfway to the cultists' piers, and two on the way from the landing to the last gate.
PIERS = ((POCKET_GATE - 16, 464), (528, 576), (656, 720), (752, 848), (912, 960), (1184, 1232), (1296, 1360))
for x0, x1 in PIERS:
    room.fill(x0, RAFTS, x1 - x0, 16)
on_pier = lambda x: any(x0 <= x < x1 for x0, x1 in PIERS)
RAFT_SLOTS = list(range(112, 960, 32)) + list(range(1120, LAST_GATE, 32))
for x in [x for x in RAFT_SLOTS if not on_pier(x) and not on_pier(x + 31)]:
    room.place('kraken_platform1', x, RAFTS, layer='Walls')
room.place('water2', 16, WATER, layer='Near_Water', scale=((W - 32) // 16, 1), name='streetk_water')
# Under the water, from the pocket to the far quay (the side head's gap too): a hero who falls in is set back on
# the stone nearest behind him on his side of the sluice gate (shut behind him once the side head has risen),
# or on the landing.
room.box('retract_plane', 112, WATER + 24, POCKET_GATE - 112, 16, name='streetk_rescue_pocket')
room.box('retract_plane', POCKET_GATE, WATER + 24, LANDING - 32 - POCKET_GATE, 16, name='streetk_rescue_west')
room.box('retract_plane', 1120, WATER + 24, LAST_GATE - 1120, 16, name='streetk_rescue_east')

# ---- the quay street (the start) -------------------------------------------------------------------------------
room.place('game_controller', 32, 32, layer='Players')
room.place('player_position', 48, STREET - 16, facing=1)
room.box('streetk_camera_change1', 960, 16, 16, STREET - 16)
room.box('streetk_camera_change2', 1216, STREET + 16, 16, TERRACE - STREET - 16)
room.box('streetk_camera_change3', 672, TERRACE + 16, 16, GANTRY - TERRACE - 16)
room.box('streetk_camera_change4', 400, TERRACE + 16, 16, GANTRY - TERRACE - 16)

# ---- the feast ----------------------------------------------------------------------------------------------------
room.box('kraken_intro_feast', 880, TERRACE + 16, 16, GANTRY - TERRACE - 16)
for x in (784, 816, 856, 1056, 1096):  # each within the lunge of the head that rises nearer it
    room.stand('cultist1', x, RAFTS, facing=-1 if x > 944 else 1)

# ---- the sluice pocket ---------------------------------------------------------------------------------------
room.place('streetk_lever1', 40, RAFTS - 24, layer='Breakables')
room.place('gate', POCKET_GATE, RAFTS - 16, layer='Walls', name='streetk_gate_pocket')
room.box('kraken_intro_pocket_chase', POCKET_GATE, RAFTS - 96, 32, 96)
room.box('kraken_intro_side_head', POCKET_GATE + 8, RAFTS - 96, 32, 96)
for x in (64, 96, 368):
    room.place('moving_chain_v', x, TERRACE + 16, layer='Walls')

# ---- the landing and the last chase ---------------------------------------------------------------------------
room.place('gate', LANDING, RAFTS - 16, layer='Walls', name='streetk_gate_landing')
room.place('streetk_lever2', LANDING + 48, RAFTS - 24, layer='Breakables')
room.place('gate', LAST_GATE, RAFTS - 16, layer='Walls', name='streetk_gate_last')
room.box('kraken_intro_last_chase', LAST_GATE, RAFTS - 96, 32, 96)
for x in (1120, 1280, 1376):
    room.place('moving_chain_v', x, TERRACE + 80, layer='Walls')

room.dress()
# The quay street's last houses, in ones and twos with the night over the canal between them, their lamps on
# brackets at their corners; along the open stretches a railing, bollards and the street's lamps. Under the quay
# the terrace runs along its vault, lit by its own lamps.
HOUSES = (200, 312, 620, 1100, 1300, 1500, 1650)
for k, x in enumerate(HOUSES):
    room.prop('brick_house', x, STREET, frame=k % 2, layer='Decor', theme='town_street')
for x in (312, 620, 1100, 1500):
    room.prop('canal_lamp', x + 52, STREET - 72, layer='Decor')
room.wall_behind(1040, STREET + 16, W - 16 - 1040, TERRACE - STREET - 16)
for x in (1300, 1650):
    room.prop('canal_lamp', x, TERRACE - 12, layer='Decor')
for x in range(740, 1000, 72):
    room.prop('fence', x, STREET, layer='Decor', theme='town_street')
for x in (470, 880):
    room.prop('street_lamp', x, STREET, theme='town_street')
for x, what, theme in ((540, 'bollard', 'town_waterway'), (1010, 'bollard', 'town_waterway'),
                       (400, 'bins', 'town_street'), (1200, 'crates', 'town_street'), (560, 'puddle', 'town_street'),
                       (1400, 'puddle', 'town_street')):
    room.prop(what, x, STREET, theme=theme)

# ---- the canal hall: the kraken's waterway ------------------------------------------------------------------------
# The far bank's wall rises out of the water to the terrace's vault, broken by bays where the drowned town shows
# in the night behind: its roofs and spire half under the flood. Sluice arches and outfalls drain into the canal,
# the flood's mark runs along the bank, weed and chains hang from the gantry, bollards stand on the piers.
BAYS = ((128, 352, 112, 80), (544, 368, 112, 64), (800, 368, 96, 64), (1088, 368, 96, 64), (1440, 368, 128, 64))
room.wall_behind(16, TERRACE + 16, W - 32, WATER - TERRACE - 16, openings=BAYS)
for x in (320, 720, 1312, 1664):                              # sluice arches standing in the water
    room.prop('sluice_arch', x, WATER, layer='Decor')
for x, y in ((464, 392), (960, 384), (1232, 392), (1600, 400)):  # outfalls dribbling into the canal
    room.prop('outfall', x, y, layer='Decor')
for x in range(80, W - 64, 128):                              # the flood's mark along the bank
    room.prop('waterline', x, WATER, layer='Decor')
for x in (440, 632, 872, 1024, 1160):                         # weed off the gantry's underside
    room.prop('weed', x, GANTRY + 16, layer='Decor')
for x in (560, 1200, 760):
    room.prop('chains', x, GANTRY + 16, layer='Decor')
for x in (672, 824, 1200, 1320, 1520, 1720):                  # bollards on the piers and the far quay
    room.prop('bollard', x, RAFTS)
for x in (96, 600, 1136, 1520):                               # lamps on the bank
    room.prop('canal_lamp', x, WATER - 72, layer='Decor')
room.prop('sunken_boat', 1016 - 44, WATER + 4)                # sunk at its mooring in the head's gap
# Far off in the pocket's bay, two of the kraken's heads watch darkened out of the drowned town; they are gone
# once the first chase has let the hero out.
for x, facing in ((160, 1), (212, -1)):
    room.place('kraken_head_bg1', x, 424, layer='Kraken_Head_BG1', scale=(facing, 1))
