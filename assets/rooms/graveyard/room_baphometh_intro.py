"""The way down to the Overseer: a crypt under the second graveyard in three floors.

The upper crypt (floor 208, x 208..1168) is entered from the left. Two death knights hold a sunken aisle
between two low walls; past them a shaft drops into the gallery (floor 432), whose right end is a dead end
where the chasing ghost sleeps over a hidden silver cache. The gallery runs left past four ghost candles to a
lever in the ceiling of its far wing: shot from close by, it drops the hero 464 px into the lower chamber
(floor 896), where two doors stand: the chapel's on the floor, and the enhanced chapel's up on a ledge.

The bounds its classes pin: the room's first bounds are the upper crypt's (l 208, r 1168, top 0, bottom
672); `graveb_camera_change1` across the shaft under the crypt floor writes the gallery's (400..1040)
below it; `graveb_camera_change3` at x 400 writes the left wing's (16..400) west of x 416; the lever writes
the lower chamber's (top 688, bottom 912, r 416) and moves the hero 464 px down, so it hangs over the left
wing at a height whose drop lands on the chamber's floor (the hero's origin 416 above the gallery floor
becomes 880 over the chamber's 896). The ghost always moves left and leaves at x 0; the candles light while
it has charges; the hero must stand within 170 px of the lever, and it must lie 32 px inside the view.
"""
from mkroom import Room

W, H = 1632, 912
CRYPT = 208
GALLERY = 432
CHAMBER = 896
SHAFT_L, SHAFT_W = 880, 64

room = Room('room_baphometh_intro', W, H, theme='mansion_crypt')
room.bounds(208, 0, 1168, 672)

room.fill(0, 0, W, H)
room.carve(208, 16, 960, CRYPT - 16)             # the upper crypt
room.carve(SHAFT_L, CRYPT, SHAFT_W, 48)          # the shaft down through its floor
room.carve(16, 256, 1024, GALLERY - 256)         # the gallery
room.carve(16, 688, 400, CHAMBER - 688)          # the lower chamber

# ---- The upper crypt: the knights' aisle between two low walls, then the shaft.
room.fill(384, CRYPT - 32, 16, 32)
room.fill(720, CRYPT - 32, 16, 32)
room.place('game_controller', 232, 40)
room.place('player_position', 240, CRYPT - 16, facing=1)
room.place('checkpoint_inactive1', 288, CRYPT - 32, name='graveb_checkpoint')
room.stand('death_knight', 480, CRYPT, facing=-1)
room.stand('death_knight', 640, CRYPT, facing=-1)
room.place('justice', 800, CRYPT, name='graveb_justice')
room.ledge(1040, 144, 96)                        # a ledge over the shaft's far side, with score on it
for x in (1056, 1072, 1088, 1104, 1120):
    room.place('bonus_score_01', x, 128, layer='Bonuses')
room.box('ceiling_drop', 520, 16, 48, 16, name='graveb_drip1', layer='Aftereffects')
room.box('ceiling_drop', 1000, 16, 48, 16, name='graveb_drip2', layer='Aftereffects')
room.box('graveb_camera_change1', SHAFT_L, CRYPT + 48, SHAFT_W, 16)

# ---- The gallery: the ghost's dead end on the right, the candles, then the left wing and its lever.
room.place('graveb_ghost', 1000, 376, layer='Monsters')
room.place('bonus_silver_2', 1016, GALLERY - 16, layer='Bonuses', name='graveb_silver9')
for x in (176, 336, 560, 736):
    room.place('grave_ghost_candle', x, GALLERY - 24)
for x in (600, 616, 632, 648):
    room.place('bonus_score_01', x, GALLERY - 16, layer='Bonuses')
room.ledge(480, 368, 64)
room.box('graveb_camera_change3', 400, 256, 16, GALLERY - 256)
room.place('graveb_lever1', 96, 264)

# ---- The lower chamber: the two chapels' doors.
room.ledge(48, 800, 96)
room.ledge(176, 848, 48)
room.door('graveb_door_arena', 320, CHAMBER - 48)
room.door('graveb_door_elite', 64, 800 - 48)

room.wall_behind(208, 16, 960, CRYPT - 16)
room.wall_behind(16, 256, 1024, GALLERY - 256)
room.wall_behind(16, 688, 400, CHAMBER - 688)
room.dress()
room.prop('vault', 560, CRYPT, layer='Decor')
room.prop('chains', 440, 16, layer='Decor')
room.prop('chains', 680, 16, layer='Decor')
room.prop('torch', 320, 120, layer='Decor')
room.prop('torch', 960, 120, layer='Decor')
room.prop('bones', 1010, GALLERY)
room.prop('bones', 260, GALLERY)
room.prop('torch', 120, 340, layer='Decor')
room.prop('torch', 600, 340, layer='Decor')
room.prop('cask', 300, CHAMBER, layer='Decor')
room.prop('torch', 200, 760, layer='Decor')
room.prop('bones', 120, CHAMBER)
