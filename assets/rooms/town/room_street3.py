"""The Underground: the drowned town's subway at night. The hero comes down from the park onto the last stretch of
street, whose stairwells lead down to the platforms; the cars still run between them, lit inside, through dark
tunnels, and the dead ride with them.

The way on: the street's shaft down to the lower platform, car B (the first fight on the move) up to the high
line, down through the concourse to the mezzanine, through the maintenance shed (a quick-save) and down into the
lower concourse, along the tunnel under the viper pit and up its hatch into the pit itself; once the pit is won its
gates open east to the far line (another quick-save), where car C (the second fight on the move) carries him to
the last platform and the way out. Off the way: the old ticket hall west of the street; platform A, car A and the
service way beyond a locked door, down to the drain and its chest; the siding behind the sewer gates, whose lever
hangs over the lower platform; the ticket office; the night line, where car D holds the mimic and the platform past
it opens back only once it is cleared.

Pinned by the level's script (keep them when moving anything):
- every area's bounds below, which the door and zone rows read;
- the car interiors one view wide (x 16 to 400) in y bands from 496, 720, 944 and 1168, each box holding exactly
  the `_2` doors of two pairs;
- the viper pit's box: its centre 192 px right of its x, its floor 112 px under its y, the dais 32 px over that
  floor, the first wyrm's place 48 px left of it and 16 px over it; its bottom edge just under the pit's floor in the
  hatch and reaching 16 px under it, so that the hero sets it off only climbing in from the tunnel below;
- the two car fights' boxes inside their cars, their bottoms on the car floors; the mimic car's box where the mimic
  wakes, over its chest;
- the mutants' drop 80 and 144 px right of their box, 128 px over its bottom.
"""
from mkroom import Room
from mkroom.underground import BLUE, BROWN, CYAN, GREEN, RED, YELLOW, band, fixtures, furnish

W, H = 5440, 1776
CAR_L, CAR_R = 16, 400

room = Room('room_street3', W, H, theme='town_subway')
room.fill(0, 0, W, H)


def chamber(l, top, r, floor, tiled=True):
    """Carves a room of the underground whose floor is `floor`, its walls glazed tiles behind the play."""
    room.carve(l, top, r - l, floor - top)
    if tiled:
        room.wall_behind(l, top, r - l, floor - top)


def colonnade(floor, xs, board=None):
    """The platform's tiled columns on its floor, and the line's name board (x, look) hung between two of them."""
    for x in xs:
        room.prop('pillar', x, floor, layer='Decor')
    if board:
        x, look = board
        room.prop('name_board', x, floor - 80, frame=look, layer='Decor')


# ---- the areas the view keeps to (left, top, right, bottom)
start = room.area('start', 1296, 80, 2656, 336)
street_shaft = room.area('street_shaft', 1296, 80, 2656, 576)
ticket_hall = room.area('ticket_hall', 0, 0, 896, 464)
ticket_stairs = room.area('ticket_stairs', 640, 0, 1232, 464)
platform_a = room.area('platform_a', 448, 496, 1360, 720)
car_a = room.area('car_a', CAR_L, 496, CAR_R, 720)
car_b = room.area('car_b', CAR_L, 720, CAR_R, 944)
car_c = room.area('car_c', CAR_L, 944, CAR_R, 1168)
car_d = room.area('car_d', CAR_L, 1168, CAR_R, 1392)
platform_b = room.area('platform_b', 448, 848, 1920, 1072)
platform_b_stair = room.area('platform_b_stair', 448, 784, 1920, 1072)
service_way = room.area('service_way', 464, 1168, 848, 1440)
drain = room.area('drain', 0, 1488, 1056, 1728)
lower_platform = room.area('lower_platform', 1680, 320, 4016, 576)
lower_platform_east = room.area('lower_platform_east', 1680, 352, 4016, 576)
siding = room.area('siding', 3824, 1152, 4368, 1376)
high_line = room.area('high_line', 3184, 48, 4096, 272)
concourse = room.area('concourse', 1984, 864, 3440, 1104)
mezzanine = room.area('mezzanine', 2160, 624, 4064, 880)
ticket_office = room.area('ticket_office', 928, 1184, 1312, 1424)
shed = room.area('shed', 1360, 1184, 1920, 1680)
lower_concourse = room.area('lower_concourse', 1456, 1120, 3248, 1680)
night_gallery = room.area('night_gallery', 1920, 1120, 2928, 1680)
viper_pit = room.area('viper_pit', 2928, 1344, 3792, 1776)
far_line = room.area('far_line', 3808, 1456, 5376, 1680)
last_platform = room.area('last_platform', 4176, 592, 5424, 816)
last_platform_foot = room.area('last_platform_foot', 4864, 592, 5424, 992)
night_line = room.area('night_line', 4208, 48, 5184, 272)
night_platform = room.area('night_platform', 4160, 304, 5200, 528)
room.bounds(start)

room.region(1296, 0, 1360, 320, 'town_street')     # the street itself
room.region(0, 1472, 1072, 304, 'town_sewer')      # the drain
room.region(464, 1168, 400, 272, 'town_sewer')     # the service way

# ---- the street: the last of the town above ground, the hero coming down from the park
STREET = 304
chamber(1296, 0, 2656, STREET, tiled=False)
room.place('streets_bg_parallax1', 1296, 144, layer='Parallax', name='street3_bg')
room.place('player_position', 1376, STREET - 16, facing=1)
room.place('game_controller', 1344, 200)
room.place('event_mission_midpoint1', 1376, STREET - 32, name='street3_midpoint')
room.place('street_mid_starter1', 1376, STREET - 16, name='street3_mid_starter1')
for x, kind, look in ((1340, 'brick_house', 1), (1470, 'timber_house', 0), (1600, 'brick_house', 0),
                      (1880, 'timber_house', 1), (2010, 'brick_house', 1), (2140, 'timber_house', 0),
                      (2540, 'brick_house', 0)):
    room.prop(kind, x, STREET, frame=look, layer='Decor', theme='town_street')
room.prop('shop_sign', 1500, STREET - 100, frame=1, layer='Decor', theme='town_street')
room.prop('awning', 1880, STREET - 62, layer='Decor', theme='town_street')
room.prop('balcony', 2010, STREET - 64, layer='Decor', theme='town_street')
for x in (1420, 1780, 2200, 2600):
    room.prop('street_lamp', x, STREET, theme='town_street')
for x, kind in ((1560, 'puddle'), (1960, 'bins'), (2260, 'crates'), (2480, 'puddle')):
    room.prop(kind, x, STREET, theme='town_street')
d1_2 = room.door('street3_door1_2', 1312, STREET - 48, name='street3_door1_2')
d2_1 = room.door('street3_door2_1', 1712, STREET - 48, name='street3_door2_1')
room.prop('name_board', 1728, STREET - 72, layer='Decor', theme='town_subway')
room.box('street3_camera_change2', 2336, 96, 16, STREET - 96, name='street3_camera_change2')
# the broken stairwell down to the lower platform
room.carve(2400, STREET, 64, 352 - STREET)
room.box('street3_camera_change3', 2400, 320, 64, 16, name='street3_camera_change3')
room.box('street3_ambush', 1900, STREET - 48, 32, 48, name='street3_ambush1')
room.box('street3_ambush', 2200, STREET - 48, 32, 48, name='street3_ambush2')
room.crowd(STREET, 1460, 2380, ['rat', 'cultist1', 'rat', 'imp', 'cultist2', 'rat'], clear_of=(1376,))

# ---- the old ticket hall: its gallery up west, its stairs down east
HALL_UP, HALL_LOW = 240, 432
chamber(16, 64, 640, HALL_UP)
chamber(640, 64, 1216, HALL_LOW)
room.ladder(656, HALL_UP, HALL_LOW)
room.box('street3_camera_change14', 16, 64, 624, HALL_UP - 64, name='street3_camera_change14')
room.box('street3_camera_change1', 672, HALL_UP + 8, 224, 16, name='street3_camera_change1')
d1_1 = room.door('street3_door1_1', 1152, HALL_LOW - 48, name='street3_door1_1')
room.place('bonus_silver_2', 64, HALL_UP - 16, layer='Bonuses', name='street3_silver12', spot_number=12)
for x in (160, 400, 760, 1000):
    room.prop('platform_lamp', x, 64)
room.prop('clock', 520, 120, layer='Decor')
room.prop('poster', 900, HALL_LOW - 80, frame=2, layer='Decor')
room.prop('bench', 300, HALL_UP)
room.prop('bench', 880, HALL_LOW)
room.crowd(HALL_UP, 100, 600, ['cultist1', 'imp', 'cultist2', 'imp'])
room.crowd(HALL_LOW, 700, 1100, ['cultist2', 'rat', 'cultist1', 'rat'])

# ---- platform A, under the hall
PA = 688
chamber(464, 528, 1344, PA)
d2_2 = room.door('street3_door2_2', 1280, PA - 48, name='street3_door2_2')
d3_1 = room.door('street3_door3_1', 480, PA - 48, name='street3_door3_1')
colonnade(PA, (640, 880, 1120), board=(960, 0))
room.prop('bench', 1060, PA)
room.box('street3_ambush', 900, PA - 48, 32, 48, name='street3_ambush3')
room.crowd(PA, 560, 1220, ['rat', 'cultist1', 'imp', 'rat', 'cultist2'], clear_of=(1280,))

# ---- the four cars, one above another at the west end: lit inside, the tunnel behind their windows
CARS = {'a': 496, 'b': 720, 'c': 944, 'd': 1168}
car_floor = {}
for name, top in CARS.items():
    floor = top + 192
    car_floor[name] = floor
    chamber(CAR_L, top + 48, CAR_R, floor)
    room.box('subway_train', CAR_L, top + 48, CAR_R - CAR_L, 144, name='street3_car_' + name)
room.door('street3_door3_2', CAR_L + 24, car_floor['a'] - 48, name='street3_door3_2')
room.door('street3_door4_2', CAR_R - 56, car_floor['a'] - 48, name='street3_door4_2', open=False)
room.door('street3_door8_2', CAR_L + 24, car_floor['b'] - 48, name='street3_door8_2')
room.door('street3_door9_2', CAR_R - 56, car_floor['b'] - 48, name='street3_door9_2', open=False)
room.door('street3_door14_2', CAR_L + 24, car_floor['c'] - 48, name='street3_door14_2')
room.door('street3_door15_2', CAR_R - 56, car_floor['c'] - 48, name='street3_door15_2', open=False)
room.door('street3_door17_2', CAR_L + 24, car_floor['d'] - 48, name='street3_door17_2')
room.door('street3_door18_2', CAR_R - 56, car_floor['d'] - 48, name='street3_door18_2', open=False)
# the fights on the move in the middle of cars B and C (their hives and the ram come about its origin); the mimic's
# chest in car D, the box over it where it wakes
room.box('street3_car_fight1', 192, car_floor['b'] - 64, 32, 64, name='street3_car_fight1')
room.box('street3_car_fight2', 192, car_floor['c'] - 64, 32, 64, name='street3_car_fight2')
room.place('mimic_chest_closed', 208, car_floor['d'] - 18, facing=-1)
room.box('street3_mimic_car', 208 - 32, car_floor['d'] - 48, 64, 48, name='street3_mimic_car')

# ---- platform B, past car A, and the locked door into the service way
PB = 1040
chamber(464, 800, 1904, PB)
d4_1 = room.door('street3_door4_1', 1000, PB - 48, name='street3_door4_1')
d5_1 = room.door('street3_door5_1', 496, PB - 48, name='street3_door5_1', open=False)
room.place('door_lock1', 504, PB - 24, layer='Doors', name='street3_door5_lock')
room.box('street3_camera_change5', 640, 880, 16, PB - 880, name='street3_camera_change5')
colonnade(PB, (760, 1120, 1480, 1800))
room.prop('clock', 1200, 920, layer='Decor')
room.prop('poster', 1400, PB - 80, frame=1, layer='Decor')
room.prop('rails', 1600, PB)
room.box('street3_ambush', 1500, PB - 48, 32, 48, name='street3_ambush4')
room.crowd(PB, 1100, 1880, ['cultist1', 'imp', 'rat', 'cultist2', 'imp', 'cultist1'], clear_of=(1000,))

# ---- the service way and the drain under it
SW, DR = 1408, 1696
chamber(480, 1216, 832, SW)
room.door('street3_door5_2', 512, SW - 48, name='street3_door5_2')
room.door('street3_door6_2', 768, SW - 48, name='street3_door6_2')
room.prop('pipes', 640, 1260, layer='Decor', theme='town_sewer')
room.prop('cage_lamp', 720, 1216 + 36, layer='Decor', theme='town_sewer')
chamber(16, 1536, 1040, DR)
room.door('street3_door6_1', 960, DR - 48, name='street3_door6_1')
room.place('bonus_chest_item_closed', 80, DR - 16, layer='Bonuses', name='street3_chest4', spot_number=4)
for x in (200, 500, 800):
    room.prop('rib', x, DR, layer='Decor', theme='town_sewer')
room.prop('sludge', 340, DR, theme='town_sewer')
room.prop('light_shaft', 640, 1536, layer='Decor', theme='town_sewer')
room.crowd(DR, 120, 900, ['rat', 'rat', 'cultist2', 'rat', 'imp', 'rat'])

# ---- the lower platform, under the street; the sewer gates before the siding door and their lever above
LP = 544
chamber(1696, 352, 4000, LP)
room.ladder(2432, STREET, LP)                                 # up the broken stairwell to the street
room.door('street3_door7_1', 1744, LP - 48, name='street3_door7_1')
room.place('street3_sewer_gate', 1796, LP - 16, layer='Doors', name='street3_sewer_gate1')
room.place('street3_sewer_gate', 1828, LP - 16, layer='Doors', name='street3_sewer_gate2')
room.ledge(2000, 464, 96)
room.place('street3_lever1', 2048, 448, layer='Breakables', name='street3_lever1')
room.box('street3_camera_change4', 2900, 352, 16, LP - 352, name='street3_camera_change4')
d8_1 = room.door('street3_door8_1', 3920, LP - 48, name='street3_door8_1')
colonnade(LP, (2200, 2560, 2960, 3320, 3680), board=(2300, 1))
room.prop('tunnel_mouth', 3960, LP, layer='Decor')
room.prop('bench', 2640, LP)
room.prop('rails', 3400, LP)
room.box('street3_ambush', 3000, LP - 48, 32, 48, name='street3_ambush5')
room.box('street3_ambush', 3500, LP - 48, 32, 48, name='street3_ambush6')
room.crowd(LP, 1900, 3880, ['cultist1', 'rat', 'imp', 'cultist2', 'rat', 'imp', 'cultist1', 'rat', 'cultist2',
                            'imp'], clear_of=(2448,))

# ---- the siding behind the sewer gates
SD = 1344
chamber(3840, 1200, 4352, SD)
room.door('street3_door7_2', 3856, SD - 48, name='street3_door7_2')
room.place('bonus_silver_1', 4300, SD - 16, layer='Bonuses', name='street3_silver13', spot_number=13)
room.prop('tunnel_mouth', 4320, SD, layer='Decor')
room.prop('platform_lamp', 4100, 1200)
room.crowd(SD, 3960, 4260, ['rat', 'cultist1', 'rat'])

# ---- the high line, where car B comes out
HL = 240
chamber(3200, 96, 4080, HL)
room.door('street3_door9_1', 3216, HL - 48, name='street3_door9_1')
room.door('street3_door10_2', 4000, HL - 48, name='street3_door10_2')
colonnade(HL, (3400, 3700, 3950))
room.prop('clock', 3820, 140, layer='Decor')
room.crowd(HL, 3300, 3940, ['cultist2', 'imp', 'cultist1', 'imp', 'cultist2'], clear_of=(3216,))

# ---- the concourse and the mezzanine over it, joined by a ladder up at the east end
MZ, CN = 848, 1072
chamber(2176, 656, 4048, MZ)
chamber(2000, 896, 3424, CN)
room.carve(3296, MZ, 48, 896 - MZ)
room.ladder(3312, MZ, CN)
room.box('street3_camera_change7', 3296, 856, 48, 16, name='street3_camera_change7')
room.box('street3_camera_change6', 3296, 880, 48, 16, name='street3_camera_change6')
room.door('street3_door10_1', 2016, CN - 48, name='street3_door10_1')
room.place('gate_nomonster', 2912, CN - 16, layer='Doors', name='street3_calm_gate')   # opens once the concourse's west end is clear
colonnade(CN, (2400, 2800, 3200))
room.prop('poster', 2600, CN - 80, frame=0, layer='Decor')
room.box('street3_ambush', 2640, CN - 48, 32, 48, name='street3_ambush7')
room.crowd(CN, 2360, 3260, ['cultist1', 'imp', 'cultist2', 'cultist1', 'imp', 'cultist2'])
room.door('street3_door11_1', 2192, MZ - 48, name='street3_door11_1')
room.door('street3_door12_1', 2640, MZ - 48, name='street3_door12_1')
room.door('street3_door19_2', 3920, MZ - 48, name='street3_door19_2')
room.box('street3_mutant_drop', 2800, MZ - 64, 32, 64, name='street3_mutant_drop')
colonnade(MZ, (2500, 3000, 3600), board=(3400, 0))
room.crowd(MZ, 3100, 3880, ['cultist2', 'imp', 'cultist1', 'fiend', 'cultist2'])

# ---- the ticket office
TO = 1392
chamber(944, 1232, 1296, TO)
room.door('street3_door11_2', 960, TO - 48, name='street3_door11_2')
room.place('bonus_silver_1', 1260, TO - 16, layer='Bonuses', name='street3_silver14', spot_number=14)
room.prop('clock', 1120, 1270, layer='Decor')
room.crowd(TO, 1040, 1220, ['cultist1', 'imp'])

# ---- the maintenance shed over the lower concourse's west end, and the concourse under it
SH, LC, GALLERY = 1440, 1648, 1488
chamber(1376, 1232, 1904, SH)
chamber(1472, SH + 48, 2864, LC)
chamber(1904, 1168, 2864, SH + 48)
room.door('street3_door12_2', 1392, SH - 48, name='street3_door12_2')
room.carve(1840, SH, 64, 48)
room.box('street3_camera_change8', 1840, 1500, 64, 16, name='street3_camera_change8')
room.ledge(1936, GALLERY, 912)
room.ladder(2880 - 32, GALLERY, LC)
room.box('street3_camera_change12', 1936, GALLERY - 8, 912, 16, name='street3_camera_change12')
room.door('street3_door16_1', 2400, GALLERY - 48, name='street3_door16_1')
room.place('bonus_score_09', 2200, GALLERY - 24, layer='Bonuses')
colonnade(LC, (1600, 2000, 2400, 2800))
room.prop('tunnel_mouth', 1500, LC, layer='Decor')
room.box('street3_ambush', 2300, LC - 48, 32, 48, name='street3_ambush8')
room.crowd(LC, 1520, 2740, ['cultist1', 'imp', 'cultist2', 'rat', 'cultist1', 'imp', 'cultist2'])
room.crowd(GALLERY, 2000, 2860, ['cultist2', 'imp', 'cultist1'], clear_of=(2400,))

# ---- the tunnel under the viper pit, its hatch up, and the pit behind the subway gates
TN, PIT = 1744, 1600
room.box('street3_camera_change9', 2768, 1488, 16, TN - 1488, name='street3_camera_change9')
room.carve(2800, LC, 64, TN - LC)
chamber(2800, 1680, 3344, TN)
room.carve(3296, PIT, 32, 1680 - PIT)
room.ladder(3312, PIT, TN)
room.box('street3_camera_change10', 3296, PIT, 32, 40, name='street3_camera_change10')
chamber(2880, 1392, 3776, PIT)
EVENT3_X = 2944
room.box('street3_viper_pit', EVENT3_X, PIT - 112, 384, 128, name='street3_viper_pit')
room.ledge(EVENT3_X + 192 - 128, PIT - 32, 256)                 # the dais the vipers rise on
room.place('street_subway_gate1', 3352, PIT - 16, layer='Doors', name='street3_subway_gate1')
room.ledge(2784, PIT, 80)                                     # the landing up to the pit's west gate
room.carve(2864, PIT - 48, 16, 48)
room.place('street_subway_gate1', 2872, PIT - 16, layer='Doors', name='street3_subway_gate2')
room.box('street3_camera_change11', 2848, LC - 96, 48, 96, name='street3_camera_change11')
room.door('street3_door13_1', 3700, PIT - 48, name='street3_door13_1')
colonnade(PIT, (3000, 3300, 3600))
room.prop('tunnel_mouth', 3760, PIT, layer='Decor')
room.prop('platform_lamp', 3144, 1392)
room.crowd(TN, 2900, 3260, ['rat', 'rat', 'rat'])

# ---- the far line, where car C leaves
FL = 1648
chamber(3824, 1504, 5360, FL)
room.door('street3_door13_2', 3856, FL - 48, name='street3_door13_2')
room.door('street3_door14_1', 5296, FL - 48, name='street3_door14_1')
colonnade(FL, (4100, 4500, 4900, 5200), board=(4600, 1))
room.box('street3_ambush', 4400, FL - 48, 32, 48, name='street3_ambush9')
room.crowd(FL, 3960, 5220, ['cultist1', 'imp', 'cultist2', 'fiend', 'cultist1', 'imp', 'cultist2', 'imp'],
           clear_of=(3856,))

# ---- the last platform and the way out down its east stair
LAST, FOOT = 784, 960
chamber(4192, 640, 5408, LAST)
chamber(4880, LAST, 5408, FOOT)
room.ladder(4896, LAST, FOOT)
room.box('street3_camera_change13', 4864, 640, 16, FOOT - 640, name='street3_camera_change13')
room.door('street3_door15_1', 4208, LAST - 48, name='street3_door15_1')
room.door('street3_door_exit', 5344, FOOT - 48, name='street3_door_exit')
room.place('bonus_silver_2', 5000, FOOT - 16, layer='Bonuses', name='street3_silver16', spot_number=16)
colonnade(LAST, (4400, 4700))
room.prop('clock', 4500, 680, layer='Decor')
room.crowd(LAST, 4300, 4840, ['cultist2', 'imp', 'cultist1', 'imp'], clear_of=(4208,))
room.crowd(FOOT, 4960, 5300, ['cultist1', 'imp'])

# ---- the night line: its platform, car D's door and the line's far end
NP, NL = 496, 240
chamber(4176, 352, 5184, NP)
room.door('street3_door19_1', 4200, NP - 48, name='street3_door19_1')
room.door('street3_door18_1', 5100, NP - 48, name='street3_door18_1')
colonnade(NP, (4400, 4800))
room.crowd(NP, 4320, 5040, ['cultist1', 'imp', 'cultist2', 'imp'], clear_of=(4200,))
chamber(4224, 96, 5168, NL)
room.door('street3_door16_2', 4240, NL - 48, name='street3_door16_2')
room.door('street3_door17_1', 5100, NL - 48, name='street3_door17_1', open=False)
room.box('street3_platform_door', 4800, NL - 64, 240, 64, name='street3_platform_door')
room.place('bonus_chest_item_closed', 4700, NL - 16, layer='Bonuses', name='street3_chest5', spot_number=5)
room.place('bonus_silver_1', 4480, NL - 16, layer='Bonuses', name='street3_silver15', spot_number=15)
colonnade(NL, (4500, 4900))
room.crowd(NL, 4340, 5060, ['cultist1', 'imp', 'cultist2', 'fiend', 'cultist1', 'imp'], clear_of=(4240,))

for x in range(2944, 3344, 64):                 # the old line's rails still run under the pit's floor
    room.prop('rails', x + 32, TN)
for x in range(3840, 5344, 64):
    room.prop('rails', x + 32, FL)

# ---- the dead that walk the underground, and the coins they dropped along the way
C1, C2, IM, RT, FI = 'cultist1', 'cultist2', 'imp', 'rat', 'fiend'
for feet, x0, x1, kinds, clear in (
        (STREET, 1980, 2620, [C2, RT, IM, C1, RT, C2], (2432,)),
        (HALL_UP, 140, 560, [RT, C1, IM], ()),
        (HALL_LOW, 760, 1080, [IM, C2, IM], (1152,)),
        (PA, 620, 1180, [C1, RT, IM, C2], (480, 1280)),
        (PB, 560, 980, [RT, C1, RT, IM], (496, 1000)),
        (PB, 1200, 1860, [C2, IM, C1, RT, FI], (1000,)),
        (SW, 560, 740, [RT, RT], (512, 768)),
        (LP, 2100, 3860, [RT, C1, IM, C2, C1, IM, RT, C2, IM, C1], (2432, 3920)),
        (SD, 3900, 4240, [C2, IM], (3856,)),
        (HL, 3420, 3900, [IM, C1, C2, RT], (3216, 4000)),
        (CN, 2100, 3200, [C2, IM, C1, RT, C2, IM], (2016, 2912)),
        (MZ, 2280, 3060, [C1, IM, C2, C1], (2192, 2640, 2800)),
        (TO, 1000, 1240, [RT, C2], (960,)),
        (SH, 1460, 1800, [C1, IM, RT], (1392,)),
        (LC, 1560, 2720, [IM, C2, RT, C1, IM, C2, RT], ()),
        (FL, 4000, 5200, [C2, IM, C1, RT, C2, IM, FI, C1], (3856, 5296)),
        (LAST, 4300, 4820, [C1, RT, IM], (4208,)),
        (FOOT, 4940, 5280, [C2, RT], (5344,)),
        (NP, 4300, 5040, [RT, C2, IM, C1], (4200, 5100)),
        (NL, 4320, 5060, [C2, IM, RT], (4240, 5100)),
        (DR, 200, 880, [RT, C1, RT, IM, RT], (960,))):
    room.crowd(feet, x0, x1, kinds, clear_of=clear)
for feet, x0, x1, n in ((STREET, 1450, 2350, 5), (HALL_UP, 120, 600, 3), (HALL_LOW, 700, 1100, 3), (PA, 560, 1240, 4),
                        (PB, 560, 1860, 5), (LP, 1900, 3860, 6), (HL, 3300, 3950, 3), (CN, 2100, 3300, 4),
                        (MZ, 2250, 3850, 4), (LC, 1520, 2760, 4), (FL, 3950, 5200, 4), (LAST, 4260, 4840, 3),
                        (NL, 4300, 5100, 3), (NP, 4260, 5060, 3), (DR, 120, 900, 4), (TO, 1000, 1240, 2)):
    for i in range(n):
        room.place('bonus_score_09', int(x0 + (x1 - x0) * (i + .5) / n) // 16 * 16 + 8, feet - 24, layer='Bonuses')


# ---- each place its own: the cars' insides, the ticket booths and maps of the halls, the works of the shed, the
# signals and buffers of the lines, the lamps of the deep
for look, floor in enumerate(car_floor.values()):
    room.prop('car_interior', (CAR_L + CAR_R) // 2, floor, frame=look, layer='Decor')
for l, r, floor, colour in ((16, 640, HALL_UP, BROWN), (640, 1216, HALL_LOW, BROWN), (464, 1344, PA, RED),
                            (464, 1904, PB, BLUE), (1696, 4000, LP, YELLOW), (3200, 4080, HL, GREEN),
                            (2000, 3424, CN, CYAN), (2176, 4048, MZ, BLUE), (944, 1296, TO, BROWN),
                            (1472, 2864, LC, RED), (3824, 5360, FL, GREEN), (4192, 5408, LAST, YELLOW),
                            (4176, 5184, NP, CYAN), (4224, 5168, NL, RED)):
    band(room, l, r, floor, colour)

fixtures(room, HALL_UP, 64, ('route_map', 120), ('route_map', 440), ('poster', 600, 0))
fixtures(room, HALL_LOW, 64, ('ticket_booth', 1020), ('route_map', 720), ('poster', 1100, 1), ('clock', 840))
fixtures(room, PA, 528, ('signal_lamp', 500), ('warning_strip', 760), ('route_map', 1240), ('signal_lamp', 1320))
fixtures(room, PB, 800, ('pipes', 560), ('pipes', 1000), ('route_map', 824), ('signal_lamp', 1716), ('valve', 1290))
fixtures(room, LP, 352, ('light_shaft', 2432), ('chains', 2280), ('route_map', 2720), ('ticket_booth', 3160),
         ('route_map', 3560), ('signal_lamp', 3852), ('pipes', 1960))
fixtures(room, SD, 1200, ('buffer_stop', 3900), ('rails', 3936), ('rails', 4000), ('rails', 4064), ('gantry', 4180),
         ('flood_lamp', 3990), ('warning_strip', 4200))
fixtures(room, HL, 96, ('signal_lamp', 3260), ('warning_strip', 3760), ('route_map', 3552), ('signal_lamp', 4040))
fixtures(room, CN, 896, ('ticket_booth', 2100), ('route_map', 2880), ('poster', 3060, 2), ('bench', 3120))
fixtures(room, MZ, 656, ('gantry', 2400), ('gantry', 3220), ('route_map', 2752), ('route_map', 3650))
fixtures(room, TO, 1232, ('ticket_booth', 1200), ('route_map', 1060), ('poster', 1000, 2))
fixtures(room, SH, 1232, ('filter_tank', 1460), ('filter_tank', 1540), ('gantry', 1640), ('pipes', 1700),
         ('valve', 1790), ('flood_lamp', 1780), ('sludge', 1620))
fixtures(room, GALLERY, 1168, ('flood_lamp', 2100), ('flood_lamp', 2600), ('route_map', 2240), ('pipes', 2700),
         ('gantry', 2350), ('gantry', 2760), ('poster', 1980, 1), ('poster', 2480, 2), ('clock', 2180),
         ('pipes', 2000), ('signal_lamp', 2840))
fixtures(room, LC, 1488, ('signal_lamp', 1644), ('warning_strip', 1900), ('route_map', 2272), ('bench', 2560))
fixtures(room, PIT, 1392, ('chains', 3000), ('chains', 3580), ('flood_lamp', 3440), ('warning_strip', 3136),
         ('signal_lamp', 3656))
fixtures(room, TN, 1680, ('cage_lamp', 2960), ('cage_lamp', 3200), ('pipes', 3080))
fixtures(room, SW, 1216, ('grate', 640), ('valve', 704), ('outflow', 580), ('slime', 600))
fixtures(room, DR, 1536, ('pipes', 360), ('pipes', 880), ('cage_lamp', 460), ('cage_lamp', 1000), ('outflow', 420),
         ('grate', 700), ('valve', 560), ('slime', 250), ('slime', 760), ('outflow', 120))
fixtures(room, FL, 1504, ('signal_lamp', 3880), ('warning_strip', 4300), ('route_map', 4848), ('ticket_booth', 5090),
         ('signal_lamp', 5330))
fixtures(room, LAST, 640, ('route_map', 4300), ('ticket_booth', 4568), ('warning_strip', 4780))
fixtures(room, FOOT, 784, ('flood_lamp', 5100), ('pipes', 5200))
fixtures(room, NP, 352, ('signal_lamp', 4230), ('route_map', 4560), ('signal_lamp', 5160), ('warning_strip', 4960))
fixtures(room, NL, 96, ('buffer_stop', 5140), ('signal_lamp', 4280), ('route_map', 4576), ('flood_lamp', 4850))

# ---- the platforms' furniture, last, so that it keeps clear of each hall's own: lamps under the vaults, the
# line's boards, posters, maps and clocks, benches, the tunnel mouths
for l, r, top, floor, line, mouths in ((464, 1344, 528, PA, 0, ()), (464, 1904, 800, PB, 1, (1820,)),
                                       (1696, 4000, 352, LP, 2, ()), (3200, 4080, 96, HL, 3, ()),
                                       (2000, 3424, 896, CN, 1, (3340,)), (2176, 4048, 656, MZ, 0, ()),
                                       (1472, 2864, 1488, LC, 3, ()), (3824, 5360, 1504, FL, 2, (4000,)),
                                       (4192, 5408, 640, LAST, 1, (4840,)), (4176, 5184, 352, NP, 3, (4700,)),
                                       (4224, 5168, 96, NL, 0, ())):
    furnish(room, l, r, top, floor, line, mouths)

room.pair_doors()
room.dress()

# The street's brazier, where the run comes in: a restart after a death sets the hero down here.
room.place('checkpoint_inactive1', 1376, STREET - 32, name='street3_checkpoint', layer='Triggers')
