"""The drowned town's yard: each of the town's pieces once, left to right. Rats of the three kinds on a floor
with a ledge and a ladder to hop by; a sewer wall, its background twin and a hive; a vent that keeps raising fire
walls; then the flood, crossed by a plank bridge: a mine floating on its chain, a tentacle waiting under the
surface, and the middle of the bridge calling up the serpent; then a subway platform, its car with the mimic chest
standing in it, and the platform the car takes the hero to."""
from mkroom import Room

W, H = 2864, 352
GROUND = 272
POOL_L, POOL_R = 1104, 1744
BRIDGE = 256
CAR_L, CAR_R, CAR_TOP = 2064, 2448, 128             # the car's interior, one view wide

room = Room('room_town_yard', W, H, theme='town_street')

room.floor(0, GROUND, W)
room.fill(0, 0, 16, GROUND)
room.fill(W - 16, 0, 16, GROUND)
room.fill(CAR_L - 16, 0, 16, GROUND)                # the car's end walls, and the roof over it
room.fill(CAR_R, 0, 16, GROUND)
room.fill(CAR_L, 0, CAR_R - CAR_L, CAR_TOP)
room.carve(POOL_L, GROUND, POOL_R - POOL_L, 64)     # the flood, 64 deep
room.ledge(400, 224, 160)                           # the rats' ledge and its ladder
room.ladder(416, 224, GROUND)
room.ledge(POOL_L - 16, BRIDGE, POOL_R - POOL_L + 32)   # the bridge over the flood

room.place('player_position', 64, GROUND - 16, facing=1)
room.place('game_controller', 32, 32)

room.stand('rat_appear1', 260, GROUND, name='town_yard_rat0', facing=-1)
room.stand('rat_appear1', 330, GROUND, name='town_yard_rat1', facing=-1)
room.stand('rat_appear2', 640, GROUND, name='town_yard_rat2', facing=-1)

room.place('poop_wall', 784, GROUND - 9, facing=1)
room.place('poop_bg', 900, GROUND - 9, facing=-1)
room.place('hive', 980, 200)
room.place('town_yard_fire_vent', 1048, GROUND)

room.place('water2', POOL_L, GROUND + 4, layer='Aftereffects', scale=((POOL_R - POOL_L) // 16, 1))
# The flood mirrors the bridge and whoever crosses it, darkly, down to the pool's bed.
room.place('water_reflection_dark', POOL_L, GROUND + 4, layer='Aftereffects',
           scale=((POOL_R - POOL_L) / 16, (64 - 4) / 16))
room.place('mine', 1600, 228, facing=-1)
room.place('tentacle', 1200, 330)
room.box('town_yard_serpent_call', 1344, BRIDGE - 64, 16, 64, name='town_yard_serpent')

room.box('subway_train', CAR_L, CAR_TOP, CAR_R - CAR_L, GROUND - CAR_TOP)
room.place('mimic_chest_closed', 2300, GROUND - 18, facing=-1)
a = room.door('town_yard_car1_1', 1968, GROUND - 48, name='town_yard_car1_1')
b = room.door('town_yard_car1_2', CAR_L + 32, GROUND - 48, name='town_yard_car1_2')
c = room.door('town_yard_car2_1', CAR_R - 64, GROUND - 48, name='town_yard_car2_1')
d = room.door('town_yard_car2_2', CAR_R + 112, GROUND - 48, name='town_yard_car2_2')
room.doors(a, b)
room.doors(c, d)

room.area('car', CAR_L, GROUND - 216, CAR_R, GROUND)
room.area('far_platform', CAR_R + 16, GROUND - 216, CAR_R + 400, GROUND)
yard = room.area('yard', 0, 0, CAR_L - 16, H)
room.bounds(yard)
room.region(POOL_L - 64, 0, POOL_R - POOL_L + 128, H, 'town_waterway')   # the flood's stone banks
room.region(CAR_L - 16, 0, W - CAR_L + 16, H, 'town_subway')               # the car and the platforms
room.wall_behind(CAR_L, CAR_TOP, CAR_R - CAR_L, GROUND - CAR_TOP)         # the car's inside, shut to the night
room.dress()

# A street of the drowned town along the back: shops and terraces up to the sewer's wall, a yard of bins and
# crates by it, a dead tree at the flood's edge; the flood's banks with their moorings; lamps along it all, and
# a bench on the far platform.
for x, what, look in ((120, 'brick_house', 0), (228, 'timber_house', 0), (336, 'brick_house', 1),
                      (444, 'timber_house', 1), (556, 'brick_house', 0), (1872, 'timber_house', 1),
                      (1980, 'brick_house', 1)):
    room.prop(what, x, GROUND, frame=look, layer='Decor')
room.prop('awning', 120, GROUND - 62, layer='Decor')
room.prop('shop_sign', 176, GROUND - 100, layer='Decor')
room.prop('balcony', 336, GROUND - 64, layer='Decor')
room.prop('fire_escape', 660, GROUND, layer='Decor')
for x in (64, 392, 728, 1008, 1832, 1936):
    room.prop('street_lamp', x, GROUND, layer='Decor')
room.prop('fence', 860, GROUND, layer='Decor')
room.prop('bins', 700, GROUND)
room.prop('crates', 944, GROUND)
room.prop('dead_tree', 1076, GROUND, layer='Decor', theme='town_street')
room.prop('puddle', 284, GROUND)
room.prop('puddle', 1850, GROUND)
room.prop('bollard', POOL_L - 40, GROUND)
room.prop('bollard', POOL_R + 40, GROUND, flip=True)
room.prop('canal_lamp', POOL_R + 8, GROUND - 40, layer='Decor')
for x in (CAR_R + 96, CAR_R + 320):                     # the far platform stands open to the night
    room.prop('street_lamp', x, GROUND, layer='Decor', theme='town_street')
room.prop('bench', CAR_R + 200, GROUND)
