"""The retreat screen: what the run found, and its score and kills."""
from mkroom import Room

room = Room('room_retreat', 384, 224, theme='courtyard', level=False)
room.backdrop('spr_mission_paper', 1000)
room.dressed = True
room.place('mission_retreat', 0, 0, layer='Aftereffects')
