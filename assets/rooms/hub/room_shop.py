"""The Trading Post: the merchant's counter at the left, three shelves of wares that run past the right edge
(the view follows the cursor), the silver counter top right and the description panel under the shelves."""
from mkroom import Room

room = Room('room_shop', 576, 224, theme='courtyard', level=False)
room.dressed = True  # by hand: the wall of shelves is the whole of its dressing
room.backdrop('spr_shop_shelves', 1000, parallax=(1, 1), repeat=(False, False))
room.place('shop', 59, 170, layer='Aftereffects')
room.place('shop_silver', 376, 6, layer='Aftereffects')
room.place('item_description', 118, 164, layer='Aftereffects')
