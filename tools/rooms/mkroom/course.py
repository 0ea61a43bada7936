"""Training courses: six sections of 384 px side by side, each shut off from the next by a wall, joined by
section doors that carry the hero into the next section's view. A course lays its sections from a list of what
each one teaches; the prize room and the range are laid by their own sources."""
from .room import Room

SECTION, FLOOR, HEIGHT, SECTIONS = 384, 192, 224, 6


def door_x(k):
    """Where the door out of section k stands (its left edge): the first section's by its left wall, the others
    by their right wall."""
    return 64 if k == 0 else SECTION * (k + 1) - 64


def course(name, stem, sections):
    """A course room. `sections` lists, per section, (panel class, lesson, target, door opened by) where the
    lesson is a lesson class or None, the target a breakable class or None, and the opener 'clear', 'field'
    (an open door behind a force field), 'open' or 'hp'."""
    room = Room(name, SECTION * SECTIONS, HEIGHT, theme='courtyard')
    room.floor(0, FLOOR, SECTION * SECTIONS)
    room.fill(0, 0, 16, FLOOR)
    for k in range(1, SECTIONS + 1):
        room.fill(SECTION * k - 16, 0, 16, FLOOR)
    room.place('game_controller', 32, 16, layer='Players')
    room.place('player_position', 240, FLOOR - 16, facing=-1)
    room.bounds(0, 0, SECTION, HEIGHT)
    room.ledge(272, 144, 64)  # the first section's ledge, to jump onto and drop through
    room.ladder(352, 96, FLOOR)  # and a ladder beside it, climbed by jumping from rung to rung
    for k, (panel, lesson, target, opener) in enumerate(sections):
        left = SECTION * k
        room.wall_behind(left + 16, 96, SECTION - 32, 96)
        if panel:
            room.place(panel, left + 96 if k else 104, 40, layer='Aftereffects', name=f'{stem}_panel{k}')
        spot = left + 200
        if target:
            room.place(target, spot, FLOOR, layer='Monsters', name=f'{stem}_target{k}')
            room.box('tutorial_event2', spot - 8, FLOOR - 32, 16, 32, name=f'{stem}_respawn{k}')
            room.box(lesson or 'tutorial_event3', spot - 8, FLOOR - 32, 16, 32, name=f'{stem}_lesson{k}')
        if opener == 'clear':
            room.box('tutorial_event1', left + 80, 96, 16, 96, name=f'{stem}_clear{k}')
        elif opener == 'hp':
            room.box('tutorial_event5', left + 80, 96, 16, 96, name=f'{stem}_hp{k}')
        elif opener == 'field':
            room.box('tutorial_force_field', left + 256, 96, 32, 96, name=f'{stem}_field{k}')
        if k == SECTIONS - 1:
            room.door('exit_door', door_x(k), FLOOR - 48, name=f'{stem}_exit', open=False)
        else:
            cls = 'tutorial_door1' if opener in ('open', 'field') else 'tutorial_door2'
            room.door(cls, door_x(k), FLOOR - 48, name=f'{stem}_door{k + 1}', open=opener in ('open', 'field'))
        room.prop('lamp', left + 40 if k else 144, FLOOR)
        if k >= SECTIONS - 2:  # Wrath for the last two lessons: a chunk at a time, then a full bar
            room.place('special_appear_infinite', left + 150, FLOOR - 24, layer='Monsters',
                       name=f'{stem}_wrath_full' if k == SECTIONS - 1 else f'{stem}_wrath_chunk')
    room.place('tutorial_arrow', door_x(0) + 16, FLOOR - 56, layer='Aftereffects', name=f'{stem}_arrow')
    room.dress(moon=(280, 20))
    return room
