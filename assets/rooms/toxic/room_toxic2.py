"""The Contamination Area's second level: the contaminated shaft and the sump under it.

The hero comes in to the pump hall at its foot, goes left through the door into the shaft, and the door shuts
behind him: the alarm sounds and the acid in the sump starts to climb. Each of the shaft's three floors has its
contamination display counting down to the next rise; clearing a floor's monsters slides the hatch in its
ceiling, and climbing up through it raises the acid onto the floor left behind. At the top the acid floods the
shaft's head, where the slimes leap out of it; then the corridor along the roofs leads to the elite arena, where
elite cats rise out of its tank. Beyond it the way on leads east. Before the shaft, a ladder down through the
hall's floor leads to the vault under it; the vault's door leads on into the sump under the shaft, whose
cracked door is the way back.

Bounds that the level's objects read: the hall (left 400, right 944, its annex to 1168 past zone 1 at x 944);
the shaft (16 to 400) with its floors' views 600-816, 416-640, 224-448 and its head's 16-256, the sump's 800-1120;
the acid's surface levels 816, 624, 432 and 144, the pool reached at (32, 816); the shut-in's trigger and door at
x 384 over the doorway 752-800; each floor's hatch in the top 32 px of its view. The flooded arena's box at
(32, 128) 368 wide and 32 high: its middle 208, its walkways on the line 128, its basin 176, its two sumps 64 px
under its bottom at 128 and 288, its exit wall at (400, 32). The corridor along the roofs from 400 to 1552 (its
hidden end beyond, to 1728), on a deck at 144 over the tank hall; the hall's gallery at the top of its climb, high
(368) from x 640 and low (400) on to the tank hall's west door, its high end under the zone that the elite arena
leaves at (640, 224) down to 368; the elite arena's box at (960, 224) 352 wide and 37 high over its tank at 304, its
bounds 944-1328 by 160-416, its door walls at 928-960 and 1312-1344 on the floor 400.
"""
from mkroom import Room

W, H = 1808, 1136
room = Room('room_toxic2', W, H, theme='toxic_sludge')

HALL = 800
F1, F2, F3, HEAD = 800, 608, 416, 224
WALK, BASIN = 128, 176
CORRIDOR = 208
DECK = 144          # the corridor's deck over the tank hall
TANK = 304
EAST = 400
SUMP = 1104
VAULT = 1104

room.fill(0, 0, W, H)
room.region(400, 0, 1408, 256, 'toxic_works')      # the corridor along the roofs
room.region(928, 256, 880, 592, 'toxic_plant')     # the elite arena's tank hall and the way east
room.region(448, 864, 416, 272, 'toxic_control')   # the vault

# ---- The shaft (16-400) -------------------------------------------------------------------------------------
room.carve(16, 16, 384, F1 - 16)
room.wall_behind(16, 16, 384, F1 - 16)
for slab in (F2, F3, HEAD):                # the floors' slabs, 32 thick, each with its hatch hole
    room.fill(16, slab, 384, 32)
    room.carve(176, slab, 64, 32)
# Floor 1: ledges by the ladder, a pipe rack, a grating over the sump by the left wall.
room.ledge(48, 752, 64)
room.ledge(288, 736, 80)
room.fill(96, 768, 48, 32)
room.carve(48, F1, 32, 16)
room.ledge(48, F1, 32)
# Floor 2 and floor 3: crates and shelves to fight from.
room.ledge(48, 560, 96)
room.fill(304, 576, 64, 32)
room.ledge(272, 512, 80)
room.ledge(48, 352, 80)
room.fill(288, 384, 80, 32)
room.ledge(256, 320, 96)
# The head of the shaft: rock down to the basin, two sumps in it, walkways over them and perches up high.
room.fill(16, BASIN, 384, HEAD - BASIN)
room.carve(176, BASIN, 64, HEAD - BASIN)                  # the ladder's way up from the hatch
room.carve(112, BASIN, 32, 48)
room.carve(272, BASIN, 32, 48)
room.ledge(16, WALK, 384)
room.ledge(32, 80, 64)
room.ledge(320, 80, 80)
room.carve(400, 32, 48, 48)                               # the exit, walled until the arena is over
for top, bottom in ((F2, F1), (F3, F2), (BASIN, F3)):      # up through each hatch
    room.ladder(208, top, bottom)
# Gratings over the hatch holes of floors 2 and 3 and over the basin's sumps and ladder well: once the acid has
# risen into a hole, the hero stands over it rather than in it, and a slime that falls there stays up on the
# floor to be fought instead of sinking where no blow can reach it. Slimes rising from the sumps hop up through.
for slab in (F2, F3):
    room.ledge(176, slab, 64)
for gx, gw in ((112, 32), (176, 64), (272, 32)):
    room.ledge(gx, BASIN, gw)

# ---- The sump under the shaft ---------------------------------------------------------------------------------
room.carve(16, F1 + 16, 384, SUMP - F1 - 16)
room.wall_behind(16, F1 + 16, 384, SUMP - F1 - 16)
room.ladder(48, F1 + 16, SUMP)
room.fill(160, 1040, 96, 64)
room.ledge(272, 1008, 64)

# ---- The pump hall (400-944) and its annex (944-1168) ---------------------------------------------------------
room.carve(384, HALL - 48, 32, 48)                        # the door into the shaft
room.carve(416, 240, 528, HALL - 240)                     # under the corridor's floor
room.wall_behind(416, 240, 528, HALL - 240)
room.carve(944, 704, 224, 96)
room.wall_behind(944, 704, 224, 96)
room.fill(1088, 752, 16, 48)                              # a loose panel hides the annex's end
for lx, ly, lw in ((448, 752, 80), (560, 704, 96), (720, 656, 96), (848, 608, 96), (704, 560, 80),
                   (544, 512, 96), (432, 464, 80), (560, 416, 80)):
    room.ledge(lx, ly, lw)
# The top of the climb is a plated gallery, not gratings: the way on along it to the tank hall's west door runs over
# its high west end, through the zone the elite arena leaves at x 640 to give the view back its reach east, and
# nothing climbs onto it from under it.
GALLERY_HIGH, GALLERY_LOW = 368, 400
room.fill(640, GALLERY_HIGH, 176, 16)
room.fill(800, GALLERY_HIGH, 16, GALLERY_LOW + 16 - GALLERY_HIGH)
room.fill(816, GALLERY_LOW, 128, 16)
room.fill(624, 768, 64, 32)
room.fill(800, 752, 48, 48)
room.carve(1088, 752, 16, 48)

# ---- The vault under the hall ---------------------------------------------------------------------------------
room.carve(464, 880, 384, VAULT - 880)
room.wall_behind(464, 880, 384, VAULT - 880)
room.fill(640, 1056, 64, 48)
room.carve(576, HALL, 32, 880 - HALL)                     # the manhole down from the hall's floor, a grating
room.ladder(576, HALL, VAULT)                             # beside its ladder
room.ledge(592, HALL, 16)

# ---- The corridor along the roofs (400-1552) and its hidden end ------------------------------------------------
room.carve(448, 16, 1104, CORRIDOR - 16)
room.wall_behind(448, 16, 1104, CORRIDOR - 16, openings=[(640, 64, 64, 48), (1280, 64, 64, 48)])
room.fill(448, 80, 128, CORRIDOR - 80)                    # the landing out of the shaft's head
room.fill(576, 128, 96, CORRIDOR - 128)
room.fill(672, 176, 80, CORRIDOR - 176)
room.ledge(800, 160, 96)
# Over the tank hall the corridor runs on a deck above the elite arena's view, so that nothing walking it stands
# in the arena's counted bounds where the hero, shut in below, cannot follow; a step up at either end.
room.fill(912, 176, 32, 32)
room.fill(944, DECK, 384, CORRIDOR - DECK)
room.fill(1328, 176, 32, 32)
room.ledge(1200, 96, 80)
room.carve(1088, DECK, 64, CORRIDOR + 16 - DECK)          # the drop into the tank hall
room.carve(1552, 16, 176, CORRIDOR - 16)
room.wall_behind(1552, 16, 176, CORRIDOR - 16)
room.fill(1536, 16, 16, CORRIDOR - 64)
room.ledge(1600, 144, 64)

# ---- The elite arena's tank hall (944-1328) and the way east (1344-1728) ---------------------------------------
room.carve(960, 224, 352, EAST - 224)
room.wall_behind(960, 224, 352, EAST - 224)
# The arena's support slimes rise at x 1048-1112 and 1160-1224, on the tank's walkways while the acid stands at
# 304 and on the low ones once it has sunk to 368: each walkway reaches 16 px short of the middle, where the elite
# of the first phase rises.
room.ledge(960, TANK, 160)
room.ledge(1152, TANK, 160)
room.ledge(1072, TANK - 32, 128)
room.ledge(1008, 368, 112)
room.ledge(1152, 368, 112)
room.carve(896, EAST - 48, 64, 48)                        # the door west, back over the hall
room.carve(1312, EAST - 48, 32, 48)                       # the door east
room.carve(1344, 256, 384, EAST - 256)
room.wall_behind(1344, 256, 384, EAST - 256)
room.ledge(1440, 336, 80)
room.fill(1472, 368, 48, 32)

# ---- Control ---------------------------------------------------------------------------------------------------
room.place('game_controller', 48, 16)
room.place('player_position', 880, HALL - 16, facing=-1)
room.place('checkpoint_inactive1', 720, HALL - 48, name='toxic2_checkpoint')

hall = room.area('hall', 400, 192, 944, 832)
shaft_foot = room.area('shaft_foot', 16, 608, 400, 832)
sump = room.area('sump', 16, 800, 400, 1120)
vault = room.area('vault', 464, 880, 848, 1120)
elite_arena = room.area('elite_arena', 944, 160, 1328, 416)
room.bounds(hall)

# ---- Camera zones ----------------------------------------------------------------------------------------------
room.box('toxic2_camera_change1', 944, 704, 16, 96)     # in the annex's mouth: a drop from the catwalk lands short of it
room.box('toxic2_camera_change2', 400, HALL - 48, 16, 48)
room.box('toxic2_camera_change3', 48, 832, 32, 32)
# The floors' zones lie in their hatches' holes: he passes them climbing up, or dropping back down.
room.box('toxic2_camera_change4', 176, 624, 64, 16)
room.box('toxic2_camera_change5', 176, 432, 64, 16)
room.box('toxic2_camera_change6', 176, 232, 64, 24)
room.box('toxic2_camera_change7', 400, 32, 16, 48)
# High over the drop, so that he has left it before he falls into the elite arena's trigger.
room.box('toxic2_camera_change8', 1088, 144, 64, 48)

# ---- Doors -----------------------------------------------------------------------------------------------------
d1a = room.door('toxic2_door1_1', 320, SUMP - 48, name='toxic2_door1_1', open=False)
d1b = room.door('toxic2_door1_2', 480, VAULT - 48, name='toxic2_door1_2')
room.doors(d1a, d1b)
room.place('toxic_wall_crack', 320, SUMP - 48, layer='Walls')
room.place('exploding_barrel', 240, 1040)
room.door('toxic2_door_exit', 1664, EAST - 48, name='toxic2_door_exit')
# A bomb-laden hanger hangs over the way east; coming by wakes its bombs.
room.place('bg_hanger', 1680, EAST - 26, name='toxic2_exit_hanger')
room.place('trigger_elite_bomb', 1680, EAST - 26, name='toxic2_exit_hanger_bombs')
room.box('toxic2_hanger_switch', 1600, 256, 128, 144)

# ---- The rising acid -------------------------------------------------------------------------------------------
room.place('toxic_acid', 16, 816, name='toxic2_rising_pool', layer='Aftereffects', scale=(24, 1))
room.box('toxic2_rising_acid', 384, 704, 32, 96)
room.place('toxic_wall_movable1', 384, 704, name='toxic2_shaft_door', layer='Walls', scale=(2, 3))
for slab in (F2, F3, HEAD):
    room.place('toxic_wall_movable2', 176, slab, name=f'toxic2_hatch_{slab}', layer='Walls', scale=(4, 2))
    room.place('toxic_light_rg', 256, slab + 40, name=f'toxic2_light_{slab}', layer='Triggers')
for i, floor in enumerate((F2, F3, BASIN)):
    room.box('toxic2_floor_trigger', 144, floor - 48, 128, 48, name=f'toxic2_floor_{i + 2}')
displays = ((96, 680), (96, 488), (96, 296), (336, 40))
for i, (dx, dy) in enumerate(displays):
    room.place('toxic2_event_contamination', dx, dy, name=f'toxic2_display_{i + 1}', layer='Triggers')
flows = ((32, 656, 1), (384, 680, -1), (32, 464, 1), (384, 480, -1), (32, 272, 1), (384, 288, -1))
for i, (fx, fy, side) in enumerate(flows):
    room.place('toxic2_event_acid_flow', fx, fy, name=f'toxic2_flow_{i + 1}', layer='Triggers',
               scale=(side, 3))

# ---- The arenas ------------------------------------------------------------------------------------------------
room.box('toxic2_flooded_arena', 32, WALK, 368, 32)
room.place('toxic_wall_movable1', 400, 32, name='toxic2_head_exit', layer='Walls', scale=(3, 3))
# 37 high: the slime rows 39 and 103 px under its bottom then set a small slime's feet on 304 and 368.
room.box('toxic2_elite_arena', 960, 224, 352, 37)
room.place('toxic_acid', 960, TANK, name='toxic2_tank', layer='Aftereffects', scale=(22, 6))
room.place('toxic_wall_movable1', 928, EAST - 48, name='toxic2_arena_west', layer='Walls', scale=(2, 3))
room.place('toxic_wall_movable1', 1312, EAST - 48, name='toxic2_arena_east', layer='Walls', scale=(2, 3))
room.place('toxic2_monitor', 1136, 196, layer='Triggers')

# ---- Hidden ends -----------------------------------------------------------------------------------------------
room.place('toxic_fake_wall', 1536, CORRIDOR - 48, layer='Bonuses')
room.box('toxic2_cover_black1', 1548, 16, 180, CORRIDOR - 16, layer='Aftereffects')
room.place('toxic_fake_wall', 1088, HALL - 48, name='toxic2_annex_panel', layer='Bonuses')
room.box('toxic2_cover_black2', 1100, 704, 68, 96, layer='Aftereffects')

# ---- Monsters met on the way -----------------------------------------------------------------------------------
walkers = [
    # the hall: its first cultist keeps to the west end, clear of the checkpoint that a restart lands on
    ('cultist1', 470, HALL), ('slime_m_appear', 520, HALL), ('viper', 620, 704), ('cultist2', 760, 656),
    ('imp', 880, 608), ('acid_spitter', 620, 512), ('cultist1', 480, 464), ('slime_s_appear', 600, 416),
    ('cultist4', 740, GALLERY_HIGH), ('slime_s_appear', 1000, HALL), ('cultist1', 1060, HALL),
    # floor 1 (each floor's monsters stand about already: a floor is not clear while a marker waits in view)
    ('slime_m', 160, F1), ('cultist1', 300, F1), ('slime_s', 330, 736), ('viper', 80, 752),
    ('parasite', 250, F1),
    # floor 2
    ('cultist2', 100, F2), ('slime_m', 260, F2), ('imp', 300, 512), ('slime_s', 80, 560),
    # floor 3
    ('cultist1', 90, F3), ('slime_m', 260, F3), ('viper', 320, 384), ('slime_s', 80, 352),
    # the corridor and the way east
    ('cultist1', 620, 128), ('slime_m_appear', 850, CORRIDOR), ('viper', 830, 160), ('cultist4', 1000, DECK),
    ('imp', 1240, 96), ('slime_s_appear', 1350, CORRIDOR), ('cultist2', 1450, CORRIDOR),
    ('cultist1', 1400, EAST), ('acid_spitter', 1470, 336), ('cultist4', 1380, EAST), ('imp', 1540, EAST),
    ('cultist2', 900, CORRIDOR), ('parasite_appear0', 1300, DECK), ('acid_spitter', 1216, 96), ('slime_m_appear', 1560, EAST), ('viper', 1490, 368),
    # the sump and the vault, once dry
    ('cultist1', 120, SUMP), ('slime_m_appear', 300, 1008), ('cultist2', 600, VAULT), ('slime_s_appear', 800, VAULT),
]
for i, (kind, mx, feet) in enumerate(walkers):
    room.stand(kind, mx, feet, name=f'toxic2_{kind}_{i + 1}', facing=-1)
for i, (wx, feet) in enumerate(((740, 560), (1260, 96))):
    room.stand('wyvern', wx, feet, name=f'toxic2_wyvern_{i + 1}', facing=-1)
room.place('slime_l_appear', 680, 300, name='toxic2_hall_slime')

# ---- Loot ------------------------------------------------------------------------------------------------------
room.place('bonus_silver_2', 900, 384, layer='Bonuses', name='toxic2_silver6', spot_number=6)
room.place('bonus_chest_item_closed', 760, VAULT, layer='Bonuses', name='toxic2_chest3', spot_number=3)
room.place('bonus_silver_2', 1632, 128, layer='Bonuses', name='toxic2_silver7', spot_number=7)
room.place('bonus_silver_2', 1136, 784, layer='Bonuses', name='toxic2_silver8', spot_number=8)
room.place('bonus_hp_cross', 860, HALL - 12, layer='Bonuses')     # before the shaft
room.place('bonus_hp_cross', 520, 68, layer='Bonuses')            # out of the shaft's head
gold = [(472, 736), (600, 688), (760, 640), (880, 592), (740, 544), (580, 496), (460, 448), (600, 400),
        (80, 736), (320, 720), (90, 544), (300, 496), (80, 336), (290, 304), (830, 144), (1230, 80), (1470, 320),
        (1490, 352), (1050, 288), (1260, 288), (300, 992), (700, 1040)]
for gx, gy in gold:
    room.place('bonus_score_01', gx, gy, layer='Bonuses')

# Drips from the shaft's pipes.
for i, (dx, dy, sx) in enumerate(((64, 640, 4), (240, 448, 3), (64, 256, 4), (1000, 224, 5))):
    room.place('ceiling_drop', dx, dy, name=f'toxic2_drip_{i + 1}', layer='Triggers', scale=(sx, 1))

# ---- Dressing --------------------------------------------------------------------------------------------------
room.dress()
room.prop('rusted_tank', 480, HALL)
room.prop('column', 700, HALL, layer='Decor')
room.prop('sunk_drums', 870, HALL)
room.prop('outfall', 600, 300, layer='Decor')
room.prop('bulkhead_lamp', 820, 500, layer='Decor')
# The hall's lamps, one to each of its landings, so that its climb reads in the dark.
for lx, ly in ((488, 700), (600, 460), (760, 360), (880, 560), (560, 620)):
    room.prop('cage_lamp', lx, ly, layer='Decor')
room.prop('bulkhead_lamp', 680, 280, layer='Decor')
room.prop('hazard_sign', 420, 740, layer='Decor')
room.prop('stanchion', 1040, HALL, layer='Decor')
for fy in (F1, F2, F3):
    room.prop('bulkhead_lamp', 360, fy - 120, layer='Decor')
    room.prop('pipe_riser', 40, fy)
    room.prop('drip', 300, fy - 160)
room.prop('sludge_heap', 240, F1)
room.prop('sunk_drums', 330, F2)
room.prop('rusted_tank', 120, F3)
room.prop('hazard_sign', 208, 100, layer='Decor')
room.prop('crates', 700, 168)
room.prop('floodlight', 900, 80, layer='Decor')
room.prop('drum', 1180, DECK)
room.prop('gantry', 1400, CORRIDOR, layer='Decor')
room.prop('yard_lamp', 1500, CORRIDOR)
room.prop('vat', 1000, EAST)
room.prop('pipe_bank', 1140, 260, layer='Decor')
room.prop('stanchion', 1280, EAST, layer='Decor')
room.prop('pump', 1500, EAST)
room.prop('cage_lamp', 1620, 300, layer='Decor')
room.prop('console', 560, VAULT)
room.prop('cabinet', 820, VAULT)
room.prop('screens', 660, 960, layer='Decor')
room.prop('sludge_heap', 300, SUMP)
# The pump hall's galleries climb from the sump's cast block into the pump house proper, tiled and piped, with
# the plant's gauges along each landing; the corridor along the roofs runs from the belt shop's sheet past the
# filter house's pipe runs to the control wing over the tank hall.
room.region(416, 224, 528, 304, 'toxic_plant')
room.region(720, 16, 368, 208, 'toxic_plant')
room.region(1152, 16, 400, 208, 'toxic_control')
for gx, gy in ((500, 720), (690, 668), (900, 572), (760, 520), (480, 430), (620, 380)):
    room.prop('gauge', gx, gy, layer='Decor')
room.prop('pipe_bank', 610, 470, layer='Decor')
room.prop('pipe_bank', 830, 330, layer='Decor')
room.prop('works_window', 480, 290, layer='Decor')
room.prop('works_window', 800, 620, layer='Decor', theme='toxic_plant')
room.prop('pipe_riser', 432, 560)
room.prop('pipe_riser', 928, 800)
room.prop('pump', 760, HALL, theme='toxic_plant')
room.prop('hazard_sign', 900, 700, layer='Decor')
room.prop('hazard_sign', 430, 360, layer='Decor')
room.prop('drip_pipe', 700, 240)
room.prop('piston', 520, 416)
# The corridor along the roofs.
room.prop('pipe_bank', 780, 110, layer='Decor')
room.prop('gauge', 960, 120, layer='Decor')
room.prop('vat', 1040, DECK)
room.prop('cage_lamp', 740, 60, layer='Decor')
room.prop('cage_lamp', 1200, 60, layer='Decor')
room.prop('screens', 1250, 76, layer='Decor')
room.prop('console', 1280, DECK)
room.prop('cabinet', 1520, CORRIDOR)
room.prop('strip_light', 1380, 70, layer='Decor')
room.prop('gauge_panel', 1440, 120, layer='Decor')
room.prop('hazard_sign', 1120, 100, layer='Decor')
room.prop('beacon', 1160, 40, layer='Decor')
# The tank hall and the way east.
room.prop('gauge', 1000, 350, layer='Decor')
room.prop('gauge', 1290, 350, layer='Decor')
room.prop('hazard_sign', 1240, 262, layer='Decor')
room.prop('pipe_riser', 1400, EAST)
room.prop('piston', 1600, EAST)
room.prop('drip_pipe', 1700, 256, theme='toxic_plant')
