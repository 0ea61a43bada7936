"""The creature's park (see mkroom.park_arena): its way out on the farther side from where the creature falls
leads on into the town."""
from mkroom.park_arena import park_arena

room = park_arena('room_creature', enhanced=False)
