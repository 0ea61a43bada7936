"""The chemical works' yard: its acid and its slimes once each, left to right. A shallow pool to wade through
with a drum bobbing on it, an acid fall from a ceiling pipe over a dry floor, a deep pool that kills at once,
a deep pool with a return plane that finishes monsters sunk in it, then the slimes: two small ones side by side
that merge when left alone, a medium one on a long level run for its slide, and a large one afloat."""
from mkroom import Room

room = Room('room_toxic_yard', 1600, 288, theme='mansion_lab')

room.floor(0, 240, 1600)
room.fill(0, 0, 16, 240)
room.fill(1584, 0, 16, 240)
room.carve(160, 240, 128, 16)        # the wading pool's basin
room.fill(336, 0, 128, 96)           # the ceiling the fall pours from
room.carve(560, 240, 96, 48)         # the deadly pool, to the bottom of the room
room.carve(768, 240, 128, 48)        # the destroyer pool

room.place('player_position', 64, 224, facing=1)
room.place('game_controller', 32, 32)

room.place('toxic_acid', 160, 240, name='toxic_yard_wading_pool', layer='Aftereffects', scale=(8, 1))
room.place('toxic_bg_floating_barrel1', 232, 236, layer='Triggers')
room.place('toxic_fall', 400, 96, name='toxic_yard_fall', layer='Aftereffects', scale=(1, 1.5))
room.place('toxic_acid', 560, 240, name='toxic_yard_deadly_pool', layer='Aftereffects', scale=(6, 1))
room.place('toxic_acid', 768, 240, name='toxic_yard_destroyer_pool', layer='Aftereffects', scale=(8, 1))

room.stand('slime_s_appear', 1040, 240)
room.stand('slime_s_appear', 1052, 240)
room.stand('slime_m_appear', 1200, 240)
room.place('slime_l_appear', 1440, 200)

room.dress()
