"""The warlock's training course: levitating, the spells and strong melee attacks, the charged spell that must
be cast at full strength, the teleport through a wall of lightning, a dummy in armour, and the force shield,
recharged after the course takes every hit point away."""
from mkroom.course import course

course('room_tutorial_warlock', 'warlock_course', [
    ('tutorial_text_sorc_jump', None, None, 'open'),
    ('tutorial_text_sorc_attack', 'tutorial_event3', 'tutorial_dummy', 'clear'),
    ('tutorial_text_sorc_charge', 'tutorial_event6', 'tutorial_dummy2', 'clear'),
    ('tutorial_text_sorc_tp', None, None, 'field'),
    (None, 'tutorial_event3', 'tutorial_dummy_armored', 'clear'),
    ('tutorial_text_sorc_retribution', None, None, 'hp'),
])
