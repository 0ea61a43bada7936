"""The first room: the start-up object makes what lives for the whole run, and the two logos play before the
main menu."""
from mkroom import Room

room = Room('room_start', 384, 224, theme='courtyard', level=False)
room.dressed = True  # the logos stand on black
room.place('controller_start', 0, 0, layer='Aftereffects')
room.place('touch_controls', 0, 0, layer='Aftereffects')
room.place('menu_logo', 192, 108, layer='Aftereffects')
