"""The creature's park, plain or enhanced: one screen of a drowned town's park at night, fenced, strewn with
fallen leaves, and a way out at either end, each shut under a bank of fog until the fight is won. The plain park's
ways out lead on by the mission's order; the enhanced park lies aside of it, and its own lead to the underground.

The bounds its classes pin: the view is 384 wide from x 0, its top at 24 and its floor the room's last 16 rows;
the creature's marks stand 50, 192 and 334 px into the view, all on the one floor, which runs from wall to wall;
the fight's director stands at the middle of the floor, where the leaf pile starts its dance and the creature
drops out of it; the soul shows at (192, 136), reached from the bench in the middle of the park."""
from .room import Room

W, H = 384, 240
FLOOR = 224
MID = 192


def park_arena(name, enhanced):
    room = Room(name, W, H, theme='town_park')
    room.fill(0, 0, 16, H)
    room.fill(W - 16, 0, 16, H)
    room.floor(0, FLOOR, W)
    room.ledge(160, 176, 64)                 # the bandstand's rail: a step up to where the soul shows
    room.bounds(0, 24, W, H)

    room.place('game_controller', 48, 40)
    room.place('player_position', 40, FLOOR - 16, facing=1)
    room.box('boss_room', 24, FLOOR - 56, 48, 56)  # the fight's quick-save, taken as the hero arrives
    room.place('creature_control', MID, FLOOR - 8, layer='Monsters',
               name='creature_elite_control' if enhanced else None)
    for x in (16, W - 48):
        room.door('creature_elite_door_exit' if enhanced else 'creature_door_exit', x, FLOOR - 48, open=False)
        room.place('street_fog_door', x + 16, FLOOR, layer='Fog_Doors')
    for x in (72, 128, 250, 310):
        room.place('park_leaves1', x, FLOOR, layer='Leaves')

    room.dress()
    # A park gone to seed: the bandstand, its boards the ledge (they lie on its plinth, 48 px high), lamps
    # either side of it, railings along the back, a hedge grown wild, a bench and bare trees over it all.
    room.prop('bare_tree', 80, FLOOR, layer='Decor')
    room.prop('bare_tree', 318, FLOOR, flip=True, layer='Decor')
    room.prop('railing', 96, FLOOR, layer='Decor')
    room.prop('railing', 290, FLOOR, flip=True, layer='Decor')
    room.prop('hedge', 330, FLOOR, layer='Decor')
    room.prop('bandstand', MID, FLOOR, layer='Decor')
    room.prop('park_lamp', 136, FLOOR, layer='Decor')
    room.prop('park_lamp', 248, FLOOR, layer='Decor')
    room.prop('bench', 96, FLOOR, layer='Decor')
    room.prop('leaves', 190, FLOOR)
    return room
