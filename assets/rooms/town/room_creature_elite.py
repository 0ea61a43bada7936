"""The dark alley's park, reached by the lamp ritual (see mkroom.park_arena): the same park, where the creature
comes in red leaves; its director is set for the enhanced fight by the room's own code."""
from mkroom.park_arena import park_arena

room = park_arena('room_creature_elite', enhanced=True)
