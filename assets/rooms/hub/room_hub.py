"""Home: the hunters' lodge and its yard under the night sky. The heroes wait in the lodge's west wing, where the
choice is made; the training hall and the Vault stand beside them; further east the range, the Trading Post and a
hayloft whose ledge teaches the drop; the gate at the east end leads out to the hunt. The Curator's rift opens in
the lodge's west wall when souls call for it.

Bounds the code relies on: the view runs over the whole 1808 px; each anchor door leaves the hero 8 px right of
its box and 16 px above its bottom (floor 192, so y 176); the jump hint's bottom edge is the hayloft ledge, so
only a drop through the ledge completes it."""
from mkroom import Room

W, H, FLOOR = 1808, 224, 192
room = Room('room_hub', W, H, theme='courtyard')

room.floor(0, FLOOR, W)
room.fill(0, 0, 16, FLOOR)
room.fill(W - 16, 0, 16, FLOOR)
# The lodge (west) and the yard's long barn (east), behind the play.
room.wall_behind(16, 48, 880, 144)
room.wall_behind(960, 80, 320, 112)
# Ledges: the lodge's gallery over the heroes, the barn's hayloft with the drop hint, crates by the gate.
room.ledge(176, 128, 96)
room.ledge(1264, 144, 96)
room.ledge(1440, 144, 48)

room.place('game_controller_hub', 24, 24, layer='Players')
room.bounds(0, 0, W, H)

# The sky and the pine woods, seen over the yard.
room.place('hub_sky', 0, 0, layer='Parallax')
room.place('hub_parallax', 880, FLOOR, layer='Parallax')
room.place('hub_parallax', 1264, FLOOR, layer='Parallax', name='hub_parallax_east')

# The heroes, in the order the choice steps through them.
# The first stands where the view, held by the room's west end, shows him clear of the card.
for cls, x in (('hub_player_hunter', 288), ('hub_player_warlock', 352), ('hub_player_reptile', 416),
               ('hub_player_sorc', 480), ('hub_player_werewolf', 544), ('hub_player_cowgirl', 608)):
    room.place(cls, x, FLOOR - 16, layer='Players')
room.place('hub_player_war_familiar', 370, 150, layer='Players')
room.place('hub_closet', 352, FLOOR, layer='Doors')
room.place('hub_tv', 506, FLOOR, layer='Doors')
room.place('hub_barbell', 570, FLOOR, layer='Doors')
room.place('hub_horse', 664, FLOOR, layer='Doors')

# The lodge's furnishings: the hearth behind the heroes, trophies and banners on the walls, the weapon rack.
room.place('hub_hearth', 224, FLOOR, layer='Doors')
room.place('hub_trophy', 224, 96, layer='Doors')
room.place('hub_trophy', 448, 84, layer='Doors', name='hub_trophy_2')
room.place('hub_banner', 64, 56, layer='Doors')
room.place('hub_banner', 640, 56, layer='Doors', name='hub_banner_2', crest=1)
room.place('hub_banner', 1104, 88, layer='Doors', name='hub_banner_3')
room.place('hub_rack', 904, FLOOR, layer='Doors')

# The doors.
room.door('hub_door_secret_shop', 40, 144, name='hub_door_secret_shop')
room.door('hub_door_training', 736, 144, name='hub_door_training')
room.door('hub_door_vault_closed', 832, 144, name='hub_door_vault_closed')
room.door('hub_door_range', 992, 144, name='hub_door_range')
room.door('hub_door_trading', 1136, 144, name='hub_door_trading')
room.box('hub_event_jump', 1264, 112, 96, 32, name='hub_event_jump')
room.place('hub_gate', 1700, FLOOR, layer='Doors')
room.box('hub_event_mission', 1684, 144, 32, 48, name='hub_event_mission')

# The lodge: lit windows, lamps at the doors, the yard's crates and fences.
for x in (120, 320, 520, 700):
    room.prop('window', x, 112, layer='Decor')
room.prop('lamp', 720, FLOOR)
room.prop('lamp', 888, FLOOR)
room.prop('window', 1080, 144, layer='Decor')
room.prop('crates', 1224, FLOOR)
room.prop('crate', 1452, FLOOR)
room.prop('fence', 1520, FLOOR)
room.prop('fence', 1600, FLOOR)
room.prop('lamp', 1660, FLOOR)
room.prop('grave', 1500, FLOOR)
room.prop('cross', 1580, FLOOR)
room.prop('skulls', 1630, FLOOR)
room.prop('urn', 1760, FLOOR)
room.prop('bush', 1560, FLOOR)
room.dressed = True  # the hub's own sky and woods stand in for the theme's backdrop
