"""The growth's chamber: one screen, the sump's last cistern, overgrown. The face hangs in the middle over
the floor, within a sword's reach of a hero standing under it; four tanks of its fluid stand rooted in the
flesh (two on the floor, two on the scaffolds), each with a feeding tendril in its cap; three fire tendrils
hang from each wall, one in each band of height; a mouth in each quarter spits leeches.

The bounds its classes pin: the arena is the view (0..384 by 0..216), the control stands at its middle column
on its bottom edge (192, 216), so the tendril bands lie 24..72, 72..120 and 120..168 below the top; each
quarter (split at x 192 and y 108) holds one mouth and each band on each side one fire tendril.
"""
from mkroom import Room

W, H = 384, 224   # the view is the top 216 rows; the floor's last rows lie below it
VIEW = 216
FLOOR = 192

room = Room('room_meta', W, H, theme='toxic_flesh')
room.fill(0, 0, 16, H)
room.fill(W - 16, 0, 16, H)
room.fill(0, 0, W, 16)
room.floor(0, FLOOR, W)
room.ledge(32, 144, 96)              # the scaffolds either side, with a tank on each
room.ledge(256, 144, 96)
room.bounds(0, 0, W, VIEW)

room.place('game_controller', 48, 24)
room.place('player_position', 40, FLOOR - 16, facing=1)
room.box('boss_room', 24, 144, 48, 48)      # the fight's quick-save, taken as the hero arrives

# The parts, placed before the control that looks them up.
room.place('meta_head', 192, 156, name='metaa_head')
room.place('meta_face', 192, 156, layer='Meta_Face', name='metaa_face')
for name, x, y in (('metaa_tank_floor_left', 136, FLOOR), ('metaa_tank_floor_right', 248, FLOOR),
                   ('metaa_tank_ledge_left', 80, 144), ('metaa_tank_ledge_right', 304, 144)):
    room.place('meta_container_full', x, y, name=name)
    room.place('meta_hair_heal1', x, y - 44)
for side, x in ((1, 72), (-1, 312)):
    room.place('meta_hair_fire1', x, 44, scale=(side, 1))     # the top band hooks down and across
    room.place('meta_hair_fire3', x, 100, scale=(side, 1))    # the middle band bends a little
    room.place('meta_hair_fire2', x, 160, scale=(side, 1))    # the bottom band hooks up and over
room.place('meta_summoner', 26, 64, angle=270)                # the walls' mouths, opening into the room
room.place('meta_summoner', W - 26, 64, angle=270, scale=(1, -1))
room.place('meta_summoner', 40, FLOOR + 2)                    # the floor's, opening upward
room.place('meta_summoner', W - 40, FLOOR + 2, scale=(-1, 1))
room.place('meta_control', 192, VIEW, layer='Players')

room.wall_behind(16, 16, W - 32, FLOOR - 16)
room.dress()

for x in (100, 170, 214, 290):
    room.place('toxic_lvlm_maggot1', x, FLOOR, layer='Aftereffects')
# The cistern's walls, taken by the growth: ribs part them into bays, masses of flesh hang on them, the
# outfalls that fed the sump still pour into it, and sinews hang from the roof.
room.prop('rib_arch', 24, FLOOR, layer='Decor')
room.prop('rib_arch', W - 24, FLOOR, layer='Decor')
room.prop('rib_arch', 150, FLOOR, layer='Decor')
room.prop('rib_arch', 234, FLOOR, layer='Decor')
room.prop('outfall', 112, 64, layer='Decor')
room.prop('outfall', 272, 64, layer='Decor')
room.prop('bulkhead_lamp', 192, 36, layer='Decor')
room.prop('flesh_mass', 60, 120, layer='Decor')
room.prop('flesh_mass', 324, 120, layer='Decor')
room.prop('flesh_mass', 192, 80, layer='Decor')
for x in (64, 144, 240, 320):
    room.prop('sinews', x, 16)
room.prop('tumour_cluster', 100, FLOOR)
room.prop('tumour_cluster', 284, FLOOR)
room.prop('flesh_pod', 176, FLOOR)
room.prop('flesh_pod', 210, FLOOR)
