"""The main menu over its night scene: the moor behind, the bastion at the left whose searchlight sweeps the
ground (its gun's height is the wall's y), walkers on "Monsters", the menu and its screens in front."""
from mkroom import Room

room = Room('room_main_menu', 384, 224, theme='courtyard', level=False)
room.backdrop('spr_mainmenu_moor', 1000)
room.dressed = True  # by hand: the moor is the whole of its dressing
room.place('mainmenu_wall', 0, 126, layer='Players')
room.place('mainmenu', 0, 0, layer='Aftereffects')
