"""The drowned town's yard: each of the town's pieces once, left to right. Rats of the three kinds on a floor
with a ledge and a ladder to hop by; a sewer wall, its background twin and a hive; a vent that keeps raising fire
walls; then the flood, crossed by a plank bridge: a mine floating on its chain, a tentacle waiting under the
surface, and the middle of the bridge calling up the serpent."""
from mkroom import Room

W, H = 1792, 352
GROUND = 272
POOL_L, POOL_R = 1104, 1744
BRIDGE = 256

room = Room('room_town_yard', W, H, theme='grave_flooded_crypt')

room.floor(0, GROUND, W)
room.fill(0, 0, 16, GROUND)
room.fill(W - 16, 0, 16, GROUND)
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
room.place('mine', 1600, 228, facing=-1)
room.place('tentacle', 1200, 330)
room.box('town_yard_serpent_call', 1344, BRIDGE - 64, 16, 64, name='town_yard_serpent')

yard = room.area('yard', 0, 0, W, H)
room.bounds(yard)
room.dress()
