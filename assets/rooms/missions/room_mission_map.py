"""The mission map: the list of open missions on the left of the sheet, the valley on the right with a marker on
each mission's place, the treasure line of the highlighted mission along the foot."""
from mkroom import Room

room = Room('room_mission_map', 384, 224, theme='courtyard', level=False)
room.backdrop('spr_mission_map_bg', 1000)
room.dressed = True
room.place('mission_map_selector', 0, 8, layer='Aftereffects')
places = {1: (250, 146), 2: (314, 164), 3: (226, 100), 4: (322, 106), 5: (291, 36), 6: (352, 60), 7: (226, 174)}
for mission, (x, y) in places.items():
    room.place('mission_map_marker', x, y, name=f'mission_map_marker{mission}', layer='Players', my_mission=mission)
room.place('mission_map_collectibles', 24, 188, layer='Aftereffects')
