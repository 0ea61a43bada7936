"""The Overseer's chapel (see mkroom.chapel): its exit leads on to the third graveyard, or to the warlock's
prison while he is still locked away."""
from mkroom.chapel import chapel

room = chapel('room_baphometh', 'graveb_exit', enhanced=False)
