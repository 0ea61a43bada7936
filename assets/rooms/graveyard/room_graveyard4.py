"""The festering crypt, the Burial Grounds' fourth level. The hero comes down from the chapel's crypt into the
well, an old burial shaft whose walls are set with fire-spitting faces, and climbs down its ledges to the foot.
There two levers, one on a ledge up the well and one on its floor, must both fall within a short while of each
other: then the vault in the well's west wall opens. Its lever wakes the vault's dead: three necromancers, two
standing coffins and three vampires. Once they are laid the vault opens again, and so do the stones into the
gallery beside the well, where two slow lifts and the ledges between them climb to the gallery's head. The
boneguards wait there, under the roof; when they are down, the head opens west onto the well's top and east onto
the crypt road, which runs out to the mausoleum's hillside. Half-way up the gallery a low passage drops into the
charnel pit, where the vault's second treasure lies under the bones.

Pinned by the room's logic (keep them when moving anything):
- the start bounds 368-752 x 80-1136 (the well); the vault 0-384 x 896-1136, its floor 1088;
- the vault's wall at (368, 1040), the foot's walls at (736, 1040) and (768, 1040), the head's walls at (736, 96),
  (768, 96) and (1136, 96): 16 x 48 each; the lever boxes and the vault's event 16 wide, so that each lookup at one
  of those points finds only its own wall;
- the vault's event 16 wide at x 208, its box 978-1104 (floor 1088 less 16 below it): the coffins 32 and 96 below
  its top stand 14 over their floors, as a zombie does, so that the zombies they let out walk off on those floors:
  at 368 at the ledge 1024's end, in the slot over the vault's door that its wall rises into, and at 48 on the
  floor, with a hero's room between it and the west wall, so that it can be struck from the side its zombies do
  not come out on; the vampires 96 px either side of 208 on the floor and on the ledges 1024;
- the zones: 1 inside the vault's door, 2 between the foot's walls, 4 across the gallery at 976, 6 in the pit's
  passage at 1136, 3 on the crypt road past the head's east wall;
- the head's event 912-1008 x 176-208 (floor 208), its plug 64 x 112 at (928, 320), which rises into the hole
  928-992 and comes down again; no bone heap, boneguard or vampire anywhere but where the scripts want them.
"""
from mkroom import Room

W, H = 1888, 1136
FOOT = 1088      # the well's, the vault's and the gallery's floor
HEAD = 208       # the gallery's head and the crypt road
TOP = 160        # the well's top landing

room = Room('room_graveyard4', W, H, theme='grave_catacombs')
room.fill(0, 0, W, H)
room.region(0, 880, 384, 256, 'grave_ossuary')           # the vault, walled with bones
room.region(768, 224, 400, 400, 'grave_chapel')          # the gallery's dressed stone, up to the roost
room.region(768, 880, 400, 256, 'grave_depths')          # and its foot in the scorched rock
room.region(1152, 480, 352, H - 480, 'grave_ossuary')    # the charnel pit
room.region(1152, 0, W - 1152, 240, 'grave_chapel')      # the crypt road's masonry
room.region(384, 400, 352, 384, 'grave_flooded_crypt')   # the well's festering middle, where the seep runs
room.region(544, 96, 32, 992, 'grave_ossuary')           # a column of bones down the well's back
room.region(944, 240, 32, 800, 'grave_ossuary')          # and one behind the gallery's lifts
room.region(768, 0, 384, 224, 'grave_ossuary')           # the boneguards' roost, walled with their dead

# ---- The well --------------------------------------------------------------------------------------------------
room.carve(384, 96, 352, FOOT - 96)
room.fill(384, TOP, 128, 16)                 # the landing the hero comes down onto
room.fill(656, 144, 80, 16)                  # the head passage's sill
for lx, ly, lw in ((576, 224, 64), (432, 288, 80), (608, 352, 80), (448, 416, 64), (592, 480, 96),
                   (416, 560, 80), (560, 624, 64), (640, 688, 80), (448, 752, 96), (592, 816, 64),
                   (400, 880, 96), (640, 944, 80), (496, 992, 64), (608, 1040, 64)):
    room.ledge(lx, ly, lw)
room.vault(384, 96, 352, FOOT - 96, openings=[(528, 176, 48, 96), (448, 608, 64, 96), (592, 896, 48, 80)])
well = room.area('well', 368, 80, 752, 1136)
room.bounds(well)

room.place('game_controller', 400, 112)
room.place('player_position', 432, TOP - 16, facing=1)
room.place('checkpoint_inactive1', 488, TOP - 32, name='grave35_checkpoint', layer='Triggers')
# Under the west ledge's lip:
room.place('bonus_silver_2', 392, 864, layer='Bonuses', name='grave35_silver13', spot_number=13)
room.place('bonus_score_01', 412, 864, layer='Bonuses')

# The faces in the well's walls spit across it.
FACES = ((398, 256, 1), (722, 320, -1), (398, 384, 1), (722, 448, -1), (398, 528, 1), (722, 592, -1),
         (398, 656, 1), (722, 720, -1), (398, 800, 1), (722, 864, -1), (398, 944, 1), (722, 992, -1),
         (722, 176, -1), (398, 736, 1), (722, 528, -1), (414, 1016, 1))
for i, (fx, fy, side) in enumerate(FACES):
    room.place('grave_bg_face_h', fx, fy, layer='Walls', scale=(side, 1), name=f'grave35_face{i + 1}')

# ---- The lever pair and the vault ------------------------------------------------------------------------------
room.place('grave35_lever1_1', 680, 944 - 8, layer='Monsters')      # up on the east ledge
room.place('grave35_lever1_1', 432, FOOT - 8, layer='Monsters')     # on the floor, by the vault's wall
room.place('wall_moving', 368, 1040, layer='Walls', scale=(1, 3))  # the vault's wall
room.carve(368, 992, 16, 96)                # the doorway, and over it the slot its wall rises into,
room.fill(384, 992, 16, 48)                  # shut on the well's side by the jamb

room.carve(16, 912, 352, FOOT - 912)
room.ledge(64, 1024, 64)
room.ledge(256, 1024, 112)
room.ledge(160, 960, 64)
room.ledge(144, 1056, 32)                  # stepping stones up to the side ledges
room.ledge(208, 1056, 32)
vault = room.area('vault', 0, 896, 384, 1136)
room.box('grave35_camera_change1', 352, 912, 16, FOOT - 912, name='grave35_camera_change1')
room.box('grave35_vault', 208, 978, 16, FOOT + 16 - 978, name='grave35_vault')
room.place('grave35_lever2', 40, FOOT - 8, layer='Monsters')
room.place('bonus_chest_item_closed', 112, 1024, layer='Bonuses', name='grave35_chest6', spot_number=6)
room.vault(16, 912, 352, FOOT - 912, openings=[(176, 992, 48, 64)])

# ---- The well's foot and the gallery ---------------------------------------------------------------------------
room.carve(736, 1040, 48, 48)
room.place('wall_moving', 736, 1040, layer='Walls', scale=(1, 3))
room.place('wall_moving', 768, 1040, layer='Walls', scale=(1, 3))
room.box('grave35_camera_change2', 752, 1040, 16, 48, name='grave35_camera_change2')

room.carve(784, 16, 352, FOOT - 16)
room.box('grave35_camera_change4', 784, 976, 352, 16)
for lx, ly, lw in ((976, 1040, 64), (880, 992, 64), (880, 784, 64), (960, 752, 48), (1024, 720, 48),
                   (1088, 688, 48), (1072, 640, 64), (1088, 448, 48), (1104, 416, 32), (1040, 384, 48), (1008, 352, 32)):
    room.ledge(lx, ly, lw)
# The lifts: each platform has its timer just over it.
for n, (px, py) in enumerate(((816, 784), (1024, 448))):
    room.place('platform_moving', px, py, layer='Walls', scale=(3, 1))
    room.place('platform_move_v', px + 8, py - 16, layer='Walls', name=f'grave35_lift{n + 1}')
room.wall_behind(784, 240, 352, FOOT - 240)
gallery = room.area('gallery', 768, 0, 1152, 1136)

# ---- The gallery's head: the boneguards' roost -----------------------------------------------------------------
room.fill(784, HEAD, 144, 16)
room.fill(992, HEAD, 144, 16)
room.ladder(944, HEAD, 320)
room.place('wall_moving', 928, 320, layer='Walls', scale=(4, 7))    # the plug under the hole
room.box('grave35_boneguards', 912, 176, 96, 32, name='grave35_boneguards')
room.fill(784, 160, 48, 48)                  # steps up to the two head passages
room.fill(1088, 160, 48, 48)
for bx, kind in ((848, 'boneguard_h_appear'), (880, 'boneguard_ml_appear'), (1024, 'boneguard_mh_appear'),
                 (1064, 'boneguard_h_appear'), (808, 'boneguard_mh_appear'), (1112, 'boneguard_ml_appear')):
    feet = HEAD if 832 <= bx < 1088 else 160
    room.place(kind, bx, feet - 15, layer='Monsters', scale=(-1 if bx > 960 else 1, 1))
room.carve(736, 96, 48, 48)
room.place('wall_moving', 736, 96, layer='Walls', scale=(1, 3))
room.place('wall_moving', 768, 96, layer='Walls', scale=(1, 3))
room.carve(1136, 96, 16, 48)
room.place('wall_moving', 1136, 96, layer='Walls', scale=(1, 3))
room.wall_behind(784, 16, 352, HEAD - 16)

# ---- The charnel pit -------------------------------------------------------------------------------------------
room.carve(1136, 592, 16, 48)
room.box('grave35_camera_change6', 1136, 592, 16, 48)
room.carve(1152, 512, 336, FOOT - 512)
room.ledge(1152, 640, 64)
room.ladder(1184, 640, FOOT)
for lx, ly, lw in ((1296, 736, 80), (1392, 848, 80), (1264, 944, 96), (1376, 1024, 80)):
    room.ledge(lx, ly, lw)
pit = room.area('pit', 768, 496, 1504, 1136)

# ---- The crypt road to the hillside ---------------------------------------------------------------------------
room.carve(1152, 16, W - 1168, HEAD - 16)
room.ledge(1152, 176, 48)
room.fill(1152, 144, 16, 16)
room.box('grave35_camera_change3', 1200, 16, 16, HEAD - 16)
room.fill(1440, 176, 96, 32)
room.ledge(1600, 144, 64)
room.place('bonus_silver_2', 1632, 128, layer='Bonuses', name='grave35_silver14', spot_number=14)
room.place('bonus_score_01', 1612, 128, layer='Bonuses')
room.vault(1168, 16, W - 1184, HEAD - 16, openings=[(1296, 48, 48, 96), (1712, 48, 48, 96)])
road = room.area('road', 368, 0, W, 224)
room.door('grave35_door_exit', W - 96, HEAD - 48, name='grave35_door_exit')

# ---- The crypt's dead ------------------------------------------------------------------------------------------
# The well's on ledges a hero climbing down stops on; two more at the gallery's foot: one left on a ledge he only
# drops past could not be reached again, with no way back up the well.
for x, y, kind, side in ((560, 624, 'zombie', -1), (480, 752, 'arisen_arise', 1), (1000, FOOT, 'zombie', 1),
                         (1080, FOOT, 'zombie', -1), (1300, FOOT, 'zombie', -1), (1400, FOOT, 'arisen_arise', -1),
                         (1320, 736, 'zombie', 1), (1300, HEAD, 'zombie', -1), (1500, 176, 'arisen_arise', -1),
                         (1700, HEAD, 'zombie', -1), (1760, HEAD, 'arisen_arise', -1), (1300, 944, 'zombie', 1)):
    turn = {'scale': (side, 1)} if kind == 'arisen_arise' else {'facing': side}
    room.stand(kind, x, y, **turn)

# Two of the cult's watchers keep the road.
room.stand('cultist2', 1560, HEAD, facing=-1)
room.stand('cultist2', 1820, HEAD, facing=-1)

# ---- Gold the dead were buried with --------------------------------------------------------------------------


def gold(x, y, n=4, gap=20):
    for i in range(n):
        room.place('bonus_score_01', x + gap * i, y, layer='Bonuses')


for gx, gy, n in ((612, 336, 3), (60, 1072, 4), (1056, 1024, 3), (1300, 1072, 4), (1400, 832, 3),
                  (1048, 368, 2), (1700, 192, 3), (440, 736, 4), (1290, 192, 3)):
    gold(gx, gy, n)

# ---- Dressing --------------------------------------------------------------------------------------------------
room.dress()
for px, py, what in ((440, TOP, 'niches'), (600, 480, 'skull_niche'), (470, 880, 'sarcophagus'),
                     (660, FOOT, 'cobweb'), (560, FOOT, 'sarcophagus'), (480, 560, 'torch')):
    room.prop(what, px, py, theme='grave_catacombs')
for px, py, what in ((240, FOOT, 'skull_pile'), (300, 1024, 'bone_column'), (96, 1024, 'skull_candle')):
    room.prop(what, px, py)
room.prop('chandelier', 192, 912, layer='Decor')
for px, py, what in ((1000, FOOT, 'stalagmite'), (840, FOOT, 'brazier'), (1100, 1040, 'chained_bones'),
                     (1112, 448, 'brazier')):
    room.prop(what, px, py, theme='grave_depths')
for px, py, what in ((1260, FOOT, 'skull_pile'), (1340, FOOT, 'bone_column'), (1440, 1024, 'skull_candle')):
    room.prop(what, px, py, theme='grave_ossuary')
for px, what in ((1260, 'pillar'), (1380, 'candelabrum'), (1580, 'pillar'), (1820, 'candelabrum')):
    room.prop(what, px, HEAD, theme='grave_chapel')
room.prop('lancet', 1480, 96, layer='Decor', theme='grave_chapel')
# Lanterns and torches down the well and the gallery, and the seep's slime on the walls.
for px, py in ((460, 240), (660, 400), (420, 520), (680, 640), (460, 860), (640, 1000)):
    room.prop('lantern', px, py, layer='Decor', theme='grave_flooded_crypt')
for px, py in ((560, 440), (400, 600), (700, 720)):
    room.prop('slime', px, py, layer='Decor', theme='grave_flooded_crypt')
for px, py in ((640, 688), (470, 416)):
    room.prop('drowned_coffin', px + 40, py, theme='grave_flooded_crypt')
for px, py in ((820, 900), (1100, 600), (830, 300), (1100, 1000), (1200, 600), (1440, 700)):
    room.prop('torch', px, py, layer='Decor', theme='grave_catacombs')
for px, py, what in ((1056, 640, 'niches'), (900, 784, 'skull_niche'), (1110, 688, 'sarcophagus')):
    room.prop(what, px, py, theme='grave_catacombs')
for px, py in ((1000, 860), (1060, 420), (1300, 900)):
    room.prop('cobweb', px, py, layer='Decor', theme='grave_catacombs')
room.prop('chained_bones', 1400, 600, layer='Decor', theme='grave_depths')
# The roost: skulls and candles on its floor and steps, a chandelier of bones over the hole.
for px, py, what in ((864, HEAD, 'skull_pile'), (1000, HEAD, 'skull_candle'), (1072, HEAD, 'bone_column'),
                     (800, 160, 'skull_candle'), (1120, 160, 'skull_candle')):
    room.prop(what, px, py, theme='grave_ossuary')
room.prop('chandelier', 960, 32, layer='Decor', theme='grave_ossuary')
for px, py in ((1100, 520), (820, 640), (1110, 860), (830, 1040)):
    room.prop('chained_bones', px, py, layer='Decor', theme='grave_depths')
room.prop('chained_bones', 1250, 820, layer='Decor', theme='grave_depths')
