"""The hunter's training course: jumping, shooting, the charged and melee attacks that pierce armour, the dodge
roll through a wall of lightning, the Wrath attack, and Retribution."""
from mkroom.course import course

course('room_tutorial_hunter', 'hunter_course', [
    ('tutorial_text_gun_jump', None, None, 'open'),
    ('tutorial_text_gun_attack', 'tutorial_event3', 'tutorial_dummy', 'clear'),
    ('tutorial_text_gun_charge', 'tutorial_event3', 'tutorial_dummy_armored', 'clear'),
    ('tutorial_text_gun_roll', None, None, 'field'),
    ('tutorial_text_gun_wrath', 'tutorial_event4', 'tutorial_target', 'clear'),
    ('tutorial_text_gun_retribution', 'tutorial_event3', 'tutorial_dummy3', 'clear'),
])
