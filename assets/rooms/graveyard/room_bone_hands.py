"""The mausoleum of the Death Grips. The hero comes in from the graveyard on its west side, along a path between
the graves, past the justice statue, to the mausoleum's low doorway, whose portcullis stands shut: the lever
that lifts it lies under a heap of bones beside the door. Inside, a stone bridge crosses the burial pit. Halfway
over it the portcullis drops behind him, and four giant hands of bone burst up through the bridge; he falls into
the pit with them. When the last hand is broken the far portcullis lifts; a ladder in the pit's east corner leads
back up to the bridge's stub and out onto the hillside, where the exit lies past a chest.

Pinned by the room's logic (keep them when moving anything):
- the room 2272 x 432, the pit's floor the row 400 (32 above the room's bottom), the view's bottom in the pit 424;
- the level's bounds at the start 0-1888 x 32-256, the bridge and the paths on the floor 240;
- the mausoleum's portcullis at (1408, 224) facing west, found at (1408, the lever's y) and at (1392..1408, 232):
  its low block (5 tiles from its own height, reaching 160 px west) fills the doorway's passage, 32 px high;
- the far portcullis at (1872, 224), found at (1872, 232);
- the arena's trigger 1464-1480 over the bridge, its bottom the bridge's top (so the hands strike up to 288
  less 0-12, and break the stones under it); the bridge's stones 32 wide, a deck at 240 and a keel at 272;
- the wall the hero is walked up to at (1648, 32), down to the pit's floor; the arena's walls at (1408, 144) and
  (1872, 144), six tiles high;
- the four hands, in this order, at 1488, 1616, 1712 and 1824 on the pit's floor, the taunting one at (1712, 400);
  no bone pile or lever near them (a hand is a heap of bones too);
- the lever's place (1176, 216) under its heap, right of 1136, where the view's left bound goes when it is shot.
"""
from mkroom import Room

W, H = 2272, 432
PATH = 240          # the graveyard path, the bridge and the hillside east
PIT = 400           # the burial pit's floor
ARENA_L, ARENA_R = 1424, 1872
HANDS = (1488, 1616, 1712, 1824)

room = Room('room_bone_hands', W, H, theme='mansion_grounds')
room.fill(0, 0, W, H)
room.carve(16, 0, 1216, PATH)                       # the graveyard, open to the night
room.carve(1232, 208, 192, 32)                      # the mausoleum's low passage
room.carve(ARENA_L, 112, ARENA_R - ARENA_L, PIT - 112)  # its hall and the burial pit
room.carve(1872, 160, 16, 80)                       # the far doorway, tall enough to step through from the stub
room.carve(1888, 0, W - 16 - 1888, PATH)            # the hillside east

# The graveyard's path rises over a bank of old graves and falls again.
room.fill(384, 224, 128, 16)
room.fill(432, 208, 48, 16)
room.ledge(624, 176, 64)
room.fill(880, 224, 64, 16)
# The hillside east: a low rise before the way out.
room.fill(2064, 224, 96, 16)

# The way back up out of the pit, in its east corner; the arena's east wall bars it until the fight is won.
room.ladder(1840, 256, PIT)

graveyard = room.area('graveyard', 0, 32, 1888, 256)
pit = room.area('pit', 1408, 208, 1888, 424)
hillside = room.area('hillside', 1408, 32, W, 256)
room.bounds(graveyard)

room.place('game_controller', 32, 32)
room.place('player_position', 48, PATH - 16, facing=1)
room.place('checkpoint_inactive1', 160, PATH - 32, name='graveh_checkpoint', layer='Triggers')
room.place('justice', 1000, PATH, name='graveh_justice')

# ---- The mausoleum's doorway and its hidden lever

room.place('gate', 1408, 224, layer='Doors', scale=(-1, 1), name='graveh_gate')
room.place('breakable_bone', 1160, PATH, layer='Breakables', scale=(2, 2), name='graveh_bone_heap')
room.box('graveh_event2', 1176, 216, 16, 16)

# ---- The arena

for x in range(ARENA_L, ARENA_R, 32):
    room.place('graveh_bridge', x, PATH, layer='Walls')
    room.place('graveh_bridge', x, PATH + 32, layer='Walls')
room.place('wall_unstable', 1648, 32, layer='Walls', scale=(1, (PIT - 32) // 16), name='graveh_divider')
for i, x in enumerate(HANDS):
    room.place('bonehand_stationary', x, PIT, layer='Monsters', name=f'graveh_hand{i + 1}')
room.box('graveh_event1', 1464, 144, 16, PATH - 144)
room.box('boss_room', 1440, PATH - 64, 16, 64)  # the fight's quick-save, taken on the way into the pit's arena
room.place('gate', 1872, 224, layer='Doors', name='graveh_exit_gate')
room.box('graveh_camera_change1', 1888, 112, 16, PATH - 112)

# ---- The hillside and the way out

room.place('bonus_chest_silver_closed', 2016, PATH, layer='Bonuses', name='graveh_chest15', spot_number=15)
room.door('graveh_door_exit', 2208, PATH - 48, name='graveh_door_exit')

# ---- The night behind it all: the sky, the far hills with a ruined chapel, a wood of dead trees, crosses.

# Each layer's pieces stand close enough that, sliding at its rate, they meet across every view of the room.
room.place('graveh_parallax1', 0, 0, layer='Parallax')
for k in range(4):
    room.place('graveh_parallax4', k * 768, 56, layer='Parallax')
    room.place('graveh_parallax2', k * 768, 88, layer='Parallax')
for k in range(3):
    room.place('graveh_parallax3', k * 768, 120, layer='Parallax')

# ---- Dressing

# The night behind is the room's own four layers: of the grounds' dressing only its sky is taken, under them.
room.backdrop('bg_mansion_grounds_sky', 1000, parallax=(0, 0), name='sky')
room.dressed = True

# The graveyard and the hillside are the cemetery's earth; the mausoleum is a catacomb cut with burial niches,
# and the burial pit under its bridge is walled with the bones of the dead.
room.region(0, 0, 1232, H, 'grave_cemetery')
room.region(1888, 0, W - 1888, H, 'grave_cemetery')
room.region(1232, 0, 656, H, 'grave_catacombs')
room.region(ARENA_L, PATH + 48, ARENA_R - ARENA_L, H - PATH - 48, 'grave_ossuary')
room.wall_behind(1232, 208, 192, 32)
room.wall_behind(ARENA_L, 112, ARENA_R - ARENA_L, PIT - 112)
room.wall_behind(1872, 160, 16, 80)

room.prop('headstone', 240, PATH)
room.prop('dead_tree', 320, PATH)
room.prop('headstone', 456, 208)
room.prop('railing', 560, PATH)
room.prop('cross', 700, PATH)
room.prop('lantern', 760, PATH)
room.prop('tomb', 912, 224)
room.prop('angel', 1080, PATH)
room.prop('dead_tree', 1120, PATH)
room.prop('lantern', 1200, PATH)
room.prop('headstone', 1960, PATH)
room.prop('dead_tree', 2112, 224)
room.prop('lantern', 2176, PATH)

room.prop('torch', 1456, 176, layer='Decor')
room.prop('torch', 1840, 176, layer='Decor')
room.prop('skull_niche', 1648, 144, layer='Decor')
room.prop('niches', 1520, 208, layer='Decor')
room.prop('niches', 1776, 208, layer='Decor')
room.prop('cobweb', 1552, 112)
room.prop('cobweb', 1776, 112)
room.prop('skull_pile', 1450, PIT)
room.prop('bone_column', 1568, PIT, layer='Decor')
room.prop('skull_candle', 1664, PIT, layer='Decor')
room.prop('bone_column', 1776, PIT, layer='Decor')
room.prop('skull_pile', 1856, PIT)
room.prop('torch', 1328, 200, layer='Decor')
