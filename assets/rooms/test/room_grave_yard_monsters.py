"""The graveyard's monster yard: its own monsters and its ghost torch once each, left to right. Two graves an
arisen digs out of, a death-knight statue on a long flat floor (it looks for no edge), a bone spawner before a
gargoyle's pedestal, a bone wall with two boneguard heaps on it, a cult totem with two cultists to worship it
and a knight for it to strengthen, then a ghost torch with its ghost floors and a spawn point."""
from mkroom import Room

room = Room('room_grave_yard_monsters', 2560, 288, theme='mansion_crypt')

room.floor(0, 240, 2560)
room.fill(0, 0, 16, 240)
room.fill(2544, 0, 16, 240)

room.place('player_position', 64, 224, facing=1)
room.place('game_controller', 32, 32)

room.stand('arisen_arise', 240, 240)
room.stand('arisen_arise', 320, 240, scale=(-1, 1))

room.stand('death_knight_inactive', 720, 240, name='yard_knight_statue', scale=(-1, 1))

room.box('bone_spawner', 1088, 192, 32, 48)
room.place('gargoyle_pedestal', 1216, 240)

room.place('bone_wall', 1408, 192)
room.place('boneguard_mh_appear', 1416, 177, name='yard_boneguard_1', scale=(-1, 1))
room.place('boneguard_h_appear', 1432, 177, name='yard_boneguard_2')

room.stand('buff_totem_inactive', 1720, 240)
room.stand('cultist1_appear0', 1640, 240)
room.stand('cultist1_appear0', 1800, 240, scale=(-1, 1))

room.place('ghost_torch', 2080, 200)
room.ledge(2208, 176, 96)
room.place('ghost_platform_spawner', 2160, 192, scale=(3, 1))
room.place('ghost_platform_spawner', 2336, 144, scale=(4, 1))
room.place('ghost_banshee_spawner', 2400, 200)

room.dress()
