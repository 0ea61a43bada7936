"""The warlock's sepulchre, under the goat's arena: the hero comes down its stair from the upper landing into a
long vault where the warlock stands sealed on his dais. Three jars of his ghost-fire are set about the vault,
one on the landing and one on each of the side galleries; broken, they send their flames to him, he rises, and
the door at the vault's far end opens on the way on.

Bounds the code relies on (room pixels): the whole room is the one view area (0..976 by 0..352, the level's
start bounds); the figure stands on the dais at (608, 272) and the flames gather over his head; the exit door
stands on the far step at 912..944, closed until he has risen and his window is closed."""
from mkroom import Room

W, H = 976, 352
LANDING, VAULT, DAIS, FAR = 192, 304, 288, 272
WARLOCK_X = 608

room = Room('room_warlock_unlock', W, H, theme='grave_catacombs')
room.fill(0, 0, W, 16)                       # the vault's roof
room.fill(0, 0, 16, H)
room.fill(W - 16, 0, 16, H)
room.fill(16, 16, 160, 64)                   # the stair's low ceiling over the landing
room.floor(16, LANDING, 224)
for k, x in enumerate((240, 272, 304)):      # the stair down into the vault
    room.floor(x, LANDING + 32 * (k + 1), 32)
room.floor(336, VAULT, W - 352)
room.floor(WARLOCK_X - 48, DAIS, 96)         # his dais
room.floor(880, FAR, 80)                     # the far step and its door
room.ledge(400, 256, 80)                     # the side galleries, each with a jar
room.ledge(736, 256, 96)

sepulchre = room.area('sepulchre', 0, 0, W, H)
room.bounds(sepulchre)

room.place('game_controller', 40, 40, layer='Players')
room.place('player_position', 48, LANDING - 16, facing=1)
room.place('checkpoint_inactive1', 96, LANDING - 32, name='warlock_unlock_checkpoint', layer='Triggers')

# The scene: the figure first, then the jars; each jar's preset sends its flame to its own place over his head.
room.place('war_unlock', WARLOCK_X, DAIS - 16, layer='Players', scale=(-1, 1))   # facing the stair
for k, (x, y) in enumerate(((200, LANDING - 9), (440, 256 - 9), (760, 256 - 9))):
    room.place('war_unlock_jar', x, y, name=f'warlock_unlock_jar{k + 1}')

room.door('warlock_unlock_door_exit', 912, FAR - 48, name='warlock_unlock_door_exit', open=False)

room.wall_behind(16, 16, W - 32, VAULT - 16)
room.dress()
# The vault is older than the stair cut down to it: its bays are dressed stone under blind arches, and the dead
# who guard him line the wall behind his dais, skull by skull.
room.region(336, 16, 192, VAULT - 16, 'grave_chapel')
room.region(688, 16, 192, FAR - 16, 'grave_chapel')
room.region(528, 16, 160, VAULT - 16, 'grave_ossuary')

# The dead of the sepulchre lie in their niches along the walls; torches light the landing, the dais and the
# door; sarcophagi stand in the vault's bays and cobwebs hang from its roof.
room.prop('niches', 64, LANDING - 32, layer='Decor')
for x in (368, 496, 720, 848):
    room.prop('niches', x, VAULT - 32, layer='Decor', theme='grave_catacombs')
for x, y in ((128, 150), (928, 196)):
    room.prop('torch', x, y, layer='Decor')
for x in (544, 672):
    room.prop('bone_column', x, DAIS, layer='Decor')
room.prop('chandelier', WARLOCK_X, 16, layer='Decor', theme='grave_ossuary')
for x in (416, 800):
    room.prop('lancet', x, 200, layer='Decor')
room.prop('sarcophagus', 432, VAULT, theme='grave_catacombs')
room.prop('sarcophagus', 784, VAULT, theme='grave_catacombs')
for x in (200, 904):
    room.prop('cobweb', x, 16 if x > 176 else 80)
