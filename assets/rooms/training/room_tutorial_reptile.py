"""The reptile's training course: the claws and the double attacks that pierce armour, the charged leap, the
dash through a wall of lightning, a tougher dummy, and Retribution, which must be used to clear the last one."""
from mkroom.course import course

course('room_tutorial_reptile', 'reptile_course', [
    ('tutorial_text_beast_jump', None, None, 'open'),
    ('tutorial_text_beast_attack', 'tutorial_event3', 'tutorial_dummy', 'clear'),
    ('tutorial_text_beast_charge', 'tutorial_event3', 'tutorial_dummy_armored', 'clear'),
    ('tutorial_text_beast_dash', None, None, 'field'),
    (None, 'tutorial_event3', 'tutorial_dummy2', 'clear'),
    ('tutorial_text_beast_retribution', 'tutorial_event8', 'tutorial_dummy3', 'clear'),
])
