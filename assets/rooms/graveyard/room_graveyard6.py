"""The descent into the depths, the Burial Grounds' sixth level. The hero comes down out of the flooded crypt into
an ossuary stair, at whose foot two death knights dig out of the floor; its trapdoor opens only when they are
down. Under it the catacomb well and the burial vaults, whose broken floor drops into the lift hall: west a shaft to the fire crypt, where a lever
sets a lift sliding over a trench of vents to the locked vault door; east a lever on the sluice walk, which opens
its sluices but lights the green fires of the gallery below. Both ways meet in the east shaft, whose door leads
down to the cult's great arena at the foot of the level, and from there the way out to the dragon's approach.

Pinned by the room's logic (keep them when moving anything):
- the room 800 x 2480; the start bounds 48-656 x 0-576; the upper levels end at 2112, the arena 0-576 x 2160-2480
  with its zone at x 288 on the arena floor 2464 and a plank under every cultist spawn point (`grave6::cultist_spawn`);
- the knights' pit at the stair's foot, inside the start bounds (the view reaches no lower until it is won): its
  zone centred on x 272 just over the trapdoor's two slabs (the zone's y + 16 on them);
- the sluice walls at (480, 1568) and (624, 1568) on the sluice walk, 64 high, dropping 64 into the hall under it;
- the gallery's event at (464, 2016): its pit plane at 2032, 496 wide, so the east shaft's floor is no lower, the place it carries a fallen hero back to (448, 1936)
  on the gallery's west landing, its view 288- x 1840-2048;
- the lift lever at (464, 1872) in the gallery: the rising lift at (80, 2080), the sliding one at (144, 2080) over
  the fire crypt's trench of vents, both level with the crypt's west floor where they rest;
- the door pairs: grave5_door1 from the east shaft's foot to the arena, grave5_door2 from the fire crypt to the
  hidden vault under the burial vault's floor.
"""
from mkroom import Room

W, H = 800, 2480
B = 2464            # the arena's floor
ARENA_X = 288       # its centre
room = Room('room_graveyard6', W, H, theme='grave_depths')
room.fill(0, 0, W, H)

UPPER_BOT = 2112    # where the upper levels' view ends, over the arena
start = room.area('start', 48, 0, 656, 576)
arena = room.area('arena', 0, 2160, 576, H)
upper = room.area('upper', 64, 0, 784, UPPER_BOT)             # the east shaft's foot, coming back up from the arena
vault_side = room.area('vault_side', 64, 0, 640, UPPER_BOT)   # the fire crypt, coming out of the hidden vault
vault = room.area('vault', 48, 0, 656, UPPER_BOT)             # the hidden vault under the burial vault's floor
room.bounds(start)
room.region(0, 0, W, 592, 'grave_ossuary')
room.region(0, 592, W, 736, 'grave_catacombs')
room.region(0, 1216, 192, 112, 'grave_ossuary')          # the hidden vault's bones
room.region(80, 1328, 384, 288, 'grave_ossuary')         # the bone pit: the vaults' dead fallen with their floor
room.region(64, 1840, 352, 272, 'grave_chapel')          # the fire crypt, dressed stone
# The arena's tiers are the cult's galleries, built of dressed stone on piers; the pit between them and the
# arena's walls stay the raw rock.
room.region(16, 2176, 240, 288, 'grave_chapel')
room.region(320, 2176, 240, 288, 'grave_chapel')

# ---- A: the ossuary stair ---------------------------------------------------------------------------------------
room.carve(64, 32, 576, 512)
room.fill(64, 160, 224, 16)          # the landing he comes down onto
room.fill(384, 256, 256, 16)
room.fill(64, 352, 304, 16)
room.fill(432, 448, 208, 16)
room.ledge(304, 208, 48)
room.ledge(400, 304, 48)
room.ledge(368, 400, 48)
room.ledge(96, 480, 64)
room.place('game_controller', 32, 16)
room.place('player_position', 96, 144, facing=1)
room.wall_behind(64, 32, 576, 512, openings=[(128, 64, 48, 80), (480, 160, 64, 80), (192, 400, 48, 96)])
for px, feet, what in ((176, 160, 'skull_pile'), (240, 160, 'skull_candle'), (560, 256, 'bone_column'),
                       (440, 256, 'skull_candle'), (128, 352, 'skull_pile'), (300, 352, 'bone_column'),
                       (520, 448, 'skull_pile'), (600, 448, 'skull_candle'), (480, 544, 'bone_column'),
                       (600, 544, 'skull_pile')):
    room.prop(what, px, feet)
room.prop('chandelier', 352, 32, layer='Decor')
room.prop('chandelier', 512, 272, layer='Decor')
# The foot of the stair is the knights' pit: its trapdoor holds the way down shut until both are down.
room.carve(208, 544, 128, 64)
room.place('wall_moving', 208, 544, layer='Walls', scale=(4, 1), name='grave5_trapdoor_west')
room.place('wall_moving', 272, 544, layer='Walls', scale=(4, 1), name='grave5_trapdoor_east')
room.box('grave5_knights_pit', 240, 528, 64, 16)
room.box('grave5_event_knight', 320, 496, 16, 48)
room.stand('death_knight_inactive', 112, 544, name='grave5_knight_west')
room.stand('death_knight_inactive', 400, 544, name='grave5_knight_east', facing=-1)
room.box('grave5_camera_change2', 208, 576, 128, 16)

# ---- B: the catacomb well -------------------------------------------------------------------------------------
room.carve(176, 608, 352, 384)
room.fill(320, 720, 208, 16)
room.fill(176, 832, 224, 16)
room.ledge(400, 784, 48)
room.ledge(224, 928, 64)
room.wall_behind(176, 608, 352, 384, openings=[(432, 640, 48, 64), (240, 752, 48, 64), (400, 880, 64, 96)])
for px, feet, what in ((240, 720, 'niches'), (400, 720, 'sarcophagus'), (480, 720, 'torch'),
                       (300, 832, 'skull_niche'), (200, 832, 'torch'), (320, 992, 'sarcophagus'),
                       (500, 992, 'niches')):
    room.prop(what, px, feet, theme='grave_catacombs')
room.prop('cobweb', 512, 608, layer='Decor', theme='grave_catacombs')
room.carve(448, 992, 64, 32)         # down into the vaults
room.box('grave5_camera_change3', 448, 1000, 64, 16)

# ---- C: the burial vaults, and the hidden vault under their west floor ------------------------------------------
room.carve(48, 1024, 480, 192)
room.fill(320, 1120, 112, 16)
room.ledge(208, 1152, 64)
room.ledge(448, 1072, 48)
room.wall_behind(48, 1024, 480, 192, openings=[(112, 1056, 48, 80), (352, 1040, 64, 64)])
for px, feet, what in ((180, 1216, 'sarcophagus'), (300, 1216, 'niches'), (360, 1120, 'skull_niche'),
                       (500, 1216, 'torch')):
    room.prop(what, px, feet, theme='grave_catacombs')
room.carve(48, 1232, 128, 80)
room.ledge(128, 1264, 48)
room.carve(64, 1216, 64, 16)
room.box('grave5_fake_floor', 64, 1216, 64, 16, layer='Walls')
room.box('grave1_dkgray_cover1', 48, 1232, 128, 80)
room.box('grave5_hidden_vault', 48, 1248, 128, 64)
room.place('bonus_chest_item_closed', 72, 1296, layer='Bonuses', name='grave5_chest8', spot_number=8)
d22 = room.door('grave5_door2_2', 136, 1312 - 48, name='grave5_door2_2')
room.prop('skull_pile', 112, 1312, theme='grave_ossuary')
room.carve(384, 1216, 64, 112)       # the drop into the knights' pit
room.box('grave5_camera_change5', 384, 1296, 64, 16)

# ---- D: the bone pit, where the vaults' floor gave way into the hall below -----------------------------------
PIT = 1600
room.carve(96, 1328, 352, PIT - 1328)
room.carve(208, PIT, 128, 48)        # the broken floor, down into the hall
room.ledge(128, 1520, 48)
room.wall_behind(96, 1328, 352, PIT - 1328, openings=[(240, 1360, 64, 96)])
for px, what in ((112, 'stalagmite'), (272, 'rune_stone'), (432, 'stalagmite')):
    room.prop(what, px, PIT, theme='grave_depths')
room.prop('skull_pile', 136, 1520, theme='grave_ossuary')
room.prop('chained_bones', 160, 1400, layer='Decor', theme='grave_depths')
room.prop('chained_bones', 380, 1392, layer='Decor', theme='grave_depths')
room.box('grave5_camera_change6', 208, 1616, 128, 16)
room.box('grave5_camera_change8', 208, 1640, 128, 16)

# ---- E: the lift hall, and the sluice walk over its east end ----------------------------------------------------
HALL = 1824
room.carve(96, 1648, 544, HALL - 1648)
room.ledge(368, 1744, 48)
room.ledge(560, 1760, 64)
room.wall_behind(96, 1648, 544, HALL - 1648, openings=[(160, 1680, 48, 80), (512, 1680, 48, 64)])
for px, what in ((128, 'stalagmite'), (296, 'brazier'), (504, 'rune_stone'), (616, 'stalagmite')):
    room.prop(what, px, HALL)
room.carve(416, 1536, 368, 96)       # the sluice walk
room.carve(416, 1632, 16, 16)
room.ladder(416, 1632, HALL)
room.place('grave5_lever2_1', 456, 1600, layer='Breakables', name='grave5_lever2_1')
room.place('wall_moving', 480, 1568, layer='Walls', scale=(1, 4), name='grave5_sluice1')
room.place('wall_moving', 624, 1568, layer='Walls', scale=(1, 4), name='grave5_sluice2')
room.prop('chained_bones', 560, 1552, layer='Decor')

# ---- F: the green-fire gallery under the hall -------------------------------------------------------------------
STONES = 1952
room.carve(448, HALL, 32, 16)        # down into the gallery
room.box('grave5_camera_change7', 448, HALL, 32, 16)
room.carve(432, 1840, 224, STONES - 1840)
room.carve(480, STONES, 160, 96)     # the pit
room.fill(512, STONES, 32, 16)       # its stepping stones
room.fill(576, STONES, 32, 16)
room.ladder(624, STONES, 2048)
room.box('grave5_event5', 464, 2016, 16, 16)
room.ledge(432, 1904, 48)
room.ladder(448, HALL, 1904)         # and back up from its lever's ledge, for the fire crypt the lever serves
room.place('grave5_lever1', 464, 1872, layer='Breakables', name='grave5_lever1')
for fx in (488, 504, 552, 568):
    room.place('grave_green_fire', fx, 1984, layer='Walls')
room.place('bonus_silver_3', 520, STONES - 24, layer='Bonuses', name='grave5_silver21', spot_number=21)
room.prop('vent', 616, 2048)

# ---- The east shaft and the door down to the arena -------------------------------------------------------------
SHAFT = 2032         # no lower: the gallery's pit plane runs on under it
room.carve(656, 1632, 128, SHAFT - 1632)
room.box('grave5_camera_change9', 656, 1600, 16, SHAFT - 1600)
room.ledge(688, 1744, 48)
room.ledge(736, 1824, 48)
room.ledge(704, 1888, 80)            # the high ledge over the shaft's floor, its gold on it
room.ladder(752, 1888, SHAFT)        # and up to it from the floor, beside the door
d11 = room.door('grave5_door1_1', 712, SHAFT - 48, name='grave5_door1_1')
room.prop('brazier', 680, SHAFT)
room.prop('brazier', 768, SHAFT)

# ---- G: the fire crypt west of the gallery: its trench of vents, its lifts and the vault door -----------------
CRYPT = 2096
room.carve(80, 1856, 320, CRYPT - 1856)
room.carve(352, HALL, 32, 32)        # the ladder's shaft up into the hall
room.ladder(352, HALL, CRYPT)
room.box('grave5_camera_change10', 352, 1832, 32, 16)
room.carve(176, CRYPT, 128, 32)      # the trench
WEST = CRYPT - 16                    # the vault door's floor, level with the lifts where they rest
room.fill(80, WEST, 96, 16)
room.ledge(112, 1952, 48)            # where the rising lift goes up to
room.place('bonus_silver_3', 128, 1952 - 24, layer='Bonuses', name='grave5_silver22', spot_number=22)
room.box('grave5_vault_unlock', 96, WEST - 64, 32, 64)
d21 = room.door('grave5_door2_1', 128, WEST - 48, name='grave5_door2_1', open=False)
room.wall_behind(80, 1856, 320, CRYPT - 1856, openings=[(208, 1888, 64, 96)])
room.prop('rune_stone', 152, WEST, theme='grave_depths')
for px, what in ((320, 'stalagmite'), (384, 'brazier')):
    room.prop(what, px, CRYPT, theme='grave_depths')

# ---- H: the great arena ---------------------------------------------------------------------------------------
room.carve(16, 2144, 560, B - 2144)
room.box('grave5_great_arena', ARENA_X, B - 160, 16, 160)
TIERS = ((230, 48), (96, 112), (160, 112), (230, 112), (160, 144), (224, 144), (64, 80), (80, 176), (128, 176),
         (160, 208), (224, 208), (64, 240), (144, 240), (224, 240), (64, 272), (144, 272), (224, 272))
for dx, dy in TIERS:
    for side in (-1, 1):
        room.ledge((ARENA_X + side * dx - 24) // 16 * 16, B - dy, 64)
# Two ladders up the middle reach the inner planks of every tier; the outer ones are a step along or down.
room.ladder(256, B - 272, B)
room.ladder(304, B - 272, B)
d12 = room.door('grave5_door1_2', 520, B - 48, name='grave5_door1_2', open=False)
room.door('grave_door_exit2', 24, B - 48, name='grave_door_exit2', open=False)
room.wall_behind(16, 2144, 560, B - 2144, openings=[(272, 2192, 48, 96), (96, 2320, 48, 64), (448, 2320, 48, 64)])
for px, what in ((80, 'brazier'), (200, 'stalagmite'), (288, 'rune_stone'), (380, 'stalagmite'), (480, 'brazier')):
    room.prop(what, px, B, theme='grave_depths')

room.doors(d11, d12)
room.doors(d21, d22)

# ---- The floor fires, by their beats ---------------------------------------------------------------------------
for i in range(12):                  # the trench under the sliding lift
    room.place('grave_floor_fire', 184 + 10 * i, CRYPT + 32, layer='Walls', name=f'grave5_fire_run{i + 1}')
for i, fx in enumerate((176, 192, 208, 240, 256, 272, 304, 320, 336, 536, 552, 568)):   # the hall's gangs
    room.place('grave_floor_fire', fx, HALL, layer='Walls', name=f'grave5_fire_gang{i + 1}')
for i, fx in enumerate((208, 224, 272, 288, 352, 368, 416, 432)):                         # the well's pairs
    room.place('grave_floor_fire', fx, 992, layer='Walls', name=f'grave5_fire_pair{i + 1}')
for i, fx in enumerate((224, 240, 256, 272)):                                             # the vaults' chasers
    room.place('grave_floor_fire', fx, 1216, layer='Walls', name=f'grave5_fire_chase{i + 1}')
for i, fx in enumerate((304, 320, 336, 352)):
    room.place('grave_floor_fire', fx, 1216, layer='Walls', name=f'grave5_fire_quick{i + 1}')
for i, fx in enumerate((160, 176, 368, 384)):                                             # the bone pit
    room.place('grave_floor_fire', fx, PIT, layer='Walls', name=f'grave5_fire_last{i + 1}')

# ---- Those who walk the depths ----------------------------------------------------------------------------------
# No death knight of their own: the pit waits on every knight in the room.
for kind, x, feet, facing in (('zombie', 496, 256, -1), ('cultist1', 560, 448, -1), ('zombie', 208, 352, 1),
                              ('vampire', 520, 544, -1), ('zombie', 352, 720, -1), ('cultist2', 256, 832, 1),
                              ('imp', 440, 992, -1), ('vampire', 256, 1216, 1),
                              ('zombie', 400, 1120, -1), ('cultist4', 160, 1216, 1), ('zombie', 144, HALL, 1),
                              ('cultist1', 112, HALL, 1), ('vampire', 224, HALL, 1), ('zombie', 336, CRYPT, -1)):
    room.stand(kind, x, feet, facing=facing)


def gold(x, y, n=4, gap=20):
    for i in range(n):
        room.place('bonus_score_01', x + gap * i, y, layer='Bonuses')


for gx, gy in ((400, 232), (120, 456), (336, 696), (360, 1096), (300, 1720), (560, 1736), (712, 1864),
               (96, 1288)):
    gold(gx, gy)

# ---- The lower depths' dressing: the cult's banners and candles, the dead's carvings, and lights between the
# dark stretches ---------------------------------------------------------------------------------------------
CATACOMBS = 'grave_catacombs'
for x, top in ((140, 1648), (250, 1648), (470, 1648), (150, 1856), (300, 1856), (720, 1632), (500, 1840)):
    room.prop('banner', x, top, layer='Decor', theme=CATACOMBS)
for x, base in ((220, HALL - 24), (240, CRYPT - 48), (340, PIT - 24)):
    room.prop('carving', x, base, layer='Decor', theme=CATACOMBS)
for x, base in ((230, 1760), (600, 1740), (600, 1900), (700, 1700), (120, 1440), (400, 1480), (120, 1990),
                (60, 2300), (530, 2300)):
    room.prop('torch', x, base, layer='Decor', theme=CATACOMBS)
room.prop('candles', 460, HALL, theme=CATACOMBS)
room.prop('coffin', 600, HALL - 64, theme=CATACOMBS)          # on the sluice walk's shelf
for x in (240, 320):
    room.prop('skull_candle', x, PIT, theme='grave_ossuary')
room.prop('skull_pile', 400, PIT, theme='grave_ossuary')
# Candles burn along the galleries' top tier and their middle one, where the cult watches the fight.
for dx in (64, 144, 224):
    for side in (-1, 1):
        room.prop('skull_candle', (ARENA_X + side * dx - 24) // 16 * 16 + 32, B - 272, theme='grave_ossuary')
for dx in (80, 128):
    for side in (-1, 1):
        room.prop('candles', (ARENA_X + side * dx - 24) // 16 * 16 + 32, B - 176, theme=CATACOMBS)
room.prop('carving', ARENA_X, 2188, layer='Decor', theme=CATACOMBS)

room.dress()

# The brazier at the east end of the landing he comes down onto, lit as he walks to the stair: a restart sets him
# down at the stair's head, a floor above its first dead.
room.place('checkpoint_inactive1', 272, 160 - 32, name='grave5_checkpoint', layer='Triggers')
