"""The way down to the Overseer: catacombs under the second graveyard in four halls.

The upper crypt (floor 208, x 208..1168) is entered from the left. Two death knights hold a sunken aisle
between two low walls; past them four ghost candles stand before a shaft that drops into the ossuary gallery
(floor 432). The chasing ghost sleeps over the gallery's right end, where a hole goes on down, so near the
shaft's foot that the hero's landing wakes it; the gallery runs left to its west wing, whose steps climb to a
landing above the ghost's reach and a lever beside it. So he runs from it: up the steps, where it sweeps by
beneath him and leaves, then either the lever, which drops him into the lower chamber, or back to the hole, now
free. A hero with all
four Ritual Candles lights the four candles upstairs and the ghost dies before he ever meets it.

Down the hole lies the middle hall (floor 656, x 128..1312); its east end is a seam into the lower hall (floor
896), which looks the same there, so the hero walks on into it without a jump. The lower hall runs from the
chamber under the west wing, with the chapel's door, to the enhanced chapel's door at its east end.

The bounds its classes pin: the room's first bounds are the upper crypt's (l 208, r 1168, top 0, bottom
672); `graveb_camera_change1` across the shaft under the crypt floor writes the gallery's (400..1040) below
it; `graveb_camera_change3` at x 400 writes the west wing's (16..400) west of x 416; `graveb_camera_change2`
in the hole writes the middle hall's (128..1312) below it; the seam moves the hero 352 px west and 240 px down
once the view has passed x 464, so the lower hall from x 576 to 960 matches the middle hall from 928 to 1312,
and then writes 0..1616; `graveb_camera_change4` at x 400 in the lower hall widens the view while he crosses
it and then keeps the side he went to (16..400 or 400..1616). The lever writes the lower chamber's bounds (top
688, bottom 912, r 416) and moves the hero 464 px down, so it stands on the landing, whose floor 288 becomes
752 over the chamber's 896. The ghost always moves left and leaves at x 0, its box (y 320..424) sweeping the
gallery up to the steps: only the landing lies above it. The candles light while it has charges; the hero must
stand within 170 px of the lever, and it must lie 32 px inside the view.
"""
from mkroom import Room

W, H = 1632, 912
CRYPT = 208
GALLERY = 432
LANDING = 288
MIDDLE = 656
CHAMBER = 896
SHAFT_L, SHAFT_W = 896, 48
HOLE_L, HOLE_W = 976, 48
SEAM_X = 1248

room = Room('room_baphometh_intro', W, H, theme='grave_catacombs')
room.bounds(208, 0, 1168, 672)

room.fill(0, 0, W, H)
room.carve(208, 16, 960, CRYPT - 16)                 # the upper crypt
room.carve(SHAFT_L, CRYPT, SHAFT_W, 48)              # the shaft down through its floor
room.carve(16, 256, 1024, GALLERY - 256)             # the gallery
room.carve(16, 224, 384, 32)                         # the west wing rises higher
room.carve(HOLE_L, GALLERY, HOLE_W, 48)              # the hole under the ghost
room.carve(128, 480, 1184, MIDDLE - 480)             # the middle hall
room.carve(16, 688, 400, CHAMBER - 688)              # the lower chamber
room.carve(416, 720, 1200, CHAMBER - 720)            # the lower hall, as high as the middle hall
room.region(16, 224, 1024, 256, 'grave_ossuary')
room.region(128, 464, 1184, 208, 'grave_ossuary')
room.region(16, 672, 1600, 240, 'grave_ossuary')

# ---- The upper crypt: the knights' aisle between two low walls, the candles, then the shaft.
room.fill(384, CRYPT - 32, 16, 32)
room.fill(720, CRYPT - 32, 16, 32)
room.place('game_controller', 232, 40)
room.place('player_position', 240, CRYPT - 16, facing=1)
room.place('checkpoint_inactive1', 288, CRYPT - 32, name='graveb_checkpoint', layer='Triggers')
room.stand('death_knight', 480, CRYPT, facing=-1)
room.stand('death_knight', 640, CRYPT, facing=-1)
for x in (760, 792, 824, 856):
    room.place('grave_ghost_candle', x, CRYPT - 24)
room.place('justice', 1000, CRYPT, name='graveb_justice')
room.ledge(1040, 144, 96)                            # a ledge over the shaft's far side, with score on it
for x in (1064, 1080, 1096, 1112):
    room.place('bonus_score_01', x, 128, layer='Bonuses')
room.box('ceiling_drop', 520, 16, 48, 16, name='graveb_drip1', layer='Aftereffects')
room.box('ceiling_drop', 1000, 16, 48, 16, name='graveb_drip2', layer='Aftereffects')
room.box('graveb_camera_change1', SHAFT_L, CRYPT + 48, SHAFT_W, 16)

# ---- The gallery: the ghost over the hole, the run west, the steps to the landing and its lever.
room.place('graveb_ghost', 966, 376, layer='Monsters')   # near enough the shaft's foot to wake
for x in (600, 616, 632, 648):
    room.place('bonus_score_01', x, GALLERY - 16, layer='Bonuses')
room.box('graveb_camera_change3', 400, 224, 16, GALLERY - 224)
room.ledge(256, 384, 48)
room.ledge(176, 336, 48)
room.ledge(16, LANDING, 144)
room.place('graveb_lever1', 64, LANDING - 24)
room.box('graveb_camera_change2', HOLE_L, GALLERY + 16, HOLE_W, 16)

# ---- The middle hall: a cache at its blind west end, the seam at its east end.
room.place('bonus_silver_2', 160, MIDDLE - 16, layer='Bonuses', name='graveb_silver9', spot_number=9)
room.box('graveb_event2', SEAM_X, 480, 16, MIDDLE - 480)

# ---- The lower hall: the chapel's door in the chamber, the enhanced chapel's at the east end.
room.box('graveb_camera_change4', 400, 688, 16, CHAMBER - 688)
room.door('graveb_door_arena', 320, CHAMBER - 48)
room.door('graveb_door_elite', 1568, CHAMBER - 48)

room.wall_behind(208, 16, 960, CRYPT - 16)
room.wall_behind(16, 224, 1024, GALLERY - 224)
room.wall_behind(128, 480, 1184, MIDDLE - 480)
room.wall_behind(16, 688, 1600, CHAMBER - 688)
room.wall_behind(SHAFT_L, CRYPT, SHAFT_W, 16)          # the rock goes on behind the shaft and the hole
room.wall_behind(HOLE_L, GALLERY, HOLE_W, 48)
room.dress()

# The crypt's dead lie in their niches; the ossuary below is stacked with their bones.
for x in (304, 560, 1120):
    room.prop('niches', x, CRYPT - 32, layer='Decor')
room.prop('sarcophagus', 560, CRYPT)
room.prop('cobweb', 400, 16)
room.prop('cobweb', 1104, 16)
room.prop('torch', 320, 120, layer='Decor')
room.prop('torch', 960, 120, layer='Decor')
room.prop('skull_niche', 808, 150, layer='Decor')
room.prop('bone_column', 464, GALLERY)
room.prop('bone_column', 784, GALLERY)
room.prop('skull_pile', 560, GALLERY)
room.prop('skull_candle', 704, GALLERY, layer='Decor')
room.prop('chandelier', 224, 224, layer='Decor', theme='grave_ossuary')
room.prop('skull_pile', 96, LANDING)
room.prop('chandelier', 640, 256, layer='Decor', theme='grave_ossuary')
room.prop('skull_pile', 240, MIDDLE)
room.prop('skull_candle', 400, MIDDLE, layer='Decor')
room.prop('bone_column', 640, MIDDLE)
room.prop('skull_candle', 200, CHAMBER, layer='Decor')
room.prop('skull_pile', 120, CHAMBER)
room.prop('bone_column', 1280, CHAMBER)
room.prop('skull_candle', 1440, CHAMBER, layer='Decor')

# Round the seam the two halls are dressed alike, 352 px apart and 240 px down, so that nothing jumps as the
# hero walks on from one into the other.
for x, what in ((1000, 'bone_column'), (1100, 'skull_candle'), (1200, 'skull_pile')):
    for dx, floor in ((0, MIDDLE), (-352, CHAMBER)):
        room.prop(what, x + dx, floor, layer='Decor' if what == 'skull_candle' else 'Props')
room.prop('chandelier', 560, 480, layer='Decor', theme='grave_ossuary')
room.prop('chandelier', 1120, 720, layer='Decor', theme='grave_ossuary')
room.prop('skull_pile', 1040, CHAMBER)
room.prop('bone_column', 1520, CHAMBER)
# The cult keeps these halls: its banners hang from the vaults, and the families' niches show between the bones,
# all clear of the seam's matched stretches.
for x, y in ((320, 240), (256, 496), (736, 496), (96, 704), (1216, 736), (1376, 736)):
    while not room.solid_at(x, y - 1):            # hung from the vault over that spot
        y -= 1
    room.prop('banner', x, y, layer='Decor', theme='grave_catacombs')
for x, floor in ((368, GALLERY), (480, MIDDLE), (816, MIDDLE), (1184, CHAMBER)):
    room.prop('niches', x, floor - 24, layer='Decor', theme='grave_catacombs')
