"""The Supreme Overseer's chapel, behind the approach's second door (see mkroom.chapel): the same chapel with
the spike marker at the circle's heart; its exit always leads on to the third graveyard."""
from mkroom.chapel import chapel

room = chapel('room_baphometh_elite', 'graveb_elite_exit', enhanced=True)
