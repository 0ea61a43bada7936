"""The vat hall, where Meiosis is kept. The hero comes in on the gallery under the roof: four tanks of sludge
stand along it, an eye or a maw opening in each as he passes, and a lever under every one. Pulled, each lever
drains its tank down the pipes into one of the four glass vats of the arena below, whose eyes wake as they
fill. Shafts with ladders lead down at both ends of the gallery into the works floor. In its middle lies the
arena, one screen wide, with the sealed tank under the monitor; two locked levers wait there until the gallery's
four are pulled. The second of those drains the vats into the sealed tank, and the monitor runs the release.
West of the arena a flooded bay holds the chest on a block of concrete; east of it the lift up to the plant
stands dead until the fight is won, beyond pools with silver on the catwalks over them.

Pinned by the room's logic (keep them when moving anything):
- the level's bounds 768-1504 x 0-720; the arena exactly 944-1328 x 496-712, its floor the row 688 (the view's
  bottom less 24), its ceiling the row 512 (the view's top and 16), its side walls 16 px inside the view;
- the monitor's box centred on the arena's middle, x 1136 (the hero is walked 80 px clear of it);
- the gallery levers' vats met at (1264, 528), (1200, 512), (1024, 512) and (960, 528);
- an arena lever facing right finds its vats 32 px to each side and 80 px up, so the vats reach down to 600;
- a gallery lever drains the tank 32 px above it;
- the gates (the works' sliding bulkheads) drop 48 px into the arena's doorways and rise again after the fight;
- the camera zones: the gallery's band (above it 768-1504, below it 736-1536), and the bays' edges at 736 and
  1536.
"""
from mkroom import Room

W, H = 2240, 720
GALLERY = 400        # the gallery's floor
LOWER = 688          # the works floor and the arena's
ARENA_L, ARENA_R = 944, 1328
MID = 1136

room = Room('room_slime_xl', W, H, theme='toxic_plant')
room.fill(0, 0, W, H)
room.carve(768, 128, 736, GALLERY - 128)            # the gallery
room.carve(736, 512, 800, LOWER - 512)              # the works floor under it, the arena in its middle
room.carve(160, 448, 576, LOWER - 448)              # the west bay
room.carve(1536, 448, 640, LOWER - 448)             # the east bay
room.fill(ARENA_L, 512, 16, 128)                    # the arena's side walls, with doorways at their feet
room.fill(ARENA_R - 16, 512, 16, 128)

# The shafts from the gallery down to the works floor.
room.carve(864, GALLERY, 48, 112)
room.ladder(880, GALLERY + 16, LOWER)             # open at the top: he drops in, climbs out
room.carve(1392, GALLERY, 48, 112)
room.ladder(1408, GALLERY + 16, LOWER)

# The gallery: its tanks on their stands, the basins of spilt sludge between them, a catwalk over the far end.
room.carve(1120, GALLERY, 48, 16)
room.carve(1456, GALLERY, 32, 16)
room.ledge(1248, 304, 64)
room.ledge(816, 320, 48)

# The west bay: the chest on a block of concrete, catwalks over two pools.
room.fill(176, 640, 64, 48)
room.carve(304, LOWER, 96, 16)
room.carve(512, LOWER, 64, 16)
room.ledge(320, 640, 64)
room.ledge(432, 592, 64)
room.ledge(560, 640, 48)

# The east bay: two pools with silver on the catwalks over them, and the lift at its end.
room.carve(1632, LOWER, 96, 16)
room.carve(1840, LOWER, 128, 16)
room.ledge(1648, 640, 64)
room.ledge(1792, 640, 48)
room.ledge(1872, 592, 64)
room.fill(2032, 640, 32, 48)                        # a step up to the lift

gallery = room.area('gallery', 768, 0, 1504, H)
works = room.area('works', 736, 0, 1536, H)
west = room.area('west_bay', 160, 0, 768, H)
east = room.area('east_bay', 1504, 0, W, H)
arena = room.area('arena', ARENA_L, 496, ARENA_R, 712)
room.bounds(gallery)

room.place('game_controller', 784, 160)
room.place('player_position', 800, GALLERY - 16, facing=1)
room.place('checkpoint_inactive1', 832, GALLERY - 32, name='toxics_checkpoint')
room.place('justice', 1016, GALLERY, name='toxics_justice')

# ---- The tanks come before the levers and eyes that look for them.

GALLERY_TANKS = [960, 1072, 1216, 1328]
for i, tx in enumerate(GALLERY_TANKS):
    room.place('toxics_container', tx - 20, 272, layer='Triggers', name=f'toxics_gallery_tank{i + 1}')
for i, vx in enumerate([960, 1008, 1184, 1248]):    # box lefts: each holds its pinned point
    room.place('toxics_container', vx, 512, layer='Triggers', name=f'toxics_arena_vat{i + 1}')
room.place('toxics_vat', MID, LOWER, layer='Triggers')

# Eyes and maws in the gallery's tanks (the far-sighted ones) and in two of the arena's vats.
room.place('toxics_container_eye', 960, 312, layer='Triggers', name='toxics_far_eye1')
room.place('toxics_container_mouth', 1072, 328, layer='Triggers', name='toxics_far_mouth1')
room.place('toxics_container_eye', 1216, 304, layer='Triggers', name='toxics_far_eye2')
room.place('toxics_container_mouth', 1328, 320, layer='Triggers', name='toxics_far_mouth2')
room.place('toxics_container_eye', 1024, 560, layer='Triggers')
room.place('toxics_container_eye', 1200, 576, layer='Triggers')

for i, tx in enumerate(GALLERY_TANKS):
    room.place('toxics_lever_active1', tx, GALLERY - 8, name=f'toxics_gallery_lever{i + 1}')
room.place('toxics_lever_inactive', 992, LOWER - 8)
room.place('toxics_lever_inactive', 1232, LOWER - 8, scale=(-1, 1))

# ---- The arena

room.place('toxics_event1', MID - 24, 522, layer='Triggers')
room.place('toxics_lid', MID, 568, layer='Triggers')
room.place('slime_xl_appear0', MID, LOWER - 41, scale=(-1, 1))
room.place('toxic_wall_movable1', ARENA_L, 592, scale=(1, 3))
room.place('toxic_wall_movable1', ARENA_R - 16, 592, scale=(1, 3))

# ---- Camera zones

room.box('toxics_camera_change1', 768, GALLERY - 8, 736, 64)
room.box('toxics_camera_change2', 728, 512, 16, LOWER - 512)
room.box('toxics_camera_change3', 1528, 512, 16, LOWER - 512)

# ---- Acid, drips and loot

for i, (px, w, y) in enumerate([(304, 96, LOWER), (512, 64, LOWER), (1632, 96, LOWER), (1840, 128, LOWER),
                                (1120, 48, GALLERY), (1456, 32, GALLERY)]):
    room.place('toxic_acid', px, y, name=f'toxics_pool{i + 1}', layer='Aftereffects', scale=(w / 16, 1))
room.box('ceiling_drop', 1104, 128, 96, 16, name='toxics_drips1')
room.box('ceiling_drop', 1632, 448, 112, 16, name='toxics_drips2')

# Chest 4 and silver 9 and 10 of the mission.
room.place('bonus_chest_item_closed', 208, 640, layer='Bonuses', name='toxics_chest4', spot_number=4)
room.place('bonus_silver_1', 1680, 624, layer='Bonuses', name='toxics_silver9', spot_number=9)
room.place('bonus_silver_1', 1904, 576, layer='Bonuses', name='toxics_silver10', spot_number=10)
# Coin dropped by the works' hands as they fled, on the bays' catwalks and floors.
for gx, gy in ((328, 624), (352, 624), (448, 576), (472, 576), (576, 624), (264, 672), (456, 672), (624, 672),
               (1600, 672), (1760, 672), (1800, 624), (1824, 624), (1992, 672)):
    room.place('bonus_score_01', gx, gy, layer='Bonuses')

room.place('player_elevator', 2096, LOWER - 48, layer='Doors', name='toxics_lift')

# ---- Dressing

room.region(ARENA_L - 208, 448, 800, 272, 'toxic_sludge')   # the works floor and the arena: the flooded depths
room.region(1536, 432, 704, 288, 'toxic_works')
room.region(0, 432, 736, 288, 'toxic_works')
room.wall_behind(768, 128, 736, GALLERY - 128, openings=[(1136, 160, 64, 48)])
room.wall_behind(736, 512, 800, LOWER - 512)
room.wall_behind(160, 448, 576, LOWER - 448, openings=[(432, 480, 64, 48)])
room.wall_behind(1536, 448, 640, LOWER - 448, openings=[(1760, 480, 64, 48)])
room.dress()

room.prop('works_window', 1168, 208, layer='Decor', theme='toxic_plant')
room.prop('pipe_bank', 1136, 240, layer='Decor', theme='toxic_plant')
room.prop('stanchion', 1144, GALLERY, layer='Decor', theme='toxic_plant')
room.prop('stanchion', 896, GALLERY, layer='Decor', theme='toxic_plant')
room.prop('cage_lamp', 1016, 200, layer='Decor', theme='toxic_plant')
room.prop('cage_lamp', 1272, 200, layer='Decor', theme='toxic_plant')
room.prop('hazard_sign', 1104, 352, layer='Decor', theme='toxic_plant')
room.prop('gauge', 1392, 336, layer='Decor', theme='toxic_plant')
room.prop('drip_pipe', 1152, 128, theme='toxic_plant')
room.prop('pump', 1376, GALLERY, theme='toxic_plant')
room.prop('pipe_riser', 1488, GALLERY, theme='toxic_plant')

room.prop('bulkhead_lamp', 1040, 560, layer='Decor', theme='toxic_sludge')
room.prop('bulkhead_lamp', 1232, 560, layer='Decor', theme='toxic_sludge')
room.prop('outfall', 800, 560, layer='Decor', theme='toxic_sludge')
room.prop('sludge_heap', 784, LOWER, theme='toxic_sludge')
room.prop('sunk_drums', 1488, LOWER, theme='toxic_sludge')
room.prop('column', 840, LOWER, layer='Decor', theme='toxic_sludge')
room.prop('column', 1360, LOWER, layer='Decor', theme='toxic_sludge')

room.prop('crates', 272, LOWER, theme='toxic_works')
room.prop('drum', 640, LOWER, theme='toxic_works')
room.prop('floodlight', 560, 496, layer='Decor', theme='toxic_works')
room.prop('cage_lamp', 240, 528, layer='Decor', theme='toxic_works')
room.prop('gantry', 384, LOWER, layer='Decor', theme='toxic_works')
room.prop('works_window', 464, 528, layer='Decor', theme='toxic_works')
room.prop('floodlight', 1992, 496, layer='Decor', theme='toxic_works')
room.prop('gantry', 2000, LOWER, layer='Decor', theme='toxic_works')
room.prop('works_window', 1792, 528, layer='Decor', theme='toxic_works')
room.prop('cage_lamp', 2144, 528, layer='Decor', theme='toxic_works')
room.prop('hazard_sign', 2112, 592, layer='Decor', theme='toxic_works')
room.prop('crane', 592, 448, theme='toxic_works')
room.prop('press', 688, LOWER, theme='toxic_works')
room.prop('drum', 264, LOWER, theme='toxic_works')
room.prop('drum', 472, LOWER, theme='toxic_works')
room.prop('pipe_riser', 424, LOWER, theme='toxic_works')
room.prop('hazard_sign', 352, 576, layer='Decor', theme='toxic_works')
room.prop('gauge', 640, 560, layer='Decor', theme='toxic_works')
room.prop('cage_lamp', 416, 512, layer='Decor', theme='toxic_works')
room.prop('crane', 1696, 448, theme='toxic_works')
room.prop('pipe_riser', 1616, LOWER, theme='toxic_works')
room.prop('yard_lamp', 1784, LOWER, theme='toxic_works')
room.prop('drum', 1992, LOWER, theme='toxic_works')
room.prop('crates', 1560, LOWER, theme='toxic_works')
room.prop('gauge', 1680, 560, layer='Decor', theme='toxic_works')
room.prop('hazard_sign', 1936, 528, layer='Decor', theme='toxic_works')
room.prop('cage_lamp', 1872, 512, layer='Decor', theme='toxic_works')
