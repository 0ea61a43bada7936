"""The mission-start screen: three pages one view high, the briefing, the details and the start-point card."""
from mkroom import Room

room = Room('room_mission_start', 384, 656, theme='courtyard', level=False)
room.backdrop('spr_mission_paper', 1000, repeat=(True, True))
room.dressed = True
room.place('mission_start', 0, 0, layer='Aftereffects')
