"""The Cursed Chambers: the mansion's third floor, a maze of areas each with its own view.

The landing where the hero comes in from the laboratory stairs (fiends on the shelves, the gate to the great
hall); the great hall with its gallery and the storm balcony; the cellar stair to the attic under the storm,
whose lever clears the way into the attic proper; the west wing corridor that drops into the study, the
lower study and the library, where the pit arena burns over its books and the book-cover arena hides the bell;
the reading rooms with their loft and the boarded door back into the west wing; the picture gallery's arena
with the phantom fiend; the strongroom and the chapel behind their doors; the cellars, from whose west end a
ladder climbs through the wine vaults and the old stair to the lift down to the crypt; and the tunnel under the
library that the book-cover arena opens, with the way down to the laboratory.
"""
from mkroom import Room

W, H = 2720, 3600
room = Room('room_mansion3', W, H, theme='mansion_chambers')
room.fill(0, 0, W, H)

# Ledges and ladders are laid once every area is carved (carving takes them away). A ladder climbs through a
# hole twice its width, so that a hero need not stand to the pixel to drop down it.
ledges, ladders = [], []


def ledge(x, y, w):
    ledges.append((x, y, w))


def ladder(x, top, bottom):
    ladders.append((x, top, bottom))


# ---- The attic (0-512): the attic proper to the west, the roof under the storm, the corridor beneath it.
room.carve(16, 288, 1056, 208)          # the attic proper, floor 496
ledge(208, 432, 96)
ledge(400, 384, 112)
ledge(640, 432, 80)
ladder(1040, 288, 496)             # up through the hatch to the roof
room.carve(1024, 0, 848, 288)           # the open roof, floor 288
ledge(1232, 240, 64)
ledge(1520, 224, 96)
room.carve(1088, 304, 864, 192)         # the corridor under the roof, floor 496
room.carve(1824, 288, 32, 16)
ladder(1824, 288, 496)
room.place('mansion3_gate_wall', 1008, 352, layer='Walls', scale=(1, 9), name='mansion3_attic_wall')
room.place('mansion3_lever1', 1056, 424, name='mansion3_attic_lever')
room.box('mansion3_camera_change18', 1808, 272, 48, 80, name='mansion3_camera_change18')
room.door('mansion3_door2_1', 1904, 448, name='mansion3_door2_1')
room.place('mansion_mid_starter', 160, 480, layer='Players', name='mansion_mid_starter')
room.box('event_retreat', 48, 448, 64, 48, name='mansion3_attic_retreat')
room.place('mansion3_bg_attic', 560, 280, layer='Parallax', name='mansion3_bg_attic')
room.place('mansion3_sky_bg1', 1024, 64, layer='Parallax', scale=(53, 15.5), name='mansion3_sky_bg1')

# ---- The landing (896-1344): the hall at floor 1168 and its cellar at 1328.
room.carve(208, 1040, 1232, 128)
room.carve(208, 1200, 608, 128)
room.carve(768, 1168, 32, 32)
ladder(768, 1168, 1328)
room.box('mansion3_camera_change2', 760, 1152, 32, 48, name='mansion3_camera_change2')
room.door('mansion3_door2_2', 240, 1280, name='mansion3_door2_2')
room.place('game_controller', 240, 1056, layer='Players')
room.place('player_position', 296, 1152, layer='Players', facing=1)
room.place('checkpoint_inactive1', 432, 1136, name='mansion3_checkpoint')
room.place('event_mission_midpoint1', 464, 1136, point=0)  # the chambers' start point, on the way in
# The fiends' shelves, two tiers either side of the trigger.
ledge(704, 1136, 64)
ledge(768, 1104, 64)
ledge(928, 1104, 80)
ledge(992, 1136, 80)
room.box('mansion3_landing_fiends', 816, 1040, 64, 128, name='mansion3_landing_fiends')
room.place('gate', 1232, 1152, layer='Doors', name='mansion3_landing_gate')
room.door('mansion3_door4_1', 1296, 1120, name='mansion3_door4_1')
room.carve(1392, 880, 48, 160)
ladder(1408, 880, 1168)
room.box('mansion3_camera_change1', 1392, 848, 48, 48, name='mansion3_camera_change1')

# ---- The great hall (576-1344, 960-2432), floor 880, with its gallery and the balcony beyond.
room.carve(960, 592, 1472, 288)
ledge(1104, 832, 96)
ledge(1216, 784, 96)
ledge(1328, 752, 80)
ledge(1424, 704, 352)
ledge(1904, 784, 112)
ledge(2048, 736, 96)
ledge(2176, 688, 128)
room.door('mansion3_door1_1', 1000, 832, name='mansion3_door1_1')
room.box('mansion3_mage_wakes', 1712, 720, 32, 160, name='mansion3_mage_wakes')
room.place('cultist_mage_appear0', 1728, 686, name='mansion3_gallery_mage')
room.door('mansion3_door7_1', 2112, 832, name='mansion3_door7_1')
room.door('mansion3_door8_1', 2352, 832, name='mansion3_door8_1')
room.box('mansion3_camera_change7', 2432, 800, 16, 80, name='mansion3_camera_change7')
room.carve(2432, 720, 272, 160)
ledge(2560, 816, 64)

# ---- The chapel (door 7) and the strongroom (door 3), one view each, stacked east of the hall.
room.carve(2304, 1168, 384, 192)
room.door('mansion3_door7_2', 2320, 1312, name='mansion3_door7_2')
room.carve(2304, 1408, 384, 176)
room.door('mansion3_door3_2', 2320, 1536, name='mansion3_door3_2')

# ---- The west wing corridor (floor 1680), the drop to the study, and the boarded door to the reading rooms.
room.carve(32, 1472, 1584, 208)
ledge(560, 1632, 96)
ledge(1040, 1616, 128)
room.door('mansion3_door4_2', 64, 1632, name='mansion3_door4_2')
room.carve(1424, 1680, 176, 192)
room.place('mansion3_door_gate3', 1600, 1664, layer='Doors', name='mansion3_boarded_gate')
room.place('mansion3_wooden_cover1', 1608, 1680, layer='Walls', name='mansion3_wooden_cover1')
room.box('mansion3_west_wing', 1600, 1632, 16, 48, name='mansion3_west_wing')
# The shaft down to the lower study.
room.carve(416, 1680, 32, 208)
ladder(416, 1680, 2064)
room.box('mansion3_camera_change3', 400, 1664, 64, 32, name='mansion3_camera_change3')

# ---- The study (floor 1872) and the lower study (floor 2064, 144-1008).
room.carve(944, 1696, 656, 176)
room.box('mansion3_camera_change4', 1408, 1792, 16, 80, name='mansion3_camera_change4')
ledge(1120, 1824, 96)
room.carve(960, 1872, 32, 16)
ladder(960, 1872, 2064)
room.box('mansion3_camera_change5', 944, 1856, 48, 48, name='mansion3_camera_change5')
room.carve(144, 1888, 864, 176)
ledge(256, 2016, 80)
ledge(512, 1984, 96)
room.box('mansion3_camera_change17', 688, 1984, 16, 80, name='mansion3_camera_change17')
room.carve(912, 2064, 32, 64)
ladder(912, 2064, 2304)
room.box('mansion3_camera_change6', 896, 2048, 48, 48, name='mansion3_camera_change6')

# ---- The library: the pit arena (floor 2304) and, above its east end, the book-cover arena (floor 2112).
room.carve(784, 2128, 1648, 176)
room.carve(720, 2208, 64, 96)           # the nook behind the pit arena's gate
room.place('gate', 816, 2288, layer='Doors', scale=(-1, 1), name='mansion3_nook_gate')
room.carve(832, 2304, 64, 32)           # the two pits with their books
room.carve(1200, 2304, 64, 32)
for bx in (848, 880, 1216, 1248):
    room.place('mansion_burning_book', bx, 2336, layer='Monsters')
room.box('mansion3_pit_arena', 1008, 2176, 192, 128, name='mansion3_pit_arena')
room.box('mansion3_camera_change19', 1552, 2208, 16, 96, name='mansion3_camera_change19')
room.carve(1072, 1984, 432, 128)
room.carve(1472, 2112, 32, 16)
ladder(1472, 2112, 2304)
room.place('gate', 1144, 2096, layer='Doors', scale=(-1, 1), name='mansion3_cover_gate')
room.place('cerberus_appear1', 1184, 2081, facing=1, name='mansion3_hound_west')
room.place('cerberus_appear1', 1424, 2081, scale=(-1, 1), name='mansion3_hound_east')
room.place('mansion_bell', 1272, 2040, layer='Doors', name='mansion3_bell')
room.box('mansion3_book_arena', 1200, 1984, 64, 128, name='mansion3_book_arena')
# Once the covers are open, the bell's ring opens three flying books into steps up to a niche in the ceiling.
room.carve(1136, 1920, 64, 64)
ledge(1136, 1936, 64)
for bx, by in ((1232, 2072), (1196, 2028), (1160, 1984)):
    room.place('book_platform0', bx, by, layer='Monsters')
# The strongroom's door, its lock, and the gate it also lifts off the reading-room stair.
room.door('mansion3_door3_1', 2000, 2256, open=False, name='mansion3_door3_1')
room.place('mansion3_door_lock1', 2016, 2280, layer='Doors', name='mansion3_door_lock1')
room.place('mansion3_door_gate5', 2272, 2288, layer='Doors', name='mansion3_door_gate5')

# ---- The reading rooms: the lower one (floor 2112), the upper one (floor 1680) and the loft (floor 1472).
room.carve(1600, 1984, 896, 128)
room.carve(2400, 2112, 32, 16)
ladder(2400, 2112, 2304)
room.box('mansion3_camera_change8', 2384, 2080, 48, 64, name='mansion3_camera_change8')
room.carve(1616, 1504, 608, 176)
ledge(1808, 1616, 96)
room.carve(1712, 1680, 32, 304)
ladder(1712, 1680, 2112)
room.box('mansion3_camera_change9', 1696, 1664, 48, 48, name='mansion3_camera_change9')
room.carve(1968, 1360, 224, 112)
room.carve(2032, 1472, 32, 32)
ladder(2032, 1472, 1680)
room.box('mansion3_camera_change10', 2016, 1456, 48, 48, name='mansion3_camera_change10')
room.door('mansion3_door5_1', 2144, 1424, name='mansion3_door5_1')

# ---- The picture gallery (2368-3120, 1296-2656), floor 3104, with its arena between two gates.
room.carve(1296, 2752, 1360, 352)
ledge(1520, 3072, 64)
ledge(1744, 3072, 64)
ledge(1472, 3040, 48)
ledge(1632, 3040, 64)
ledge(1808, 3040, 48)
room.place('gate', 1360, 3088, layer='Doors', scale=(-1, 1), name='mansion3_gallery_gate_west')
room.place('gate', 1952, 3088, layer='Doors', name='mansion3_gallery_gate_east')
room.box('mansion3_gallery', 1664, 2976, 64, 128, name='mansion3_gallery')
room.box('mansion3_camera_change11', 2048, 3008, 16, 96, name='mansion3_camera_change11')
ledge(2224, 3056, 96)                   # steps up to the silver above the east end
ledge(2368, 3008, 96)
room.door('mansion3_door8_2', 2592, 3056, name='mansion3_door8_2')

# ---- The cellars (3120-3584, 448-1488), floor 3392, and the tunnel east to the way down.
room.carve(464, 3136, 976, 256)
ledge(640, 3328, 96)
ledge(816, 3280, 96)
room.door('mansion3_door5_2', 496, 3344, name='mansion3_door5_2')
room.place('wall_unstable', 1440, 3328, layer='Walls', scale=(1, 4), name='mansion3_tunnel_wall')
room.carve(1440, 3328, 16, 64)
room.carve(1456, 3232, 944, 160)
room.box('mansion3_camera_change12', 1472, 3232, 16, 160, name='mansion3_camera_change12')
room.door('mansion3_door_exit', 2352, 3344, name='mansion3_door_exit')

# ---- From the cellars up: the wine vault (floor 3104), the old stair, the lift head, the lift foot, the crypt.
room.carve(992, 3104, 32, 32)
ladder(992, 3104, 3392)
room.carve(704, 2960, 320, 144)
room.box('mansion3_camera_change13', 992, 3072, 32, 48, name='mansion3_camera_change13')
room.box('mansion3_camera_change14', 688, 3040, 16, 64, name='mansion3_camera_change14')
room.carve(448, 2960, 256, 144)
room.carve(560, 2592, 32, 368)
ladder(560, 2592, 3104)
room.box('mansion3_camera_change15', 544, 2576, 48, 48, name='mansion3_camera_change15')
room.carve(64, 2432, 624, 160)
ledge(272, 2528, 96)
room.carve(96, 2592, 32, 96)
ladder(96, 2592, 2848)
room.box('mansion3_camera_change16', 80, 2576, 48, 48, name='mansion3_camera_change16')
room.carve(64, 2688, 384, 160)
room.door('mansion3_elevator1_1', 384, 2800, name='mansion3_elevator1_1')
room.carve(64, 3152, 384, 144)
room.door('mansion3_elevator1_2', 384, 3248, open=False, name='mansion3_elevator1_2')
room.door('mansion3_door6_1', 128, 3248, open=False, name='mansion3_door6_1')
room.place('door_lock1', 144, 3264, layer='Doors', name='mansion3_crypt_lock')
room.carve(64, 3376, 384, 128)
room.door('mansion3_door6_2', 128, 3456, name='mansion3_door6_2')
room.door('mansion3_door1_2', 384, 3456, name='mansion3_door1_2')

# ---- Loot: five silver spots and four chests.
room.place('bonus_silver_2', 2640, 800, layer='Bonuses', name='mansion3_silver8', spot_number=8)
room.place('bonus_silver_2', 1568, 208, layer='Bonuses', name='mansion3_silver9', spot_number=9)
room.place('bonus_silver_2', 1168, 1920, layer='Bonuses', name='mansion3_silver10', spot_number=10)
room.place('bonus_silver_1', 2416, 2992, layer='Bonuses', name='mansion3_silver11', spot_number=11)
room.place('bonus_silver_1', 312, 2512, layer='Bonuses', name='mansion3_silver12', spot_number=12)
room.place('bonus_chest_item_closed', 2624, 1344, layer='Bonuses', name='mansion3_chest5', spot_number=5)
room.place('bonus_chest_item_closed', 2624, 1568, layer='Bonuses', name='mansion3_chest6', spot_number=6)
room.place('bonus_chest_item_closed', 752, 2288, layer='Bonuses', name='mansion3_chest7', spot_number=7)
room.place('bonus_chest_item_closed', 96, 480, layer='Bonuses', name='mansion3_chest8', spot_number=8)

# ---- Those who keep the floor (the arenas bring the rest). No fiend keeps it: the landing's arena waits
# until none is left anywhere on the floor.


def foe(kind, x, y, facing=1, elite=None):
    room.place(kind, x, y, layer='Monsters', scale=(facing, 1))
    if elite:
        room.place('trigger_elite_' + elite, x, y, layer='Monsters')


# The landing's cellar.
foe('cultist1', 500, 1311, -1)
foe('cultist2', 700, 1311, -1)
# The attic, its roof and the corridor under it.
foe('cultist1', 300, 479)
foe('cultist_wizard', 700, 479, -1)
foe('imp', 520, 482)
foe('cultist_wizard', 1400, 271, -1, elite='fire')
foe('imp', 1700, 274, -1)
foe('cultist1', 1400, 479, 1)
foe('imp', 1600, 482, 1)
# The great hall and its gallery.
foe('cultist1', 1100, 863)
foe('cultist1', 1300, 863, -1)
foe('cultist2', 1550, 863, -1)
foe('cultist_wizard', 1600, 687, -1)
foe('cultist1', 1900, 863, -1)
foe('cacodemon', 2000, 700, -1, elite='fire')
foe('cultist2', 2200, 863, -1)
foe('cultist3', 2250, 863, -1)
# The chapel and the strongroom.
foe('cultist3', 2450, 1343, -1, elite='fire')
foe('cultist3', 2550, 1343, -1)
foe('mutant', 2500, 1342, -1)
foe('cacodemon', 2500, 1490, -1)
foe('lich', 2450, 1566, -1)
# The west wing corridor.
foe('cultist1', 300, 1663)
foe('cultist2', 700, 1663)
foe('cultist_mage', 900, 1662, -1)
foe('cultist_wizard', 1100, 1663, -1, elite='fire')
foe('imp', 1200, 1666, -1)
# The lower study and the study's lone hound, met before any other.
foe('cheshire', 300, 1990)
foe('cheshire', 600, 1990, -1)
foe('imp', 450, 2050)
foe('cerberus', 1150, 1841, 1)
foe('cultist4', 760, 2047, 1)
foe('cultist_mage', 850, 2046, 1)
foe('cultist4', 980, 2047, -1)
# The library's east end.
foe('cultist2', 1700, 2287, -1)
foe('cheshire', 1800, 2240, -1)
foe('cultist2', 1950, 2287, -1)
foe('cheshire', 2100, 2240, -1)
foe('cerberus', 2200, 2273, -1, elite='fire')
# The reading rooms and the loft.
foe('cultist1', 1800, 2095, -1)
foe('cultist_wizard', 2200, 2095, -1, elite='armor')
foe('cultist1', 2450, 2095, -1)
foe('cultist_mage', 1900, 1662, -1)
foe('cultist3', 2100, 1663, -1)
foe('cerberus', 2150, 1649, -1)
foe('cacodemon', 2080, 1400, -1)
# The cellars, the wine vault, the old stair and the crypt.
foe('cultist1', 700, 3375)
foe('cultist4', 1000, 3375, -1)
foe('mutant', 1200, 3374, -1)
foe('cultist1', 1350, 3375, -1)
foe('cultist1', 1100, 3375, -1)
foe('cultist2', 850, 3087, -1)
foe('imp', 600, 3090, -1)
foe('imp', 900, 3090, -1)
foe('cultist2', 400, 2575)
foe('lich', 600, 2574, -1)
foe('cerberus', 280, 3265, 1, elite='armor')
foe('cultist1', 200, 3487, elite='fire')
foe('cultist1', 300, 3487, -1)
# The tunnel to the way down.
foe('cultist3', 1700, 3375, -1, elite='fire')
foe('cultist3', 1850, 3375, -1)
foe('imp', 2000, 3378, -1)
foe('cultist4', 2100, 3375, -1)
foe('cerberus', 2250, 3361, -1)

for args in ledges:
    room.ledge(*args)
for args in ladders:
    room.ladder(*args)

# ---- Each area painted and furnished as the place it is. Every chamber has its back wall, but for the attic
# (64-1008, as far as its gable wall slides) and its roof, whose own weather is drawn behind them, the balcony out in the storm, and the lancets, which
# open on it (each bay 32 px wide and 80 high, its sill at the foot).
LANCETS = [(x, 752) for x in (1168, 1440, 1728, 2000, 2288)]          # the great hall
LANCETS += [(x, 1552) for x in (176, 496, 816, 1136)]                 # the west wing corridor
LANCETS += [(x, 1072) for x in (656, 1072)]                           # the landing
LANCETS += [(2592, 1248)]                                             # the chapel
room.wall_behind(0, 0, W, H, openings=[(64, 288, 944, 208), (1024, 0, 848, 288), (2448, 720, 256, 160)] +
                 [(x, y, 32, 80) for x, y in LANCETS])
for x, y in LANCETS:
    room.prop('lancet', x + 16, y + 80, layer='Decor')
room.region(0, 0, 1952, 512, 'mansion_attic')
room.region(144, 1696, 1456, 416, 'mansion_library')     # the studies
room.region(784, 1984, 1712, 336, 'mansion_library')     # the library and the reading rooms
room.region(1616, 1360, 608, 320, 'mansion_library')
room.region(448, 2960, 1008, 640, 'mansion_cellar')      # the cellars and the wine vault
room.region(1440, 3232, 960, 176, 'mansion_cellar')
room.region(64, 2432, 640, 528, 'mansion_stairwell')     # the old stair and the lift
room.region(64, 3136, 384, 384, 'mansion_stairwell')     # the crypt
# The attic: trusses, lumber and the round window whose rain the backdrop shows.
for x in (96, 352, 608, 864):
    room.prop('truss', x, 496, layer='Decor')
room.prop('trunk', 150, 496)
room.prop('dress_form', 420, 496)
room.prop('rocking_chair', 560, 496)
room.prop('crate', 800, 496)
room.prop('cobweb', 40, 304, layer='Decor')
room.prop('lantern', 1200, 496)
room.prop('crate', 1500, 496)
room.prop('trunk', 1700, 496)
# The landing and its cellar.
for x in (320, 560, 1000, 1200):
    room.prop('portrait', x, 1120, layer='Decor')
room.prop('candelabra', 460, 1168)
for x in (400, 880, 1160, 1360):
    room.prop('torch', x, 1120, layer='Decor')
room.prop('tapestry', 780, 1152, layer='Decor')
room.prop('torch', 420, 1296, layer='Decor')
room.prop('torch', 720, 1296, layer='Decor')
room.prop('armour', 640, 1168)
room.prop('clock', 1120, 1168)
room.prop('cabinet', 300, 1328)
room.prop('vase', 600, 1328)
# The great hall: tall windows on the storm, chandeliers, and its furniture.
for x in (1080, 1600, 1880, 2160, 2400):
    room.prop('torch', x, 832, layer='Decor')
room.prop('tapestry', 1320, 864, layer='Decor')
room.prop('tapestry', 2150, 720, layer='Decor')
room.prop('chandelier', 1320, 592, layer='Decor')
room.prop('chandelier', 1880, 592, layer='Decor')
room.prop('table', 1650, 880)
room.prop('armour', 1240, 880)
room.prop('bust', 2050, 880)
room.prop('clock', 2270, 880)
room.prop('curtain', 2456, 720, layer='Decor')     # the drapes at the balcony's door, blowing in the storm
# The chapel and the strongroom.
room.prop('candelabra', 2420, 1360)
room.prop('portrait', 2500, 1310, layer='Decor')
room.prop('torch', 2336, 1312, layer='Decor')
room.prop('tapestry', 2480, 1568, layer='Decor')
room.prop('torch', 2660, 1552, layer='Decor')
room.prop('candelabra', 2600, 1360)
room.prop('cabinet', 2420, 1584)
room.prop('vase', 2560, 1584)
# The west wing corridor.
room.prop('bust', 360, 1680)
room.prop('table', 680, 1680)
room.prop('cabinet', 1000, 1680)
room.prop('vase', 1320, 1680)
# Its long run broken by sconces between the windows, two ancestors and the armour at the study stair.
for x in (120, 440, 760, 1080, 1400):
    room.prop('torch', x, 1632, layer='Decor')
room.prop('portrait', 280, 1600, layer='Decor')
room.prop('portrait', 1240, 1600, layer='Decor')
room.prop('candelabra', 600, 1680)
room.prop('clock', 920, 1680)
room.prop('armour', 1500, 1680)
# The studies.
room.prop('bookshelf', 200, 2064)
room.prop('reading_desk', 380, 2064)
room.prop('globe', 560, 2064)
room.prop('armchair', 760, 2064)
room.prop('book_pile', 980, 1872)
room.prop('ladder_shelf', 1260, 1872)
room.prop('candle', 1340, 1872)
# The library: shelves along the pits, the great book's niche, the reading rooms.
for x in (860, 1290, 1380):
    room.prop('bookshelf', x, 2304)
room.prop('book_pile', 1120, 2304)
room.prop('ladder_shelf', 1700, 2304)
room.prop('reading_desk', 1880, 2304)
room.prop('bookshelf', 2150, 2304)
room.prop('bookshelf', 1100, 2112)
room.prop('candle', 1470, 2112)
room.prop('bookshelf', 1650, 2112)
room.prop('globe', 1950, 2112)
room.prop('armchair', 2300, 2112)
room.prop('bookshelf', 1660, 1680)
room.prop('reading_desk', 1980, 1680)
room.prop('candle', 2180, 1680)
room.prop('book_pile', 2000, 1472)
room.prop('candle', 1800, 2112)
room.prop('reading_desk', 2150, 2112)
room.prop('bookshelf', 2440, 2112)
room.prop('armchair', 1770, 1680)
room.prop('book_pile', 2100, 1680)
# The picture gallery.
for x in (1380, 1530, 1680, 1830, 2150, 2300, 2450):
    room.prop('portrait', x, 2960, layer='Decor')
room.prop('bust', 2150, 3104)
room.prop('candelabra', 2300, 3104)
room.prop('vase', 2500, 3104)
room.prop('chandelier', 1660, 2752, layer='Decor')
room.prop('chandelier', 2300, 2752, layer='Decor')
room.prop('armour', 1480, 3104)
room.prop('armour', 2040, 3104)
for x in (1488, 1608, 1760, 1984, 2224, 2376, 2528):
    room.prop('torch', x, 3040, layer='Decor')
room.prop('tapestry', 2600, 3040, layer='Decor')
# The cellars, the wine vault and the tunnel.
room.prop('barrel', 560, 3392)
room.prop('sacks', 760, 3392)
room.prop('jar_shelf', 1000, 3392, layer='Decor')
room.prop('barrel', 1250, 3392)
room.prop('hanging_meat', 900, 3160, layer='Decor')
room.prop('barrel', 780, 3104)
room.prop('sacks', 930, 3104)
room.prop('barrel', 1600, 3392)
room.prop('sacks', 1900, 3392)
room.prop('barrel', 2200, 3392)
room.prop('sacks', 1520, 3392)
room.prop('jar_shelf', 1760, 3392, layer='Decor')
room.prop('table', 2060, 3392)
room.prop('hanging_meat', 1840, 3256, layer='Decor')
room.prop('hanging_meat', 2290, 3256, layer='Decor')
room.prop('stove', 1150, 3392)
room.prop('hearth', 1080, 3392)
room.prop('stove', 2320, 3392)
# The wine vault's racks and casks, and the lamps on their hooks all the way along.
room.prop('wine_rack', 870, 3104, layer='Decor')
room.prop('wine_rack', 960, 3104, layer='Decor')
room.prop('cask', 730, 3104)
room.prop('wine_rack', 880, 3392, layer='Decor')
room.prop('cask', 620, 3392)
room.prop('cask', 1320, 3392)
room.prop('cask', 2140, 3392)
room.prop('wine_rack', 1660, 3392, layer='Decor')
for x, y in ((520, 3344), (760, 3344), (1200, 3344), (1400, 3344), (800, 3064), (1580, 3344), (1860, 3344),
             (2000, 3344), (2260, 3344)):
    room.prop('oil_lamp', x, y, layer='Decor')
room.prop('cleaver_block', 1370, 3392)
# The old stair, the lift and the crypt.
room.prop('sconce', 300, 2560, layer='Decor')
room.prop('plant', 200, 2592)
room.prop('candelabra', 250, 2848)
room.prop('sconce', 200, 3250, layer='Decor')
room.prop('candelabra', 320, 3504)

# The areas the camera keeps to; the room's doors and lifts name them.
great_hall = room.area('great_hall', 960, 576, 2432, 1344)
entrance_hall = room.area('entrance_hall', 208, 896, 816, 1344)
attic = room.area('attic', 0, 0, 1952, 512)
strongroom = room.area('strongroom', 2304, 1392, 2688, 1600)
library = room.area('library', 784, 1456, 2432, 2320)
west_wing = room.area('west_wing', 32, 1456, 1616, 3320)
landing = room.area('landing', 208, 896, 1440, 1344)
cellars = room.area('cellars', 448, 3120, 1488, 3584)
reading_rooms = room.area('reading_rooms', 1600, 1344, 2192, 2320)
crypt = room.area('crypt', 64, 3312, 448, 3520)
lift_foot = room.area('lift_foot', 64, 2960, 448, 3312)
lift_head = room.area('lift_head', 64, 2400, 448, 2864)
chapel = room.area('chapel', 2304, 1152, 2688, 1376)
gallery = room.area('gallery', 1296, 2368, 2656, 3120)
room.bounds(landing)
room.dress()
