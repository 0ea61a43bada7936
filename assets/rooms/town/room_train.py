"""The ghost train's car: one view wide, its ceiling and floor rows of spikes, three mouths in its far wall and a
mouth at each end. Under the car, the station's lower platform, with the door back up and the way on to the
sewers of street 5. When the train dies the car turns back into the station, layer by layer.

Pinned by the fight (keep them when moving anything):
- the car 0-384 x 0-224, its floor at 160 and its ceiling at 48; the lower platform 0-384 x 224-448;
- spikes at (32 + 16i, 64), mirrored, and (32 + 16i, 144); door mouths at x 80, 192, 304 on y 112; side mouths
  at (18, 112) and (366, 112);
- the layers "Wall_Tiles_1/2", "BG_Tiles_1/2/3" and "FG_Tiles_1" that the corpse's steps show and hide;
- door 2_2 where the corpse opens it (80, 112), shut until then; door 2_1 and the exit under the car.
"""
from mkroom import Room

W, H = 384, 448
FLOOR, CEILING = 160, 48
LOWER = 432

room = Room('room_train', W, H, theme='town_subway')
room.fill(0, 0, W, H)
room.carve(16, CEILING, W - 32, FLOOR - CEILING)
room.carve(16, 256, W - 32, LOWER - 256)
room.wall_behind(16, 256, W - 32, LOWER - 256)

car = room.area('car', 0, 0, W, 224)
under_car = room.area('under_car', 0, 224, W, H)
room.bounds(car)

room.place('game_controller', 32, 32)
room.place('player_position', 192, FLOOR - 16, facing=1)
room.box('boss_room', 176, FLOOR - 48, 32, 48)  # the fight's quick-save, taken as the hero arrives
room.place('train_control', 192, 112, layer='Monsters', name='train_control')

for i in range(20):
    room.place('train_spike', 32 + 16 * i, 64, layer='Spikes', scale=(1, -1), name=f'train_spike_top{i + 1}')
    room.place('train_spike', 32 + 16 * i, 144, layer='Spikes', name=f'train_spike_bottom{i + 1}')
for i, x in enumerate((80, 192, 304)):
    room.place('train_door_mouth', x, 112, layer='Boss_Body', name=f'train_door_mouth{i + 1}')
room.place('train_side_mouth', 18, 112, layer='Boss_Head', name='train_side_mouth1')
room.place('train_side_mouth', 366, 112, layer='Boss_Head', scale=(-1, 1), name='train_side_mouth2')

room.door('streett_door2_2', 80, FLOOR - 48, name='streett_door2_2', open=False)
room.door('streett_door2_1', 48, LOWER - 48, name='streett_door2_1')
room.pair_doors()
room.door('streett_door_exit', 304, LOWER - 48, name='streett_door_exit')

# The car as it is, and the station it turns back into.
for layer, picture in (('BG_Tiles_1', 0), ('BG_Tiles_2', 1), ('BG_Tiles_3', 2), ('Wall_Tiles_1', 3),
                       ('Wall_Tiles_2', 4), ('FG_Tiles_1', 5)):
    room.place('train_arena_picture', 0, 0, layer=layer, name=f'train_picture_{layer.lower()}', picture=picture)

# The station's lower platform, under the car.
for x in (96, 288):
    room.prop('pillar', x, LOWER, layer='Decor')
room.prop('name_board', 216, LOWER - 48, layer='Decor')
room.prop('poster', 136, LOWER - 44, frame=1, layer='Decor')
room.prop('platform_lamp', 192, 256)
room.prop('bench', 224, LOWER)

room.dress()
