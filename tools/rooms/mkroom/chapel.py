"""The Overseer's chapel, ordinary or enhanced: one screen under the graveyard, walled on both sides, with the
view at x 0. The hero comes in from the left and is walked toward the middle, where the summoning circle draws
its star over the floor; the boss floats at the circle's heart, 66 px above the floor, so that the star's lowest
tip touches it. Two low ledges at the sides give cover from the storms' columns and a step up under the
drifting boss; from either a leap reaches the choir loft over the circle, from which the hero takes the soul
that shows at (192, 80) once the enhanced boss is gone.

The bounds its classes pin: the arena is the view (0..384 by 0..216); the script stands at x 192, so the circle
is made at (192, FLOOR - 74) and the boss at its heart; the rifts pick their spots 40..160 and 224..344 px into
the view and step clear of the side walls (16 px thick); the storms' strikes seek the floor within 256 px of
the view's top - 32. The exit stands on the right, shut until the fight is won. In the enhanced chapel a spike
marker at the circle's heart makes the boss enhanced, and tells the script which fight it is."""
from .room import Room

W, H = 384, 224
FLOOR = 208
MID = 192


def chapel(name, exit_name, enhanced):
    room = Room(name, W, H, theme='grave_chapel')
    room.fill(0, 0, 16, H)
    room.fill(W - 16, 0, 16, H)
    room.fill(0, 0, W, 16)
    room.floor(0, FLOOR, W)
    room.ledge(32, 160, 64)
    room.ledge(288, 160, 64)
    room.ledge(144, 112, 96)                 # the choir loft, up from either side ledge to where the soul shows
    room.bounds(0, 0, W, 216)

    room.place('game_controller', 48, 24)
    room.place('player_position', 40, FLOOR - 16, facing=1)
    room.box('boss_room', 24, FLOOR - 56, 48, 56)  # the fight's quick-save, taken as the hero arrives
    if enhanced:
        room.place('trigger_elite_spike', MID, FLOOR - 74, layer='Monsters')
    room.box('graveb_event1', MID, FLOOR - 66, 16, 16)
    room.door('grave_door_exitb', 328, FLOOR - 48, open=False, name=exit_name)

    room.wall_behind(16, 16, W - 32, FLOOR - 16)
    room.dress()
    # The Overseer's own chapel: lancets glowing over the side ledges, pillars between them, the altar and its
    # candelabra behind the circle, a font by the way in and pews pushed back against the walls.
    room.prop('lancet', 64, 152, layer='Decor')
    room.prop('lancet', 320, 152, layer='Decor')
    room.prop('pillar', 120, FLOOR, layer='Decor')
    room.prop('pillar', 264, FLOOR, layer='Decor')
    room.prop('altar', MID, FLOOR, layer='Decor')
    room.prop('candelabrum', 148, FLOOR, layer='Decor')
    room.prop('candelabrum', 236, FLOOR, layer='Decor')
    room.prop('font', 80, FLOOR)
    room.prop('pew', 300, FLOOR)
    # Its walls as old as the graveyard's: stretches rebuilt high under the vault, plaques either side of the loft,
    # and a saint's niche over each side ledge, clear of the windows.
    room.prop('mended', 40, 80, layer='Decor')
    room.prop('mended', 344, 72, frame=1, flip=True, layer='Decor')
    room.prop('plaque', 160, 64, frame=1, layer='Decor')
    room.prop('plaque', 224, 64, frame=0, layer='Decor')
    room.prop('niche', 104, 152, frame=0, layer='Decor')
    room.prop('niche', 280, 152, frame=1, layer='Decor')
    return room
