"""The victory screen: the debriefing page, and the results page a view below it."""
from mkroom import Room

room = Room('room_victory', 384, 432, theme='courtyard', level=False)
room.backdrop('spr_mission_paper', 1000, repeat=(True, True))
room.dressed = True
room.place('mission_victory', 0, 0, layer='Aftereffects')
