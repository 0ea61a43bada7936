"""The hub's test door leads here: the room sets up a mission run for the werewolf and moves straight on to
the test room. Nobody ever sees it."""
from mkroom import Room

room = Room('room_pre_test', 384, 224, theme='courtyard')
room.floor(0, 192, 384)
room.dress()
