"""The cemetery on the hill, the Burial Grounds' first level. The hero comes in at the west gate under the moon and
walks the old plots east to the viper pen, a walled plot climbed into from a burial trench: once he is up, a
slab slides over the trench behind him and the vipers come. A lever by the pen's west wall opens a low way back;
a vault door in the pen leads down into the catacombs, where the first arena shuts its two gates on him and the
dead rise. Along the catacombs lie the chest room with its trap, the stair up into the crypt and its gallery
over the rotten floor, the coffin room and the shut way up to the hilltop. A second vault door in the pen leads
to the totem's terrace, where cultists worship at a carved post; past the totem arena the floor slides open
onto the bell tower's side, which leads back down into the catacombs.

Pinned by the room's logic (keep them when moving anything):
- the cemetery 16-1280 x 0-392, the pen 1040-1456 (the viper event at x 1088 on the pen's floor 352, its zone
  in the trench's shaft under it; the slab at 1056-1088 on that floor, found at (1072, 352));
- the pen lever at 1080 facing west, its wall 64 px west of it in the pen's west wall, 48 high;
- the catacombs 16-5120 x 512-960 (the room's bounds less 16 px each side), their floor 928;
- the first arena's zone at x 1600 (view 1520-1904), its gates at (1520, 912) facing west and (1888, 912);
- the chest room 1384-1784 x 160-400; the crypt 2272-2656 x 32-256, widened west to 2064 and down to 448;
- the totem terrace 2864-3248 (mirror 3056), its floor 448, the arena's zone at x 2880 a strip on that floor,
  the cultists 54 px either side of 3056, the slab 288 px east of the zone on the floor, 48 wide;
- the tower side 3440-4288 x 32-720, widened west to 2864; the hilltop 4672-5120 x 32-288.
- the stair gate faces west so that its block fills the niche west of its post; its lever stands 8 px east of
  the post, clear of every wall, and the walk's planks lie in the lever's rows under it.
"""
from mkroom import Room

W, H = 5136, 960
GROUND = 352       # the cemetery's plots and the pen
TRENCH = 416       # the burial trench under the pen
CATA = 928         # the catacombs' floor
CATA_TOP = 736     # and their vault
CHEST = 384        # the chest room's floor
CRYPT = 224        # the crypt's floor
GALLERY = 448      # the gallery under it
TERRACE = 448      # the totem's terrace
TOWER = 640        # the bell tower's foot
HILL = 256         # the hilltop

room = Room('room_graveyard1', W, H, theme='grave_cemetery')
room.fill(0, 0, W, H)
room.region(16, 480, W - 32, H - 480, 'grave_catacombs')
room.region(1376, 160, 416, 256, 'grave_chapel')
room.region(2048, 32, 672, 432, 'grave_ossuary')
room.region(2848, 256, 1456, 480, 'grave_chapel')    # the bell tower's side and the totem terrace

# ---- The cemetery ------------------------------------------------------------------------------------------
room.carve(16, 0, 1024, GROUND)
# Banks of old graves, a raised tomb and the lych-gate's step.
room.fill(16, 336, 64, 16)
room.fill(256, 336, 96, 16)
room.fill(288, 320, 32, 16)
room.ledge(416, 288, 64)
room.fill(560, 320, 112, 32)
room.ledge(720, 272, 80)
room.fill(848, 336, 64, 16)
# The trench down under the pen, and its shaft up into it.
room.carve(960, GROUND, 160, TRENCH - GROUND)
room.ledge(960, 384, 32)
room.fill(1008, GROUND, 80, 16)                 # the pen's floor over the trench
room.ladder(1088, GROUND, TRENCH)
# The pen: a walled plot with two ledges for the vipers.
room.carve(1040, 64, 336, GROUND - 64)
room.carve(1376, 304, 80, GROUND - 304)           # a low den in its east wall, where the first viper lies
room.fill(1008, 240, 32, 64)                    # the pen's west wall over its low way back
room.ledge(1264, 320, 64)
room.ledge(1312, 288, 64)
room.ledge(1216, 256, 64)
room.wall_behind(1040, 176, 336, 176)

cemetery = room.area('cemetery', 16, 0, 1280, 392)
room.bounds(cemetery)

room.place('game_controller', 32, 16)
room.place('player_position', 64, GROUND - 32, facing=1)
room.place('checkpoint_inactive1', 176, GROUND - 32, name='grave1_checkpoint1', layer='Triggers')
room.box('event_retreat', 16, GROUND - 64, 80, 64, name='grave1_gate_retreat')

room.box('grave1_viper_pen', 1088, GROUND, 32, 48, name='grave1_viper_pen')
room.place('wall_moving', 1056, GROUND, layer='Walls', name='grave1_pen_slab', scale=(2, 1))
room.place('wall_moving', 1008, 304, layer='Walls', name='grave1_pen_way_back', scale=(2, 3))
room.place('grave1_lever1', 1080, 320, layer='Breakables', scale=(-1, 1), name='grave1_lever1')
room.place('bonus_silver_2', 744, 248, layer='Bonuses', name='grave1_silver1', spot_number=1)

# ---- The catacombs -----------------------------------------------------------------------------------------
room.carve(16, CATA_TOP, W - 32, CATA - CATA_TOP)
# Low vaults where the arena's gates stand, so that a shut gate fills the way.
room.fill(1360, CATA_TOP, 160, 96)
room.fill(1888, CATA_TOP, 160, 96)
room.ledge(1568, 896, 32)                        # a step up to the arena's ledges and the coin over them
room.ledge(1616, 864, 96)
room.ledge(1760, 848, 64)
room.ledge(720, 864, 96)
room.ledge(2224, 848, 80)
room.ledge(3072, 864, 112)
room.ledge(3984, 864, 96)
room.ledge(4096, 896, 32)                        # a step up to the ledge by the coffin room and its coin
room.ledge(4528, 848, 80)
# The vaults' back walls, with the families' bays cut deep into them.
room.vault(16, CATA_TOP, W - 32, CATA - CATA_TOP,
           openings=[(400, CATA_TOP + 32, 96, 96), (1136, CATA_TOP + 16, 64, 112), (2432, CATA_TOP + 32, 80, 80),
                     (3472, CATA_TOP + 16, 96, 96), (4304, CATA_TOP + 32, 64, 96)])

catacombs = room.area('catacombs', 16, 512, W - 16, H)

room.box('grave1_first_arena', 1600, 848, 32, 80, name='grave1_first_arena')
room.place('gate', 1520, CATA - 16, layer='Doors', scale=(-1, 1), name='grave1_arena_gate_west')
room.place('gate', 1888, CATA - 16, layer='Doors', name='grave1_arena_gate_east')
room.place('skull_ward_h_spawner0', 760, 820, facing=1, name='grave1_ward1')
room.place('skull_ward_h_spawner0', 4560, 820, facing=-1, name='grave1_ward2')
room.place('bonus_silver_2', 1792, 824, layer='Bonuses', name='grave1_silver2', spot_number=2)
room.place('bonus_score_01', 1772, 824, layer='Bonuses')

# ---- The chest room ----------------------------------------------------------------------------------------
room.carve(1472, 176, 304, CHEST - 176)
room.ledge(1504, 320, 96)
room.ledge(1632, 288, 64)
room.wall_behind(1472, 176, 304, CHEST - 176)
chest_room = room.area('chest_room', 1384, 160, 1784, 400)
room.place('bonus_chest_item_closed', 1696, CHEST, layer='Bonuses', name='grave1_chest1', spot_number=1)
room.box('grave1_chest_trap', 1680, CHEST - 16, 40, 16, name='grave1_chest_trap')

# ---- The crypt and its gallery -----------------------------------------------------------------------------
room.carve(2064, 48, 576, CRYPT - 48)
room.carve(2064, 272, 640, GALLERY - 272)
# Down from the crypt's west passage into the gallery: the hole is two rungs wide, so that a hero need not stand
# to the pixel over it to climb down.
room.carve(2080, CRYPT, 32, 48)
room.ladder(2080, CRYPT, GALLERY)
room.ladder(2096, CRYPT, GALLERY)
room.carve(2544, CRYPT, 64, 48)                  # the hatch the gallery's slab slides off
room.ladder(2576, CRYPT, GALLERY)
room.ledge(2400, 176, 64)
room.ledge(2480, 400, 64)
room.vault(2064, 48, 576, CRYPT - 48, openings=[(2160, 80, 64, 96)])
room.wall_behind(2064, 272, 640, GALLERY - 272)
crypt = room.area('crypt', 2272, 32, 2656, 256)
room.box('cover_black_wall', 2064, 48, 208, CRYPT - 48, layer='Aftereffects')
room.box('grave1_crypt_bend', 2272, 160, 16, 64, name='grave1_crypt_bend')
room.box('grave1_gallery_wall', 2096, 256, 16, GALLERY - 256, name='grave1_gallery_wall')
room.place('wall_moving', 2544, 256, layer='Walls', name='grave1_gallery_slab', scale=(4, 1))
room.box('grave1_event_wall_reset1', 2256, 256, 16, GALLERY - 256, name='grave1_event_wall_reset1')
room.box('grave1_waiting_eyes', 2400, 192, 16, 32, name='grave1_waiting_eyes')
room.place('bonus_silver_2', 2432, 152, layer='Bonuses', name='grave1_silver3', spot_number=3)
# The gallery's east end lies over the catacombs on rotten boards; the grey hides what is under them.
room.carve(2656, GALLERY, 48, CATA_TOP - GALLERY)
room.place('grave1_fake_floor', 2656, GALLERY, layer='Walls', name='grave1_fake_floor', scale=(3, 1))
room.box('grave1_drop_trap', 2656, GALLERY - 16, 48, 16, name='grave1_drop_trap')
room.box('cover_dk_gray_wall', 2560, GALLERY + 16, 240, CATA_TOP - GALLERY - 16, layer='Aftereffects')
room.place('grave1_lever2', 2712, 840, layer='Breakables', name='grave1_lever2')
room.ledge(2640, 896, 32)                        # the steps up to the lever, level with it
room.ledge(2704, 864, 48)
room.place('wall_moving', 2800, 880, layer='Walls', name='grave1_tower_door_wall', scale=(1, 3))
room.box('grave1_acid_spitters', 3240, 816, 16, 112, name='grave1_acid_spitters')

# ---- The coffin room and the way up to the hilltop ---------------------------------------------------------
room.box('grave1_coffin_room', 3616, 848, 32, 80, name='grave1_coffin_room')
for cx in (3712, 3800, 3888):
    room.stand('zombie_coffin2_appear', cx, CATA)
room.place('bonus_silver_2', 4016, 840, layer='Bonuses', name='grave1_silver5', spot_number=5)
room.place('bonus_score_01', 3996, 840, layer='Bonuses')

# ---- The totem's terrace -----------------------------------------------------------------------------------
room.carve(2864, 272, 384, TERRACE - 272)
room.ledge(2864, 352, 96)                        # where the vault door lets out
room.ledge(2992, 352, 32)
room.ledge(3088, 352, 32)
room.ledge(2944, 384, 224)
room.wall_behind(2864, 272, 384, TERRACE - 272)
totem_side = room.area('totem_side', 2864, 32, 4288, 720)
room.box('grave1_ritual', 2864, 304, 32, 48, name='grave1_ritual')
room.box('grave1_totem_arena', 2880, TERRACE - 16, 80, 16, name='grave1_totem_arena')
room.stand('buff_totem_inactive', 3056, TERRACE, name='grave1_totem')
room.box('grave1_totem_guard', 3040, 400, 32, 48, name='grave1_totem_guard')
# The floor that slides away once the arena is done, over the drop to the tower's foot.
room.carve(3168, TERRACE, 48, TOWER - TERRACE)
room.place('wall_moving', 3168, TERRACE, layer='Walls', name='grave1_terrace_slab', scale=(3, 1))

# ---- The bell tower's side ---------------------------------------------------------------------------------
room.carve(3168, 464, 1120, TOWER - 464)
room.carve(3440, 48, 848, 416)
for i in range(9):                               # the tower's stair of ledges, a plain jump apart
    room.ledge(3712 + (i % 2) * 80, TOWER - 48 - 48 * i, 96)
room.ledge(3696, 176, 128)                       # the stair's head
# The niche off the stair's head: a walled loft in the tower's west end, shut by a gate whose block fills it.
# Its lever stands on the walk just outside the gate's post, where the hero comes up the stair.
NICHE = 176
room.region(3424, 32, 192, 176, 'grave_chapel')
room.fill(3440, 48, 160, 96 - 48)
room.fill(3440, NICHE, 160, 16)
room.ledge(3600, NICHE, 96)
room.wall_behind(3440, 48, 848, 416, openings=[(3760, 80, 48, 96), (3968, 80, 48, 96)])
room.wall_behind(3168, 464, 1120, TOWER - 464)
tower_side = room.area('tower_side', 3440, 32, 4288, 720)
room.place('grave1_lever3', 4216, 608, layer='Breakables', name='grave1_lever3')
room.place('wall_moving', 3632, 576, layer='Walls', name='grave1_tower_wall', scale=(1, 4))
room.place('gate', 3600, NICHE, layer='Doors', scale=(-1, 1), name='grave1_stair_gate')
room.place('grave1_lever4', 3608, NICHE - 24, layer='Breakables', name='grave1_lever4')
for i in range(3):                               # the walk's planks, which slide in under the open gate
    room.place('platform_moving', 3608, NICHE + 16 * i, layer='Walls', scale=(2, 1))
room.place('bonus_silver_2', 3808, 152, layer='Bonuses', name='grave1_silver6', spot_number=6)   # at the stair's head
room.place('bonus_chest_inactive', 3760, 176, layer='Bonuses', name='grave1_hidden_chest')
room.box('grave1_ward_chest', 3752, 160, 16, 16, name='grave1_ward_chest')

# ---- The hilltop -------------------------------------------------------------------------------------------
room.carve(4672, 48, 448, HILL - 48)
room.ledge(4752, 224, 32)                        # a step up onto the hilltop's ledges and the coin over them
room.ledge(4784, 192, 64)
room.ledge(4912, 160, 96)
hilltop = room.area('hilltop', 4672, 32, 5120, 288)
room.wall_behind(4672, 48, 448, HILL - 48, openings=[(4720, 64, 352, 112)])
room.place('bonus_silver_2', 4944, 136, layer='Bonuses', name='grave1_silver4', spot_number=4)
room.door('grave1_door_exit', 5040, HILL - 48, name='grave1_door_exit')

# ---- Doors, each pair with its partner ---------------------------------------------------------------------
def pair(n, a, b, open_a=True, open_b=True):
    d1 = room.door(f'grave1_door{n}_1', a[0], a[1] - 48, name=f'grave1_door{n}_1', open=open_a)
    d2 = room.door(f'grave1_door{n}_2', b[0], b[1] - 48, name=f'grave1_door{n}_2', open=open_b)
    room.doors(d1, d2)


pair(1, (1184, GROUND), (1184, CATA))
pair(2, (1488, CHEST), (1456, CATA))
pair(3, (2304, CRYPT), (2576, CATA))
pair(4, (2848, CATA), (4032, TOWER), open_a=False)
pair(5, (1744, CHEST), (2096, CATA), open_a=False, open_b=False)
pair(6, (1232, GROUND), (2880, 352))
pair(7, (3968, CATA), (4704, HILL), open_a=False, open_b=False)
pair(8, (4608, CATA), (4800, HILL))

room.dress()
for px, what in ((120, 'headstone'), (224, 'cross'), (300, 'tomb'), (380, 'railing'), (500, 'angel'),
                 (620, 'headstone'), (700, 'dead_tree'), (800, 'cross'), (880, 'lantern'), (1150, 'headstone')):
    room.prop(what, px, room.floor_below(px, 200))
for px, what in ((240, 'niches'), (600, 'sarcophagus'), (1000, 'skull_niche'), (1300, 'torch'), (2000, 'cobweb'),
                 (2400, 'niches'), (2700, 'torch'), (3300, 'sarcophagus'), (4200, 'skull_niche'), (4800, 'torch')):
    room.prop(what, px, CATA)
for px, what in ((1536, 'pew'), (1600, 'candelabrum'), (1660, 'lancet'), (1740, 'font')):
    room.prop(what, px, CHEST)
for px, what in ((2120, 'skull_pile'), (2360, 'bone_column'), (2520, 'skull_candle'), (2600, 'skull_pile')):
    room.prop(what, px, CRYPT)
for px, what in ((2200, 'bone_column'), (2330, 'skull_candle'), (2460, 'skull_pile')):
    room.prop(what, px, GALLERY)
room.prop('chandelier', 2440, 80, layer='Decor')
for px, what in ((2900, 'pillar'), (3200, 'pillar'), (2960, 'candelabrum'), (3150, 'candelabrum')):
    room.prop(what, px, TERRACE)
for px, what in ((3300, 'pew'), (3560, 'altar'), (3820, 'candelabrum'), (4000, 'pillar'), (4200, 'pew')):
    room.prop(what, px, TOWER)
room.prop('lancet', 3780, 160, layer='Decor', theme='grave_chapel')
room.prop('lancet', 3990, 160, layer='Decor', theme='grave_chapel')
# The tower's tall wall: the cult's banners hung either side of the stair, lower windows over the floor, and
# more candles where the worshippers stand.
for px, py in ((3504, 224), (3600, 272), (4048, 256), (4176, 208)):
    room.prop('banner', px, py, layer='Decor', theme='grave_catacombs')
for px in (3488, 3648, 4112, 4240):
    room.prop('lancet', px, 464, layer='Decor', theme='grave_chapel')
for px, what in ((3440, 'candelabrum'), (3680, 'font'), (4120, 'candelabrum'), (4268, 'pillar')):
    room.prop(what, px, TOWER)
# Its stone as old as the hill's: stretches the masons rebuilt, the families' plaques over the lower windows and
# saints in their niches, so that no storey of the wall is like the next.
for i, (px, py) in enumerate(((3520, 400), (4000, 208), (4240, 352), (3920, 496), (3472, 152))):
    room.prop('mended', px, py, frame=i % 2, flip=i % 2 == 1, layer='Decor', theme='grave_chapel')
for i, (px, py) in enumerate(((3488, 380), (4112, 380), (3648, 380), (4240, 120))):
    room.prop('plaque', px, py, frame=i % 3, layer='Decor', theme='grave_chapel')
for i, (px, py) in enumerate(((3760, 608), (4208, 304), (3504, 304))):
    room.prop('niche', px, py, frame=i % 2, layer='Decor', theme='grave_chapel')
room.prop('arcade', 3560, TOWER, layer='Decor', theme='grave_chapel')     # behind the cult's altar
room.prop('plaque', 3648, 560, frame=2, layer='Decor', theme='grave_chapel')
room.prop('mended', 3480, 592, frame=1, layer='Decor', theme='grave_chapel')
for px, what in ((100, 'sarcophagus'), (900, 'cobweb'), (1700, 'niches'), (2900, 'skull_niche'), (3560, 'sarcophagus'),
                 (4400, 'niches'), (5060, 'cobweb')):
    room.prop(what, px, CATA)
# The long vault is told apart stretch by stretch: the families' arms cut in its wall, roots and webs hanging from
# its roof, and coffins stood against it waiting for their shelves.
for px in (760, 1560, 2200, 3000, 3900, 4650):
    room.prop('carving', px, 848, layer='Decor', theme='grave_catacombs')
for px, what in ((300, 'roots'), (700, 'cobweb'), (1400, 'roots'), (2250, 'cobweb'), (2600, 'roots'), (3800, 'roots'),
                 (4100, 'cobweb'), (4950, 'roots')):
    room.prop(what, px, CATA_TOP, layer='Decor', theme='grave_catacombs')
for px in (1900, 3150, 4940):
    room.prop('coffin', px, room.floor_below(px, CATA - 40), theme='grave_catacombs')
for px, what in ((4720, 'headstone'), (4860, 'angel'), (5000, 'cross')):
    room.prop(what, px, room.floor_below(px, 60), theme='grave_cemetery')

# ---- The dead who walk the hill, and the cult's watchers -----------------------------------------------------
# Kept clear of every arrival, the brazier a restart sets the hero down at among them; no eyemouth, totem or
# standing coffin of its own, as the traps count those room-wide.
ARRIVALS = (64, 176, 1184, 1232, 1456, 1488, 1744, 2096, 2304, 2576, 2848, 2880, 3968, 4032, 4608, 4704, 4800)


def crowd(feet, x0, x1, kinds, facing=-1):
    """The kinds, in turn, spread evenly between x0 and x1 on the floor line `feet`."""
    n = len(kinds)
    for i, kind in enumerate(kinds):
        x = x0 + (x1 - x0) * (i + .5) / n
        x = int(x) // 8 * 8
        if any(abs(x - a) < 96 for a in ARRIVALS):
            x = min(x + 112, x1)
        ground = room.floor_below(x, feet - 48)
        side = facing if i % 3 else -facing
        # A grave lets its arisen out facing the way the grave lies; the others turn by their `facing`.
        turn = {'scale': (side, 1)} if kind == 'arisen_arise' else {'facing': side}
        room.stand(kind, x, ground, **turn)


# The plots teach the hill's dead one kind at a time, the slowest nearest: two of the slow dead, the vipers on
# the raised tomb, one of the cult's watchers, who comes looking for the hero, one of the arisen out of its grave,
# and at the trench's lip the slow kinds together. The rest of the plots' share waits in the west catacombs, where
# the cult's walkers would otherwise come all at once down the plots at a hero still learning them.
for kind, x in (('zombie', 288), ('zombie', 400), ('viper', 528), ('viper', 600), ('cultist1', 824),
                ('arisen_arise', 888)):
    crowd(GROUND, x, x, [kind])
crowd(GROUND, 920, 1000, ['zombie', 'viper', 'arisen_arise'])
west = ['arisen_arise', 'zombie', 'cultist2', 'imp'] * 4
for i, kind in enumerate(['viper', 'cultist1', 'viper', 'cultist1', 'arisen_arise', 'cultist1', 'viper']):
    west.insert(2 * i, kind)
crowd(CATA, 320, 1340, west)
crowd(CATA, 2100, 2780, ['cultist1', 'cultist4', 'viper', 'zombie'] * 3)
crowd(CATA, 2900, 3580, ['arisen_arise', 'zombie', 'imp', 'cultist2', 'vampire'] * 2)
crowd(CATA, 4000, 4560, ['arisen_arise', 'zombie', 'imp', 'cultist2', 'vampire'] * 2)
crowd(CATA, 4660, 5100, ['cultist1', 'imp'] * 4)
crowd(CRYPT, 2080, 2600, ['arisen_arise', 'zombie', 'cultist4'] * 3 + ['arisen_arise'])
crowd(GALLERY, 2120, 2600, ['viper', 'imp', 'cultist1'] * 3 + ['viper'])
crowd(TOWER, 3300, 4260, ['cultist1', 'cultist2', 'imp', 'vampire'] * 4)
for i in range(7):                               # up the tower's stair
    room.stand(['imp', 'cultist4'][i % 2], 3752 + (i % 2) * 80, TOWER - 48 - 48 * i, facing=-1)
room.stand('imp', 3860, 256, facing=-1)     # the stair's last flights
room.stand('cultist4', 3760, 176, facing=1)
room.stand('imp', 3740, 208, facing=1)
crowd(HILL, 4740, 4990, ['cultist2', 'arisen_arise', 'zombie', 'cultist1', 'arisen_arise'] * 3)

# ---- Gold left on the graves and in the vaults ---------------------------------------------------------------


def gold(x, y, n=4, gap=20):
    for i in range(n):
        room.place('bonus_score_01', x + gap * i, y, layer='Bonuses')


for gx, gy in ((420, 264), (724, 248), (980, 396), (1280, 296), (560, 904), (1640, 840), (2236, 824),
               (2090, 200), (2420, 376), (3084, 840), (3720, 280), (3800, 232), (3470, NICHE - 24)):
    gold(gx, gy)
room.place('bonus_score_01', 4880, 232, layer='Bonuses')
