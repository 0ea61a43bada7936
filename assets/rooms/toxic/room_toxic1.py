"""The Contamination Area's first level: the way in to the flooded chemical works, at night.

The hero comes in through the yard under the power lines, crosses the pump house, where the pool that bars the
way drains only once the pump lever is shot (and the slimes sleeping under it rise), climbs the crane yard's
tunnel roof to the crane lever, so that the crane knocks the plug out of the tunnel, and fights the slime arena
in the hall beyond. The works' floor runs on over belts and acid to a stair down into the lower galleries, where a
cracked door leads up into the cultists' loft; its doors let down to the filter hall, which opens on the last
gallery. From there a cracked door leads up onto the roofs, and the exit lies at their far end. Off the way: the
pipe gallery (doors 7 and 8) and the vault under the roofs (door 3).

Bounds that the level's objects read: the main floor's view from 0 to 7264 (its bottom 496, or 624 past zone 1 at
x 5184, its top 320 once the hero is down in the galleries past zone 3 at 5664, 448); the lowest gallery reaches
7408 below zone 4's top 568. The slime arena's trigger at x 3648 on the floor 416: its gates at 3584 and 4048,
its bounds 3584 to 4064, its middle 3824 with its three catwalks 48, 80 and 112 above the floor over 3696-3952 and
its plinth 16 and 32 high over 3800-3848. The crane pan's corner (3528, 112), where the view holds the crane's
swing and the hero on the lever's perch or the tunnel roof both, a leap included. The pump pool from 1536 to 1920
on the floor 416, 80 deep, with the ambush on its bed. The cultist loft's trigger at x 7696 on its floor 320: its
middle 7720, its floor 7528-7912, its shelf 32 above it over 7592-7848, the hanger 160 px to its left.
"""
from mkroom import Room

W, H = 9472, 784
room = Room('room_toxic1', W, H, theme='toxic_works')

FLOOR = 416       # the yard, the pump house, the crane yard, the arena and the works' floor
LOW = 576         # the lower galleries
LOFT = 320        # the cultists' loft
FILTER = 688      # the filter hall
ROOF = 480        # the roofs
VAULT = 752       # the vault under them
PIPES = 752       # the pipe gallery

room.fill(0, 0, W, H)

# The parts of the works: the yard and the crane yard lie out under the night; the pump house is the plant's,
# the galleries the sludge basement's, the loft and the filter hall the control rooms'.
room.region(1024, 0, 1280, 496, 'toxic_plant')
room.region(5600, 320, 1808, 464, 'toxic_sludge')
room.region(8192, 544, 672, 240, 'toxic_sludge')
room.region(7424, 0, 752, 704, 'toxic_control')
room.region(8992, 544, 384, 240, 'toxic_control')

# ---- The yard (0-1024) --------------------------------------------------------------------------------------
room.carve(16, 0, 1008, FLOOR)
room.fill(240, 384, 112, 32)              # the loading dock
room.ledge(368, 336, 64)                  # a pipe bridge over it
room.ledge(464, 304, 96)
room.carve(592, FLOOR, 128, 16)           # a puddle of run-off, a pallet in it to hop from
room.ledge(624, 368, 64)
room.fill(784, 368, 64, 48)               # a pile of drums
room.ledge(880, 320, 64)

# ---- The pump house (1024-2304) -----------------------------------------------------------------------------
room.carve(1024, 224, 1280, FLOOR - 224)
room.wall_behind(1024, 224, 1280, FLOOR - 224, openings=[(1264, 272, 64, 48), (2096, 272, 64, 48)])
room.ledge(1056, 352, 96)                 # the pump gallery's walkway
room.ledge(1392, 336, 80)
# The pump pool: 80 deep, a step on its near side and a ladder out on its far side.
room.carve(1536, FLOOR, 384, 80)
room.wall_behind(1536, FLOOR, 384, 80)    # its lining, bared once it drains
room.fill(1536, 464, 32, 32)
room.ladder(1888, FLOOR, 496)
room.ledge(1984, 352, 96)
room.fill(2176, 384, 128, 32)             # the valve housing by the far door

# ---- The crane yard (2304-3520) -----------------------------------------------------------------------------
room.carve(2304, 0, 1216, FLOOR)
room.ledge(2400, 352, 64)
room.fill(2528, 368, 96, 48)              # a stack of containers
room.ledge(2656, 320, 80)
room.carve(2752, FLOOR, 112, 16)          # a spill on the yard, and a pipe over it
room.ledge(2784, 368, 48)
room.fill(2928, 384, 64, 32)
# The tunnel into the works, plugged by a loose block under its roof; the roof is climbed by a ladder.
room.fill(3216, 224, 304, 64)
room.ladder(3168, 224, FLOOR)
room.ledge(3184, 224, 32)
room.ledge(3440, 192, 64)                 # the lever's perch on the roof
room.place('toxic1_tunnel_plug', 3200, 288, layer='Walls', scale=(1, 8))
room.carve(3216, 288, 304, 128)
room.wall_behind(3216, 288, 304, 128)     # the tunnel's walls: no night shows under its roof

# ---- The slime arena (3520-4288) ----------------------------------------------------------------------------
room.carve(3520, 208, 768, FLOOR - 208)
room.wall_behind(3520, 208, 768, FLOOR - 208, openings=[(3680, 240, 64, 48), (3904, 240, 64, 48)])
for row in (368, 336, 304):               # the scaffold's three catwalks
    room.ledge(3696, row, 256)
room.fill(3792, 400, 64, 16)              # the mixing plinth
room.ledge(3792, 384, 64)

# ---- The works' floor (4288-5664) ---------------------------------------------------------------------------
room.carve(4288, 160, 1376, FLOOR - 160)
room.wall_behind(4288, 160, 1376, FLOOR - 160, openings=[(4480, 208, 64, 48), (5120, 208, 64, 48)])
room.ledge(4320, 336, 80)
room.carve(4480, FLOOR, 224, 48)          # an acid channel under the belt
room.ledge(4496, 368, 192)            # a catwalk over it
room.fill(4752, 352, 64, 64)
room.ledge(4848, 304, 96)
room.fill(5024, 384, 96, 32)
room.ledge(5152, 320, 80)
room.carve(5280, FLOOR, 160, 48)          # a second channel
room.ledge(5296, 368, 128)
# The stair down into the galleries.
room.carve(5600, FLOOR, 64, LOW - FLOOR)
room.ledge(5600, 432, 32)
room.ledge(5632, 480, 32)
room.ledge(5600, 528, 32)
room.wall_behind(5600, FLOOR, 64, LOW - FLOOR)     # the stairwell's shaft

# ---- The lower galleries (5600-6880) ------------------------------------------------------------------------
room.carve(5664, 352, 1216, LOW - 352)
room.wall_behind(5664, 352, 1216, LOW - 352)
room.ledge(5760, 512, 64)
room.fill(5888, 528, 64, 48)
# The sump: a deep pool to the bottom of the room, crossed on a catwalk.
room.carve(6016, LOW, 192, H - LOW)
room.ledge(6048, 528, 48)
room.ledge(6144, 496, 48)
room.fill(6304, 544, 64, 32)
room.ledge(6416, 480, 80)
room.ledge(6560, 528, 96)

# ---- The last gallery (6912-7408) ---------------------------------------------------------------------------
room.carve(6912, 352, 496, LOW - 352)
room.wall_behind(6912, 352, 496, 272)
room.carve(7280, LOW, 128, 32)            # the landing under the filter hall's stair, a step down
room.ledge(7008, 496, 64)

# ---- The cultists' loft (7424-8176) -------------------------------------------------------------------------
room.carve(7440, 112, 720, LOFT - 112)
room.wall_behind(7440, 112, 720, LOFT - 112, openings=[(7616, 160, 64, 48), (7808, 160, 64, 48)])
room.ledge(7584, LOFT - 32, 256)          # the shelf along the loft
room.ledge(7472, 256, 48)
room.ledge(8000, 256, 64)

# ---- The filter hall (7424-8080) ----------------------------------------------------------------------------
room.carve(7440, 464, 624, FILTER - 464)
room.wall_behind(7440, 464, 624, FILTER - 464)
room.ledge(7584, 640, 80)
room.carve(7520, FILTER, 64, 16)          # a settling tank
room.fill(7680, 656, 64, 32)
room.ledge(7856, 640, 80)

# ---- The roofs (8192-9456) ----------------------------------------------------------------------------------
room.carve(8192, 16, 1264, ROOF - 16)
# The works' top storey shows above the roofs' edge, under the skyline.
room.wall_behind(8192, 416, 1264, ROOF - 416)
room.ledge(8336, 416, 64)
room.fill(8464, 432, 96, 48)
room.ledge(8592, 384, 96)
room.fill(8736, 400, 64, 80)
room.ledge(8848, 352, 64)
room.carve(8928, ROOF, 128, 32)           # a rain gutter full of acid
room.ledge(8944, 432, 96)
room.carve(8608, ROOF, 96, 16)
room.fill(9184, 432, 64, 48)
room.ledge(9280, 384, 80)

# ---- The vault under the roofs (8992-9376) and the pipe gallery (8192-8864) ----------------------------------
room.carve(9008, 560, 352, VAULT - 560)
room.wall_behind(9008, 560, 352, VAULT - 560)
room.fill(9200, 704, 64, 48)
room.ledge(9104, 672, 64)
room.carve(8208, 560, 640, PIPES - 560)
room.wall_behind(8208, 560, 640, PIPES - 560)
room.carve(8400, PIPES, 160, 16)          # a trough of acid
room.ledge(8432, 704, 96)
room.ledge(8608, 672, 80)

# ---- Service ladders up to the ledges that stand too high for a jump from the floor under them -------------
for x, top, floor in ((1040, 352, FLOOR), (1376, 336, FLOOR), (1968, 352, FLOOR), (2384, 352, FLOOR),
                      (4304, 336, FLOOR), (4832, 304, FLOOR), (5136, 320, FLOOR), (6992, 496, LOW),
                      (8320, 416, ROOF), (8832, 352, ROOF)):
    room.ladder(x, top, floor)

# ---- Control -------------------------------------------------------------------------------------------------
room.place('game_controller', 48, 16)
room.box('event_retreat', 16, 352, 80, 64, name='toxic1_gate_retreat')
room.place('player_position', 64, FLOOR - 16, facing=1)
# The checkpoint stands at the slime arena's door, by its health, past the pump house and the crane: a restart
# finds the plug out and the pool dry (the room's code sees to it), so that a death in the arena replays neither
# scene, and the way back to the yard stays open for what he left there.
room.place('checkpoint_inactive1', 3552, FLOOR - 32, name='toxic1_checkpoint')

yard = room.area('yard', 0, 0, 7264, 496)
galleries = room.area('galleries', 0, 320, 7264, 624)
works_deep = room.area('works_deep', 0, 0, 7264, 624)
last_gallery = room.area('last_gallery', 0, 320, 7408, 624)
loft = room.area('loft', 7424, 0, 7984, 336)
filter_hall = room.area('filter_hall', 7424, 336, 8080, 704)
roofs = room.area('roofs', 8192, 0, 9456, 512)
vault = room.area('vault', 8992, 544, 9376, 768)
pipes = room.area('pipes', 8192, 544, 8864, 768)
room.bounds(yard)

# ---- Camera zones --------------------------------------------------------------------------------------------
room.box('toxic1_camera_change1', 5184, 160, 16, 256)
room.box('toxic1_camera_change2', 7984, 112, 16, 208)
room.box('toxic1_camera_change3', 5664, 448, 16, 128)
room.box('toxic1_camera_change4', 7264, 568, 16, 40)

# ---- Doors ---------------------------------------------------------------------------------------------------
# Into the roofs through the cracked door of the last gallery; back from them by the door at their foot.
d1a = room.door('toxic1_door1_1', 7120, LOW - 48, name='toxic1_door1_1', open=False)
d1b = room.door('toxic1_door1_2', 8224, ROOF - 48, name='toxic1_door1_2')
room.doors(d1a, d1b)
# Up into the loft from the lower galleries.
d2a = room.door('toxic1_door2_1', 6800, LOW - 48, name='toxic1_door2_1', open=False)
d2b = room.door('toxic1_door2_2', 7456, LOFT - 48, name='toxic1_door2_2')
room.doors(d2a, d2b)
# Down into the vault.
d3a = room.door('toxic1_door3_1', 9104, ROOF - 48, name='toxic1_door3_1', open=False)
d3b = room.door('toxic1_door3_2', 9024, VAULT - 48, name='toxic1_door3_2')
room.doors(d3a, d3b)
# The loft's two doors down to the filter hall, shut until its fight is over.
d4a = room.door('toxic1_door4_1', 7936, LOFT - 48, name='toxic1_door4_1', open=False)
d4b = room.door('toxic1_door4_2', 7456, FILTER - 48, name='toxic1_door4_2')
room.doors(d4a, d4b)
d5a = room.door('toxic1_door5_1', 7520, LOFT - 48, name='toxic1_door5_1', open=False)
d5b = room.door('toxic1_door5_2', 8016, FILTER - 48, name='toxic1_door5_2')
room.doors(d5a, d5b)
# From the filter hall down into the last gallery.
d6a = room.door('toxic1_door6_1', 7776, FILTER - 48, name='toxic1_door6_1')
d6b = room.door('toxic1_door6_2', 7344, LOW + 32 - 48, name='toxic1_door6_2')
room.doors(d6a, d6b)
# The pipe gallery, in at one end and out at the other.
d7a = room.door('toxic1_door7_1', 6944, LOW - 48, name='toxic1_door7_1')
d7b = room.door('toxic1_door7_2', 8224, PIPES - 48, name='toxic1_door7_2')
room.doors(d7a, d7b)
d8a = room.door('toxic1_door8_1', 7216, LOW - 48, name='toxic1_door8_1')
d8b = room.door('toxic1_door8_2', 8800, PIPES - 48, name='toxic1_door8_2')
room.doors(d8a, d8b)
room.door('toxic1_door_exit', 9392, ROOF - 48, name='toxic1_door_exit')

# The cracked walls over the doors that start shut, each with a drum to blow it in.
room.place('toxic_wall_crack', 6800, LOW - 48, layer='Walls')
room.place('exploding_barrel', 6720, LOW)
room.place('toxic_wall_crack', 7120, LOW - 48, layer='Walls')
room.place('exploding_barrel', 7072, LOW, name='toxic1_small_drum')
room.place('toxic_wall_crack', 9104, ROOF - 48, layer='Walls')
room.place('exploding_barrel', 9160, ROOF)

# ---- Events --------------------------------------------------------------------------------------------------
room.place('toxic_acid', 1536, FLOOR, name='toxic1_pump_pool', layer='Aftereffects', scale=(24, 5))
room.box('toxic1_acid_ambush', 1536, 432, 384, 64)                    # the ambush on the pool's bed
room.box('toxic1_pump_drain', 1600, FLOOR, 16, 16)                   # the drain, at the pool
room.place('toxic1_lever_pump', 1480, 352)
for px in (1104, 1168, 1296, 1360):
    room.place('toxic1_pump', px, 336, name=f'toxic1_pump_{px}', layer='Triggers')
room.place('toxic1_monitor', 1216, 288, layer='Triggers')
room.place('toxic_bg_floating_barrel1', 1680, 412, layer='Triggers')
room.place('toxic_bg_floating_barrel1', 1808, 412, layer='Triggers')

room.place('toxic1_lever_crane', 3472, 176)  # on its perch, at the height of a shot fired from it
room.box('toxic1_crane_pan', 3528, 112, 16, 16)
room.place('toxic_crane_arm', 3148, 288, layer='Triggers')

room.box('toxic1_slime_arena', 3648, 304, 32, 112)
room.place('gate', 3584, FLOOR - 16, name='toxic1_arena_gate_back', layer='Walls', scale=(-1, 1))
room.place('gate', 4048, FLOOR - 16, name='toxic1_arena_gate_front', layer='Walls')

room.box('toxic1_cultist_arena', 7688, 208, 48, 112)
room.place('bg_hanger', 7572, 250, name='toxic1_loft_hanger')   # on the loft's wall, by its second door down

# The works' floor: a chute drops waste cubes onto a belt that tips them into the acid channel.
room.place('conveyor', 4304, FLOOR, scale=(11, 1))
room.place('waste_generator', 4352, 160)

# ---- Acid ------------------------------------------------------------------------------------------------------
shallow = [(592, FLOOR, 8, 1), (2752, FLOOR, 7, 1), (4480, FLOOR, 14, 3), (5280, FLOOR, 10, 3),
           (7520, FILTER, 4, 1), (8608, ROOF, 6, 1), (8928, ROOF, 8, 2), (8400, PIPES, 10, 1)]
for i, (ax, ay, sx, sy) in enumerate(shallow):
    room.place('toxic_acid', ax, ay, name=f'toxic1_acid_{i + 1}', layer='Aftereffects', scale=(sx, sy))
room.place('toxic_acid', 6016, LOW, name='toxic1_sump', layer='Aftereffects', scale=(12, 1))

# ---- Monsters met on the way ---------------------------------------------------------------------------------
slimes = [('slime_s_appear', 520, FLOOR), ('slime_s_appear', 760, FLOOR), ('slime_m_appear', 960, FLOOR),
          ('slime_s_appear', 1240, FLOOR), ('slime_m_appear', 1960, FLOOR), ('slime_s_appear', 2470, FLOOR),
          ('slime_m_appear', 2690, FLOOR), ('slime_s_appear', 3060, FLOOR), ('slime_m_appear', 4400, FLOOR),
          ('slime_s_appear', 4900, 304), ('slime_m_appear', 5080, 384), ('slime_s_appear', 5480, FLOOR),
          ('slime_m_appear', 5820, LOW), ('slime_s_appear', 5980, LOW), ('slime_m_appear', 6360, 544),
          ('slime_s_appear', 6620, LOW), ('slime_m_appear', 7600, FILTER), ('slime_s_appear', 7900, FILTER),
          ('slime_m_appear', 8300, PIPES), ('slime_s_appear', 8700, PIPES), ('slime_m_appear', 8520, 432),
          ('slime_s_appear', 9000, 336), ('slime_m_appear', 9240, 432)]
for i, (kind, mx, feet) in enumerate(slimes):
    room.stand(kind, mx, feet, name=f'toxic1_slime_{i + 1}', facing=-1)
room.place('slime_l_appear', 6800, 448, name='toxic1_big_slime')
room.place('slime_l_appear', 9320, 300, name='toxic1_roof_slime')

walkers = [('cultist1', 180, FLOOR), ('cultist1', 1200, FLOOR), ('cultist2', 1420, FLOOR),
           ('acid_spitter', 2030, FLOOR), ('cultist1', 2460, FLOOR), ('viper', 2600, 368), ('cultist4', 2880, FLOOR),
           ('cultist1', 2960, 384), ('acid_spitter', 4340, 336), ('cultist2', 4730, FLOOR), ('viper', 4780, 352),
           ('cultist1', 4980, FLOOR), ('imp', 5200, 320), ('cultist4', 5560, FLOOR), ('viper', 5920, 528),
           ('cultist1', 6240, LOW), ('imp', 6460, 480), ('cultist2', 6520, LOW), ('acid_spitter', 7040, LOW),
           ('cultist1', 7200, LOW), ('cultist4', 7712, 656), ('imp', 7880, 640), ('cultist1', 8340, PIPES),
           ('viper', 8650, 672), ('cultist2', 8380, ROOF), ('acid_spitter', 8620, 384), ('imp', 8860, 352),
           ('cultist4', 9140, ROOF), ('viper', 9300, 384), ('cultist1', 9220, 704), ('cultist2', 9330, VAULT),
           ('viper', 5520, FLOOR), ('cultist1', 6660, LOW), ('cultist2', 8430, ROOF)]
for i, (kind, mx, feet) in enumerate(walkers):
    room.stand(kind, mx, feet, name=f'toxic1_{kind}_{i + 1}', facing=-1)
for i, (wx, feet) in enumerate(((2960, 384), (4880, 304), (6440, 480), (8870, 336))):
    room.stand('wyvern', wx, feet, name=f'toxic1_wyvern_{i + 1}', facing=-1)
for i, (px, py) in enumerate(((2480, FLOOR), (4256, FLOOR), (6300, LOW), (7650, FILTER), (8760, PIPES))):
    room.stand('parasite_appear0', px, py, name=f'toxic1_parasite_{i + 1}')

# ---- Loot ------------------------------------------------------------------------------------------------------
room.place('bonus_silver_1', 496, 288, layer='Bonuses', name='toxic1_silver1', spot_number=1)
room.place('bonus_silver_2', 3472, 176, layer='Bonuses', name='toxic1_silver2', spot_number=2)
room.place('bonus_silver_2', 4880, 288, layer='Bonuses', name='toxic1_silver3', spot_number=3)
room.place('bonus_silver_2', 7880, 624, layer='Bonuses', name='toxic1_silver4', spot_number=4)
room.place('bonus_silver_2', 9312, 368, layer='Bonuses', name='toxic1_silver5', spot_number=5)
room.place('bonus_chest_item_closed', 8736, PIPES, layer='Bonuses', name='toxic1_chest1', spot_number=1)
room.place('bonus_chest_item_closed', 9296, VAULT, layer='Bonuses', name='toxic1_chest2', spot_number=2)
room.place('bonus_hp_cross', 3520, FLOOR - 12, layer='Bonuses')     # before the slime arena
room.place('bonus_hp_cross', 7480, LOFT - 12, layer='Bonuses')      # before the loft's fight
gold = [(400, 320), (424, 320), (904, 304), (928, 304), (1080, 336), (1104, 336), (1420, 320), (2008, 336),
        (2032, 336), (2424, 336), (2680, 304), (2704, 304), (3200, 208), (4344, 320), (4632, 352), (4872, 288), (4896, 288), (4920, 288),
        (5176, 304), (5336, 352), (5360, 352), (6072, 512), (6168, 480), (6440, 464), (6464, 464), (7032, 480),
        (7600, 624), (7624, 624), (8080, 304), (8104, 304), (8128, 304), (8352, 400), (8616, 368), (8640, 368), (8872, 336), (8456, 688), (8632, 656)]
# Rows of coin along the catwalks: (x of the first, height, how many, 24 px apart).
for gx, gy, n in ((3712, 288, 6), (4512, 352, 6), (5312, 352, 3), (7600, 272, 6), (8952, 416, 3)):
    gold += [(gx + 24 * i, gy) for i in range(n)]
for gx, gy in gold:
    room.place('bonus_score_01', gx, gy, layer='Bonuses')

# ---- The night behind the yard ------------------------------------------------------------------------------
room.place('toxic1_sky_bg', 0, 0, layer='Parallax')
room.place('toxic1_bg_powerline1', 560, 200, layer='Parallax')
room.place('toxic1_bg_powerline2', 2900, 220, layer='Parallax')
room.place('toxic1_bg_powerline3', 8700, 120, layer='Parallax')
room.dressed = True  # the works' own sky and power lines stand in for the theme's backdrop

# Drips from the pump house's pipes and the galleries' vaults.
for i, (dx, dy, sx) in enumerate(((1232, 224, 4), (2000, 224, 3), (5760, 352, 4), (6480, 352, 5),
                                  (8280, 560, 6))):
    room.place('ceiling_drop', dx, dy, name=f'toxic1_drip_{i + 1}', layer='Triggers', scale=(sx, 1))

# ---- Dressing --------------------------------------------------------------------------------------------------
for lx in (120, 700, 2400, 3040):
    room.prop('yard_lamp', lx, FLOOR)
room.prop('hazard_sign', 300, 384)
room.prop('drum', 800, 368)
room.prop('drum', 824, 368)
room.prop('crates', 980, FLOOR)
room.prop('pipe_riser', 160, FLOOR)
# The pump house.
room.prop('vat', 1110, FLOOR)
room.prop('pump', 1260, FLOOR)
room.prop('pipe_riser', 1480, FLOOR)
room.prop('stanchion', 1528, FLOOR, layer='Decor')
room.prop('stanchion', 1928, FLOOR, layer='Decor')
room.prop('gauge', 1420, 296, layer='Decor')
room.prop('hazard_sign', 1700, 320, layer='Decor')
room.prop('pipe_bank', 2040, 320, layer='Decor')
room.prop('cage_lamp', 1600, 260, layer='Decor')
room.prop('cage_lamp', 2200, 260, layer='Decor')
room.prop('drip_pipe', 1232, 224)
room.prop('piston', 2090, FLOOR)
# The crane yard.
room.prop('crane', 3150, 224)
room.prop('crates', 2576, 368)
room.prop('drum', 2950, 384)
room.prop('gantry', 2840, FLOOR, layer='Decor')
room.prop('floodlight', 3300, 240, layer='Decor')
# The arena hall and the works' floor.
room.prop('gantry', 3620, FLOOR, layer='Decor')
room.prop('gantry', 4024, FLOOR, layer='Decor')
room.prop('floodlight', 3824, 256, layer='Decor')
room.prop('press', 4160, FLOOR)
room.prop('cage_lamp', 4560, 240, layer='Decor')
room.prop('crates', 4790, 352)
room.prop('hazard_sign', 4990, 320, layer='Decor')
room.prop('drum', 5060, 384)
room.prop('gauge', 5240, 260, layer='Decor')
room.prop('floodlight', 5460, 220, layer='Decor')
room.prop('gantry', 5580, FLOOR, layer='Decor')
# The works' floor runs through the line's mixing bay and, at its east end, the weigh office.
room.region(4736, 160, 384, FLOOR - 160, 'toxic_plant')
room.region(5360, 160, 208, FLOOR - 160, 'toxic_control')
for theme, kind, x, y in (('toxic_plant', 'pipe_bank', 4800, 250), ('toxic_plant', 'pipe_bank', 4960, 216),
                          ('toxic_plant', 'gauge', 4880, 290), ('toxic_plant', 'gauge', 5080, 360),
                          ('toxic_control', 'screens', 5440, 300), ('toxic_control', 'gauge_panel', 5510, 340)):
    room.prop(kind, x, y, layer='Decor', theme=theme)
room.prop('cabinet', 5540, FLOOR, theme='toxic_control')
room.prop('chair', 5490, FLOOR, theme='toxic_control')
# The galleries.
for cx in (5700, 6000, 6300, 6600, 6950, 7250):
    room.prop('column', cx, LOW, layer='Decor')
room.prop('rusted_tank', 5840, LOW)
room.prop('sludge_heap', 6280, 544)
room.prop('outfall', 6100, 420, layer='Decor')
room.prop('sunk_drums', 6600, LOW)
room.prop('bulkhead_lamp', 6460, 400, layer='Decor')
room.prop('bulkhead_lamp', 7100, 400, layer='Decor')
room.prop('drip', 6480, 352)
room.prop('hazard_sign', 6760, 440, layer='Decor')
# The loft and the filter hall.
room.prop('console', 7560, LOFT)
room.prop('cabinet', 7680, LOFT)
room.prop('screens', 7740, 200, layer='Decor')
room.prop('beacon', 7900, 160, layer='Decor')
room.prop('strip_light', 7700, 112)
room.prop('console', 7560, FILTER)
room.prop('gauge_panel', 7700, 560, layer='Decor')
room.prop('chair', 7800, FILTER)
room.prop('cable_trunk', 7960, FILTER, layer='Decor')
room.prop('strip_light', 7800, 464)
# The roofs, the vault and the pipe gallery.
room.prop('yard_lamp', 8400, ROOF)
room.prop('pipe_riser', 8700, 400)
room.prop('yard_lamp', 9100, ROOF)
room.prop('hazard_sign', 9260, 432)
room.prop('console', 9080, VAULT)
room.prop('cabinet', 9160, VAULT)
room.prop('screens', 9240, 620, layer='Decor')
room.prop('rusted_tank', 8300, PIPES)
room.prop('outfall', 8480, 620, layer='Decor')
room.prop('sunk_drums', 8600, PIPES)
room.prop('bulkhead_lamp', 8380, 600, layer='Decor')
