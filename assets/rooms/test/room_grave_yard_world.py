"""The graveyard's yard: its zombies, their coffins and its level pieces once each, left to right. A bursting
coffin that rises a second after the yard opens and breaks on one zombie, a zombie already up and shambling
toward a low wall, a standing coffin on a raised bank that keeps its zombies coming, a putrid coffin that rises, bursts and
stands as an acid turret;
two skull wards in a column, one looking up and right, one straight out to the left; then a face in an
overhang spitting fire down, a face in a pillar spitting it along the floor, two floor fires out of step, a
green fire column that burns from the start, and a crumbling ledge."""
from mkroom import Room

room = Room('room_grave_yard_world', 1920, 288, theme='mansion_crypt')

room.floor(0, 240, 1920)
room.fill(0, 0, 16, 240)
room.fill(1904, 0, 16, 240)
room.fill(560, 208, 16, 32)          # a low wall the zombie on the open ground stops at
room.fill(880, 224, 240, 16)         # the raised bank of the standing coffin

room.place('player_position', 64, 224, facing=1)
room.place('game_controller', 32, 32)

room.stand('zombie_coffin1_appear', 300, 240, name='grave_yard_bursting_coffin', facing=-1)
room.stand('zombie', 480, 240, facing=1)
room.stand('zombie_coffin_spawner', 1000, 224, facing=-1)
room.stand('putrid_coffin_appear', 1200, 240, name='grave_yard_putrid_coffin')

room.fill(1280, 112, 16, 128)        # the column the skull wards are set in
room.fill(1360, 0, 96, 112)          # the overhang of the downward face
room.fill(1472, 176, 16, 64)         # the pillar of the sideways face

room.place('skull_ward_h_spawner0', 1303, 150, facing=1)
room.place('skull_ward_m_spawner0', 1273, 200, facing=-1)
room.place('grave_bg_face', 1408, 126)
room.place('grave_bg_face_h', 1492, 222)
room.place('grave_floor_fire', 1600, 240)
room.place('grave_floor_fire', 1664, 240, name='grave_yard_late_fire')
room.place('grave_green_fire', 1760, 240, name='grave_yard_green_fire')
room.place('grave_platform_destructible1', 1824, 192)

room.dress()
