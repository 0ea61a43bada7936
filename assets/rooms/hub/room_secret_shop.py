"""The secret shop: the curator's alcove at the left, two short shelves of six wares, the soul counter top right
and the description panel under the shelves. The room is one screen wide."""
from mkroom import Room

room = Room('room_secret_shop', 384, 224, theme='courtyard', level=False)
room.dressed = True  # by hand: the wall of shelves is the whole of its dressing
room.backdrop('spr_secret_shop_shelves', 1000, parallax=(1, 1), repeat=(False, False))
room.place('secret_shop', 59, 170, layer='Aftereffects')
room.place('shop_souls', 376, 6, layer='Aftereffects')
room.place('item_description', 118, 164, layer='Aftereffects')
