"""The chapel, the Burial Grounds' second level. The hero comes in by the lych-gate's porch under the moon and
takes the chapel door up into the nave, where the cult has made its great arena between two gates. Past it the
nave runs on east under the loft, where acid spitters nest, to a broken floor that drops into the crypt below.
West along the crypt a lever lifts the wall of the side chapel, where the phantoms keep a hidden chest; east the
crypt stair, held by a fiend and a ram, leads down to the knight's hall and the way out.

Pinned by the room's logic (keep them when moving anything):
- the porch 0-384 x 0-400 (the start bounds), its door 48 px over the floor 384; the nave 480-1408 x 0-224 as its
  partner's door shows it, the nave's floor 208;
- the arena's zone 72 wide at x 976 (its centre 1048, its ends 736 and 1360), 160 high on the nave's floor; its
  gates at 736 facing west and at 1360, the dormant knights 144 px either side of the centre;
- the nave's zone at x 1840 (view right 1856 or 2032), down through the rock to the crypt's floor so that the
  crypt's view opens with it; the loft's zone over the nave's floor out across the drop, so that a hero falling
  into the crypt leaves it below its line and the view comes down with him; the drop at x 1680 with the crypt's
  zone in its shaft, the ambush's four 200 px west of the drop on the crypt's floor 384;
- the side chapel 944-1344 under the nave, its wall at 1328 (rises 48), the phantoms' zone at x 1200;
- the crypt stair, inside the view the nave's zone gives (right 2032): the fiend's zone at 1968 facing west,
  whose marker drops in 112 px east of it inside the ram's zone at 2032, the stair gate 16 px into that zone's
  far end and the ram between them, shut in with the hero until it falls;
- the east door's zone at 2624 (the view drops to the knight's hall, 256 down), the duel's zone at 2800 with
  its gate 48 px west and the knight 144 px east; the niche lever's gate is the only one right of and below it.
"""
from functools import partial

from mkroom import Room

W, H = 3216, 480
PORCH = 384   # the porch's flags
NAVE = 208    # the nave's floor
CRYPT = 384   # the crypt's floor under it
HALL = 448    # the knight's hall

room = Room('room_graveyard2', W, H, theme='grave_cemetery')
room.fill(0, 0, W, H)
room.region(400, 0, 1648, 240, 'grave_chapel')
room.region(928, 256, 1728, 144, 'grave_catacombs')
room.region(928, 256, 432, 144, 'grave_ossuary')        # the side chapel's bones
room.region(2640, 256, 576, 224, 'grave_depths')

# ---- The porch -------------------------------------------------------------------------------------------------
room.carve(16, 0, 368, PORCH)
room.fill(96, 368, 64, 16)
room.ledge(208, 320, 64)
porch = room.area('porch', 0, 0, 384, 400)
room.bounds(porch)
room.place('game_controller', 32, 16)
room.place('player_position', 64, PORCH - 32, facing=1)
room.place('checkpoint_inactive1', 48, PORCH - 32, name='grave2_checkpoint', layer='Triggers')
for px, what in ((40, 'dead_tree'), (180, 'headstone'), (250, 'cross'), (120, 'tomb'), (330, 'lantern')):
    room.prop(what, px, room.floor_below(px, 200))

# ---- The nave and its arena ------------------------------------------------------------------------------------
room.carve(480, 16, 1552, NAVE - 16)
# Low arches where the arena's gates stand, so that a shut gate fills the way.
room.fill(576, 16, 160, 32)
room.fill(1360, 16, 160, 32)
room.ledge(880, 144, 64)
room.ledge(1152, 144, 64)
for sx in (1600, 1728, 1856):                   # the loft's beams, where the spitters nest
    room.ledge(sx, 112, 48)
room.wall_behind(480, 16, 1552, NAVE - 16)
nave = room.area('nave', 480, 0, 1408, 224)
room.box('grave2_nave_arena', 976, 48, 72, 160, name='grave2_nave_arena')
room.place('gate', 736, NAVE - 16, layer='Doors', scale=(-1, 1), name='grave2_arena_gate_west')
room.place('gate', 1360, NAVE - 16, layer='Doors', name='grave2_shut_gate1')
room.stand('death_knight_inactive', 904, NAVE, name='grave2_knight_west')
room.stand('death_knight_inactive', 1192, NAVE, name='grave2_knight_east')
room.box('grave2_loft_spitters', 1560, 200, 152, 24, name='grave2_loft_spitters')
room.box('grave2_camera_change2', 1840, 16, 16, CRYPT - 16, name='grave2_camera_change2')
room.place('bonus_silver_2', 1976, NAVE - 24, layer='Bonuses', name='grave2_silver7', spot_number=7)
room.place('bonus_score_01', 1956, NAVE - 24, layer='Bonuses')
for px, what in ((560, 'font'), (700, 'pew'), (1048, 'altar'), (860, 'candelabrum'), (1240, 'candelabrum'),
                 (1420, 'pillar'), (1560, 'pew'), (1800, 'pillar'), (1960, 'candelabrum')):
    room.prop(what, px, NAVE)
for px in (664, 760, 1048, 1320, 1464, 1680, 1928):   # the nave's windows, a pair at the font, one over the altar
    room.prop('lancet', px, 96, layer='Decor')
# The nave's walls, bay by bay: pilasters part them, blind arcades stand at either end, the families' plaques and the
# saints' niches between the windows, and the stretches the masons rebuilt after the roof fell.
for px in (616, 808, 1000, 1096, 1288, 1512, 1744, 2008):
    room.prop('pilaster', px, NAVE, layer='Decor')
for px in (700, 1960):
    room.prop('arcade', px, NAVE, layer='Decor')
for i, (px, py) in enumerate(((560, 144), (952, 120), (1144, 120), (1392, 152), (1656, 160))):
    room.prop('plaque', px, py, frame=i % 3, layer='Decor')
for i, px in enumerate((760, 1320, 1464)):
    room.prop('niche', px, 176, frame=i % 2, layer='Decor')
for i, (px, py) in enumerate(((880, 88), (1232, 208), (1560, 96), (1800, 88), (520, 88))):
    room.prop('mended', px, py, frame=i % 2, flip=i % 2 == 1, layer='Decor')

# ---- The drop into the crypt -------------------------------------------------------------------------------
room.carve(1680, NAVE, 32, CRYPT - NAVE)
room.wall_behind(1680, NAVE, 32, 272 - NAVE)      # the shaft's own masonry, down to the crypt's wall
room.ledge(1680, 288, 32)
room.box('grave2_drop_ambush', 1680, 224, 32, 32, name='grave2_drop_ambush')
room.box('grave2_camera_change3', 1680, 232, 32, 64, name='grave2_camera_change3')

# ---- The crypt ---------------------------------------------------------------------------------------------
room.carve(1344, 272, 1296, CRYPT - 272)
room.ledge(1488, 336, 64)
room.ledge(1936, 336, 48)
room.vault(1344, 272, 1296, CRYPT - 272, openings=[(1552, 288, 64, 64), (2320, 288, 80, 64)])
room.place('grave2_lever2', 1400, 352, layer='Breakables', name='grave2_lever2')
for i, fx in enumerate((1760, 1792, 1840, 1872, 1984, 2016, 2080, 2112)):
    kind = ('grave2_fire_early', 'grave2_fire_late', 'grave2_fire_slow_early', 'grave2_fire_slow_late')[i // 2]
    room.place('grave_floor_fire', fx, CRYPT, layer='Walls', name=f'{kind}{i % 2 + 1}')
for px, what in ((1440, 'niches'), (1620, 'sarcophagus'), (1900, 'skull_niche'), (2200, 'niches'),
                 (2460, 'sarcophagus'), (2580, 'cobweb')):
    room.prop(what, px, CRYPT)

# ---- The side chapel: its wall and its phantoms ------------------------------------------------------------
room.carve(944, 272, 400, CRYPT - 272)
room.fill(1328, 272, 16, 64)            # the wall rises into the rock; let down, it shuts the chapel to its roof
room.ledge(1040, 336, 64)
room.vault(944, 272, 400, CRYPT - 272, openings=[(1176, 288, 48, 64)])  # behind the sliding wall too
room.place('grave_wall_movable1', 1328, 336, layer='Walls', name='grave_wall_movable1', scale=(1, 3))
room.box('grave2_phantom_room', 1200, 272, 16, CRYPT - 272, name='grave2_phantom_room')  # floor to roof: no leap clears it
room.place('bonus_chest_inactive', 976, CRYPT, layer='Bonuses', name='grave2_hidden_chest')
for px, what in ((1000, 'skull_pile'), (1140, 'bone_column'), (1260, 'skull_candle')):
    room.prop(what, px, CRYPT)
room.prop('chandelier', 1100, 272, layer='Decor')

# ---- The crypt stair ---------------------------------------------------------------------------------------
room.place('grave2_stair_fiend', 1968, 336, layer='Triggers', name='grave2_stair_fiend', scale=(-1, 3))  # facing west
room.box('grave2_stair_ram', 2032, 300, 96, 84, name='grave2_stair_ram')
room.place('gate', 2128, CRYPT - 16, layer='Doors', name='grave2_shut_gate2')
room.stand('ram_appear0', 2104, CRYPT, name='grave2_ram', scale=(-1, 1))

# ---- The knight's hall -------------------------------------------------------------------------------------
room.carve(2640, 272, 560, HALL - 272)
room.carve(2624, 272, 16, CRYPT - 272)
room.ledge(2704, 400, 48)
room.box('grave2_camera_change1', 2624, 272, 16, CRYPT - 272, name='grave2_camera_change1')
room.box('grave2_knight_duel', 2800, 384, 16, 64, name='grave2_knight_duel')
room.place('gate', 2752, HALL - 16, layer='Doors', name='grave2_duel_gate')
room.stand('death_knight_inactive', 2944, HALL, name='grave2_duel_knight')
room.door('grave_door_exit2', 2864, HALL - 48, name='grave_door_exit2')
room.place('grave2_lever1', 2992, 424, layer='Breakables', name='grave2_lever1')
room.place('gate', 3040, HALL - 16, layer='Doors', name='grave2_shut_gate3')
room.place('bonus_silver_2', 3140, HALL - 24, layer='Bonuses', name='grave2_silver8', spot_number=8)
room.place('bonus_score_01', 3160, HALL - 24, layer='Bonuses')
room.vault(2640, 272, 560, HALL - 272, openings=[(3072, 304, 64, 80)])  # the prisoner's chains hang west of it
for px, what in ((2680, 'stalagmite'), (2780, 'brazier'), (2920, 'rune_stone'), (3010, 'brazier'),
                 (3120, 'chained_bones'), (3180, 'stalagmite')):
    room.prop(what, px, HALL)
room.prop('chained_bones', 2760, 296, layer='Decor')
# The hall's wall under its openings: torches either side of the way out, skulls set in the rock, and the
# chains of another prisoner over the duel's floor.
for px, py, what in ((2836, 408, 'torch'), (2924, 408, 'torch'), (2792, 432, 'skull_niche'), (2880, 352, 'skull_niche'),
                     (3104, 408, 'skull_niche'), (3008, 352, 'niches')):
    room.prop(what, px, py, layer='Decor', theme='grave_catacombs')
room.prop('chained_bones', 2960, 376, layer='Decor')

# ---- Doors ---------------------------------------------------------------------------------------------------
d1 = room.door('grave2_door1_1', 304, PORCH - 48, name='grave2_door1_1')
d2 = room.door('grave2_door1_2', 512, NAVE - 48, name='grave2_door1_2')
room.doors(d1, d2)

# ---- The dead who walk the chapel, and the cult's watchers --------------------------------------------------
# Kept clear of every arrival; no floater, fiend, ram or waking knight of their own, as the arenas count those
# room-wide.
ARRIVALS = (64, 312, 520)


crowd = partial(room.crowd, clear_of=ARRIVALS)

crowd(PORCH, 160, 290, ['zombie', 'arisen_arise', 'zombie', 'arisen_arise'])
crowd(NAVE, 1440, 1650, ['cultist1', 'imp', 'cultist2', 'imp'])
crowd(NAVE, 1870, 2010, ['cultist4', 'imp'])
crowd(CRYPT, 1744, 2040, ['zombie', 'cultist1', 'vampire', 'zombie'])
crowd(CRYPT, 2260, 2600, ['zombie', 'cultist1', 'cultist2', 'vampire'])
crowd(HALL, 2660, 2740, ['cultist1', 'cultist4'], facing=1)
crowd(HALL, 3070, 3190, ['zombie', 'zombie'])

# ---- Gold left in the pews and the vaults --------------------------------------------------------------------


def gold(x, y, n=4, gap=20):
    for i in range(n):
        room.place('bonus_score_01', x + gap * i, y, layer='Bonuses')


for gx, gy in ((200, 296), (880, 120), (1488, 312), (2704, 376)):
    gold(gx, gy)

room.dress()
