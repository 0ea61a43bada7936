"""The flooded crypt under the Burial Grounds. The hero comes down from the mausoleum into the landing, a wet
vault over a deep shaft. West lie the first hall (where the second start puts him), the chapel and the ossuary;
east, through the great nave, the torch gallery whose ghost torch, once lit, calls its spirits until it goes out
for good and opens the way to the coffin nave and the bell loft, where coffins rise around him. Below, the long
coffin floor runs east to the cultists' hall and its gate, and past it down to the deep east end and the way out.
Deep in the shaft's foot the necromancer's crypt holds a sealed orb; broken, it opens on a hell area walled off
under the crypt, where four levers light four bowls and a stone head gives up the map scroll.

Pinned by the room's logic (keep them when moving anything):
- the room 4912 x 2560; each door's area is its row's bounds, and the level's start bounds the arrival's;
- the necromancer's arena: its event at (2560, 2032), its walls found at 2432 and 2800 (48 px each way);
- the ghost torch at the torch arena's event (784, 1072), the coffin arena's event left of the bell loft's middle,
  the cultists' hall's event over 4208-4688 with its gate found 16 px right of it;
- the hell area 1776-2288 x 2224-2544, its four bowls at the points `grave5::hell_bowls` gives;
- the mid-level start's wall at (928, 368), which the fifth lever would slide;
- the waking stone of the knight beyond the arena in its east wall's own column (2800-2816), out of reach until
  the wall goes up.
"""
from mkroom import Room

W, H = 4912, 2560
room = Room('room_graveyard5', W, H, theme='grave_flooded_crypt')
room.fill(0, 0, W, H)

# ---- The areas the doors and zones keep the view to

first_hall = room.area('first_hall', 16, 0, 1280, 624)
landing = room.area('landing', 1472, 0, 2544, 672)
arrival = room.area('arrival', 1472, 256, 2544, 672)
east_nave = room.area('east_nave', 2688, 0, W, 912)
well = room.area('well', 1504, 1024, 2496, 1632)
necro_crypt = room.area('necro_crypt', 1616, 1696, 2432, 2128)
shaft = room.area('shaft', 1488, 704, 2496, 1632)
west_vault = room.area('west_vault', 512, 1232, 896, 1584)
ossuary = room.area('ossuary', 64, 1232, 752, 1456)
cultist_hall = room.area('cultist_hall', 1856, 1696, 3232, 2128)
lever_cell = room.area('lever_cell', 2480, 1120, 2960, 1392)
torch_gallery = room.area('torch_gallery', 592, 928, 976, 1168)
coffin_nave = room.area('coffin_nave', 3520, 944, 4336, 1328)
bell_loft = room.area('bell_loft', 4400, 944, 4896, 1328)
coffin_floor = room.area('coffin_floor', 2496, 1472, 4688, 1696)
chapel = room.area('chapel', 96, 816, 480, 1056)
cistern = room.area('cistern', 656, 1232, 1408, 1456)
deep_east = room.area('deep_east', 4208, 1504, 4864, 1824)
danger_cell = room.area('danger_cell', 1040, 928, 1424, 1168)
lever_stair = room.area('lever_stair', 2480, 928, 2960, 1392)
hell = room.area('hell', 1776, 2224, 2288, 2544)
room.bounds(arrival)

# ---- Carving: each chamber inside its area, its floor 32 px above the area's bottom

FIRST, LANDING, NAVE = 592, 640, 880
room.carve(32, 32, 1232, FIRST - 32)                   # the first hall
room.carve(1488, 272, 1040, LANDING - 272)             # the landing
room.carve(2704, 32, W - 2720, NAVE - 32)              # the great nave
room.carve(1504, 720, 976, 1600 - 720)                 # the shaft and the well at its foot
room.carve(1632, 1712, 1584, 2096 - 1712)              # the necromancer's crypt and the cultists' hall east of it
room.carve(2496, 944, 448, 1360 - 944)                 # the lever stair and its cell
room.carve(2512, 1488, 2160, 1664 - 1488)              # the coffin floor
room.carve(4208, 1520, 640, 1792 - 1520)               # the deep east end
room.fill(4272, 1664, 416, 1792 - 1664)                # the cultists' hall on its slab, level with the coffin floor
room.ladder(4224, 1664, 1792)                          # the hidden drop beside it, under its dark cover
room.carve(3536, 960, 784, 1296 - 960)                 # the coffin nave
room.carve(4304, 1232, 128, 64)                        # its low passage into the bell loft
room.carve(4416, 960, 464, 1296 - 960)                 # the bell loft
room.carve(112, 832, 352, 1024 - 832)                  # the chapel
room.carve(608, 944, 352, 1136 - 944)                  # the torch gallery
room.carve(1056, 944, 352, 1136 - 944)                 # the danger cell
room.carve(80, 1248, 416, 1424 - 1248)                 # the ossuary
room.carve(528, 1248, 352, 1552 - 1248)                # the west vault
room.carve(912, 1248, 480, 1424 - 1248)                # the cistern
room.carve(1792, 2240, 480, 2512 - 2240)               # the hell area, walled off all round

# The side chambers were hewn as vaults, not boxes: their roofs step in from each wall toward a flat crown, the
# courses the masons left where the barrel would have sprung. Only the roof is touched; the floors stay clear.
def stepped_roof(x, top, w, west=True, steps=((64, 16), (32, 16))):
    y = top
    for sw, sh in steps:
        if west:
            room.fill(x, y, sw, sh)
        room.fill(x + w - sw, y, sw, sh)
        y += sh


for x, top, w in ((112, 832, 352), (608, 944, 352), (1056, 944, 352), (80, 1248, 416), (528, 1248, 352),
                  (912, 1248, 480), (3536, 960, 784), (4416, 960, 464), (2496, 944, 448)):
    stepped_roof(x, top, w)
stepped_roof(4208, 1520, 640, west=False)               # the deep east end opens west on the coffin floor
room.fill(3872, 960, 96, 16)                           # the coffin nave's long roof sags at its middle rib

# The landing drops into the shaft through a well-mouth; ledges and ladders lead down and back up.
room.carve(1936, LANDING, 64, 720 - LANDING)
room.ledge(1936, LANDING, 64)                          # its grating, walked over, climbed through
room.ladder(1952, LANDING, 1600)
# The west ledges run out to the ladder, stepped off and on again from it; from the second the east ledges under
# it, and the coin at the west end of the fourth, are dropped to on the way down.
for y, x, w in ((768, 1536, 416), (864, 1968, 400), (960, 1600, 352), (1072, 2208, 224), (1184, 1536, 416),
                (1296, 2064, 256), (1408, 1568, 384), (1504, 2160, 240)):
    room.ledge(x, y, w)
# The shaft's foot steps down into the crypt through the rock under it.
room.carve(2416, 1600, 64, 1712 - 1600)
room.ladder(2432, 1584, 2096)

# The first hall: a gallery on posts and a raised apse.
room.ledge(256, 464, 192)
room.ledge(640, 400, 160)
room.fill(912, 528, 128, 64)
room.fill(1040, 560, 32, 32)                           # a step up to it from the hall's east end
room.ladder(880, 400, FIRST)
room.wall_behind(32, 32, 1232, FIRST - 32, openings=[(512, 96, 48, 96)])

# The landing: a step and the old bridge over the well-mouth.
room.fill(2384, 592, 144, 48)
room.ledge(1904, 560, 128)

# The great nave. Its roof hangs low between vaults that lift over each bay; its floor climbs two steps onto
# the old choir and down again, and where the flagstones have sunk the flood stands in long pools. Galleries
# run along its north wall, each with its own ladder up from the floor below.
NAVE_ROOF = 352
room.fill(2704, 32, W - 2720, NAVE_ROOF - 32)
VAULTS = range(2704 + 224, W - 160, 448)
for bx in VAULTS:                                        # a vault over each bay, stepped in toward its crown
    room.carve(bx - 64, 224, 224, NAVE_ROOF - 224)
    room.carve(bx - 16, 128, 128, 96)
room.fill(3168, 848, 32, 32)                           # the choir's steps
room.fill(3200, 816, 512, 64)                          # the choir, raised over the crypt below
room.fill(3712, 848, 32, 32)
POOLS = ((2784, 96), (3984, 112))                     # where the floor has sunk under the flood
for px, pw in POOLS:
    room.carve(px, NAVE, pw, 32)
    room.place('water1', px, NAVE + 4, layer='Aftereffects', scale=(pw // 16, 1))
room.fill(4448, 848, 32, 32)                           # and the east end's stair up to the apse
room.fill(4480, 816, 32, 64)
room.fill(4512, 784, 384, 96)
GALLERIES = ((2880, 720, 256, 2896, NAVE), (3264, 640, 320, 3296, 816), (3712, 560, 256, 3760, NAVE),
             (4096, 672, 320, 4384, NAVE), (4528, 560, 224, 4544, 784))
for gx, gy, gw, lx, foot in GALLERIES:
    room.ledge(gx, gy, gw)
    room.ladder(lx, gy, foot)
# The ambush's cultists come along a walkway hung just under the middle gallery's lip, over the west gallery's
# east end and the gap beside it: they stand on boards, not on air, where a shot from either gallery finds them.
room.ledge(2992, 656, 3264 - 2992)

# The necromancer's arena: low passages at its walls, a dais in its middle.
room.fill(1632, 1712, 1584, 1936 - 1712)
room.carve(1632, 1936, 784, 2096 - 1936)
# Each passage is as high as its wall, the rock over it solid but for the slot the wall slides in: let down, the
# west wall fills its passage to the floor; the east one stands in its own until the fight is won, then goes up.
room.fill(2416, 1936, 32, 2048 - 1936)
room.carve(2416, 2048, 32, 48)                         # the west passage
room.carve(2432, 2000, 16, 48)                         # the slot its wall waits in, over it
room.carve(2448, 1856, 352, 2096 - 1856)               # the arena
room.fill(2800, 1936, 32, 2048 - 1936)
room.carve(2800, 2048, 32, 48)                         # the east passage, barred until it is won
room.carve(2800, 2000, 16, 48)                         # the slot its wall rises into
room.carve(2832, 1856, 384, 2096 - 1856)               # the cultists' hall beyond
room.ledge(2528, 1968, 160)

# The coffin floor: a causeway with two steps, and the cultists' hall at its east end.
room.fill(3056, 1632, 128, 32)
room.fill(3648, 1616, 96, 48)
# The cultists' hall: a shelf over its slab, a short climb by the ladder at its west end, where its first rows
# hang in the air; the rest hang lower, over the slab, within a blow.
room.ledge(4304, 1600, 288)
room.ladder(4320, 1600, 1664)

# The coffin nave: raised tombs; the bell loft: a belfry ledge.
room.fill(3760, 1248, 128, 48)
room.fill(3728, 1264, 32, 32)                          # its plinth, a step up either side
room.fill(3888, 1264, 32, 32)
room.ledge(4016, 1168, 192)
room.ladder(4192, 1168, 1296)
room.ledge(4560, 1168, 192)
room.ladder(4736, 1168, 1296)

# The west: a ledge in the chapel, a shelf in the ossuary, steps in the west vault and cistern.
room.ledge(224, 944, 128)
room.ledge(176, 1344, 160)
room.fill(640, 1520, 96, 32)                           # a low plinth, stepped over
room.ledge(560, 1392, 128)
room.fill(1104, 1376, 80, 48)                          # clear of the third lever, which no wall may touch

# The hell area: a floor of black rock in islands over lava pools, pillars for the bowls, a ledge to the head.
HELL = 2496
room.fill(1792, HELL, 480, 2512 - HELL)                # the floor the bowls, levers and head stand on
room.carve(1872, HELL, 48, 2512 - HELL)                # and the two pits the lava fills, between the pillars
room.carve(2144, HELL, 48, 2512 - HELL)
for x in (1840, 1936, 2096, 2192):
    room.fill(x, 2448 if x in (1840, 2192) else 2400, 32, HELL - (2448 if x in (1840, 2192) else 2400))
room.ledge(1968, 2336, 128)
# The way across from the arrival to the way out, a climb of no more than a stride at a time: a step up to the first
# pillar, slabs over the pits, a foothold under the levers' ledge, and down again past the last pillar.
room.fill(1824, 2480, 16, 16)
for x in (1872, 2144):
    room.ledge(x, 2432, 48)
room.ledge(1968, 2368, 32)
room.ladder(2080, 2336, HELL)                          # and up out of the head's hollow, where the scroll falls

# Where the floors lie lowest the flood still stands over the flagstones, shin-deep: across the cistern either side
# of its step, in the west vault's well and along the dip in the coffin floor's causeway.
for x, w, feet in ((912, 192, 1424), (1200, 192, 1424), (528, 112, 1552), (736, 144, 1552), (3184, 464, 1664)):
    room.place('water1', x, feet - 14, layer='Aftereffects', scale=(w // 16, 1))

# ---- Walls that slide: the levers' and the arenas'

room.place('wall_moving', 2432, 2000, layer='Walls', scale=(1, 3))    # the arena's west wall, in its slot
room.place('wall_moving', 2800, 2048, layer='Walls', scale=(1, 3))    # the arena's east wall, barring
room.ledge(816, 384, 192)
room.place('wall_moving', 912, 336, layer='Walls', scale=(2, 3))      # the first hall's sliding gallery wall
room.place('wall_moving', 2744, 1312, layer='Walls', scale=(2, 3))    # the lever cell's sliding block
room.place('wall_moving', 1000, 1424, layer='Walls', scale=(2, 2))    # the cistern's sliding floor slab
# The second lever's shutter at the shaft's east alcove: the post at its edge rises, the stones behind it drop away.
room.ledge(2432, 1072, 48)
room.place('wall_moving', 2408, 1024, layer='Walls', scale=(1, 3))
room.place('wall_moving', 2424, 1024, layer='Walls', scale=(3, 3))
# Behind the stones the alcove runs on through the shaft's east wall into the lever stair, the one way in to it and
# its cell: a landing at the alcove's level and a ladder down to the stair's floor, and up again.
room.carve(2480, 1024, 16, 1072 - 1024)
room.ledge(2496, 1072, 48)
room.ladder(2496, 1072, 1360)                          # against the wall, clear of the door beside it
room.box('grave4_camera_alcove', 2480, 1024, 16, 1072 - 1024)
# The fourth lever's screen, hung under the lip of the nave's middle gallery; it slides east along the gallery.
room.place('wall_moving', 3544, 656, layer='Walls', scale=(1, 3))
# The sixth lever's gate, hung under the east gallery's west end; it rises through the gallery and bars it.
room.place('wall_moving', 4088, 688, layer='Walls', scale=(1, 3))

# ---- The hero, the start, the checkpoint

room.place('game_controller', 32, 32)
room.place('player_position', 1520, LANDING - 16, facing=1)
room.box('event_retreat', 1488, LANDING - 64, 48, 64, name='grave4_retreat')
room.place('grave_mid_starter2', 160, FIRST - 16)
room.box('event_retreat', 32, FIRST - 64, 48, 64, name='grave4_start_retreat')
room.place('checkpoint_inactive1', 1648, LANDING - 32, name='grave4_checkpoint', layer='Triggers')
room.place('event_mission_midpoint1', 1680, LANDING - 32, point=1)

# ---- Doors: each pair's first end, then its second

def pair(n, a, b):
    d1 = room.door(f'grave4_door{n}_1', a[0], a[1] - 48, name=f'grave4_door{n}_1')
    d2 = room.door(f'grave4_door{n}_2', b[0], b[1] - 48, name=f'grave4_door{n}_2')
    room.doors(d1, d2)

pair(1, (1568, LANDING), (96, FIRST))
pair(2, (2432, 592), (2736, NAVE))
pair(3, (1680, 1600), (2960, NAVE))
pair(4, (1600, 1408), (1680, 2096))
pair(5, (592, 1552), (3440, 816))
pair(7, (2944, 2096), (112, 1424))
pair(8, (400, 1424), (2880, 1360))
pair(9, (3920, NAVE), (640, 1136))
pair(10, (3568, 1296), (896, 1136))
pair(11, (4560, 1664), (4800, 1296))
pair(12, (3776, 1664), (160, 1024))
pair(13, (4720, 1792), (1280, 1424))   # clear of the way out beside it: Up between two doors takes either
pair(14, (960, 1424), (4352, NAVE))
pair(15, (2528, 1360), (1104, 1136))
room.door('grave4_door_exit', 4800, 1792 - 48, name='grave4_door_exit')

# ---- Camera zones

room.box('grave4_camera_change1', 2304, 1936, 16, 160, name='grave4_camera_change1')
room.box('grave4_camera_change2', 3888, 32, 16, NAVE - 32)
room.box('grave4_camera_change3', 4400, 32, 16, NAVE - 32)
room.box('grave4_camera_change5', 1504, 704, 976, 16)
room.box('grave4_camera_change6', 2960, 944, 16, 416)
room.box('grave4_camera_change7', 2496, 1136, 448, 16)
room.box('grave4_camera_change9', 3808, 1488, 16, 176)
room.box('grave4_camera_change10', 4208, 1680, 48, 16)
room.box('grave4_camera_change12', 1632, 1936, 16, 160)
room.box('grave4_camera_change13', 4360, 1232, 16, 64)
room.box('grave4_camera_change15', 2400, 1936, 16, 160)
room.box('grave4_camera_change16', 2496, 848, 448, 16)
room.place('grave1_dkgray_cover1', 4208, 1664, layer='Triggers', scale=(4, 8))

# ---- Levers

room.place('grave4_lever1', 2600, 1344, layer='Monsters')
room.place('grave4_lever2', 2432, 992, layer='Monsters')
room.place('grave4_lever3', 1200, 1408, layer='Monsters')
room.place('grave4_lever4', 3600, 704, layer='Monsters')
room.place('grave4_lever5', 912, 400, layer='Monsters')
room.place('grave4_lever6', 4112, 656, layer='Monsters')

# ---- The fights

room.box('grave4_wall_cultists', 3264, 656, 320, 144)                        # under the nave's gallery
room.box('grave4_necromancer_spirits', 2560, 1856, 16, 2096 - 1856)
room.box('grave4_rising_coffins', 4560, 960, 48, 1296 - 960)
room.place('ghost_torch', 784, 1096, name='grave4_arena_torch')
room.box('grave4_torch_arena', 784, 1072, 16, 64)
room.box('grave4_cult_hall', 4208, 1584, 480, 80)         # its top row at the shelf, its lowest on the slab
room.place('gate', 4688, 1648, layer='Doors', name='grave4_gate')
room.place('ghost_torch', 1296, 1096, name='grave4_torch')

# ---- Finds under bone piles, silver and the chest

for i, (x, y) in enumerate(((352, 1424), (3024, NAVE), (1232, 1136))):
    room.place('breakable_bone', x, y, layer='Breakables', scale=(2, 2))
    room.box(f'grave4_event{11 + i}', x - 8, y - 16, 16, 16)
room.place('bonus_chest_silver_closed', 704, 1136, layer='Bonuses', name='grave4_silver16', spot_number=16)
room.place('bonus_chest_silver_closed', 2192, 1072, layer='Bonuses', name='grave4_silver17', spot_number=17)
room.place('bonus_chest_silver_closed', 4640, 560, layer='Bonuses', name='grave4_silver18', spot_number=18)
room.place('bonus_chest_silver_closed', 2928, 1360, layer='Bonuses', name='grave4_silver19', spot_number=19)
room.place('bonus_chest_silver_closed', 432, 1024, layer='Bonuses', name='grave4_silver20', spot_number=20)
room.place('bonus_chest_item_closed', 3136, 2096, layer='Bonuses', name='grave4_chest7', spot_number=7)

# ---- The sealed orb, and the hell area under the crypt

room.place('hell_portal_pearl', 3104, 2096 - 21, layer='Breakables', name='grave4_orb')
room.place('hell_portal_beacon', 1824, HELL - 16, layer='Triggers', scale=(2, 2), name='grave4_hell_beacon')
for x, y in ((1856, 2448), (1952, 2400), (2112, 2400), (2208, 2448)):
    room.place('hell_portal_fire', x, y, layer='Bonuses')
    room.prop('brazier', x, y + 2, theme='grave_depths')
for i, (x, y) in enumerate(((1808, HELL - 24), (1984, 2336 - 8), (2080, 2336 - 8), (2256, HELL - 24))):
    room.place('hell_portal_lever', x, y, layer='Monsters', name=f'grave4_hell_lever{i + 1}')
room.place('hell_portal_head', 2000, HELL - 56, layer='Bonuses', name='grave4_hell_head')
room.place('hell_portal_door2', 2232, HELL - 48, layer='Doors')
for x, w in ((1872, 3), (2144, 3)):
    room.place('hell_lava2', x, HELL, layer='Bonuses', scale=(w, 1))   # brimming to the pit's lip

# ---- Monsters met on the way

# The crypt's dead and their keepers, spread along every floor but the arenas', clear of the doors and of the
# places where the hero starts or comes back: what the fights do not bring, the level holds here.
# One in four is an elite of the crypt's own sorts, armoured or phantom.
KINDS = (('vampire', 'armor'), ('zombie', None), ('zombie', 'phantom'), ('vampire', None), ('death_knight', None),
         ('vampire', None), ('cultist2', None), ('death_knight', None))
FLOORS = [(480, 880, FIRST), (1120, 1248, FIRST), (1900, 2360, LANDING), (2900, 3140, NAVE), (3216, 3700, 816), (3760, 3968, NAVE), (4112, 4440, NAVE),
          (1540, 2460, 1600), (1660, 2280, 2096), (2850, 3060, 2096), (2620, 2720, 1360), (2560, 3040, 1664),
          (3070, 3170, 1632), (3200, 3620, 1664), (3760, 4180, 1664), (4700, 4760, 1792), (3580, 3740, 1296), (3900, 4300, 1296),
          (140, 440, 1024), (1100, 1380, 1136), (120, 470, 1424), (560, 860, 1552), (940, 1080, 1424),
          (1220, 1370, 1424),
          # and along the nave's galleries and the shaft's ledges
          (2900, 3120, 720), (3280, 3560, 640), (3730, 3950, 560), (4110, 4400, 672), (4560, 4860, 784), (4570, 4730, 560), (1550, 1760, 768),
          (1610, 1780, 960), (1550, 1780, 1184), (1580, 1790, 1408), (2140, 2350, 864), (2220, 2420, 1072),
          (2080, 2300, 1296), (2170, 2380, 1504)]
SPACING = 52
KNIGHT_FLOORS = (2096, 1792)
ARENA_EAST_WALL = 2800                  # the barred passage into the hall beyond the necromancer's arena


def knight_statue(x, facing):
    """A knight asleep as a statue on the low floor, and the stone in the floor that wakes it. He digs out beside the
    hero who treads on it and walks after him from there; the ones in the hall beyond the arena wake only from its
    east passage, which the hero can stand in only once the arena is won and its bar has gone up. They stand a few
    strides apart: armoured, each would hold his shield over the next, and the crypt's six would stand as one wall."""
    statue = room.stand('death_knight_inactive', x, 2096, layer='Monsters', facing=facing)
    step = ARENA_EAST_WALL if x > ARENA_EAST_WALL else x - 128
    room.box('bone_spawner', step, 2096 - 32, 16, 32, name=f'grave4_knight_step{len(knights) + 1}')
    knights.append(statue)


knights = []
doors_at = [(d.box[0], d.box[3]) for d in room.instances if d.cls.startswith('grave4_door')]
k = 0
for left, right, feet in FLOORS:
    for x in range(left, right + 1, SPACING):
        # nothing waits within a stride of a door on its own floor, where the hero comes out of it
        if any(abs(x - dx - 16) < (96 if abs(dy - feet) < 8 else 48) for dx, dy in doors_at):
            continue
        if room.solid_at(x, feet - 16) or room.solid_at(x + 15, feet - 16):
            continue                            # a step or a tomb stands there
        kind, elite = KINDS[k % len(KINDS)]
        # A knight lurches on toward the hero through rock and over edges alike, at his own height: he keeps to
        # the long low halls, the crypt and the deep east end, where no other chamber lies level with him, and
        # never to a gallery's boards; elsewhere the drowned dead stand in his place. Not the coffin floor: the
        # cultists' hall lies level with it, and its knights would lurch in and stand guard in the hall's fight.
        if kind == 'death_knight' and (not room.solid_at(x, feet) or feet not in KNIGHT_FLOORS):
            kind, elite = 'zombie', 'phantom' if k % 3 else None
        elif kind == 'death_knight' and feet == 2096:
            # An awake knight set down here would walk after the hero from the moment the crypt opens, wherever
            # he is, into the rock at the hall's end; here they wait as statues. The one beyond the arena stands
            # by its barred passage, where he can be woken only once the arena is won.
            knight_statue(x if x < ARENA_EAST_WALL else ARENA_EAST_WALL + 128, -1 if k % 2 else 1)
            k += 1
            continue
        elif kind == 'death_knight':
            elite = 'armor'                     # the low halls' knights wear their armour
        if feet in (FIRST, LANDING):            # where the hero comes in, the plain dead first
            kind, elite = 'zombie', None
        elif kind == 'vampire' and 2880 <= left and right <= 3160 and feet in (NAVE, 720):
            # nor do vampires keep the nave's west aisle and the gallery over it, under the low roof, where the
            # flocks they throw would swarm the hero in the narrow bay he first comes into from the landing
            kind, elite = 'zombie', 'phantom'
        if elite == 'armor' and feet == 2096:
            elite = 'stone'                     # no armour among the statues' crypt: it would shield them all
        foe = room.stand(kind, x, feet, layer='Monsters', facing=-1 if k % 2 else 1)
        if elite:
            room.place('trigger_elite_' + elite, x, foe.y, layer='Monsters')
        k += 1

# The knights the coffin floor cannot keep wait in the low hall under it instead, in its west half: one woken
# there and followed by the hero into the necromancer's arena would walk in through its let-down wall.
for x in (1920, 1980, 2040, 2090):
    knight_statue(x, -1 if x % 3 else 1)

# ---- Dressing

room.dress()
room.region(32, 816, 448, 240, 'grave_chapel')
room.region(64, 1232, 448, 224, 'grave_ossuary')
room.region(2688, 0, W - 2688, 912, 'grave_catacombs')
room.region(1616, 1696, 1616, 432, 'grave_catacombs')
room.region(1776, 2224, 512, 336, 'grave_depths')
BAYS = {(608, 944): (48, (48, 256)), (1056, 944): (48, (48, 256)), (528, 1248): (48, (48, 160)),
        (912, 1248): (48, (96, 336)), (2496, 944): (288, (48, 320)), (4208, 1520): (160, (528,))}
for x, y, w, h in ((1488, 272, 1040, 368), (2704, 32, W - 2720, NAVE - 32), (1504, 720, 976, 880),
                   (1632, 1936, 1584, 160), (2496, 944, 448, 416), (2512, 1488, 2160, 176), (4208, 1520, 640, 272),
                   (3536, 960, 784, 336), (4416, 960, 464, 336), (112, 832, 352, 192), (608, 944, 352, 192),
                   (1056, 944, 352, 192), (80, 1248, 416, 176), (528, 1248, 352, 304), (912, 1248, 480, 176)):
    # The west vaults keep the burial bays their families cut high in the walls, one by either roof step.
    dy, dxs = BAYS.get((x, y), (0, ()))
    bays = [(x + dx, y + dy, 48, 64) for dx in dxs]
    room.vault(x, y, w, h, openings=bays)

for x, y in ((1600, LANDING), (2300, LANDING), (1700, 1600), (2200, 1600), (2600, 1664), (3300, 1664),
             (4000, 1664), (4400, 1664), (700, 1552), (1000, 1424), (3800, 1296), (4700, 1296)):
    room.prop('drowned_coffin', x, y)
for x, y in ((1750, LANDING), (2050, LANDING), (3900, 1664), (1300, 1424), (800, 1136)):
    room.prop('broken_pillar', x, y)
for x, y in ((1520, 320), (2400, 320), (1560, 760), (2440, 1100), (2900, 1520), (3600, 1520), (4300, 1540)):
    room.prop('lantern', x, y, layer='Decor')
for x, y in ((1600, 272), (2000, 272), (2300, 272), (1700, 720), (2300, 720), (3100, 1488), (4000, 1488)):
    room.prop('slime', x, y, layer='Decor')
for x in (240, 620, 1180):                              # the first hall, flooded to the ankles
    room.prop('drowned_coffin', x, FIRST)
for x in (400, 760, 1100):
    room.prop('broken_pillar', x, FIRST if x != 1100 else 528)
for x in (200, 560, 1000):
    room.prop('lantern', x, 400, layer='Decor')
for x in (300, 700, 1150):
    room.prop('slime', x, 32, layer='Decor')
room.prop('waterline', 640, FIRST - 8, layer='Decor')
# Along every floor, the wreckage of the flood and the lamps that still burn, in each chamber's own theme.
LIGHTS = {'grave_flooded_crypt': 'lantern', 'grave_catacombs': 'torch', 'grave_ossuary': 'skull_candle',
          'grave_chapel': 'candelabrum', 'grave_depths': 'brazier'}
WRECKS = {'grave_flooded_crypt': ('drowned_coffin', 'broken_pillar'), 'grave_catacombs': ('sarcophagus', None),
          'grave_ossuary': ('skull_pile', 'bone_column'), 'grave_chapel': ('pew', 'pillar'),
          'grave_depths': ('stalagmite', 'rune_stone')}
for n, (left, right, feet) in enumerate(f for f in FLOORS if room.solid_at(f[0], f[2])):
    for i, x in enumerate(range(left + 40, right, 176)):
        theme = room.theme_at(x, feet - 1).name
        wreck = WRECKS.get(theme, (None, None))[(i + n) % 2]
        if wreck:
            room.prop(wreck, x, feet)
        light = LIGHTS.get(theme)
        if light and i % 2 == 0 and light != 'brazier':
            if theme in ('grave_flooded_crypt', 'grave_catacombs'):
                room.prop(light, x + 88, feet - 72, layer='Decor')
            else:
                room.prop(light, x + 88, feet)
room.prop('altar', 300, 1024)
room.prop('pew', 180, 1024)
room.prop('skull_pile', 250, 1424)
room.prop('bone_column', 450, 1424)
room.prop('sarcophagus', 2848, NAVE)
room.prop('sarcophagus', 2650, 2096)
room.prop('torch', 2600, 1900, layer='Decor')
room.prop('torch', 3000, 1900, layer='Decor')
room.prop('rune_stone', 2076, HELL)
room.prop('chained_bones', 2150, 2300, layer='Decor')
# The hell area's far cavern, in front of the fire that fills it: spires black against the glow, the roof's strata
# hanging over them, chains down from the roof and heat shimmering over the two pits.
for i, x in enumerate((1836, 1930, 2040, 2152, 2240)):
    room.prop('spires', x, HELL, frame=(i * 2) % 3, flip=i % 2 == 1, layer='Decor')
for i, x in enumerate((1848, 1960, 2072, 2184, 2256)):
    room.prop('strata', x, 2240, frame=i % 3, flip=i % 2 == 0, layer='Decor')
for x, frame in ((1904, 1), (2000, 0), (2232, 0)):
    room.prop('hell_chains', x, 2240, frame=frame, layer='Decor')
for x in (1896, 2168):
    room.prop('heat', x, HELL, layer='Decor')

# ---- The halls' bays: no wall runs one pattern from end to end

# The flooded halls are parted into bays by stretches of the old burial walls, the catacombs' niches cut
# up to the roof from a footing of the crypt's slate; between them the slate sweats and the flood's stain
# runs along the foot of the wall.
def clear(x, feet, reach=28):
    """Whether a pillar at x on this floor stands clear of the doors, chests, levers and marks there and of
    the props already standing on it."""
    for i in room.instances:
        if i.layer == 'Monsters' and 'lever' not in i.cls:
            continue
        if abs(i.x - x) < reach + 16 and feet - 96 <= i.y <= feet + 8:
            return False
    return not any(p['layer'] == 'Props' and p['y'] == feet and abs(p['x'] - x) < reach for p in room.sprites)


HALLS = ((32, 32, 1232, FIRST, 176), (1488, 272, 1040, LANDING, 272), (2512, 1488, 2160, 1664, 176),
         (3536, 960, 784, 1296, 176), (1504, 720, 976, 1600, 176), (608, 944, 352, 1136, 176),
         (1056, 944, 352, 1136, 176), (528, 1248, 352, 1552, 256), (912, 1248, 480, 1424, 400),
         (2496, 944, 448, 1360, 176))
for x, top, w, feet, first in HALLS:
    for bx in range(x + first, x + w - 96, 416):
        room.region(bx, top, 80, feet - top - 48, 'grave_catacombs')     # the wet slate's footing left below
        room.prop('niches', bx + 40, feet, layer='Decor', theme='grave_catacombs')
        room.prop('skull_niche', bx + 40, feet - 88, layer='Decor', theme='grave_catacombs')
        for px in (bx - 8, bx + 88):
            if clear(px, feet):
                room.prop('broken_pillar', px, feet, theme='grave_flooded_crypt')
    for sx in range(x + 48, x + w - 48, 192):
        room.prop('waterline', sx + 48, feet - 4, layer='Decor', theme='grave_flooded_crypt')
    for lx in range(x + 384, x + w - 64, 416):
        room.prop('lantern', lx, feet - 64, layer='Decor', theme='grave_flooded_crypt')
    for k, wx in enumerate(range(x + first + 304, x + w - 64, 416)):   # and midway between, the roof seeps
        room.prop('seep', wx, top, frame=k % 2, flip=k % 2 == 1, layer='Decor', theme='grave_flooded_crypt')

# The great nave: bays of stacked bones between the niche walls, a torch at every bay and a bone chandelier
# under the roof over each, so the long hall reads from end to end.
def ground(x, above=NAVE - 8):
    """The nave's floor under x: the choir, the apse, a pool's bed or the flagstones, never a gallery."""
    y = above
    while not room.solid_at(x, y):
        y += 16
    return y // 16 * 16


for bx in VAULTS:
    feet = ground(bx + 48)
    room.region(bx, 128, 96, feet - 128, 'grave_ossuary')
    room.prop('bone_column', bx + 48, feet, layer='Decor', theme='grave_ossuary')
    room.prop('chandelier', bx + 48, 128, layer='Decor', theme='grave_ossuary')
    room.prop('torch', bx - 32, ground(bx - 32) - 80, layer='Decor', theme='grave_catacombs')
    room.prop('torch', bx + 128, ground(bx + 128) - 80, layer='Decor', theme='grave_catacombs')
for bx in VAULTS:
    for cx in (bx - 56, bx + 136):
        room.prop('cobweb', cx, 224, layer='Decor', theme='grave_catacombs')
# The bell loft keeps a chapel's masonry round its belfry ledge.
room.region(4416, 960, 464, 1296 - 960, 'grave_chapel')
room.prop('lancet', 4648, 1120, layer='Decor', theme='grave_chapel')
for lx in (4480, 4816):
    room.prop('lancet', lx, 1248, layer='Decor', theme='grave_chapel')
for px in (4432, 4864):
    room.prop('pillar', px, 1296, theme='grave_chapel')
room.prop('candelabrum', 4672, 1296, theme='grave_chapel')
