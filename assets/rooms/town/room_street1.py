"""The drowned town's first streets: one large room of many heights, its parts joined by the doors of the houses.

The hero starts on the high street at the west end, goes through the corner house down to the long main street,
where a first ambush opens the cellar door into the mage yard. Past the mage arena a hole drops into the flooded
underpass; from it a ladder climbs to the tannery yard, whose door leads up onto the rooftops. The rooftops' far
door comes down into the chapel of the heretic altar, where the worship is fought; beyond it the street goes down
to the flood and on into the next part of the town. Off the way: the sewers under the high street (doors 4 and 5),
the two-storey house with the ice gate and the ladder (doors 6 and 7), the lofts over the mage yard, the chandler's
attic (door 13), the back room of the tannery (door 11, its own ambush) and the bell tower's stair back to the start
(door 12).

Bounds the code relies on (room pixels):
- every area below is the view of a door's row, and the camera zones write the sides between them;
- the street ambush's box ends at (2592, 1008): its area, 384 x 216 up and left of that corner, holds its sleeping markers;
- the back-room ambush's box spans the tannery's back room 4896-5280 over its floor 1824, the gate between it and the yard at
  4904 inside it;
- the mage arena's box at x 2464 (x_mid 2528) over the mage yard's floor 1872: its gates at 2360 (x - 128 .. - 64) and
  2720 (x + 240 .. + 304), the temporary wall at 2288, the mages between 2378 and 2678;
- the worship's box at x 6416 (x_mid 6448) over the chapel floor 1600: ledges at 1536 (the mutants, +-96) and 1488
  (the upper holes, +-128), the lower holes +-160 on the floor, the gates at 6256 and 6648, the altar at 6448;
- the view of the altar arena holds nothing that can live out of the hero's reach."""
from mkroom import Room

W, H = 6992, 2112
room = Room('room_street1', W, H, theme='town_street')

# ---- areas: the views the doors and zones keep to -------------------------------------------------------------
high_street = room.area('high_street', 0, 288, 896, 560)
high_street_wide = room.area('high_street_wide', 0, 288, 1472, 560)
corner_house = room.area('corner_house', 3888, 1232, 4272, 1472)
main_street = room.area('main_street', 0, 704, 6832, 1024)
cellar = room.area('cellar', 1056, 1568, 1440, 1792)
sewer_west = room.area('sewer_west', 16, 1392, 640, 1984)
mage_yard = room.area('mage_yard', 1984, 1664, 2752, 1888)
rooftops = room.area('rooftops', 1856, 0, 5760, 560)
tannery = room.area('tannery', 4192, 1600, 4880, 2112)
back_room = room.area('back_room', 4880, 1600, 5280, 2112)
chapel = room.area('chapel', 6240, 1328, 6656, 1616)
chapel_street = room.area('chapel_street', 5840, 1312, 6992, 1616)
bell_tower = room.area('bell_tower', 5392, 1632, 5808, 2112)
attic = room.area('attic', 5872, 1072, 6256, 1296)
house_west = room.area('house_west', 4336, 1040, 4944, 1568)
house_gate = room.area('house_gate', 4336, 1040, 4976, 1568)
# What the arenas open their views to once they are won.
mage_yard_open = room.area('mage_yard_open', 1984, 1664, 3152, 1888)
tannery_open = room.area('tannery_open', 4192, 1600, 5280, 2112)
chapel_open = room.area('chapel_open', 5840, 1328, 6992, 1616)
# Not a door's view: how far up the camera is drawn while the worship is watched.
altar_watch = room.area('altar_watch', 6240, 1328, 6656, 1552)
room.bounds(high_street)

# ---- the backdrop: the sky and the town beyond, one for the upper streets and one for the main street -----------
room.place('streets_bg_parallax1', 0, 336, layer='Parallax', name='street1_bg_high')
room.place('streets_bg_parallax1', 0, 800, layer='Parallax', name='street1_bg_main')

room.fill(0, 0, W, H)


def block(x, top, w, floor):
    """A raised block on a street whose floor is `floor`, with a step up either side where it stands higher than a
    jump's easy rise."""
    room.fill(x, top, w, floor - top)
    level, k = top, 0
    while floor - level > 48:
        level, k = min(level + 48, floor - 16), k + 1
        room.fill(x - 32 * k, level, 32, floor - level)
        room.fill(x + w + 32 * (k - 1), level, 32, floor - level)


def windows(x0, x1, sills, every=56):
    """The windows of the storeys that a block of rock stands for, drawn over it (where nothing walks): lit, dark
    and boarded by turns, each row set half a bay along from the one under it."""
    for row, sill in enumerate(sills):
        for k, x in enumerate(range(x0 + (every // 2) * (row % 2), x1 - 13, every)):
            room.prop('window', x + 14, sill, frame=(k + row) % 3, layer='Foreground')


def terrace(xs, top_at=None):
    """House fronts along a street, each standing on the floor under its x: brick and timber by turns, two looks
    each, so that no two neighbours are alike."""
    for i, x in enumerate(xs):
        kind = ('brick_house', 'timber_house')[i % 2]
        room.prop(kind, x, room.floor_below(x, top_at), frame=(i // 2) % 2, layer='Decor')

# ---- the high street (the start) -------------------------------------------------------------------------------------
HIGH = 544
room.carve(16, 288, 1456, HIGH - 288)
room.fill(432, 496, 256, 48)                    # the terrace before the corner house, with steps either side
room.fill(400, 528, 32, 16)
room.fill(688, 528, 32, 16)
room.fill(1104, 512, 128, 32)                   # the bell tower's plinth
room.ledge(288, 448, 96)                        # the pawnshop's balcony, with the first silver
room.ledge(960, 448, 96)
terrace((112, 256, 560, 800, 1024, 1168, 1360), 300)
room.place('game_controller', 32, 304, layer='Players')
room.place('player_position', 64, HIGH - 16, facing=1)
room.box('event_retreat', 16, HIGH - 64, 80, 64, name='street1_retreat')  # the way home, where the run comes in
room.place('checkpoint_inactive1', 112, HIGH - 32)
room.door('street1_door3_1', 240, HIGH - 48, name='street1_door3_1')
door3_3 = room.door('street1_door3_3', 560, 448, name='street1_door3_3')
room.door('street1_door1_1', 800, HIGH - 48, name='street1_door1_1')
room.door('street1_door12_2', 1024, HIGH - 48, name='street1_door12_2')
room.door('street1_door13_1', 1360, HIGH - 48, name='street1_door13_1')
room.box('street1_camera_change18', 880, 288, 16, HIGH - 288, name='street1_camera_change18')
room.place('bonus_silver_2', 336, 432, layer='Bonuses', name='street1_silver1', spot_number=1)
for kind, x, y in (('street_lamp', 176, HIGH), ('street_lamp', 660, 496), ('puddle', 360, HIGH), ('bins', 470, 496),
                   ('crates', 920, HIGH), ('street_lamp', 1080, 512), ('fence', 1270, HIGH), ('dead_tree', 1440, HIGH),
                   ('puddle', 760, HIGH)):
    room.prop(kind, x, y)
room.prop('shop_sign', 330, 400, layer='Decor')
room.prop('shop_sign', 1230, 420, frame=2, layer='Decor')
room.prop('awning', 900, 470, layer='Decor')

# ---- the corner house: two storeys, the stair doors to the high street and the door down to the main street -----
HOUSE = 1456
room.carve(3904, 1248, 352, HOUSE - 1248)
room.ledge(3904, 1360, 144)
room.ledge(4112, 1360, 144)
room.ladder(4064, 1360, HOUSE)
room.region(3888, 1232, 384, 240, 'town_house')
room.wall_behind(3904, 1248, 352, HOUSE - 1248)
room.carve(3904, 1472, 352, 96)                # the cellar under the trapdoor
room.carve(4160, HOUSE, 32, 16)
room.ladder(4160, HOUSE, 1568)
room.box('street1_camera_change19', 4160, HOUSE, 32, 16, name='street1_camera_change19')
room.prop('cask', 3960, 1568, theme='mansion_cellar')
room.prop('wine_rack', 4060, 1568, theme='mansion_cellar')
room.door('street1_door1_2', 3920, HOUSE - 48, name='street1_door1_2')
room.door('street1_door2_2', 4208, HOUSE - 48, name='street1_door2_2')
room.door('street1_door3_2', 3920, 1312, name='street1_door3_2')
room.doors(door3_3, room.door('street1_door3_4', 4208, 1312, name='street1_door3_4'))
room.place('bonus_silver_1', 4160, 1344, layer='Bonuses', name='street1_silver2', spot_number=2)
room.prop('clock', 4000, HOUSE, theme='mansion_hall')
room.prop('cabinet', 4140, HOUSE, theme='mansion_hall')
room.prop('portrait', 4100, 1300, layer='Decor', theme='mansion_hall')
room.prop('chandelier', 4080, 1248, theme='mansion_hall')
room.prop('hearth', 4000, 1360, layer='Decor')            # the house's own, on its landing

# ---- the main street ---------------------------------------------------------------------------------------------------
MAIN = 1008
room.carve(16, 704, 6816, MAIN - 704)
# The street climbs and falls along its length: the old town's terraces and the raised pavements of its squares.
for x, y, w in ((416, 960, 288), (1200, 960, 320), (2048, 976, 96), (3040, 960, 384), (3648, 944, 432),
                (4560, 944, 160), (4800, 960, 480), (5440, 960, 256), (5760, 944, 352), (6240, 976, 320)):
    block(x, y, w, MAIN)
for x, y, w in ((1280, 912, 96), (3120, 896, 128), (3520, 928, 96), (5520, 896, 96), (6368, 912, 112)):
    room.ledge(x, y, w)
MAIN_HOUSES = (176, 320, 560, 704, 896, 1280, 1440, 1700, 1840, 2240, 2400, 2560, 2880, 3120, 3300, 3560, 3800, 3960,
               4200, 4460, 4640, 4900, 5100, 5300, 5500, 5660, 5900, 6060, 6300, 6460, 6700)
terrace(MAIN_HOUSES, 720)
room.door('street1_door2_1', 160, MAIN - 48, name='street1_door2_1')
room.door('street1_door5_1', 880, MAIN - 48, name='street1_door5_1')
room.door('street1_door4_1', 1824, MAIN - 48, name='street1_door4_1')
room.door('street1_door8_1', 2624, MAIN - 48, name='street1_door8_1', open=False)
room.door('street1_door6_1', 4448, MAIN - 48, name='street1_door6_1')
room.door('street1_door7_1', 4640, 944 - 48, name='street1_door7_1')
room.box('street1_street_ambush', 2208, MAIN - 64, 384, 64, name='street1_street_ambush')
room.place('bonus_silver_2', 6760, MAIN - 16, layer='Bonuses', name='street1_silver4', spot_number=4)
for x in (420, 1100, 1620, 2760, 3700, 4300, 5000, 5800, 6600):
    room.prop('street_lamp', x, room.floor_below(x, 720))
for kind, x in (('crates', 640), ('puddle', 780), ('bins', 1560), ('fence', 2000), ('puddle', 2300), ('crates', 2980),
                ('flood_line', 3450), ('bins', 3880), ('puddle', 4150), ('crates', 4980), ('dead_tree', 5360),
                ('fence', 5760), ('puddle', 6150), ('bins', 6560), ('dead_tree', 6800)):
    room.prop(kind, x, room.floor_below(x, 720))
for kind, x, y, frame in (('shop_sign', 760, 880, 1), ('shop_sign', 2460, 880, 3), ('awning', 3200, 940, 0),
                          ('fire_escape', 4050, 1000, 0), ('shop_sign', 5200, 880, 0), ('balcony', 6000, 900, 0),
                          ('awning', 1900, 955, 0), ('shop_sign', 4700, 860, 2)):
    room.prop(kind, x, y, frame=frame, layer='Decor')

# ---- the sewers under the high street: the west hall, its foot, the shaft, the upper hall and the cellar --------
SEWER = 1968
room.carve(32, 1552, 608, SEWER - 1552)         # the west hall, under the upper hall's west end
room.fill(32, 1632, 320, 32)                    # the shelf the door from the street comes out on
room.carve(32, 1808, 1008, SEWER - 1808)        # the hall's foot, running on under the shaft
room.carve(656, 1552, 384, 256)                 # the shaft
room.carve(176, 1312, 1248, 224)                # the upper hall
room.carve(800, 1536, 48, 16)                   # the grating from the upper hall into the shaft
room.carve(1072, 1584, 352, 192)                # the cellar
room.carve(1296, 1536, 48, 48)                  # the manhole from the upper hall into the cellar
room.ladder(1312, 1536, 1776)
for k, y in enumerate(range(1920, 1551, -48)):  # the shaft's catwalks, a jump apart
    room.ledge(672 if k % 2 == 0 else 880, y, 144)
room.ledge(800, 1536, 48)
for k, y in enumerate(range(1920, 1615, -48)):  # the west hall's shelves down from the door
    room.ledge(368 if k % 2 == 0 else 496, y, 128)
room.region(16, 1296, 1424, 688, 'town_sewer')
room.wall_behind(32, 1312, 1392, SEWER - 1312)           # the sewers' own brick far wall
room.door('street1_door5_2', 64, 1584, name='street1_door5_2')
room.door('street1_door4_2', 1104, 1728, name='street1_door4_2')
room.box('street1_camera_change1', 32, 1776, 608, 16, name='street1_camera_change1')
room.box('street1_camera_change2', 656, 1776, 384, 16, name='street1_camera_change2')
room.box('street1_camera_change3', 800, 1536, 48, 16, name='street1_camera_change3')
room.box('street1_camera_change4', 1296, 1552, 48, 16, name='street1_camera_change4')
room.place('bonus_chest_item_closed', 1392, 1760, layer='Bonuses', name='street1_chest1', spot_number=1)
room.place('bonus_silver_1', 96, SEWER - 16, layer='Bonuses', name='street1_silver3', spot_number=3)
for kind, x, y in (('cage_lamp', 200, 1560), ('pipes', 500, 1600), ('rib', 300, SEWER), ('sludge', 900, SEWER),
                   ('cage_lamp', 960, 1820), ('grate', 500, 1840), ('rib', 420, 1536), ('cage_lamp', 700, 1330),
                   ('valve', 1100, 1450), ('outflow', 1200, 1400), ('cage_lamp', 1240, 1600), ('slime', 1180, 1584),
                   ('rib', 800, SEWER), ('light_shaft', 820, 1312), ('pipes', 250, 1350)):
    room.prop(kind, x, y, layer='Decor' if kind in ('rib', 'pipes', 'valve', 'outflow', 'grate') else 'Props')

# ---- the mage yard under the main street, its lofts and the drop into the underpass -----------------------------
YARD = 1872
room.carve(2000, 1680, 1152, YARD - 1680)
room.carve(2096, 1648, 32, 32)                  # the hatch up into the lofts
room.ladder(2096, 1648, YARD)
room.carve(2000, 1440, 1216, 208)               # the lower loft
room.carve(2464, 1216, 688, 208)                # the upper loft over it
room.carve(3104, 1424, 48, 16)
room.ladder(3120, 1424, 1648)
room.carve(3216, 1216, 608, 432)                # the grain store at the lofts' east end
for k, y in enumerate(range(1600, 1263, -48)):
    room.ledge(3264 if k % 2 == 0 else 3488, y, 192)
room.ledge(2560, 1600, 128)
room.ledge(2800, 1376, 128)
room.carve(2944, YARD, 64, 32)                  # the broken floor down into the underpass
room.region(1984, 1200, 1856, 688, 'town_house')     # the mage yard's lofts, a town warehouse's boards and plaster
room.wall_behind(2000, 1216, 1824, 656)
room.door('street1_door8_2', 2032, YARD - 48, name='street1_door8_2')
room.box('street1_mage_arena', 2464, YARD - 64, 64, 64, name='street1_mage_arena')
room.place('gate', 2360, YARD - 16, layer='Walls', name='street1_gate_mages_l', scale=(-1, 1))
room.place('gate', 2720, YARD - 16, layer='Walls', name='street1_gate_mages_r')
room.fill(2336, 1680, 32, YARD - 96 - 1680)      # the arches the gates shut: no way over a shut gate
room.fill(2720, 1680, 16, YARD - 96 - 1680)
room.box('street1_camera_change5', 2096, 1656, 32, 16, name='street1_camera_change5')
room.box('street1_camera_change6', 2432, 1440, 16, 208, name='street1_camera_change6')
room.box('street1_camera_change7', 3200, 1440, 16, 208, name='street1_camera_change7')
room.box('street1_camera_change8', 3104, 1424, 48, 16, name='street1_camera_change8')
room.box('street1_camera_change9', 2928, 1680, 16, 416, name='street1_camera_change9')
room.box('street1_camera_change10', 2944, YARD, 64, 16, name='street1_camera_change10')
room.place('bonus_chest_item_closed', 3360, 1264, layer='Bonuses', name='street1_chest2', spot_number=2)
room.place('bonus_silver_1', 2520, 1408, layer='Bonuses', name='street1_silver5', spot_number=5)
for theme, kind, x, y, layer in (
        ('town_street', 'crates', 2200, YARD, 'Props'), ('town_house', 'dresser', 2620, YARD, 'Decor'),
        ('town_sewer', 'cage_lamp', 2300, 1740, 'Decor'), ('town_sewer', 'cage_lamp', 2650, 1740, 'Decor'),
        ('town_street', 'bins', 3080, YARD, 'Props'), ('town_street', 'crates', 2300, 1648, 'Props'),
        ('town_street', 'bins', 2700, 1648, 'Props'), ('town_sewer', 'cage_lamp', 2900, 1500, 'Decor'),
        ('town_street', 'crates', 3400, 1648, 'Props'), ('town_street', 'crates', 3700, 1648, 'Props'),
        ('town_sewer', 'cage_lamp', 3500, 1280, 'Decor'), ('town_sewer', 'pipes', 2800, 1300, 'Decor'),
        ('town_house', 'hearth', 2600, 1424, 'Decor'), ('town_sewer', 'pipes', 2240, 1560, 'Decor'),
        ('town_sewer', 'valve', 2360, 1600, 'Decor'), ('town_subway', 'poster', 3000, 1600, 'Decor'),
        ('town_sewer', 'cage_lamp', 2120, 1540, 'Decor'), ('town_sewer', 'cage_lamp', 3300, 1540, 'Decor'),
        ('town_sewer', 'cage_lamp', 2820, 1740, 'Decor'), ('town_street', 'shop_sign', 3540, 1330, 'Decor')):
    room.prop(kind, x, y, layer=layer, theme=theme)
# The warehouse's racks along its lofts, the yard and the grain store, each with its own load.
for k, (x, floor) in enumerate(((2190, 1648), (2480, 1648), (2860, 1648), (2720, 1424), (2980, 1424), (3550, 1648),
                                (2480, YARD), (2900, YARD))):
    room.prop('rack', x, floor, frame=k * 3 // 2 % 2, layer='Decor', theme='town_house')

# ---- the underpass: the flooded passage from the mage yard to the bell tower -------------------------------------------
UNDER = 2096
room.carve(2784, 1904, 3024, UNDER - 1904)
for x, y, w in ((3328, 2048, 192), (3904, 2048, 160), (4736, 2048, 128), (5248, 2048, 96)):
    room.fill(x, y, w, UNDER - y)
room.region(2768, 1888, 3056, 224, 'town_waterway')
room.wall_behind(2784, 1904, 3024, UNDER - 1904)         # the culvert's stone
room.box('street1_camera_change11', 4880, 1904, 16, 192, name='street1_camera_change11')
for kind, x, y in (('sluice_arch', 3000, UNDER), ('canal_lamp', 3200, 1920), ('sunken_boat', 3700, UNDER),
                   ('weed', 3800, 1904), ('bollard', 4200, UNDER), ('canal_lamp', 4500, 1920), ('outfall', 4860, 1960),
                   ('waterline', 5100, UNDER), ('canal_lamp', 5400, 1920), ('chains', 5500, 1904),
                   ('sluice_arch', 5700, UNDER), ('weed', 3450, 1904), ('bollard', 4000, 2048)):
    room.prop(kind, x, y, layer='Decor' if kind in ('sluice_arch', 'outfall') else 'Props')

# ---- the tannery yard, its back room and the bell tower over the underpass -------------------------------------------
TAN = 1824
room.carve(4208, 1616, 1072, TAN - 1616)
room.fill(4896, 1616, 16, 128)                  # the back room's wall, the gate in its doorway
room.carve(4384, TAN, 48, 80)                   # the ladder's well down into the underpass
room.ladder(4400, TAN, UNDER)
room.ledge(4256, 1728, 112)
room.ledge(4480, 1712, 96)
room.region(4192, 1600, 1088, 304, 'town_house')
room.wall_behind(4208, 1616, 1072, 208)
room.box('street1_camera_change12', 4384, 1840, 48, 16, name='street1_camera_change12')
room.door('street1_door9_1', 4560, TAN - 48, name='street1_door9_1')
room.door('street1_door11_2', 5232, TAN - 48, name='street1_door11_2')
room.place('gate', 4904, TAN - 16, layer='Walls', name='street1_gate_back_room', scale=(-1, 1))
room.box('street1_back_room_ambush', 4896, TAN - 64, 384, 64, name='street1_back_room_ambush')
room.carve(5408, 1648, 384, 176)                # the bell tower's foot
room.carve(5600, TAN, 48, 80)
room.ladder(5616, TAN, UNDER)
room.region(5392, 1632, 416, 272, 'town_house')
room.wall_behind(5408, 1648, 384, 176)
room.box('street1_camera_change13', 5600, 1840, 48, 16, name='street1_camera_change13')
room.door('street1_door12_1', 5440, TAN - 48, name='street1_door12_1')
for kind, x, y in (('barrel', 4300, TAN), ('sacks', 4650, TAN), ('hanging_meat', 4700, 1616), ('table', 4800, TAN),
                   ('barrel', 5000, TAN), ('pot_rack', 5100, 1616), ('stove', 5180, TAN),
                   ('cleaver_block', 4950, TAN)):
    room.prop(kind, x, y, theme='mansion_kitchen')
room.prop('dresser', 4240, TAN, layer='Decor')           # the house's own, by the yard's far wall

# ---- the rooftops ------------------------------------------------------------------------------------------------------
ROOF = 544
room.carve(1872, 0, 3872, ROOF)
for x, y, w in ((2048, 480, 224), (2432, 448, 192), (2752, 496, 160), (3136, 432, 256), (3584, 480, 128),
                (4160, 464, 224), (4576, 496, 192), (4992, 432, 160), (5280, 480, 192)):
    block(x, y, w, ROOF)
    if ROOF - y >= 80:                          # the taller ones are garrets, lit or boarded up
        windows(x + 8, x + w - 8, (ROOF - 4,))
# Under the roofs, the top storeys of the houses that front the main street, over each house's front: two
# windows a storey, a few gone dark or boarded.
for i, x in enumerate(x for x in MAIN_HOUSES if 1888 + 40 < x < 5744 - 40):
    for row, sill in enumerate((632, 696)):
        for k, dx in enumerate((-24, 24)):
            room.prop('window', x + dx, sill, frame=(0, 0, 1, 0, 2, 1, 0)[(3 * i + 2 * row + k) % 7], layer='Foreground')
for x, y, w in ((2096, 400, 96), (2480, 368, 96), (3200, 352, 128), (4208, 384, 96), (5024, 352, 96)):
    room.ledge(x, y, w)
room.ledge(2192, 432, 48)                       # the chimney step up to the west roof's ledge and its silver
terrace((1960, 2160, 2340, 2530, 2840, 3030, 3260, 3460, 3640, 4000, 4270, 4460, 4680, 4860, 5070, 5380, 5560), 16)
room.door('street1_door9_2', 3808, ROOF - 48, name='street1_door9_2')
room.door('street1_door10_2', 5600, ROOF - 48, name='street1_door10_2')
room.place('bonus_silver_2', 2130, 384, layer='Bonuses', name='street1_silver7', spot_number=7)
room.place('ceiling_drop', 3300, 16, layer='Triggers', name='street1_ghost_drip', scale=(8, 1))
for kind, x in (('dead_tree', 1920), ('fence', 2360), ('street_lamp', 2680), ('bins', 2960), ('crates', 3480),
                ('street_lamp', 3900), ('puddle', 4020), ('fence', 4480), ('street_lamp', 4860), ('dead_tree', 5200),
                ('street_lamp', 5520), ('crates', 5700)):
    room.prop(kind, x, room.floor_below(x, 16))

# ---- the two-storey house east of the main street: the ice gate and the ladder -------------------------------------
HOUSE_LOW, HOUSE_UP = 1552, 1296
room.carve(4352, 1056, 592, HOUSE_LOW - 1056)
room.carve(4976, 1056, 816, HOUSE_LOW - 1056)
room.fill(4352, HOUSE_UP, 592, 32)
room.fill(4976, HOUSE_UP, 816, 32)
room.carve(4688, HOUSE_UP, 32, 32)              # the stairwell of the west house
room.ladder(4688, HOUSE_UP, HOUSE_LOW)
room.carve(5600, HOUSE_UP, 32, 32)              # the east house's open stairwell, its ladder drawn up
room.carve(4944, 1248, 32, 48)                  # the doorway between the upper floors
room.carve(4944, 1504, 32, 48)                  # the ice gate's doorway below
room.region(4336, 1040, 1472, 528, 'town_house')
room.wall_behind(4352, 1056, 1440, HOUSE_LOW - 1056)
room.door('street1_door6_2', 4384, HOUSE_LOW - 48, name='street1_door6_2')
room.door('street1_door7_2', 4384, HOUSE_UP - 48, name='street1_door7_2')
room.place('gate', 4952, HOUSE_LOW - 16, layer='Walls', name='street1_gate_ice_door')
# The ice hangs on the far house's face of the gate's bars (their block runs 32 px east of the gate), low enough
# for a hero's plain blows standing or aiming down: the near house's side never reaches it.
room.place('street1_gate_ice', 4976, HOUSE_LOW - 16, layer='Breakables')
room.place('street1_ladder', 5600, 1056, layer='Walls')
room.place('street1_lever_ladder', 5680, HOUSE_LOW - 24, layer='Breakables')
room.box('street1_camera_change15', 4944, 1248, 32, 48, name='street1_camera_change15')
room.box('street1_camera_change16', 4992, 1440, 16, 112, name='street1_camera_change16')
room.box('street1_camera_change17', 4912, 1440, 16, 112, name='street1_camera_change17')
room.place('bonus_chest_item_closed', 5400, HOUSE_LOW - 16, layer='Bonuses', name='street1_chest3', spot_number=3)
for kind, x, y in (('torch', 4500, 1200), ('tapestry', 4600, 1180), ('table', 4800, HOUSE_UP), ('lancet', 5200, 1150),
                   ('torch', 5500, 1200), ('armour', 5700, HOUSE_UP), ('torch', 4500, 1440), ('bust', 4850, HOUSE_LOW),
                   ('vase', 5100, HOUSE_LOW), ('torch', 5300, 1440), ('cabinet', 5760, HOUSE_LOW)):
    room.prop(kind, x, y, layer='Decor' if kind in ('torch', 'tapestry', 'lancet') else 'Props', theme='mansion_chambers')
for kind, x, y in (('bedstead', 4620, HOUSE_UP), ('bedstead', 5350, HOUSE_UP), ('hearth', 4560, HOUSE_LOW),
                   ('dresser', 5000, HOUSE_LOW)):
    room.prop(kind, x, y, layer='Decor' if kind != 'bedstead' else 'Props')

# ---- the chandler's attic -----------------------------------------------------------------------------------------------
ATTIC = 1280
room.carve(5888, 1088, 352, ATTIC - 1088)
room.ledge(6048, 1216, 96)
room.region(5872, 1072, 384, 224, 'town_house')
room.wall_behind(5888, 1088, 352, ATTIC - 1088)
room.door('street1_door13_2', 5904, ATTIC - 48, name='street1_door13_2')
room.place('bonus_silver_1', 6080, 1200, layer='Bonuses', name='street1_silver6', spot_number=6)
for kind, x, y in (('trunk', 6000, ATTIC), ('crate', 6180, ATTIC), ('cobweb', 5950, 1088), ('rafter', 6100, 1088),
                   ('rocking_chair', 6150, ATTIC), ('lantern', 6050, 1150)):
    room.prop(kind, x, y, theme='mansion_attic')

# ---- the chapel of the heretic altar and the street down to the flood ---------------------------------------------------
CHAPEL = 1600
room.carve(5856, 1328, 1120, CHAPEL - 1328)
room.ledge(6304, 1488, 64)                      # the upper rat holes' sills (x_mid -+ 128)
room.ledge(6528, 1488, 64)
room.ledge(6320, 1536, 64)                      # the mutants' steps (x_mid -+ 96)
room.ledge(6512, 1536, 64)
room.ledge(6384, 1568, 32)                      # and the stones up to them
room.ledge(6480, 1568, 32)
room.ledge(6288, 1520, 16)                      # a corbel by each sill, a hop off the steps
room.ledge(6592, 1520, 16)
room.carve(6816, CHAPEL, 160, 272)              # the stair down to the flooded street
room.fill(6816, 1648, 48, 224)                  # its steps
room.fill(6864, 1696, 48, 176)
room.fill(6912, 1744, 64, 128)
room.region(6224, 1312, 448, 304, 'grave_chapel')
room.wall_behind(6240, 1328, 416, CHAPEL - 1328)
room.door('street1_door10_1', 6272, CHAPEL - 48, name='street1_door10_1', open=False)
room.door('street1_door11_1', 5904, CHAPEL - 48, name='street1_door11_1')
room.door('street1_door_exit', 6928, 1744 - 48, name='street1_door_exit')
room.place('gate', 6256, CHAPEL - 16, layer='Walls', name='street1_gate_chapel_l', scale=(-1, 1))
room.place('gate', 6648, CHAPEL - 16, layer='Walls', name='street1_gate_chapel_r')
room.fill(6240, 1328, 16, CHAPEL - 96 - 1328)    # the chapel's walls down to its doorways: no way over a shut gate
room.fill(6640, 1328, 32, CHAPEL - 96 - 1328)
room.box('street1_worship', 6416, CHAPEL - 64, 64, 64, name='street1_worship')
room.place('street1_heretic_altar', 6448, CHAPEL - 16, layer='Breakables')
room.place('street1_worship_totem', 6368, CHAPEL - 48, layer='Triggers', name='street1_worship_totem')   # before the altar, not behind it
room.place('ceiling_drop', 6432, 1328, layer='Triggers', name='street1_altar_drip', scale=(2, 1))
room.box('street1_camera_change14', 6800, 1328, 16, 464, name='street1_camera_change14')
for i, (kind, x, line) in enumerate((('cultist1', 6300, CHAPEL), ('cultist2', 6360, 1536), ('cultist1', 6390, CHAPEL),
                                     ('cultist2', 6500, CHAPEL), ('cultist1', 6540, 1536), ('cultist2', 6600, CHAPEL))):
    room.stand(kind, x, line, name=f'street1_worshipper{i + 1}', facing=1 if x < 6448 else -1)
for kind, x, y in (('candelabrum', 6400, CHAPEL), ('candelabrum', 6500, CHAPEL), ('pew', 6340, CHAPEL), ('pew', 6560, CHAPEL),
                   ('pillar', 6272, CHAPEL), ('pillar', 6624, CHAPEL), ('lancet', 6448, 1420)):
    room.prop(kind, x, y, theme='grave_chapel')
for kind, x in (('street_lamp', 5980), ('fence', 6100), ('street_lamp', 6740), ('puddle', 6940)):
    room.prop(kind, x, room.floor_below(x, 1340))

# ---- the town's creatures, area by area -------------------------------------------------------------------------------
RATS_TOUGH = []
SLEEPERS = []   # where each rat sleeps, (x, feet): its wake line is drawn once the room's rock is all laid


def rats(line, xs, tough=False):
    for x in xs:
        name = None
        if tough:
            RATS_TOUGH.append(x)
            name = f'street1_rat_tough{len(RATS_TOUGH)}'
        feet = line(x) if callable(line) else line
        while room.solid_at(x, feet - 1):     # a street's line under a terrace or a plinth: onto its top
            feet -= 16
        room.stand('rat_appear1', x, feet, name=name, facing=-1)
        SLEEPERS.append((x, feet))


LEAP = 112   # how high over his floor a hero's leap carries his feet, and a little more


def wake_line(x, feet):
    """The spawner that wakes the rat sleeping at x on the floor `feet`: a hero stepping into it, up to 128 px
    before the rat on its west side (or on its east where the west is rock), calls it up facing him. Its line
    stands over the rat, 128 px from its far end, so it reaches as far towards the rat as it must to touch a floor
    near the rat's, a block's height above or below, and from that floor up as high as a hero leaps, so that one
    leaping by wakes it too."""
    for reach in (16, 48, 80, 112):
        for side in (-1, 1):
            near = x + side * (128 - reach + 8)     # the spot of it nearest the rat
            floor = None if room.solid_at(near, feet - 64) else room.floor_below(near, feet - 64)
            if floor is not None and abs(floor - feet) <= 64:
                top, bottom = min(feet, floor) - LEAP, max(feet, floor)
                room.place('spawner', x + 128 * side, top, layer='Triggers',
                           scale=(-side * reach / 16, (bottom - top) / 16))
                return
    raise ValueError(f'no floor by the rat at {x}, {feet} to wake it from')


def crowd(line, pairs):
    for kind, x in pairs:
        room.stand(kind, x, line(x) if callable(line) else line, facing=-1)


def on_main(x):
    """The main street's floor under x, on its raised stretches or between them (not on a ledge over it)."""
    return next(y for y in range(720, MAIN + 1, 16) if room.solid_at(x, y))


# The high street teaches the rats first, one at a time, then the cultists.
rats(HIGH, (360, 640))
rats(496, (520,))
crowd(HIGH, (('cultist1', 980), ('cultist1', 1250), ('cultist2', 1400)))
rats(HIGH, (1180,), tough=True)
# The corner house.
crowd(HOUSE, (('cultist1', 4000), ('cultist2', 4150)))
rats(1360, (3960,))
# The main street.
rats(on_main, (420, 520, 760, 1000, 2900, 3700, 5100, 5900, 6500))
rats(on_main, (1560, 3500, 4200, 6100), tough=True)
crowd(on_main, (('cultist1', 600), ('cultist1', 1100), ('cultist2', 1650), ('imp', 1900), ('cultist1', 2800),
             ('cultist2', 3000), ('imp', 3600), ('cultist1', 3800), ('cultist2', 4000), ('mutant', 4300),
             ('cultist1', 4800), ('imp', 5000), ('cultist2', 5300), ('cultist1', 5800), ('imp', 6000),
             ('cultist2', 6200), ('cultist1', 6700)))
crowd(960, (('cultist2', 1300), ('cultist1', 1450)))
crowd(944, (('cultist1', 4620),))
crowd(976, (('cultist2', 6300), ('imp', 6500)))
# The street ambush's sleeping street: its markers lie in the area it wakes.
for kind, x in (('cultist1_appear0', 2260), ('cultist2_appear0', 2330), ('imp_appear0', 2400),
                ('cultist1_appear0', 2470), ('mutant_appear0', 2540), ('cultist2_appear0', 2220)):
    room.stand(kind, x, MAIN, name=f'street1_ambush_{x}')
# The sewers.
rats(SEWER, (200, 300, 450, 700, 950))
rats(SEWER, (600,), tough=True)
crowd(SEWER, (('cultist1', 400), ('viper', 800)))
crowd(1632, (('cultist2', 200),))
crowd(1536, (('cultist1', 400), ('imp', 600), ('cultist2', 1000), ('viper', 1150), ('cultist1', 1250)))
crowd(1776, (('cultist1', 1200), ('imp', 1300)))
rats(1536, (300, 900))
# The mage yard before the arena, the lofts and the grain store.
crowd(YARD, (('cultist1', 2150), ('cultist2', 2250)))
crowd(1648, (('cultist1', 2200), ('imp', 2350), ('cultist2', 2600), ('cultist_mage', 2800), ('cultist1', 3000),
             ('mutant', 3300), ('cultist2', 3600), ('imp', 3750)))
crowd(1424, (('cultist1', 2600), ('cultist2', 2900)))
rats(1648, (2500,), tough=True)
rats(1648, (3400,))
crowd(YARD, (('cultist1', 3050),))
# The underpass.
rats(UNDER, (2900, 3100, 3700, 4100, 4600, 5000, 5500))
rats(UNDER, (4500,), tough=True)
crowd(UNDER, (('viper', 3200), ('cultist1', 3560), ('cultist2', 3800), ('mutant', 4250), ('viper', 4700),
              ('cultist1', 5100), ('imp', 5400), ('cultist2', 5700)))
crowd(2048, (('cultist1', 3400),))
# The tannery yard and the bell tower.
crowd(TAN, (('cultist1', 4300), ('cultist2', 4500), ('imp', 4700), ('cultist1', 5500), ('cultist2', 5700)))
rats(TAN, (4600, 5568))   # the tower's rat beside the shaft down, not over its edge
# The back room's ambush: what it wakes.
for kind, x in (('cultist1_appear0', 4960), ('cultist2_appear0', 5020), ('imp_appear0', 5080),
                ('rat_appear1', 5130), ('cultist1_appear0', 5180)):
    room.stand(kind, x, TAN, name=f'street1_back_room_{x}')
# The rooftops.
rats(ROOF, (1960, 2340, 2700, 3000, 3450, 3950, 4480, 4900, 5450, 5700))
rats(ROOF, (3700, 5150), tough=True)
crowd(ROOF, (('cultist1', 2000), ('cultist2', 2380), ('imp', 2720), ('cultist1', 2950), ('viper', 3050),
             ('cultist2', 3520), ('cultist1', 3900), ('mutant', 4100), ('imp', 4450), ('cultist1', 4850),
             ('viper', 4950), ('cultist2', 5232), ('cultist1', 5650)))
crowd(480, (('cultist1', 2150), ('cultist2', 3650), ('cultist1', 5350)))
crowd(448, (('imp', 2520),))
crowd(432, (('cultist2', 3250), ('cultist1', 5050)))
crowd(464, (('cultist2', 4250),))
room.place('bat', 2600, 200, layer='Monsters')
room.place('bat', 3400, 180, layer='Monsters')
room.place('bat', 4700, 220, layer='Monsters')
# The two-storey house.
crowd(HOUSE_UP, (('cultist1', 4500), ('cultist2', 4850), ('imp', 5200), ('cultist1', 5450)))
crowd(HOUSE_LOW, (('cultist2', 4550), ('mutant', 5150), ('cultist1', 5500)))
rats(HOUSE_LOW, (4800, 5300))
# The attic and the street past the chapel.
crowd(ATTIC, (('cultist1', 6100),))
rats(ATTIC, (6000,))
crowd(CHAPEL, (('cultist1', 6000), ('cultist2', 6150)))
crowd(1744, (('imp', 6940),))
rats(1696, (6880,))

# ---- the gold: a little along the ways on, more off them ------------------------------------------------------------


def gold(x, feet, n):
    for i in range(n):
        room.place('bonus_score_01', x + 24 * i, feet - 16, layer='Bonuses')


for x, feet, n in ((300, 448, 3), (980, 448, 3), (1150, 512, 2),                             # the high street
                   (3960, 1360, 3), (3960, 1568, 2),                                         # the corner house
                   (1290, 912, 3), (3130, 896, 2), (5530, 896, 3), (6380, 912, 2), (6600, MAIN, 3),  # the main street
                   (700, 1920, 2), (900, 1872, 2), (380, 1728, 2), (1150, 1776, 3), (600, 1536, 2),   # the sewers
                   (2570, 1600, 3), (2810, 1376, 3), (3290, 1504, 3), (3500, 1360, 3),     # the lofts
                   (3340, 2048, 2), (3920, 2048, 3), (5260, 2048, 2),                      # the underpass
                   (4270, 1728, 3), (5480, TAN, 2),                                        # tannery and tower
                   (2110, 400, 3), (3210, 352, 2), (5030, 352, 3),                         # the rooftops
                   (4500, HOUSE_UP, 2), (5200, HOUSE_LOW, 2), (6060, 1216, 3)):            # the houses, the attic
    gold(x, feet, n)

# A few more of the town's creatures where the streets are long.
crowd(on_main, (('cultist1', 2000), ('cultist2', 3500), ('imp', 4100), ('cultist1', 5900), ('cultist2', 6620)))
crowd(ROOF, (('cultist1', 2340), ('imp', 3490), ('cultist2', 4420), ('cultist1', 5540)))
crowd(UNDER, (('cultist2', 3000), ('imp', 4400), ('cultist1', 5400)))
crowd(SEWER, (('cultist2', 550), ('imp', 1000)))
crowd(HOUSE_LOW, (('cultist1', 5650),))
rats(on_main, (2100,))

for x, feet in SLEEPERS:
    wake_line(x, feet)

room.pair_doors()
