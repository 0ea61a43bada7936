"""The Trading Post: the merchant's counter at the left, three shelves of wares that run past the right edge
(the view follows the cursor), the silver counter top right and the description panel under the shelves."""
from mkroom import Room

room = Room('room_shop', 576, 224, theme='courtyard', level=False)
room.dressed = True  # the controller draws the shelves and the counter
room.place('shop', 59, 170, layer='Players')
room.place('shop_silver', 376, 6, layer='Players')
room.place('item_description', 118, 164, layer='Players')
